#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace mb {

namespace db {
class Database;
}

// The user's text put before a photo's date (`dttakentxt` of the userpref
// row of the user); nothing when the user has no row.
std::optional<QString> readPhotoDateText(const db::Database& system, int usercd);

enum class PhotoDateSave { Saved, Blank, NotFound };

// Stores the text as typed (leading blanks kept); a text of blanks is refused.
// Throws the read-only error when the program folder cannot be written.
PhotoDateSave savePhotoDateText(const db::Database& system, int usercd, const QString& text);

// What a photo screen inserts into a description: the text, a blank, the
// day of the week in three letters, a blank and the date in `dateFormat`.
QString photoDateLine(const QString& text, const QDate& date, const QString& dateFormat);

} // namespace mb
