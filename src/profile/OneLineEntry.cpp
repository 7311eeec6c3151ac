/*
 * Turns the typed parts of a one-line plant name into a new plants row, saves the edits of an
 * existing one, and lists a plant's disk photos. Add and save both pass the boxes through
 * identityOf, so the search for a plant of the same name and colour compares the trimmed values
 * that an add goes on to store. The checks run before the first write, and a refusal returns a
 * stop code, in some cases with the control to go back to. An add then settles genus, species and
 * plant in that order, because each step needs the codes found by the one before. A save updates
 * the row by its recno and afterwards brings the size block and the plant in hand into line with
 * it.
 */
#include "profile/OneLineEntry.h"
#include "frame/ReadOnly.h"

#include "plantadd/AddPlant.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/Months.h"
#include "plantdata/PlantIdentity.h"
#include "plantdata/RowMaps.h"
#include "plantdata/TaxonPlacement.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "profile/SizeBlock.h"

namespace mb::profile {

namespace {

const QString kCancelled = QStringLiteral("Operation Cancelled");

// The live plants of this common name and colour, with a genus or without.
bool commonNameTaken(const db::Database& db, const QString& comname, const QString& colour, qint64 skipRecno)
{
    // The name is compared in capitals against upper_comname, while the colour is left to
    // sameColour row by row, so the query can return several plants that differ in colour.
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT recno, colour FROM plants WHERE upper_comname = ? AND deleted = 0 ORDER BY recno"));
    st.bind(1, comname.trimmed().toUpper());
    while (st.next())
        if (st.integer(0) != skipRecno && plantdata::sameColour(st.text(1), colour))
            return true;
    return false;
}

// The counterpart of commonNameTaken for plants that have a botanical name. A namesake counts only
// when its colour matches too, so the same name may be held in several colours. skipRecno leaves
// out the plant being saved, which would otherwise clash with itself; an add passes 0.
bool nameTaken(const db::Database& db, const plantdata::PlantIdentity& id, qint64 skipRecno)
{
    for (const plantdata::Namesake& n : plantdata::namesakes(db, {}, id))
        if (n.recno != skipRecno && plantdata::sameColour(n.colour, id.colour))
            return true;
    return false;
}

// Brings the boxes to the form that is compared and stored: blanks trimmed, the subspecies cut to
// 30 characters and the cultivar freed of its quotes, so 'Alba' in quotes becomes plain Alba. The
// hybrid marks and the kind's word are not part of it, so two plants that differ in those alone
// are not told apart here.
plantdata::PlantIdentity identityOf(const NameParts& p, const QString& comname, const QString& colour)
{
    plantdata::PlantIdentity id;
    id.genus = p.genus.trimmed();
    id.species = p.species.trimmed();
    id.subspecies = p.subspecies.trimmed().left(kPartWidth);
    id.cultivar = storedCultivar(p.cultivar);
    id.comname = comname.trimmed();
    id.colour = colour.trimmed();
    return id;
}

// The division of the first plant of a species in name order.
qint64 divisionOfSpecies(const db::Database& db, qint64 genuscd, qint64 speciescd)
{
    // Yields 0 when the species has no live plant, since an empty result converts to 0.
    return db
        .scalar(QStringLiteral("SELECT divcd FROM plants WHERE genuscd = ? AND speciescd = ? AND deleted = 0 "
                               "ORDER BY upper_genus, upper_species, upper_subspecies, upper_cultivar, "
                               "recno LIMIT 1"),
                {genuscd, speciescd})
        .toLongLong();
}

} // namespace

// Genus Rosa, species canina and colour Pink give "Rosa canina", a carriage return and "Colour:-
// Pink". Empty parts are left out before joining, so no double blanks arise, and the cultivar
// appears without its quotes. Without a colour the second line is dropped.
QString newPlantLabel(const NewPlant& in)
{
    const plantdata::PlantIdentity id = identityOf(in.parts, in.comname, in.colour);
    QString label;
    if (id.commonNameOnly()) {
        label = id.comname;
    } else {
        QStringList name;
        for (const QString& part : {id.genus, id.species, id.subspecies, id.cultivar})
            if (!part.isEmpty())
                name << part;
        label = name.join(QLatin1Char(' '));
    }
    if (!id.colour.isEmpty())
        label += QStringLiteral("\rColour:- ") + id.colour;
    return label;
}

// The order of the checks matters: read-only first, then a missing name, then the clash or the
// missing genus. Nothing is written until they have passed, so a refusal leaves the database as it
// was and the outcome's numbers at 0.
AddOutcome addOneLinePlant(Session& s, Prompter& prompter, const NewPlant& in)
{
    AddOutcome out;
    if (refuseReadOnly(s, prompter)) {
        out.stop = AddStop::ReadOnly;
        return out;
    }
    const db::Database& db = s.data();
    const plantdata::PlantIdentity id = identityOf(in.parts, in.comname, in.colour);
    // Shows the message and fills the outcome in one step. It captures `out` by reference, so the
    // stop code that added() tests is set on the same object the caller receives.
    const auto refuse = [&](AddStop stop, const QString& text, const QString& focus) {
        prompter.message(text, kCancelled, Icon::Exclamation);
        out.stop = stop;
        out.focus = focus;
        return out;
    };
    const QString duplicate =
        QStringLiteral("Not permitted\n\nA plant with this name and colour already exists in your database");
    if (id.commonNameOnly() && id.comname.isEmpty())
        return refuse(AddStop::NoName,
                      QStringLiteral("Not permitted\n\nPlant must have either a Common Name or a Genus name"),
                      QStringLiteral("PLname"));
    if (!id.commonNameOnly()) {
        if (nameTaken(db, id, 0))
            return refuse(AddStop::SameNameAndColour, duplicate, QStringLiteral("Colour"));
    } else {
        // Reached without a genus. Species, subspecies or cultivar cannot stand alone, and this is
        // tested before the common name so that the user hears of the missing genus first.
        if (!id.species.isEmpty() || !id.subspecies.isEmpty() || !id.cultivar.isEmpty())
            return refuse(
                AddStop::GenusRequired,
                QStringLiteral("Not permitted\n\nGenus name required if using Species, Subspecies or "
                               "Cultuivar names"),
                QStringLiteral("PLname"));
        if (commonNameTaken(db, id.comname, id.colour, 0))
            return refuse(AddStop::SameNameAndColour, duplicate, QStringLiteral("Colour"));
    }
    // A kind makes sense only beside a subspecies, so its code is dropped when that box is empty;
    // "z" is the list's way of saying none and is stored as blank too.
    const QString sspcode = id.subspecies.isEmpty() || in.sspcode.trimmed() == QLatin1String("z")
                                ? QString()
                                : in.sspcode.trimmed();

    db::Transaction tx(db);
    qint64 genuscd = 0;
    // A common-name plant keeps species code 1, and the division look-up further down passes over
    // that code.
    qint64 speciescd = 1;
    qint64 divcd = 0;
    QString genus;
    if (id.commonNameOnly()) {
        // A plant with a common name alone still gets a genus code of its own here, while its
        // `genus` text stays empty in the plants row.
        genuscd = plantdata::addCommonNameGenus(db, id.comname, QString());
        out.genusAdded = out.speciesAdded = true;
    } else {
        // The hybrid mark belongs to a named species, so a mark left over without a species name
        // is not passed on.
        const QString speciesMark = id.species.isEmpty() ? QString() : in.parts.hybridSP;
        // Three cases in order: a genus row exists, only plants still carry the genus, or it is
        // new. In the first two the existing code and spelling win over what was typed, which
        // keeps the new plant under the same genus as its relatives. Taking a new code before
        // looking would split one genus over two codes.
        if (const auto known = plantdata::genusByName(db, {}, id.genus)) {
            genuscd = known->genuscd;
            genus = plantdata::genusSpelling(db, genuscd, known->genus);
        } else if (const auto used = plantdata::genusOfPlants(db, id.genus)) {
            // Plants of a genus whose row has gone: the row is made again under their code.
            genuscd = used->code;
            genus = used->name;
            db.insert(QStringLiteral("gendata"), {{QStringLiteral("genuscd"), genuscd},
                                                  {QStringLiteral("genus"), genus},
                                                  {QStringLiteral("comname"), id.comname}});
            out.genusAdded = true;
        } else {
            genuscd = plantdata::newGenusCode(db);
            genus = id.genus;
            db.insert(QStringLiteral("gendata"), {{QStringLiteral("genuscd"), genuscd},
                                                  {QStringLiteral("genus"), genus},
                                                  {QStringLiteral("comname"), id.comname},
                                                  {QStringLiteral("hybridg"), in.parts.hybridG}});
            out.genusAdded = true;
        }
        const plantdata::SpeciesPlace sp =
            plantdata::placeSpecies(db, genuscd, id.species, {{QStringLiteral("hybridsp"), speciesMark}});
        speciescd = sp.code;
        out.speciesAdded = sp.added;
        // Only a species that was already there can have plants to copy a division from. For a new
        // one, or for code 1, divcd stays 0.
        if (!sp.added && speciescd != 1)
            divcd = divisionOfSpecies(db, genuscd, speciescd);
    }

    // The species' default sizes; never its texts.
    plantadd::PlantSizes sizes;
    // This must follow the placing of the species, as both codes are needed to find its row. When
    // there is no row, the sizes keep their defaults.
    if (const auto row =
            plantdata::firstRow(db,
                                QStringLiteral("SELECT * FROM specdata WHERE genuscd = ? AND "
                                               "speciescd = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
                                {genuscd, speciescd})) {
        sizes = plantadd::PlantSizes::of(*row);
        sizes.heighttxt.clear();
        sizes.spreadtxt.clear();
        sizes.flowertxt.clear();
    }
    plantdata::RowMap p;
    // The sizes go in first, and the plant's own fields are added to the same map after them.
    sizes.writeInto(p);
    out.plantno = plantdata::newPlantNo(db);
    p.insert(QStringLiteral("plantno"), out.plantno);
    p.insert(QStringLiteral("genuscd"), genuscd);
    p.insert(QStringLiteral("speciescd"), speciescd);
    p.insert(QStringLiteral("divcd"), divcd);
    p.insert(QStringLiteral("genus"), genus);
    p.insert(QStringLiteral("species"), id.species);
    p.insert(QStringLiteral("subspecies"), id.subspecies);
    p.insert(QStringLiteral("cultivar"), id.cultivar);
    p.insert(QStringLiteral("sspcode"), sspcode);
    p.insert(QStringLiteral("colour"), id.colour);
    p.insert(QStringLiteral("comname"), id.comname);
    p.insert(QStringLiteral("pknowledg"), in.pknowledg);
    p.insert(QStringLiteral("labeldata"), newPlantLabel(in));
    p.insert(QStringLiteral("lastupdate"), s.today);
    out.recno = db.insert(QStringLiteral("plants"), p);
    tx.commit();

    out.genuscd = genuscd;
    out.speciescd = speciescd;
    return out;
}

// The parts in `e` serve the duplicate check and are not written: the row's names stay as they
// are, and the update covers common name, colour, group, flags, months, notes and changed sizes.
SaveOutcome saveOneLine(Session& s, Prompter& prompter, qint64 recno, const OneLineEdits& e, SizeBlock& sizes)
{
    if (refuseReadOnly(s, prompter))
        return {SaveStop::ReadOnly, {}};
    if (!e.group) {
        prompter.passing(QStringLiteral("Plant Group required"), QStringLiteral("Information"),
                         Icon::Information);
        return {SaveStop::NoPlantType, QStringLiteral("Grpsindx")};
    }
    if (const auto refusal = sizes.limitRefusal()) {
        prompter.message(*refusal, QStringLiteral("WARNING"), Icon::Question);
        return {SaveStop::SizeLimit, {}};
    }
    const db::Database& db = s.data();
    const plantdata::PlantIdentity id = identityOf(e.parts, e.comname, e.colour);
    // Passing this plant's own recno lets it be saved again under its unchanged name and colour.
    const bool taken =
        id.commonNameOnly() ? commonNameTaken(db, id.comname, id.colour, recno) : nameTaken(db, id, recno);
    if (taken) {
        prompter.message(
            (id.commonNameOnly() ? QStringLiteral("Not permitted") : QStringLiteral("Change NOT permitted")) +
                QStringLiteral("\n\nA plant with this name and colour already exists in your database"
                               "\n\nChange COLOUR and try again"),
            kCancelled, Icon::Exclamation);
        return {SaveStop::SameNameAndColour, QStringLiteral("Colour")};
    }
    // Serves two ends: it shows that the row is still live before anything is updated, and it
    // supplies the plant number needed after the commit to recognise the plant in hand.
    const QVariant plantno =
        db.scalar(QStringLiteral("SELECT plantno FROM plants WHERE recno = ? AND deleted = 0"), {recno});
    if (!plantno.isValid()) {
        prompter.notice(QStringLiteral("ERROR:- Original record not found. NOT changed"),
                        QStringLiteral("Warning"), Icon::Information, 3000);
        return {SaveStop::PlantMissing, {}};
    }
    // The months arrive as the user sees them and pass through shiftMonthForHemisphere on their
    // way to the row. The same map is later handed to keepPlantInHandTrue, so the plant in hand
    // gets the values exactly as stored, sizes included.
    plantdata::RowMap v{
        {QStringLiteral("comname"), e.comname.trimmed()},
        {QStringLiteral("colour"), e.colour.trimmed()},
        {QStringLiteral("group"), *e.group},
        {QStringLiteral("dwarf"), e.dwarf},
        {QStringLiteral("cutflower"), e.cutflower},
        {QStringLiteral("fragrant"), e.fragrant},
        {QStringLiteral("flowerfrom"), plantdata::shiftMonthForHemisphere(s, e.fromMonth)},
        {QStringLiteral("flowerto"), plantdata::shiftMonthForHemisphere(s, e.toMonth)},
        {QStringLiteral("pknowledg"), e.pknowledg},
        {QStringLiteral("lastupdate"), s.today},
    };
    sizes.writeChanged(v);
    {
        db::Transaction tx(db);
        if (e.speciesRecno > 0)
            db.update(QStringLiteral("specdata"), e.speciesRecno,
                      {{QStringLiteral("spknowledg"), e.speciesNotes}});
        db.update(QStringLiteral("plants"), recno, v);
        tx.commit();
    }
    // Comes after the commit, so the size block counts as saved only once its values are in the
    // database.
    sizes.markSaved();
    // The window's plant in hand, when it is this plant, shows what was saved.
    plantdata::keepPlantInHandTrue(s, plantno.toLongLong(), v);
    return {};
}

// Positions count from 1. Photos 4, 7 and 9 with 7 as the main one give current 2; with no main
// photo current is 3, the last. If several are marked main, the last of them wins.
DiskPhotos diskPhotos(const db::Database& db, qint64 plantno)
{
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT l.picno, l.mainpic FROM plantpic l JOIN picheads h ON h.picno = l.picno AND h.deleted = 0 "
        "WHERE l.plantno = ? AND l.deleted = 0 AND h.oleflag = 'L' ORDER BY l.picno, l.recno"));
    st.bind(1, plantno);
    DiskPhotos out;
    int main = 0;
    while (st.next()) {
        // A photo linked to the plant twice is listed once. The first link by recno decides
        // whether it is the main photo, as later ones are passed over before their mark is read.
        if (out.picnos.contains(st.integer(0)))
            continue;
        out.picnos << st.integer(0);
        if (st.value(1).toBool())
            main = int(out.picnos.size());
    }
    out.current = main > 0 ? main : int(out.picnos.size());
    return out;
}

} // namespace mb::profile
