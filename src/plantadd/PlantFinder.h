#pragma once

#include "frame/Session.h"
#include "plantdata/PlantIdentity.h"
#include "plantdata/PlantNames.h"

#include <QChar>
#include <QString>
#include <QVector>

#include <optional>

namespace mb::db {
class Database;
}
namespace mb::volumes {
class DriveTable;
}

// What the plant finder reads: the plants of one genus of the user's database
// ("MY") or of the master attached to it, each compared with the other
// database; the type-ahead lists of its genus, species and cultivar boxes;
// the details of one plant; and the display order and master it remembers.
namespace mb::plantadd {

enum class LookIn { My, Master };
enum class DisplayOrder { PlantName = 1, CultivarName = 2 };

LookIn otherThan(LookIn in);

// One line of the plant list.
struct FinderLine {
    QString text;
    qint64 plantno = 0;
    qint64 recno = 0;      // in the listed database's plants
    bool present = true;   // the same plant is in the other database; always without a master
    qint64 otherRecno = 0; // that plant's record there, 0 when none
    QString marker;        // the comparison's marker, "" when present
    QString cultxname;     // the cultivar text of the cultivar order
};

// What comparing one plant with the other database found.
struct Comparison {
    bool present = false;
    QString marker;
    qint64 otherRecno = 0;
};

// One line of the details list: which database its plant is in ("MY", "MA",
// or empty for a line that points at nothing) and the plant's record there.
struct DetailLine {
    QString text;
    QString where;
    qint64 recno = 0;
};

// A line of the genus list: a genus of the user's database ('G') or of the
// master ('M'), or a heading (no source, record 0).
struct GenusLine {
    QString text;
    qint64 recno = 0;
    QChar from;
    qint64 genuscd = 0;
    bool heading() const { return from.isNull(); }
};

// A line of the species or cultivar list.
struct MatchLine {
    QString text;
    qint64 recno = 0;   // specdata or plants record in the database looked in
    qint64 genuscd = 0; // the species' or plant's genus
    qint64 speciescd = 0;
    QString genus;      // the genus name the line shows
    QString sortText;   // cultivars: the name, a blank and the genus
    QString foldedName; // cultivars: the name in capitals, the list's order with genus and record
};

// The texts of the genus list's headings.
inline const QString kMyGeneraHeading = QStringLiteral("---Genera found in MY database ----");
inline const QString kMasterGeneraHeading = QStringLiteral("--- Genera found in Master database ----");
inline const QString kExtraGeneraHeading = QStringLiteral("---EXTRA Genera found in Master database----");

// The species and cultivar boxes wait for this many characters.
inline constexpr int kFinderMinMatch = 2;
// The cultivar list is read this many lines at a time.
inline constexpr int kCultivarPage = 100;

class PlantFinder {
public:
    // Over the session's database and, when puMasterOpen, its attached master.
    explicit PlantFinder(const Session& s);
    PlantFinder(const db::Database& db, bool masterOpen, const plantdata::NamePreferences& prefs);

    bool masterOpen() const { return masterOpen_; }
    const db::Database& database() const { return db_; }
    // The schema of the database looked in.
    QString schema(LookIn in) const;

    // ---- Genus box

    // The genera beginning with `searchText` (its mark taken off): the user's
    // under their heading, then the master's not spelt the same way; every
    // name once. With a master open, fewer than two characters list nothing;
    // without one, an empty text lists every genus of the user's database.
    QVector<GenusLine> genusList(const QString& searchText) const;
    // The code of the genus of that name (case ignored), 0 when it has none.
    qint64 genusCode(LookIn in, const QString& name) const;
    QString genusName(LookIn in, qint64 genuscd) const;

    // ---- Species and cultivar boxes (at least two characters)

    // Species beginning with the text: of the genus when `genuscd` is set, in
    // species order; else of every genus, sorted by their lines.
    QVector<MatchLine> speciesList(LookIn in, const QString& typed, qint64 genuscd) const;
    // Cultivars, and trade names, beginning with the text, of the genus when
    // `genuscd` is set; sorted by name (case ignored), genus and record. At
    // most `limit` lines after `after` (the last line of the page before), so
    // a long list is read a page at a time.
    QVector<MatchLine> cultivarList(LookIn in, const QString& typed, qint64 genuscd,
                                    int limit = kCultivarPage, const MatchLine* after = nullptr) const;

    // ---- Listings

    QVector<FinderLine> listGenus(LookIn in, qint64 genuscd, DisplayOrder order) const;
    // A species or a cultivar chosen in its list: names in their full form,
    // whatever the user's switch. One plant is in the plant-name form whatever
    // the order.
    QVector<FinderLine> listSpecies(LookIn in, qint64 genuscd, qint64 speciescd, DisplayOrder order) const;
    QVector<FinderLine> listPlant(LookIn in, qint64 recno) const;
    // The plants whose odd name, or species, subspecies, cultivar and collector,
    // contain the text (case ignored); of the genus when `genuscd` is set,
    // else of the whole database. An empty text finds nothing.
    QVector<FinderLine> listWithin(LookIn in, const QString& text, qint64 genuscd, DisplayOrder order) const;

    // The plant compared with the other database: present when a plant of the
    // same name and collector has its colour (every such plant is looked at);
    // otherwise the first of them decides the marker.
    Comparison compare(LookIn listed, const plantdata::PlantIdentity& plant) const;

    // The details list of a line's plant.
    QVector<DetailLine> details(LookIn in, const FinderLine& line) const;

    // The user's plant that a line of the master stands for in Select and
    // Duplicate: the last user's plant of the details list; 0 when none.
    qint64 myPlantOf(const QVector<DetailLine>& details) const;

    // The plant of a listed record; none when it is gone.
    std::optional<plantdata::PlantIdentity> plantAt(LookIn in, qint64 recno) const;
    qint64 plantnoAt(LookIn in, qint64 recno) const;
    struct Codes {
        qint64 plantno = 0;
        qint64 genuscd = 0;
        qint64 speciescd = 0;
    };
    std::optional<Codes> codesAt(LookIn in, qint64 recno) const;

private:
    enum class Form { ByOrder, PlantName };
    // `fullForm`: names and keys in their full form whatever the user's switch.
    // `scan`: the condition has no index, so the table is read in its own
    // order and only the matches are sorted (the same order).
    // `genuscd`: the genus of every plant the condition finds, when it names
    // one (0 when not), so that naming can start while they are read.
    QVector<FinderLine> list(LookIn in, const QString& where, const QVariantList& params, DisplayOrder order,
                             Form form, bool fullForm = false, bool scan = false, qint64 genuscd = 0) const;
    const plantdata::SubspeciesTypes& types(LookIn in) const;

    const db::Database& db_;
    bool masterOpen_ = false;
    plantdata::NamePreferences prefs_;
    plantdata::SubspeciesTypes myTypes_;
    plantdata::SubspeciesTypes masterTypes_;
    bool myGenusTag_ = false; // each database holds the tag of a genus' cultivars
    bool masterGenusTag_ = false;
};

// The cultivar text of the cultivar order: a blank and the trade name (a
// subspecies of kind "T") or the cultivar, else "(Not a cultivar)".
QString cultivarText(const plantdata::PlantNameParts& plant);

// ---- What the finder remembers in settings record ZK100S0001

inline constexpr char kFinderSettingKey[] = "ZK100S0001";

struct FinderMemory {
    DisplayOrder order = DisplayOrder::PlantName;
    QString shortname; // the master wanted; both empty: the main master
    QString serial;
};

FinderMemory readFinderMemory(const db::Database& db);

// The row of `mdbs` (from 0) of the master attached now: the known master
// whose folder, on the drives as they are, holds the attached file; -1 when
// none is attached or it is not a known master.
int mdbsRowOfOpenMaster(const Session& s, const volumes::DriveTable& drives);

// At closing, unless the database is read-only and only when the record
// exists: the order, and the master chosen in the picker (both blank when
// none is chosen; left as they are when the chosen line has no serial).
void rememberFinder(const Session& s, DisplayOrder order, const std::optional<PickRow>& master);

// ---- "Add NEW plant"

// What the add screen is opened with for the typed genus: a genus the user's
// plants already have is written as they write it, with its code and its own
// mark, after telling the user how the typed mark differs.
struct NewPlantStart {
    QString genus;
    qint64 genuscd = 0;
    bool addingenus = true;
    QString hybridG; // the mark the screen goes on with
    QString warning; // told before the add screen opens; empty when none
    QString warningTitle;
    QString error; // stops the add: nothing opens
};
NewPlantStart newPlantStart(const db::Database& db, const QString& genus, const QString& typedMark);

} // namespace mb::plantadd
