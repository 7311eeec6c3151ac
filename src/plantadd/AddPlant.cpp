/*
 * Builds the draft of a plant to be added and keeps it consistent while the user changes genus,
 * species and sizes. openAddPlant fills an AddPlantDraft from nothing, from a master plant or from
 * one of the user's own; the other functions then change that same draft, which holds the state
 * between calls. The genus comes first: its code and the newGenus mark decide how species, sizes
 * and the plants list are looked up. The SQL here only reads, and passes over rows marked deleted.
 * The predictive lists work apart from the draft, straight on a database and schema.
 */
#include "plantadd/AddPlant.h"

#include "plantadd/PlantFinder.h"
#include "plantdata/Masters.h"
#include "plantdata/PlantIdentity.h"
#include "plantdata/PlantLists.h"
#include "plantdata/Sizes.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QSet>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace mb::plantadd {

using plantdata::RowMap;

namespace {

// An empty schema leaves the table name unqualified, which is how the user's own tables are read;
// a schema name gives "name.table".
QString prefixOf(const QString& schema)
{
    return schema.isEmpty() ? QString() : schema + QLatin1Char('.');
}

// A field the row lacks reads as an empty string, so callers can use it on an empty RowMap.
QString text(const RowMap& r, const char* field)
{
    return r.value(QLatin1String(field)).toString().trimmed();
}

// A missing or non-numeric field reads as 0, which callers take as "no code".
qint64 number(const RowMap& r, const char* field)
{
    return r.value(QLatin1String(field)).toLongLong();
}

// The fields a copy starts without: notes, the odd name and the collector,
// flags and awards, the carried values and the division.
const QStringList& clearedOnCopy()
{
    static const QStringList f{"pknowledg",  "oddname", "collector", "coauflag", "synonym",  "agm",
                               "aas",        "pbr",     "doublefl",  "fruit",    "female",   "male",
                               "variegated", "cost",    "catref",    "divcd",    "mplantno", "lastupdate"};
    return f;
}

// A plants row's fields that are not long texts, as working values.
RowMap workingValuesOf(const db::Database& db, const RowMap& plant)
{
    RowMap out;
    const db::TableDef* t = db.schema().table(QStringLiteral("plants"));
    // The table definition picks the fields, and one missing from the row is left out rather than
    // inserted empty.
    for (const db::FieldDef& f : t->fields)
        if (f.type != db::FieldType::Memo && plant.contains(f.name))
            out.insert(f.name, plant.value(f.name));
    return out;
}

// Fetches the live row with the lowest recno when several match. `table` and `where` become part
// of the SQL text, so callers pass fixed wording there and hand over values through `params`, one
// for each question mark.
std::optional<RowMap> rowWhere(const db::Database& db, const QString& schema, const QString& table,
                               const QString& where, const QVariantList& params)
{
    return plantdata::firstRow(
        db,
        QStringLiteral("SELECT * FROM %1%2 WHERE deleted = 0 AND %3 ORDER BY recno LIMIT 1")
            .arg(prefixOf(schema), table, where),
        params);
}

// The code when the pick list has a row of it, else none.
std::optional<QString> knownCode(const PickList& list, const QString& code)
{
    // A blank code is no code, even if the pick list itself has a blank row.
    if (code.trimmed().isEmpty())
        return std::nullopt;
    for (const PickRow& r : list)
        if (r.key.toString().trimmed() == code.trimmed())
            return code.trimmed();
    return std::nullopt;
}

// Turns an unknown code into an empty string, so the draft holds no code the session's ssp list
// cannot show.
QString sspKnown(const Session& s, const QString& code)
{
    return knownCode(s.ssp, code).value_or(QString());
}

// Resets the draft to a genus without plants. The genus name, genuscd, species and family stay as
// they were, so callers set genuscd to 0 themselves. Values, sizes, group and hybridG are wiped:
// whatever a caller wants to keep of these must be saved before or set after this call.
void initNewGenus(AddPlantDraft& d)
{
    d.modeLine = kNewGenusLine;
    d.values.clear();
    d.sizes = {};
    d.shownSizes = {};
    d.speciescd = 1;
    d.divcd = 0;
    d.hybridG.clear();
    d.showGetSpecies = false;
    d.group.reset();
    d.hasdivs = false;
    d.newGenus = true;
    // Called for the hidden state and the heading; the lines it sets are replaced straight after.
    hideList(d);
    d.list.lines = {PickRow{{}, 0, {}}, PickRow{{}, 0, {}},
                    PickRow{QStringLiteral("    NEW GENUS - No plants yet"), 0, {}}};
}

// Takes name, code, hybrid mark and family from the user's own genus row. It overwrites familyName
// and drops familyTyped, so a family the user typed survives only through takeKnownGenus.
void initExistGenus(const db::Database& db, AddPlantDraft& d, const plantdata::GenusRow& g)
{
    d.newGenus = false;
    d.genus = plantdata::genusSpelling(db, g.genuscd, g.genus);
    d.genuscd = g.genuscd;
    d.hybridG = g.hybridg;
    d.familyName = plantdata::familyNameOf(db, {}, g.familycd);
    d.familyTyped = false;
}

// Another known genus: the family the user gave stands (the save writes it
// to the genus); one the program filled in for the genus before gives way to
// this genus' own, so that the save does not write a wrong family to it.
void takeKnownGenus(const db::Database& db, AddPlantDraft& d, const plantdata::GenusRow& g)
{
    // Both are read before initExistGenus, which overwrites them. A typed family that is blank
    // does not count as given, and the genus' own then stands.
    const QString family = d.familyName;
    const bool typed = d.familyTyped && !family.trimmed().isEmpty();
    initExistGenus(db, d, g);
    if (typed) {
        d.familyName = family;
        d.familyTyped = true;
    }
}

void takeSizes(const Session& s, AddPlantDraft& d, const RowMap& row)
{
    // The stored sizes and their shown texts change together here, so the boxes match the draft.
    d.sizes = PlantSizes::of(row);
    d.shownSizes = sizeTexts(s, d.sizes);
}

} // namespace

// ---------------------------------------------------------------- sizes

PlantSizes PlantSizes::of(const RowMap& r)
{
    // Fields the row lacks become 0 or an empty string, so a row without sizes gives an empty set
    // and not an error.
    PlantSizes z;
    z.height1 = r.value(QStringLiteral("height1")).toDouble();
    z.height2 = r.value(QStringLiteral("height2")).toDouble();
    z.heightuom = text(r, "heightuom");
    z.heighttxt = text(r, "heighttxt");
    z.spread1 = r.value(QStringLiteral("spread1")).toDouble();
    z.spread2 = r.value(QStringLiteral("spread2")).toDouble();
    z.spreaduom = text(r, "spreaduom");
    z.spreadtxt = text(r, "spreadtxt");
    z.flowersiz1 = r.value(QStringLiteral("flowersiz1")).toDouble();
    z.flowersiz2 = r.value(QStringLiteral("flowersiz2")).toDouble();
    z.flsizeuom = text(r, "flsizeuom");
    z.flowertxt = text(r, "flowertxt");
    return z;
}

// The reverse of PlantSizes::of. Zeros and blanks are written too, so a size cleared in the draft
// also replaces an older value in the row.
void PlantSizes::writeInto(RowMap& r) const
{
    r.insert(QStringLiteral("height1"), height1);
    r.insert(QStringLiteral("height2"), height2);
    r.insert(QStringLiteral("heightuom"), heightuom);
    r.insert(QStringLiteral("heighttxt"), heighttxt);
    r.insert(QStringLiteral("spread1"), spread1);
    r.insert(QStringLiteral("spread2"), spread2);
    r.insert(QStringLiteral("spreaduom"), spreaduom);
    r.insert(QStringLiteral("spreadtxt"), spreadtxt);
    r.insert(QStringLiteral("flowersiz1"), flowersiz1);
    r.insert(QStringLiteral("flowersiz2"), flowersiz2);
    r.insert(QStringLiteral("flsizeuom"), flsizeuom);
    r.insert(QStringLiteral("flowertxt"), flowertxt);
}

SizeTexts rangeTexts(const Session& s, const PlantSizes& z)
{
    // The unit tells whether there is a range: without one the text is empty, whatever the two
    // numbers hold.
    auto range = [&](double a, double b, const QString& uom) {
        return uom.isEmpty() ? QString() : plantdata::sizeRangeText(s, a, b, uom);
    };
    return {range(z.height1, z.height2, z.heightuom), range(z.spread1, z.spread2, z.spreaduom),
            range(z.flowersiz1, z.flowersiz2, z.flsizeuom)};
}

SizeTexts sizeTexts(const Session& s, const PlantSizes& z)
{
    // Starts from the ranges, then lets a free text replace its own group's. With height 1 to 2
    // and heighttxt "tall", the height shows "tall" while spread and flower keep their ranges.
    SizeTexts t = rangeTexts(s, z);
    if (!z.heighttxt.isEmpty())
        t.height = z.heighttxt;
    if (!z.spreadtxt.isEmpty())
        t.spread = z.spreadtxt;
    if (!z.flowertxt.isEmpty())
        t.flower = z.flowertxt;
    return t;
}

// ---------------------------------------------------------------- opening

AddPlantDraft openAddPlant(const Session& s, const QString& genus, qint64 plantno, qint64 masterRecno)
{
    const db::Database& db = s.data();

    AddPlantDraft d;
    d.modeLine = kKnownGenusLine;
    // plantno chooses the way in: 0 is a plain add with the given genus, a number that isNoRecord
    // accepts means a master plant found by masterRecno, and another number is a plant of the
    // user's own.
    if (plantno == 0) {
        d.mode = AddMode::Plain;
        d.genus = genus.trimmed();
        if (d.genus.isEmpty()) {
            initNewGenus(d);
            return d;
        }
        if (const auto g = plantdata::genusByName(db, {}, d.genus)) {
            initExistGenus(db, d, *g);
        } else {
            initNewGenus(d);
        }
        // Runs the same step as leaving the genus box, so a form opened with a genus has the same
        // marks and list state as one where it was typed.
        leaveGenus(s, d);
        return d;
    }

    if (s.isNoRecord(plantno)) {
        d.mode = AddMode::CopyOfMaster;
        const QString m = plantdata::kMasterSchema;
        const auto mp = rowWhere(db, m, QStringLiteral("plants"), QStringLiteral("recno = ?"), {masterRecno});
        // Without the master plant there is nothing to copy: the form opens as for a new genus,
        // though the mode stays CopyOfMaster.
        if (!mp) {
            initNewGenus(d);
            return d;
        }
        const qint64 mGenus = number(*mp, "genuscd");
        // A missing master genus or species becomes an empty row, which the reads below see as
        // blank texts and code 0.
        d.masterGenus = rowWhere(db, m, QStringLiteral("gendata"), QStringLiteral("genuscd = ?"), {mGenus})
                            .value_or(RowMap{});
        d.masterSpecies =
            rowWhere(db, m, QStringLiteral("specdata"), QStringLiteral("genuscd = ? AND speciescd = ?"),
                     {mGenus, number(*mp, "speciescd")})
                .value_or(RowMap{});
        d.values = workingValuesOf(db, *mp);
        for (const QString& f : clearedOnCopy())
            d.values.remove(f);
        d.genus = text(d.masterGenus, "genus");
        if (d.genus.isEmpty())
            d.genus = text(*mp, "genus");
        // Matched by name, not by code: the master's genuscd is used against the master's tables
        // only, and initExistGenus gives the draft the user's own code.
        const auto mine = plantdata::genusByName(db, {}, d.genus);
        if (mine) {
            initExistGenus(db, d, *mine);
            d.showGetSpecies = true;
        } else {
            d.genuscd = 0;
            d.showNewGenus = true;
            initNewGenus(d);
        }
        // Code 1 is the row that stands for a genus without a species name, so only higher codes
        // bring a name. A missing species row reads as 0 and leaves the name empty as well.
        d.species = number(d.masterSpecies, "speciescd") > 1 ? text(d.masterSpecies, "species") : QString();
        d.hybridSP = text(d.masterSpecies, "hybridsp");
        // Assumed new until shown otherwise: the look-up below takes the mark back when the user
        // has the species, and the last test does so when there is no name to add.
        d.showNewSpecies = true;
        if (mine && !d.species.isEmpty()) {
            if (const auto sp = plantdata::speciesByName(db, {}, d.genuscd, d.species)) {
                d.showNewSpecies = false;
                // From here the user's own record rules: its code, hybrid mark and sizes replace
                // what came from the master.
                d.speciescd = sp->speciescd;
                d.hybridSP = sp->hybridsp;
                if (const auto row = rowWhere(db, {}, QStringLiteral("specdata"), QStringLiteral("recno = ?"),
                                              {sp->recno}))
                    takeSizes(s, d, *row);
            }
        }
        if (d.species.isEmpty())
            d.showNewSpecies = false;
        d.subspecies = text(*mp, "subspecies");
        d.cultivar = text(*mp, "cultivar");
        d.comname = text(*mp, "comname");
        d.colour = text(*mp, "colour");
        d.sspcode = mine ? sspKnown(s, text(*mp, "sspcode")) : QString();
        d.divcd = 0;
        d.group = knownCode(s.grps, text(*mp, "group"));
        d.list = {};
        return d;
    }

    d.mode = AddMode::CopyOfMine;
    // Stands only when the plant is not found; otherwise its own species code replaces it.
    d.speciescd = 1;
    const auto plant = rowWhere(db, {}, QStringLiteral("plants"), QStringLiteral("plantno = ?"), {plantno});
    if (plant) {
        d.values = workingValuesOf(db, *plant);
        for (const QString& f : clearedOnCopy())
            d.values.remove(f);
        d.speciescd = number(*plant, "speciescd");
        const auto g = plantdata::genusByCode(db, {}, number(*plant, "genuscd"));
        if (g && !plantdata::isCommonNameGenus(g->genus)) {
            initExistGenus(db, d, *g);
            d.showGetSpecies = true;
            d.species = text(*plant, "species");
            d.subspecies = text(*plant, "subspecies");
            d.comname = text(*plant, "comname");
            d.colour = text(*plant, "colour");
            d.cultivar = text(*plant, "cultivar");
            d.sspcode = sspKnown(s, text(*plant, "sspcode"));
            d.group = knownCode(s.grps, text(*plant, "group"));
            // Sizes and hybrid mark of the copy come from the species row, not from the copied
            // plant, unlike in copyListedPlant.
            if (const auto sp =
                    rowWhere(db, {}, QStringLiteral("specdata"),
                             QStringLiteral("genuscd = ? AND speciescd = ?"), {d.genuscd, d.speciescd})) {
                takeSizes(s, d, *sp);
                d.hybridSP = text(*sp, "hybridsp");
            }
            // True when genstru has a live row of the genus; takePickedSpecies looks for a
            // division only then.
            d.hasdivs = db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM genstru WHERE genuscd = ? AND "
                                                 "deleted = 0)"),
                                  {d.genuscd})
                            .toBool();
            showList(s, d);
        } else if (g) {
            // A plant known by its common name: its copy gets a genus row of its own.
            const RowMap keep = d.values;
            // initNewGenus empties d.values, so the copied values are set aside and put back. The
            // group is set further down for the same reason, as it is reset too.
            initNewGenus(d);
            d.values = keep;
            d.genus.clear();
            d.genuscd = 0;
            d.comname = text(*plant, "comname");
            d.colour = text(*plant, "colour");
            d.group = knownCode(s.grps, text(*plant, "group"));
        }
    }
    return d;
}

// ---------------------------------------------------------------- genus and species

void leaveGenus(const Session& s, AddPlantDraft& d)
{
    const db::Database& db = s.data();
    // The name alone decides: a known genus brings its code and family, an unknown one resets the
    // draft to a new genus with code 0. In both cases checkGenusSpecies must follow, because
    // whether the species is new depends on the genus.
    if (const auto g = plantdata::genusByName(db, {}, d.genus)) {
        d.modeLine = kKnownGenusLine;
        takeKnownGenus(db, d, *g);
        d.showNewGenus = false;
        checkGenusSpecies(s, d);
        d.showGetSpecies = true;
        // The lines may still be those of the genus before, so the list is hidden until it is
        // asked for again.
        hideList(d);
    } else {
        d.genuscd = 0;
        d.showNewGenus = true;
        initNewGenus(d);
        checkGenusSpecies(s, d);
    }
}

// Works like leaveGenus, but for a genus chosen from a list, whose hybrid mark comes with the
// choice.
void pickGenus(const Session& s, AddPlantDraft& d, const QString& genus, const QString& hybridG)
{
    d.genus = genus.trimmed();
    const db::Database& db = s.data();
    if (const auto g = plantdata::genusByName(db, {}, d.genus)) {
        takeKnownGenus(db, d, *g);
        // Must follow takeKnownGenus, which sets the mark from the genus row; the picked mark
        // takes its place.
        d.hybridG = hybridG;
        d.showNewGenus = false;
        d.showGetSpecies = true;
        hideList(d);
    } else {
        // A master genus the user lacks is a new genus here, with the picked mark.
        d.genuscd = 0;
        initNewGenus(d);
        // Set after initNewGenus, which has just cleared it.
        d.hybridG = hybridG;
        d.showNewGenus = true;
    }
    checkGenusSpecies(s, d);
}

// Brings the species marks in line with the typed names. No species name means nothing new to add;
// a name under an unknown genus is new; under a known genus the look-up decides. The hybrid mark
// is kept only from a species that was found. speciescd is not touched, so a caller that needs the
// code sets it itself.
void checkGenusSpecies(const Session& s, AddPlantDraft& d)
{
    const db::Database& db = s.data();
    const auto g = plantdata::genusByName(db, {}, d.genus);
    if (g)
        d.modeLine = kKnownGenusLine;
    if (d.species.trimmed().isEmpty()) {
        d.showNewSpecies = false;
        d.hybridSP.clear();
        return;
    }
    if (!g) {
        d.showNewSpecies = true;
        d.hybridSP.clear();
        return;
    }
    d.showGetSpecies = true;
    if (const auto sp = plantdata::speciesByName(db, {}, g->genuscd, d.species)) {
        d.showNewSpecies = false;
        d.hybridSP = sp->hybridsp;
    } else {
        d.showNewSpecies = true;
        d.hybridSP.clear();
    }
}

SpeciesPicked takePickedSpecies(const Session& s, AddPlantDraft& d, const QString& species, qint64 speciescd,
                                const QString& hybridSP)
{
    SpeciesPicked r;
    const db::Database& db = s.data();
    const QString name = species.trimmed();
    // Taken over before the checks; the branches below put back 1, the code without a species
    // name, when the name is blank or the row is missing.
    d.speciescd = speciescd;
    if (!name.isEmpty()) {
        const auto row = rowWhere(db, {}, QStringLiteral("specdata"),
                                  QStringLiteral("genuscd = ? AND speciescd = ?"), {d.genuscd, speciescd});
        if (row) {
            d.species = name;
            d.showNewSpecies = false;
            const auto type = knownCode(s.grps, text(*row, "group"));
            // With no group chosen yet the comparison also holds, and the species' type is taken
            // at once (typeSet). A different group already chosen is left alone, and the species'
            // type goes back to the caller in defaultType.
            if (type && type != d.group) {
                if (!d.group) {
                    d.group = type;
                    r.typeSet = true;
                } else {
                    r.defaultType = type;
                }
            }
            d.hybridSP = text(*row, "hybridsp");
        } else {
            d.hybridSP.clear();
            d.species.clear();
            d.speciescd = 1;
        }
        // Reset first, so the division of the species picked before cannot remain. A new one is
        // sought only for a genus with divisions and a real species, from its plant with the
        // lowest recno.
        d.divcd = 0;
        if (d.hasdivs && d.speciescd > 1)
            d.divcd =
                db.scalar(QStringLiteral("SELECT divcd FROM plants WHERE genuscd = ? AND speciescd = ? AND "
                                         "deleted = 0 ORDER BY genuscd, speciescd, recno LIMIT 1"),
                          {d.genuscd, d.speciescd})
                    .toLongLong();
    } else {
        d.species.clear();
        d.showNewSpecies = false;
        d.speciescd = 1;
        d.divcd = 0;
        d.hybridSP.clear();
    }
    Q_UNUSED(hybridSP);
    // Comes last because the sizes are found by d.species: the name settled above picks the row,
    // and an empty one picks the row with code 1.
    showSpeciesSizes(s, d);
    return r;
}

bool copyListedPlant(const Session& s, AddPlantDraft& d, qint64 plantno)
{
    const db::Database& db = s.data();
    const auto plant = rowWhere(db, {}, QStringLiteral("plants"), QStringLiteral("plantno = ?"), {plantno});
    // Checked before the draft is touched, so false leaves it as it was. A plant of another genus
    // is refused because its species code would mean something else under d.genuscd.
    if (!plant || number(*plant, "genuscd") != d.genuscd)
        return false;
    d.values = workingValuesOf(db, *plant);
    d.speciescd = number(*plant, "speciescd");
    d.divcd = number(*plant, "divcd");
    d.species = text(*plant, "species");
    d.subspecies = text(*plant, "subspecies");
    d.comname = text(*plant, "comname");
    d.colour = text(*plant, "colour");
    d.cultivar = text(*plant, "cultivar");
    d.sspcode = sspKnown(s, text(*plant, "sspcode"));
    d.group = knownCode(s.grps, text(*plant, "group"));
    if (const auto sp = plantdata::speciesByCode(db, {}, d.genuscd, d.speciescd))
        d.hybridSP = sp->hybridsp;
    // The sizes are the plant's own here, free texts included, not those of its species.
    takeSizes(s, d, *plant);
    return true;
}

// ---------------------------------------------------------------- sizes shown

QString showSpeciesSizes(const Session& s, AddPlantDraft& d)
{
    // Sizes are kept for known genera only. The returned text is a message to tell; empty means
    // there is none, as here.
    if (d.newGenus)
        return {};
    const db::Database& db = s.data();
    std::optional<RowMap> row;
    // Without a name the sizes are those of the genus' row with code 1; with one, the species is
    // found by name and its full row read by recno.
    if (d.species.trimmed().isEmpty()) {
        row = rowWhere(db, {}, QStringLiteral("specdata"), QStringLiteral("genuscd = ? AND speciescd = 1"),
                       {d.genuscd});
    } else if (const auto sp = plantdata::speciesByName(db, {}, d.genuscd, d.species)) {
        row = rowWhere(db, {}, QStringLiteral("specdata"), QStringLiteral("recno = ?"), {sp->recno});
    }
    // The draft keeps the sizes it had; only the message tells that none were found.
    if (!row)
        return QStringLiteral("SPECIES record does not exist yet");
    takeSizes(s, d, *row);
    return {};
}

// Shows one plant's sizes in place of the species'. With a new genus or no real plant number it
// does nothing and gives no message; a number without a live row gives the error text and leaves
// the sizes alone.
QString showPlantSizes(const Session& s, AddPlantDraft& d, qint64 plantno)
{
    if (d.newGenus || plantno <= 0 || s.isNoRecord(plantno))
        return {};
    const auto plant =
        rowWhere(s.data(), {}, QStringLiteral("plants"), QStringLiteral("plantno = ?"), {plantno});
    if (!plant)
        return QStringLiteral("ERROR: Record not found in PLANTS");
    takeSizes(s, d, *plant);
    return {};
}

// Empties the numbers and unit of one group; the free texts stay in the draft.
void clearSize(const Session& s, AddPlantDraft& d, SizeGroup group)
{
    PlantSizes& z = d.sizes;
    switch (group) {
    case SizeGroup::Height:
        z.height1 = z.height2 = 0;
        z.heightuom.clear();
        break;
    case SizeGroup::Spread:
        z.spread1 = z.spread2 = 0;
        z.spreaduom.clear();
        break;
    case SizeGroup::Flower:
        z.flowersiz1 = z.flowersiz2 = 0;
        z.flsizeuom.clear();
        break;
    }
    // Built by rangeTexts, not sizeTexts, which would bring a kept free text such as heighttxt
    // back into the box just cleared. This holds for the three groups alike, so the other two show
    // their ranges too.
    d.shownSizes = rangeTexts(s, z);
}

// ---------------------------------------------------------------- the plants list

void showList(const Session& s, AddPlantDraft& d)
{
    // The screen's own list: the session's plants list stays its caller's.
    const plantdata::PlantOrder order = plantdata::plantsOfGenus(s, d.genus);
    d.list.shown = true;
    d.list.lines.clear();
    // Two hint lines stand first and carry the session's initno in place of a plant number, so the
    // first plant is the third line.
    d.list.lines << PickRow{QStringLiteral("Right Click to Copy Values for ADD."), s.initno, {}}
                 << PickRow{QStringLiteral("Double Click to Edit"), s.initno, {}};
    for (const plantdata::PlantOrderRow& r : order.rows())
        d.list.lines << PickRow{r.plname.trimmed() + text::rtrim(r.colour), r.plantno, {}};
    // Counts the plants, not the hint lines. The number is padded to ten places: 37 becomes eight
    // blanks and "37".
    d.list.heading = QString::number(order.size()).rightJustified(10, QLatin1Char(' ')) +
                     QStringLiteral(" Plants in this GENUS");
}

// Replaces the plants by fixed lines with key 0. The rows are not kept, so showing them again
// means a new showList.
void hideList(AddPlantDraft& d)
{
    const QString indent(14, QLatin1Char(' '));
    d.list.shown = false;
    d.list.heading = QStringLiteral("Plants list in HIDE mode");
    d.list.lines = {PickRow{{}, 0, {}}, PickRow{indent + QStringLiteral("In HIDE mode"), 0, {}},
                    PickRow{indent + QStringLiteral("Click Show to display"), 0, {}},
                    PickRow{QStringLiteral(" "), 0, {}}};
}

// ---------------------------------------------------------------- predictive lists

namespace {

// The tag that holds a box's values beside their keys: with it each value is
// found by a seek, however many plants share it.
QString valuesTag(PredictiveBox box)
{
    switch (box) {
    case PredictiveBox::Species:
        return QStringLiteral("speciesname");
    case PredictiveBox::Cultivar:
        return QStringLiteral("cultivarname");
    case PredictiveBox::CommonName:
        return QStringLiteral("comnamegenus");
    // Genus and family have no such tag; the empty name sends predictiveList to its plain scan.
    default:
        return {};
    }
}

} // namespace

QVector<PredictiveLine> predictiveList(const db::Database& db, const QString& schema, PredictiveBox box,
                                       const QString& typed, int limit, const QString& after)
{
    QVector<PredictiveLine> out;
    const QString k = text::foldKey(typed.trimmed());
    // Fewer than two characters list nothing: "R" gives an empty list, "RO" starts the search.
    if (k.size() < 2)
        return out;
    QString table;
    QString field;
    switch (box) {
    case PredictiveBox::Genus:
        table = QStringLiteral("gendata");
        field = QStringLiteral("genus");
        break;
    case PredictiveBox::Species:
        table = QStringLiteral("specdata");
        field = QStringLiteral("species");
        break;
    case PredictiveBox::Cultivar:
        table = QStringLiteral("plants");
        field = QStringLiteral("cultivar");
        break;
    case PredictiveBox::CommonName:
        table = QStringLiteral("plants");
        field = QStringLiteral("comname");
        break;
    case PredictiveBox::Family:
        table = QStringLiteral("families");
        field = QStringLiteral("family");
        break;
    }
    QSet<QString> seen;
    // Rows of one key come in record order, each spelling listed at its first.
    auto take = [&](qint64 recno, const QString& spelling) {
        // Compared as spelled, so "Rosea" and "rosea" are two entries, while a repeated spelling
        // or a blank one adds none and does not count towards the limit.
        const QString value = spelling.trimmed();
        if (value.isEmpty() || seen.contains(value))
            return;
        seen.insert(value);
        out << PredictiveLine{value, recno};
    };
    // A page ends where the upper-case value changes, so that every spelling
    // of one value comes in the same page and the next page starts after it.
    if (const QString tag = valuesTag(box); !tag.isEmpty() && db.hasIndex(table, tag, schema)) {
        // Along the tag: the next key, then each of its spellings at its
        // first row, one seek each.
        // One lower bound each, so that SQLite seeks to it: the prefix, then
        // just after the key of the last value.
        auto keyFrom = db.prepare(QStringLiteral("SELECT upper_%1 FROM %2%3 WHERE upper_%1 >= ? AND "
                                                 "upper_%1 < ? AND deleted = 0 ORDER BY upper_%1 LIMIT 1")
                                      .arg(field, prefixOf(schema), table));
        auto keyAfter = db.prepare(QStringLiteral("SELECT upper_%1 FROM %2%3 WHERE upper_%1 > ? AND "
                                                  "upper_%1 < ? AND deleted = 0 ORDER BY upper_%1 LIMIT 1")
                                       .arg(field, prefixOf(schema), table));
        auto firstSpelling = db.prepare(QStringLiteral("SELECT %1, recno FROM %2%3 WHERE upper_%1 = ? AND "
                                                       "deleted = 0 ORDER BY %1, recno LIMIT 1")
                                            .arg(field, prefixOf(schema), table));
        auto nextSpelling = db.prepare(QStringLiteral("SELECT %1, recno FROM %2%3 WHERE upper_%1 = ? AND "
                                                      "deleted = 0 AND %1 > ? ORDER BY %1, recno LIMIT 1")
                                           .arg(field, prefixOf(schema), table));
        // Folded like the stored keys, so that the caller can pass the last value of the page
        // before as it was listed.
        QString last = text::foldKey(after);
        // Tested between keys only, so a page can run over: with limit 10 and 9 entries listed, a
        // key with three spellings still goes in whole and gives 12.
        while (out.size() < limit) {
            // Typing "RO" starts with `last` below the prefix, so keyFrom finds the first key at
            // or after "RO". Once "ROSA" has been read, keyAfter seeks beyond it; using keyFrom
            // again would return the same key for ever.
            db::Statement& nextKey = last < k ? keyFrom : keyAfter;
            // A prepared statement that has been stepped must be reset before new values are
            // bound.
            nextKey.reset();
            nextKey.bind(1, last < k ? k : last).bind(2, text::prefixUpperBound(k));
            if (!nextKey.next())
                break;
            last = nextKey.text(0);
            std::vector<std::pair<qint64, QVariant>> spellings;
            firstSpelling.reset();
            firstSpelling.bind(1, last);
            // The first query gives the lowest spelling of the key, then nextSpelling asks for the
            // lowest one above it until none is left. The value is bound back just as it was read,
            // untrimmed, so the comparison moves past that stored spelling.
            for (db::Statement* st = &firstSpelling; st->next(); st = &nextSpelling) {
                spellings.emplace_back(st->integer(1), st->value(0));
                nextSpelling.reset();
                nextSpelling.bind(1, last).bind(2, spellings.back().second);
            }
            // The seeks return spellings in their own order; sorting by recno lists them by first
            // record, as the scan below does. Spellings first met at records 9 and 4 come out as
            // 4, then 9.
            std::sort(spellings.begin(), spellings.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [recno, spelling] : spellings)
                take(recno, spelling.toString());
        }
        return out;
    }
    auto st =
        db.prepare(QStringLiteral("SELECT recno, %1, upper_%1 FROM %2%3 WHERE upper_%1 >= ? AND upper_%1 "
                                  "< ? AND upper_%1 > ? AND deleted = 0 ORDER BY upper_%1, recno")
                       .arg(field, prefixOf(schema), table));
    // The first two bounds enclose the keys that begin with the typed text; the third starts a
    // following page beyond the key of `after`.
    st.bind(1, k).bind(2, text::prefixUpperBound(k)).bind(3, text::foldKey(after));
    QString lastKey;
    while (st.next()) {
        const QString upper = st.text(2);
        // A full page still takes the remaining rows of the current key and stops at the next one.
        // Stopping at the limit itself would lose spellings, since the next page starts after that
        // key.
        if (out.size() >= limit && upper != lastKey)
            break;
        lastKey = upper;
        take(st.integer(0), st.text(1));
    }
    return out;
}

// Fetches the whole genus row for a recno as a PredictiveLine carries it. The schema must be the
// one the list was read from, as a recno belongs to its own table; a row deleted since gives none.
std::optional<RowMap> predictiveGenus(const db::Database& db, const QString& schema, qint64 recno)
{
    return rowWhere(db, schema, QStringLiteral("gendata"), QStringLiteral("recno = ?"), {recno});
}

} // namespace mb::plantadd
