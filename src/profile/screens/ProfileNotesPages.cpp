// The plant profile's notes pages (all genus notes, genus, cultivation,
// propagation, pests, species or division, plant) and its label page.

#include "profile/screens/PlantProfileScreen.h"

#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "labels/screens/BrotherLabelContract.h"
#include "notes/screens/NotesEditorContract.h"
#include "plantdata/PlantNotes.h"
#include "platform/prompter/Prompter.h"
#include "platform/report/ReportPrinting.h"
#include "profile/ProfileNotes.h"
#include "profile/screens/SizeBlockWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace mb::profile {

namespace {

// Builds the label page and the notes pages, and carries notes from the database through a
// separate editor and back into the boxes. Genus, species and division notes take the same path:
// find the row, read its text, open the editor, save if accepted, stop if the editor reports
// quitting, then read the row again for the box. Plant notes start from the box instead and are
// mirrored in the loaded plant. The build methods must run first, because the others use the
// widget pointers they set without a null check.
const QString kXXXX = QStringLiteral("XXXX");

} // namespace

// Two ways to print share this page. The sheet is made from the text in LabelData, while the tape
// label is handed only the plant number, so edits in the box are not passed to it.
QWidget* PlantProfileScreen::buildLabelPage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    v->addWidget(new QLabel(QStringLiteral("Plant Label Data"), page));
    labelData_ = textBox(page, QStringLiteral("LabelData"));
    // textChanged fires when code fills the box as well as when the user types, so a fill that
    // must not count as an edit has to protect the unsaved mark itself, as editPlantNotes does for
    // its own box.
    connect(labelData_, &QPlainTextEdit::textChanged, this, [this] { markChanged(); });
    auto* refresh = pushButton(page, QStringLiteral("cmdRefresh"), QStringLiteral("Refresh Label"));
    connect(refresh, &QPushButton::clicked, this, [this] { refreshLabel(); });
    auto* sheet = new QHBoxLayout;
    auto* print = pushButton(page, QStringLiteral("cmdLBLprint"), QStringLiteral("Print"));
    connect(print, &QPushButton::clicked, this, [this] { printLabels(); });
    labelPreview_ = tickBox(page, QStringLiteral("chkLBLprvw"), QStringLiteral("Preview"));
    labelPrinter_ = tickBox(page, QStringLiteral("chkLBLprt"), QStringLiteral("Printer"));
    sheet->addWidget(print);
    sheet->addWidget(new QLabel(QStringLiteral("Avery - A4 2x7"), page));
    sheet->addWidget(labelPreview_);
    sheet->addWidget(labelPrinter_);
    auto* tape = new QHBoxLayout;
    auto* tapePrint = pushButton(page, QStringLiteral("cmdTapePrint"), QStringLiteral("Print"));
    connect(tapePrint, &QPushButton::clicked, this, [this] {
        if (!mayPrintUnsaved())
            return;
        // Nothing is read back and the quit chain is not followed from here.
        if (plantStands(session().data(), oplantno_))
            openPlain<BrotherLabelContract>({oplantno_});
    });
    tape->addWidget(tapePrint);
    tape->addWidget(new QLabel(QStringLiteral("Brother PT2730"), page));
    v->addWidget(labelData_);
    v->addWidget(refresh);
    v->addLayout(sheet);
    v->addLayout(tape);
    return page;
}

QWidget* PlantProfileScreen::buildAllPage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    v->addWidget(
        new QLabel(QStringLiteral("Genus, Cultivation, Propagation and Pest & Diseases Data for this "
                                  "Plant"),
                   page));
    allData_ = textBox(page, QStringLiteral("AllData"), true);
    v->addWidget(allData_);
    return page;
}

// Serves one genus note per call. The value of `note` is the index into genusNotes_, which has
// four places, so it must stay within 0 to 3; the Edit button captures the same value and so
// refreshes the box made here.
QWidget* PlantProfileScreen::buildNotesPage(GenusNote note, const QString& box, const QString& edit,
                                            const QString& heading)
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    v->addWidget(new QLabel(heading, page));
    QPlainTextEdit* text = textBox(page, box, true);
    text->installEventFilter(this);
    genusNotes_[int(note)] = text;
    auto* button = pushButton(page, edit, QStringLiteral("Edit"));
    connect(button, &QPushButton::clicked, this, [this, note] { editGenusNote(note); });
    v->addWidget(text);
    v->addWidget(button);
    return page;
}

// One box serves both species and division notes. The Show buttons swap its text, and dorsfocus_
// remembers which of the two is on show.
QWidget* PlantProfileScreen::buildSpeciesPage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    divSpLabel_ = namedLabel(page, QStringLiteral("lblDivSp"), QStringLiteral("Species data"));
    divSpNotes_ = textBox(page, QStringLiteral("DivSpNotes"), true);
    divSpNotes_->installEventFilter(this);
    auto* buttons = new QHBoxLayout;
    shSpecNote_ = pushButton(page, QStringLiteral("ShSpecNote"), QStringLiteral("Species Data"));
    shDivNotes_ = pushButton(page, QStringLiteral("ShDivNotes"), QStringLiteral("Division Data"));
    edSpecNote_ = pushButton(page, QStringLiteral("EDSpecNote"), QStringLiteral("Edit Species"));
    edDivNotes_ = pushButton(page, QStringLiteral("EdDivNotes"), QStringLiteral("Edit Div."));
    connect(shSpecNote_, &QPushButton::clicked, this, [this] { showSpeciesNotes(false); });
    connect(shDivNotes_, &QPushButton::clicked, this, [this] { showSpeciesNotes(true); });
    connect(edSpecNote_, &QPushButton::clicked, this, [this] { editSpeciesNotes(false); });
    connect(edDivNotes_, &QPushButton::clicked, this, [this] { editSpeciesNotes(true); });
    for (QPushButton* b : {shSpecNote_, shDivNotes_, edSpecNote_, edDivNotes_})
        buttons->addWidget(b);
    v->addWidget(divSpLabel_);
    v->addWidget(divSpNotes_);
    v->addLayout(buttons);
    return page;
}

QWidget* PlantProfileScreen::buildPlantPage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    v->addWidget(new QLabel(QStringLiteral("Data for this Plant/Cultivar"), page));
    pknowledg_ = textBox(page, QStringLiteral("Pknowledg"));
    connect(pknowledg_, &QPlainTextEdit::textChanged, this, [this] { markChanged(); });
    auto* full = pushButton(page, QStringLiteral("EDPlantNote"), QStringLiteral("Edit (Full Screen)"));
    connect(full, &QPushButton::clicked, this, [this] { editPlantNotes(); });
    v->addWidget(pknowledg_);
    v->addWidget(full);
    return page;
}

// ------------------------------------------------------------ genus notes

NotesEditorContract::Args PlantProfileScreen::notesEditorArgs(NotesEditorContract::Args args) const
{
    // The names of the plant on show; none while it could not be read.
    if (plant_ && plant_->plantno == oplantno_)
        args = NotesEditorContract::Args::withPlant(plant_->row, args);
    // Set after withPlant so that this genus mark is the one that stands. With no plant loaded it
    // is empty.
    args.hybridg = plant_ ? plant_->genusText("hybridg") : QString();
    return args;
}

void PlantProfileScreen::editGenusNote(GenusNote note)
{
    if (!plant_)
        return;
    Session& s = session();
    const qint64 genuscd = plant_->number("genuscd");
    const qint64 recno = genusRowOf(s.data(), genuscd);
    // Row number 0 means the genus has no row to hold notes, so the editor is not opened at all.
    if (recno == 0) {
        if (note == GenusNote::Pests)
            prompter().message(QStringLiteral("ERROR: Record not found in GENDATA"),
                               QStringLiteral("Warning"), Icon::Question);
        else
            prompter().passing(QStringLiteral("Use ADD before typing notes"), QStringLiteral("Information"),
                               Icon::Information);
        return;
    }
    const QString field = genusNoteField(note);
    // Reads the database anew at each call: once for the text the editor starts with, once for
    // what the box shows afterwards. Within this method the name hides the free function
    // storedText that the plant notes and the label use.
    const auto storedText = [&] { return genusNoteText(s.data(), recno, note); };
    const NotesEditorContract::Result r = openChild<NotesEditorContract>(
        kXXXX, notesEditorArgs({QStringLiteral("Genus"), {}, genusNoteHeading(note), storedText()}));
    // Saving comes before the test for quitting, so text accepted on the way out of the program is
    // still written. `saved` is true only if the user accepted and the write succeeded.
    const bool saved = r.acceptchg && saveGenusNote(s, prompter(), genuscd, note, r.info);
    if (r.quitting)
        return;
    // Shows what the row now holds, not what the editor returned, so after a cancel or a failed
    // save the box still matches the database.
    genusNotes_[int(note)]->setPlainText(shownText(storedText()));
    // Two other copies of the note must follow a save: the loaded genus record, and the page that
    // joins the genus notes into one text.
    if (saved) {
        if (plant_->genus)
            plant_->genus->insert(field, r.info);
        allData_->setPlainText(
            shownText(plantdata::readGenusNotes(s.data(), genuscd, profileLineSeparator())));
    }
}

// ---------------------------------------------------- species and division

void PlantProfileScreen::setcolors()
{
    // dorsfocus_ is 1 for the species; any other value counts as the division, for which this code
    // stores 2.
    const bool division = dorsfocus_ != 1;
    // Page numbers start at 1 but the stack counts from 0: DivSpecPage is 11, so its widget is at
    // index 10. Pages must be in the stack in the order of the enum.
    pages_->widget(DivSpecPage - 1)->setProperty("caption", speciesPageCaption(division));
    divSpLabel_->setText(speciesPageLabel(division));
    const QString on = QStringLiteral("font-weight: bold; color: rgb(0,0,255)");
    const QString off = QStringLiteral("font-weight: normal; color: black");
    shSpecNote_->setStyleSheet(division ? off : on);
    shDivNotes_->setStyleSheet(division ? on : off);
}

void PlantProfileScreen::showSpeciesNotes(bool division)
{
    if (!plant_)
        return;
    const db::Database& db = session().data();
    // Species and division notes are found by the same lookup, within the genus; only the code
    // passed differs.
    const qint64 code = division ? plant_->number("divcd") : plant_->number("speciescd");
    const qint64 recno = speciesRowOf(db, plant_->number("genuscd"), code);
    // Leaves before the box or dorsfocus_ is touched, so the text, label and button colours still
    // agree on what was shown before.
    if (recno == 0) {
        prompter().notice(division ? QStringLiteral("ERROR:- DIVCD record not found")
                                   : QStringLiteral("ERROR. Not found in SPECDATA"),
                          QStringLiteral("Information"), Icon::Information, 1000);
        return;
    }
    divSpNotes_->setPlainText(shownText(speciesNotesText(db, recno)));
    dorsfocus_ = division ? 2 : 1;
    setcolors();
}

void PlantProfileScreen::editSpeciesNotes(bool division)
{
    if (!plant_)
        return;
    Session& s = session();
    const qint64 genuscd = plant_->number("genuscd");
    const qint64 code = division ? plant_->number("divcd") : plant_->number("speciescd");
    const qint64 recno = speciesRowOf(s.data(), genuscd, code);
    if (recno == 0) {
        prompter().passing(division ? QStringLiteral("ERROR:- DIVCD record not found")
                                    : QStringLiteral("Use ADD before typing notes"),
                           QStringLiteral("Information"), Icon::Information);
        return;
    }
    // The focus moves for a division, or for the species of a plant that has divisions; otherwise
    // dorsfocus_ stays as it was. The label and button colours follow only in the mode that shows
    // both kinds.
    if (division || plant_->hasdivs) {
        dorsfocus_ = division ? 2 : 1;
        if (plant_->species.mode == SpeciesMode::SpeciesWithDivision)
            setcolors();
    }
    const auto storedText = [&] { return speciesNotesText(s.data(), recno); };
    NotesEditorContract::Args args;
    args.info = storedText();
    if (division) {
        args.mode = QStringLiteral("Division");
        args.datamode = QStringLiteral("Notes for Division:- ") + divdesc_->text();
        args.divdesc = divdesc_->text();
    } else {
        // The species mark goes both into the heading and to the editor. The division branch
        // leaves it unset, and notesEditorArgs adds only the genus mark.
        const QString mark = speciesHybridMark(s.data(), recno);
        args.mode = QStringLiteral("Species");
        args.datamode = speciesNotesHeading(plant_->text("species"), mark);
        args.hybridsp = mark;
    }
    const NotesEditorContract::Result r = openChild<NotesEditorContract>(kXXXX, notesEditorArgs(args));
    if (r.acceptchg)
        saveSpeciesNotes(s, prompter(), genuscd, code, r.info);
    if (r.quitting)
        return;
    // The result of the save is not looked at, because reading the row again shows the new text if
    // it was written and the old text if not.
    divSpNotes_->setPlainText(shownText(storedText()));
}

// ------------------------------------------------------------- plant notes

void PlantProfileScreen::editPlantNotes()
{
    Session& s = session();
    // The editor starts from the box, not the database, so typing not yet saved goes along into
    // it.
    const NotesEditorContract::Result r = openChild<NotesEditorContract>(
        kXXXX, notesEditorArgs({QStringLiteral("Cultivar"),
                                {},
                                QStringLiteral("Specific Notes for this Plant/Cultivar"),
                                storedText(pknowledg_->toPlainText())}));
    // The test of plant_ comes last, so it guards only the update of the loaded row; accepted
    // notes are written even when no plant is loaded.
    if (r.acceptchg && savePlantNotes(s, prompter(), oplantno_, r.info) && plant_)
        plant_->row.insert(QStringLiteral("pknowledg"), r.info);
    if (r.quitting)
        return;
    // What the editor did not save gives way to the stored notes.
    const bool pending = hasUnsavedChanges();
    loading_ = true;
    pknowledg_->setPlainText(shownText(plant_ ? plant_->text("pknowledg") : QString()));
    loading_ = false;
    // Puts the mark back as it was: still shown if something was pending before the refill, hidden
    // if nothing was.
    setSaveShown(pending);
}

// ------------------------------------------------------------------ label

void PlantProfileScreen::refreshLabel()
{
    if (!plant_)
        return;
    const Session& s = session();
    LabelInputs in;
    // The name, months and sizes come from the header's controls as they stand, edits included;
    // the common name, colour and type come from the loaded plant.
    in.name = plname_->text();
    in.hasGenus = !plant_->text("genus").trimmed().isEmpty();
    in.comname = plant_->text("comname");
    in.colour = plant_->text("colour");
    in.typeName = textAt(s.grps, plant_->groupRow);
    // A drop-down with nothing chosen gives -1, which becomes 0 here; the fourth line gives 3 and
    // stays 3.
    in.fromMonth = std::max(0, fmth_->currentIndex());
    in.toMonth = std::max(0, tmth_->currentIndex());
    in.mths = s.mths;
    in.height = sizeBlock_->summary(SizeGroup::Height);
    in.spread = sizeBlock_->summary(SizeGroup::Spread);
    in.flower = sizeBlock_->summary(SizeGroup::Flower);
    // Replaces the whole text of the box, including anything typed there by hand, and leaves the
    // profile marked as changed.
    labelData_->setPlainText(shownText(labelText(in)));
    markChanged();
}

void PlantProfileScreen::printLabels()
{
    if (!mayPrintUnsaved())
        return;
    // The sheet is made in memory from the box as it stands.
    const LabelSheet sheet = labelSheet(storedText(labelData_->toPlainText()));
    // The two ticks are tested separately: with both set, the print dialog comes first and the
    // preview after it; with neither, nothing is put out.
    if (labelPrinter_->isChecked())
        printWithDialog(sheet, prompter());
    if (labelPreview_->isChecked())
        preview(sheet, this);
}

} // namespace mb::profile
