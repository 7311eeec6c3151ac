#pragma once

#include "frame/Session.h"
#include "plantdata/Months.h"

#include <QString>

#include <optional>

namespace mb {
class Prompter;
}
namespace mb::db {
class Database;
}

// The profile's Save Changes: every check first, then the plant's row and its
// species' plant type in one transaction; and the change of the plant type
// for every plant of a species.
namespace mb::profile {

class SizeBlock;

// What the header holds at the save.
struct ProfileEdits {
    QString comname;
    QString colour;
    QString leafcolour;
    std::optional<QString> group; // the chosen type's code; none when none is chosen
    int fromMonth = 0;            // the flowering period as the user sees it; 0 none
    int toMonth = 0;
    plantdata::FloweringMonths months{}; // as the user sees them
    bool fragrant = false;
    bool cutflower = false;
    bool dwarf = false;
    bool agm = false;
    bool pbr = false;
    bool doublefl = false;
    bool male = false;
    bool female = false;
    bool fruit = false;
    bool variegated = false;
    bool aas = false;
    bool aasGold = false;
    QString pknowledg;
    std::optional<QString> labeldata; // none when the plants table has no label field
};

enum class SaveStop { None, ReadOnly, NoPlantType, SizeLimit, SameNameAndColour, PlantMissing };

struct SaveOutcome {
    SaveStop stop = SaveStop::None;
    QString focus; // the control the refusal sends the user to
    bool saved() const { return stop == SaveStop::None; }
};

// The award a plant stores for the two boxes: 'A' wins over 'G'.
QString awardCode(bool aas, bool gold);

// Save Changes of the profile. A refused save writes nothing; a read-only
// database drops the pending changes (the caller hides its save button).
// On success the sizes count as saved; the plant in hand is left as it is,
// and the caller reads the plant again for what was written.
SaveOutcome saveProfile(Session& s, Prompter& prompter, qint64 plantno, const ProfileEdits& edits,
                        SizeBlock& sizes);

// The live plants of a genus and species.
int speciesPlantCount(const db::Database& db, qint64 genuscd, qint64 speciescd);

// After a rename changed the plant's type: when its named species has other
// plants, asks whether all of them take the new type and gives how many
// were changed (0 when nothing was asked or No was answered).
int offerSpeciesType(Session& s, Prompter& prompter, qint64 plantno, const QString& typeName);

// Every live plant of the genus and species takes the plant type, in one
// transaction; gives the number of plants.
int masschange(const db::Database& db, qint64 genuscd, qint64 speciescd, const QString& group);

} // namespace mb::profile
