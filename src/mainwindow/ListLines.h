#pragma once

#include <QString>
#include <QVector>

#include <optional>

// The rows of the main window's Plants and Gardens lists, kept as plain
// structs so that a list model can show them without copying.
namespace mb::mainwindow {

// One line of myPLTS or gPLTS (and of smns, the specimen lines of a plant).
struct ListLine {
    QString text;       // column 1: the text shown
    qint64 plantno = 0; // column 2: the plant; initno on header and message lines
    // Column 3: 0 on plant and header lines; on lines inserted under a plant
    // the specimen's record number, initno on the add-a-specimen line, the
    // plant number on an excluded-count line.
    qint64 ref = 0;
    double qty = 0; // column 4 (Gardens): the plant's quantity in the area
    // Column 5 (Gardens): the 1-based row in the list's plant order on plant and
    // historic lines, the 1-based row of the excluded plants on the excluded
    // block's plant lines, 0 elsewhere.
    qint64 orderRow = 0;
    // smns column 4: the specimen number of a specimen line, initno on the
    // other inserted lines; 0 on the lines a list fill makes.
    qint64 specimenno = 0;
    bool historic = false; // Gardens: a line of an earlier location of the plant
};

using ListLines = QVector<ListLine>;

enum class LineKind {
    Plant,         // a plant (or historic) line
    Header,        // placeholder, message, rule and title lines
    ExcludedBlock, // a line of the Gardens page's block of plants excluded by the season year
    Specimen,      // a specimen line under a plant
    AddSpecimen,   // "Click to ADD a specimen"
    ExcludedCount, // "n non-matching specimen record(s) ..."
};

LineKind kindOf(const ListLine& line, qint64 initno);
inline bool isPlantLine(const ListLine& line, qint64 initno)
{
    return kindOf(line, initno) == LineKind::Plant;
}
// Lines a click inserted under a plant line (specimen, add and count lines).
inline bool isInsertedLine(const ListLine& line)
{
    return line.ref != 0;
}

// Removes every inserted line and puts `inserted` directly under the line at
// `row` (0-based), which must be a plant line. Gives the row of that plant
// line afterwards (it moves up when inserted lines above it were removed).
int showUnder(ListLines& lines, int row, const ListLines& inserted);
// Removes every inserted line; gives the new row of the line that was at `row`
// (the plant line above it when `row` itself was removed), -1 for -1.
int removeInserted(ListLines& lines, int row = -1);

// The first row (0-based) whose column 2 is `plantno` and that is a plant line; -1 when none.
int rowOfPlant(const ListLines& lines, qint64 plantno, qint64 initno);

// The line of a list that a command works on (columns 2 and 3): a plant line
// has specimen 0; heading and message lines have plantno initno.
struct ListPick {
    qint64 plantno = 0;
    qint64 specimen = 0; // column 3: 0 plant line, a specimen record number, initno the add line
};

// Line `row` (0-based) of a list as a pick; nothing when the row is outside it.
std::optional<ListPick> pickAt(const ListLines& lines, int row);

} // namespace mb::mainwindow
