/*
 * Handles the editing, saving and deleting of the rename screen. Typing passes through the tidy
 * helpers into the boxes, and composeName() rebuilds the proposed name after a change to one of
 * its parts. Leaving an edited genus, or taking a suggestion, runs the genus check, which settles
 * the destination codes and decides whether the species is typed or picked. The flags genusEdited_
 * and checkWaits_ keep that check from running twice or too early as the focus moves. Save settles
 * a check still due, gathers the boxes into one NewPlantName and closes the screen only on
 * success.
 */
#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/MemoEditorContract.h"
#include "notes/screens/GenusNotesMergeContract.h"
#include "plantdata/PlantIdentity.h"
#include "platform/prompter/Prompter.h"
#include "taxonomy/PlantDelete.h"
#include "taxonomy/Species.h"
#include "taxonomy/screens/PlantRename.h"
#include "taxonomy/screens/SpeciesMergeContract.h"
#include "taxonomy/screens/SpeciesPickerContract.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mb::taxonomy {

namespace {

const QString kXXXX = QStringLiteral("XXXX");

// Focus that moves because the user moved it, not because a box or another
// window came up.
bool userMoved(QEvent* e)
{
    // The cast holds for focus events alone, so callers test the event type first.
    // OtherFocusReason has to count because it is what setFocus() gives by default; a window
    // change or popup has its own reason and is left out, so switching windows does not check a
    // half-typed genus.
    const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
    return r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
           r == Qt::OtherFocusReason || r == Qt::ShortcutFocusReason;
}

// The merge screens a save opens, through the opener.
class ChildScreens : public RenameChildren {
public:
    // Keeps a reference, so the screen must outlive this object; save() makes it as a local for
    // one call.
    explicit ChildScreens(Screen& screen) : screen_(screen) {}

    // An empty result and empty notes differ: nullopt means the user did not go on, while an empty
    // string is a merged text that happens to be blank. The braced arguments are matched by
    // position, so their order must follow the contract's.
    std::optional<QString> mergeSpeciesNotes(const SpeciesMergeRequest& r) override
    {
        const SpeciesMergeContract::Result res =
            screen_.openChild<SpeciesMergeContract>(kXXXX, {r.ngenuscd, r.nspeciescd, r.newName, r.newSpecies,
                                                            r.plantno, r.genuscd, r.speciescd, r.genus});
        if (res.quitting || !res.goon)
            return std::nullopt;
        return res.notes;
    }
    std::optional<GenusNotes> mergeGenusNotes(const GenusMergeRequest& r) override
    {
        // Quitting or leaving it without going on stops the move as after an abort.
        const GenusNotesMergeContract::Result res = screen_.openChild<GenusNotesMergeContract>(
            kXXXX, {r.plantno, r.genuscd, r.ngenuscd, r.newName, r.newGenus});
        if (res.quitting || !res.goon)
            return std::nullopt;
        return GenusNotes{res.genusrem, res.culture, res.proponotes};
    }

private:
    Screen& screen_;
};

} // namespace

// Watches the widgets named in wire(). Nearly every branch lets the event continue to the base
// class; only a press that takes a suggestion is used up here.
bool PlantRename::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        if (watched == genus_) {
            changemsg_->clear();
            changemsg_->hide();
        } else if (watched == species_ || watched == subspecies_ || watched == wwSpecies_) {
            suggest_->clear();
        }
    } else if (e->type() == QEvent::FocusOut && userMoved(e)) {
        // Focus has already moved on when the box hears it has lost it.
        QWidget* next = focusWidget();
        // A click on the suggestion first takes the focus from the genus box and then arrives as a
        // mouse press. Checking at the first step would judge the unfinished text: with "Ro" typed
        // and a longer genus suggested, "Ro" would be checked. So the check waits, and
        // takeSuggestion() runs it on the full genus.
        if (watched == genus_ && genusEdited_) {
            if (next == suggest_ && !suggest_->text().isEmpty())
                checkWaits_ = true; // a click on the suggestion decides
            else
                runGenusCheck();
        } else if (watched == family_ && next != suggest_ &&
                   static_cast<QFocusEvent*>(e)->reason() == Qt::TabFocusReason) {
            genus_->setFocus();
        } else if (watched == suggest_ && checkWaits_) {
            // Reached when the suggestion box is left with the check still due. The flag goes down
            // first, since the check moves the focus itself.
            checkWaits_ = false;
            runGenusCheck();
        }
    } else if (e->type() == QEvent::MouseButtonPress && watched == suggest_ && !suggest_->text().isEmpty()) {
        takeSuggestion();
        // The press has done its work, so the line edit does not also place a cursor or begin a
        // selection.
        return true;
    }
    return Screen::eventFilter(watched, e);
}

// Typing can set the genus mark but does not remove it; that is left to the tick boxes and the
// genus check.
void PlantRename::genusTyped(const QString& text)
{
    const TypedName t = tidyTypedGenus(text, genus_->cursorPosition());
    if (t.hybrid) {
        hybridG_ = QString(plantdata::kIntergenericMark);
        hybridfields();
    }
    // setText() puts the cursor at the end, so the position worked out by the helper is restored.
    // Text that needed no tidying is left alone, which keeps typing in the middle of a word
    // undisturbed.
    if (t.text != text) {
        genus_->setText(t.text);
        genus_->setCursorPosition(t.cursor);
    }
    // suggestion_ keeps the code along with the name, while the box shows the name only. serves_
    // records which box the text was meant for, because genus and family share one suggestion box.
    suggestion_ = suggestGenus(session().data(), t.text);
    suggest_->setText(suggestion_ ? suggestion_->genus : QString());
    serves_ = Serves::Genus;
    genusEdited_ = true;
    composeName();
}

// The family is not among the parts of the composed name, so that is not rebuilt. suggestion_ may
// still hold an earlier genus; serves_ stops takeSuggestion() from using it.
void PlantRename::familyTyped(const QString& text)
{
    const auto family = suggestFamily(session().data(), text);
    suggest_->setText(family.value_or(QString()));
    serves_ = Serves::Family;
}

void PlantRename::speciesTyped(const QString& text)
{
    const TypedName t = tidyTypedSpecies(text, species_->cursorPosition());
    if (t.hybrid) {
        hybridSP_ = QString(plantdata::kIntergenericMark);
        hybridfields();
    }
    if (t.text != text) {
        species_->setText(t.text);
        species_->setCursorPosition(t.cursor);
    }
    composeName();
}

void PlantRename::takeSuggestion()
{
    // Must be cleared before the focus moves: setFocus() makes the suggestion box lose focus for a
    // reason userMoved() accepts, and eventFilter() would then run a waiting check a second time.
    checkWaits_ = false;
    if (serves_ == Serves::Family) {
        family_->setText(suggest_->text());
        genus_->setFocus();
        return;
    }
    if (serves_ != Serves::Genus || !suggestion_)
        return;
    genus_->setText(suggestion_->genus);
    ngenuscd_ = suggestion_->genuscd;
    suggest_->clear();
    runGenusCheck();
}

void PlantRename::runGenusCheck()
{
    // Cleared before anything else, because the message, the picker and the focus moves below can
    // take the focus from the genus box, and eventFilter() would start another check if the flag
    // were still up.
    genusEdited_ = false;
    GenusCheckInput in;
    in.typedGenus = genus_->text();
    in.genuscd = old_.genuscd;
    in.speciescd = old_.speciescd;
    in.species = old_.species;
    in.speciesBox = species_->text();
    in.oneOldGC = old_.oneOldGC;
    in.initno = session().initno;
    const GenusCheck c = checkGenus(session().data(), in);
    genus_->setText(c.genus.trimmed());
    ngenuscd_ = c.ngenuscd;
    nspeciescd_ = c.nspeciescd;
    species_->setText(c.species.trimmed());
    // The button and the species box take turns: either the species is typed, with its hybrid tick
    // enabled, or it is chosen through the button.
    wwSpecies_->setVisible(!c.speciesTyped);
    species_->setEnabled(c.speciesTyped);
    hybridSPBox_->setEnabled(c.speciesTyped);
    // No value leaves the present mark as it is, while an empty mark in the result clears it.
    if (c.hybridG) {
        hybridG_ = *c.hybridG;
        hybridfields();
    }
    fillcodes();
    composeName();
    if (!c.tip.isEmpty())
        prompter().message(c.tip, QStringLiteral("Tip"), Icon::Exclamation);
    // Returns here because workWithSpecies() sets the focus itself.
    if (c.openPicker) {
        workWithSpecies();
        return;
    }
    if (c.speciesTyped)
        species_->setFocus();
    else if (c.kind == GenusCheck::Kind::RenameAlone)
        wwSpecies_->setFocus();
    else
        subspecies_->setFocus();
}

void PlantRename::workWithSpecies()
{
    Session& s = session();
    const SpeciesPickerContract::Result r = openChild<SpeciesPickerContract>(
        kXXXX, {ngenuscd_, genus_->text().trimmed(), nspeciescd_, species_->text(), old_.plantno});
    // Quitting the picker changes nothing. Coming back without a species does: that empties the
    // box, drops the mark and sets code 1, the same outcome as a chosen code whose row cannot be
    // read.
    if (r.quitting)
        return;
    if (!r.species.trimmed().isEmpty()) {
        if (const auto row = readSpecies(s.data(), ngenuscd_, r.speciescd)) {
            species_->setText(row->species);
            nspeciescd_ = r.speciescd;
            hybridSP_ = row->hybridSP;
            // Turns the 1-based list row into a combo index: row 5 becomes 4, and a group that is
            // not found gives 0 - 1 = -1, which skips the type question. The message adds the one
            // back for textAt().
            const int typeRow = rowOfCode(s.grps, row->group, Ties::Last) - 1;
            const int chosen = groups_->currentIndex();
            if (typeRow >= 0 && typeRow != chosen) {
                // With no type chosen the default is set and merely reported. A type already
                // chosen is changed only on a Yes, and No is the preset answer.
                if (chosen < 0) {
                    groups_->setCurrentIndex(typeRow);
                    prompter().message(QStringLiteral("Plant Type set to DEFAULT for this Species"),
                                       QStringLiteral("Warning"), Icon::Question);
                } else if (prompter().ask(
                               QStringLiteral("Plant Type\n\n  Current Plant Type for this Plant is:  ") +
                                   groups_->itemText(chosen) +
                                   QStringLiteral("\nDEFAULT Plant Type for this Species is:  ") +
                                   textAt(s.grps, typeRow + 1) +
                                   QStringLiteral("\n\nDo you wish to change Plant Type to the DEFAULT?"),
                               QStringLiteral("Confirmation Required"), Icon::Stop, Buttons::YesNo,
                               Answer::No) == Answer::Yes) {
                    groups_->setCurrentIndex(typeRow);
                }
            }
        } else {
            species_->clear();
            nspeciescd_ = 1;
            hybridSP_.clear();
        }
    } else {
        species_->clear();
        nspeciescd_ = 1;
        hybridSP_.clear();
    }
    composeName();
    fillcodes();
    hybridfields();
    subspecies_->setFocus();
}

void PlantRename::cultivarLeft()
{
    const CultivarBox b = tidyCultivarBox(cultivar_->text(), proper_->isChecked());
    if (b.truncated)
        prompter().message(cultivarTooLongMessage(), QStringLiteral("WARNING"), Icon::Question);
    cultivar_->setText(b.text);
    composeName();
}

void PlantRename::collectorLeft()
{
    collector_->setText(collector_->text().trimmed());
    if (coauflag_->text().trimmed().isEmpty())
        coauflag_->setText(QStringLiteral("C"));
    composeName();
}

void PlantRename::showCoauMeaning(const QString& flag)
{
    coauMeaning_->setText(coauMeaning(flag));
    coauMeaning_->show();
    coauFrame_->show();
}

// Upper-casing first lets a typed c count as C. Without a collector the flag is emptied, with a
// message only if something was entered; a wrong flag stays in the box so the user can correct it,
// with its meaning hidden.
void PlantRename::flagLeft()
{
    const QString flag = coauflag_->text().trimmed().toUpper();
    coauflag_->setText(flag);
    const QString invalid = QStringLiteral("Invalid Entry");
    if (collector_->text().trimmed().isEmpty()) {
        if (!flag.isEmpty()) {
            prompter().message(
                QStringLiteral("Invalid Entry for this field:\nEnter a value in the Collector field on "
                               "the left\nbefore entering a value in this field"),
                invalid, Icon::Question);
            coauflag_->clear();
        }
        coauMeaning_->clear();
        coauFrame_->hide();
        return;
    }
    if (!validCoauFlag(flag)) {
        prompter().message(
            QStringLiteral("Invalid Entry for this field:\nEnter a value to define the Collector field "
                           "on the left\n\nThe Valid Entries and meanings are:\nC = Collector\n"
                           "A= Author\nB= Both Collector and Author\nL= Colour"),
            invalid, Icon::Question);
        coauFrame_->hide();
        return;
    }
    showCoauMeaning(flag);
}

void PlantRename::complexNameToggled(bool on)
{
    // Only empty boxes are filled, so a name already there is kept. Blank parts are skipped to
    // avoid double spaces, and the genus is left out: species alba with cultivar 'Star' and no
    // subspecies gives alba 'Star'.
    if (on) {
        fullName_->setEnabled(true);
        QStringList parts;
        if (!hybridSP_.isEmpty())
            parts << hybridSP_;
        for (const QLineEdit* b : {species_, subspecies_, cultivar_})
            if (!b->text().trimmed().isEmpty())
                parts << b->text().trimmed();
        if (fullName_->text().trimmed().isEmpty())
            fullName_->setText(parts.join(QLatin1Char(' ')));
        if (shortName_->text().trimmed().isEmpty())
            shortName_->setText(parts.join(QLatin1Char(' ')));
        shortName_->show();
        shortLabel_->show();
    } else {
        fullName_->setEnabled(false);
        shortName_->clear();
        shortName_->hide();
        shortLabel_->hide();
        // The box is already unticked when clicked arrives, so this puts the composed name back
        // over whatever was typed as the full name.
        composeName();
    }
}

void PlantRename::editColour()
{
    const MemoEditorContract::Result r = openChild<MemoEditorContract>(
        kXXXX, {QStringLiteral("Colour"), colour_->text().trimmed(), old_.plantno});
    if (r.quitting || !r.text)
        return;
    // setText() does not emit textEdited, so the name is rebuilt by hand. The box's limit of 40
    // characters applies to the returned text too.
    colour_->setText(*r.text);
    composeName();
}

// Call this after a change to hybridG_ or hybridSP_; the ticks and marks are only a view of those
// fields. Any genus mark other than the graft one ticks the intergeneric box, so at most one of
// the two is on.
void PlantRename::hybridfields()
{
    markG_->setVisible(!hybridG_.isEmpty());
    markG_->setText(hybridG_);
    hybridGP_->setChecked(hybridG_ == plantdata::kGraftMark);
    hybridGx_->setChecked(!hybridG_.isEmpty() && hybridG_ != plantdata::kGraftMark);
    markSP_->setVisible(!hybridSP_.isEmpty());
    markSP_->setText(hybridSP_.isEmpty() ? QString() : hybridSP_ + QLatin1Char(' '));
    hybridSPBox_->setChecked(!hybridSP_.isEmpty());
}

void PlantRename::fillcodes()
{
    dev_[0]->setText(QString::number(old_.genuscd));
    dev_[1]->setText(QString::number(ngenuscd_));
    dev_[2]->setText(QString::number(old_.speciescd));
    dev_[3]->setText(QString::number(nspeciescd_));
}

NameParts PlantRename::newParts() const
{
    NameParts p;
    p.genus = genus_->text();
    p.hybridG = hybridG_;
    p.hybridSP = hybridSP_;
    p.species = species_->text();
    p.subspecies = subspecies_->text();
    p.cultivar = cultivar_->text();
    p.collector = collector_->text();
    p.colour = colour_->text();
    return p;
}

void PlantRename::composeName()
{
    // The qualifier is needed because this method hides the namespace function of the same name.
    // newnaonly_ follows the parts even for a complex name, whose full text is left as typed.
    newnaonly_ = taxonomy::composeName(newParts());
    if (!oddName_->isChecked())
        fullName_->setText(newnaonly_);
}

// Reads the boxes at the moment of the call, so the codes must be settled beforehand. The cultivar
// is passed as it stands in the box, apostrophes included, while the other typed name parts are
// trimmed.
NewPlantName PlantRename::newName() const
{
    NewPlantName n;
    n.ngenuscd = ngenuscd_;
    n.nspeciescd = nspeciescd_;
    n.genus = genus_->text().trimmed();
    n.species = species_->text().trimmed();
    n.subspecies = subspecies_->text().trimmed();
    n.cultivarBox = cultivar_->text();
    n.comname = comname_->text().trimmed();
    n.colour = colour_->text().trimmed();
    n.family = family_->text().trimmed();
    n.hybridG = hybridG_;
    n.hybridSP = hybridSP_;
    const int g = groups_->currentIndex();
    // A row that stands for no record leaves groupCode unset, though its text still goes along as
    // groupName. The subspecies code is likewise left unset for no choice or for "z".
    if (g >= 0 && !session().isNoRecord(groups_->itemData(g)))
        n.groupCode = groups_->itemData(g).toString();
    n.groupName = g >= 0 ? groups_->itemText(g) : QString();
    n.oldGroupName = oGroup_->text();
    const int t = ssp_->currentIndex();
    if (t >= 0 && ssp_->itemData(t).toString() != QLatin1String("z"))
        n.sspcode = ssp_->itemData(t).toString();
    n.complexName = oddName_->isChecked();
    n.fullName = fullName_->text();
    n.shortName = shortName_->text();
    n.collector = collector_->text().trimmed();
    n.coauflag = coauflag_->text().trimmed();
    n.newnaonly = newnaonly_;
    return n;
}

void PlantRename::save()
{
    if (!found_)
        return;
    // A genus typed and not yet checked settles its codes first.
    if (genusEdited_)
        runGenusCheck();
    ChildScreens children(*this);
    const SaveResult r = saveRename(session(), prompter(), children, old_, newName(), &trace_);
    if (r.saved) {
        accept();
        return;
    }
    // The screen stays open with its entries when nothing was saved. The focus moves only if the
    // save named a box and a child of that name exists.
    if (!r.focus.isEmpty())
        if (auto* w = findChild<QWidget*>(r.focus))
            w->setFocus();
}

void PlantRename::remove()
{
    if (!found_)
        return;
    // The usage flags come from the list filled at opening or by a later usage button. Only a
    // finished deletion closes the screen; after a cancel or another end it stays open for further
    // work.
    switch (deletePlant(session(), prompter(), old_.plantno, usage_->flags(), &deleteTrace_)) {
    case DeleteEnd::Deleted:
        accept();
        return;
    case DeleteEnd::Cancelled:
        oSubspecies_->setFocus();
        return;
    default:
        return;
    }
}

} // namespace mb::taxonomy
