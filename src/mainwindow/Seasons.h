#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

// Season years. In the northern hemisphere a season is the calendar year; in
// the southern hemisphere ("S") it runs from July to June and is counted by
// the year in which it begins.
namespace mb::mainwindow {

bool isSouthern(QStringView hemisphere);

// The season of a date; 0 for an empty date.
int seasonOf(const QDate& date, QStringView hemisphere);
// The season that `today` falls in.
int currentSeason(const QDate& today, QStringView hemisphere);
// "2023" in the north; "23/24" in the south.
QString seasonLabel(int season, QStringView hemisphere);
// The label of a date's season; empty for an empty date.
QString dateSeasonLabel(const QDate& date, QStringView hemisphere);

} // namespace mb::mainwindow
