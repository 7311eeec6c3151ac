/*
 * Lets the user choose a species of one genus, and add, change or delete species, through two
 * dialogs. The picker keeps the species read in lines_, in step with the rows shown, and turns the
 * current row into a species code by its position. It sets a result when a species is chosen and
 * also when it is closed without a choice. The editor opens as its child and returns no data, so
 * the picker reads the list again and finds an added species by comparing codes. Code 1 is the
 * genus' blank species, which can be chosen but not edited.
 */
#include "taxonomy/screens/SpeciesPicker.h"

#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/PlantIdentity.h"
#include "platform/prompter/Prompter.h"
#include "taxonomy/RenameSave.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb::taxonomy {

namespace {

const QString kWarning = QStringLiteral("Warning");
const QString kCancelled = QStringLiteral("Operation Cancelled");
// Handed back as the name whenever code 1 is the result. It is thirty spaces and not an empty
// string, so isEmpty() is false for it and only trimming shows that it is blank.
const QString kBlankSpecies = QString(30, QLatin1Char(' '));

} // namespace

// ---------------------------------------------------------------- ZK100S05

SpeciesPicker::SpeciesPicker(ScreenContext& context, const SpeciesPickerContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent), genuscd_(args.genuscd), genus_(args.genus), ospeciescd_(args.speciescd),
      ospecies_(args.species), plantno_(args.plantno)
{
    setWindowTitle(kCaption);
    // No close box: the screen ends through a choice, Close or the quit chain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("SPCYx"));
    // The clicked item is not passed on: choose() goes by the current row, which the click has
    // already set.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { choose(true); });
    auto* add = pushButton(this, QStringLiteral("cmdAdd"), QStringLiteral("Add new Species"));
    auto* edit = pushButton(this, QStringLiteral("cmdEdit"), QStringLiteral("Edit Highlighted line"));
    auto* select = pushButton(this, QStringLiteral("cmdSelect"), QStringLiteral("Select"));
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    connect(add, &QPushButton::clicked, this, &SpeciesPicker::addSpecies);
    connect(edit, &QPushButton::clicked, this, &SpeciesPicker::editSpecies);
    connect(select, &QPushButton::clicked, this, [this] { choose(false); });
    wireCloseButton(close);

    auto* top = new QHBoxLayout;
    auto* heading = new QLabel(QStringLiteral("Species known in this Genus"), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    top->addWidget(heading, 1);
    top->addWidget(flag());
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {add, edit, select})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(tutorialButton(*this));
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel(
        QStringLiteral("Double click on a line to select a Species for your plant (or Click Select)"), this));
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(460, 420);

    // The list must be filled before a row can be made current. With no species at all,
    // setCurrentRow(0) has no effect, the current row stays -1, and choose() asks for a selection
    // instead of reading lines_.
    fillSpeciesList();
    list_->setCurrentRow(0);
    finishInit();
}

ScreenFactory SpeciesPicker::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<SpeciesPicker>(context, SpeciesPickerContract::Args::fromMap(args), parent);
    };
}

// Row i of the list always stands for lines_[i], so the two are replaced together here and the
// list must not be sorted or filtered on its own. clear() also drops the current row; a caller
// that needs one sets it afterwards, as the constructor and addSpecies() do.
void SpeciesPicker::fillSpeciesList()
{
    lines_ = speciesList(session().data(), genuscd_);
    QStringList texts;
    for (const SpeciesLine& l : lines_)
        texts << l.text;
    list_->clear();
    list_->addItems(texts);
}

// The flag only decides which prompt appears when no row is current. From there on a double click
// and the Select button take the same path, and addSpecies() uses it too.
void SpeciesPicker::choose(bool doubleClick)
{
    const int row = list_->currentRow();
    if (row < 0 || row >= lines_.size()) {
        if (doubleClick) {
            prompter().message(QStringLiteral("Highlight a line displaying the required Species "), kWarning,
                               Icon::Exclamation);
            list_->setFocus();
        } else {
            prompter().notice(QStringLiteral("Select a species from the list"), kWarning, Icon::Question,
                              1000);
        }
        return;
    }
    Session& s = session();
    const qint64 code = lines_[row].code;
    // The blank species can be listed before its record exists. Only when the record is missing is
    // a write needed, and only then does read-only data stop the choice; with the record in place,
    // code 1 can be chosen in read-only data as well.
    if (code == 1) {
        if (!readSpecies(s.data(), genuscd_, 1)) {
            if (refuseReadOnly(s, prompter())) // the genus' blank species cannot be made
                return;
            ensureBlankSpecies(s.data(), genuscd_);
        }
        handBack(1, kBlankSpecies, QString());
        accept();
        return;
    }
    const auto species = readSpecies(s.data(), genuscd_, code);
    if (!species)
        return; // gone since the list was made: the screen stays
    // Name and hybrid mark come from the record just read, not from the text of the list line, so
    // the caller gets them as they are now.
    handBack(code, species->species, species->hybridSP);
    accept();
}

// Only stores the result and leaves the dialog open. Callers must follow it with accept() or
// Screen::reject(), in that order, so that the result is in place when the dialog ends.
void SpeciesPicker::handBack(qint64 speciescd, const QString& species, const QString& hybridSP)
{
    SpeciesPickerContract::Result r;
    r.speciescd = speciescd;
    r.species = species;
    r.hybridSP = hybridSP;
    setResults(r);
}

void SpeciesPicker::addSpecies()
{
    // The codes are copied because fillSpeciesList() below replaces lines_, and the comparison
    // needs the old order.
    QVector<qint64> before;
    for (const SpeciesLine& l : lines_)
        before << l.code;
    SpeciesEditorContract::Args adding;
    adding.addingsp = true;
    adding.genuscd = genuscd_;
    adding.genus = genus_;
    adding.plantno = plantno_;
    if (openChild<SpeciesEditorContract>(QStringLiteral("XXXX"), adding).quitting)
        return;
    fillSpeciesList();
    // The first position where the codes differ is taken as the new species. With 1, 4, 7 before
    // and 1, 4, 9, 7 after, row 2 holds 9 where 7 was, so row 2 is made current and chosen at
    // once, which normally closes the picker. If the editor was closed without adding, the codes
    // match and the picker stays open.
    for (int i = 0; i < before.size() && i < lines_.size(); ++i) {
        if (lines_[i].code != before[i]) {
            list_->setCurrentRow(i);
            choose(false);
            return;
        }
    }
}

void SpeciesPicker::editSpecies()
{
    const int row = list_->currentRow();
    if (row < 0 || row >= lines_.size())
        return;
    // choose() and reject() both fall back on code 1 as the blank species, so its record must not
    // be renamed or deleted through the editor.
    if (lines_[row].code == 1) {
        prompter().message(
            QStringLiteral(
                "N/A species is System Controlled\n\nYou are not permitted to change this profile"),
            kWarning, Icon::Exclamation);
        return;
    }
    const auto species = readSpecies(session().data(), genuscd_, lines_[row].code);
    if (!species)
        return;
    // The values are matched to the fields of Args by position, so reordering those fields would
    // break this call. The last field, plantno, is left at its default of 0; the editor uses it
    // only when adding.
    const bool quitting =
        openChild<SpeciesEditorContract>(QStringLiteral("XXXX"),
                                         {false, genuscd_, genus_, lines_[row].code, species->species})
            .quitting;
    // The editor does not tell whether anything was changed, so the list is read again even after
    // a plain Close.
    if (!quitting)
        fillSpeciesList();
}

// Closing without a choice still hands back a species. The one the picker was opened with is read
// again, since it may have been edited meanwhile: if species 12 was renamed, the caller gets 12
// with its new name, and if it was deleted, code 1 with a blank name. The result must be set
// before Screen::reject() ends the dialog.
void SpeciesPicker::reject()
{
    if (const auto species = readSpecies(session().data(), genuscd_, ospeciescd_))
        handBack(ospeciescd_, species->species, species->hybridSP);
    else
        handBack(1, kBlankSpecies, QString());
    Screen::reject();
}

// ---------------------------------------------------------------- ZK100S06

SpeciesEditor::SpeciesEditor(ScreenContext& context, const SpeciesEditorContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent), adding_(args.addingsp), genuscd_(args.genuscd), plantno_(args.plantno)
{
    setWindowTitle(kCaption);
    Session& s = session();

    auto* genus = new QLineEdit(args.genus.trimmed(), this);
    genus->setObjectName(QStringLiteral("Genus"));
    genus->setReadOnly(true);
    auto* mode = new QLineEdit(this);
    mode->setObjectName(QStringLiteral("modemsg"));
    mode->setReadOnly(true);
    species_ = new QLineEdit(this);
    species_->setObjectName(QStringLiteral("Species"));
    bindToField(species_, QStringLiteral("specdata"), QStringLiteral("species"));
    hybrid_ = new QCheckBox(QStringLiteral("Hybrid Species"), this);
    hybrid_->setObjectName(QStringLiteral("LHybridSP"));
    mark_ = new QLineEdit(this);
    mark_->setObjectName(QStringLiteral("cHybridSP"));
    mark_->setReadOnly(true);
    groups_ = pickBox(this, QStringLiteral("Grpsindx"));
    groups_->setMaxVisibleItems(25);
    for (const PickRow& r : s.grps)
        groups_->addItem(r.text, r.key);
    // A combo box makes the first item added to it current. Index -1 undoes that, so a new species
    // has no plant type until the user picks one.
    groups_->setCurrentIndex(-1);

    auto* add = pushButton(this, QStringLiteral("cmdAdd"), QStringLiteral("Add"));
    auto* chg = pushButton(this, QStringLiteral("cmdChange"), QStringLiteral("Change"));
    auto* del = pushButton(this, QStringLiteral("cmdDelete"), QStringLiteral("Delete"));
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    connect(add, &QPushButton::clicked, this, &SpeciesEditor::add);
    connect(chg, &QPushButton::clicked, this, &SpeciesEditor::change);
    connect(del, &QPushButton::clicked, this, &SpeciesEditor::remove);
    wireCloseButton(close);
    // textEdited comes only from the user's typing, not from setText(), so typed() can put tidied
    // text back without being called again.
    connect(species_, &QLineEdit::textEdited, this, &SpeciesEditor::typed);
    // clicked is used and not toggled because showMark() calls setChecked(), which emits toggled
    // but never clicked. With toggled, the handler would be called from its own update.
    connect(hybrid_, &QCheckBox::clicked, this, [this](bool on) {
        hybridSP_ = on ? QString(plantdata::kIntergenericMark) : QString();
        showMark();
    });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Genus"), this), 0, 0);
    grid->addWidget(genus, 0, 1);
    grid->addWidget(flag(), 0, 2);
    grid->addWidget(mode, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Species"), this), 2, 0);
    grid->addWidget(species_, 2, 1);
    grid->addWidget(hybrid_, 3, 1);
    grid->addWidget(mark_, 3, 2);
    grid->addWidget(new QLabel(QStringLiteral("Plant Type"), this), 4, 0);
    grid->addWidget(groups_, 4, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {add, chg, del})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(tutorialButton(*this));
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // The mode decides which buttons work: adding leaves Add, editing leaves Change and Delete.
    // The handlers do not test adding_ themselves, so they rely on this.
    if (adding_) {
        mode->setText(QStringLiteral("Adding a NEW species"));
        chg->setEnabled(false);
        del->setEnabled(false);
    } else {
        mode->setText(QStringLiteral("Editing an EXISTING species"));
        add->setEnabled(false);
        species_->setText(args.species.trimmed());
        ospeciescd_ = args.speciescd;
        if (const auto row = readSpecies(s.data(), genuscd_, ospeciescd_)) {
            // change() passes this record number along with the species code.
            orecno_ = row->recno;
            // rowOfCode() counts rows from 1 and gives 0 for no match, while the combo box counts
            // from 0. Row 3 becomes index 2; a 0 skips the call and leaves the box without a
            // selection.
            if (const int typeRow = rowOfCode(s.grps, row->group, Ties::Last))
                groups_->setCurrentIndex(typeRow - 1);
            hybridSP_ = row->hybridSP;
        } else {
            prompter().message(
                QStringLiteral(
                    "ERROR:- Original SPECDATA record not found\n\nDO NOT ATTEMPT TO EDIT THIS RECORD"),
                QStringLiteral("WARNING"), Icon::Question);
            orecno_ = s.initno;
        }
    }
    showMark();
    finishInit();
}

ScreenFactory SpeciesEditor::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<SpeciesEditor>(context, SpeciesEditorContract::Args::fromMap(args), parent);
    };
}

// hybridSP_ holds the state, and the tick and the mark field are only drawn from it. Whoever
// changes hybridSP_ must call this afterwards, or the screen shows something other than what add()
// and change() will write. The space added to the mark is for display and does not get into
// hybridSP_.
void SpeciesEditor::showMark()
{
    const bool set = !hybridSP_.isEmpty();
    mark_->setVisible(set);
    mark_->setText(set ? hybridSP_ + QLatin1Char(' ') : QString());
    hybrid_->setChecked(set);
}

void SpeciesEditor::typed(const QString& text)
{
    const EditorTyping t = tidyEditorSpecies(text, species_->cursorPosition());
    // Typing can set the hybrid mark but does not remove it; deleting the text leaves it set, and
    // only the check box clears it.
    if (t.hybrid) {
        hybridSP_ = QString(plantdata::kIntergenericMark);
        showMark();
    }
    // setText() moves the cursor to the end and clears the undo history, so it is called only when
    // tidying changed something, and the cursor is put back after it.
    if (t.text != text) {
        species_->setText(t.text);
        species_->setCursorPosition(t.cursor);
    }
}

// Gives an empty string both when nothing is picked and when the picked row carries the session's
// no-record key, so callers have a single value for no plant type. The index is tested first
// because -1 has no item data.
QString SpeciesEditor::chosenGroup() const
{
    const int i = groups_->currentIndex();
    if (i < 0 || session().isNoRecord(groups_->itemData(i)))
        return {};
    return groups_->itemData(i).toString();
}

// Returns false only for Done, so a caller may go on to accept() just then. Every other outcome
// returns true and keeps the editor open with the user's input. The change flag alters only the
// wording for a blank name.
bool SpeciesEditor::refused(SpeciesEdit outcome, bool change)
{
    switch (outcome) {
    case SpeciesEdit::Done:
        return false;
    case SpeciesEdit::ReadOnly:
        tellReadOnly(prompter());
        break;
    case SpeciesEdit::Blank:
        prompter().message(
            change ? QStringLiteral("Species cannot be blank\n\nUse the N/A species if a Plant does "
                                    "not have a Genus")
                   : QStringLiteral("Species cannot be blank"),
            kCancelled, Icon::Exclamation);
        species_->setFocus();
        break;
    case SpeciesEdit::NoType:
        prompter().message(QStringLiteral("Plant Type required"), QStringLiteral("Operation cancelled"),
                           Icon::Exclamation);
        groups_->setFocus();
        break;
    case SpeciesEdit::Exists:
        prompter().message(QStringLiteral("This species already exists"), kCancelled, Icon::Exclamation);
        species_->setFocus();
        break;
    case SpeciesEdit::Missing:
        prompter().message(QStringLiteral("ERROR:- Original record not found"), kCancelled,
                           Icon::Exclamation);
        species_->setFocus();
        break;
    // No message here: remove() shows its own for this outcome.
    case SpeciesEdit::HasPlants:
        break;
    }
    return true;
}

void SpeciesEditor::add()
{
    Session& s = session();
    // A plant number handed over takes its sizes from that plant's record, or from an empty map if
    // the record cannot be read. With 0, the fields of the session's current plant are used.
    const QVariantMap sizes = plantno_ != 0
                                  ? plantdata::plantRecord(s.data(), plantno_).value_or(QVariantMap())
                                  : s.flow().plantFields;
    // This is the free function that writes the species, not the picker's method of the same name.
    const AddedSpecies a = addSpecies(s.data(), genuscd_, species_->text(), hybridSP_, chosenGroup(), sizes);
    if (refused(a.outcome, false))
        return;
    accept();
}

void SpeciesEditor::change()
{
    Session& s = session();
    const SpeciesEdit e =
        changeSpecies(s.data(), genuscd_, ospeciescd_, orecno_, species_->text(), hybridSP_, chosenGroup());
    if (refused(e, true))
        return;
    accept();
}

void SpeciesEditor::remove()
{
    // Tested before the question, so that nobody is asked to confirm a deletion that would then be
    // refused.
    if (session().data().isReadOnly()) {
        tellReadOnly(prompter());
        return;
    }
    // Only an explicit Yes goes on; No is the default answer, and any other way out of the
    // question counts as No.
    if (prompter().ask(QStringLiteral("Do you wish to delete this Species"),
                       QStringLiteral("Confirmation Required"), Icon::Stop, Buttons::YesNo,
                       Answer::No) != Answer::Yes) {
        prompter().message(QStringLiteral("Species was NOT deleted"), kCancelled, Icon::Exclamation);
        species_->setFocus();
        return;
    }
    switch (deleteSpecies(session().data(), genuscd_, ospeciescd_)) {
    case SpeciesEdit::HasPlants:
        prompter().message(
            QStringLiteral("Cannot delete\nThis species has associated plants\nYou must either:-\n"
                           "1  Delete all plants within this species\n OR\n"
                           "2  Redefine the plants within this species"),
            kCancelled, Icon::Stop);
        species_->setFocus();
        return;
    case SpeciesEdit::Missing:
        prompter().message(QStringLiteral("Cannot delete\n\nOriginal record not found"), kCancelled,
                           Icon::Exclamation);
        return;
    case SpeciesEdit::Done:
        prompter().message(QStringLiteral("Species has been deleted"), QStringLiteral("Operation successful"),
                           Icon::Exclamation);
        // Ends the editor, after which the picker reads its list again without the deleted
        // species. The refusals above return without this and leave the editor open.
        accept();
        return;
    default:
        refused(SpeciesEdit::ReadOnly, false);
        return;
    }
}

} // namespace mb::taxonomy
