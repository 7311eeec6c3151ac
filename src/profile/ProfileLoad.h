#pragma once

#include "frame/Session.h"
#include "plantdata/Months.h"
#include "plantdata/RowMaps.h"

#include <QString>

#include <optional>

namespace mb::db {
class Database;
}
namespace mb::plantdata {
class SubspeciesTypes;
}

// What the plant profile shows of one plant: its own row, its genus row kept
// apart from it, the flowering months in the user's hemisphere, the family
// and division, the species page's mode and the synonym marks; and the plant
// before or after it in name order.
namespace mb::profile {

// Between the genus' note blocks: a carriage return, an asterisk and 52
// hyphens, a carriage return.
QString profileLineSeparator();

// The Species page: the species' notes, the division's, or a choice of both.
enum class SpeciesMode { Species, SpeciesWithDivision, Division };

struct SpeciesPage {
    SpeciesMode mode = SpeciesMode::Species;
    QString speciesNotes;
    QString divisionNotes;
    // What the page shows first.
    QString caption() const
    {
        return mode == SpeciesMode::Division ? QStringLiteral("Div.") : QStringLiteral("Species.");
    }
    QString label() const;
    const QString& text() const { return mode == SpeciesMode::Division ? divisionNotes : speciesNotes; }
};

// With the choice of both notes: the page caption and label for the notes
// on show (species or division).
QString speciesPageCaption(bool divisionShown);
QString speciesPageLabel(bool divisionShown);

struct SynonymMarks {
    bool flagged = false;     // the plant's own synonym field
    bool isSynonym = false;   // "Is a Synonym"
    bool hasSynonyms = false; // "Has Synonym(s)"
};

struct ProfilePlant {
    qint64 plantno = 0;
    plantdata::RowMap row;                  // every field of the plant
    std::optional<plantdata::RowMap> genus; // the plant's genus row, never laid over the plant
    QString name;                           // display name, full form allowed, no decorations
    int groupRow = 0;                       // row of grps (from 1); 0 none
    int fromMonth = 0;                      // the flowering period as the user sees it; 0 none
    int toMonth = 0;
    plantdata::FloweringMonths months{}; // as the user sees them
    bool hasdivs = false;
    QString divdesc; // the division's name, or "Not defined"
    QString family;  // the family's name, "Not defined" or "Not found in FAMILIES"
    SpeciesPage species;
    QString genusdata;      // every genus note in one text
    bool pestField = true;  // gendata has the pest notes field
    bool labelField = true; // plants has the label field
    SynonymMarks synonyms;

    QString text(const char* field) const { return row.value(QLatin1String(field)).toString(); }
    bool flag(const char* field) const { return row.value(QLatin1String(field)).toBool(); }
    qint64 number(const char* field) const { return row.value(QLatin1String(field)).toLongLong(); }
    QString genusText(const char* field) const
    {
        return genus ? genus->value(QLatin1String(field)).toString() : QString();
    }
};

// What the header and the notes pages show of the plant; none when the plant
// is not there. The plant in hand is left as it is.
std::optional<ProfilePlant> loadProfilePlant(const Session& s, qint64 plantno,
                                             const plantdata::SubspeciesTypes& types);

// The row of `grps` whose code is `group`; 0 for none.
int groupRowOf(const PickList& grps, const QString& group);

// The synonym marks from the plant's flag and the synonyms table.
SynonymMarks synonymMarks(const db::Database& db, qint64 plantno, bool flagged);
QString synonymMessage();

// The plant before or after `plantno` in name order (upper-case genus,
// species, subspecies and cultivar, then the order the plants were entered);
// none at either end or when the plant is gone.
std::optional<qint64> neighbourInNameOrder(const db::Database& db, qint64 plantno, bool next);

// Whether the plant stands (not deleted), as children may have removed it.
bool plantStands(const db::Database& db, qint64 plantno);

// The photo "Show MAIN Photo" shows: the main one, else the last by number.
struct MainPhoto {
    int count = 0;          // the plant's photos
    qint64 picno = 0;       // the one to show; 0 without photos
    bool mainSet = false;   // one is marked main
    bool headFound = false; // its picheads row stands
    QString kind;           // its oleflag: "E" embedded, "W" web, else a disk file
};
MainPhoto mainPhotoOf(const db::Database& db, qint64 plantno);

} // namespace mb::profile
