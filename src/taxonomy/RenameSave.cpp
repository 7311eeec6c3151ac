/*
 * Saves a rename: it checks the new name, picks one of several blocks by comparing old and new
 * genus and species codes, and writes the result in one transaction. The checks come first because
 * they also work out the cultivar, subspecies code and family that the blocks later write. Each
 * block settles its questions and merge screens before it opens the transaction, then writes the
 * plant's new codes, re-homes grades and care months, and finishes the shared fields. Messages
 * raised during the writes are queued and shown after the commit.
 */
#include "taxonomy/RenameSave.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "plantdata/PlantIdentity.h"
#include "plantdata/TaxonPlacement.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "platform/db/TextRules.h"
#include "platform/prompter/Prompter.h"
#include "taxonomy/NameHelpers.h"
#include "taxonomy/Rehome.h"
#include "taxonomy/Removals.h"

namespace mb::taxonomy {

namespace {

// Names of the controls that take the cursor after a refused save.
const QString kFocusGenus = QStringLiteral("nGenus");
const QString kFocusSubspecies = QStringLiteral("nSubSpecies");
const QString kWarning = QStringLiteral("Warning");
const QString kDecision = QStringLiteral("Decision time...");

// A box to show once the save has been committed.
struct Box {
    QString text;
    QString title;
    Icon icon = Icon::Exclamation;
    // Above 0 the box goes out as a timed notice; at 0 it is an ordinary message.
    int ms = 0; // a notice that closes itself
};

// Trailing blanks are ignored, but letter case and leading blanks count, so "rosa" against "Rosa"
// is a change that can be saved.
bool same(const QString& a, const QString& b)
{
    return text::rtrim(a) == text::rtrim(b);
}

// The genus name found within the first three characters of a complex name.
bool genusInFirstThree(const QString& name, const QString& genus)
{
    const QString g = text::foldKey(genus.trimmed());
    // An empty search text is found at position 0 of any name, which would refuse every complex
    // name.
    if (g.isEmpty())
        return false;
    const int at = int(text::foldKey(name).indexOf(g));
    // With genus "Hoya", "x Hoya carnosa" has it at position 2 and gives true; "cv. Hoya" has it
    // at 4 and gives false.
    return at >= 0 && at < 3;
}

// Reduces a mark to its first non-blank character, or to nothing, so that comparing and storing
// use the same form.
QString hybridMark(const QString& mark)
{
    return mark.trimmed().left(1);
}

// One object serves one save. The queued boxes and the family to add build up in its members and
// are not reset, and the references it holds must stay valid while run() works.
class Saver {
public:
    // The trace is dropped outside devmode, so a null trace_ is the normal case and is tested
    // before each use.
    Saver(Session& s, Prompter& p, RenameChildren& children, const RenamePlant& old, const NewPlantName& nu,
          RenameTrace* trace)
        : s_(s), db_(s.data()), p_(p), children_(children), old_(old), nu_(nu),
          trace_(s.devmode ? trace : nullptr)
    {
    }

    SaveResult run();

private:
    // ------------------------------------------------------------ checks
    // False to stop; `focus` names the control that takes the cursor.
    bool checks(QString& focus);
    bool noChange() const;
    bool duplicate();
    void step(const QString& block, const QString& pointer, const QString& remark)
    {
        if (trace_)
            trace_->step(block, pointer, remark);
    }
    // The result carries the block reached so far, which is empty when the checks refused the
    // save.
    SaveResult stop(const QString& focus = {}) const { return SaveResult{false, block_, focus}; }

    // ------------------------------------------------------------ blocks
    SaveResult block100();
    SaveResult block300();
    SaveResult block4xx();
    SaveResult block600();
    SaveResult block700();

    // ------------------------------------------------------------ writes
    void block200() const;
    MoveCodes codes(qint64 ngenuscd, qint64 nspeciescd) const;
    void rehome(qint64 ngenuscd, qint64 nspeciescd, bool doGs, Destination* dest);
    void commonStep(qint64 ngenuscd, bool keepTargetFamily);
    QVariantMap plantFields() const;
    QString addFamily() const;
    void finish(const QString& fixcode);
    void showBoxes() const;

    Session& s_;
    const db::Database& db_;
    Prompter& p_;
    RenameChildren& children_;
    const RenamePlant& old_;
    const NewPlantName& nu_;
    RenameTrace* trace_;

    // Set at the start of each block and refined to 410 or 450 in the species change; the caller
    // gets it in the result.
    QString block_;
    // This and the next two are worked out by checks() and read by the writing steps, so no block
    // may run before it.
    QString cultivar_;
    QString sspcode_;
    QString familycd_;
    QString addFamily_; // a family to add with the save
    // Filled while the transaction is open and shown by finish(), so no box holds it open and none
    // reports changes before they are committed.
    QVector<Box> boxes_;
};

QString genusMissingNotice()
{
    return QStringLiteral("ERROR:- Gendata record not found");
}

// No value means no live genus row; a genus without notes gives three empty texts instead.
std::optional<GenusNotes> genusNotes(const db::Database& db, qint64 genuscd)
{
    db::Statement st =
        db.prepare(QStringLiteral("SELECT genusrem, culture, proponotes FROM gendata WHERE genuscd = ? "
                                  "AND deleted = 0 ORDER BY recno LIMIT 1"));
    st.bind(1, genuscd);
    if (!st.next())
        return std::nullopt;
    return GenusNotes{st.text(0), st.text(1), st.text(2)};
}

// Gives 0 when the genus has no live row, which callers must test before using it as a record
// number.
qint64 genusRecno(const db::Database& db, qint64 genuscd)
{
    return db
        .scalar(QStringLiteral(
                    "SELECT recno FROM gendata WHERE genuscd = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
                {genuscd})
        .toLongLong();
}

// A new genus code equal to s_.initno goes to block 100, which settles whether the whole genus is
// renamed or a new one made. Otherwise the codes decide. From genus 12, species 3: a target of 12
// and 3 leads to block 300, 12 and 5 to 4xx, and genus 20 to 700 whatever the species.
SaveResult Saver::run()
{
    QString focus;
    if (!checks(focus))
        return stop(focus);
    // Traced after the checks and before the first write, so a refused save leaves the previous
    // trace as it was.
    if (trace_) {
        trace_->plant.tracePlant(db_, old_.plantno, true, QStringLiteral("Before"));
        trace_->steps.clear();
    }
    if (nu_.ngenuscd == s_.initno)
        return block100();
    if (nu_.ngenuscd == old_.genuscd)
        return nu_.nspeciescd == old_.speciescd ? block300() : block4xx();
    return block700();
}

// Writes nothing to the database, so a refusal here needs no undoing. Besides testing, it fills
// the stored forms of cultivar, subspecies code and family.
bool Saver::checks(QString& focus)
{
    if (refuseReadOnly(s_, p_))
        return false;
    if (nu_.genus.trimmed().isEmpty()) {
        p_.message(QStringLiteral("Genus cannot be blank"), kWarning, Icon::Exclamation);
        focus = kFocusGenus;
        return false;
    }
    // The first refusal found is the one shown. No focus is named for it, so the result comes back
    // with an empty one.
    if (nu_.complexName) {
        QString refusal;
        if (nu_.fullName.trimmed().isEmpty())
            refusal = QStringLiteral("You have not entered a Complex New Name");
        else if (genusInFirstThree(nu_.fullName, nu_.genus))
            refusal = QStringLiteral("Do not include the Genus name in the Full Name");
        else if (genusInFirstThree(nu_.shortName, nu_.genus))
            refusal = QStringLiteral("Do not include the Genus name in the Short Name");
        if (!refusal.isEmpty()) {
            p_.message(refusal, kWarning, Icon::Question);
            return false;
        }
    }
    // Both must be set before noChange() and duplicate(), which compare these forms and not the
    // raw boxes. A subspecies code has no meaning without a subspecies and is dropped with it.
    cultivar_ = storedCultivar(nu_.cultivarBox);
    sspcode_ = nu_.subspecies.trimmed().isEmpty() ? QString() : nu_.sspcode.trimmed();

    if (noChange()) {
        p_.message(QStringLiteral("No changes to save"), kWarning, Icon::Exclamation);
        focus = kFocusSubspecies;
        return false;
    }

    // Concerns a move into a genus that already has a code; a name under s_.initno gets its own
    // questions in blocks 100 and 600.
    const bool otherGenus = nu_.ngenuscd != old_.genuscd && nu_.ngenuscd != s_.initno;
    if (old_.hasdivs && old_.oneOldGC && otherGenus &&
        p_.ask(QStringLiteral(
                   "This is the last plant in this Genus\n\nCategory/Division records exist and will be "
                   "deleted\n\nDo you wish to continue"),
               kDecision, Icon::Question, Buttons::YesNo, Answer::No) != Answer::Yes) {
        focus = kFocusSubspecies;
        return false;
    }

    // An untouched box keeps the stored code. This matters when the box shows "Invalid Family":
    // that text is not looked up or offered as a new family, and the code stays as it was.
    if (same(nu_.family, old_.family)) {
        familycd_ = old_.familycd;
    } else if (nu_.family.trimmed().isEmpty()) {
        familycd_.clear(); // an emptied box takes the family away; a nameless family is never made
    } else if (const auto f = plantdata::familyByName(db_, {}, nu_.family.trimmed())) {
        familycd_ = plantdata::familyCode(f->ucode, f->famno);
    } else if (!plantdata::newFamilyNo(db_)) {
        // Free numbers are tested before the question, so the user is not asked to add a family
        // that could get no number.
        p_.message(plantdata::familyNumbersUsedUpMessage(), kWarning, Icon::Exclamation);
        return false;
    } else if (p_.ask(QStringLiteral("Family:- ") + nu_.family.trimmed() +
                          QStringLiteral(
                              "\n\nThis is a NEW family name\n\nDo you wish to ADD this Family to your "
                              "database?"),
                      kDecision, Icon::Question, Buttons::YesNo, Answer::No) == Answer::Yes) {
        // Just the wish is noted here. The family row is made inside the transaction by
        // addFamily(), so stopping at a later question leaves no stray family behind.
        addFamily_ = nu_.family.trimmed();
    } else {
        p_.message(QStringLiteral("Changes were NOT saved\n\nOperation aborted"),
                   QStringLiteral("Warning..."), Icon::Exclamation);
        return false;
    }

    // Runs last, as it needs the cultivar in its stored form.
    if (duplicate()) {
        focus = kFocusSubspecies;
        return false;
    }
    return true;
}

// Covers what the user can edit. A field added to the screen must be compared here as well, or a
// change to it alone is refused as nothing to save.
bool Saver::noChange() const
{
    // With the complex name switched off, both parts compare as empty, so switching off a stored
    // complex name counts as a change.
    const QString full = nu_.complexName ? nu_.fullName.trimmed() : QString();
    const QString shortName = nu_.complexName ? nu_.shortName.trimmed() : QString();
    const OddName oldOdd = splitOddName(old_.oddname);
    return same(nu_.family, old_.family) && same(nu_.genus, old_.genus) && same(nu_.species, old_.species) &&
           same(nu_.subspecies, old_.subspecies) && same(nu_.comname, old_.comname) &&
           same(nu_.colour, old_.colour) && same(sspcode_, old_.sspcode) && same(cultivar_, old_.cultivar) &&
           hybridMark(nu_.hybridG) == hybridMark(old_.hybridG) &&
           hybridMark(nu_.hybridSP) == hybridMark(old_.hybridSP) &&
           nu_.groupName.trimmed() == nu_.oldGroupName.trimmed() && full == oldOdd.full &&
           shortName == oldOdd.shortName && same(nu_.collector, old_.collector) &&
           same(nu_.coauflag, old_.coauflag);
}

// Finds another live plant with the same genus, species, subspecies, cultivar, colour and
// collector, compared by folded keys. The plant's own record is excluded, so a change of letter
// case does not collide with itself. The common name and complex name play no part: two plants
// that differ only there are still duplicates.
bool Saver::duplicate()
{
    db::Statement st = db_.prepare(QStringLiteral(
        "SELECT genus, species, subspecies, cultivar, colour FROM plants WHERE deleted = 0 AND recno <> ? "
        "AND "
        "upper_genus = ? AND upper_species = ? AND upper_subspecies = ? AND upper_cultivar = ? AND "
        "mupper(colour) = ? AND mupper(collector) = ? ORDER BY recno LIMIT 1"));
    st.bind(1, old_.recno)
        .bind(2, text::foldKey(nu_.genus.trimmed()))
        .bind(3, text::foldKey(nu_.species.trimmed()))
        .bind(4, text::foldKey(nu_.subspecies.trimmed()))
        .bind(5, text::foldKey(cultivar_))
        .bind(6, text::foldKey(nu_.colour.trimmed()))
        .bind(7, text::foldKey(nu_.collector.trimmed()));
    if (!st.next())
        return false;
    p_.message(
        QStringLiteral("\n\n\n\n      Genus Name:- ") + st.text(0) + QStringLiteral("\n    Species Name:- ") +
            st.text(1) + QStringLiteral("\nSub-Species Name:- ") + st.text(2) +
            QStringLiteral("\n   Cultivar Name:- '") + st.text(3) + QStringLiteral("'\n          Colour:- ") +
            st.text(4) + QStringLiteral("\n\nA plant with these details already exists in your database"),
        kWarning, Icon::Exclamation);
    return true;
}

// ---------------------------------------------------------------- writes

void Saver::block200() const
{
    // Species code 1 is the blank species, whose row may be missing. It is made at the start of
    // the transaction so that the later steps can find it; other species codes are left alone.
    if (old_.speciescd != 1 || speciesRow(db_, old_.genuscd, 1))
        return;
    db_.insert(QStringLiteral("specdata"),
               {{QStringLiteral("genuscd"), old_.genuscd}, {QStringLiteral("speciescd"), 1}});
}

// The two oneOld flags come from the plant as read before the save and so describe the old place
// before the move.
MoveCodes Saver::codes(qint64 ngenuscd, qint64 nspeciescd) const
{
    MoveCodes c;
    c.plantno = old_.plantno;
    c.genuscd = old_.genuscd;
    c.speciescd = old_.speciescd;
    c.ngenuscd = ngenuscd;
    c.nspeciescd = nspeciescd;
    c.oneOldGC = old_.oneOldGC;
    c.oneOldSC = old_.oneOldSC;
    return c;
}

// Grades and care months follow the plant; the plant's row must already
// carry its new codes.
void Saver::rehome(qint64 ngenuscd, qint64 nspeciescd, bool doGs, Destination* dest)
{
    const MoveCodes c = codes(ngenuscd, nspeciescd);
    // Grades are read before any are written, since writing changes the rows this lookup goes by.
    // doGs is passed as true when the genus code changes (blocks 600 and 700) and false when it
    // stays (100 and 4xx), where genus-level grades still apply.
    QVector<GradeMove> grades = readGradeMoves(db_, c, doGs);
    const Destination d = countAtDestination(db_, c);
    // A destination without a plant is reported, but the writes below still run.
    if (!d.found)
        boxes_.append(Box{noDestinationMessage(), QStringLiteral("WARNING")});
    else if (s_.devmode)
        boxes_.append(Box{moveCountsMessage(c, d), QStringLiteral("TEST information")});
    writeGradeMoves(db_, c, d, grades);
    const QVector<CareMove> care = moveCareMonths(db_, c, d, doGs);
    step(QStringLiteral("setonenews"), QString::number(grades.size()),
         QStringLiteral("oneNewGC=%1 oneNewSC=%2 newDivCd=%3 months=%4")
             .arg(d.oneNewGC)
             .arg(d.oneNewSC)
             .arg(d.newDivCd)
             .arg(care.size()));
    // Block 600 passes null, as its new genus has no divisions to fit the plant into.
    if (dest)
        *dest = d;
}

// Genus, species, their codes and divcd are left out because the block in charge writes them. An
// empty oddname clears a complex name that was switched off.
QVariantMap Saver::plantFields() const
{
    return {
        {QStringLiteral("colour"), nu_.colour},
        {QStringLiteral("subspecies"), nu_.subspecies},
        {QStringLiteral("cultivar"), cultivar_},
        {QStringLiteral("comname"), nu_.comname},
        {QStringLiteral("group"), nu_.groupCode},
        {QStringLiteral("sspcode"), sspcode_},
        {QStringLiteral("collector"), nu_.collector.trimmed()},
        {QStringLiteral("coauflag"), nu_.coauflag.trimmed()},
        {QStringLiteral("lastupdate"), s_.today},
        {QStringLiteral("oddname"), nu_.complexName ? joinOddName(nu_.fullName, nu_.shortName) : QString()}};
}

// The closing writes shared by blocks 300, 4xx, 600 and 700, inside their transaction: the plant's
// remaining fields, then family and hybrid mark on the genus row. Block 100 writes these itself
// and does not come here.
void Saver::commonStep(qint64 ngenuscd, bool keepTargetFamily)
{
    db_.update(QStringLiteral("plants"), old_.recno, plantFields());
    QString familycd = familycd_;
    if (!addFamily_.isEmpty())
        familycd = addFamily();
    const qint64 g = genusRecno(db_, ngenuscd);
    // Returning without an error lets the calling block go on to its commit, so the plant's
    // changes are kept, as the box says.
    if (g == 0) {
        boxes_.append(
            Box{QStringLiteral("ERROR:- NEW GENDATA record was not found\n\nOther changes have been saved"),
                QStringLiteral("Confirmation")});
        return;
    }
    QVariantMap set{{QStringLiteral("hybridg"), hybridMark(nu_.hybridG)}};
    const QString stored =
        db_.scalar(QStringLiteral("SELECT familycd FROM gendata WHERE recno = ?"), {g}).toString();
    const bool familyChanged = !same(nu_.family, old_.family);
    // The family belongs to the genus row, so writing it affects all plants of the genus. With
    // keepTargetFamily set, a stored code that merely differs is not enough. Example: a plant of
    // family "U 12" joins a genus of "U 30". If the family box was left alone, the genus keeps "U
    // 30"; if the user changed it, the new code is written.
    if (!same(stored, familycd) && (!keepTargetFamily || familyChanged)) {
        set.insert(QStringLiteral("familycd"), familycd);
        boxes_.append(
            Box{QStringLiteral("Changes were saved\n\nFamily changes apply to ALL plants in this Genus"),
                QStringLiteral("Confirmation...")});
    }
    db_.update(QStringLiteral("gendata"), g, set);
    step(QStringLiteral("end"), QStringLiteral("end"), QStringLiteral("Common code executed"));
}

// The family the user agreed to add: origin U, or I on the maker's installation.
QString Saver::addFamily() const
{
    // The number is fetched again inside the transaction. Should none be left by now, the
    // exception ends the save before its commit is reached.
    const auto famno = plantdata::newFamilyNo(db_);
    if (!famno)
        throw db::DbError(db::code::Sql, plantdata::familyNumbersUsedUpMessage(),
                          QStringLiteral("addFamily"));
    const QString ucode = s_.hollisfernguy ? QStringLiteral("I") : QStringLiteral("U");
    db_.insert(QStringLiteral("families"), {{QStringLiteral("family"), addFamily_},
                                            {QStringLiteral("famno"), *famno},
                                            {QStringLiteral("ucode"), ucode}});
    return plantdata::familyCode(ucode, *famno);
}

// Must follow the commit: the trace reads the plant as saved, and the queued boxes tell of
// completed changes.
void Saver::finish(const QString& fixcode)
{
    if (trace_)
        trace_->plant.tracePlant(db_, old_.plantno, false, fixcode);
    showBoxes();
}

void Saver::showBoxes() const
{
    for (const Box& b : boxes_) {
        if (b.ms > 0)
            p_.notice(b.text, b.title, b.icon, b.ms);
        else
            p_.message(b.text, b.title, b.icon);
    }
}

// ---------------------------------------------------------------- blocks

SaveResult Saver::block100()
{
    // Handles a genus name without a code of its own. Yes renames the genus in place, so its code
    // and its other plants' species codes stay. Any other answer leads to block 600, which splits
    // this plant off into a new genus.
    block_ = QStringLiteral("100");
    const Answer all =
        p_.ask(QStringLiteral("OLD Genus name:- ") + old_.genus.trimmed() + QStringLiteral("\n\nThere are ") +
                   QString::number(old_.plantcount) +
                   QStringLiteral(" plants with this name\n\nDo you wish to change all of them to "
                                  "the new Genus name (") +
                   text::rtrim(nu_.genus) + QStringLiteral(" )"),
               kDecision, Icon::Question, Buttons::YesNo, Answer::No);
    if (all != Answer::Yes) {
        // A name that matches the old one by key is a mere respelling. Splitting the plant off
        // would then make two genera of the same name, so this stops.
        if (text::keyEquals(nu_.genus.trimmed(), old_.genus.trimmed())) {
            p_.message(QStringLiteral("Changing Genus Name:\n\nOld Genus Name: ") + old_.genus.trimmed() +
                           QStringLiteral("\nNEW Genus Name: ") + nu_.genus.trimmed() +
                           QStringLiteral("\n\nINVALID: You cannot have two Genera of the same Name\n"
                                          "If you wish to Change to this name you must change\n"
                                          "all plants in the Genus in one operation. Try again"),
                       QStringLiteral("Operation Aborted"), Icon::Question);
            return stop();
        }
        step(QStringLiteral("100"), QStringLiteral("3"), QStringLiteral("No to all: a genus of its own"));
        return block600();
    }
    const qint64 gRow = genusRecno(db_, old_.genuscd);
    if (gRow == 0) {
        // Nothing can be renamed without the genus row: say so rather than count records.
        p_.notice(genusMissingNotice(), kWarning, Icon::Exclamation, 3000);
        return stop();
    }

    // The species the plant takes in its renamed genus.
    qint64 x = 0;
    bool newSpecies = false;
    const bool named = !nu_.species.trimmed().isEmpty();
    if (!named) {
        // In a genus with divisions, a plant without a species uses its division code as species
        // code: division 4 gives species code 4. Without a division it takes 1, the blank species.
        x = old_.hasdivs && old_.divcd != 0 ? old_.divcd : 1;
    } else {
        // The search runs under the old genus code, which the renamed genus keeps. If several rows
        // match by key, the lowest species code wins.
        db::Statement st =
            db_.prepare(QStringLiteral("SELECT speciescd, species FROM specdata WHERE genuscd = ? "
                                       "AND deleted = 0 ORDER BY speciescd, recno"));
        st.bind(1, old_.genuscd);
        while (st.next()) {
            if (text::keyEquals(st.text(1), nu_.species.trimmed())) {
                x = st.integer(0);
                break;
            }
        }
        // A code still at 0 means no row matched, so the species is new to this genus.
        newSpecies = x == 0;
    }

    db::Transaction tx(db_);
    if (newSpecies) {
        // The new code is drawn inside the transaction that uses it. The new row starts with a
        // copy of the old species' notes, and the old row remains for its other plants.
        x = plantdata::newSpeciesCode(db_, old_.genuscd);
        const auto oldRow = speciesRow(db_, old_.genuscd, old_.speciescd);
        db_.insert(QStringLiteral("specdata"),
                   {{QStringLiteral("genuscd"), old_.genuscd},
                    {QStringLiteral("speciescd"), x},
                    {QStringLiteral("species"), nu_.species},
                    {QStringLiteral("hybridsp"), hybridMark(nu_.hybridSP)},
                    {QStringLiteral("spknowledg"), oldRow ? oldRow->notes : QString()}});
        step(QStringLiteral("100"), QStringLiteral("4"), QStringLiteral("New species code %1").arg(x));
    }
    // This block does not run commonStep(), so a new family, the family code and the hybrid mark
    // are written here.
    QString familycd = familycd_;
    if (!addFamily_.isEmpty())
        familycd = addFamily();
    db_.update(QStringLiteral("gendata"), gRow,
               {{QStringLiteral("genus"), nu_.genus},
                {QStringLiteral("familycd"), familycd},
                {QStringLiteral("hybridg"), hybridMark(nu_.hybridG)}});
    // The name key goes with the name, as a row's write sets it: the table
    // layer then has only a letter-case change's keys to fill again.
    const QString genus = text::rtrim(nu_.genus);
    // Matches by genus code, so the count shown to the user includes the plant in edit.
    const int renamed = db_.exec(QStringLiteral("UPDATE plants SET genus = ?, %1 = ? WHERE genuscd = ? AND "
                                                "deleted = 0")
                                     .arg(db::keyColumn(QStringLiteral("genus"))),
                                 {genus, text::foldKey(genus), old_.genuscd});
    QVariantMap fields = plantFields();
    fields.insert(QStringLiteral("speciescd"), x);
    fields.insert(QStringLiteral("species"), nu_.species);
    db_.update(QStringLiteral("plants"), old_.recno, fields);
    // With the species code unchanged, grades and care months already sit under the right codes.
    // The division is fitted just for a named species, since an unnamed one got its code from the
    // division itself.
    if (x != old_.speciescd) {
        Destination d;
        rehome(old_.genuscd, x, false, &d);
        if (old_.hasdivs && named && moveToSpeciesDivision(db_, old_.recno, old_.divcd, d))
            boxes_.append(Box{divisionChangedMessage(), kWarning});
    }
    tx.commit();
    step(QStringLiteral("100"), QStringLiteral("600"), QStringLiteral("Multi Genus change. Completed"));
    boxes_.append(
        Box{QStringLiteral("Changes have been made to ") + QString::number(renamed) +
                QStringLiteral(" records\n\nAny other changes to plant in edit have also been saved"),
            QStringLiteral("Confirmation")});
    finish(QStringLiteral("endmulti"));
    return SaveResult{true, block_, {}};
}

// Both codes stay, so nothing needs re-homing; the spelling of the genus and the shared fields are
// what can change.
SaveResult Saver::block300()
{
    block_ = QStringLiteral("300");
    const bool respelt = !same(old_.genus, nu_.genus);
    // Looked up before the transaction, so a respelling that has no genus row to go to stops with
    // nothing written. Without a respelling, commonStep() reports a missing row instead.
    const qint64 gRow = respelt ? genusRecno(db_, old_.genuscd) : 0;
    if (respelt && gRow == 0) {
        p_.notice(genusMissingNotice(), kWarning, Icon::Exclamation, 3000);
        return stop();
    }
    db::Transaction tx(db_);
    block200();
    if (respelt) {
        db_.update(QStringLiteral("plants"), old_.recno, {{QStringLiteral("genus"), nu_.genus}});
        db_.update(QStringLiteral("gendata"), gRow, {{QStringLiteral("genus"), nu_.genus}});
    }
    commonStep(old_.genuscd, false);
    tx.commit();
    finish(QStringLiteral("endcomon"));
    return SaveResult{true, block_, {}};
}

// The plant changes species within its genus. The target code is settled first, because it may
// turn out to be the present one, and the notes are planned against the final code.
SaveResult Saver::block4xx()
{
    block_ = QStringLiteral("4xx");
    qint64 nsp = nu_.nspeciescd;
    bool fitDivision = old_.hasdivs;
    // Example: a plant in division 6 whose species is emptied arrives with code 1 and gets 6. If
    // its species code is already 6, block 300 takes over.
    if (old_.hasdivs && old_.divcd != 0 && nsp == 1) {
        // A plant without a species stays in its division by its code.
        nsp = old_.divcd;
        // The species code now follows the division, so the division must not be fitted to the
        // species in turn.
        fitDivision = false;
    }
    if (nsp == old_.speciescd)
        return block300(); // the division code is the species it already has
    const qint64 gRow = genusRecno(db_, old_.genuscd);
    if (gRow == 0) {
        p_.notice(genusMissingNotice(), kWarning, Icon::Exclamation, 3000);
        return stop();
    }

    block_ = old_.oneOldSC ? QStringLiteral("410") : QStringLiteral("450");
    // The plan only reads, so it can come before the merge screen and the transaction. The plant
    // still has its old code here, as the plan's count of users requires.
    NotesCarry carry = planNotesCarry(db_, old_.genuscd, old_.speciescd, nsp);
    if (carry.action == NotesCarry::Action::Merge) {
        const auto merged = children_.mergeSpeciesNotes(
            SpeciesMergeRequest{old_.genuscd, nsp, nu_.newnaonly, nu_.species, old_.plantno, old_.genuscd,
                                old_.speciescd, old_.genus});
        // Nothing has been written yet, so giving up the merge needs no undoing.
        if (!merged) {
            step(block_, QStringLiteral("3"), QStringLiteral("Species notes merge aborted"));
            return stop(kFocusSubspecies);
        }
        carry.notes = *merged;
    }
    bool removeOld = false;
    // Runs when no other plant has the old species. The blank species has no name to ask about and
    // is decided by a query; for a named one the user chooses.
    if (old_.oneOldSC) {
        if (old_.speciescd == 1)
            removeOld = !blankSpeciesStillUsed(db_, old_.genuscd, old_.recno);
        else
            removeOld =
                p_.ask(unusedSpeciesQuestion(old_.genus, old_.species), QStringLiteral("Decision time"),
                       Icon::Question, Buttons::YesNo, Answer::Yes) == Answer::Yes;
    }

    db::Transaction tx(db_);
    block200();
    if (applyNotesCarry(db_, old_.genuscd, old_.speciescd, nsp, nu_.species, carry))
        boxes_.append(Box{QStringLiteral("New species record added"), QStringLiteral("Information"),
                          Icon::Information});
    if (removeOld) {
        removeSpeciesNotes(db_, old_.genuscd, old_.speciescd, false);
        step(QStringLiteral("unusedspcd"), block_, QStringLiteral("Old species row removed"));
    }
    db_.update(QStringLiteral("gendata"), gRow, {{QStringLiteral("genus"), nu_.genus}});
    // Comes before rehome(), which counts the plant at its destination under these codes.
    db_.update(QStringLiteral("plants"), old_.recno,
               {{QStringLiteral("genus"), nu_.genus},
                {QStringLiteral("species"), nu_.species},
                {QStringLiteral("speciescd"), nsp}});
    Destination d;
    rehome(old_.genuscd, nsp, false, &d);
    if (fitDivision && moveToSpeciesDivision(db_, old_.recno, old_.divcd, d))
        boxes_.append(Box{divisionChangedMessage(), kWarning});
    commonStep(old_.genuscd, false);
    tx.commit();
    finish(QStringLiteral("endcomon"));
    return SaveResult{true, block_, {}};
}

// Splits the plant off into a new genus after the user declined to rename the whole one. Notes of
// the old genus are copied, not moved, and the old genus row stays.
SaveResult Saver::block600()
{
    block_ = QStringLiteral("600");
    const auto oldNotes = genusNotes(db_, old_.genuscd);
    if (!oldNotes)
        return stop();
    const auto oldSpecies = speciesRow(db_, old_.genuscd, old_.speciescd);
    // Block 200 makes the blank species' row when it is missing.
    if (!oldSpecies && old_.speciescd != 1) {
        p_.notice(old_.oneOldSC ? QStringLiteral("1 ERROR:-Original SPECDATA record not found")
                                : QStringLiteral("2 ERROR:-Original SPECDATA record not found"),
                  kWarning, Icon::Exclamation, 3000);
        return stop(old_.oneOldSC ? QString() : kFocusSubspecies);
    }
    // The new genus starts without divisions, so a plant that has one must give it up. Plants with
    // divcd 0 lose nothing and are not asked.
    const bool leaveDivision = old_.hasdivs && old_.divcd != 0;
    if (leaveDivision &&
        p_.ask(
            QStringLiteral("This plant is associated with a Division\n\nIf you continue the Division details "
                           "will be lost\n\nDo you wish to continue ?"),
            kWarning, Icon::Question, Buttons::YesNo, Answer::No) != Answer::Yes)
        return stop();
    // The new genus has no species yet, so the codes can be fixed: 1 for the blank species, 2 for
    // the first named one.
    const qint64 nsp = nu_.species.trimmed().isEmpty() ? 1 : 2;

    db::Transaction tx(db_);
    block200();
    const qint64 ngc = plantdata::newGenusCode(db_);
    step(QStringLiteral("600"), QStringLiteral("3"), QStringLiteral("New genus code %1").arg(ngc));
    // Family code and hybrid mark are not set here; commonStep() adds them below.
    db_.insert(QStringLiteral("gendata"), {{QStringLiteral("genuscd"), ngc},
                                           {QStringLiteral("genus"), nu_.genus},
                                           {QStringLiteral("genusrem"), oldNotes->genusrem},
                                           {QStringLiteral("culture"), oldNotes->culture},
                                           {QStringLiteral("proponotes"), oldNotes->proponotes}});
    // Read again because block200() may just have made the blank species' row.
    const auto row = speciesRow(db_, old_.genuscd, old_.speciescd);
    // Alone in its species, the plant takes the row along, notes included, and nothing is left
    // behind under the old genus. Otherwise the other plants still need that row, so a new one is
    // made with a copy of the notes.
    if (old_.oneOldSC && row) {
        db_.update(QStringLiteral("specdata"), row->recno,
                   {{QStringLiteral("genuscd"), ngc},
                    {QStringLiteral("speciescd"), nsp},
                    {QStringLiteral("species"), nu_.species},
                    {QStringLiteral("hybridsp"), hybridMark(nu_.hybridSP)}});
    } else {
        db_.insert(QStringLiteral("specdata"),
                   {{QStringLiteral("genuscd"), ngc},
                    {QStringLiteral("speciescd"), nsp},
                    {QStringLiteral("species"), nu_.species},
                    {QStringLiteral("hybridsp"), hybridMark(nu_.hybridSP)},
                    {QStringLiteral("spknowledg"), row ? row->notes : QString()}});
    }
    QVariantMap moved{{QStringLiteral("genus"), nu_.genus},
                      {QStringLiteral("species"), nu_.species},
                      {QStringLiteral("genuscd"), ngc},
                      {QStringLiteral("speciescd"), nsp}};
    if (leaveDivision)
        moved.insert(QStringLiteral("divcd"), 0);
    db_.update(QStringLiteral("plants"), old_.recno, moved);
    // The genus code changes, so genus-level grades must be carried too; hence the true.
    rehome(ngc, nsp, true, nullptr);
    commonStep(ngc, false);
    tx.commit();
    finish(QStringLiteral("endcomon"));
    return SaveResult{true, block_, {}};
}

// Moves the plant into another existing genus. Divisions are decided first, since that can change
// the species code, then notes are merged, and after that the writing starts. When the plant was
// the last of its genus, the old genus is cleared away in the same transaction.
SaveResult Saver::block700()
{
    block_ = QStringLiteral("700");
    const qint64 ngc = nu_.ngenuscd;
    qint64 nsp = nu_.nspeciescd;
    const bool newHasDivs = plantdata::genusHasDivisions(db_, ngc);
    const auto oldNotes = genusNotes(db_, old_.genuscd);
    if (!oldNotes)
        return stop();

    // Division codes belong to a genus, so in a genus with divisions the plant starts from 0 and
    // is fitted after the move.
    qint64 divcd = newHasDivs ? 0 : old_.divcd;
    enum class Divisions { Stay, Move, Remove } divisions = Divisions::Stay;
    if (!newHasDivs && old_.hasdivs && old_.oneOldGC) {
        const Answer keep = p_.ask(
            QStringLiteral("This is the last plant in the Genus\nThe OLD Genus had divisions\n"
                           "The NEW Genus does NOT have Divisions\n"
                           "If you click on the Yes button below, the OLD Genus divisions\n"
                           "will be transferred to the NEW Genus\n"
                           "If you click on the No button below, the OLD Genus divisions\n"
                           "will be DELETED from the system\n\nYes is recommended\n"
                           "Choose Yes or No (read above before proceeding)"),
            QStringLiteral("IMPORTANT DECISION REQUIRED"), Icon::Question, Buttons::YesNo, Answer::Yes);
        if (keep == Answer::Yes) {
            divisions = Divisions::Move;
            // Same rule as in block 4xx: a plant without a species goes by its division code. With
            // division 5 moved along, species code 1 becomes 5.
            if (old_.divcd != 0 && nsp == 1)
                nsp = old_.divcd;
        } else {
            divisions = Divisions::Remove;
            if (old_.divcd != 0) {
                divcd = 0;
                boxes_.append(Box{QStringLiteral("Division references have been deleted for OLD Genus)"),
                                  QStringLiteral("Information")});
            }
        }
    }

    const auto oldSpecies = speciesRow(db_, old_.genuscd, old_.speciescd);
    const bool speciesNotes = oldSpecies && !oldSpecies->notes.trimmed().isEmpty();
    // Tested with the final nsp, before any screen opens: old notes need a row in the new species
    // to be merged with.
    if (speciesNotes && !speciesRow(db_, ngc, nsp)) {
        p_.notice(QStringLiteral("ERROR:- New SPECDATA record not found"), kWarning, Icon::Exclamation, 2000);
        return stop();
    }
    std::optional<GenusNotes> acceptedGenus;
    // One non-blank note among the three is enough to need the merge; with all blank the new genus
    // keeps its notes without a question.
    if (!oldNotes->genusrem.trimmed().isEmpty() || !oldNotes->culture.trimmed().isEmpty() ||
        !oldNotes->proponotes.trimmed().isEmpty()) {
        acceptedGenus = children_.mergeGenusNotes(
            GenusMergeRequest{ngc, nu_.newnaonly, nu_.genus, old_.plantno, old_.genuscd, old_.genus});
        if (!acceptedGenus) {
            step(QStringLiteral("700"), QStringLiteral("4"), QStringLiteral("Genus notes merge aborted"));
            return stop(kFocusSubspecies);
        }
    }
    std::optional<QString> acceptedSpecies;
    if (speciesNotes) {
        acceptedSpecies = children_.mergeSpeciesNotes(SpeciesMergeRequest{
            ngc, nsp, nu_.newnaonly, nu_.species, old_.plantno, old_.genuscd, old_.speciescd, old_.genus});
        if (!acceptedSpecies) {
            step(QStringLiteral("700"), QStringLiteral("5"), QStringLiteral("Species notes merge aborted"));
            return stop(kFocusSubspecies);
        }
    }

    // All questions and merges are answered by now, so the writes run through without waiting for
    // the user.
    db::Transaction tx(db_);
    block200();
    if (divisions == Divisions::Move)
        moveDivisionsToGenus(db_, old_.genuscd, ngc);
    else if (divisions == Divisions::Remove)
        removeDivisions(db_, old_.genuscd);
    if (acceptedGenus) {
        const QVariantMap notes{{QStringLiteral("genusrem"), acceptedGenus->genusrem},
                                {QStringLiteral("culture"), acceptedGenus->culture},
                                {QStringLiteral("proponotes"), acceptedGenus->proponotes}};
        // The accepted notes go into the live genus row, or into a new one when the genus code has
        // none.
        if (const qint64 g = genusRecno(db_, ngc)) {
            db_.update(QStringLiteral("gendata"), g, notes);
        } else {
            QVariantMap row = notes;
            row.insert(QStringLiteral("genuscd"), ngc);
            row.insert(QStringLiteral("genus"), nu_.genus);
            db_.insert(QStringLiteral("gendata"), row);
        }
    }
    if (acceptedSpecies)
        writeSpeciesNotes(db_, ngc, nsp, nu_.species, *acceptedSpecies);
    // Runs after the accepted notes are stored, as it marks the species rows of the old genus
    // deleted, notes included. The genus row is known to exist, since oldNotes was read from it.
    if (old_.oneOldGC) {
        db_.markDeleted(QStringLiteral("gendata"), genusRecno(db_, old_.genuscd));
        removeSpeciesNotes(db_, old_.genuscd, old_.speciescd, true);
        removeCareNotes(db_, old_.genuscd);
        removeConditionNotes(db_, old_.genuscd);
        // With divisions on both sides the question above was not asked, so the old ones are
        // removed here, as the user agreed in checks().
        if (old_.hasdivs && newHasDivs)
            removeDivisions(db_, old_.genuscd);
        step(QStringLiteral("700"), QStringLiteral("6"), QStringLiteral("Old genus removed"));
    } else if (old_.oneOldSC) {
        removeSpeciesNotes(db_, old_.genuscd, old_.speciescd, false);
    }
    db_.update(QStringLiteral("plants"), old_.recno,
               {{QStringLiteral("genus"), nu_.genus},
                {QStringLiteral("species"), nu_.species},
                {QStringLiteral("genuscd"), ngc},
                {QStringLiteral("speciescd"), nsp},
                {QStringLiteral("divcd"), divcd}});
    Destination d;
    rehome(ngc, nsp, true, &d);
    // The moved division code goes to all live plants of the new species, which keeps the rule
    // that a species lies in one division. Example: divcd 5 with ngc 20 and nsp 3 sets 5 on each
    // plant of species 3 in genus 20.
    if (divisions == Divisions::Move && divcd != 0)
        db_.exec(
            QStringLiteral("UPDATE plants SET divcd = ? WHERE genuscd = ? AND speciescd = ? AND deleted = 0"),
            {divcd, ngc, nsp});
    if (newHasDivs) {
        // The plant follows another plant of its new species. Without a division to copy, divcd
        // stays at the 0 written above and the user is told.
        if (d.newDivCd > 0) {
            db_.update(QStringLiteral("plants"), old_.recno, {{QStringLiteral("divcd"), d.newDivCd}});
            boxes_.append(
                Box{QStringLiteral("Division references have been made to suit the structure in the New "
                                   "Genus)"),
                    kWarning});
        } else {
            boxes_.append(Box{
                QStringLiteral("This plant could not be assigned to a division in the new Genus"), kWarning});
        }
    }
    // True protects the family of the genus being joined: it changes only if the user edited the
    // family box.
    commonStep(ngc, true);
    tx.commit();
    finish(QStringLiteral("endcomon"));
    return SaveResult{true, block_, {}};
}

} // namespace

// The Saver lives for this one call, so each save starts with an empty box queue and no pending
// family.
SaveResult saveRename(Session& s, Prompter& prompter, RenameChildren& children, const RenamePlant& old,
                      const NewPlantName& name, RenameTrace* trace)
{
    return Saver(s, prompter, children, old, name, trace).run();
}

} // namespace mb::taxonomy
