/*
 * Looks up field layouts in the built-in registry and applies their widths to numbers and texts.
 * Both text functions go through layout() first, so an unknown table or field throws before any
 * text is changed.
 */
#include "frame/FieldWidths.h"

#include "platform/db/DbError.h"
#include "platform/db/TextRules.h"

#include <cmath>
#include <limits>

namespace mb::fields {

const db::FieldDef& layout(const QString& table, const QString& field)
{
    const db::TableDef* t = db::SchemaRegistry::builtin().table(table);
    const db::FieldDef* f = t ? t->field(field) : nullptr;
    if (!f)
        throw db::DbError(db::code::Sql, QStringLiteral("No layout has the field %1.%2.").arg(table, field),
                          QStringLiteral("fields::layout"));
    return *f;
}

double numberLimit(const db::FieldDef& field)
{
    if (field.width <= 0)
        return std::numeric_limits<double>::max();
    // With decimals, one place goes to the point: width 8 with 2 decimals leaves 5 digits, so the
    // limit is 100000 - 0.01 = 99999.99.
    const int digits = field.width - (field.decimals > 0 ? field.decimals + 1 : 0);
    return std::pow(10.0, std::max(digits, 1)) - std::pow(10.0, -field.decimals);
}

QString fitToField(const QString& table, const QString& field, const QString& value, bool* cut)
{
    const db::FieldDef& f = layout(table, field);
    QString out = text::rtrim(value);
    const bool cutting = f.type == db::FieldType::Char && f.width > 0 && out.size() > f.width;
    // Trimmed a second time because the cut itself can end on a blank.
    if (cutting)
        out = text::rtrim(out.left(f.width));
    if (cut)
        *cut = cutting;
    return out;
}

QString asStored(const QString& table, const QString& field, const QString& value)
{
    const db::FieldDef& f = layout(table, field);
    return f.width > 0 ? value.leftJustified(f.width, QLatin1Char(' '), true) : value;
}

} // namespace mb::fields
