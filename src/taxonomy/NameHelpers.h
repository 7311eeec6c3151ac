#pragma once

#include <QString>

#include <optional>

namespace mb::db {
class Database;
}

// Text rules of the rename screen's name boxes and the composed new name,
// with the look-ups that settle which genus a typed name stands for.
namespace mb::taxonomy {

// One keystroke's tidying of a name box: the text, the cursor, and whether a
// leading "x " was taken off and turned into the hybrid mark.
struct TypedName {
    QString text;
    int cursor = 0;
    bool hybrid = false;
};

// The genus box: one blank may end the text while the cursor stands after
// it, leading blanks go, proper case, a leading "x " becomes the mark.
TypedName tidyTypedGenus(const QString& text, int cursor);
// The species box: the same in small letters.
TypedName tidyTypedSpecies(const QString& text, int cursor);

// The cultivar as stored: apostrophes at either end go with the blanks
// beside them, cut to 40 characters.
QString storedCultivar(const QString& boxText);

// Leaving the cultivar box: the name between apostrophes, in proper case when
// asked; `truncated` tells that it was cut to 40 characters.
struct CultivarBox {
    QString text;
    bool truncated = false;
};
CultivarBox tidyCultivarBox(const QString& boxText, bool proper);

// The warning shown when a cultivar was cut.
QString cultivarTooLongMessage();

// A complex name "full***short" split in its two halves (trimmed).
struct OddName {
    QString full;
    QString shortName;
};
OddName splitOddName(const QString& oddname);
QString joinOddName(const QString& full, const QString& shortName);

// "Collector", "Author", "Coll&Author" or "Colour" for a collector flag;
// "Coll/Auth" for any other flag.
QString coauMeaning(const QString& flag);
bool validCoauFlag(const QString& flag);

// The new name composed from its parts: genus mark joined to the genus, the
// species mark and a blank, then species, subspecies, cultivar (as the box
// holds it, with its apostrophes), collector, each after a blank, and the
// colour in round brackets.
struct NameParts {
    QString genus;
    QString hybridG;
    QString hybridSP;
    QString species;
    QString subspecies;
    QString cultivar;
    QString collector;
    QString colour;
};
QString composeName(const NameParts& parts); // cvname

// "Original Plant Name = " and the stored name with its marks, collector and colour.
QString originalName(const NameParts& parts);

// The genus a typed text begins, as the first plant in name order stores it.
struct GenusSuggestion {
    QString genus;
    qint64 genuscd = 0;
};
std::optional<GenusSuggestion> suggestGenus(const db::Database& db, const QString& typed);
// The first family in name order that begins with the text.
std::optional<QString> suggestFamily(const db::Database& db, const QString& typed);

// What the genus check decided for a typed genus.
struct GenusCheck {
    enum class Kind {
        OwnGenus,    // the plant's own genus (or its only plant respelt): species picked
        RespellAll,  // the own genus in other letter case for a shared genus: codes open
        OtherGenus,  // the name of another existing genus: its code, blank species, picker
        RenameAlone, // a name no plant has, for the only plant of its genus
        NewName,     // a name no plant has, for a shared genus: codes open
    };
    Kind kind = Kind::OwnGenus;
    QString genus;             // the box's text afterwards (30 characters padded)
    qint64 ngenuscd = 0;       // initno while open
    qint64 nspeciescd = 0;     // initno while open
    bool speciesTyped = false; // the species box is typed into, the picker hidden
    QString species;           // the species box afterwards
    QString tip;               // a "Tip" box to show before the picker, empty for none
    bool openPicker = false;
    std::optional<QString> hybridG; // the destination genus row's mark, when it has a row
};

struct GenusCheckInput {
    QString typedGenus;
    qint64 genuscd = 0; // the plant's own codes and species
    qint64 speciescd = 0;
    QString species;
    QString speciesBox; // what the species box holds now
    bool oneOldGC = false;
    qint64 initno = 0;
};
GenusCheck checkGenus(const db::Database& db, const GenusCheckInput& in); // valgenus

// The genus row's hybrid mark, none when the genus has no row.
std::optional<QString> genusHybridMark(const db::Database& db, qint64 genuscd);

} // namespace mb::taxonomy
