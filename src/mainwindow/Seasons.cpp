/*
 * Turns dates into season years and their labels; every function tests the hemisphere through
 * isSouthern, so text other than "S" or "s" counts as northern.
 */
#include "mainwindow/Seasons.h"

namespace mb::mainwindow {

namespace {

QString twoDigits(int year)
{
    // Adding 100 before the second remainder keeps negative years in range: -1 gives "99".
    return QString::number(((year % 100) + 100) % 100).rightJustified(2, QLatin1Char('0'));
}

} // namespace

bool isSouthern(QStringView hemisphere)
{
    return hemisphere.trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
}

int seasonOf(const QDate& date, QStringView hemisphere)
{
    if (!date.isValid())
        return 0;
    // In the south May 2024 belongs to season 2023 and July 2024 to season 2024.
    if (isSouthern(hemisphere) && date.month() < 7)
        return date.year() - 1;
    return date.year();
}

int currentSeason(const QDate& today, QStringView hemisphere)
{
    return seasonOf(today, hemisphere);
}

QString seasonLabel(int season, QStringView hemisphere)
{
    // Both years are cut to two digits, so season 1999 reads "99/00".
    if (isSouthern(hemisphere))
        return twoDigits(season) + QLatin1Char('/') + twoDigits(season + 1);
    return QString::number(season);
}

QString dateSeasonLabel(const QDate& date, QStringView hemisphere)
{
    return date.isValid() ? seasonLabel(seasonOf(date, hemisphere), hemisphere) : QString();
}

} // namespace mb::mainwindow
