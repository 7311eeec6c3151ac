/*
 * Starts the garden photo editor on the area, plant and page the caller asked for, and handles
 * unlinking the photo. fillar12 fills ar1_ and the ar1x_ rows together, so one index serves both.
 * It has to run before startArea, which searches those lines. holdArea keeps the current area and
 * the result for the caller in step, and factory wraps construction for code that opens screens
 * from a map of arguments.
 */
#include "gardenphotos/screens/GardenPhotoEditorScreen.h"

#include "frame/Session.h"
#include "frame/screens/Balloon.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/ScreenHelpWiring.h"
#include "frame/screens/ShortcutMenu.h"
#include "gardenphotos/PhotoUnlink.h"
#include "photostore/PhotoRecord.h"
#include "photostore/PhotoSearch.h"
#include "photostore/screens/RectangleMarking.h"
#include "photostore/screens/RectanglePhoto.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace mb {

namespace {

PhotoEditorFrame::Options frameOptions()
{
    PhotoEditorFrame::Options o;
    o.caption = QStringLiteral("Garden Area Photos- ZK605S04");
    o.guideCode = QStringLiteral("UG605S0401");
    o.unlinkName = QStringLiteral("Unlink");
    o.helpName = QStringLiteral("cmdDragHelp");
    o.rectListName = QStringLiteral("onepx");
    o.tutorial = true;
    return o;
}

} // namespace

// The caller's area is held first, so a result exists before any list is loaded. startArea may
// then replace it. Start page 2 lists the plants in the area and opens the notes; any other value
// opens page 1 with the plant list picked by plantoption.
GardenPhotoEditorScreen::GardenPhotoEditorScreen(ScreenContext& context,
                                                 const GardenPhotoEditorContract::Args& args,
                                                 std::shared_ptr<const volumes::DriveTable> drives,
                                                 ShortcutMenu* menu, LinkOpener* links, QWidget* parent)
    : PhotoEditorFrame(context, kName, frameOptions(), args.picno, std::move(drives), menu, links, parent),
      args_(args)
{
    holdArea(args_.grno, args_.gnareacd);
    buildPage1(page1());
    watchBalloon(*this, plxyindx_, QStringLiteral("BL605S0402"), QStringLiteral("TRT"));

    startNotes();
    setvalues(true);
    fillar12();
    startArea();
    if (args_.startpage == 2) {
        plxydisp_ = gardenphotos::PlantsShown::InArea;
        inArea_->setChecked(true);
        fillplxy();
        initonep();
        showPage(2);
    } else {
        chooseOption(args_.plantoption == 1 ? gardenphotos::PlantsShown::InArea
                                            : gardenphotos::PlantsShown::WithRectangles);
        // Row 0 stands unless the caller's plant is listed. With plantno 12 on the fourth line,
        // row becomes 3; a plantno of 0 skips the search. Lines that are not plants are passed
        // over even if their number matches.
        int row = 0;
        for (int i = 0; args_.plantno > 0 && i < plxy_.size(); ++i)
            if (plxy_[i].isPlant && plxy_[i].plantno == args_.plantno) {
                row = i;
                break;
            }
        plxyindx_->setCurrentRow(row);
        showPage(1);
        choosePlant();
    }
    resize(kDesignWidth + 2 * kMargin, 860);
    // Back from another program: the chosen plant is chosen again, unless a
    // rectangle is being drawn or waits to be added.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // The modal test holds the refresh back while another dialog is on top of this one. A
        // default StoredRect means no drawn rectangle is waiting.
        if (state == Qt::ApplicationActive && QApplication::activeModalWidget() == this && shownPage() == 1 &&
            !marking_->drawing() && marking_->drawnStored() == photostore::StoredRect{})
            choosePlant();
    });
    finishInit();
}

GardenPhotoEditorScreen::~GardenPhotoEditorScreen() = default;

// Reloads the photo's area lines and leaves no row selected, with signals blocked so that the
// refill does not pass for a choice by the user. The caller selects a row afterwards.
void GardenPhotoEditorScreen::fillar12()
{
    ar1_ = gardenphotos::photoAreaLines(session().data(), picno_);
    const QSignalBlocker block(ar1x_);
    ar1x_->clear();
    for (const gardenphotos::AreaLine& l : std::as_const(ar1_))
        ar1x_->addItem(l.text);
    ar1x_->setCurrentRow(-1);
}

// Keeps the caller's area if the photo has a line for it, otherwise moves to the first area line,
// which also changes the result handed back. With neither, the held area stays and no row is
// selected.
void GardenPhotoEditorScreen::startArea()
{
    int row = gardenphotos::areaLineOf(ar1_, grno_, gnareacd_);
    if (row >= 0)
        gnAreaDesc_ = ar1_[row].text;
    else if ((row = gardenphotos::firstAreaLine(ar1_)) >= 0)
        holdArea(ar1_[row].grno, ar1_[row].gnareacd);
    if (row >= 0)
        ar1x_->setCurrentRow(row);
}

// What the caller gets back is kept with it, however the editor closes.
void GardenPhotoEditorScreen::holdArea(qint64 grno, qint64 gnareacd)
{
    grno_ = grno;
    gnareacd_ = gnareacd;
    GardenPhotoEditorContract::Result r;
    r.grno = grno;
    r.gnareacd = gnareacd;
    setResults(r);
}

// Acts on the outcome of the unlink: close without asking, reload the areas, or leave the screen
// as it is.
void GardenPhotoEditorScreen::unlink()
{
    switch (gardenphotos::unlinkGardenPhoto(session(), prompter(), names_, picno_, ar1_)) {
    case gardenphotos::UnlinkEnd::Close:
        closeUnasked();
        return;
    case gardenphotos::UnlinkEnd::Refresh: {
        fillar12();
        // Row 1 is chosen when it holds an area, otherwise row 0. A non-area line followed by an
        // area gives 1; a single line gives 0.
        const int row = ar1_.size() > 1 && ar1_[1].kind == gardenphotos::AreaLine::Area ? 1 : 0;
        ar1x_->setCurrentRow(row);
        chooseArea(row);
        return;
    }
    case gardenphotos::UnlinkEnd::StayOpen:
    case gardenphotos::UnlinkEnd::Cancelled:
        return;
    }
}

ScreenFactory GardenPhotoEditorScreen::factory(std::shared_ptr<const volumes::DriveTable> drives,
                                               ShortcutMenu* menu, LinkOpener* links)
{
    // The shared pointer is captured by copy, so the drive table lives as long as the factory.
    // menu and links are plain pointers and must outlive the factory and the screens it makes.
    return [drives, menu, links](ScreenContext& context, const QVariantMap& args,
                                 QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<GardenPhotoEditorScreen>(
            context, GardenPhotoEditorContract::Args::fromMap(args), drives, menu, links, parent);
    };
}

} // namespace mb
