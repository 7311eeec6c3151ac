// The plant finder's commands: the searches, Select, Duplicate, the copies
// between the databases, Add NEW plant, Google and the master choice.

#include "frame/Messages.h"
#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/WebPhotoSearchContract.h"
#include "plantadd/screens/AddPlantContract.h"
#include "plantadd/screens/PlantFinderScreen.h"
#include "plantdata/AddFromMaster.h"
#include "plantdata/PlantIdentity.h"
#include "plantdata/screens/MasterChooserContract.h"
#include "platform/db/TextRules.h"
#include "platform/prompter/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace mb::plantadd {

namespace {

const QString kWarning = QStringLiteral("Warning");
const QString kXXXX = QStringLiteral("XXXX");

} // namespace

// ---------------------------------------------------------------- searches

void PlantFinderScreen::within()
{
    {
        const QSignalBlocker a(hybridX_);
        const QSignalBlocker b(hybridP_);
        hybridX_->setChecked(false);
        hybridP_->setChecked(false);
    }
    initplts();
    count_->setText(QStringLiteral("0"));
    const qint64 genuscd = chosenGenus();
    // Code 0 means that no genus is chosen in the database looked in, so the texts about finding
    // an earlier genus are cleared.
    if (genuscd == 0) {
        foundMY_->clear();
        foundMA_->clear();
    }
    showListing(finder_->listWithin(lookIn(), within_->text(), genuscd, order_));
}

void PlantFinderScreen::listAll()
{
    // Done here and not left to showListing(), so that the list and its heading are up even when
    // the master check below returns early.
    if (!vizTorF_) {
        vizTorF_ = true;
        setviz(true);
    }
    showHeaderText();
    if (doMA_ && !finder_->masterOpen()) {
        prompter().message(QStringLiteral("Master Database is not open"), kWarning, Icon::Question);
        return;
    }
    showListing(finder_->listGenus(lookIn(), chosenGenus(), order_));
}

void PlantFinderScreen::clearGenus()
{
    genus_->clear();
    // Clearing the box from code emits no textEdited, so genusTyped() does not run and searchText_
    // has to be emptied here.
    searchText_.clear();
    {
        const QSignalBlocker a(hybridX_);
        const QSignalBlocker b(hybridP_);
        hybridX_->setChecked(false);
        hybridP_->setChecked(false);
    }
    vizTorF_ = false;
    setviz(false);
    // With the genus box now blank, setLookups() zeroes both genus codes, empties the list and
    // looks in the master if one is open.
    setLookups(true);
}

// ---------------------------------------------------------------- Select and Duplicate

void PlantFinderScreen::select()
{
    const FinderLine* line = currentLine();
    if (!line) {
        prompter().message(QStringLiteral("Select a plant"), kWarning, Icon::Question);
        return;
    }
    // A row of the user's own database is a plant there already, so its plantno goes straight
    // back.
    if (!doMA_) {
        handBack(line->plantno);
        accept();
        return;
    }
    // The user's plant of the same name and collector, whatever its colour.
    if (const qint64 mine = finder_->myPlantOf(dets_); mine > 0) {
        handBack(mine);
        accept();
        return;
    }
    if (prompter().ask(
            QStringLiteral("Add this NEW plant to YOUR database?\n\nMore Info:\n"
                           "This plant is in the Master Database\n"
                           "Click YES to add this new plant to your database\nand use it immediately"),
            QStringLiteral("Confirmation required"), Icon::Question, Buttons::YesNo,
            Answer::No) != Answer::Yes)
        return;
    // Passing true makes addFromMaster() hand the plant back without closing the screen, which is
    // closed once, just below.
    addFromMaster(true);
    // Plants handed back earlier with Repeat ticked count here too: with plant 12 already in
    // tempPlants_, the screen ends in accept() even if this copy added nothing.
    if (tempPlants_.isEmpty())
        reject();
    else
        accept();
}

void PlantFinderScreen::duplicate()
{
    const FinderLine* line = currentLine();
    if (!line) {
        prompter().message(QStringLiteral("Select a plant"), kWarning, Icon::Question);
        return;
    }
    Session& s = session();
    AddPlantContract::Args args;
    // The plant to copy comes from one of three places: a row of MY database gives its own
    // plantno, a master row whose plant the user already has gives the user's plant, and any other
    // master row goes by masterRecno once its genus and species records are found.
    if (!doMA_) {
        args.plantno = line->plantno;
    } else if (const qint64 mine = finder_->myPlantOf(dets_); mine > 0) {
        args.plantno = mine;
    } else {
        const auto codes = finder_->codesAt(LookIn::Master, line->recno);
        const QString m = plantdata::kMasterSchema;
        // The test on codes has to come first, because it may be empty and codes->genuscd is read
        // right after it.
        if (!codes || !plantdata::genusByCode(finder_->database(), m, codes->genuscd)) {
            prompter().message(QStringLiteral("Error: MGENDATA record not found"), kWarning, Icon::Question);
            return;
        }
        if (!plantdata::speciesByCode(finder_->database(), m, codes->genuscd, codes->speciescd)) {
            prompter().message(QStringLiteral("Error: MSPECDATA record not found"), kWarning, Icon::Question);
            return;
        }
        args.plantno = s.initno;
        args.masterRecno = line->recno;
    }
    args.sizesPlantno = sizesPlantno_;
    const AddPlantContract::Result r = openChild<AddPlantContract>(kXXXX, args);
    if (r.quitting)
        return;
    // The listing gives way to the message whether or not a plant was added. This empties plts_,
    // so line must not be used from here on.
    showMsgInPLTS();
    if (r.added != 0) {
        handBack(r.added);
        accept();
    }
}

// ---------------------------------------------------------------- copies

void PlantFinderScreen::addFromMaster(bool fromSelect)
{
    Session& s = session();
    plantdata::MasterCopy copy;
    copy.way = plantdata::CopyWay::FromMaster;
    copy.caller = plantdata::CopyCaller::Finder;
    // The checks on the chosen row need an open master. Without one they are skipped and
    // copyWithMaster() is called with copy.recno at its default.
    if (finder_->masterOpen()) {
        if (!doMA_) {
            prompter().message(QStringLiteral("Click in MASTER DATABASE field, then try again"), kWarning,
                               Icon::Exclamation);
            return;
        }
        const FinderLine* line = currentLine();
        if (!line) {
            prompter().message(QStringLiteral("Select a Plant"), kWarning, Icon::Exclamation);
            return;
        }
        // On a master row, present means that the user already has the plant. rowClicked()
        // disables the Add from Master button for such a row, but select() comes this way as well.
        if (line->present) {
            prompter().message(QStringLiteral("Cannot add\n\nYou already have this plant in MY database"),
                               kWarning, Icon::Exclamation);
            return;
        }
        copy.recno = line->recno;
    }
    const plantdata::NuPlant nu = plantdata::copyWithMaster(s, prompter(), copy);
    if (!nu.found())
        return;
    // Each successful copy is handed back; the two returns below only keep the screen open, since
    // select() closes it by itself and Repeat lets the user go on adding.
    handBack(nu.nuplantno);
    if (fromSelect)
        return;
    if (repeat_->isChecked())
        return;
    accept();
}

void PlantFinderScreen::addToMaster()
{
    plantdata::MasterCopy copy;
    copy.way = plantdata::CopyWay::ToMaster;
    copy.caller = plantdata::CopyCaller::Finder;
    if (finder_->masterOpen()) {
        if (doMA_) {
            prompter().message(QStringLiteral("Click in MY DATABASE field, then try again"), kWarning,
                               Icon::Exclamation);
            return;
        }
        const FinderLine* line = currentLine();
        if (!line)
            return;
        copy.recno = line->recno;
    }
    // The outcome is not used: the plant is the user's already, so nothing is handed back and the
    // screen stays open.
    plantdata::copyWithMaster(session(), prompter(), copy);
}

// ---------------------------------------------------------------- Add NEW plant and Google

void PlantFinderScreen::addNew()
{
    Session& s = session();
    // The box decides whether a genus was given at all, so a blank box wins over whatever
    // searchText_ still holds.
    const QString typed = genus_->text().trimmed().isEmpty() ? QString() : searchText_;
    const NewPlantStart start = newPlantStart(s.data(), typed, hybridG_);
    if (!start.error.isEmpty()) {
        prompter().message(start.error, QStringLiteral("WARNING"), Icon::Question);
        return;
    }
    // Unlike an error, which ends the command, a warning is shown and the add goes on.
    if (!start.warning.isEmpty())
        prompter().message(start.warning, start.warningTitle, Icon::Exclamation);
    hybridG_ = start.hybridG;
    AddPlantContract::Args args{start.genus, 0};
    args.sizesPlantno = sizesPlantno_;
    const AddPlantContract::Result r = openChild<AddPlantContract>(kXXXX, args);
    if (r.quitting)
        return;
    showMsgInPLTS();
    if (r.added != 0) {
        handBack(r.added);
        accept();
    }
}

void PlantFinderScreen::showAddMessage(bool shown)
{
    if (shown) {
        const QString fallback = QStringLiteral(
            "Use this button ONLY when you cannot find the plant you are looking for in the Master "
            "Database");
        const QString code = QStringLiteral("ZK100S0002");
        // The text is fetched anew each time the message is shown; hiding it leaves the last text
        // in the label.
        addMessage_->setText(altlang() ? zzzGetMesage(session(), fallback, code)
                                       : GetMesage(session(), fallback, code));
    }
    addMessage_->setVisible(shown);
}

void PlantFinderScreen::google()
{
    const FinderLine* line = currentLine();
    if (!line)
        return;
    openChild<WebPhotoSearchContract>(
        kXXXX, {doMA_ ? QStringLiteral("MASTER") : QStringLiteral("MY"), line->plantno});
}

// ---------------------------------------------------------------- the master

void PlantFinderScreen::openMasterWanted(const QString& serial, const QString& shortname, bool messages)
{
    // The drives are scanned again for each opening. Without messages a null prompter is passed
    // instead of the screen's own.
    plantdata::openMaster(session(), master_, guide_.rescan(), {serial, shortname},
                          messages ? &prompter() : nullptr);
    // finder_ is replaced here, so callers ask masterOpen() after this call, and no pointer to the
    // old finder may be kept across it.
    remakeFinder();
}

void PlantFinderScreen::masterPicked(int row)
{
    const Session& s = session();
    // pickRowAt() counts lines from 1 and the combo box from 0, hence row + 1.
    const PickRow* picked = pickRowAt(s.mdbs, row + 1);
    if (!picked)
        return;
    // Copied, so that the key and text stay valid even if the session's list changes while the
    // master is opened.
    const PickRow line = *picked;
    // A line without a key names no database, so the opening is tried with an empty serial and
    // name and without messages.
    if (line.key.toString().trimmed().isEmpty()) {
        prompter().message(QStringLiteral("Select another Master Database"), kWarning, Icon::Question);
        openMasterWanted({}, {}, false);
    } else {
        openMasterWanted(line.key.toString(), line.text, true);
    }
    lookinMaster_->setEnabled(finder_->masterOpen());
    if (!finder_->masterOpen()) {
        masters_->setCurrentIndex(-1);
        setLookIn(LookIn::My, true);
        return;
    }
    selectOpenMasterLine();
    setLookups(true);
}

void PlantFinderScreen::more()
{
    Session& s = session();
    QString serial;
    QString shortname;
    // The line in use before the chooser opens is kept: it is opened again if nothing is chosen,
    // and a choice is compared with it.
    if (const PickRow* line = pickRowAt(s.mdbs, masters_->currentIndex() + 1);
        line && !line->key.toString().trimmed().isEmpty()) {
        serial = line->key.toString().trimmed();
        shortname = line->text.trimmed();
    }
    prompter().message(
        QStringLiteral("In the next screen you can:\n"
                       "1. Select another KNOWN database to use as a Reference database (Master)\n"
                       "2. Search for another database to use as a Reference database (Master)\n"
                       "3. Remove a database from the list of Master databases"),
        QStringLiteral("Information"), Icon::Information);
    const MasterChooserContract::Result chosen = openChild<MasterChooserContract>(kXXXX);
    if (chosen.quitting)
        return;
    // The chooser can change the list of databases, so it is read again and the box refilled in
    // the same order. pickRowAt() relies on box rows and s.mdbs staying in step.
    plantdata::fillMDBS(s);
    {
        const QSignalBlocker quiet(masters_);
        masters_->clear();
        for (const PickRow& r : std::as_const(s.mdbs))
            masters_->addItem(r.text, r.key);
    }
    bool newMaster = false;
    if (!chosen.vsno.trimmed().isEmpty() && !chosen.shortname.trimmed().isEmpty()) {
        // Both parts must match for the master to count as the same: an equal serial with another
        // shortname still makes newMaster true.
        newMaster = !(text::keyEquals(chosen.vsno, serial) && text::keyEquals(chosen.shortname, shortname));
        openMasterWanted(chosen.vsno.trimmed(), chosen.shortname.trimmed(), true);
    } else {
        openMasterWanted(serial, shortname, false);
    }
    if (finder_->masterOpen()) {
        lookinMaster_->setEnabled(true);
        selectOpenMasterLine();
        // The index is below 0 when the open master has no line in the refilled list; the plant
        // list is then emptied as for a new master.
        if (newMaster || masters_->currentIndex() < 0)
            initplts();
        setLookups(true);
    } else {
        masters_->setCurrentIndex(-1);
        initplts();
        lookinMaster_->setEnabled(false);
        setLookIn(LookIn::My, true);
    }
}

} // namespace mb::plantadd
