/*
 * Makes single controls with their parent, object name and starting text set, and converts line
 * ends between stored and shown text. The parent passed in owns the new widget and deletes it. The
 * read-only box and the drop-down start from the makers in Controls.h and change one property of
 * the result.
 */
#include "frame/screens/NamedWidgets.h"

#include "frame/screens/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace mb {

namespace {

template <typename W>
W* named(W* widget, const QString& name)
{
    // An empty name leaves the object name unset; returning W* keeps the concrete type for the
    // caller.
    if (!name.isEmpty())
        widget->setObjectName(name);
    return widget;
}

} // namespace

QLabel* namedLabel(QWidget* parent, const QString& name, const QString& text)
{
    return named(new QLabel(text, parent), name);
}

QLabel* headingLabel(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    // font() gives a read-only reference, so the change is made on a copy and set back.
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLineEdit* entryBox(QWidget* parent, const QString& name, const QString& text)
{
    return named(new QLineEdit(text, parent), name);
}

QLineEdit* readOnlyBox(QWidget* parent, const QString& name, const QString& text)
{
    // A shown box that Tab and clicks still reach, so its value can be copied.
    QLineEdit* box = shownBox(parent, name, text);
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

QComboBox* dropDown(QWidget* parent, const QString& name, int visibleLines)
{
    QComboBox* box = pickBox(parent, name);
    box->setMaxVisibleItems(visibleLines);
    return box;
}

QCheckBox* tickBox(QWidget* parent, const QString& name, const QString& caption)
{
    return named(new QCheckBox(captionText(caption), parent), name);
}

QRadioButton* optionButton(QWidget* parent, const QString& name, const QString& caption)
{
    return named(new QRadioButton(captionText(caption), parent), name);
}

QListWidget* namedList(QWidget* parent, const QString& name)
{
    return named(new QListWidget(parent), name);
}

QPlainTextEdit* textBox(QWidget* parent, const QString& name, bool readOnly)
{
    QPlainTextEdit* box = named(new QPlainTextEdit(parent), name);
    box->setReadOnly(readOnly);
    return box;
}

QString shownText(QString stored)
{
    // Pairs go first: the other way round, "a\r\nb" would become "a\n\nb" and gain a blank line.
    return stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QString storedText(QString shown)
{
    // Expects line feeds alone, as shownText leaves them. A stored "\r\n" therefore comes back as
    // a single "\r" after a round trip.
    return shown.replace(QLatin1Char('\n'), QLatin1Char('\r'));
}

} // namespace mb
