#pragma once

#include "frame/Session.h"
#include "specimenwindow/RememberedView.h"
#include "specimenwindow/ViewLine.h"

#include <QVector>

#include <memory>

// A specimen view read a part at a time, so that a large area or garden does
// not hold the window up: the first screen at once, the rest in idle slices.
// Its lines, their order and its totals are those of the whole read.
//
// The order of a view needs every row it sorts: the area view and the plant
// views read all their rows with the first screen and make the rest of the
// lines in slices; the garden view, ordered by area first, reads one area
// (or the areas that share a position and name) per slice.
namespace mb::specimenwindow {

// The lines the first screen waits for, and the lines one idle slice makes.
struct ReadPace {
    int firstLines = 64;
    int sliceLines = 128;
};

class ViewReading {
public:
    // A specimen view (SPxGA, SPxGRDN, SPxGe, SPxSp, SPxPl), read until its
    // first screen of lines is made, and at least its first line unless it
    // has none. It reads the session's database as it stands: once that
    // database is closed or another is opened, the lines not yet made are
    // left out. Before this program writes, the rows not yet read are read,
    // so that the lines are those of the database as it stood.
    static std::unique_ptr<ViewReading> open(const Session& s, View view, qint64 grno, qint64 gnareacd,
                                             qint64 plantno, const ViewOptions& o, const ReadPace& pace = {});
    ~ViewReading();
    ViewReading(const ViewReading&) = delete;
    ViewReading& operator=(const ViewReading&) = delete;

    // The lines made so far, in their final order; the placeholder alone
    // once the view is complete and found nothing.
    const QVector<SpecimenLine>& lines() const;
    bool complete() const;
    // The plant count and value of the whole view, known once every row is
    // read (which may be before the last line is made).
    bool totalsKnown() const;
    int plantCount() const;
    double value() const;

    // Work for an idle moment: the next area read or the next lines made.
    // False once the view is complete.
    bool readSome();
    // Reads on until line `row` (0-based) is made or the view ends.
    void readTo(int row);
    void readAll();

private:
    struct Impl;
    explicit ViewReading(std::unique_ptr<Impl> d);
    std::unique_ptr<Impl> d_;
};

} // namespace mb::specimenwindow
