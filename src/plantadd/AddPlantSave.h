#pragma once

#include "plantadd/AddPlant.h"

namespace mb {
class Prompter;
}

// The add screen's save: every question first (a new family, the plant
// type, plants of the same name, changed hybrid marks, a plant without
// species, subspecies or cultivar), then every row in one transaction with
// its keys taken inside it: family, marks, genus, species, plant, the
// gardener's Holding Bed and the plant's place in it. A refusal writes
// nothing and says which box takes the focus.
namespace mb::plantadd {

// The screen at the moment of the save, beyond the draft.
struct SaveRequest {
    const AddPlantDraft* draft = nullptr;
    bool noPlantTypes = false; // the plant-type list holds only its placeholder
    QString groupName;         // the chosen plant type's name, for the label
    qint64 holdGardener = 0;   // grno of the gardener whose Holding Bed receives the plant; 0 none
};

enum class SaveStop {
    None,
    ReadOnly,
    NoName, // neither genus nor common name
    FamilyDeclined,
    FamilyNumbersUsedUp,
    NoPlantType,
    SameNameAndColour,
    OtherColoursDeclined,
    MarkDeclined,
    NothingBelowGenusDeclined,
};

struct SaveOutcome {
    SaveStop stop = SaveStop::None;
    QString focus; // the control the refusal puts the focus on; empty for none
    qint64 plantno = 0;
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    bool genusAdded = false;
    bool speciesAdded = false;
    bool familyAdded = false;
    bool holdingBedAdded = false;
    qint64 gnareacd = 0; // the Holding Bed the plant went into; 0 none

    bool saved() const { return stop == SaveStop::None; }
};

// The label text of the new plant, its lines joined by carriage returns:
// the name, the colour, the plant type, the flowering months as the user
// sees them, the sizes shown.
QString labelText(const Session& s, const AddPlantDraft& d, const QString& groupName);

// The save. On success the outcome holds the new plant (the plant in hand
// stays the caller's); the notices that follow a save (divisions) are shown
// after the write. DbError escapes for a failed write, nothing written.
SaveOutcome saveNewPlant(Session& s, Prompter& prompter, const SaveRequest& request);

// What the save tells after the write when the genus has divisions.
QString divisionNotice(qint64 divcd);

} // namespace mb::plantadd
