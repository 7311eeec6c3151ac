/*
 * Builds the page on which the photo file in hand is linked to a gardener's area, on top of the
 * tabs, file list and pickers that PhotoAdderFrame provides. The gardener box shows gardeners_,
 * the area box place_.areas, and the two must change together: gardenerChosen replaces both the
 * areas and the box rows. Rows handed to the pick-list helpers count from 1 while box indexes
 * count from 0, hence the many +1 and -1. Each change of choice or link ends in writeResult, so
 * the caller has a current result however the screen is closed.
 */
#include "photostore/screens/GardenPicturesScreen.h"

#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpContract.h"
#include "gardenphotos/screens/GardenPhotoEditorContract.h"
#include "gardens/screens/GardensAreasContract.h"
#include "photostore/DriveList.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoRename.h"
#include "photostore/PhotoUsage.h"
#include "photostore/RenameFile.h"
#include "photostore/screens/PhotoFileList.h"
#include "photostore/screens/PhotoFoldersPage.h"
#include "photostore/screens/PhotoLinkEdit.h"
#include "photostore/screens/PhotoPickersBox.h"
#include "photostore/screens/PhotoRenameContract.h"
#include "plantphotos/screens/LargeViewerContract.h"
#include "plantphotos/screens/PhotoDetailContract.h"
#include "platform/prompter/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace mb {

namespace {

const QString kInformation = QStringLiteral("Information");

PhotoAdderFrame::Options frameOptions()
{
    PhotoAdderFrame::Options o;
    o.caption = QStringLiteral("Pictures for a Garden Area - ZK605S02");
    o.windowFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    o.foldersTab = QStringLiteral("Find folders with Photos");
    o.files = {};
    o.folders = {};
    o.addCaption = QStringLiteral("Add Link");
    o.thumbsText = QStringLiteral("Temporarily disabled during program update to improve this feature\n\n"
                                  "The new Thumbnails feature is already released in the program ZK630");
    o.noFileWarning = QStringLiteral("Select a Photograph");
    o.tellsAdded = false;
    o.foot.closeCaption = QStringLiteral("Close");
    o.foot.helpName.clear();
    o.foot.homeAndMenu = false;
    o.foot.guideCode = QStringLiteral("UG605S0201");
    o.lastFolderIsRecent = true;
    return o;
}

} // namespace

// The order matters: gardeners_ and place_ are filled before buildPickPage, which loads the two
// boxes from them, and the first result is written once the boxes stand on their starting rows.
GardenPicturesScreen::GardenPicturesScreen(ScreenContext& context, const GardenPicturesContract::Args& args,
                                           std::shared_ptr<const volumes::DriveTable> drives,
                                           LinkOpener* links, QWidget* parent)
    : PhotoAdderFrame(context, kName, frameOptions(), std::move(drives), links, parent)
{
    // resetAreaSearch uses pickers_ and the search labels, so the page must not change before
    // buildPickPage has made them.
    connect(pages_, &QTabWidget::currentChanged, this, [this] { resetAreaSearch(); });
    // Kept as a member because the Edit button later passes the same restriction to the gardens
    // screen.
    listedOnly_ = args.gardeners;
    const plantdata::GardenerRows gardeners = plantdata::listedGardeners(session(), listedOnly_);
    gardeners_ = gardeners.rows;
    place_ = photostore::gardenerChoice(session(), gardeners, args.grno, args.gnareacd);
    buildPickPage(pages_->widget(0));
    finishPages();
    startOn(args.option, args.pathcd);
    writeResult();
    finishInit();
}

GardenPicturesScreen::~GardenPicturesScreen() = default;

// The returned function holds its own share of the drive table, so the table lives as long as the
// factory does. `links` is a plain pointer and must outlive the factory and the screens it makes.
ScreenFactory GardenPicturesScreen::factory(std::shared_ptr<const volumes::DriveTable> drives,
                                            LinkOpener* links)
{
    return [drives, links](ScreenContext& context, const QVariantMap& args,
                           QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<GardenPicturesScreen>(context, GardenPicturesContract::Args::fromMap(args),
                                                      drives, links, parent);
    };
}

void GardenPicturesScreen::buildPickPage(QWidget* page)
{
    QGridLayout* grid = pickGrid();
    auto* linked = new QLabel(QStringLiteral("This photo has already been linked"), page);
    linked->setObjectName(QStringLiteral("lb_LinkedMsg"));
    auto* linksLabel = new QLabel(QStringLiteral("<==Links"), page);
    linksLabel->setObjectName(QStringLiteral("lblLNKSx"));
    links_ = new QListWidget(page);
    links_->setObjectName(QStringLiteral("LNKSx"));
    auto* edit =
        pushButton(page, QStringLiteral("showlink"), QStringLiteral("Edit"),
                   QStringLiteral("Photo is already linked. Click this button to see Link Details."));
    auto* more = pushButton(page, QStringLiteral("cmdHelpLnkd"), QStringLiteral("More Info"));
    // These four show and hide as a group in showLinks. The list itself is left out because it
    // stays visible for an unlinked photo too.
    linkControls_ = {linked, linksLabel, edit, more};

    // The file list takes rows 0 to 11 of the page's grid, which is why buildLinkSide starts at
    // row 12. The link controls go into the file list's own grid instead.
    grid->addWidget(files_, 0, 0, 12, 5);
    QGridLayout* side = files_->grid();
    side->addWidget(linked, 8, 2, 1, 3);
    side->addWidget(links_, 9, 2, 2, 2);
    side->addWidget(linksLabel, 9, 4);
    side->addWidget(edit, 10, 4);
    side->addWidget(more, 11, 4);
    // The link side comes first: buildSearch ends in resetAreaSearch, which needs the pickers
    // added here.
    buildLinkSide(page);
    buildSearch(page);

    connect(edit, &QPushButton::clicked, this, &GardenPicturesScreen::openLink);
    connect(more, &QPushButton::clicked, this, [this] {
        openChild<HelpContract>(QStringLiteral("XXXX"), {.callcode = QStringLiteral("ZK605S0201")});
    });
}

void GardenPicturesScreen::buildLinkSide(QWidget* page)
{
    QGridLayout* grid = pickGrid();
    grindx_ = pickBox(page, QStringLiteral("Grindx"));
    grindx_->setMaxVisibleItems(25);
    areaindx_ = pickBox(page, QStringLiteral("Areaindx"));
    areaindx_->setMaxVisibleItems(25);
    auto* prevArea = pushButton(page, QStringLiteral("PrevArea"), QStringLiteral("<"));
    auto* nextArea = pushButton(page, QStringLiteral("NextArea"), QStringLiteral(">"));
    auto* gardener = pushButton(page, QStringLiteral("wwGardener"), QStringLiteral("Edit"));
    PhotoPickerOptions options;
    options.photographerInserts = options.dateInserts = options.locationInserts = false;
    options.locationChoice = options.leaveMovesFocus = false;
    addPickers(options, page, QStringLiteral("Date Source"));
    repeat_ = new QCheckBox(QStringLiteral("Repeat Add Mode"), page);
    repeat_->setObjectName(QStringLiteral("chkRepeatAdd"));

    grid->addWidget(new QLabel(QStringLiteral("Photo will be linked to this Gardener and Garden Area"), page),
                    12, 0, 1, 3);
    grid->addWidget(grindx_, 13, 0, 1, 2);
    grid->addWidget(gardener, 13, 2);
    grid->addWidget(areaindx_, 14, 0, 1, 2);
    grid->addWidget(prevArea, 14, 2);
    grid->addWidget(nextArea, 14, 3);
    grid->addWidget(pickers_, 15, 0, 3, 5);
    grid->addWidget(add_, 18, 0);
    grid->addWidget(repeat_, 18, 1);

    // Both boxes are loaded before their signals are connected, so the first fill does not run the
    // handlers.
    fillPickCombo(grindx_, gardeners_);
    grindx_->setCurrentIndex(place_.grRow - 1);
    fillPickCombo(areaindx_, place_.areas);
    // areaRow counts from 1 and is capped at the number of areas: row 3 of 2 areas gives index 1,
    // and a gardener without areas gives -1, nothing chosen.
    areaindx_->setCurrentIndex(std::min(place_.areaRow, int(place_.areas.size())) - 1);
    pickers_->start(0, 0);

    // `activated` fires only on the user's own choice, so setting the gardener in code does not
    // reload the areas. The area box uses currentIndexChanged because the arrows and the search
    // move it in code, and those moves must reach the result as well.
    connect(grindx_, &QComboBox::activated, this, [this] { gardenerChosen(); });
    connect(areaindx_, &QComboBox::currentIndexChanged, this, [this] { writeResult(); });
    connect(prevArea, &QPushButton::clicked, this, [this] { stepArea(false); });
    connect(nextArea, &QPushButton::clicked, this, [this] { stepArea(true); });
    connect(gardener, &QPushButton::clicked, this, [this] {
        // Remembered before the gardens screen opens, since gardenerChosen below puts the area box
        // back on its first row.
        const qint64 area =
            areaindx_->currentIndex() >= 0 ? areaindx_->currentData().toLongLong() : session().initno;
        const auto r = openChild<GardensAreasContract>(
            QStringLiteral("XXXX"),
            {keyAt(gardeners_, grindx_->currentIndex() + 1).value_or(0), listedOnly_});
        if (r.quitting)
            return;
        // The areas may have been edited meanwhile, so they are read again and the former area is
        // sought by its key, as its row may have moved. If it is gone, the first area stays
        // chosen.
        gardenerChosen();
        const int row = rowOf(place_.areas, area) - 1;
        if (row >= 0)
            areaindx_->setCurrentIndex(row);
        // Set on each return that is not a quit, without asking whether the gardens screen changed
        // something.
        wasChanged_ = true;
        writeResult();
    });
    connect(repeat_, &QCheckBox::toggled, this, [this](bool on) { repeatAdd_ = on; });
}

// Builds the whole result anew from the members and the two boxes, so call it after changing
// wfPicno_ or wasChanged_. With nothing chosen the index is -1, row 0 is asked for, and a missing
// record becomes 0.
void GardenPicturesScreen::writeResult()
{
    const Session& s = session();
    GardenPicturesContract::Result r;
    r.wfPicno = wfPicno_;
    r.wasChanged = wasChanged_;
    r.grno = recordAt(s, gardeners_, grindx_->currentIndex() + 1).value_or(0);
    r.gnareacd = recordAt(s, place_.areas, areaindx_->currentIndex() + 1).value_or(0);
    setResults(r);
}

// ---- page 1, the file side

void GardenPicturesScreen::clearLinks()
{
    // Leaves the text for an unlinked photo in the list; showLinks overwrites it only when there
    // are links.
    links_->clear();
    links_->addItems({QString(), QStringLiteral("   No Links to this photo")});
}

// Relies on clearLinks having run for this photo: without links the list is left as it is, and
// lines of an earlier photo would remain. The buttons and labels follow linkControls, not the
// number of lines.
void GardenPicturesScreen::showLinks()
{
    if (!shown_.links.isEmpty()) {
        links_->clear();
        for (const photostore::LinkLine& l : shown_.links)
            links_->addItem(l.text);
    }
    for (QWidget* w : linkControls_)
        w->setVisible(shown_.linkControls);
    links_->setVisible(true);
}

void GardenPicturesScreen::tellNamesake()
{
    if (!repeatAdd_)
        prompter().notice(photostore::duplicateNameNotice(shown_.otherFolder),
                          QStringLiteral("Information only"), Icon::Exclamation, 300);
}

// Opens the editor for the chosen link, offers to remove a plant link reported as broken, then
// reads the areas and the file list again. A stopped edit or a quit returns before anything is
// reloaded.
void GardenPicturesScreen::openLink()
{
    Session& s = session();
    const int row = chosenLink(links_);
    // Noted before the editor opens, so that relistOn can return to the same file; it counts from
    // 1.
    const int fileRow = files_->currentRow() + 1;
    // A marked plant's garden photo editor opens on the gardener and area shown.
    const LinkEdit done =
        editPhotoLink(*this, shown_, row,
                      {.gardeners = &gardeners_,
                       .grno = recordAt(s, gardeners_, grindx_->currentIndex() + 1).value_or(0),
                       .gnareacd = recordAt(s, place_.areas, areaindx_->currentIndex() + 1).value_or(0)});
    if (done.stopped)
        return;
    if (done.brokenPlantLink != 0 &&
        prompter().ask(QStringLiteral("This photo link does not have a Garden OR Plant link\nThe link may be "
                                      "broken\n\nDo you wish to remove this link?"),
                       QStringLiteral("Confirmation Required"), Icon::Exclamation, Buttons::YesNo,
                       Answer::No) == Answer::Yes)
        photostore::removeBrokenLink(s, prompter(), done.brokenPlantLink);
    if (done.opened && done.quitting)
        return;
    // Keep the page's gardener and its areas together after the editor.
    if (grindx_->currentIndex() >= 0)
        gardenerChosen();
    relistOn(fileRow);
}

// ---- page 1, the link side

void GardenPicturesScreen::gardenerChosen()
{
    const int row = grindx_->currentIndex();
    if (row < 0)
        return;
    // place_ is replaced before the box is refilled, because a change of the box's index runs
    // writeResult, which looks the row up in place_.areas.
    place_ = photostore::gardenerChoiceOfRow(session(), gardeners_, row + 1);
    fillPickCombo(areaindx_, place_.areas);
    // Callers that want to keep another area must choose it again afterwards. With no areas the
    // index stays -1, and since no change is then signalled, writeResult is called directly.
    areaindx_->setCurrentIndex(0);
    writeResult();
}

// Moves one area on or back without wrapping round. With 4 areas, ">" on index 2 goes to 3, and on
// index 3 it only gives the notice. A gardener without areas gets the notice both ways, as the
// index stays -1.
void GardenPicturesScreen::stepArea(bool next)
{
    if (grindx_->currentIndex() < 0)
        return;
    const int n = areaindx_->count();
    if (next) {
        if (areaindx_->currentIndex() < 0)
            areaindx_->setCurrentIndex(0);
        if (areaindx_->currentIndex() >= n - 1) {
            prompter().notice(QStringLiteral("Last Area in Garden is displayed"), kInformation,
                              Icon::Question, 500);
            return;
        }
        areaindx_->setCurrentIndex(areaindx_->currentIndex() + 1);
    } else {
        if (areaindx_->currentIndex() <= 0) {
            areaindx_->setCurrentIndex(0);
            prompter().notice(QStringLiteral("First Area in Garden is displayed"), kInformation,
                              Icon::Question, 500);
            return;
        }
        areaindx_->setCurrentIndex(areaindx_->currentIndex() - 1);
    }
}

// Links the file in hand to the chosen area, then closes or goes on to the next file, depending on
// Repeat Add Mode. A failed date check or a link that was not made leaves the screen open and the
// result as it was.
void GardenPicturesScreen::add()
{
    if (!pickers_->dateChecked())
        return;
    Session& s = session();
    // Unlike recordAt and keyAt, linkRequest is given the box indexes as they are, counting from
    // 0.
    photostore::LinkRequest r = photostore::linkRequest(s, gardeners_, place_.areas, grindx_->currentIndex(),
                                                        areaindx_->currentIndex(), files_->inHand());
    pickers_->fillRequest(r);
    r.picHeadsRecno = shown_.recno;
    r.notPicture = !shown_.picture;
    const auto& listed = files_->listing().files;
    // Worked out before the link is made. The file in hand counts too if it has no link yet; when
    // all listed files are linked, the question below is not asked.
    const bool unlinkedBefore = std::any_of(listed.cbegin(), listed.cend(),
                                            [](const photostore::FolderFile& f) { return !f.linked; });
    const qint64 picno = photostore::addGardenLink(s, prompter(), r);
    if (picno == 0)
        return;
    wfPicno_ = picno;
    wasChanged_ = true;
    // Written before close() can run, so the caller receives the new photo.
    writeResult();
    // Yes ticks the box rather than setting repeatAdd_; the toggled handler sets the flag at once,
    // so the test below already sees it and the screen stays open.
    if (!repeatAdd_ && unlinkedBefore &&
        prompter().ask(QStringLiteral("Add a link to another photo in this folder?"),
                       QStringLiteral("Confirmation required"), Icon::Question, Buttons::YesNo,
                       Answer::Yes) == Answer::Yes)
        repeat_->setChecked(true);
    if (!repeatAdd_) {
        close();
        return;
    }
    goOnToNext(false);
}

} // namespace mb
