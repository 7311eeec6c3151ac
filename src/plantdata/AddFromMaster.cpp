/*
 * Copies one plant between the user's database and the attached master, in either direction, along
 * with the family, genus and species it needs on the other side. addFromMaster is the match list's
 * way in and only fills a request for copyWithMaster, which does the work. That reads the giving
 * side over the user's connection, looks for a plant already there that can answer, collects names
 * and rows in Giving, checks the receiving side and then lets writeCopy write. Questions and
 * refusals come before the copy's transaction, so it is not held open while the user decides.
 */
#include "plantdata/AddFromMaster.h"

#include "frame/ReadOnly.h"
#include "plantdata/Masters.h"
#include "plantdata/PlantIdentity.h"
#include "plantdata/RowMaps.h"
#include "plantdata/TaxonPlacement.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/TextRules.h"
#include "platform/prompter/Prompter.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace mb::plantdata {

namespace {

const QString kConfirm = QStringLiteral("Confirmation required");
const QString kInformation = QStringLiteral("Information");
const QString kWarning = QStringLiteral("Warning");

using Row = RowMap;

// A null field comes out as an empty string, so callers need only test isEmpty().
QString text(const Row& r, const QString& field)
{
    return r.value(field).toString().trimmed();
}

// Null or non-numeric values come out as 0, which readTaxa takes to mean no division.
qint64 number(const Row& r, const QString& field)
{
    return r.value(field).toLongLong();
}

// A schema name cannot be bound as an SQL parameter, so it is spliced in as a prefix: schema "abc"
// turns "%1plants" into "abc.plants", while an empty schema leaves the bare table name.
QString in(const QString& schema)
{
    return schema.isEmpty() ? QString() : schema + QLatin1Char('.');
}

// What each caller and way says.
struct Texts {
    QString noPlant;
    QString noGenus;
    QString noSubspeciesType; // empty: the kind is not checked
    QString noSpecies;
    QString typeNotFound; // the sentence after the code
    QString added;
    bool addedIsNotice = false; // closes itself after a second
    Icon addedIcon = Icon::Information;
};

// The way is tested before the caller, so a copy to the master gets its own texts whoever asked.
// The initialisers are positional and must keep the field order of Texts. The empty third text of
// toMaster is what switches off the subspecies check in readTaxa.
const Texts& textsFor(const MasterCopy& c)
{
    static const Texts matchList{
        QStringLiteral("Error: MGENDATA record not found"),
        QStringLiteral("Error: GENDATA record not found"),
        QStringLiteral("Error: SSPTYPES record not found"),
        QStringLiteral("Error: MSPECDATA record not found"),
        QStringLiteral("This Plant Type was not found in your database and was not used"),
        QStringLiteral("Plant has been added from Master database"),
        false,
        Icon::Question};
    static const Texts fromMaster{
        QStringLiteral("Error: MPLANTS record not found"),
        QStringLiteral("Error: MGENDATA record not found"),
        QStringLiteral("Error: MSSPTYPES record not found"),
        QStringLiteral("Error: MSPECDATA record not found"),
        QStringLiteral("This Plant Type was not found in your database and was not copied"),
        QStringLiteral("Plant has been added from Master database"),
        false,
        Icon::Information};
    static const Texts toMaster{
        QStringLiteral("Error: PLANTS record not found"),
        QStringLiteral("Error: GENDATA record not found"),
        QString(),
        QStringLiteral("Error: SPECDATA record not found"),
        QStringLiteral("This Plant Type was not found in the Master database and was not copied"),
        QStringLiteral("Plant has been added to Master database"),
        true,
        Icon::Information};
    if (c.way == CopyWay::ToMaster)
        return toMaster;
    return c.caller == CopyCaller::Finder ? fromMaster : matchList;
}

// Reports a plant that was already there. `added` is not set here; only a finished copy sets it,
// which lets the caller tell the two apart.
NuPlant answer(const Namesake& n, CopyWay way)
{
    NuPlant r;
    r.nuplantno = n.plantno;
    r.myrecnum = n.recno;
    r.myormaster = way == CopyWay::FromMaster ? QStringLiteral("MY") : QStringLiteral("MA");
    return r;
}

void copyError(Prompter& p, const QString& what)
{
    p.message(what, kWarning, Icon::Question);
}

// SQLite's own list of attached databases gives the path, so the second connection opens the very
// file the user's connection is reading.
QString attachedFile(const db::Database& db, const QString& schema)
{
    return db.scalar(QStringLiteral("SELECT file FROM pragma_database_list WHERE name = ?"), {schema})
        .toString();
}

// The master on a connection of its own, writable for one copy; nothing
// after telling the user why not.
std::unique_ptr<db::Database> openMasterForWriting(const db::Database& user, Prompter& prompter)
{
    const QString file = attachedFile(user, kMasterSchema);
    std::unique_ptr<db::Database> master;
    try {
        // With create off, a missing master file should end in the error message below, not in a
        // new empty database.
        master = db::Database::open(file, db::Location::User, {.create = false, .readOnly = false});
    } catch (const db::DbError& e) {
        prompter.message(e.message(), kWarning, Icon::Exclamation);
        return nullptr;
    }
    // SQLite can open a write-protected file read-only even when writing was asked for, so a
    // successful open is not enough.
    if (master->isReadOnly()) {
        tellReadOnly(prompter);
        return nullptr;
    }
    return master;
}

// The match list's namesakes: same names, collector beginning with the master's.
QVector<Namesake> matchListNamesakes(const db::Database& db, const PlantIdentity& id)
{
    // For a master collector "Smith", a user's plant by "Smith 12" stays and one by "Jones" is
    // dropped. Plants known by a common name only are not filtered by collector.
    QVector<Namesake> out = namesakes(db, {}, id);
    if (!id.commonNameOnly())
        out.erase(std::remove_if(
                      out.begin(), out.end(),
                      [&](const Namesake& n) { return !text::keyStartsWith(n.collector, id.collector); }),
                  out.end());
    return out;
}

// The match list's questions about plants of the same name. Gives the plant
// that answers the copy, or nothing to go on copying; `cancelled` is set when
// the user wants neither.
std::optional<NuPlant> askAboutNamesakes(Session& s, Prompter& prompter, const PlantIdentity& id,
                                         bool showMessages)
{
    const db::Database& db = s.data();
    const QVector<Namesake> same = matchListNamesakes(db, id);
    if (same.isEmpty())
        return std::nullopt;
    const QString& colour = id.colour;
    // A master plant without a colour is answered by the first namesake, whatever colour that has.
    // The pointer leads into `same`, so the list must not change while it is in use.
    const Namesake* match = colour.isEmpty() ? &same.first() : samePlant(same, colour);
    if (match) {
        // showMessages silences only this notice; the questions below are put in any case, since
        // their answers decide what happens.
        if (showMessages)
            prompter.message(QStringLiteral("Found in MY database"), kInformation, Icon::Information);
        return answer(*match, CopyWay::FromMaster);
    }
    // From here on the master's plant has a colour and no namesake was matched on it.
    const auto blank =
        std::find_if(same.begin(), same.end(), [](const Namesake& n) { return n.colour.isEmpty(); });
    if (blank != same.end()) {
        // Either answer ends with the user's own blank-coloured plant being used. Yes additionally
        // writes the master's colour into it, and No leaves the row as it is.
        const Answer a =
            prompter.ask(QStringLiteral("Found in my database\n\nColour in MASTER database: ") + colour +
                             QStringLiteral("\nColour is blank in MY database: \n\n"
                                            "Change to this colour in MY database?"),
                         kConfirm, Icon::Stop, Buttons::YesNo, Answer::No);
        if (a == Answer::Yes) {
            if (!writable(s)) {
                tellReadOnly(prompter);
            } else {
                // This change has its own transaction and is committed at once, apart from any
                // copy.
                db::Transaction tx(db);
                db.update(QStringLiteral("plants"), blank->recno, {{QStringLiteral("colour"), colour}});
                tx.commit();
            }
        }
        return answer(*blank, CopyWay::FromMaster);
    }
    // Its colour cannot be empty, as a blank one would have been handled above. When there are
    // several namesakes, only this first one is offered.
    const Namesake& first = same.first();
    if (prompter.ask(QStringLiteral("Found in my database\n\nColour in MASTER database: ") + colour +
                         QStringLiteral("\nColour in MY database: ") + first.colour +
                         QStringLiteral("\n\nUse MY plant anyway?"),
                     kConfirm, Icon::Stop, Buttons::YesNo, Answer::No) == Answer::Yes)
        return answer(first, CopyWay::FromMaster);
    // Yes falls through to the empty return, which tells copyWithMaster to go on copying. Any
    // other answer cancels, and copyWithMaster hands that result straight back.
    if (prompter.ask(QStringLiteral("NEW Colour: ") + properCase(colour.trimmed()) +
                         QStringLiteral("\n\nAdd a NEW plant to MY database with this new colour?\n"
                                        "(and use the NEW plant when added)"),
                     kConfirm, Icon::Stop, Buttons::YesNo, Answer::No) != Answer::Yes) {
        NuPlant none;
        none.cancelled = true;
        return none;
    }
    return std::nullopt;
}

// What the copy takes from the giving database, read before anything is written.
struct Giving {
    Row plant;
    Row genus;
    Row species; // the row a new species is written from
    QString familyName;
    QString group; // the plant type the copy gets
    // Made from the plant before readTaxa runs, so a later change to a name in `plant` has to be
    // made here as well.
    PlantIdentity id;
};

std::optional<Row> livePlant(const db::Database& db, const QString& schema, const MasterCopy& c)
{
    // A recno names one exact row and wins over plantno. Without it the lowest live recno of that
    // plantno is taken, so duplicates give the same row each time.
    if (c.recno > 0)
        return firstRow(
            db, QStringLiteral("SELECT * FROM %1plants WHERE deleted = 0 AND recno = ?").arg(in(schema)),
            {c.recno});
    return firstRow(
        db,
        QStringLiteral("SELECT * FROM %1plants WHERE deleted = 0 AND plantno = ? ORDER BY recno LIMIT 1")
            .arg(in(schema)),
        {c.plantno});
}

// The genus, subspecies kind, species and family of the giving plant; false
// after the message naming the row that is missing.
bool readTaxa(const db::Database& db, const QString& schema, const Texts& t, Prompter& prompter, Giving& g)
{
    // These codes are good only within the giving database; writeCopy replaces them with the
    // receiver's.
    const qint64 genuscd = number(g.plant, QStringLiteral("genuscd"));
    const qint64 speciescd = number(g.plant, QStringLiteral("speciescd"));
    const auto genus = firstRow(
        db,
        QStringLiteral("SELECT * FROM %1gendata WHERE deleted = 0 AND genuscd = ? ORDER BY recno LIMIT 1")
            .arg(in(schema)),
        {genuscd});
    if (!genus) {
        copyError(prompter, t.noGenus);
        return false;
    }
    g.genus = *genus;
    // The kind is looked up on the giving side, and only if the plant has one and the texts carry
    // a message for it.
    const QString sspcode = text(g.plant, QStringLiteral("sspcode"));
    if (!t.noSubspeciesType.isEmpty() && !sspcode.isEmpty() &&
        !firstRow(db,
                  QStringLiteral("SELECT recno FROM %1ssptypes WHERE deleted = 0 AND sspcode = ? LIMIT 1")
                      .arg(in(schema)),
                  {sspcode})) {
        copyError(prompter, t.noSubspeciesType);
        return false;
    }
    // Kept as a string because it may run twice: with the plant's own species code, and with code
    // 1 for the genus' blank species.
    const QString speciesSql =
        QStringLiteral("SELECT * FROM %1specdata WHERE deleted = 0 AND genuscd = ? AND speciescd = ? "
                       "ORDER BY recno LIMIT 1")
            .arg(in(schema));
    const auto species = firstRow(db, speciesSql, {genuscd, speciescd});
    if (!species) {
        copyError(prompter, t.noSpecies);
        return false;
    }
    // The species row takes the plant's fields, then the species' own.
    g.species = g.plant;
    Row own = *species;
    // A plant in a division without a species stands on the division's notes
    // row; divisions are not copied, so it goes to the genus' blank species.
    const qint64 divcd = number(g.plant, QStringLiteral("divcd"));
    // With divcd 40 and speciescd 40 the plant stands on notes row 40. The species name is cleared
    // in both the row and the identity, so that the notes row's name does not travel along as a
    // species. If the genus has no blank species either, `own` is empty and the species row is
    // made of the plant's fields alone.
    if (divcd != 0 && speciescd == divcd) {
        g.plant.insert(QStringLiteral("species"), QString());
        g.id.species.clear();
        const auto blank = firstRow(db, speciesSql, {genuscd, 1});
        own = blank ? *blank : Row{};
    }
    // The species' value replaces the plant's wherever both have the column, even when the
    // species' value is empty.
    for (auto it = own.begin(); it != own.end(); ++it)
        g.species.insert(it.key(), it.value());
    g.familyName = familyNameOf(db, schema, text(*genus, QStringLiteral("familycd")));
    // The species' default plant type, else the plant's own.
    g.group = text(own, QStringLiteral("group"));
    // In the division case `own` is the blank species' row, so its type is tried first, not that
    // of the notes row.
    if (g.group.isEmpty())
        g.group = text(g.plant, QStringLiteral("group"));
    return true;
}

// The receiving database's checks before the first write: a family number
// for a new family, and the plant type (left out when unknown there).
bool checkReceiving(const db::Database& recv, const Texts& t, Prompter& prompter, Giving& g)
{
    // The tests run from cheap to final: no family name or a family already known needs no new
    // number, so a used-up range stops the copy only when a family would really have to be made.
    if (!g.familyName.isEmpty() && !familyByName(recv, {}, g.familyName) && !newFamilyNo(recv)) {
        prompter.message(familyNumbersUsedUpMessage(), kWarning, Icon::Exclamation);
        return false;
    }
    // An unknown type does not stop the copy. It is cleared after the message, and both the
    // species row and the plant are then written without one. The column name is quoted because
    // GROUP is an SQL keyword.
    if (!g.group.isEmpty() &&
        !firstRow(recv,
                  QStringLiteral("SELECT recno FROM plantgrp WHERE deleted = 0 AND \"group\" = ? LIMIT 1"),
                  {g.group})) {
        prompter.message(
            QStringLiteral("Plant Type for NEW plant is: ") + g.group + QStringLiteral("\n\n") +
                t.typeNotFound +
                QStringLiteral("\n\nPlease Edit manually to apply this new Plant Type\n"
                               "Alternatively, Edit and use one of your own Plant Types for this plant"),
            kInformation, Icon::Question);
        g.group.clear();
    }
    return true;
}

struct Written {
    qint64 plantno = 0;
    qint64 recno = 0;
};

// The rows of the copy, inside the caller's transaction.
Written writeCopy(const db::Database& recv, const Giving& g)
{
    // The order of the steps follows the codes: the family's goes into the genus row, the genus'
    // into the species, and both genus and species codes into the plant.
    const QString familycd = placeFamily(recv, g.familyName);
    const QString plantGenus = g.id.genus;
    const bool commonName = g.id.commonNameOnly();

    qint64 genuscd = 0;
    QString genusName = plantGenus;
    std::optional<QString> newGenusName; // set: a genus row is written under that name
    // A plant with only a common name gets a genus row of its own, under a new code and the shared
    // genus name, and does not look for an existing one.
    if (commonName) {
        genuscd = newGenusCode(recv);
        newGenusName = kCommonNameGenus;
    } else if (const auto row = genusByName(recv, {}, plantGenus)) {
        // The receiver already has the genus: no gendata row is written, and the plant takes the
        // spelling used there.
        genuscd = row->genuscd;
        genusName = genusSpelling(recv, row->genuscd, row->genus);
    } else if (const auto p = genusOfPlants(recv, plantGenus)) {
        // Plants of the genus without its gendata row: the row is made under their code.
        genuscd = p->code;
        genusName = p->name;
        newGenusName = p->name;
    } else {
        // Unknown on the receiving side, so a new code is taken. The name comes from the giving
        // genus row, or from the plant if that row has none.
        genuscd = newGenusCode(recv);
        newGenusName = text(g.genus, QStringLiteral("genus"));
        if (newGenusName->isEmpty())
            newGenusName = plantGenus;
    }
    if (newGenusName) {
        // Copied fields go in first and the receiver's codes over them, because the giving side's
        // numbers may belong to another genus or family here.
        Row row = fieldsOf(recv, QStringLiteral("gendata"), g.genus);
        row.insert(QStringLiteral("genuscd"), genuscd);
        row.insert(QStringLiteral("genus"), *newGenusName);
        row.insert(QStringLiteral("familycd"), familycd);
        if (commonName)
            row.insert(QStringLiteral("comname"), g.id.comname);
        recv.insert(QStringLiteral("gendata"), row);
    }

    Row speciesRow = fieldsOf(recv, QStringLiteral("specdata"), g.species);
    // Overwrites the copied type with the one checkReceiving passed, which may have been cleared.
    speciesRow.insert(QStringLiteral("group"), g.group);
    // The plant below takes its species code and name from this result, not from the giving row.
    const SpeciesPlace sp = placeSpecies(recv, genuscd, commonName ? QString() : g.id.species, speciesRow);

    // The plant keeps its own names, sizes and common name.
    Row p = fieldsOf(recv, QStringLiteral("plants"), g.plant);
    Written w;
    w.plantno = newPlantNo(recv);
    // The number is new in the receiving database; the giving plant's number is not kept.
    p.insert(QStringLiteral("plantno"), w.plantno);
    p.insert(QStringLiteral("genuscd"), genuscd);
    p.insert(QStringLiteral("speciescd"), sp.code);
    // Divisions are not copied, so the giving division's code would have no meaning here.
    p.insert(QStringLiteral("divcd"), 0);
    // Left empty for a common-name plant, although its gendata row carries the shared genus name.
    p.insert(QStringLiteral("genus"), commonName ? QString() : genusName);
    p.insert(QStringLiteral("species"), sp.name);
    p.insert(QStringLiteral("group"), g.group);
    w.recno = recv.insert(QStringLiteral("plants"), p);
    return w;
}

} // namespace

NuPlant copyWithMaster(Session& s, Prompter& prompter, const MasterCopy& c)
{
    // Refusals below return this untouched, after the user has been told why.
    NuPlant result;
    // The order matters: s.data() is reached only once hasData() has held.
    if (!s.puMasterOpen || !s.hasData() || !masterAttached(s.data())) {
        prompter.message(QStringLiteral("Master database is not open\n\n"
                                        "If you have no Master database, please ask for one at the Marrowby "
                                        "support web site"),
                         kInformation, Icon::Question);
        return result;
    }
    const Texts& t = textsFor(c);
    const db::Database& user = s.data();
    const bool toMaster = c.way == CopyWay::ToMaster;
    // The giving side is read over the user's connection both ways: an empty schema means the
    // user's tables, the master's schema the attached ones.
    const QString giving = toMaster ? QString() : kMasterSchema;

    // The receiving database: the user's, or the master on a connection of its own.
    std::unique_ptr<db::Database> masterConnection;
    // The connection is owned outside this block because `recv` refers to it until the copy is
    // finished.
    if (toMaster) {
        masterConnection = openMasterForWriting(user, prompter);
        if (!masterConnection)
            return result;
    } else if (c.caller == CopyCaller::Finder && !writable(s)) {
        // The finder is refused at once. The match list may go on, since a plant already in the
        // database can answer without a write; it meets the same test further down.
        tellReadOnly(prompter);
        return result;
    }
    // The helpers that write use bare table names, so the receiver has to be the main database of
    // its connection.
    const db::Database& recv = toMaster ? *masterConnection : user;

    Giving g;
    const auto plant = livePlant(user, giving, c);
    if (!plant) {
        copyError(prompter, t.noPlant);
        return result;
    }
    g.plant = *plant;
    g.id = PlantIdentity::of(*plant);

    if (c.caller == CopyCaller::MatchList) {
        // A value here, whether a found plant or a cancel, ends the call; an empty one means copy.
        if (auto answered = askAboutNamesakes(s, prompter, g.id, c.showMessages))
            return *answered;
    } else {
        // The finder asks nothing: an existing plant with the same names, collector and colour is
        // returned quietly, and anything else is copied.
        const QVector<Namesake> known = sameNameAndCollector(recv, {}, g.id);
        if (const Namesake* same = samePlant(known, g.id.colour))
            return answer(*same, c.way);
    }

    // readTaxa must come first, as it fills the family name and plant type that checkReceiving
    // tests.
    if (!readTaxa(user, giving, t, prompter, g) || !checkReceiving(recv, t, prompter, g))
        return result;
    if (!toMaster && !writable(s)) {
        tellReadOnly(prompter);
        return result;
    }

    Written w;
    {
        db::Transaction tx(recv);
        // Another program may have added the plant while the questions were up.
        const QVector<Namesake> now = c.caller == CopyCaller::MatchList
                                          ? matchListNamesakes(recv, g.id)
                                          : sameNameAndCollector(recv, {}, g.id);
        // Only a plant matching in colour stops the copy now. Namesakes of another colour were
        // already put to the user and are not asked about again.
        if (const Namesake* same = samePlant(now, g.id.colour)) {
            // Nothing has been written at this point, so the commit merely ends the transaction.
            tx.commit();
            return answer(*same, c.way);
        }
        w = writeCopy(recv, g);
        tx.commit();
    }

    if (t.addedIsNotice)
        prompter.notice(t.added, kInformation, t.addedIcon, 1000);
    else
        prompter.message(t.added, kInformation, t.addedIcon);
    // Number and recno are those of the new row in the receiving database, which myormaster names.
    result.nuplantno = w.plantno;
    result.myrecnum = w.recno;
    result.myormaster = toMaster ? QStringLiteral("MA") : QStringLiteral("MY");
    result.added = true;
    return result;
}

// Looks the plant up by plantno in the master, and uses the match list's questions and texts.
NuPlant addFromMaster(Session& s, Prompter& prompter, qint64 masterPlantno, bool showMessages)
{
    MasterCopy c;
    c.way = CopyWay::FromMaster;
    c.caller = CopyCaller::MatchList;
    c.plantno = masterPlantno;
    c.showMessages = showMessages;
    return copyWithMaster(s, prompter, c);
}

} // namespace mb::plantdata
