/*
 * Shows a folder's photos as pages of thumbnails beside one large picture and hands the chosen
 * photo to a linking screen. Rows count from 1 and stand for files_ at row - 1; the list is read
 * once, in the constructor. FolderPages calls back into the screen for names, pictures and the
 * chosen row, while the thumbnail maker fills in tiles as their files get made. The large view
 * follows paxfna_, which showRow sets, and both the result row and the linking start from that
 * path rather than from a row number.
 */
#include "gardenphotos/screens/FolderThumbsScreen.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "gardenphotos/FolderThumbMaker.h"
#include "gardenphotos/FolderThumbs.h"
#include "photolink/screens/AreaLinkContract.h"
#include "photolink/screens/PlantLinkContract.h"
#include "photostore/screens/ClickPicture.h"
#include "platform/imaging/PixelCeiling.h"
#include "platform/imaging/ShownPicture.h"
#include "platform/prompter/Prompter.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTransform>
#include <QVBoxLayout>

namespace mb {

namespace {

// Written behind the file name and later looked for at the end of that text by link(), so both
// uses must share this one constant.
const QString kLinked = QStringLiteral("(Linked)");
const QString kThumbnails = QStringLiteral("Thumbnails");

} // namespace

// The order matters: the file list comes first, then the maker, which reads it, then the pages,
// whose callbacks use the maker. The first page is shown last, once the controls those callbacks
// write to exist.
FolderThumbsScreen::FolderThumbsScreen(ScreenContext& context, const FolderThumbsContract::Args& args,
                                       QWidget* parent)
    : Screen(context, kName, parent), args_(args)
{
    setWindowTitle(QStringLiteral("Thumbnails - ZK100S57"));
    setWindowFlags(kCloseBoxOnly);
    files_ = photostore::listFolderFiles(session().data(), prompter(), args_.folder, args_.picpathcd, {},
                                         session().datefmt)
                 .files;

    startMaking();
    pages_ = new photostore::FolderPages(
        photostore::ThumbClass::WeeThumb, *this, prompter(), this, args_.folder,
        [this](int row) { return fileName(row); }, gardenphotos::kFolderThumbSize);
    pages_->setChooseOnMove(true);
    // The tiles show the thumbnail files only; the photo itself is read for the large view.
    pages_->setPictures([this](int row) { return imaging::readPicture(maker_->thumbOf(row)); });
    // Set before the first show() at the end of the constructor, so the first page gets its marks
    // and missing thumbnails as well. It runs on page_, which must be set by then.
    pages_->pageShown = [this] {
        markLinked();
        // A page's missing thumbnails are made while it shows.
        QVector<int> rows;
        for (int r = page_->showfrom(); r <= page_->showto(); ++r)
            rows << r;
        maker_->dropQueued();
        maker_->make(rows, false);
    };
    page_ = pages_->page();
    picture_ = new ClickPicture(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setMinimumSize(300, 300);
    picture_->clicked = [this] { setMaximised(!maximised_); };
    name_ = shownBox(this, QStringLiteral("JustFileNa"), {});
    using Move = photostore::FolderPages::Move;
    // Picked by the value of Move, so the tips have to stay in the order of that enum.
    const char* pageTips[] = {"Go to first photo", "Previous 20 photos", "Next 20 photos",
                              "Go to last photo"};
    for (int m = Move::First; m <= Move::Last; ++m)
        pages_->button(Move(m))->setToolTip(QString::fromLatin1(pageTips[m]));
    auto* prev = pushButton(this, QStringLiteral("cmdPrev"), QStringLiteral("<"), QStringLiteral("Previous"));
    auto* next = pushButton(this, QStringLiteral("cmdNext"), QStringLiteral(">"), QStringLiteral("Next"));
    connect(prev, &QPushButton::clicked, this, [this] { page_->step(false); });
    connect(next, &QPushButton::clicked, this, [this] { page_->step(true); });
    // show() is given the first row of a page, so a row wanted from another page is turned into
    // its page's start here.
    connect(page_, &photostore::ThumbnailPage::blockNeeded, this,
            [this](int row) { pages_->show(photostore::blockStart(row, kPerPage)); });
    page_->setButtons({prev, next, pages_->button(Move::First), pages_->button(Move::Prev),
                       pages_->button(Move::Next), pages_->button(Move::Last)});

    maximise_ = pushButton(this, QStringLiteral("cmdMaximise"), QStringLiteral("+"),
                           QStringLiteral("Maximise the image "));
    minimise_ = pushButton(this, QStringLiteral("cmdMinimise"), QStringLiteral("-"),
                           QStringLiteral("Minimise the image and show thumbnails"));
    connect(maximise_, &QPushButton::clicked, this, [this] { setMaximised(true); });
    connect(minimise_, &QPushButton::clicked, this, [this] { setMaximised(false); });
    struct Turn {
        const char *name, *caption, *tip;
        int turns;
    };
    // Quarter turns clockwise: 3 is 270 degrees to the right, which is one turn to the left, and 0
    // is the picture as stored.
    const Turn turnButtons[] = {{"cmdRotRight", "R>", "Rotate Right", 1},
                                {"cmdRotLeft", "<R", "Rotate left", 3},
                                {"cmdRotNone", "R", "Undo rotation", 0}};
    auto* viewRow = new QHBoxLayout;
    viewRow->addWidget(prev);
    viewRow->addWidget(next);
    viewRow->addWidget(maximise_);
    viewRow->addWidget(minimise_);
    for (const Turn& t : turnButtons) {
        auto* b = pushButton(this, QString::fromLatin1(t.name), QString::fromLatin1(t.caption),
                             QString::fromLatin1(t.tip));
        // The number is copied into the handler, because the table is gone once the constructor
        // returns.
        connect(b, &QPushButton::clicked, this, [this, n = t.turns] { turn(n); });
        viewRow->addWidget(b);
    }
    auto* garden = pushButton(this, QStringLiteral("mkGAphoto"), QStringLiteral("Garden Photo"),
                              QStringLiteral("Link photo to a Garden Area"));
    auto* plant = pushButton(this, QStringLiteral("mkPLphoto"), QStringLiteral("Plant Photo"),
                             QStringLiteral("Link photo to a Plant"));
    connect(garden, &QPushButton::clicked, this, [this] { link(true); });
    connect(plant, &QPushButton::clicked, this, [this] { link(false); });
    auto* back = pushButton(this, QStringLiteral("QUIT"), QStringLiteral("Back"),
                            QStringLiteral("Go back to select another folder"));
    wireCloseButton(back);

    auto* linkRow = new QHBoxLayout;
    linkRow->addWidget(garden);
    auto* kind = new QLabel(QStringLiteral("<-- What kind of photo is this? -->"), this);
    kind->setObjectName(QStringLiteral("lblKind")); // named, so the language flag switches it
    linkRow->addWidget(kind);
    linkRow->addWidget(plant);
    linkRow->addStretch();
    linkRow->addWidget(back);
    auto* right = new QVBoxLayout;
    right->addWidget(picture_, 1);
    right->addWidget(name_);
    right->addLayout(viewRow);
    auto* top = new QHBoxLayout;
    // Width is shared 3 to 2 between thumbnails and large view. When setMaximised hides the
    // thumbnails the layout gives their share to the view.
    top->addWidget(pages_->area(), 3);
    top->addLayout(right, 2);
    auto* pages = new QHBoxLayout;
    pages_->addTo(pages);
    pages->addStretch();
    auto* box = new QVBoxLayout(this);
    box->addLayout(top, 1);
    box->addLayout(pages);
    box->addLayout(linkRow);
    resize(1100, 760);

    // The page that holds the photo to go to, that photo chosen.
    const int goTo = args_.goTo >= 1 && args_.goTo <= noOfPics() ? args_.goTo : 1;
    // A row out of range has become 1 by now: with 45 files, 0 and 46 both open the first page.
    pages_->show(photostore::blockStart(goTo, kPerPage));
    // An empty folder has no tile to choose, so paxfna_ stays empty and link() answers with its
    // tip.
    if (noOfPics() > 0)
        page_->click(goTo);
    finishInit();
}

FolderThumbsScreen::~FolderThumbsScreen() = default;

// Sets up the maker and its three callbacks and, if the screen was opened with makeThumbs, asks
// for the whole folder. Runs before the pages are built, so nothing here may rely on page_.
void FolderThumbsScreen::startMaking()
{
    const QString dir = gardenphotos::folderThumbsDir(session().fipath, args_.folder);
    const bool ready = gardenphotos::makeFolderThumbsDir(dir);
    // When the thumbnail folder cannot be made the maker gets an empty path in place of one it
    // could not write to. The screen still opens.
    maker_ = new gardenphotos::FolderThumbMaker(
        session().data(), args_.folder, ready ? dir : QString(), [this](int row) { return fileName(row); }, 0,
        this);
    maker_->setObjectName(QStringLiteral("thumbMaker"));
    // An empty folder needs no thumbnails, so the user is not bothered with the failure.
    if (!ready && !files_.isEmpty())
        prompter().passing(QStringLiteral("The thumbnail folder %1 cannot be made").arg(dir), kThumbnails,
                           Icon::Exclamation);
    // page_ is tested because the maker is started before the pages exist. Once they do, the new
    // thumbnail goes straight to its row's tile.
    maker_->made = [this](int row, const QString& thumb) {
        if (page_)
            page_->setPicture(row, imaging::readPicture(thumb));
    };
    maker_->progressed = [this] { tellMaking(); };
    // Ends the progress message and gives at most one report per batch: files that could not be
    // written come before files that could not be read.
    maker_->finished = [this](const gardenphotos::FolderThumbMaker::Batch& batch) {
        making_.reset();
        makingAll_ = false;
        if (batch.unwritable > 0)
            prompter().passing(QStringLiteral("Thumbnails cannot be written in %1").arg(maker_->thumbsDir()),
                               kThumbnails, Icon::Exclamation);
        else if (batch.unreadable > 0)
            prompter().passing(
                QStringLiteral("%1 JPG file(s) could not be read as pictures: no thumbnail was made")
                    .arg(batch.unreadable),
                kThumbnails, Icon::Information);
    };
    if (!args_.makeThumbs)
        return;
    QVector<int> rows;
    for (int r = 1; r <= noOfPics(); ++r)
        rows << r;
    // Progress is told only if the whole-folder request found something to make; the smaller
    // batches for a shown page run without a message.
    makingAll_ = maker_->make(rows, true) > 0;
    tellMaking();
}

void FolderThumbsScreen::tellMaking()
{
    // The lowest row still being made; the count takes in the files that get no thumbnail.
    const int row = maker_->firstPending();
    // firstPending gives 0 when nothing is left. told_ holds the last row announced, so several
    // thumbnails finished behind the same pending row do not put up the same message again.
    if (!makingAll_ || row == 0 || row == told_)
        return;
    told_ = row;
    making_ = prompter().showWhile(QStringLiteral("Making thumbnail No. %1 of %2").arg(row).arg(noOfPics()),
                                   kThumbnails, Icon::Information);
}

void FolderThumbsScreen::done(int result)
{
    // The maker is stopped and the progress message taken down before the base class closes the
    // screen.
    maker_->stop();
    making_.reset();
    Screen::done(result);
}

// chosen_ keeps the row as given, but the result is worked out from the file in the large view, so
// it is 0 when that file is not on the page shown.
void FolderThumbsScreen::setNowShowing(int row)
{
    chosen_ = row;
    const int shown = rowOfShown();
    setResult(QStringLiteral("nowShowing"), shown);
}

// Puts the mark back on each tile of the page from files_. A row may have no tile, hence the test.
void FolderThumbsScreen::markLinked()
{
    for (int r = page_->showfrom(); r <= page_->showto(); ++r)
        if (photostore::ThumbTile* t = page_->tile(r); t && gardenphotos::markedLinked(files_.at(r - 1)))
            t->setExtra(kLinked);
}

// Makes the row's file the one in the large view and in the name box; false, with nothing changed,
// for a row outside the list.
bool FolderThumbsScreen::showRow(int row)
{
    if (row < 1 || row > noOfPics())
        return false;
    const photostore::FolderFile& file = files_.at(row - 1);
    paxfna_ = args_.folder + file.name;
    // Each photo starts unturned, whatever was set for the one before; turn(0) also does the
    // loading.
    turns_ = 0;
    turn(0);
    name_->setText(gardenphotos::markedLinked(file) ? file.name + QLatin1Char(' ') + kLinked : file.name);
    return true;
}

// Reads the file again before turning, so every turn starts from the stored picture and not from
// one already turned and scaled. The file itself is not changed.
void FolderThumbsScreen::turn(int quarterTurns)
{
    turns_ = quarterTurns; // the buttons set the turn; they do not add up
    picture_->showFile(paxfna_, picture_->size());
    // A file that gave no picture leaves a null pixmap, and there is nothing to turn.
    if (turns_ != 0 && !picture_->pixmap().isNull()) {
        // A quarter turn swaps the sides: 400 by 300 becomes 300 by 400, which can be too high for
        // the box, so the turned picture is fitted a second time.
        const QImage turned = picture_->pixmap().toImage().transformed(QTransform().rotate(90 * turns_));
        picture_->setPixmap(QPixmap::fromImage(imaging::fitted(turned, picture_->size())));
    }
}

// Hides or shows everything that belongs to the thumbnails and leaves just one of the two size
// buttons enabled.
void FolderThumbsScreen::setMaximised(bool on)
{
    maximised_ = on;
    pages_->area()->setVisible(!on);
    pages_->picid()->setVisible(!on);
    for (int m = photostore::FolderPages::First; m <= photostore::FolderPages::Last; ++m)
        pages_->button(photostore::FolderPages::Move(m))->setVisible(!on);
    maximise_->setEnabled(!on);
    minimise_->setEnabled(on);
    // Shows the picture again with the rotation it had, so a change of view does not undo a turn.
    turn(turns_);
}

// Looks for the large view's file by name among the rows of the current page, ignoring case. After
// a move to another page the file may not be among them and the answer is 0.
int FolderThumbsScreen::rowOfShown() const
{
    const QString name = QFileInfo(paxfna_).fileName();
    for (int r = page_->showfrom(); r <= page_->showto() && !name.isEmpty(); ++r)
        if (files_.at(r - 1).name.compare(name, Qt::CaseInsensitive) == 0)
            return r;
    return 0;
}

// Runs its checks from cheap to costly, opens the linking screen for an area or a plant, and marks
// the photo only once the database knows the file. A refusal or a quit leaves the marks and the
// `linked` result as they were.
void FolderThumbsScreen::link(bool garden)
{
    if (paxfna_.isEmpty()) {
        prompter().message(QStringLiteral("Click on a thumbnail to select a photo"), QStringLiteral("Tip"),
                           Icon::Question);
        return;
    }
    const QString shown = name_->text().trimmed();
    // The mark is 8 characters long, so something must stand before it: "rose.jpg (Linked)" counts
    // as linked, while a text that is only the mark does not.
    if (shown.size() > 8 && shown.endsWith(kLinked)) {
        prompter().message(
            QStringLiteral(
                "This photo is already linked\n\nClick the Back button to work with Linked photos"),
            QStringLiteral("Warning"), Icon::Question);
        return;
    }
    // The large view can hold a photo from a page since left; a row is needed below for the date,
    // the credits and the tile.
    const int row = rowOfShown();
    if (row == 0) {
        prompter().message(QStringLiteral("Click on a thumbnail to select a single image"),
                           QStringLiteral("Tip"), Icon::Question);
        return;
    }
    // The linking screens write the photo's records.
    if (refuseReadOnly(session(), prompter()))
        return;
    const photostore::FolderFile& file = files_.at(row - 1);
    const QFileInfo info(file.name);
    const gardenphotos::CarriedCredits credits = gardenphotos::carriedCredits(files_, row);
    PhotoLinkArgs linkArgs;
    linkArgs.date = file.date;
    linkArgs.picowner = credits.picowner;
    linkArgs.locationno = credits.locationno;
    // completeBaseName cuts at the last dot only: "rose.bed.jpg" is passed as "ROSE.BED" with the
    // suffix "jpg". The same two values are used for the check after the screen closes.
    linkArgs.file = {paxfna_, args_.picpathcd, info.completeBaseName().toUpper(), info.suffix()};
    // The gardener and area it was opened on; the plant the plant linker took
    // up last, else the one it was opened on.
    linkArgs.grno = args_.grno;
    linkArgs.gnareacd = args_.gnareacd;
    linkArgs.plantno = linkedPlant_ != 0 ? linkedPlant_ : args_.plantno;
    bool quitting = false;
    if (garden) {
        quitting = openChild<AreaLinkContract>(QStringLiteral("XXXX"), linkArgs).quitting;
    } else {
        const PlantLinkContract::Result r = openChild<PlantLinkContract>(QStringLiteral("XXXX"), linkArgs);
        // Remembered before the quitting test, so the next plant link starts on this plant; 0
        // leaves the former one in place.
        if (r.plantno != 0)
            linkedPlant_ = r.plantno;
        quitting = r.quitting;
    }
    if (quitting)
        return;
    // The linking screen can be closed without linking, so the photo's record is looked for before
    // anything is marked.
    if (!gardenphotos::photoFileKnown(session().data(), args_.picpathcd, linkArgs.file.picfname,
                                      linkArgs.file.picftype))
        return;
    // The mark lives on the tile and the name box only: the list is as it was.
    if (photostore::ThumbTile* t = page_->tile(row))
        t->setExtra(kLinked);
    // From now on a second click for the same photo meets the "already linked" message above, as
    // that test reads this text.
    name_->setText(name_->text() + QLatin1Char(' ') + kLinked);
    // Set once and not taken back, so one linked photo is enough for the caller to hear of it.
    setResult(QStringLiteral("linked"), true);
}

// Lets the screen be opened from a plain map of arguments, which is turned back into the
// contract's Args here.
ScreenFactory FolderThumbsScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<FolderThumbsScreen>(context, FolderThumbsContract::Args::fromMap(args),
                                                    parent);
    };
}

} // namespace mb
