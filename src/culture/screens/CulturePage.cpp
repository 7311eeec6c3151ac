/*
 * Gives the culture pages their common controls and behaviour: line selection, filters, display
 * order, notes, undo and the screens opened from a page. The pages sit in one host window and work
 * on the one CultureSet it holds, which carries the current line, the filters and the order
 * between them. A filter or change goes to the set or the database first, and the page then
 * redraws through its own rebuildLines and lineClick. A page's constructor calls setLines and
 * makeNotesButtons before layOut, and finishPage at the end. Line numbers count from 1 throughout,
 * with 0 for no line.
 */
#include "culture/screens/CulturePage.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/ScreenFoot.h"
#include "frame/screens/SurfboardContract.h"
#include "notes/screens/KnowledgeReportContract.h"
#include "notes/screens/NotesEditorContract.h"
#include "plantdata/CurrentPlant.h"
#include "platform/prompter/Prompter.h"
#include "profile/screens/PlantProfileContract.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mb::culture {

namespace {

const QString kWarning = QStringLiteral("Warning");
const QString kHint = QStringLiteral("Hint");
const QString kInformation = QStringLiteral("Information");
const QString kConfirm = QStringLiteral("Confirmation required...");

} // namespace

// Creates the controls that layOut later places. undo_ gets no connection here: the page connects
// it to its own undo. The page's virtual methods are not yet in force at this point, so no lines
// are loaded.
CulturePage::CulturePage(ScreenContext& context, CultureSetHost& host, CultureScreen which)
    : Screen(context, QStringLiteral("ZK100S30") + cultureScreenCode(which), &host.hostScreen()), host_(host),
      which_(which)
{
    // A screen inside the set's window; the set keeps the one position.
    setWindowFlags(Qt::Widget);
    setSavesPosition(false);
    genus_ = shownBox(
        this, which == CultureScreen::Dimensions ? QStringLiteral("genus") : QStringLiteral("GENUS"), {});
    undo_ = button(QStringLiteral("UNDO"), QStringLiteral("Undo"));
    // Hidden until showUndo or showUndoCount finds something to undo.
    undo_->hide();
    undomsg_ = shownBox(this, QStringLiteral("Undomsg"), {});
    status_ = shownBox(this, QStringLiteral("linestatmsg"), {});
    tutorial_ = tutorialButton(*this);
    showGenus();
}

// Child widgets such as the help button are deleted later, by the QWidget destructor, so the
// button still exists while the help drop goes.
CulturePage::~CulturePage()
{
    // The help drop watches the help button: it goes before the button does.
    delete helpDrop_;
}

// A reference to the host's own set, so a change made through it is seen by the other pages. It is
// writable even from const methods.
CultureSet& CulturePage::set() const
{
    return host_.set();
}

QString CulturePage::caption() const
{
    switch (which_) {
    case CultureScreen::Grades:
        return QStringLiteral("ZK100S30CG - Culture Grades");
    case CultureScreen::Care:
        return QStringLiteral("ZK100S30PC - Plant Care");
    case CultureScreen::Dimensions:
        return QStringLiteral("ZK100S30PD - Plant Dimensions");
    }
    // Reached only by a value outside the cases above.
    return {};
}

// Ending one page ends the whole set. Screen::done runs first because quitting() is read after it,
// and the host must have joined the quit chain before it is told to close.
void CulturePage::done(int result)
{
    Screen::done(result);
    // The set closes in the quit chain this screen ended with.
    host_.hostScreen().joinChain(quitting());
    host_.closeSet();
}

void CulturePage::keyPressEvent(QKeyEvent* e)
{
    // Only Done closes the set.
    if (e->key() == Qt::Key_Escape) {
        // The key is not passed to Screen; ignoring it lets the event go on to the parent widget.
        e->ignore();
        return;
    }
    Screen::keyPressEvent(e);
}

// A closed child counts as the page regaining focus, so the lines are filled if need be and the
// current line is clicked again.
void CulturePage::onChildClosed(const QString&)
{
    takeFocus();
}

// First showing of the page: the page loads its lines, then the line of the plant the set was
// opened on is selected.
void CulturePage::startUp()
{
    firstLines();
    QVector<qint64> plantnos;
    for (int line = 1; line <= lineCount(); ++line)
        plantnos.append(plantAt(line));
    selectLine(lineOfPlant(plantnos, set().oplantno));
    lineClick();
}

void CulturePage::takeFocus()
{
    // The line is noted first: rebuilding clicks a line of its own.
    const int line = set().lineindx;
    // A page whose flag is off is refilled once, when it gets the focus. A page that is already
    // filled skips the reload and only has its line selected again.
    if (!set().filled(which_)) {
        set().filled(which_) = true;
        refill();
    }
    selectLine(line > lineCount() ? 1 : line);
    lineClick();
}

// The hybrid mark goes straight before the genus name, with no space added between them.
void CulturePage::showGenus()
{
    genus_->setText(set().hybGx + set().ogenus);
}

// The null checks cover calls made before displayOptions has built the buttons. setChecked does
// not emit clicked, the signal changeOrder is connected to, so showing the order cannot start
// another change.
void CulturePage::showOrder()
{
    if (byName_)
        byName_->setChecked(set().dispx == DisplayOrder::ByName);
    if (byDivision_)
        byDivision_->setChecked(set().dispx == DisplayOrder::ByDivision);
}

void CulturePage::showUndo()
{
    const int n = changeno();
    undo_->setVisible(n > 0);
    // The message stays blank until there has been something to undo. After that it is kept up to
    // date even at zero, so undoing the last action leaves "You may undo 0 operations" and not an
    // old count.
    if (!undomsg_->text().isEmpty() || n > 0)
        showUndoCount(n);
}

// Takes words of the form NAME=CODE separated by spaces: "ApplyG=ZK100S3004" is split at position
// 6 into "ApplyG" and "ZK100S3004". Call it before finishPage, which hands the list on.
void CulturePage::addHelp(const char* codes)
{
    for (const QString& word : QString::fromLatin1(codes).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype at = word.indexOf(QLatin1Char('='));
        helpCodes_.append({word.left(at), word.mid(at + 1)});
    }
}

// The last call in a page's constructor. help_ must have been created and the help codes added by
// then, because the help drop is built from both.
void CulturePage::finishPage()
{
    finishInit();
    helpDrop_ = new HelpDrop(*this, help_, helpCodes_);
}

// Writes the message whatever the count is, whereas showUndo leaves a blank one blank at zero.
void CulturePage::showUndoCount(int changeno)
{
    undo_->setVisible(changeno > 0);
    undomsg_->setText(QStringLiteral("You may undo %1 operations").arg(changeno));
}

// Changes only the background role of the box's own palette and leaves its other colours alone.
// Passing false restores the plain heading colour, so callers clear the old choice with the same
// call.
void CulturePage::paintHeading(QLineEdit* box, bool chosen)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, chosen ? QColor(61, 239, 254) : QColor(255, 255, 166));
    box->setPalette(p);
}

// ------------------------------------------------------------- the lines

void CulturePage::setLines(QAbstractItemView* lines)
{
    // lines_ is unset until now, which is why the helpers below test it before use.
    lines_ = lines;
    // The filter goes on the view itself because focus events arrive there, unlike mouse presses,
    // which go to the viewport.
    lines->installEventFilter(this);
}

// Clears the status text when the lines lose focus, since it describes the clicked line. The event
// is not consumed. A page that overrides this has to call it for the events it does not handle.
bool CulturePage::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == lines_ && e->type() == QEvent::FocusOut)
        status_->clear();
    return Screen::eventFilter(watched, e);
}

// Counts top-level rows, and gives 0 while there is no view or model, so loops from 1 to
// lineCount() simply do not run.
int CulturePage::lineCount() const
{
    return lines_ && lines_->model() ? lines_->model()->rowCount() : 0;
}

int CulturePage::currentLine() const
{
    const QModelIndex i = lines_ ? lines_->currentIndex() : QModelIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

// Makes the line current and the sole selected one, then scrolls to it. Numbers outside the list
// are ignored, so callers need not check first. No click signal results, so callers that need the
// status refreshed call lineClick as well.
void CulturePage::selectLine(int line)
{
    if (!lines_ || line < 1 || line > lineCount())
        return;
    const QModelIndex i = lines_->model()->index(line - 1, 0);
    lines_->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect |
                                                     QItemSelectionModel::Rows);
    lines_->scrollTo(i);
}

QVector<int> CulturePage::selectedLines() const
{
    QVector<int> out;
    if (!lines_)
        return out;
    // selectedRows() reports rows selected across their full width, which is why selections are
    // made with the Rows flag elsewhere in this class.
    for (const QModelIndex& i : lines_->selectionModel()->selectedRows())
        out.append(i.row() + 1);
    // The selection model gives rows in no promised order, so they are put in line order for the
    // callers.
    std::sort(out.begin(), out.end());
    return out;
}

// Holds plain line numbers because model indexes do not survive the clearing and refilling of the
// list.
CulturePage::Selection CulturePage::selection() const
{
    return {currentLine(), selectedLines()};
}

void CulturePage::restore(const Selection& s)
{
    if (!lines_)
        return;
    // Moving the current line with NoUpdate does not select it, so the loop below alone decides
    // which lines end up highlighted.
    QItemSelectionModel* model = lines_->selectionModel();
    model->clearSelection();
    // A list grown shorter keeps a line current: the first.
    if (s.current >= 1)
        model->setCurrentIndex(lines_->model()->index(std::min(s.current, lineCount()) - 1, 0),
                               QItemSelectionModel::NoUpdate);
    for (int line : s.selected)
        if (line <= lineCount())
            model->select(lines_->model()->index(line - 1, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

bool CulturePage::beginLineClick()
{
    if (currentLine() == 0 || currentLine() > lineCount())
        selectLine(1);
    set().lineindx = std::max(1, currentLine());
    return plantAt(set().lineindx) != 0;
}

void CulturePage::showDivisionPlace(qint64 plantno)
{
    // For a genus without divisions the picker, captions and notes buttons keep the state they
    // were built with.
    if (!set().hasDivisions())
        return;
    // Emptied first, so a plant without a listed division leaves the picker blank and not on the
    // previous plant's division.
    divsx_->setCurrentIndex(-1);
    const DivisionPlace place = divisionPlace(set().db(), set().ogenuscd, plantno);
    // A code of 0 means there is no division to look for. The picker was filled from set().divs in
    // order, so the index found there is also the picker's row.
    if (place.divcd != 0)
        for (int i = 0; i < set().divs.size(); ++i)
            if (set().divs[i].key.toLongLong() == place.divcd && !session().isNoRecord(set().divs[i].key)) {
                divsx_->setCurrentIndex(i);
                break;
            }
    // Being at division level and being in a division are separate answers. A plant that is in a
    // division but not at division level shows both the species and the division notes buttons.
    const bool division = place.divisionLevel;
    for (QPushButton* b : {applySpecies_, removeSpecies_})
        b->setText(division ? QStringLiteral("Division") : QStringLiteral("Species"));
    specNotes_->setVisible(!division);
    divNotes_->setVisible(place.inDivision);
}

// ------------------------------------------------------------ controls

QPushButton* CulturePage::button(const QString& name, const QString& caption, const QString& tip)
{
    QPushButton* b = pushButton(this, name, caption);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

// The caption is a starting value; showDivisionPlace changes it for the buttons stored in
// applySpecies_ and removeSpecies_.
QPushButton* CulturePage::speciesButton(const QString& name)
{
    return button(name, QStringLiteral("Species"),
                  QStringLiteral("Apply to plants in selected Species ONLY"));
}

QPushButton* CulturePage::plantsButton(const QString& name)
{
    return button(name, QStringLiteral("Plants"), QStringLiteral("Apply to SELECTED plants ONLY"));
}

// The order of notes_ fixes the places in layOut's grid. Species, division and plant notes go
// through editPlantNotes, which needs a line with a plant; the others concern the genus and pass 0
// as the plant.
void CulturePage::makeNotesButtons(const QString& propagationCaption)
{
    specNotes_ = button(QStringLiteral("EDSpecNote"), QStringLiteral("Species Notes"));
    divNotes_ = button(QStringLiteral("EdDIVnotes"), QStringLiteral("Division Notes"));
    // Shown by showDivisionPlace once the current line's plant is found to be in a division.
    divNotes_->hide();
    QPushButton* plantNotes = button(QStringLiteral("EDPlantNote"), QStringLiteral("Plant Notes"));
    QPushButton* genusNotes = button(QStringLiteral("EdGenusNote"), QStringLiteral("Genus Notes"));
    QPushButton* cultNotes = button(QStringLiteral("EdCultNote"), QStringLiteral("Cultivation"));
    QPushButton* propNotes = button(QStringLiteral("EdPropNote"), propagationCaption);
    notes_ = {specNotes_, divNotes_, plantNotes, genusNotes, cultNotes, propNotes};
    connect(specNotes_, &QPushButton::clicked, this, [this] { editPlantNotes(NoteKind::Species); });
    connect(divNotes_, &QPushButton::clicked, this, [this] { editPlantNotes(NoteKind::Division); });
    connect(plantNotes, &QPushButton::clicked, this, [this] { editPlantNotes(NoteKind::Plant); });
    connect(genusNotes, &QPushButton::clicked, this, [this] { editNotes(NoteKind::Genus, 0); });
    connect(cultNotes, &QPushButton::clicked, this, [this] { editNotes(NoteKind::Cultivation, 0); });
    connect(propNotes, &QPushButton::clicked, this, [this] { editNotes(NoteKind::Propagation, 0); });
}

// Assembles the page from what the derived constructor has prepared. It needs lines_ and notes_ to
// be set, and it connects the Done button as well as placing it.
void CulturePage::layOut(QVBoxLayout* left, QVBoxLayout* right, const Frame& frame)
{
    auto buttonRow = [this](const QString& label, const QVector<QPushButton*>& buttons) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(label, this));
        for (QPushButton* b : buttons)
            row->addWidget(b);
        return row;
    };
    left->addLayout(buttonRow(QStringLiteral("Apply Buttons"), frame.apply));
    left->addLayout(buttonRow(QStringLiteral("Remove Buttons"), frame.remove));
    auto* undoRow = new QHBoxLayout;
    undoRow->addWidget(undo_);
    undoRow->addWidget(undomsg_, 1);
    left->addLayout(undoRow);

    auto* top = new QHBoxLayout;
    top->addWidget(genus_, 1);
    top->addWidget(flag());
    // Inserted at the top because the page may already have put its own headings into this column.
    right->insertLayout(0, top);
    right->addWidget(lines_, 1);
    right->addWidget(status_);
    auto* notes = new QGridLayout;
    // Three buttons to a row: index 4 goes to row 1, column 1.
    for (int i = 0; i < int(notes_.size()); ++i)
        notes->addWidget(notes_[size_t(i)], i / 3, i % 3);
    right->addLayout(notes);
    auto* filters = new QHBoxLayout;
    filters->addWidget(filterBar(frame.filterCaption), 1);
    filters->addWidget(displayOptions());
    right->addLayout(filters);
    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : frame.bottom)
        bottom->addWidget(b);
    bottom->addStretch(1);
    bottom->addWidget(frame.done);
    right->addLayout(bottom);
    wireDone(frame.done);

    // Giving the page as parent installs this as its layout; the two columns, built without a
    // parent, become part of the page here.
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 2);
    layout->addLayout(right, 5);
}

QWidget* CulturePage::filterBar(const QString& label)
{
    auto* bar = new QWidget(this);
    auto* grid = new QGridLayout(bar);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(label, bar);
    caption->setAlignment(Qt::AlignCenter);
    auto* starting = new QLabel(QStringLiteral("Starting With"), bar);
    abrcult_ = new QLineEdit(bar);
    abrcult_->setObjectName(QStringLiteral("abrcult"));
    abrcult_->setMaxLength(40);
    divsx_ = pickBox(bar, QStringLiteral("DIVSx"));
    // Keeps the picker's rows in step with set().divs. byDivision and showDivisionPlace both use
    // one's index in the other.
    for (const PickRow& r : set().divs)
        divsx_->addItem(r.text);
    // A combo box selects its first entry when it is filled, so the empty choice has to be set
    // again.
    divsx_->setCurrentIndex(-1);
    QPushButton* cult = button(QStringLiteral("FilterCULT"), QStringLiteral("Cultivars"));
    QPushButton* species = button(QStringLiteral("FilterSPEC"), QStringLiteral("Species"));
    QPushButton* div = button(QStringLiteral("FilterDiv"), QStringLiteral("Division"));
    QPushButton* all = button(QStringLiteral("ClearFilt"), QStringLiteral("ALL"));
    grid->addWidget(caption, 0, 0, 1, 4);
    grid->addWidget(starting, 1, 0);
    grid->addWidget(abrcult_, 1, 1);
    grid->addWidget(cult, 1, 2);
    grid->addWidget(species, 1, 3);
    grid->addWidget(divsx_, 2, 0, 1, 2);
    grid->addWidget(div, 2, 2);
    grid->addWidget(all, 2, 3);

    connect(cult, &QPushButton::clicked, this,
            [this] { filterBy([this] { set().filterCultivar(which_, abrcult_->text()); }); });
    connect(species, &QPushButton::clicked, this,
            [this] { filterBy([this] { set().filterSpecies(which_, abrcult_->text()); }); });
    connect(all, &QPushButton::clicked, this, [this] { filterBy([this] { set().showAll(which_); }); });
    // Shared by the picker and the Division button. Row -1, an empty picker, does nothing.
    auto byDivision = [this](int row) {
        if (row < 0 || row >= set().divs.size())
            return;
        const qint64 code = set().divs[row].key.toLongLong();
        // A failed filter is reported, but filterBy still rebuilds the lines afterwards.
        filterBy([this, code] {
            if (!set().filterByDivision(which_, code))
                prompter().message(QStringLiteral("ERROR: Not found in TEMPDIVS"), kWarning,
                                   Icon::Exclamation);
        });
    };
    // Only the user's choice filters: a line click sets the picker quietly.
    connect(divsx_, &QComboBox::activated, this, byDivision);
    // Uses the row now in the picker, which may come from a line click, so the button can filter
    // by the division of the current plant.
    connect(div, &QPushButton::clicked, this, [this, byDivision] { byDivision(divsx_->currentIndex()); });
    return bar;
}

QGroupBox* CulturePage::displayOptions()
{
    auto* box = new QGroupBox(QStringLiteral("Display Order"), this);
    box->setObjectName(QStringLiteral("DispOptions"));
    byName_ = new QRadioButton(QStringLiteral("By Name"), box);
    byName_->setObjectName(QStringLiteral("DispByName"));
    byDivision_ = new QRadioButton(QStringLiteral("By Divisons"), box);
    byDivision_->setObjectName(QStringLiteral("DispByDivision"));
    auto* row = new QHBoxLayout(box);
    row->addWidget(byName_);
    row->addWidget(byDivision_);
    // Done after both buttons exist, so that they open on the set's present order.
    showOrder();
    connect(byName_, &QRadioButton::clicked, this, [this] { changeOrder(DisplayOrder::ByName); });
    connect(byDivision_, &QRadioButton::clicked, this, [this] { changeOrder(DisplayOrder::ByDivision); });
    return box;
}

// The filter changes the set, and rebuildLines then reads the result back. Running them the other
// way round would show the lines of the old filter.
void CulturePage::filterBy(const std::function<void()>& filter)
{
    filter();
    rebuildLines();
}

void CulturePage::changeOrder(DisplayOrder order)
{
    set().setOrder(which_, order);
    host_.showOrder();
    const int line = currentLine();
    // Read before rebuildLines, because plantAt answers from the lines now loaded. It is 0 when
    // there is no current line or no plant on it.
    const qint64 plantno = line >= 1 && line <= lineCount() ? plantAt(line) : 0;
    rebuildLines();
    int at = 1;
    for (int i = 1; plantno != 0 && i <= lineCount(); ++i)
        if (plantAt(i) == plantno) {
            at = i;
            break;
        }
    selectLine(at);
    set().lineindx = at;
}

void CulturePage::wireDone(QPushButton* done)
{
    done_ = done;
    // Connected first, so the position is kept before the set closes.
    connect(done, &QPushButton::clicked, this, [this] { host_.keepPosition(which_); });
    // Qt calls slots in the order they were connected, so this has to stay below the connection
    // above.
    wireCloseButton(done);
}

// ------------------------------------------------------------- actions

bool CulturePage::confirmed(const QString& question, const QString& otherwise)
{
    // No is the default answer. Anything but Yes tells the user that nothing was done and returns
    // false, so callers simply stop.
    if (prompter().ask(question, kConfirm, Icon::Question, Buttons::YesNo, Answer::No) == Answer::Yes)
        return true;
    prompter().message(otherwise, kInformation, Icon::Exclamation);
    return false;
}

bool CulturePage::confirmUndo(const QString& question)
{
    return confirmed(question, QStringLiteral("Undo operation aborted"));
}

// Rebuilds the lines and clicks the current one whether or not the operation changed something;
// the flag decides only whether the undo message is written again.
void CulturePage::afterChange(bool changed)
{
    rebuildLines();
    lineClick();
    if (changed)
        showUndoCount(changeno());
}

// Notices from the undo are shown one at a time before the lines are redrawn. The change is then
// reported as true so that the lower count appears.
void CulturePage::afterUndo(const QStringList& notices)
{
    for (const QString& n : notices)
        prompter().message(n, QString(), Icon::Exclamation);
    afterChange(true);
}

// Having nothing to undo is tested first and ends silently, without the read-only refusal. The
// undo function itself runs only after a Yes.
void CulturePage::runUndo(bool canUndo, const std::function<QStringList()>& undo)
{
    if (!canUndo || refuseReadOnly(session(), prompter()))
        return;
    if (confirmUndo())
        afterUndo(undo());
}

// Gives the plant on the current line, or nothing after telling the user why. With a null noLine,
// a missing line is not reported separately: it falls through as plant 0 and gets the placeholder
// message.
std::optional<qint64> CulturePage::checkedLine(const char* noLine, const char* placeholder)
{
    const int line = currentLine();
    if (line == 0 || line > lineCount()) {
        if (noLine) {
            prompter().message(QString::fromUtf8(noLine), kHint, Icon::Exclamation);
            return std::nullopt;
        }
    }
    const qint64 plantno = line >= 1 && line <= lineCount() ? plantAt(line) : 0;
    if (plantno == 0) {
        prompter().message(QString::fromUtf8(placeholder ? placeholder : "Plant record is invalid"), kWarning,
                           Icon::Exclamation);
        return std::nullopt;
    }
    return plantno;
}

// Opens one set of notes in the editor and saves the text if it is accepted. plantno is 0 for
// notes that belong to the genus or to a group; code and topic identify a group's notes.
void CulturePage::editNotes(NoteKind kind, qint64 plantno, const QString& code, const QString& topic)
{
    if (refuseReadOnly(session(), prompter()))
        return;
    const NoteRecord record = openNotes(set().db(), kind, set().ogenuscd, plantno, code, topic);
    // This warning does not stop the edit, whereas a refusal below does.
    if (!record.genstruWarning.isEmpty())
        prompter().message(record.genstruWarning, kWarning, Icon::Exclamation);
    if (!record.refusal.isEmpty()) {
        prompter().message(record.refusal, kWarning, Icon::Exclamation);
        return;
    }
    const bool ofPlant = kind == NoteKind::Species || kind == NoteKind::Plant || kind == NoteKind::Division;
    // A plant's notes name the line's plant; the genus' own name the set's
    // genus, as the plant the set opened on holds it.
    const qint64 named = ofPlant ? plantno : set().oplantno;
    // The genus mark goes over as the set read it; no species mark goes over.
    NotesEditorContract::Args args = NotesEditorContract::Args::withPlant(
        plantdata::plantRecord(set().db(), named).value_or(QVariantMap()),
        {.mode = record.editMode,
         .datamode = record.heading,
         .info = record.text,
         .divdesc = kind == NoteKind::Division ? record.divdesc : QString()});
    // Replaces whatever mark came from the plant's record with the set's own.
    args.hybridg = set().hybGx;
    // The plant record serves only as a carrier for these notes, so the genus name comes from the
    // set.
    if (!ofPlant)
        args.genus = set().ogenus;
    const NotesEditorContract::Result r = openChild<NotesEditorContract>(QStringLiteral("XXXX"), args);
    // Text is saved only when the user accepted it and the program is not quitting.
    if (r.quitting || !r.acceptchg)
        return;
    // Passes back the record that openNotes returned, so the save works from what was found when
    // the notes were opened.
    saveNotes(set().db(), kind, record, set().ogenuscd, code, r.info);
}

// noteChecks supplies the messages suited to the kind of notes, and the editor opens only for a
// line that holds a plant.
void CulturePage::editPlantNotes(NoteKind kind)
{
    const NoteChecks checks = noteChecks(kind);
    if (const std::optional<qint64> plantno = checkedLine(checks.noLine, checks.placeholder))
        editNotes(kind, *plantno);
}

void CulturePage::openProfile()
{
    // When the profile opened this set, closing the set leads back to it, where opening another
    // would stack a second profile on the first.
    if (set().openedByProfile()) {
        host_.closeSet();
        return;
    }
    const std::optional<qint64> plantno = checkedLine("Select a plant", "Plant record is invalid");
    if (!plantno)
        return;
    // A plant number on the line does not prove that the record still exists, so it is looked up
    // before the profile opens.
    if (!plantdata::plantRecord(set().db(), *plantno)) {
        prompter().message(QStringLiteral("Plant record not found in PLANTS"), kWarning, Icon::Exclamation);
        return;
    }
    // Taken before the profile opens, so that afterProfile can compare the set with its state from
    // before.
    const CultureSet::Snapshot before = set().snapshot();
    const PlantProfileContract::Result r =
        openChild<PlantProfileContract>(QStringLiteral("XXXX"), {QStringLiteral("ZK100S30"), *plantno,
                                                                 set().callerGrno, set().callerGnareacd});
    if (r.quitting)
        return;
    // A false result means the set cannot go on, so it closes and the page is not redrawn.
    if (!set().afterProfile(which_, before)) {
        host_.closeSet();
        return;
    }
    // The host is told first, and this page then rebuilds its own lines from the updated set.
    host_.afterProfile();
    rebuildLines();
}

// Makes the same checks as openProfile, but the report is modeless: the call returns at once, so
// there is no result to read and no redraw.
void CulturePage::openReport()
{
    const std::optional<qint64> plantno = checkedLine("Select a plant", "Plant record is invalid");
    if (!plantno)
        return;
    if (!plantdata::plantRecord(set().db(), *plantno)) {
        prompter().message(QStringLiteral("Plant record not found in PLANTS"), kWarning, Icon::Exclamation);
        return;
    }
    // The report stays up beside the set; the quit chain still runs when it closes.
    openModeless<KnowledgeReportContract>(QStringLiteral("XXXX"), {QStringLiteral("ZK100S30"), *plantno});
}

void CulturePage::openSurfboard()
{
    // Depends on no line or plant, so nothing is checked first, and its result is not used.
    openChild<SurfboardContract>(QStringLiteral("XXXX"));
}

} // namespace mb::culture
