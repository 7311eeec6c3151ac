#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace mb {
class Session;
}

// Months are stored as 1 to 12 for the northern hemisphere; a user of any
// other hemisphere (blank included) sees and enters them shifted by six.
namespace mb::plantdata {

// A stored month as the user's month, or the user's month as the stored one:
// a shift by six is its own inverse. 0 (not given) and other numbers outside
// 1 to 12 come back unchanged.
int shiftMonthForHemisphere(int month, QStringView hemisphere); // mthscton
int shiftMonthForHemisphere(const Session& s, int month);

// The name to show for a stored month, from `mths` (January first); empty for
// a month outside 1 to 12.
QString monthName(int month, QStringView hemisphere, const QStringList& mths); // mthsntoc
QString monthName(const Session& s, int month);

// Flowering flags January to December.
using FloweringMonths = std::array<bool, 12>;

// The flags with each month's flag taken from the month six away, for a user
// outside the northern hemisphere; unchanged for a northern user.
FloweringMonths mthscvFlMo(const FloweringMonths& flags, QStringView hemisphere);

// Field names of the twelve flags, January first.
const std::array<const char*, 12>& floweringFields();

// Season years. "N" is the northern hemisphere, where a season is the
// calendar year; in any other a season runs from July to June and is named by
// the year it begins in.
bool isNorthern(QStringView hemisphere);
// The season a date falls in; 0 for an empty date.
int seasonOfDate(const QDate& date, QStringView hemisphere);
int seasonOfDate(const Session& s, const QDate& date);

} // namespace mb::plantdata
