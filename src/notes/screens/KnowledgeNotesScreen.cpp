/*
 * Shows one plant at a time with a list of records about it, and lets the user edit and save the
 * record chosen. Plants come from the opening plant's genus; showPlant() sets shown_ and loads the
 * plant row, and loadRow() fills the box for whichever row is wanted. shown_, shownRow_ and
 * changed_ are the shared state: saving writes to the row in shownRow_, and steps that replace the
 * text ask first if changed_ is set. Buttons that open other screens check that the plant still
 * exists, and those that may alter its data reload a record afterwards.
 */
#include "notes/screens/KnowledgeNotesScreen.h"

#include "culture/screens/CultureSetContract.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/ScreenFoot.h"
#include "notes/screens/GuardedClose.h"
#include "notes/screens/NoLinks.h"
#include "notes/screens/NoteToolsPanel.h"
#include "notes/screens/NotesBox.h"
#include "notes/screens/ReadAllNotesContract.h"
#include "plantdata/PlantNotes.h"
#include "plantphotos/screens/PhotoViewerContract.h"
#include "plantphotos/screens/PlantPhotosContract.h"
#include "platform/prompter/Prompter.h"
#include "profile/screens/PlantProfileContract.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace mb {

namespace {

const QString kXXXX = QStringLiteral("XXXX");
const QString kWarning = QStringLiteral("Warning");
const QString kUnsaved =
    QStringLiteral("Your changes have not been saved\n\nDo you wish to continue (changes will not be saved)");
// An index from 0 into records_.rows, so the plant's record has to stay the fourth row that
// dataRecords() returns. showPlant() and the returns from other screens load this row.
constexpr int kPlantRow = 3; // "Plant Data"

} // namespace

KnowledgeNotesScreen::KnowledgeNotesScreen(ScreenContext& context, const KnowledgeNotesContract::Args& args,
                                           LinkOpener& links, QWidget* parent)
    : Screen(context, kName, parent), links_(links)
{
    setWindowTitle(kName);
    setWindowFlags(kCloseBoxOnly);
    Session& s = session();
    const db::Database& db = s.data();
    flags_ = {args.allowCOLOR, args.allowPLTYP, args.allowDIV,
              args.allowPBR,   args.allowAGM,   args.allowSYMBOL};
    names_ = {plantdata::NamePreferences::from(s), plantdata::SubspeciesTypes::load(db),
              QLatin1String(plantdata::kSupportWebAddress)};
    oPlantno_ = args.plantno;
    grno_ = args.grno;
    gnareacd_ = args.gnareacd;
    // If the plant cannot be read, ogenus_ keeps its default and the genus list below is built
    // from that.
    if (const auto plant = notes::readShownPlant(db, oPlantno_))
        ogenus_ = plant->genus;

    plname_ = new QLineEdit(this);
    plname_->setObjectName(QStringLiteral("PLNAME"));
    plname_->setReadOnly(true);
    datamode_ = new QLineEdit(this);
    datamode_->setObjectName(QStringLiteral("DATAMODE"));
    datamode_->setReadOnly(true);
    srcs_ = new QListWidget(this);
    srcs_->setObjectName(QStringLiteral("SRCSx"));
    // Both are watched because a context menu asked for with the mouse arrives at the viewport,
    // while one asked for from the keyboard arrives at the list itself.
    srcs_->viewport()->installEventFilter(this);
    srcs_->installEventFilter(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    info_ = new NotesBox(this);
    info_->setObjectName(QStringLiteral("INFO"));
    // Added first to be tab 0, the page loadRow() switches to.
    pages_->addTab(info_, QStringLiteral("Current Document in Edit"));
    buildArticlesPage();

    tools_ = new NoteTools(
        *this, *info_, links,
        {.linksBox = false,
         .printDialog = true,
         .printLayout = QStringLiteral("ZK022R01"),
         .printRefusal = QStringLiteral("PRINT not permitted until changes have been saved or move on")});
    // The note tools keep no changed state of their own here: they ask for changed_ and report
    // edits through these hooks, so an edit made by a tool and one typed in the box end up in the
    // same setChanged().
    tools_->changed = [this] { return changed_; };
    tools_->setChanged = [this] { setChanged(); };
    tools_->printRow = [this] {
        return notes::NotesPrintRow::of(plname_->text(), datamode_->text(), {}, info_->storedText());
    };
    connect(info_, &NotesBox::edited, this, &KnowledgeNotesScreen::setChanged);

    change_ = pushButton(this, QStringLiteral("CHANGE"), QStringLiteral("Save Changes"));
    change_->hide();
    connect(change_, &QPushButton::clicked, this, &KnowledgeNotesScreen::save);
    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    // Leaving through this button asks once about record and article edits together; closeEvent()
    // then sees approved() and does not repeat the question.
    close_ = new GuardedClose(*this, closeButton, [this] { return mayLeavePlant(); });
    setEscapeButton(closeButton);
    auto* tutorial = tutorialButton(*this);
    auto* prev = pushButton(this, QStringLiteral("Prev"), QStringLiteral("<"));
    auto* next = pushButton(this, QStringLiteral("Next"), QStringLiteral(">"));
    connect(prev, &QPushButton::clicked, this, [this] { step(-1); });
    connect(next, &QPushButton::clicked, this, [this] { step(1); });
    auto* profile = pushButton(this, QStringLiteral("editprofile"), QStringLiteral("Profile"));
    auto* cultProp = pushButton(this, QStringLiteral("wwCUPR"), QStringLiteral("Cult/Prop"));
    auto* care = pushButton(this, QStringLiteral("wwCare"), QStringLiteral("Care"));
    auto* sizes = pushButton(this, QStringLiteral("wwSizes"), QStringLiteral("Sizes"));
    auto* pics = pushButton(this, QStringLiteral("ViewPhotos"), QStringLiteral("Pics"));
    auto* best = pushButton(this, QStringLiteral("showMAINpic"), QStringLiteral("Best Pic"));
    auto* all = pushButton(this, QStringLiteral("ViewAll"), QStringLiteral("Read all"));
    connect(profile, &QPushButton::clicked, this, &KnowledgeNotesScreen::openProfile);
    connect(cultProp, &QPushButton::clicked, this,
            [this] { openCulture(QStringLiteral("CG"), notes::RecordKind::Requirement); });
    connect(care, &QPushButton::clicked, this,
            [this] { openCulture(QStringLiteral("PC"), notes::RecordKind::Care); });
    // The kind passed here has no effect, since openCulture() compares kinds only for screens
    // other than PD.
    connect(sizes, &QPushButton::clicked, this,
            [this] { openCulture(QStringLiteral("PD"), notes::RecordKind::Separator); });
    connect(pics, &QPushButton::clicked, this, &KnowledgeNotesScreen::openPhotos);
    connect(best, &QPushButton::clicked, this, &KnowledgeNotesScreen::bestPic);
    connect(all, &QPushButton::clicked, this, &KnowledgeNotesScreen::readAll);
    auto* help = helpButton(this, QStringLiteral("HELP30PD"));

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("DATA RECORDS"), this));
    left->addWidget(srcs_, 1);
    auto* stepping = new QHBoxLayout;
    stepping->addWidget(prev);
    stepping->addWidget(next);
    left->addLayout(stepping);
    for (QPushButton* b : {profile, cultProp, care, sizes, pics, best, all})
        left->addWidget(b);
    auto* right = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    top->addWidget(plname_, 1);
    top->addWidget(flag());
    right->addLayout(top);
    right->addWidget(datamode_);
    right->addWidget(pages_, 1);
    auto* toolGrid = new QGridLayout;
    toolGrid->addWidget(tools_->sourcePanel(), 0, 0);
    toolGrid->addWidget(tools_->addressPanel(), 0, 1);
    toolGrid->addWidget(tools_->fontPanel(), 1, 0);
    toolGrid->addWidget(tools_->findPanel(), 1, 1);
    right->addLayout(toolGrid);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addWidget(tutorial);
    buttons->addWidget(tools_->surfboardButton());
    buttons->addWidget(tools_->printButton());
    buttons->addStretch(1);
    buttons->addWidget(change_);
    buttons->addWidget(closeButton);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    // The articles, the plants of the genus and the records, then the plant's own notes.
    fillArticles();
    plants_ = notes::genusPlants(db, ogenus_, flags_, names_.prefs, names_.types);
    // Row 0 stands if the opening plant is not in the list, so the first plant of the genus is
    // then shown. With an empty list, showPlant() falls back to oPlantno_.
    plantRow_ = 0;
    for (int i = 0; i < plants_.size(); ++i)
        if (plants_[i].plantno == oPlantno_) {
            plantRow_ = i;
            break;
        }
    records_ = notes::dataRecords(db, s.initchar);
    for (const notes::RecordRow& r : records_.rows)
        srcs_->addItem(r.text);
    // Connected only once the rows are in, so filling the list cannot start a load before
    // showPlant() has set the plant.
    connect(srcs_, &QListWidget::currentRowChanged, this, &KnowledgeNotesScreen::chooseRow);
    showPlant(plantRow_);
    // Comes after showPlant(), whose loadRow() has just put the record's own heading in this
    // field.
    datamode_->setText(QStringLiteral("PLANT DATA"));

    resize(1000, 680);
    finishInit();
    HelpTargets targets = tools_->helpTargets();
    targets += {{QStringLiteral("SRCSx"), QStringLiteral("ZK022S0201")},
                {QStringLiteral("ViewAll"), QStringLiteral("ZK022S0202")},
                {QStringLiteral("Prev"), QStringLiteral("ZK022S0203")},
                {QStringLiteral("Next"), QStringLiteral("ZK022S0204")},
                {QStringLiteral("editprofile"), QStringLiteral("ZK022S0205")},
                {QStringLiteral("wwCUPR"), QStringLiteral("ZK022S0206")},
                {QStringLiteral("wwCare"), QStringLiteral("ZK022S0207")},
                {QStringLiteral("wwSizes"), QStringLiteral("ZK022S0208")},
                {QStringLiteral("ViewPhotos"), QStringLiteral("ZK022S0209")},
                {QStringLiteral("ARTSx"), QStringLiteral("ZK022S0210")},
                {QStringLiteral("artnotes"), QStringLiteral("ZK022S0211")},
                {QStringLiteral("INFO"), QStringLiteral("ZK022S2213")}};
    new HelpDrop(*this, help, targets);
}

ScreenFactory KnowledgeNotesScreen::factory(LinkOpener* links)
{
    return [links](ScreenContext& context, const QVariantMap& args,
                   QWidget* parent) -> std::unique_ptr<Screen> {
        // Static because the screen keeps a reference to its opener in links_.
        static NoLinks none;
        return std::make_unique<KnowledgeNotesScreen>(context, KnowledgeNotesContract::Args::fromMap(args),
                                                      links ? *links : static_cast<LinkOpener&>(none),
                                                      parent);
    };
}

// ---------------------------------------------------------------- records

void KnowledgeNotesScreen::setChanged()
{
    // A record that is not there has nothing to save into.
    if (missing_)
        return;
    // Typing in the box and the note tools both lead here; the save button is visible just while
    // changed_ is true.
    changed_ = true;
    change_->show();
}

void KnowledgeNotesScreen::clearChanged()
{
    changed_ = false;
    change_->hide();
}

// Covers the record's text alone. Article edits are left out because changing the record does not
// touch the articles page. A yes gives up the edits by clearing the flag, so the next step does
// not ask again.
bool KnowledgeNotesScreen::askUnsaved()
{
    if (!changed_)
        return true;
    if (!prompter().askYesNo(kUnsaved))
        return false;
    clearChanged();
    return true;
}

// Used where the whole plant is left, by stepping or closing, so one question covers both the
// record and the article. On a no, both flags stay as they were.
bool KnowledgeNotesScreen::mayLeavePlant()
{
    if ((changed_ || articleChanged_) && !prompter().askYesNo(kUnsaved))
        return false;
    clearChanged();
    articleChanged_ = false;
    return true;
}

// setCurrentRow() emits currentRowChanged at once, which would run chooseRow() again; selecting_
// makes that call return early, so this moves the highlight without loading anything.
void KnowledgeNotesScreen::selectRow(int row)
{
    selecting_ = true;
    srcs_->setCurrentRow(row);
    selecting_ = false;
}

// Runs after the list has already moved its highlight, so a row that is not loaded needs the
// highlight put back. With row 3 shown, choosing a separator at row 5 returns the highlight to 3
// without a question, as the kind is tested before askUnsaved().
void KnowledgeNotesScreen::chooseRow(int row)
{
    if (selecting_ || row < 0 || row == shownRow_)
        return;
    if (records_.rows[row].kind == notes::RecordKind::Separator || !askUnsaved()) {
        selectRow(shownRow_);
        return;
    }
    if (!loadRow(row))
        selectRow(shownRow_);
}

// Row must be a valid index into records_.rows. A refused load returns false before any member or
// field is changed, so the caller can keep the old record or try another row.
bool KnowledgeNotesScreen::loadRow(int row)
{
    Session& s = session();
    const notes::RecordView v = notes::loadRecord(s.data(), names_, records_.rows[row], shown_);
    if (v.refused) {
        if (!v.message.isEmpty())
            prompter().message(v.message, v.title, v.icon);
        return false;
    }
    if (!v.notice.isEmpty())
        prompter().notice(v.notice, kWarning, Icon::Exclamation, 0);
    // The division and plant rows read the plant's codes again.
    shown_ = v.plant;
    // Set along with the text below, because save() writes the box's content to the record in
    // shownRow_; the two must describe the same record.
    shownRow_ = row;
    selectRow(row);
    missing_ = v.missing;
    info_->setStoredText(v.text);
    // A missing record is shown read-only, and missing_ makes setChanged() ignore edits to it, so
    // no save is offered.
    info_->setReadOnly(v.missing);
    datamode_->setText(v.heading);
    plname_->setText(v.nameLine);
    // Has to follow setStoredText(), so that a change reported while the box was being filled does
    // not leave the new record marked as edited.
    clearChanged();
    pages_->setCurrentIndex(0);
    info_->setFocus();
    return true;
}

void KnowledgeNotesScreen::save()
{
    const notes::SaveOutcome o = notes::saveRecord(session().data(), session().VQreadonly,
                                                   records_.rows[shownRow_], shown_, info_->storedText());
    // A failed save keeps changed_ set and the button visible, so the text can be saved again and
    // leaving still asks.
    if (!o.saved) {
        prompter().message(o.message, o.title, o.icon);
        return;
    }
    clearChanged();
}

void KnowledgeNotesScreen::showPlant(int row)
{
    plantRow_ = row;
    // An empty genus list leaves only the plant the screen was opened on.
    const qint64 plantno = plants_.isEmpty() ? oPlantno_ : plants_[row].plantno;
    if (const auto plant = notes::readShownPlant(session().data(), plantno)) {
        shown_ = *plant;
    } else {
        // When the plant cannot be read, its number is paired with the genus, species and division
        // of the plant shown before, so those records can still be looked up.
        shown_ = notes::ShownPlant{plantno,      shown_.genuscd, shown_.speciescd,
                                   shown_.divcd, shown_.genus,   shown_.species};
    }
    // No row counts as shown until loadRow() succeeds.
    shownRow_ = -1;
    loadRow(kPlantRow);
}

// Wraps round at both ends of the genus. With five plants, stepping on from row 4 gives 5 and
// wraps to 0, and stepping back from row 0 gives -1 and wraps to 4.
void KnowledgeNotesScreen::step(int by)
{
    if (!mayLeavePlant())
        return;
    const int count = int(plants_.size());
    int row = plantRow_ + by;
    if (row >= count) {
        prompter().message(QStringLiteral("End of Genus reached. Back to first plant in Genus"), kWarning,
                           Icon::Exclamation);
        row = 0;
    } else if (row < 0) {
        prompter().message(QStringLiteral("Beginning of Genus reached. Wrapped round to last plant in Genus"),
                           kWarning, Icon::Exclamation);
        // With no plants count - 1 is -1, so the row is held at 0.
        row = std::max(count - 1, 0);
    }
    // The plant is shown first because fillArticles() takes its number from shown_.
    showPlant(row);
    fillArticles();
}

void KnowledgeNotesScreen::closeEvent(QCloseEvent* e)
{
    // approved() is tested first, so mayLeavePlant() asks only for a close that did not come
    // through the guarded button.
    if (!close_->approved() && !mayLeavePlant()) {
        e->ignore();
        return;
    }
    Screen::closeEvent(e);
}

bool KnowledgeNotesScreen::eventFilter(QObject* watched, QEvent* e)
{
    if ((watched == srcs_ || watched == srcs_->viewport()) && e->type() == QEvent::ContextMenu) {
        rightClickRecords();
        return true;
    }
    return Screen::eventFilter(watched, e);
}

// -------------------------------------------------- buttons to other screens

bool KnowledgeNotesScreen::plantStands() const
{
    // Reads the database afresh, as shown_ is only a copy and the plant may have been deleted
    // since it was loaded.
    return notes::readShownPlant(session().data(), shown_.plantno).has_value();
}

void KnowledgeNotesScreen::openProfile()
{
    if (!askUnsaved() || !plantStands())
        return;
    if (openChild<PlantProfileContract>(kXXXX, {kCallCode, shown_.plantno, grno_, gnareacd_}).quitting)
        return;
    // The profile may have deleted the plant.
    if (!plantStands()) {
        close();
        return;
    }
    // Remembers the row before clearing it, so the user returns to the same record with fresh
    // data; if that record is now refused, the plant's own record is loaded.
    const int row = shownRow_;
    shownRow_ = -1;
    if (!loadRow(row))
        loadRow(kPlantRow);
}

void KnowledgeNotesScreen::openCulture(const QString& screen, notes::RecordKind kind)
{
    if (!askUnsaved() || !plantStands())
        return;
    QString caller = kCallCode;
    if (screen != QLatin1String("PD")) {
        // The caller code ends with the shown record's code if that record is of the kind the
        // screen deals with, otherwise with an asterisk. Pressing Care while a Requirement record
        // is shown therefore sends the asterisk. PD gets the bare call code.
        const notes::RecordRow& r = records_.rows[shownRow_];
        caller += r.kind == kind ? r.code : QStringLiteral("*");
    }
    if (openChild<CultureSetContract>(kXXXX,
                                      {screen, caller, shown_.genuscd, shown_.plantno, grno_, gnareacd_})
            .quitting)
        return;
    // Goes back to the plant's record whichever row was shown before, unlike openProfile().
    shownRow_ = -1;
    loadRow(kPlantRow);
}

void KnowledgeNotesScreen::openPhotos()
{
    if (!askUnsaved() || !plantStands())
        return;
    if (openChild<PlantPhotosContract>(kXXXX, {0, shown_.plantno, grno_, gnareacd_}).quitting)
        return;
    shownRow_ = -1;
    loadRow(kPlantRow);
}

void KnowledgeNotesScreen::rightClickRecords()
{
    // Acts on the list's current row; kinds other than Requirement and Care open nothing.
    const notes::RecordKind kind = records_.rows.value(srcs_->currentRow()).kind;
    if (kind == notes::RecordKind::Requirement)
        openCulture(QStringLiteral("CG"), kind);
    else if (kind == notes::RecordKind::Care)
        openCulture(QStringLiteral("PC"), kind);
}

// Asks nothing about unsaved edits because the record's box is not reloaded here. Messages are
// shown whether or not a picture was found; picture number 0 means there is none to open.
void KnowledgeNotesScreen::bestPic()
{
    Session& s = session();
    const notes::BestPicture b = notes::bestPicture(s.data(), s.VQreadonly, shown_.plantno);
    for (const QString& m : b.messages)
        prompter().message(m, kWarning, Icon::Question);
    if (b.picno != 0) {
        setShade(true);
        setOffdoing(kXXXX);
        openPlain<PhotoViewerContract>({b.picno});
        setShade(false);
    }
    // A close chain begun in the viewer stops here, unless the program is closing.
    quitsWithProgram();
}

void KnowledgeNotesScreen::readAll()
{
    // The text is gathered from the database and not from the box, so edits not yet saved would be
    // absent from it.
    if (!askUnsaved())
        return;
    const QString text =
        notes::readAllText(session().data(), shown_.genuscd, shown_.speciescd, shown_.plantno);
    openChild<ReadAllNotesContract>(kXXXX, {plname_->text(), text});
}

} // namespace mb
