#pragma once

#include "frame/Session.h"

#include <QString>

#include <optional>

namespace mb {
class Prompter;
}
namespace mb::db {
class Database;
}

// The garden areas and division headings of each gardener (gnareas) in the
// order the user keeps them, and the rules that add, change, order and
// delete them. The insertion at a chosen line is plantdata::addAreaAndRenumber.
namespace mb::gardens {

// Gardener 3 holds the suppliers' buy lists, one area each.
inline constexpr qint64 kBuyListGardener = 3;
inline constexpr int kAreaNameWidth = 50;
inline constexpr int kHeadingNameMax = 30;
inline const QString kHoldingBed = QStringLiteral("Holding Bed");

// A division heading as stored: the trimmed name centred between dashes over
// the 50 characters, the odd dash on the right.
QString headingText(const QString& name);
// The name shown for changing a heading: the stored text with every dash removed.
QString headingName(const QString& stored);

// The code of a gardener's next area or heading: the highest code of the
// gardener's rows, removed ones included, plus 1, so a removed area's
// specimens, photos and tasks never pass to a new one. Take it inside the
// writing transaction.
qint64 nextAreaCode(const db::Database& db, qint64 grno);

// The gardener's Holding Bed: the first of its areas, in name order, whose
// name begins with "Holding Bed"; 0 when it has none.
qint64 holdingBed(const db::Database& db, qint64 grno);

// Whether the gardener has a row stored under exactly this name (letter case
// counts, trailing blanks do not).
bool hasAreaNamed(const db::Database& db, qint64 grno, const QString& name);

// One live row of gnareas.
struct AreaRow {
    qint64 recno = 0;
    qint64 grno = 0;
    qint64 gnareacd = 0;
    QString areadesc;
    qint64 seq = 0;
    bool sectioner = false;
    QString areanotes;
};
std::optional<AreaRow> findArea(const db::Database& db, qint64 grno, qint64 gnareacd);

// What an editor's button came to: `done` closes the editor; `focusName`
// puts the cursor back in the name box after a refusal.
struct EditOutcome {
    bool done = false;
    bool focusName = false;
    std::optional<QString> areadesc = {}; // the name the editor hands back; none: as typed
};

// The editors' Add: checks, then the new row just before the gardener's line
// of code `before` (insertion rule: 0, a code not listed or the last line
// puts it after the last), the list numbered 1 to n + 1; the code is taken
// inside the same transaction. The outcome's areadesc is the name typed (a
// heading's dashed form after a heading is added).
EditOutcome addArea(const Session& s, Prompter& prompter, qint64 grno, qint64 before, const QString& name,
                    const QString& notes);
EditOutcome addHeading(const Session& s, Prompter& prompter, qint64 grno, qint64 before, const QString& name,
                       const QString& notes);

// The editors' change: the row of the gardener and `gnareacd` takes the new
// name (a heading its dashed form) and notes. `shownName` is what the name
// box showed at opening.
EditOutcome changeArea(Session& s, Prompter& prompter, qint64 grno, qint64 gnareacd, const QString& shownName,
                       const QString& name, const QString& notes);
EditOutcome changeHeading(Session& s, Prompter& prompter, qint64 grno, qint64 gnareacd,
                          const QString& shownName, const QString& name, const QString& notes);

// The editors' Delete: refused when the name box was changed; asks, then
// removes the row and every placement in it together, or nothing when the
// row has gone.
EditOutcome deleteArea(Session& s, Prompter& prompter, qint64 grno, qint64 gnareacd, bool heading,
                       const QString& shownName, const QString& nameNow);

// Nudge: the line `row` (from 1) of `lines`, the gardener's list as the pick
// list `area` is built, exchanges its seq with the line above (`up`) or
// below. Gives the row the moved line now takes, or 0 when nothing moved (the
// notice at either end, the read-only refusal).
int nudgeArea(const Session& s, Prompter& prompter, qint64 grno, const PickList& lines, int row, bool up);

// Numbers the gardener's rows 1 to n in the order of `lines` (after a
// deletion). A line whose row has gone is told, waiting for a key. Gives
// false, writing nothing, on a read-only database (refusal shown).
bool renumberAreas(const Session& s, Prompter& prompter, qint64 grno, const PickList& lines);

// The gardener's list as the pick list `area` is built (plantdata::fillarea)
// for the gardener in row `grRow` of `gr` (0: none). Throws
// std::out_of_range for a row beyond the list.
PickList areaList(const Session& s, const PickList& gr, int grRow);

// ---- buy lists: the areas of gardener 3, one per supplier name

// The buy-list area of a supplier's first name (exact: letter case counts);
// 0 when there is none.
qint64 buyListArea(const db::Database& db, const QString& firstname);

// Where a new buy-list area goes: gardener 3's next code and the place after
// its last row.
struct BuyListPlace {
    qint64 gnareacd = 0;
    qint64 seq = 0;
};
BuyListPlace nextBuyListPlace(const db::Database& db);

// Adds a buy-list area for `firstname` at `place`; call inside the writing
// transaction. Gives its code.
qint64 addBuyListArea(const db::Database& db, const QString& firstname, const BuyListPlace& place);

} // namespace mb::gardens
