#include "frame/PhotoDate.h"

#include "platform/db/Database.h"

#include <QLocale>

namespace mb {

namespace {

struct UserRow {
    qint64 recno = 0;
    QString text;
};

std::optional<UserRow> userRow(const db::Database& system, int usercd)
{
    auto st = system.prepare(QStringLiteral(
        "SELECT recno, dttakentxt FROM userpref WHERE usercd = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    st.bind(1, usercd);
    if (!st.next())
        return std::nullopt;
    return UserRow{st.integer(0), st.text(1)};
}

} // namespace

std::optional<QString> readPhotoDateText(const db::Database& system, int usercd)
{
    auto row = userRow(system, usercd);
    if (!row)
        return std::nullopt;
    return row->text;
}

PhotoDateSave savePhotoDateText(const db::Database& system, int usercd, const QString& text)
{
    if (text.trimmed().isEmpty())
        return PhotoDateSave::Blank;
    system.requireWritable(QStringLiteral("savePhotoDateText"));
    db::Transaction tx(system);
    auto row = userRow(system, usercd);
    if (!row)
        return PhotoDateSave::NotFound;
    system.update(QStringLiteral("userpref"), row->recno, {{QStringLiteral("dttakentxt"), text}});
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
