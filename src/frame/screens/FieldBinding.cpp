/*
 * Carries a table field's layout over to the entry box that edits it: a length for text, decimals
 * and a symmetric range for numbers. Every overload goes through bind, which looks the field up
 * before it marks the box, so a lookup that throws leaves no mark for boundField to return.
 */
#include "frame/screens/FieldBinding.h"

#include "frame/FieldWidths.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

#include <climits>

namespace mb {

namespace {

constexpr char kProperty[] = "boundField";

const db::FieldDef& bind(QWidget* box, const QString& table, const QString& field)
{
    const db::FieldDef& f = fields::layout(table, field);
    box->setProperty(kProperty, table + QLatin1Char('.') + field);
    return f;
}

} // namespace

void bindToField(QLineEdit* box, const QString& table, const QString& field)
{
    const db::FieldDef& f = bind(box, table, field);
    // A memo, a date or a logical field has no width of its own to keep.
    if (f.width > 0)
        box->setMaxLength(f.width);
}

void bindToField(QComboBox* box, const QString& table, const QString& field)
{
    bind(box, table, field);
    // A list that is not editable has no line edit and gets only the mark.
    if (box->lineEdit())
        bindToField(box->lineEdit(), table, field);
}

void bindToField(QDoubleSpinBox* box, const QString& table, const QString& field)
{
    const db::FieldDef& f = bind(box, table, field);
    const double limit = fields::numberLimit(f);
    // Decimals come first because setRange rounds to them: at the default two, 9.999 would become
    // 10.
    box->setDecimals(f.decimals);
    box->setRange(-limit, limit);
}

void bindToField(QSpinBox* box, const QString& table, const QString& field)
{
    const db::FieldDef& f = bind(box, table, field);
    // A double beyond int cannot be converted, so 9999999999 is cut to 2147483647.
    const double limit = std::min(fields::numberLimit(f), double(INT_MAX));
    box->setRange(-int(limit), int(limit));
}

QString boundField(const QWidget* box)
{
    return box ? box->property(kProperty).toString() : QString();
}

} // namespace mb
