#pragma once

#include "frame/Session.h"

#include <QString>
#include <QVector>

#include <optional>

namespace mb {
class Prompter;
}
namespace mb::db {
class Database;
}

// Placing one plant in the garden areas of a gardener (gardens rows): the
// link screen's list of places, Link with the Holding Bed move, Remove and
// the area notes, and the place it remembers between openings.
namespace mb::gardens {

// The remembered gardener and area rows of the link screens (positions in
// their lists, not codes).
inline constexpr char kLinkPlaceKey[] = "ZK100S4801";

// One line of the plant's places in a garden: the quantity in eight
// characters, " in " and the area's name; keyed by the area code.
struct PlaceLine {
    QString text;
    qint64 gnareacd = 0;
};

// The plant's places under the gardener, sorted by their text; the single
// line "None" keyed `initno` when there are none.
QVector<PlaceLine> placesOfPlant(const db::Database& db, qint64 grno, qint64 plantno, qint64 initno);

// Which list a refusal sends the user back to.
enum class ListFocus { None, Gardener, Area };

struct LinkOutcome {
    bool linked = false;
    bool moved = false; // taken out of the Holding Bed
    ListFocus focus = ListFocus::None;
};

// Link: the plant goes into the area of row `areaRow` of `area` of the
// gardener of row `grRow` of `gr` (rows from 1, 0 none chosen). A plant
// waiting in the gardener's Holding Bed moves from there with quantity 1;
// otherwise a row of quantity 1 is added. One transaction.
LinkOutcome linkPlant(Session& s, Prompter& prompter, const PickList& gr, int grRow, const PickList& area,
                      int areaRow, qint64 plantno);

struct RemoveOutcome {
    bool removed = false;
    ListFocus focus = ListFocus::None;
};

// Remove: the plant leaves the area of line `locRow` of `locs`, without a
// question; refused while the plant has a specimen.
RemoveOutcome removePlant(Session& s, Prompter& prompter, const PickList& gr, int grRow,
                          const QVector<PlaceLine>& locs, int locRow, qint64 plantno);

// What the notes editor is given for an area's notes.
struct AreaNotes {
    qint64 grno = 0;
    qint64 gnareacd = 0;
    QString grname;   // first name and surname
    QString datamode; // the area's name
    QString info;     // its notes
};

// The area of the two chosen rows with its notes; nothing (and its message
// when a row has gone) when the rows are not a real gardener and area.
std::optional<AreaNotes> areaNotesOf(const Session& s, Prompter& prompter, const PickList& gr, int grRow,
                                     const PickList& area, int areaRow);

// Stores the edited notes of the area; false on a read-only database (the
// refusal shown) or when the row has gone.
bool saveAreaNotes(Session& s, Prompter& prompter, qint64 grno, qint64 gnareacd, const QString& notes);

// The remembered rows, only when both are above 0.
struct LinkPlace {
    int grRow = 0;
    int areaRow = 0;
};
std::optional<LinkPlace> readLinkPlace(const db::Database& db);
// Writes them, making the record when missing; nothing on a read-only database.
void saveLinkPlace(const Session& s, const LinkPlace& place);

} // namespace mb::gardens
