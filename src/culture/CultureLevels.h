#pragma once

#include <QHash>
#include <QString>
#include <QVector>

#include <optional>

namespace mb::db {
class Database;
}

// Grades (plprefs) and care months (careplan) are kept for a whole genus, for
// one species (or a division used as a species) or for one plant, by the level
// letter in applicflag. A plant takes its own value, else its species', else
// its genus'. The row look-ups here are the one place those keys are read, so
// the culture screens and the rename procedures find the same rows.
namespace mb::culture {

inline constexpr char kGenus = 'G';
inline constexpr char kSpecies = 'S';
inline constexpr char kPlant = 'P';
// Shown for a species-level value of a plant placed in a division without a
// species of its own: its species code is the division's code.
inline constexpr char kDivision = 'D';

// A plant as the lines know it.
struct PlantCodes {
    qint64 plantno = 0;
    qint64 speciescd = 0;
    qint64 divcd = 0;
};

// The letter a care or size line shows for a species-level value.
char speciesLetter(bool genusHasDivisions, const PlantCodes& plant);

// "PLANT Culture definitions apply", "SPECIES ...", "DIVISION ...", "GENUS
// ..." for a line's level letter; empty for none.
QString levelMessage(char level);

// ---------------------------------------------------------------- grade rows

// The first live row of each key, by record number; 0 when none.
qint64 genusGradeRow(const db::Database& db, qint64 genuscd, const QString& condcd, const QString& condclcd);
qint64 speciesGradeRow(const db::Database& db, qint64 genuscd, qint64 speciescd, const QString& condcd,
                       const QString& condclcd);
// A plant's own row is found by its number alone.
qint64 plantGradeRow(const db::Database& db, qint64 plantno, const QString& condcd, const QString& condclcd);

// A grade a plant resolves to; level 0 when it has none.
struct ResolvedGrade {
    QString prefcd;
    char level = 0;
    qint64 recno = 0; // the row it comes from
};

// The grades of one group for the plants of one genus, read in one pass; a
// plant row is sought by plant number, species and genus rows by the genus.
class GradeLevels {
public:
    static GradeLevels load(const db::Database& db, qint64 genuscd, const QString& condcd);
    // The rows one plant can take; `withGenus` false leaves the genus rows out.
    static GradeLevels loadPlant(const db::Database& db, qint64 genuscd, qint64 plantno,
                                 const QString& condcd, bool withGenus);
    // Own row, else the species row, else the genus row.
    ResolvedGrade resolve(const PlantCodes& plant, const QString& condclcd) const;

private:
    QHash<quint64, ResolvedGrade> plant_;   // plantno + class
    QHash<quint64, ResolvedGrade> species_; // speciescd + class
    QHash<quint64, ResolvedGrade> genus_;   // class
};

// One plant's grade for one class; `withGenus` false leaves the genus row out.
ResolvedGrade resolveGrade(const db::Database& db, qint64 genuscd, const PlantCodes& plant,
                           const QString& condcd, const QString& condclcd, bool withGenus = true);

// ------------------------------------------------------------------ care rows

// A careplan key; plant keys leave the level out, genus and species keys
// carry it. Rows are looked up live only, or live and removed ones together.
struct CareKey {
    char level = kGenus;
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    qint64 plantno = 0;
    QString culturecd;
    int monthno = 0;
};
qint64 findCareRow(const db::Database& db, const CareKey& key, bool withRemoved);

// The months of one level of one activity, in stored-month order.
QVector<int> genusCareMonths(const db::Database& db, qint64 genuscd, const QString& culturecd);
QVector<int> speciesCareMonths(const db::Database& db, qint64 genuscd, qint64 speciescd,
                               const QString& culturecd);
QVector<int> plantCareMonths(const db::Database& db, qint64 plantno, const QString& culturecd);

// A plan a plant resolves to: the months of one level, never mixed.
struct ResolvedCare {
    QVector<int> months; // stored months, ascending
    char level = 0;      // 0 when no level has a month
};

// The care months of one activity for the plants of one genus, read in one pass.
class CareLevels {
public:
    static CareLevels load(const db::Database& db, qint64 genuscd, const QString& culturecd);
    static CareLevels loadPlant(const db::Database& db, qint64 genuscd, const PlantCodes& plant,
                                const QString& culturecd, bool withGenus);
    ResolvedCare resolve(const PlantCodes& plant) const;

private:
    QHash<qint64, QVector<int>> plant_;   // plantno
    QHash<qint64, QVector<int>> species_; // speciescd
    QVector<int> genus_;
};

ResolvedCare resolveCare(const db::Database& db, qint64 genuscd, const PlantCodes& plant,
                         const QString& culturecd, bool withGenus = true);

} // namespace mb::culture
