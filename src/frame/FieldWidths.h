#pragma once

#include "platform/db/Schema.h"

#include <QString>

// Field widths from the layouts, for entry boxes and for values cut to fit.
namespace mb::fields {

// The layout of `table`.`field` in the compiled-in registry; throws DbError
// naming both when there is none, so a misspelt binding fails at once.
const db::FieldDef& layout(const QString& table, const QString& field);

// The largest magnitude a numeric field holds, as the table layer takes it:
// the width keeps the sign and the decimal point.
double numberLimit(const db::FieldDef& field);

// `value` without trailing blanks, cut to the field's width where a screen
// shortens a longer text to fit (a 100-character title into a 60-character
// field); `cut` tells whether anything was cut, for the screen's notice.
QString fitToField(const QString& table, const QString& field, const QString& value, bool* cut = nullptr);

// `value` as a fixed-width field holds it: padded with blanks to the
// field's width, cut when longer, for a column of a list line.
QString asStored(const QString& table, const QString& field, const QString& value);

} // namespace mb::fields
