/*
 * Builds the table layer's exception and the texts shown for a file that is damaged or not
 * recognised. Both texts give the path with the platform's own separators and end with the same
 * advice.
 */
#include "platform/db/DbError.h"

#include <QDir>

namespace mb::db {

// The base class is initialised first, so what() gets its UTF-8 copy before `message` is moved
// from.
DbError::DbError(int code, QString message, QString procedure, QString statement)
    : std::runtime_error(message.toStdString()), code_(code), message_(std::move(message)),
      procedure_(std::move(procedure)), statement_(std::move(statement))
{
}

namespace {

const QString kCheckAdvice = QStringLiteral("\n\nA copy of the file can be checked with SQLite's own tools, "
                                            "for example: sqlite3 COPY.sqlite \"PRAGMA integrity_check\"");

} // namespace

QString damagedMessage(const QString& file, const QString& detail)
{
    QString text = QStringLiteral("The database %1 is damaged").arg(QDir::toNativeSeparators(file));
    // A detail of "page 7" gives "is damaged (page 7)."; without one the sentence ends at
    // "damaged."
    if (!detail.isEmpty())
        text += QStringLiteral(" (%1)").arg(detail);
    return text + QLatin1Char('.') + kCheckAdvice;
}

QString unreadableMessage(const QString& file)
{
    return QStringLiteral("The file %1 is damaged or is not a Marrowby database; it has not been changed.")
               .arg(QDir::toNativeSeparators(file)) +
           kCheckAdvice;
}

} // namespace mb::db
