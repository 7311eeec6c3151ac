#pragma once

#include "frame/Session.h"
#include "frame/screens/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>

// Small makers of the profile and label screens' controls, each named for its control.
namespace mb::ui {

inline QLabel* label(QWidget* parent, const QString& caption, const QString& name = {})
{
    auto* l = new QLabel(caption, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

inline QLineEdit* lineEdit(QWidget* parent, const QString& name, bool readOnly = false)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(readOnly);
    if (readOnly)
        e->setFocusPolicy(Qt::NoFocus);
    return e;
}

inline QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    return c;
}

inline QListWidget* list(QWidget* parent, const QString& name)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    return l;
}

inline QPlainTextEdit* textBox(QWidget* parent, const QString& name, bool readOnly = false)
{
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(name);
    t->setReadOnly(readOnly);
    return t;
}

inline QComboBox* comboBox(QWidget* parent, const QString& name)
{
    return pickBox(parent, name);
}

// The rows of a pick list as a drop-down's lines.
inline void fillCombo(QComboBox* box, const PickList& rows)
{
    const QSignalBlocker quiet(box);
    box->clear();
    for (const PickRow& r : rows)
        box->addItem(r.text, r.key);
}

// The texts of a list's lines, its row chosen again within its new length.
inline void fillList(QListWidget* list, const PickList& rows, int row = 0)
{
    const QSignalBlocker quiet(list);
    list->clear();
    for (const PickRow& r : rows)
        list->addItem(r.text);
    if (list->count() > 0)
        list->setCurrentRow(std::clamp(row, 0, list->count() - 1));
}

// Carriage returns as the text boxes show them.
inline QString shown(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Text boxes hold line feeds; the tables keep carriage returns.
inline QString stored(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
}

// The month lists: no month, then the session's month names.
inline void fillMonths(QComboBox* box, const QStringList& mths)
{
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItem(QString());
    for (const QString& m : mths)
        box->addItem(m);
}

} // namespace mb::ui
