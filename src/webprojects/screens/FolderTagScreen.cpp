/*
 * Assigns the photos of one folder to numbered project pages and then has them placed. A
 * FolderTagger holds the files and their pages, and the widgets only display it: a row of the file
 * list serves as an index into tagger_->files(), so the two must stay in the same order. The
 * tagging handlers read the selected rows, call the tagger and then refill both lists from it.
 * Refilling a file list that is not empty ends in showCurrent(), which sets the details and the
 * preview. A result goes back to the opener only from apply(), and only when the tagger has not
 * refused.
 */
#include "webprojects/screens/FolderTagScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpContract.h"
#include "photostore/PhotoFinder.h"
#include "plantphotos/screens/LargeViewerContract.h"
#include "platform/imaging/ShownPicture.h"
#include "platform/prompter/Prompter.h"
#include "webprojects/screens/HelpPane.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace mb {

using webprojects::kPageLimit;

// Builds the widgets, the layout, the connections and last the contents. That order matters:
// folder_ must be set before the tagger is made from it, and the tagger, the detail boxes and
// limit_ must exist before fillFiles() and fillPages() use them. The child widgets belong to the
// screen through their Qt parent.
FolderTagScreen::FolderTagScreen(ScreenContext& context, std::shared_ptr<const volumes::DriveTable> drives,
                                 LinkOpener* links, const FolderTagContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent), args_(args), guide_(plantdata::startDrives(drives), links)
{
    setWindowTitle(QStringLiteral("Multi-Select photos from a folder - ZK642S06"));
    Session& s = session();
    // Without a drive table the finder gets an empty one, so it is not handed a null pointer.
    const auto finder = photostore::PhotoFinder::fromSession(
        s, drives ? drives : std::make_shared<const volumes::DriveTable>());
    // The preview and the large viewer build their file paths from folder_, while the heading
    // shows the path as the opener passed it, trimmed.
    folder_ = finder->localFolder(args.picpath.trimmed());
    tagger_ = std::make_unique<webprojects::FolderTagger>(s, args.projno, args.pathcd, folder_);

    auto* heading =
        shownBox(this, QStringLiteral("txtHeading"),
                 QStringLiteral("%1 %2 %3:").arg(args.projno).arg(args.pathcd).arg(args.picpath.trimmed()));
    files_ = new QListWidget(this);
    files_->setObjectName(QStringLiteral("lstFiles"));
    // Extended selection keeps two things apart: the selected rows, which Tag, Un-Tag and Auto Tag
    // work on, and the single current row, which the details and the preview follow.
    files_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    order_ = pickBox(this, QStringLiteral("cboOrder"));
    order_->addItems({QStringLiteral("Alphabetically"), QStringLiteral("By Page No.")});
    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("imgPreview"));
    preview_->setFixedSize(240, 180);
    preview_->setAlignment(Qt::AlignCenter);
    // A QLabel has no clicked signal, so eventFilter() catches the mouse release.
    preview_->installEventFilter(this);
    fileName_ = shownBox(this, QStringLiteral("txtFileName"), {});
    fileDate_ = shownBox(this, QStringLiteral("txtFileDate"), {});
    fileTime_ = shownBox(this, QStringLiteral("txtFileTime"), {});
    filePage_ = shownBox(this, QStringLiteral("txtPageNo"), {});
    auto* first = pushButton(this, QStringLiteral("cmdFirst"), QStringLiteral("|<"));
    auto* prev = pushButton(this, QStringLiteral("cmdPrev"), QStringLiteral("<"));
    auto* next = pushButton(this, QStringLiteral("cmdNext"), QStringLiteral(">"));
    auto* last = pushButton(this, QStringLiteral("cmdLast"), QStringLiteral(">|"));
    tagPage_ = new QSpinBox(this);
    tagPage_->setObjectName(QStringLiteral("spnTagPage"));
    // 0 stands for no page: Tag and Auto Tag then say how to choose one.
    tagPage_->setRange(0, webprojects::kTagPages);
    tagPage_->setValue(1);
    limit_ = new QLineEdit(QString::number(kPageLimit), this);
    limit_->setObjectName(QStringLiteral("txtLimit"));
    auto* tagButton = pushButton(this, QStringLiteral("cmdTag"), QStringLiteral("Tag"));
    auto* untagButton = pushButton(this, QStringLiteral("cmdUnTag"), QStringLiteral("Un-Tag"));
    auto* untagged =
        pushButton(this, QStringLiteral("cmdSelectUntagged"), QStringLiteral("Select ALL Un-Tagged"));
    auto* autoButton = pushButton(this, QStringLiteral("cmdAutoTag"), QStringLiteral("Auto Tag"));
    pages_ = new QListWidget(this);
    pages_->setObjectName(QStringLiteral("lstPages"));
    pages_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* applyButton = pushButton(this, QStringLiteral("cmdApply"), QStringLiteral("Apply changes"));
    auto* cancel = pushButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    auto* helpButton = pushButton(this, QStringLiteral("cmdHelp"), QStringLiteral("?"));
    help_ = new HelpPane(*this, true);
    help_->watch(tagButton, QStringLiteral("ZK642S0602"));
    help_->watch(untagButton, QStringLiteral("ZK642S0603"));
    help_->watch(autoButton, QStringLiteral("ZK642S0604"));
    help_->watch(untagged, QStringLiteral("ZK642S0605"));
    help_->watch(applyButton, QStringLiteral("ZK642S0606"));
    help_->watch(files_, QStringLiteral("ZK642S0607"));
    help_->watch(pages_, QStringLiteral("ZK642S0608"));
    // screenHelpRow() takes this value when the bottom row is built, so the help must be wired
    // before that.
    screenHelp_ = wireScreenHelp(
        *this, QStringLiteral("UG642S0601"), QStringLiteral("UG642S0601"),
        [this](const QString& code, const QString& where) {
            guide_.showGuide(session(), prompter(), code, where);
        },
        true);

    auto* g = new QGridLayout;
    g->addWidget(heading, 0, 0, 1, 3);
    g->addWidget(files_, 1, 0, 6, 1);
    g->addWidget(order_, 1, 1);
    g->addWidget(preview_, 2, 1);
    auto* details = new QGridLayout;
    details->addWidget(new QLabel(QStringLiteral("File name"), this), 0, 0);
    details->addWidget(fileName_, 0, 1);
    details->addWidget(fileDate_, 1, 0);
    details->addWidget(fileTime_, 1, 1);
    details->addWidget(new QLabel(QStringLiteral("Page No"), this), 2, 0);
    details->addWidget(filePage_, 2, 1);
    g->addLayout(details, 3, 1);
    auto* moves = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{first, prev, next, last})
        moves->addWidget(w);
    g->addLayout(moves, 4, 1);
    auto* tagging = new QGridLayout;
    tagging->addWidget(new QLabel(QStringLiteral("Tag to Page"), this), 0, 0);
    tagging->addWidget(tagPage_, 0, 1);
    tagging->addWidget(new QLabel(QStringLiteral("Photos per Page"), this), 1, 0);
    tagging->addWidget(limit_, 1, 1);
    tagging->addWidget(tagButton, 2, 0);
    tagging->addWidget(untagButton, 2, 1);
    tagging->addWidget(untagged, 3, 0);
    tagging->addWidget(autoButton, 3, 1);
    g->addLayout(tagging, 5, 1);
    g->addWidget(pages_, 7, 0, 1, 2);
    auto* helpColumn = new QVBoxLayout;
    helpColumn->addWidget(new QLabel(QStringLiteral("HELP"), this));
    helpColumn->addWidget(help_->text());
    helpColumn->addWidget(help_->saveButton());
    g->addLayout(helpColumn, 1, 2, 7, 1);
    auto* bottom = screenHelpRow(screenHelp_, helpButton, nullptr);
    bottom->addWidget(applyButton);
    bottom->addWidget(cancel);
    auto* all = new QVBoxLayout(this);
    all->addLayout(g);
    all->addLayout(bottom);

    // Both signals are needed: moving with the keyboard changes the current row without a click,
    // and clicking the row that is already current does not emit currentRowChanged.
    connect(files_, &QListWidget::itemClicked, this, [this] { showCurrent(); });
    connect(files_, &QListWidget::currentRowChanged, this, [this] { showCurrent(); });
    // Connected after the two entries were added, so filling the box does not run this. Index 1 is
    // "By Page No."; any other index sorts alphabetically. Row numbers mean other files after a
    // new sort, so the list starts again at its first row.
    connect(order_, &QComboBox::currentIndexChanged, this, [this](int i) {
        tagger_->setOrder(i == 1 ? webprojects::TagOrder::ByPage : webprojects::TagOrder::Alphabetical);
        fillFiles(0);
    });
    connect(first, &QPushButton::clicked, this, [this] { selectOnly(0); });
    // In an empty list this asks for row -1, which selectOnly() ignores.
    connect(last, &QPushButton::clicked, this, [this] { selectOnly(files_->count() - 1); });
    connect(prev, &QPushButton::clicked, this, [this] { step(-1); });
    connect(next, &QPushButton::clicked, this, [this] { step(1); });
    connect(limit_, &QLineEdit::editingFinished, this, &FolderTagScreen::checkLimit);
    connect(tagButton, &QPushButton::clicked, this, &FolderTagScreen::tag);
    connect(untagButton, &QPushButton::clicked, this, &FolderTagScreen::untag);
    connect(untagged, &QPushButton::clicked, this, &FolderTagScreen::selectUntagged);
    connect(autoButton, &QPushButton::clicked, this, &FolderTagScreen::autoTag);
    connect(applyButton, &QPushButton::clicked, this, &FolderTagScreen::apply);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this,
            [this] { openChild<HelpContract>(QStringLiteral("XXXX"), {QStringLiteral("ZK642S0601")}); });

    fillFiles(0);
    fillPages();
    finishInit();
}

FolderTagScreen::~FolderTagScreen() = default;

// The returned function keeps its own share of the drive table, so the table lives as long as the
// function does. `links` is a plain pointer that is not owned here and must stay valid for the
// screens made later.
ScreenFactory FolderTagScreen::factory(std::shared_ptr<const volumes::DriveTable> drives, LinkOpener* links)
{
    return [drives, links](ScreenContext& context, const QVariantMap& args,
                           QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<FolderTagScreen>(context, drives, links,
                                                 FolderTagContract::Args::fromMap(args), parent);
    };
}

// Opens the large viewer when the mouse is released over the preview. An empty file name box means
// no photo is shown, and the event then takes the normal path.
bool FolderTagScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == preview_ && e->type() == QEvent::MouseButtonRelease && !fileName_->text().isEmpty()) {
        LargeViewerContract::Args a;
        a.pathxname = QDir(folder_).filePath(fileName_->text());
        openChild<LargeViewerContract>(QStringLiteral("XXXX"), a);
        return true;
    }
    return Screen::eventFilter(watched, e);
}

// Rebuilds the file list from the tagger and makes `current` the one selected row. The details and
// the preview are cleared first, so an empty folder leaves no data of an earlier photo, and the
// empty name box also keeps the preview from opening the viewer.
void FolderTagScreen::fillFiles(int current)
{
    // Clearing and adding rows would emit currentRowChanged and run showCurrent() on a half-filled
    // list. The blocker in selectOnly() nests inside this one and on leaving restores the blocked
    // state it found.
    const QSignalBlocker block(files_);
    files_->clear();
    files_->addItems(tagger_->fileLines(session().datefmt));
    fileName_->clear();
    fileDate_->clear();
    fileTime_->clear();
    filePage_->clear();
    preview_->clear();
    if (tagger_->count() == 0)
        return;
    // std::clamp needs a low bound that is not above the high one, which the check for an empty
    // folder ensures. With 12 files, a `current` of 20 becomes 11 and one of -1 becomes 0.
    selectOnly(std::clamp(current, 0, tagger_->count() - 1));
}

// Rebuilds the page list from the tagger, using the photos-per-page value now in force. It must
// run after each change of tags or of that value, or the lines go stale.
void FolderTagScreen::fillPages()
{
    pages_->clear();
    for (const webprojects::PageLine& l : tagger_->pageLines(limit())) {
        auto* item = new QListWidgetItem(l.text, pages_);
        item->setData(Qt::UserRole, l.page);
    }
}

// Drops the whole selection and makes `row` both the current and the only selected row. A row
// outside the folder is ignored. Signals are blocked during the move, so showCurrent() runs once,
// by the direct call, and the photo is not read from disk twice.
void FolderTagScreen::selectOnly(int row)
{
    if (row < 0 || row >= tagger_->count())
        return;
    const QSignalBlocker block(files_);
    files_->clearSelection();
    files_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    showCurrent();
}

// Copies the current row's file into the detail boxes and reads its picture, fitted to the
// preview's fixed size. When there is no current row, or the row has no file in the tagger, the
// boxes keep what they have.
void FolderTagScreen::showCurrent()
{
    const int row = files_->currentRow();
    if (row < 0 || row >= tagger_->count())
        return;
    const webprojects::TagFile& f = tagger_->files()[row];
    fileName_->setText(f.name);
    fileDate_->setText(f.modified.date().toString(session().datefmt));
    fileTime_->setText(f.modified.time().toString(QStringLiteral("hh:mm:ss")));
    filePage_->setText(QString::number(f.page));
    preview_->setPixmap(
        QPixmap::fromImage(imaging::readFitted(QDir(folder_).filePath(f.name), preview_->size())));
}

// Moves one photo back (-1) or forward (1) from the current row. At either end it shows a
// one-second notice and stays: with 5 photos, row 4 and by = 1 meet the test row == 5 - 1, while
// row 3 moves on to 4. Without a current row it starts at the first photo. A move also reduces a
// multiple selection to the one new row.
void FolderTagScreen::step(int by)
{
    if (tagger_->count() == 0)
        return;
    const int row = files_->currentRow();
    if (row < 0) {
        selectOnly(0);
        return;
    }
    if (by < 0 && row == 0) {
        prompter().notice(QStringLiteral("First photo is displayed"), QStringLiteral("Info"), Icon::Question,
                          1000);
        return;
    }
    if (by > 0 && row == tagger_->count() - 1) {
        prompter().notice(QStringLiteral("LAST photo is displayed"), QStringLiteral("Info"), Icon::Question,
                          1000);
        return;
    }
    selectOnly(row + by);
}

// Gives the selected rows in ascending order, because selectedItems() promises no list order: rows
// picked as 7, 2, 5 come out as 2, 5, 7. When the tagger has no files the result is empty,
// whatever the list shows.
QVector<int> FolderTagScreen::selectedRows() const
{
    QVector<int> rows;
    if (tagger_->count() == 0)
        return rows;
    for (const QListWidgetItem* item : files_->selectedItems())
        rows << files_->row(item);
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Reads the photos-per-page box without changing it, and yields a number from 1 to kPageLimit.
// Blank or non-numeric text converts to 0, and like zero or a negative number it counts as
// kPageLimit; a larger number is cut down to it. Callers can therefore use the value even before
// checkLimit() has corrected the box.
int FolderTagScreen::limit() const
{
    const int n = limit_->text().trimmed().toInt();
    return n <= 0 ? kPageLimit : std::min(n, kPageLimit);
}

// Runs when editing of the box ends. It tells the user about a value outside the range and writes
// kPageLimit into the box, which matches what limit() would have used. The page lines depend on
// the value, so they are rebuilt in each case.
void FolderTagScreen::checkLimit()
{
    const int n = limit_->text().trimmed().toInt();
    if (n > kPageLimit) {
        prompter().message(
            QStringLiteral("Select another value\n\nThe maximum is %1 photos per page").arg(kPageLimit),
            QStringLiteral("Information"), Icon::Information);
        limit_->setText(QString::number(kPageLimit));
    } else if (n <= 0) {
        prompter().message(
            QStringLiteral("Will be automatically corrected\n\nPhotos per page cannot be zero"),
            QStringLiteral("Information"), Icon::Information);
        limit_->setText(QString::number(kPageLimit));
    }
    fillPages();
}

void FolderTagScreen::tag()
{
    if (tagPage_->value() == 0) {
        prompter().message(QStringLiteral("Use the spinner control to select a Start page for Auto-Tagging"),
                           QStringLiteral("Tip"), Icon::Information);
        return;
    }
    // The rows must be read before fillFiles(), which clears the selection. The tagger returns the
    // row to show next; a negative one falls back to the first photo.
    const int at = tagger_->tag(selectedRows(), tagPage_->value());
    fillFiles(at < 0 ? 0 : at);
    fillPages();
}

void FolderTagScreen::untag()
{
    const int at = tagger_->untag(selectedRows());
    fillFiles(at < 0 ? 0 : at);
    fillPages();
}

// Selects each row the tagger reports as untagged, ready for Tag or Auto Tag. Signals are blocked
// while the rows are marked, so the details are refreshed once at the end.
void FolderTagScreen::selectUntagged()
{
    const QVector<int> rows = tagger_->untagged();
    const QSignalBlocker block(files_);
    files_->clearSelection();
    for (int r : rows)
        files_->item(r)->setSelected(true);
    // The flag moves the current row without clearing the marks just set. For untagged rows 1, 3
    // and 4 all three stay selected and photo 4 is shown. With nothing untagged, the first photo
    // is shown and no row is selected.
    if (!rows.isEmpty())
        files_->setCurrentRow(rows.last(), QItemSelectionModel::Current);
    else if (tagger_->count() > 0)
        files_->setCurrentRow(0, QItemSelectionModel::Current);
    showCurrent();
}

void FolderTagScreen::autoTag()
{
    const int start = tagPage_->value();
    if (start == 0) {
        prompter().message(QStringLiteral("Use the spinner control to select a page to begin Auto-Tagging"),
                           QStringLiteral("Information"), Icon::Information);
        return;
    }
    // No is the default answer, so tagging starts only on an explicit Yes. The page number is
    // padded to two places: page 3 appears as " 3".
    if (prompter().ask(
            QStringLiteral("Auto-tagging will begin by Tagging photos to Page: %1\n\nMarrowby will "
                           "automatically create additional pages if necessary\n\nDo you wish to continue?")
                .arg(start, 2),
            QStringLiteral("Confirmation required"), Icon::Question, Buttons::YesNo,
            Answer::No) != Answer::Yes)
        return;
    if (start < 1 || start > webprojects::kTagPages) {
        prompter().message(QStringLiteral("Select a valid start page (between 1 and 30)"),
                           QStringLiteral("Information"), Icon::Question);
        return;
    }
    // Works on the selected rows only, from the start page on and with at most limit() photos per
    // page as the requested value. After the message about exceeded pages the lists are still
    // refilled, so they show what the tagger holds at that point.
    const webprojects::FolderTagger::AutoTagged r = tagger_->autoTag(selectedRows(), start, limit());
    if (r.exceeded)
        prompter().message(QStringLiteral("ERROR: Number of expected pages has been exceeded"),
                           QStringLiteral("Information"), Icon::Question);
    fillFiles(r.last < 0 ? 0 : r.last);
    fillPages();
}

// Asks the tagger to place the photos. On a refusal the dialog stays open with no result set, so
// the user can go on tagging. Otherwise the two flags are stored before accept() closes the
// dialog; Cancel goes through reject() and sets none.
void FolderTagScreen::apply()
{
    const webprojects::FolderTagger::Applied r = tagger_->apply(session(), prompter(), args_.paRecnum);
    if (r.refused)
        return;
    FolderTagContract::Result out;
    out.picsadded = r.picsadded;
    out.pageadded = r.pageadded;
    setResults(out);
    accept();
}

} // namespace mb
