#pragma once

#include "frame/Session.h"
#include "specimenwindow/SpecimenViews.h"

#include <optional>

namespace mb {
class Prompter;
}

// What the specimens window's command buttons decide before they open a
// screen, and the one command that writes itself, "--> to THIS G. Area".
// Each refusal shows its message before anything is written or opened.
namespace mb::specimenwindow {

// The key of row `row` (from 1) of a pick list; 0 for a row beyond it or a
// placeholder.
qint64 pickKey(const Session& s, const PickList& list, int row);

// Which list a refusal hands the keyboard to.
enum class Focus { None, Gardener, Area };

// "--> to THIS G. Area": the line's plant placed in the chosen area with
// quantity 1, or moved there from the gardener's Holding Bed. Refused first
// on a read-only database. Gives the list to focus after a refusal.
struct Placed {
    bool written = false;
    Focus focus = Focus::None;
};
Placed addToGardenArea(Session& s, Prompter& p, const SpecimenLine* line);

// The gardener and area rows kept within their lists: 0 becomes 1, a row past
// the end the last.
void normaliseGardenRows(Session& s);

// "Add a Specimen": the line's plant, or the kept plant; 0 when refused
// (first on a read-only database) or there is none (the message shown),
// after the rows are normalised.
qint64 plantForNewSpecimen(Session& s, Prompter& p, const SpecimenLine* line, qint64 keptPlant);

// "Edit Plant Profile": the line's plant with its genus, made current; nothing
// when the line carries no plant or it is missing (the notice shown).
struct EditedPlant {
    qint64 plantno = 0;
    QString genus;
    qint64 genuscd = 0;
};
std::optional<EditedPlant> plantToEdit(Session& s, Prompter& p, const SpecimenLine* line);
// Whether a live plants row has the number.
bool plantStands(const db::Database& db, qint64 plantno);
// The genus of a live plant: its code; nothing when the plant is gone.
std::optional<qint64> genusOfPlant(const db::Database& db, qint64 plantno);

// "Add a plant": refused on a read-only database.
bool mayAddPlant(const Session& s, Prompter& p);

// "Fill New Container": refused on a read-only database and while no
// container has been made (deleted ones count as made).
bool mayFillContainer(const Session& s, Prompter& p);

// A filling: container code, item and fill number.
struct Filling {
    qint64 potcd = 0;
    qint64 potno = 0;
    qint64 fillno = 0;
};
// "Edit Container": the filling of the line's container, in the area and
// garden views only; nothing when refused (the message shown) or when the
// line carries no plant or the gardener has no areas.
std::optional<Filling> containerToEdit(Session& s, Prompter& p, const SpecimenLine* line, View view);
// "Container Photos": the line's filling in the area view when it is whole,
// else none (0, 0, 0).
Filling containerForPhotos(const SpecimenLine& line, View view);

// Whether the reviews table can tell seed and plant offers apart.
bool reviewsHaveOffers(const db::Database& db);
// The page of ZK100S58 for the plant's suppliers: "S" seed offers only, "P"
// plant offers only, "B" both or neither.
QString supplierPage(const db::Database& db, qint64 plantno);

} // namespace mb::specimenwindow
