#pragma once

#include "frame/Session.h"
#include "plantdata/RowMaps.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace mb {
class Prompter;
}

// What the add-a-plant screen works on: the new plant as the user builds it
// (its genus, species and other names, the values a copy brings, the sizes it
// inherits), how it opens in each of its modes, what choosing a genus or a
// species changes, and its predictive lists. The save is AddPlantSave.h.
namespace mb::plantadd {

// How the screen was opened: a plain add, a copy of one of the user's plants,
// or a copy of a plant of the open master.
enum class AddMode { Plain, CopyOfMine, CopyOfMaster };

// The twelve size fields, as plants and specdata hold them.
struct PlantSizes {
    double height1 = 0;
    double height2 = 0;
    QString heightuom;
    QString heighttxt;
    double spread1 = 0;
    double spread2 = 0;
    QString spreaduom;
    QString spreadtxt;
    double flowersiz1 = 0;
    double flowersiz2 = 0;
    QString flsizeuom;
    QString flowertxt;

    static PlantSizes of(const plantdata::RowMap& row);
    void writeInto(plantdata::RowMap& row) const;
};

// The three read-only size boxes.
struct SizeTexts {
    QString height;
    QString spread;
    QString flower;
    bool isEmpty() const { return height.isEmpty() && spread.isEmpty() && flower.isEmpty(); }
};

// Each size's text when it has one, else its range in the user's units.
SizeTexts sizeTexts(const Session& s, const PlantSizes& sizes);
// After a Clear: the ranges only, so a size held as text shows blank.
SizeTexts rangeTexts(const Session& s, const PlantSizes& sizes);

// The state of the screen's list of the genus' plants.
struct PlantList {
    bool shown = false; // SHOW mode
    QString heading;
    PickList lines; // text, plantno (initno on hint lines)
};

// The new plant as the screen holds it.
struct AddPlantDraft {
    AddMode mode = AddMode::Plain;
    bool newGenus = true; // the genus is not in the user's gendata
    QString modeLine;     // "Adding a plant to a NEW GENUS" / "... KNOWN genus"
    bool showNewGenus = false;
    bool showNewSpecies = false;
    bool showGetSpecies = false;

    QString genus;
    qint64 genuscd = 0;
    QString hybridG;
    QString familyName; // the Family box
    // The Family box holds what the user typed or picked there, not the
    // family the program filled in for the genus.
    bool familyTyped = false;
    QString species;
    qint64 speciescd = 1;
    QString hybridSP;
    qint64 divcd = 0;
    bool hasdivs = false; // the genus has divisions (a copy of the user's plant only)
    QString subspecies;
    QString sspcode;  // empty: no kind chosen
    QString cultivar; // without quotes
    QString comname;
    QString colour;
    QString collector;
    std::optional<QString> group; // the plant type chosen; none when none is
    bool dwarf = false;
    bool fragrant = false;
    bool cutflower = false;
    bool agm = false;

    // Every other field of the plant (flowering, leaf colour, the values a
    // listed plant's copy brought), by field name; long texts are never held.
    plantdata::RowMap values;
    PlantSizes sizes;
    SizeTexts shownSizes;

    // A copy of a master plant: its genus and species rows.
    plantdata::RowMap masterGenus;
    plantdata::RowMap masterSpecies;

    PlantList list;
};

inline const QString kNewGenusLine = QStringLiteral("Adding a plant to a NEW GENUS");
inline const QString kKnownGenusLine = QStringLiteral("Adding another plant to a KNOWN genus");

// The screen's opening (genus and plant number as given; `initno` for a copy
// of the master plant of record `masterRecno`). The plant in hand is the
// caller's: the opening reads the database only.
AddPlantDraft openAddPlant(const Session& s, const QString& genus, qint64 plantno, qint64 masterRecno = 0);

// Leaving the genus box after a change: a genus of the user's database makes
// the genus known, with its row's spelling, code and mark; any other starts a
// new genus, whose mark the hybrid boxes set.
void leaveGenus(const Session& s, AddPlantDraft& d);
// A genus picked from the predictive list of either database; `hybridG` is
// the picked row's mark. A genus the user's database lacks stays new.
void pickGenus(const Session& s, AddPlantDraft& d, const QString& genus, const QString& hybridG);
// The mode line, the species labels and the species mark from the boxes.
void checkGenusSpecies(const Session& s, AddPlantDraft& d); // chkgenusspecies

// After the species picker: `species`, `speciescd` and `hybridSP` as it left
// them. Gives the species' default plant type when the screen should offer
// it (a type of `grps` other than the chosen one), and sets it at once when no
// type is chosen (`typeSet`).
struct SpeciesPicked {
    std::optional<QString> defaultType; // to offer: its code
    bool typeSet = false;
};
SpeciesPicked takePickedSpecies(const Session& s, AddPlantDraft& d, const QString& species, qint64 speciescd,
                                const QString& hybridSP);

// Right click on a listed plant: its values for the add (a plant of another
// genus, or one that is gone, changes nothing). Gives false when nothing changed.
bool copyListedPlant(const Session& s, AddPlantDraft& d, qint64 plantno);

// "Show Species Values" and "Show Selected Plant Values": the message to show
// when the row is missing, else empty after the sizes were taken.
QString showSpeciesSizes(const Session& s, AddPlantDraft& d);
QString showPlantSizes(const Session& s, AddPlantDraft& d, qint64 plantno);
enum class SizeGroup { Height, Spread, Flower };
void clearSize(const Session& s, AddPlantDraft& d, SizeGroup group);

// The list of the genus' plants: Show and Hide.
void showList(const Session& s, AddPlantDraft& d);
void hideList(AddPlantDraft& d);

// ---- Predictive lists

enum class PredictiveBox { Genus, Species, Cultivar, CommonName, Family };

struct PredictiveLine {
    QString text;
    qint64 recno = 0;
};

// The closing line the list ends with.
inline const QString kClosePredictive = QStringLiteral("   ( Click to close this window )");

// Values beginning with the typed text (at least two characters, case
// ignored) in the order of their tag, each value once, from `schema`; at most
// `limit` lines after `after` (the last value of the previous page), for a
// list read a page at a time.
QVector<PredictiveLine> predictiveList(const db::Database& db, const QString& schema, PredictiveBox box,
                                       const QString& typed, int limit = 100, const QString& after = {});

// The genus row of a predictive genus line (its spelling and mark).
std::optional<plantdata::RowMap> predictiveGenus(const db::Database& db, const QString& schema, qint64 recno);

} // namespace mb::plantadd
