#pragma once

#include "frame/Session.h"
#include "mainwindow/ListLines.h"
#include "mainwindow/ListPreferences.h"
#include "plantdata/PlantLists.h"

#include <QString>
#include <QVector>

// The Gardens page list (gPLTS): the plants of one garden area, filtered, with
// prices, earlier-location lines and the plants a season year left out.
namespace mb::mainwindow {

// One row of wfExcluded: a plant whose specimens in the area fell outside the season year.
struct ExcludedPlant {
    qint64 plantno = 0;
    QString plname;   // plain display name
    QString plixname; // sort name
    int older = 0;    // specimens whose seasons ended before the year
    int newer = 0;    // specimens whose seasons began after it
};

struct GardensList {
    ListLines lines;                                                  // gPLTS
    plantdata::PlantOrder plorder{plantdata::PlantOrderLayout::Main}; // this list's own plant order
    QVector<ExcludedPlant> excluded;                                  // wfExcluded, in plant-number order
    GardenChoice choice;                                              // the gardener and area listed
    int skipped = 0;       // skippedcount: plants left out by the counted filters
    int showing = 0;       // PltsShowing: plant and historic lines
    int inArea = 0;        // pltsinAREA: gardens rows of the area
    double totalCost = 0;  // totCost
    double totalSell = 0;  // totSELL
    bool showCost = false; // totCost and its label shown
    bool showSell = false;
    bool showNotShown = false; // notshown and its button shown
    QString notShown;          // "Excluded : 2 Older plants: 3 Newer plants"
};

// The empty Gardens list before any area is chosen (initgaplts): the single
// line "None", initno, 0, 0, 0.
GardensList initgaplts(const Session& s);

// Fills the Gardens list (fillgaplts) for the gardener in row `grindx` of gr and the area in row
// `areaindx` of area (rows from 1). Sets the session's grno and gnareacd to the
// chosen gardener and area; with no real choice the list comes out empty.
GardensList fillgaplts(Session& s, const ListOptions& o, int grindx, int areaindx);

// The price prefix of a line: a blank, the amount with two decimals right-
// aligned in a field that holds 1000.00 and more, and a blank.
QString pricePrefix(double amount);
inline constexpr int kPriceWidth = 9;

// Counts the live plants of the database (calctotplts, "Total Plants").
int calctotplts(const db::Database& db);

// The season-year list of a gardener (YERS): "ALL"/0 first, then the seasons
// its specimens reach, newest first, none after the current season.
struct SeasonYear {
    QString label;
    int year = 0;
};
struct SeasonYears {
    QVector<SeasonYear> rows;
    int chosen = 1;   // the 1-based row chosen again
    int snapyear = 0; // the year of that row (snapyear_G)
};
// Makes the season-year list of a gardener (getyers); `keepYear` is the year
// chosen so far: it stays chosen when offered.
SeasonYears getyers(const Session& s, qint64 grno, int keepYear);

// The gardener and area rows (from 1) the plant steps go to when they run off
// an area's list (getnextga, getprevga).
struct AreaStep {
    int grindx = 0;
    int areaindx = 0;
};
AreaStep nextArea(int grindx, int areaindx, int areaCount);
AreaStep prevArea(int grindx, int areaindx, int grCount, int areaCount);

} // namespace mb::mainwindow
