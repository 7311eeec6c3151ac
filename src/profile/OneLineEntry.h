#pragma once

#include "frame/Session.h"
#include "profile/NameParser.h"
#include "profile/ProfileSave.h"

#include <QString>
#include <QVector>

#include <optional>

namespace mb {
class Prompter;
}
namespace mb::db {
class Database;
}

// The one-line plant screen's writes: ADD of a plant from its typed name
// parts, with its genus and species rows found by name or made under the
// key rules every add follows, and Save Changes of a plant being edited.
namespace mb::profile {

class SizeBlock;

struct NewPlant {
    NameParts parts;
    QString sspcode; // the chosen kind's code; empty or "z" for none
    QString comname;
    QString colour;
    QString pknowledg;
};

enum class AddStop { None, ReadOnly, NoName, SameNameAndColour, GenusRequired };

struct AddOutcome {
    AddStop stop = AddStop::None;
    QString focus; // the control a refusal sends the user to
    qint64 plantno = 0;
    qint64 recno = 0; // the new plants row
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    bool genusAdded = false;
    bool speciesAdded = false;
    bool added() const { return stop == AddStop::None; }
};

// The label text of a new plant: its names (or common name) and its colour.
QString newPlantLabel(const NewPlant& in);

// ADD. Every check first, then the genus, species and plant rows in one
// transaction. On success the outcome holds the new plant; the plant in hand
// stays as it was.
AddOutcome addOneLinePlant(Session& s, Prompter& prompter, const NewPlant& in);

// Edit mode's values at Save Changes.
struct OneLineEdits {
    NameParts parts; // only for the check against other plants of the same name
    QString comname;
    QString colour;
    std::optional<QString> group;
    bool dwarf = false;
    bool cutflower = false;
    bool fragrant = false;
    int fromMonth = 0; // as the user sees them; 0 none
    int toMonth = 0;
    QString pknowledg;
    qint64 speciesRecno = 0; // the species row whose notes are shown; 0 none
    QString speciesNotes;
};

// Save Changes of the plants row `recno`: read-only, plant type, sizes and
// the plants of the same name and colour checked first; then the plant, the
// edited sizes and the species notes in one transaction. The plant in hand
// takes the saved values only when it is this plant.
SaveOutcome saveOneLine(Session& s, Prompter& prompter, qint64 recno, const OneLineEdits& edits,
                        SizeBlock& sizes);

// The plant's photos on disk, in photo-number order, and the one shown
// first: the main photo, else the last. `current` is 0 without a photo.
struct DiskPhotos {
    QVector<qint64> picnos;
    int current = 0; // from 1
};
DiskPhotos diskPhotos(const db::Database& db, qint64 plantno);

} // namespace mb::profile
