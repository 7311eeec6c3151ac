#pragma once

#include "frame/Session.h"
#include "frame/screens/Controls.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>

// The specimen profile's own controls (number boxes, arrows, picture
// buttons), each named for its control, and the texts more than one of its
// pages shows. Plain boxes, labels and lists come from the frame's kit.
namespace mb::specimens::ui {

inline const QString kNoGardener = QStringLiteral("Who has this new specimen? Click the Get button.");
inline const QString kGardenerMissing = QStringLiteral("Who has this new plant? Click the Get button.");
inline const QString kDetailsMissing = QStringLiteral("Details Missing in File");
inline const QString kNotSaved = QStringLiteral("Changes have not been saved\n\nApply Changes and try again");

// A number box without arrows, from nought up to `top`.
template <class SpinBox, class Value>
SpinBox* numberBox(QWidget* parent, const QString& name, Value top)
{
    auto* b = new SpinBox(parent);
    b->setObjectName(name);
    b->setRange(0, top);
    b->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return b;
}

inline QSpinBox* count(QWidget* parent, const QString& name)
{
    return numberBox<QSpinBox>(parent, name, 9999);
}

inline QDoubleSpinBox* amount(QWidget* parent, const QString& name)
{
    auto* b = numberBox<QDoubleSpinBox>(parent, name, 999999.99);
    b->setDecimals(2);
    return b;
}

// A text that only shows: its addresses are not followed.
inline QTextBrowser* browser(QWidget* parent, const QString& name)
{
    auto* b = new QTextBrowser(parent);
    b->setObjectName(name);
    b->setOpenLinks(false);
    return b;
}

// The up and down arrows of a season box, as one control.
inline QWidget* arrows(QWidget* parent, const QString& name)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    for (const char* which : {"up", "down"}) {
        auto* b = new QToolButton(w);
        b->setObjectName(QString::fromLatin1(which));
        b->setArrowType(QLatin1String(which) == QLatin1String("up") ? Qt::UpArrow : Qt::DownArrow);
        b->setFixedSize(16, 11);
        v->addWidget(b);
    }
    return w;
}

inline QToolButton* arrowButton(QWidget* arrowsControl, const char* which)
{
    return arrowsControl->findChild<QToolButton*>(QString::fromLatin1(which));
}

inline QToolButton* pictureButton(QWidget* parent, const QString& name, const QString& tip,
                                  const QString& text)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setText(text);
    return b;
}

// Controls side by side, in the order given.
inline QHBoxLayout* row(std::initializer_list<QWidget*> widgets)
{
    auto* h = new QHBoxLayout;
    for (QWidget* w : widgets)
        h->addWidget(w);
    return h;
}

inline void setShown(std::initializer_list<QWidget*> widgets, bool on)
{
    for (QWidget* w : widgets)
        w->setVisible(on);
}

// A page or filter button in bold blue while its page or list is on show.
inline void markChosen(QPushButton* b, bool chosen)
{
    QFont f = b->font();
    f.setBold(chosen);
    b->setFont(f);
    b->setStyleSheet(chosen ? QStringLiteral("color: blue") : QStringLiteral("color: black"));
}

inline void setTexts(const QVector<QLineEdit*>& boxes, const QString& text)
{
    for (QLineEdit* b : boxes)
        b->setText(text);
}

} // namespace mb::specimens::ui
