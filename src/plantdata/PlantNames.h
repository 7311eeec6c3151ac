#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QVector>

#include <memory>
#include <optional>
#include <vector>

namespace mb {
class Session;
}
namespace mb::db {
class Database;
class Statement;
} // namespace mb::db

namespace mb::plantdata {

// The parts of one plant row that its display name and sort key are made of,
// with what the plant's genus, species and division rows add to them. List
// builders fill it from their own query (plantNameColumns), so naming a plant
// costs no further query.
struct PlantNameParts {
    qint64 plantno = 0;
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    qint64 divcd = 0; // 0 = no division
    QString genus;    // blank = named by its common name
    QString species;
    QString subspecies;
    QString sspcode;  // ssptypes code; blank = no type
    QString cultivar; // kept without quotes
    QString comname;
    QString colour;
    QString group;   // plant-type code
    QString oddname; // long form *** short form, or one form for both
    QString collector;
    QString aas; // A award, G gold medal
    bool agm = false;
    bool pbr = false;
    bool doublefl = false;
    bool variegated = false;
    bool male = false;
    bool female = false;
    bool fruit = false;

    // From the look-up rows; empty when the row is missing.
    QString hybridg;          // gendata: genus hybrid mark
    QString hybridsp;         // specdata: species hybrid mark
    bool hasDivision = false; // genstru has a row of this genus and division
    QString abrdesc;          // that row's short name
};

// One subspecies type and its naming rules.
struct SubspeciesType {
    QString sspcode;
    QString ssptype;         // the type word
    bool partofname = false; // the word is printed in names
    bool addadot = false;    // a full stop follows the word
};

// The rows of ssptypes, read once per database and passed to every name call.
class SubspeciesTypes {
public:
    SubspeciesTypes() = default;
    explicit SubspeciesTypes(QVector<SubspeciesType> rows);

    // Reads ssptypes of `schema` ("" or "main" for the database itself, else
    // the alias of an attached database). A database without the table (an
    // older generation) gives an empty list: names then carry no type words
    // and no trade or group rules, as for a code without a row.
    static SubspeciesTypes load(const db::Database& db, const QString& schema = {});

    // The first row of the code; nullptr when none (a blank code never has one).
    const SubspeciesType* find(QStringView sspcode) const;
    const SubspeciesType* find(QLatin1String sspcode) const;
    int size() const { return int(rows_.size()); }

private:
    QVector<SubspeciesType> rows_;
};

// What the caller asks the name to carry; every switch is off unless set.
struct NameSwitches {
    bool colour = false;
    bool group = false; // plant type
    bool full = false;  // long odd names, trade name with its cultivar
    bool division = false;
    bool pbr = false;
    bool awards = false;
    bool symbols = false;

    static constexpr NameSwitches all() { return {true, true, true, true, true, true, true}; }
};

// The session's display preferences; a decoration shows only when both the
// preference and the caller's switch of its kind are on.
struct NamePreferences {
    bool showDIV = true;
    bool showPBR = true;
    bool showSYMBOL = true;
    bool showAGM = true;
    bool pufullname = true;
    QString tradebit1 = QStringLiteral(" '");
    QString tradebit2 = QStringLiteral("'");

    static NamePreferences from(const Session& s);
};

// Display name of a plant.
QString getPlname(const PlantNameParts& plant, const NameSwitches& switches, const NamePreferences& prefs,
                  const SubspeciesTypes& types);
// The same appended to `out`: a list names its plants into storage it reuses.
void appendPlname(QString& out, const PlantNameParts& plant, const NameSwitches& switches,
                  const NamePreferences& prefs, const SubspeciesTypes& types);

// Sort key of a plant: genus, species and subspecies at their field widths,
// then the squeezed cultivar, all upper case; a plant without genus sorts by
// its common name at its field width.
QString getPlxname(const PlantNameParts& plant, const NamePreferences& prefs, const SubspeciesTypes& types);
// The same appended to `out`.
void appendPlxname(QString& out, const PlantNameParts& plant, const NamePreferences& prefs,
                   const SubspeciesTypes& types);

// A plant's name parts as views: of a PlantNameParts' strings, or of its
// stored bytes when every text is ASCII (one byte a character). The look-up
// texts are views of what PlantNameLookups keeps.
template <typename View>
struct PlantNameViews {
    qint64 plantno = 0;
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    qint64 divcd = 0;
    View genus, species, subspecies, sspcode, cultivar, comname, colour, group, oddname, collector, aas;
    bool agm = false;
    bool pbr = false;
    bool doublefl = false;
    bool variegated = false;
    bool male = false;
    bool female = false;
    bool fruit = false;
    QStringView hybridg, hybridsp, abrdesc;
    bool hasDivision = false;
};
using AsciiNameParts = PlantNameViews<QLatin1String>;

// The display name of such a plant, appended as appendPlname appends it.
void appendPlname(QString& out, const AsciiNameParts& plant, const NameSwitches& switches,
                  const NamePreferences& prefs, const SubspeciesTypes& types);
// Its sort key appended as bytes, one per character; false, with nothing
// appended, when the preferences' trade marks are not ASCII.
bool appendPlxname(QByteArray& out, const AsciiNameParts& plant, const NamePreferences& prefs,
                   const SubspeciesTypes& types);

// Key of a plant that is not there: the blank common-name field.
QString blankPlantKey();

// Right-trimmed, without blanks, single quotes and hyphens; "Ô" becomes "o".
QString squeezedCultivarName(QStringView text); // xfrmcuname

// The select list that plantNamePartsAt() reads, over `plantsAlias` (a row of
// plants) with the hybrid marks and division looked up in the same schema.
// `schema` is "" or "main" for the database itself, else an attached alias.
QString plantNameColumns(const db::Database& db, const QString& schema = {},
                         const QString& plantsAlias = QStringLiteral("p"));
PlantNameParts plantNamePartsAt(const db::Statement& st, int firstColumn = 0);

// The same select list with the look-up columns left NULL, for a list that
// fills them from PlantNameLookups instead of three sub-selects per plant.
QString plantNameBaseColumns(const QString& plantsAlias = QStringLiteral("p"));

// The hybrid marks and division names that plantNameColumns() looks up, found
// as its sub-selects find them. A long list reads the three tables once
// (Whole); a short one asks for each genus, species and division once, when
// its first plant comes (OnDemand).
class PlantNameLookups {
public:
    enum class Mode { Whole, OnDemand };
    PlantNameLookups(const db::Database& db, Mode mode, const QString& schema = {});
    ~PlantNameLookups();
    PlantNameLookups(const PlantNameLookups&) = delete;
    PlantNameLookups& operator=(const PlantNameLookups&) = delete;

    // Sets hybridg, hybridsp, hasDivision and abrdesc of `plant`. Several
    // threads may fill at once once every code they meet has been filled
    // once (always in Whole mode): a known code only reads.
    void fill(PlantNameParts& plant);
    // The same as views of the texts kept here, which live as long as this.
    void fill(AsciiNameParts& plant);
    // On demand: reads the marks and divisions of these genera with one query
    // per genus and table, so that filling their plants asks no more.
    void loadGenera(const std::vector<qint64>& genuscds);

private:
    struct Data;
    std::unique_ptr<Data> d_;
};

// Reads one plant (not marked deleted) by number with one prepared statement.
std::optional<PlantNameParts> readPlantNameParts(const db::Database& db, qint64 plantno,
                                                 const QString& schema = {});

// The hybrid mark of plant `plantno`'s genus (gendata's hybridg), as a notes
// editor names the plant; empty when the plant has gone or its genus has none.
QString genusHybridMark(const db::Database& db, qint64 plantno);

// Name and key of a plant of the user's database by its number; a plant that
// is not there has an empty name and the blank key.
QString getPlname(const db::Database& db, qint64 plantno, const NameSwitches& switches,
                  const NamePreferences& prefs, const SubspeciesTypes& types);
QString getPlxname(const db::Database& db, qint64 plantno, const NamePreferences& prefs,
                   const SubspeciesTypes& types);

// The same for a plant of a master database attached under `masterSchema`;
// `masterTypes` are the master's own subspecies types.
QString getMPlname(const db::Database& db, const QString& masterSchema, qint64 plantno,
                   const NameSwitches& switches, const NamePreferences& prefs,
                   const SubspeciesTypes& masterTypes);
QString getMPlxname(const db::Database& db, const QString& masterSchema, qint64 plantno,
                    const NamePreferences& prefs, const SubspeciesTypes& masterTypes);

} // namespace mb::plantdata
