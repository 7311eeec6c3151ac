#pragma once

#include "containerphotos/PhotoLinks.h"
#include "photostore/PhotoRectangles.h"

#include <QString>
#include <QVector>

#include <optional>

namespace mb {
class Prompter;
class Session;
} // namespace mb

// The specimen list of the container photo editor: who is still in the
// fill, each plant's heading before its specimens, with the plant's first
// rectangle on the photo; and the choice of one specimen line.
namespace mb::containerphotos {

struct EditorSpecimenLine {
    QString text;
    qint64 plantno = 0; // the session's initno on the "None" line
    photostore::StoredRect
        first; // the plant's first rectangle here; on a specimen line only when it is its own
    qint64 firstRecno = 0;
    qint64 specimenno = 0;    // 0 on a plant line
    qint64 specimenRecno = 0; // the specimen's row (a plant line: its first specimen's); 0 when missing
    QString key;              // the order of the list

    bool isPlant() const { return specimenno == 0; }
};

// Every specimen still in the fill (an event without a date out), a plant
// heading before the plant's first specimen, in the order of the headings;
// "None" alone when the fill is empty.
QVector<EditorSpecimenLine> editorSpecimenLines(const Session& s, qint64 picno, const FillKey& fill);

struct ChosenSpecimen {
    qint64 plantno = 0;
    qint64 specimenno = 0;
};

// A click on line `row` (from 0): the specimen it chooses, or nothing with
// the refusal told ("Select a plant", "Select a valid plant", "Click on a
// specimen line and try again", "Not found in SPECIMENS", the passing
// "ERROR:- Record not found in PLANTS"). Every check comes before anything
// changes.
std::optional<ChosenSpecimen> chooseSpecimenLine(const Session& s, Prompter& prompter,
                                                 const QVector<EditorSpecimenLine>& lines, int row);

} // namespace mb::containerphotos
