/*
 * Turns the draft of a new plant into rows of families, gendata, specdata, plants, gnareas and
 * gardens, and builds the plant's label and the closing notice about divisions. Saving runs in two
 * phases: first the checks and questions, each of which can stop the save before anything is
 * written, then one transaction that writes the rows. The genus and species codes are settled
 * before the plant row, because that row carries both and takes its sizes from the species row.
 * Messages raised while the transaction is open are collected and shown after it has ended.
 */
#include "plantadd/AddPlantSave.h"

#include "frame/ReadOnly.h"
#include "plantadd/NameEntry.h"

#include "plantdata/Months.h"
#include "plantdata/PickLists.h"
#include "plantdata/PlantIdentity.h"
#include "plantdata/PlantNotes.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/TextRules.h"
#include "platform/prompter/Prompter.h"

#include <QStringBuilder>
#include <QStringList>

#include <optional>

namespace mb::plantadd {

using plantdata::RowMap;

namespace {

// Exactly 11 characters, the length that the substr in holdingBedOf cuts from each area name. A
// change to this text needs the same change to that number, or an existing bed would no longer be
// found and another would be made.
const QString kHoldingBed = QStringLiteral("Holding Bed");
const QString kHoldingBedNotes =
    QStringLiteral("Ths is a special HOLDING area used by Marrowby for your NEW plants");

// A field missing from the row gives an invalid QVariant and so an empty string; a caller cannot
// tell a missing field from a blank one.
QString text(const RowMap& r, const char* field)
{
    return r.value(QLatin1String(field)).toString().trimmed();
}

// Two empty texts count as the same, so a caller that needs a real match has to rule out the empty
// case itself, as the test for the master species does.
bool sameText(const QString& a, const QString& b)
{
    return text::foldKey(a.trimmed()) == text::foldKey(b.trimmed());
}

// Messages that a step inside the transaction gives, shown once it is over.
class HeldMessages : public Prompter {
public:
    void message(const QString& text, const QString& title, Icon icon) override
    {
        // Kept in order of arrival. If the save throws, the list goes with the object and none of
        // these messages is shown.
        held_ << Held{text, title, icon};
    }
    // The display time is dropped: a held notice comes back from replay as an ordinary message.
    void notice(const QString& text, const QString& title, Icon icon, int) override
    {
        held_ << Held{text, title, icon};
    }
    // Gives an empty pointer, so a step that is handed this prompter must cope with having no
    // notice object to work with.
    std::unique_ptr<PassingNotice> showWhile(const QString&, const QString&, Icon) override { return {}; }
    void passing(const QString& text, const QString& title, Icon icon, int) override
    {
        held_ << Held{text, title, icon};
    }
    // Nobody can be asked while the transaction is open, so the question is dropped unseen and its
    // default stands. A step called with this prompter therefore needs a default that is right
    // without the user.
    Answer ask(const QString&, const QString&, Icon, Buttons, Answer defaultAnswer) override
    {
        return defaultAnswer;
    }
    // The file, folder and text requests from here on answer with an empty optional, and the
    // printer choice with false, without showing a dialog.
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QStringList> openFiles(const QString&, const QString&, const QString&) override
    {
        return {};
    }
    std::optional<QString> saveFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return {}; }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override { return {}; }
    bool choosePrinter(QPrinter&, const QString&) override { return false; }

    // The list is not emptied, so a second call would show the same messages again.
    void replay(Prompter& to) const
    {
        for (const Held& h : held_)
            to.message(h.text, h.title, h.icon);
    }

private:
    struct Held {
        QString text;
        QString title;
        Icon icon;
    };
    QVector<Held> held_;
};

// No is the default answer, and anything but Yes counts as a refusal, so the save goes on after an
// explicit Yes alone.
bool confirmed(Prompter& p, const QString& text, const QString& title, Icon icon = Icon::Question)
{
    return p.ask(text, title, icon, Buttons::YesNo, Answer::No) == Answer::Yes;
}

// The result of a save that ended early: the reason, and the name of the box the screen should
// return to, empty when there is none. Plant number and added flags keep their initial values.
SaveOutcome stopped(SaveStop why, const QString& focus = {})
{
    SaveOutcome o;
    o.stop = why;
    o.focus = focus;
    return o;
}

// Sets the stored mark and name above the ones about to be saved, so the user sees both. The name
// differs too when it was typed with other capitals than the stored one.
QString markChangeQuestion(const QString& what, const QString& storedMark, const QString& storedName,
                           const QString& mark, const QString& name)
{
    return QStringLiteral("You have changed the Hybrid settings for this ") % what %
           QStringLiteral("\nBEFORE:\n") % storedMark % QLatin1Char(' ') % storedName %
           QStringLiteral("\n\nAFTER (if you continue)\n") % mark % QLatin1Char(' ') % name %
           QStringLiteral("\n\nDo you wish to continue?");
}

// The first of the gardener's areas named "Holding Bed...", in name order.
qint64 holdingBedOf(const db::Database& db, qint64 grno)
{
    // No matching row gives a null value, which turns into 0; the caller reads 0 as "no such area
    // yet". Names that merely begin with the text also match, so with "Holding Bed" and "Holding
    // Bed 2" the first in name order is used. Areas marked deleted are passed over.
    return db
        .scalar(
            QStringLiteral("SELECT gnareacd FROM gnareas WHERE grno = ? AND substr(areadesc, 1, 11) = ? AND "
                           "deleted = 0 ORDER BY areadesc, recno LIMIT 1"),
            {grno, kHoldingBed})
        .toLongLong();
}

} // namespace

// Expects the division the plant was finally saved with, not the one in the draft: the save may
// have reset it to 0, and 0 selects the text that asks the user to place the plant.
QString divisionNotice(qint64 divcd)
{
    const QString head = QStringLiteral("Record has been added\n\nThis Genus has Categories/Divisions\n\n");
    if (divcd > 0)
        return head + QStringLiteral("The plant was placed automatically into the same Division as \n"
                                     "other plants in the same species");
    return head +
           QStringLiteral("It was not possible to automatically place the plant in a Division\n\n"
                          "YOU must use another screen in this program to place the plant in a division\n"
                          "to pick up the correct Culture/Properties and care definitions\n"
                          "Do this BEFORE any global editing");
}

// Builds the label from the draft as the boxes show it, without reading the plant row. Lines are
// separated by a carriage return alone. The name line and the plant type line are added even when
// blank, while colour, flowering time and sizes appear when there is something to show.
QString labelText(const Session& s, const AddPlantDraft& d, const QString& groupName)
{
    QStringList lines;
    QStringList name;
    for (const QString& part : {d.genus.trimmed(), d.species.trimmed(), d.subspecies.trimmed()})
        if (!part.isEmpty())
            name << part;
    // The same clean-up as in the save, so the label and the cultivar field agree; the quotes are
    // put back on the next lines for display.
    const QString cultivar = leaveCultivar(d.cultivar, false).name;
    if (!cultivar.isEmpty())
        name << QLatin1Char('\'') + cultivar + QLatin1Char('\'');
    if (!d.collector.trimmed().isEmpty())
        name << d.collector.trimmed();
    // The common name stands in when nothing else has given a name; a plant with so much as a
    // collector is labelled without it.
    if (name.isEmpty() && !d.comname.trimmed().isEmpty())
        name << d.comname.trimmed();
    lines << name.join(QLatin1Char(' '));
    if (!d.colour.trimmed().isEmpty())
        lines << QStringLiteral("Colour:- ") + d.colour.trimmed();
    lines << groupName.trimmed();
    // A missing month reads as 0, and both ends must be set for the line to appear. From 5 to 5
    // names one month; from 5 to 7 names two, joined by "to".
    const int from = d.values.value(QStringLiteral("flowerfrom")).toInt();
    const int to = d.values.value(QStringLiteral("flowerto")).toInt();
    if (from != 0 && to != 0) {
        // Months are stored for the north; the label names them as the user sees them.
        QString months = QStringLiteral("Flowering Time: ") + plantdata::monthName(s, from);
        if (from != to)
            months += QStringLiteral(" to ") + plantdata::monthName(s, to);
        lines << months;
    }
    QString sizes;
    if (!d.shownSizes.height.isEmpty())
        sizes += QStringLiteral("Height: ") + d.shownSizes.height;
    if (!d.shownSizes.spread.isEmpty())
        sizes += QStringLiteral("  Spread: ") + d.shownSizes.spread;
    if (!d.shownSizes.flower.isEmpty())
        sizes += QStringLiteral("  Flower Size: ") + d.shownSizes.flower;
    // Spread and flower size bring two leading spaces as separators. With no height, "  Spread: 50
    // cm" would start the line indented, so the ends are trimmed; with a height of 1 m the line
    // reads "Height: 1 m  Spread: 50 cm".
    if (!sizes.isEmpty())
        lines << sizes.trimmed();
    return lines.join(QLatin1Char('\r'));
}

// Saves the draft as a new plant. Returns early with a stop reason when a check fails or the user
// declines, at which point this function has written nothing. Otherwise it gives the codes of the
// saved rows and flags for what else was added. The draft pointer in the request must be set, as
// it is used before any check. A database error inside the transaction leaves as an exception, not
// as a stop reason.
SaveOutcome saveNewPlant(Session& s, Prompter& prompter, const SaveRequest& rq)
{
    const AddPlantDraft& d = *rq.draft;
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return stopped(SaveStop::ReadOnly);

    const QString genus = d.genus.trimmed();
    const QString species = d.species.trimmed();
    const QString subspecies = d.subspecies.trimmed();
    const QString cultivar = leaveCultivar(d.cultivar, false).name;
    const QString comname = d.comname.trimmed();
    const QString colour = d.colour.trimmed();
    const QString collector = d.collector.trimmed();
    // With no genus the plant is held under its common name alone. This flag later skips the
    // lookups of genus and species and leaves the genus of the plant row empty.
    const bool commonName = genus.isEmpty();
    if (commonName && comname.isEmpty()) {
        prompter.message(QStringLiteral("A Genus name, or a Common Name, is required"),
                         QStringLiteral("Warning"), Icon::Exclamation);
        return stopped(SaveStop::NoName, QStringLiteral("Genus"));
    }

    // 1. The family: found by name, or added once the user agrees.
    const QString familyName = d.familyName.trimmed();
    const auto family = plantdata::familyByName(db, {}, familyName);
    // An empty Family box is not a new family, so it raises no question and adds no row.
    const bool newFamily = !familyName.isEmpty() && !family;
    if (newFamily) {
        if (!confirmed(
                prompter,
                QStringLiteral("Family:- ") % familyName %
                    QStringLiteral("\n\nThis is a NEW family name\n\nDo you wish to ADD this Family to your "
                                   "database?"),
                QStringLiteral("Decision time..."))) {
            prompter.message(QStringLiteral("Changes were NOT saved\n\nOperation aborted"),
                             QStringLiteral("Warning..."), Icon::Exclamation);
            return stopped(SaveStop::FamilyDeclined);
        }
        // An early look, so the user hears that the numbers have run out before answering the
        // remaining questions. The number found here is not kept; the transaction asks for one
        // again.
        if (!plantdata::newFamilyNo(db)) {
            prompter.message(plantdata::familyNumbersUsedUpMessage(), QStringLiteral("Warning"),
                             Icon::Exclamation);
            return stopped(SaveStop::FamilyNumbersUsedUp, QStringLiteral("Family"));
        }
    }

    // 3. A plant type is required.
    if (!d.group || rq.noPlantTypes) {
        prompter.message(
            QStringLiteral("Plant Group required\n\nYou can add Plant Groups using the program:\n"
                           "Setup (tab)> Plant Types-ZK618"),
            QStringLiteral("Information"), Icon::Information);
        return stopped(SaveStop::NoPlantType, QStringLiteral("Grpsindx"));
    }
    // Safe to read here because the test above has returned when no type was chosen. A chosen type
    // with an empty code does pass that test.
    const QString group = *d.group;

    // 4. Plants of the same name and collector: the same colour is refused,
    // others are listed for the user to agree.
    const plantdata::PlantIdentity id{genus, species, subspecies, cultivar, comname, collector, colour};
    const QVector<plantdata::Namesake> same = plantdata::sameNameAndCollector(db, {}, id);
    // Checked before the list of other colours, since an equal colour cannot be overruled by the
    // user, whereas a different one can.
    if (plantdata::samePlant(same, colour)) {
        prompter.message(
            QStringLiteral("Cannot add\n\nA plant with this name and colour already exists in your database"),
            QStringLiteral("Operation Cancelled"), Icon::Exclamation);
        return stopped(SaveStop::SameNameAndColour, QStringLiteral("Subspecies"));
    }
    if (!same.isEmpty()) {
        QStringList colours;
        // The size is read before the new entry is appended, so numbering starts at 1: Red and
        // White give "1)Red" and "2)White".
        for (const plantdata::Namesake& n : same)
            colours << QString::number(colours.size() + 1) % QLatin1Char(')') % n.colour;
        if (!confirmed(prompter,
                       QStringLiteral("A Plant with this name already exists in the following colours\n\n") %
                           colours.join(QLatin1Char('\n')) % QStringLiteral("\nDo you wish to continue"),
                       QStringLiteral("Confirmation required")))
            return stopped(SaveStop::OtherColoursDeclined, QStringLiteral("Subspecies"));
    }

    // 5 and 6. Changed hybrid marks of a known genus and species.
    const auto genusRow = commonName ? std::nullopt : plantdata::genusByName(db, {}, genus);
    const auto declined = [&] {
        prompter.message(QStringLiteral("Changes have NOT been saved\n\nInformation"),
                         QStringLiteral("Warning..."), Icon::Exclamation);
        return stopped(SaveStop::MarkDeclined);
    };
    // Spaces around a mark do not count as a change. The flag is used again in the transaction, so
    // the stored mark is rewritten only after the user has agreed here.
    const bool genusMarkChanged = genusRow && genusRow->hybridg.trimmed() != d.hybridG.trimmed();
    if (genusMarkChanged && !confirmed(prompter,
                                       markChangeQuestion(QStringLiteral("genus"), genusRow->hybridg,
                                                          genusRow->genus, d.hybridG, genus),
                                       QStringLiteral("Confirmation required")))
        return declined();
    // Looked up under the code of the known genus, because species codes belong to a genus. An
    // empty species name is left out and is handled through code 1 in the transaction.
    const auto speciesRow = genusRow && !species.isEmpty()
                                ? plantdata::speciesByName(db, {}, genusRow->genuscd, species)
                                : std::nullopt;
    const bool speciesMarkChanged = speciesRow && speciesRow->hybridsp.trimmed() != d.hybridSP.trimmed();
    if (speciesMarkChanged && !confirmed(prompter,
                                         markChangeQuestion(QStringLiteral("species"), speciesRow->hybridsp,
                                                            speciesRow->species, d.hybridSP, species),
                                         QStringLiteral("Confirmation required")))
        return declined();

    // 10.1. A known genus with nothing below it.
    if (genusRow && species.isEmpty() && subspecies.isEmpty() && cultivar.isEmpty() &&
        !confirmed(
            prompter,
            QStringLiteral(
                "Species, Sub species, or Cultivar has not been specified\n\nDo you wish to continue?"),
            QStringLiteral("Confirmation required"), Icon::Stop))
        return stopped(SaveStop::NothingBelowGenusDeclined, QStringLiteral("Subspecies"));

    const QString label = labelText(s, d, rq.groupName);
    const bool fromMaster = d.mode == AddMode::CopyOfMaster;
    // The user may have typed another genus since copying the master plant. Its notes are carried
    // over only while the name still matches.
    const bool masterGenusMatches = fromMaster && sameText(text(d.masterGenus, "genus"), genus);
    // An empty master row must be ruled out first: its missing name reads as empty and would match
    // an empty Species box.
    const bool masterSpeciesMatches =
        fromMaster && !d.masterSpecies.isEmpty() && sameText(text(d.masterSpecies, "species"), species);

    // Everything asked: the rows, in one transaction.
    SaveOutcome out;
    HeldMessages held;
    {
        // Opened after the last question, so it is not held open while a dialog waits for the
        // user. All writes of the save belong inside this block, before the commit.
        db::Transaction tx(db);
        QString familycd;
        if (family) {
            familycd = plantdata::familyCode(family->ucode, family->famno);
        } else if (newFamily) {
            // Asked again inside the transaction, as the earlier answer may be out of date by now.
            // If none is left, the exception leaves the block before the commit is reached.
            const auto famno = plantdata::newFamilyNo(db);
            if (!famno)
                throw db::DbError(db::code::Sql, plantdata::familyNumbersUsedUpMessage(),
                                  QStringLiteral("ADD"));
            const QString ucode = s.hollisfernguy ? QStringLiteral("I") : QStringLiteral("U");
            db.insert(QStringLiteral("families"), {{QStringLiteral("family"), familyName},
                                                   {QStringLiteral("famno"), *famno},
                                                   {QStringLiteral("ucode"), ucode}});
            familycd = plantdata::familyCode(ucode, *famno);
            out.familyAdded = true;
        }
        // Other plants of this genus share the gendata row, so the new mark applies to them too;
        // that is why the user was asked first.
        if (genusMarkChanged)
            db.update(QStringLiteral("gendata"), genusRow->recno, {{QStringLiteral("hybridg"), d.hybridG}});
        if (speciesMarkChanged)
            db.update(QStringLiteral("specdata"), speciesRow->recno,
                      {{QStringLiteral("hybridsp"), d.hybridSP}});

        // The species row a new species is written from: the sizes held, or a
        // master species of that name with its notes.
        const auto newSpeciesRow = [&](qint64 genuscd, qint64 speciescd) {
            RowMap row;
            // These sizes hold for a species without a matching master. When one matches, the
            // whole row is replaced just below and the master's own sizes are used instead.
            d.sizes.writeInto(row);
            if (masterSpeciesMatches) {
                row = plantdata::fieldsOf(db, QStringLiteral("specdata"), d.masterSpecies);
                row.insert(QStringLiteral("group"), group);
            }
            // Set after the master's fields have been copied, so that the codes, name, mark and
            // type of this database replace those of the master. Moving these lines up would let
            // the master's codes through.
            row.insert(QStringLiteral("genuscd"), genuscd);
            row.insert(QStringLiteral("speciescd"), speciescd);
            row.insert(QStringLiteral("species"), species);
            row.insert(QStringLiteral("hybridsp"), d.hybridSP);
            row.insert(QStringLiteral("group"), group);
            row.insert(QStringLiteral("divcd"), 0);
            if (!masterSpeciesMatches)
                row.insert(QStringLiteral("spknowledg"), QString());
            return row;
        };

        qint64 genuscd = 0;
        // Code 1 is the row of a genus that stands for "no species named". It stays the answer for
        // a plant with a common name alone and for a new genus without a species.
        qint64 speciescd = 1;
        qint64 divcd = d.divcd;
        QString genusAsHeld = genus;
        if (commonName) {
            // Supplies the genus code for a plant without a genus name. The species code stays at
            // 1, and a division from the draft is dropped because it belonged to another genus.
            genuscd = plantdata::addCommonNameGenus(db, comname, group);
            out.genusAdded = out.speciesAdded = true;
            divcd = 0;
        } else if (!genusRow) {
            genuscd = plantdata::newGenusCode(db);
            RowMap g{{QStringLiteral("genuscd"), genuscd},
                     {QStringLiteral("genus"), genus},
                     {QStringLiteral("hybridg"), d.hybridG},
                     {QStringLiteral("familycd"), familycd},
                     {QStringLiteral("comname"), comname}};
            if (masterGenusMatches)
                for (const char* notes : {"genusrem", "culture", "proponotes", "pestdiseas"})
                    g.insert(QLatin1String(notes), d.masterGenus.value(QLatin1String(notes)));
            db.insert(QStringLiteral("gendata"), g);
            out.genusAdded = true;
            divcd = 0;
            if (species.isEmpty()) {
                db.insert(QStringLiteral("specdata"), {{QStringLiteral("genuscd"), genuscd},
                                                       {QStringLiteral("speciescd"), 1},
                                                       {QStringLiteral("species"), QString()}});
            } else {
                // Starts at 2 to keep code 1 for the unnamed species. No row with code 1 is
                // written here; it is made later, when a plant of this genus is first saved
                // without a species.
                speciescd = 2;
                db.insert(QStringLiteral("specdata"), newSpeciesRow(genuscd, speciescd));
            }
            out.speciesAdded = true;
        } else {
            genuscd = genusRow->genuscd;
            // The plant row gets this spelling in place of what the user typed, so plants of one
            // genus do not differ in how they write it.
            genusAsHeld = plantdata::genusSpelling(db, genuscd, genusRow->genus);
            if (species.isEmpty()) {
                // For a genus with divisions the species code of the copied plant is kept even
                // though the species name is empty; otherwise the unnamed species is used.
                speciescd = d.hasdivs ? d.speciescd : 1;
                // A draft without a usable code falls back to the unnamed species and loses its
                // division as well: code 0 with division 3 is saved as code 1 with division 0.
                if (speciescd <= 0) {
                    speciescd = 1;
                    divcd = 0;
                }
                // The unnamed species may not exist yet, as when the genus was first added
                // together with a named species. Without this row the plant would point to a
                // species that is not there.
                if (speciescd == 1 && !plantdata::speciesByCode(db, {}, genuscd, 1)) {
                    db.insert(QStringLiteral("specdata"), {{QStringLiteral("genuscd"), genuscd},
                                                           {QStringLiteral("speciescd"), 1},
                                                           {QStringLiteral("species"), QString()}});
                    out.speciesAdded = true;
                }
            } else if (speciesRow) {
                speciescd = speciesRow->speciescd;
            } else {
                speciescd = plantdata::newSpeciesCode(db, genuscd);
                db.insert(QStringLiteral("specdata"), newSpeciesRow(genuscd, speciescd));
                out.speciesAdded = true;
            }
            // The family in the box becomes that of the known genus, so a different choice affects
            // the genus as a whole and not just this plant.
            db.update(QStringLiteral("gendata"), genusRow->recno, {{QStringLiteral("familycd"), familycd}});
        }

        // The plant: the values held, the names from the boxes, its species' sizes.
        RowMap p = plantdata::fieldsOf(db, QStringLiteral("plants"), d.values);
        // Drops long texts that came with a copied plant. The size texts are written again from
        // the species, and the label and notes are set further down, so this has to come before
        // those steps.
        for (const char* memo : {"pknowledg", "labeldata", "heighttxt", "spreadtxt", "flowertxt"})
            p.remove(QLatin1String(memo));
        // A fallback for when no species row is found. Normally the row just found or added
        // decides, so the plant agrees with its species even if the draft holds other sizes.
        PlantSizes sizes = d.sizes;
        // Read after the species has been written and in the same transaction, so a species added
        // a moment ago is found too.
        if (const auto row =
                plantdata::firstRow(db,
                                    QStringLiteral("SELECT * FROM specdata WHERE genuscd = ? AND "
                                                   "speciescd = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
                                    {genuscd, speciescd}))
            sizes = PlantSizes::of(*row);
        sizes.writeInto(p);
        out.plantno = plantdata::newPlantNo(db);
        // A kind without a subspecies has no meaning, so it is cleared; the code "z" is likewise
        // stored as empty.
        const QString sspcode =
            subspecies.isEmpty() || d.sspcode == QLatin1String("z") ? QString() : d.sspcode;
        // From here on the fields replace whatever the copied values held under the same names,
        // above all the plant number, which must be the new one and not that of the plant copied.
        p.insert(QStringLiteral("plantno"), out.plantno);
        p.insert(QStringLiteral("genuscd"), genuscd);
        p.insert(QStringLiteral("speciescd"), speciescd);
        p.insert(QStringLiteral("divcd"), divcd);
        p.insert(QStringLiteral("genus"), commonName ? QString() : genusAsHeld);
        p.insert(QStringLiteral("species"), species);
        p.insert(QStringLiteral("subspecies"), subspecies);
        p.insert(QStringLiteral("sspcode"), sspcode);
        p.insert(QStringLiteral("cultivar"), cultivar);
        p.insert(QStringLiteral("collector"), collector);
        p.insert(QStringLiteral("colour"), colour);
        p.insert(QStringLiteral("comname"), comname);
        p.insert(QStringLiteral("group"), group);
        p.insert(QStringLiteral("dwarf"), d.dwarf);
        p.insert(QStringLiteral("fragrant"), d.fragrant);
        p.insert(QStringLiteral("cutflower"), d.cutflower);
        p.insert(QStringLiteral("agm"), d.agm);
        p.insert(QStringLiteral("labeldata"), label);
        p.insert(QStringLiteral("pknowledg"), QString());
        p.insert(QStringLiteral("lastupdate"), s.today);
        db.insert(QStringLiteral("plants"), p);

        // The gardener's Holding Bed, made after the gardener's areas when missing.
        if (rq.holdGardener > 0 && !s.isNoRecord(rq.holdGardener)) {
            qint64 area = holdingBedOf(db, rq.holdGardener);
            if (area == 0) {
                // Area codes are counted within one gardener, so the code means something only
                // together with grno, and both go into the gardens row.
                area = db.nextKey(QStringLiteral("gnareas"), QStringLiteral("gnareacd"), true,
                                  QStringLiteral("grno = ?"), {rq.holdGardener});
                // After the gardener's last area.
                PickList lines = plantdata::gardenerAreas(s, rq.holdGardener, QStringLiteral("None"));
                // Taken before the list is moved into the call, since its size could not be relied
                // on afterwards. It marks the end of the list as the place for the new area.
                const int last = int(lines.size());
                // Gets the holding prompter, not the real one, so that its messages do not open a
                // dialog in the middle of the transaction.
                plantdata::addAreaAndRenumber(s, held, {rq.holdGardener, area, std::move(lines), last},
                                              kHoldingBed, false, kHoldingBedNotes);
                out.holdingBedAdded = true;
            }
            db.insert(QStringLiteral("gardens"), {{QStringLiteral("grno"), rq.holdGardener},
                                                  {QStringLiteral("gnareacd"), area},
                                                  {QStringLiteral("plantno"), out.plantno},
                                                  {QStringLiteral("qty"), 1},
                                                  {QStringLiteral("active"), true}});
            out.gnareacd = area;
        }
        tx.commit();
        out.genuscd = genuscd;
        out.speciescd = speciescd;
        // Uses the final division, after any reset to 0 above. Added last, so it follows any
        // messages from making the Holding Bed.
        if (d.hasdivs)
            held.message(divisionNotice(divcd), QStringLiteral("Operation successful"), Icon::Exclamation);
    }
    // Outside the block, so the transaction object is already gone when the first dialog opens. An
    // exception skips this line, and no success message appears for a save that failed.
    held.replay(prompter);
    return out;
}

} // namespace mb::plantadd
