/*
 * Converts month numbers, names and flags between the stored northern calendar and the user's, and
 * gives dates their season year; the Session overloads pass on the session's own hemisphere and
 * month names.
 */
#include "plantdata/Months.h"

#include "frame/Session.h"

namespace mb::plantdata {

bool isNorthern(QStringView hemisphere)
{
    // Just the first character counts, in upper case: "North" is northern, "n" and an empty text
    // are not.
    return hemisphere.startsWith(u'N');
}

int seasonOfDate(const QDate& date, QStringView hemisphere)
{
    if (!date.isValid())
        return 0;
    // Outside the north, 30 June 2024 belongs to season 2023 and 1 July 2024 to season 2024.
    return isNorthern(hemisphere) || date.month() >= 7 ? date.year() : date.year() - 1;
}

int seasonOfDate(const Session& s, const QDate& date)
{
    return seasonOfDate(date, s.hemisphere);
}

int shiftMonthForHemisphere(int month, QStringView hemisphere)
{
    // "Not given" must stay 0, or a southern user's blank month would be saved as June.
    if (isNorthern(hemisphere) || month < 1 || month > 12)
        return month;
    // Stored 3 becomes 9, and 9 becomes 3 again.
    return month + 6 > 12 ? month - 6 : month + 6;
}

int shiftMonthForHemisphere(const Session& s, int month)
{
    return shiftMonthForHemisphere(month, s.hemisphere);
}

QString monthName(int month, QStringView hemisphere, const QStringList& mths)
{
    if (month < 1 || month > 12)
        return {};
    const int row = shiftMonthForHemisphere(month, hemisphere);
    // A list of fewer than twelve names gives an empty text for the months it lacks.
    return row <= mths.size() ? mths.at(row - 1) : QString();
}

QString monthName(const Session& s, int month)
{
    return monthName(month, s.hemisphere, s.mths);
}

FloweringMonths mthscvFlMo(const FloweringMonths& flags, QStringView hemisphere)
{
    if (isNorthern(hemisphere))
        return flags;
    FloweringMonths shifted{};
    // January takes index 6, July's flag; July takes (6 + 6) % 12 = 0, January's.
    for (int m = 0; m < 12; ++m)
        shifted[m] = flags[(m + 6) % 12];
    return shifted;
}

const std::array<const char*, 12>& floweringFields()
{
    static const std::array<const char*, 12> names = {"flowerjan", "flowerfeb", "flowermar", "flowerapr",
                                                      "flowermay", "flowerjun", "flowerjul", "floweraug",
                                                      "flowersep", "floweroct", "flowernov", "flowerdec"};
    return names;
}

} // namespace mb::plantdata
