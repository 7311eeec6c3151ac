#pragma once

#include "frame/Session.h"
#include "mainwindow/ListLines.h"
#include "mainwindow/ListPreferences.h"

#include <QString>

// What the main window's plant commands read of the data, and placing a
// plant just added in the garden area on show.
namespace mb::commands {

// The page of ZK100S58 for the plant's offers: "S" when it has seed offers
// only, "P" plant offers only, "B" both kinds or none.
QString sellersPage(const db::Database& db, qint64 plantno);

// The plant number of live plants record `recno`; 0 when the record is gone.
qint64 plantnoOfRecord(const db::Database& db, qint64 recno);

// The letter the Plants page lists live plant `plantno` under (first letter
// of its genus, or of its common name); empty when it has neither or is gone.
QString letterOfPlantNo(const db::Database& db, qint64 plantno);

// True when the list has a plant line: header, filter and message lines do
// not count, wherever they stand.
bool listsPlants(const mainwindow::LinesView& lines, qint64 initno);

// True when the area holds a live gardens row of the plant (it may be left
// out of the area's list by a filter).
bool areaHoldsPlant(const db::Database& db, const mainwindow::GardenChoice& area, qint64 plantno);

enum class Placement { Added, AlreadyThere, ReadOnly, NoArea };

// Puts the plant in the chosen area with quantity 1, active. The look-up and
// the insert are one transaction, so the area never gets a second row of the
// plant; a read-only database and an area that is no area change nothing.
Placement placeInArea(const Session& s, const mainwindow::GardenChoice& area, qint64 plantno);

} // namespace mb::commands
