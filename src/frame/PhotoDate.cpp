/*
 * Reads and stores the user's photo date text in the userpref row, and builds the line that joins
 * it to a date. The text is stored untrimmed and loses its outer blanks only when the line is
 * built.
 */
#include "frame/PhotoDate.h"

#include "frame/UserPref.h"
#include "platform/db/Database.h"

#include <QLocale>

namespace mb {

namespace {
const QString kField = QStringLiteral("dttakentxt");
} // namespace

std::optional<QString> readPhotoDateText(const db::Database& system, int usercd)
{
    const auto row = userprefRow(system, usercd, {kField});
    if (!row)
        return std::nullopt;
    return row->value(kField).toString();
}

PhotoDateSave savePhotoDateText(const db::Database& system, int usercd, const QString& text)
{
    // Tested before the write check, so a blank text gives Blank even where the folder is
    // read-only.
    if (text.trimmed().isEmpty())
        return PhotoDateSave::Blank;
    system.requireWritable(QStringLiteral("savePhotoDateText"));
    db::Transaction tx(system);
    const auto row = userprefRow(system, usercd);
    // Leaves without a commit, as nothing has been written yet.
    if (!row)
        return PhotoDateSave::NotFound;
    system.update(QStringLiteral("userpref"), row->value(QStringLiteral("recno")).toLongLong(),
                  {{kField, text}});
    tx.commit();
    return PhotoDateSave::Saved;
}

QString photoDateLine(const QString& text, const QDate& date, const QString& dateFormat)
{
    // The day's name is English whatever the desktop's language, as the date text is.
    const QString day = QLocale::c().dayName(date.dayOfWeek(), QLocale::ShortFormat).left(3);
    return text.trimmed() + QLatin1Char(' ') + day + QLatin1Char(' ') + date.toString(dateFormat);
}

} // namespace mb
