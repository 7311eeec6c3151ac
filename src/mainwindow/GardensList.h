#pragma once

#include "frame/Session.h"
#include "mainwindow/ListLines.h"
#include "mainwindow/ListPreferences.h"
#include "plantdata/PlantLists.h"

#include <QString>
#include <QVector>

#include <memory>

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

class AreaLines;

// What the area's list counted as far as it is read.
struct AreaTally {
    plantdata::PlantOrder plorder{plantdata::PlantOrderLayout::Main}; // the lines' rows, in order
    QVector<ExcludedPlant> excluded; // wfExcluded, in plant-number order, once the list is read
    int skipped = 0;                 // skippedcount: plants left out by the counted filters
    double totalCost = 0;            // totCost
    double totalSell = 0;            // totSELL
};

struct GardensList {
    // gPLTS. An area of many lines is read a part at a time (`streamed`): its
    // first screen when it is filled, the rest in idle moments or as a walk
    // over its lines reads on.
    PlantLines lines;
    std::shared_ptr<AreaLines> streamed;
    GardenChoice choice;   // the gardener and area listed
    int inArea = 0;        // pltsinAREA: gardens rows of the area
    bool showCost = false; // totCost and its label shown
    bool showSell = false;

    // The figures as far as the list is read: a streamed list's grow to
    // those of the list built whole.
    const AreaTally& tally() const;
    int skipped() const { return tally().skipped; }
    int showing() const { return tally().plorder.size(); } // PltsShowing: plant and historic lines
    double totalCost() const { return tally().totalCost; }
    double totalSell() const { return tally().totalSell; }
    bool showNotShown() const { return !notShown().isEmpty(); } // notshown and its button shown
    QString notShown() const; // "Excluded : 2 Older plants: 3 Newer plants", once read to its end
    // The list's rows in order and the plants the season left out (a streamed list read to its end first).
    const plantdata::PlantOrder& plorder() const;
    const QVector<ExcludedPlant>& excluded() const;

    std::shared_ptr<const AreaTally> whole; // a list built whole: its figures
};

// The empty Gardens list before any area is chosen (initgaplts): the single
// line "None", initno, 0, 0, 0.
GardensList emptyGardensList(const Session& s);

// Fills the Gardens list (fillgaplts) for the gardener in row `grindx` of gr and the area in row
// `areaindx` of area (rows from 1). Sets the session's grno and gnareacd to the
// chosen gardener and area; with no real choice the list comes out empty.
// The area's placements and earlier locations are read and put in order
// first; their photos, specimens, filters and prices are read for the lines
// of the first screen, and (with `o.streamLists`) the rest as the list is read on.
GardensList fillGardensList(Session& s, const ListOptions& o, int grindx, int areaindx);

// The lines of an area's list read a part at a time: its header (the count
// of plants the filters left out, once one is) above the lines read so far,
// and, once read to its end, the block of plants the season left out.
class AreaLines : public LineSource {
public:
    struct Read;
    explicit AreaLines(std::shared_ptr<Read> read);
    ~AreaLines() override;

    const AreaTally& tally() const;
    int size() const override;
    ListLine lineAt(int row) override;
    int rowOfPlant(qint64 plantno) override;
    QList<qint64> plantnos() override;
    bool complete() const override;
    bool orderSome() override;
    void readAll() override;
    int headLines() const override;
    // Lines read stand where they are: the header comes above them, the rest after.
    int settled() const override { return size(); }

    // Lines made for the first screen, and at most by one orderSome() (tests make them small).
    static void setLinesPerRead(int first, int most);

private:
    std::shared_ptr<Read> read_;
};

// The price prefix of a line: a blank, the amount with two decimals right-
// aligned in a field that holds 1000.00 and more, and a blank.
QString pricePrefix(double amount);
inline constexpr int kPriceWidth = 9;

// Counts the live plants of the database (calctotplts, "Total Plants").
int countLivePlants(const db::Database& db);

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
SeasonYears readSeasonYears(const Session& s, qint64 grno, int keepYear);

// The gardener and area rows (from 1) the plant steps go to when they run off
// an area's list (getnextga, getprevga).
struct AreaStep {
    int grindx = 0;
    int areaindx = 0;
};
AreaStep nextArea(int grindx, int areaindx, int areaCount);
AreaStep prevArea(int grindx, int areaindx, int grCount, int areaCount);

} // namespace mb::mainwindow
