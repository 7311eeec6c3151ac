#pragma once

#include "plantdata/RowMaps.h"

#include <QChar>
#include <QString>
#include <QVector>

#include <optional>

namespace mb::db {
class Database;
}

// The rules every add and copy of a plant follows: when two plants are the
// same plant, how genus, species and family rows are found by name, the
// hybrid marks typed before a name, and the new keys. Lookups take the schema
// of the database they read: empty for the database itself, else the alias a
// master is attached under. Rows marked deleted are never found.
namespace mb::plantdata {

// The genus text of the genus row of a plant known only by its common name.
inline const QString kCommonNameGenus = QStringLiteral("Common Name Plants");

// Hybrid marks, held on the genus and species rows, never in the names.
inline constexpr QChar kIntergenericMark = QChar(0x00D7); // the multiplication sign
inline constexpr QChar kGraftMark = QLatin1Char('+');

// Family codes carry the number in three characters.
inline constexpr qint64 kHighestFamilyNo = 999;

// Field widths of the name parts.
inline constexpr int kNameWidth = 30;     // genus, species, subspecies, common name
inline constexpr int kCultivarWidth = 40; // cultivar

// ---- Identity of a plant

// The parts that make one plant: its four names (or, without a genus, its
// common name), its collector and its colour.
struct PlantIdentity {
    QString genus;
    QString species;
    QString subspecies;
    QString cultivar;
    QString comname;
    QString collector;
    QString colour;

    bool commonNameOnly() const { return genus.trimmed().isEmpty(); }
    // From a plants row read as a map.
    static PlantIdentity of(const RowMap& plant);
};

// Collectors and colours compare with case and surrounding blanks ignored;
// two empty values are equal.
bool sameCollector(const QString& a, const QString& b);
bool sameColour(const QString& a, const QString& b);

// A plant of the same name as another.
struct Namesake {
    qint64 recno = 0;
    qint64 plantno = 0;
    QString collector; // trimmed
    QString colour;    // trimmed
};

// The plants of `schema` that carry the name of `id`, in record order: the
// same genus, species, subspecies and cultivar (case ignored, each compared
// whole), or for a plant without a genus the plants without one of the same
// common name.
QVector<Namesake> namesakes(const db::Database& db, const QString& schema, const PlantIdentity& id);

// Those namesakes that are of the collector of `id` too. A plant known by its
// common name has no collector in its identity: every namesake stays.
QVector<Namesake> sameNameAndCollector(const db::Database& db, const QString& schema,
                                       const PlantIdentity& id);

// The first of `candidates` (same name and collector) of colour `colour`:
// the same plant. Null when none is.
const Namesake* samePlant(const QVector<Namesake>& candidates, const QString& colour);
// The answer points into the candidates: they must outlive it.
const Namesake* samePlant(QVector<Namesake>&& candidates, const QString& colour) = delete;

// ---- Rows found by name

struct GenusRow {
    qint64 recno = 0;
    qint64 genuscd = 0;
    QString genus; // as stored
    QString hybridg;
    QString familycd;
    QString comname;
};

// True for the genus row of a plant known by its common name: no plant is
// ever added to it but its own.
bool isCommonNameGenus(const QString& genus);

// The genus row of that name (case ignored), first in record order; the
// genus rows of common-name plants are never found by name.
std::optional<GenusRow> genusByName(const db::Database& db, const QString& schema, const QString& name);
std::optional<GenusRow> genusByCode(const db::Database& db, const QString& schema, qint64 genuscd);

// A genus is written one way: as the genus' plants hold it, else as `fallback`.
QString genusSpelling(const db::Database& db, qint64 genuscd, const QString& fallback);

struct SpeciesRow {
    qint64 recno = 0;
    qint64 speciescd = 0;
    QString species; // as stored
    QString hybridsp;
    QString group;
};

// The species row of that name in the genus (case ignored); a division's
// notes row of the genus is no species and is passed over.
std::optional<SpeciesRow> speciesByName(const db::Database& db, const QString& schema, qint64 genuscd,
                                        const QString& name);
std::optional<SpeciesRow> speciesByCode(const db::Database& db, const QString& schema, qint64 genuscd,
                                        qint64 speciescd);

struct FamilyRow {
    qint64 recno = 0;
    QString family;
    QString ucode;
    qint64 famno = 0;
};

// A family code as genus rows keep it: the origin letter, then the number in three ("I  7").
QString familyCode(const QString& ucode, qint64 famno);

// The family of that name (case ignored), first in record order.
std::optional<FamilyRow> familyByName(const db::Database& db, const QString& schema, const QString& name);
// The name of the family a genus row's code names; empty when none does.
QString familyNameOf(const db::Database& db, const QString& schema, const QString& familycd);

// ---- Names as typed

// A genus as typed, its hybrid mark read off the front: "x " or "X " or the
// sign and a blank give the multiplication sign, "+" with or without a blank
// the graft mark; `name` is the rest, leading blanks dropped.
struct MarkedGenus {
    QString mark; // empty, the multiplication sign or "+"
    QString name;
};
MarkedGenus readGenusMark(const QString& typed);

// The first letter of each word in capitals, the others small.
QString properCase(const QString& text);

// ---- New keys, taken inside the writing transaction; like every key of the
// table layer they count rows marked deleted, so a freed key is never reused.

qint64 newPlantNo(const db::Database& db);
// Above every genus code that plants and genus rows have used.
qint64 newGenusCode(const db::Database& db);
// A new named species of the genus: above every species, plant and division
// code of the genus, and at least 2 (1 is the blank species).
qint64 newSpeciesCode(const db::Database& db, qint64 genuscd);
// The next family number; none when it would not fit the family code.
std::optional<qint64> newFamilyNo(const db::Database& db);

// The message that stops an add whose new family has no number left.
QString familyNumbersUsedUpMessage();

// ---- A plant known only by its common name

// Writes the genus row ("Common Name Plants", the common name) and the
// blank-species row with the plant type that such a plant owns alone, inside
// the caller's transaction; gives the new genus code.
qint64 addCommonNameGenus(const db::Database& db, const QString& comname, const QString& group);

} // namespace mb::plantdata
