/*
 * Builds the lasso page of the garden photo editor and runs its chain of lists, from area to plant
 * to specimen to rectangles. Each list widget mirrors a vector by row, and a choice higher up
 * refills or clears what lies below it. The garden, area, plant and specimen numbers held in
 * members tell which rectangles are shown and what a newly drawn one belongs to. Methods that open
 * another screen stop when it reports quitting, and otherwise refresh the lists it may have
 * changed. Fields have to be set before the refills that read them.
 */
#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/Balloon.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ShortcutMenu.h"
#include "gardenphotos/PhotoAreaLinks.h"
#include "gardenphotos/screens/GardenPhotoEditorScreen.h"
#include "gardenphotos/screens/PhotoAreasContract.h"
#include "gardenphotos/screens/RectangleSpecimenContract.h"
#include "gardens/Placements.h"
#include "notes/screens/NotesEditorContract.h"
#include "photostore/screens/RectangleMarking.h"
#include "photostore/screens/RectanglePhoto.h"
#include "plantadd/screens/PlantFinderContract.h"
#include "plantdata/PickLists.h"
#include "plantphotos/screens/PhotoViewerContract.h"
#include "platform/prompter/Prompter.h"
#include "specimens/screens/SpecimenProfileContract.h"
#include "taxonomy/screens/PlantRenameContract.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace mb {

namespace {

const QString kWarning = QStringLiteral("Warning");
const QString kInvalid = QStringLiteral("Invalid selection");

} // namespace

// Only places the coordinate labels, the rectangle list, the add, change and delete buttons,
// marking_ and photo_. They must exist before this runs, since their pointers are used without a
// check.
void GardenPhotoEditorScreen::buildPage1(QWidget* page)
{
    const Session& s = session();
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    v->addLayout(grid);

    auto* title = new QLabel(QStringLiteral("Lasso Photo CoOrdinates"), page);
    title->setObjectName(QStringLiteral("lb_GOTOpage1"));
    auto* toPage2 = pushButton(page, QStringLiteral("GOTOpage2"), QStringLiteral("Photo Title and Notes"));
    // The words come from the session's two parameters: Garden and Area would give "Gardens Areas
    // in this photo".
    auto* heading = new QLabel(s.param1().trimmed() + QStringLiteral("s ") + s.param2().trimmed() +
                                   QStringLiteral("s in this photo"),
                               page);
    heading->setObjectName(QStringLiteral("GAheading"));
    ar1x_ = namedList(page, QStringLiteral("ar1x"));
    auto* notes = pushButton(page, QStringLiteral("Command4"), QStringLiteral("Garden Area Notes"));

    const PlantFilter filter = addPlantFilter(page);
    inArea_ = filter.inArea;
    withRects_ = filter.withRects;
    plxyindx_ = namedList(page, QStringLiteral("plxyindx"));
    lblSMNS_ = new QLabel(page);
    lblSMNS_->setObjectName(QStringLiteral("lblSMNS"));
    smnsindx_ = namedList(page, QStringLiteral("smnsindx"));
    auto* getPlant = pushButton(page, QStringLiteral("GetAplant"), QStringLiteral("Get a plant"));
    auto* addPlant = pushButton(page, QStringLiteral("cmdAddaPlant"), QStringLiteral("Add a plant"));
    auto* editPlant = pushButton(page, QStringLiteral("EditPLANT"), QStringLiteral("Edit Plant Profile"));

    auto* zoomButton = pushButton(page, QStringLiteral("ZOOM"), QStringLiteral("Photo - Zoom "));

    grid->addWidget(title, 0, 0);
    grid->addWidget(toPage2, 0, 1);
    grid->addWidget(zoomButton, 0, 2);
    grid->addWidget(heading, 1, 0);
    grid->addWidget(ar1x_, 2, 0, 3, 1);
    grid->addWidget(notes, 5, 0);
    auto* options = new QVBoxLayout;
    options->addWidget(inArea_);
    options->addWidget(withRects_);
    grid->addLayout(options, 1, 1);
    grid->addWidget(plxyindx_, 2, 1);
    grid->addWidget(lblSMNS_, 3, 1);
    grid->addWidget(smnsindx_, 4, 1);
    auto* plantButtons = new QHBoxLayout;
    plantButtons->addWidget(getPlant);
    plantButtons->addWidget(addPlant);
    plantButtons->addWidget(editPlant);
    grid->addLayout(plantButtons, 5, 1);
    auto* rects = new QVBoxLayout;
    rects->addWidget(lblCoOrd1_);
    rects->addWidget(lblCoOrd2_);
    rects->addWidget(coordMsg1_);
    grid->addLayout(rects, 1, 2);
    grid->addWidget(onepx_, 2, 2, 2, 1);
    auto* coordButtons = new QGridLayout;
    coordButtons->addWidget(coordMsg2_, 0, 0, 1, 3);
    coordButtons->addWidget(add_, 1, 0);
    coordButtons->addWidget(change_, 1, 1);
    coordButtons->addWidget(delete_, 1, 2);
    coordButtons->addWidget(marking_->first(), 2, 0);
    coordButtons->addWidget(marking_->second(), 2, 1);
    marking_->parkBeside(getPlant);
    grid->addLayout(coordButtons, 4, 2, 2, 1);

    // The photo has the only stretch factor in the column, so it takes the extra height when the
    // window grows.
    v->addWidget(photo_, 1);

    connect(toPage2, &QPushButton::clicked, this, [this] { showPage(2); });
    connect(ar1x_, &QListWidget::itemClicked, this, [this] { chooseArea(ar1x_->currentRow()); });
    connect(inArea_, &QRadioButton::clicked, this,
            [this] { chooseOption(gardenphotos::PlantsShown::InArea); });
    connect(withRects_, &QRadioButton::clicked, this,
            [this] { chooseOption(gardenphotos::PlantsShown::WithRectangles); });
    connect(plxyindx_, &QListWidget::itemClicked, this, [this] { choosePlant(); });
    // Mouse and wheel events of a list widget arrive at its viewport, so the filter is installed
    // there and eventFilter compares against the viewport as well.
    plxyindx_->viewport()->installEventFilter(this);
    connect(smnsindx_, &QListWidget::itemClicked, this, [this] { chooseSpecimen(); });
    onepx_->viewport()->installEventFilter(this);
    // this-> is needed because the local button pointer has the same name as the method. The
    // letter is handed on to the plant finder as its mode.
    connect(getPlant, &QPushButton::clicked, this, [this] { this->getPlant(QStringLiteral("S")); });
    connect(addPlant, &QPushButton::clicked, this, [this] { this->getPlant(QStringLiteral("A")); });
    connect(editPlant, &QPushButton::clicked, this, &GardenPhotoEditorScreen::editPlant);
    connect(notes, &QPushButton::clicked, this, &GardenPhotoEditorScreen::areaNotes);
    connect(zoomButton, &QPushButton::clicked, this, [this] { zoom(); });
    // Nothing of an earlier photo shows before the lists are built.
    plxy_ = gardenphotos::plantLines(names_, 0, gardenphotos::PlantsShown::InArea, 0, 0);
    showPlants();
    smnshide();
    initonep();
}

// A right button release over the plant list opens its menu, and over the rectangle list it ties a
// rectangle to a specimen. Both are consumed. The balloon and wheel handling below only react, and
// the event still goes on to the base class.
bool GardenPhotoEditorScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        if (watched == plxyindx_->viewport()) {
            plantMenu();
            return true;
        }
        if (watched == onepx_->viewport()) {
            tieToSpecimen();
            return true;
        }
    }
    if (watched == onepx_->viewport()) {
        // The balloon appears only while showMsg2_ is set, which choosePlant takes from the
        // rectangles it has just read. Leaving the list or pressing a button in it removes the
        // balloon.
        if (e->type() == QEvent::Enter && showMsg2_)
            showHelpballoon(*this, onepx_, QStringLiteral("BL605S0403"), balloonsOn(*this),
                            QStringLiteral("TLL"));
        else if (e->type() == QEvent::Leave || e->type() == QEvent::MouseButtonPress)
            burstBalloon(*this);
    }
    // Scrolling the plants hides the specimen list and clears the specimen in hand. The event is
    // not consumed, so the list still scrolls.
    if (e->type() == QEvent::Wheel && watched == plxyindx_->viewport())
        smnshide();
    return Screen::eventFilter(watched, e);
}

// The lists.

void GardenPhotoEditorScreen::fillplxy()
{
    // Reads plxydisp_, grno_ and gnareacd_, which therefore have to be set before the call. The
    // old specimens are hidden because they belonged to a plant of the former list. The rectangles
    // are not cleared here; callers use initonep or choosePlant for that.
    plxy_ = gardenphotos::plantLines(names_, picno_, plxydisp_, grno_, gnareacd_);
    showPlants();
    smnshide();
}

// Makes the first line current without choosing it: plantno_ and the rectangles stay as they are
// until choosePlant runs.
void GardenPhotoEditorScreen::showPlants()
{
    const QSignalBlocker block(plxyindx_);
    plxyindx_->clear();
    for (const gardenphotos::PlantLine& l : std::as_const(plxy_))
        plxyindx_->addItem(l.text);
    plxyindx_->setCurrentRow(0);
}

// With plantno_ at 0 plantChosen() is false, so the rectangle actions that ask it have no plant to
// work on.
void GardenPhotoEditorScreen::initonep()
{
    plantno_ = 0;
    showMsg2_ = false;
    resetRectangles();
}

// A specimenNo_ of 0 means that the rectangles in hand are those of the plant as a whole. reshow()
// relies on this to decide which list to read again.
void GardenPhotoEditorScreen::smnshide()
{
    lblSMNS_->hide();
    smnsindx_->hide();
    specimenNo_ = 0;
}

void GardenPhotoEditorScreen::smnsshow()
{
    const int row = plxyindx_->currentRow();
    lblSMNS_->setText(QStringLiteral("Specimens of:- ") + (row >= 0 ? plxy_[row].text : QString()) +
                      QStringLiteral("\nBEWARE: Showing specimens which are in THIS garden area ONLY"));
    lblSMNS_->show();
    const QSignalBlocker block(smnsindx_);
    smnsindx_->clear();
    // This line has no entry in smns_ behind it, so chooseSpecimen has to test for an empty smns_
    // before it uses the row.
    if (smns_.isEmpty())
        smnsindx_->addItem(QStringLiteral("None"));
    for (const gardenphotos::SpecimenLine& l : std::as_const(smns_))
        smnsindx_->addItem(l.text);
    // No specimen is preselected, because the rectangles shown at this point are the plant's.
    smnsindx_->setCurrentRow(-1);
    smnsindx_->show();
}

// Also assures callers that onep_ has a first entry, which tieToSpecimen reads directly.
bool GardenPhotoEditorScreen::plantChosen() const
{
    return plantno_ > 0 && !onep_.isEmpty();
}

// Gives the current row counted from 0, or -1 when nothing is current or the line is only text and
// not a plant.
int GardenPhotoEditorScreen::plantRow() const
{
    const int row = plxyindx_->currentRow();
    return row >= 0 && row < plxy_.size() && plxy_[row].isPlant ? row : -1;
}

// R1: a plant chosen in the plant list.
void GardenPhotoEditorScreen::choosePlant()
{
    // A list whose first line is not a plant holds a message instead of plants, and a click on it
    // is ignored.
    const int row = plantRow();
    if (plxy_.isEmpty() || !plxy_[0].isPlant || row < 0)
        return;
    const gardenphotos::PlantLine line = plxy_[row];
    const gardenphotos::RectList list =
        gardenphotos::plantRectangles(names_, picno_, line.plantno, line.hasSpecimens, callrecno_);
    // Tested before any field changes, so a plant that cannot be read leaves the former plant and
    // its rectangles in hand.
    if (!list.plantFound) {
        prompter().notice(QStringLiteral("ERROR:- Record not found in PLANTS"), QString(), Icon::Exclamation,
                          2000);
        return;
    }
    plantno_ = line.plantno;
    showMsg2_ = list.untiedWithSpecimens;
    lblCoOrd1_->clear();
    lblCoOrd1_->hide();
    lblCoOrd2_->setText(list.name);
    lblCoOrd2_->show();
    showRects(list);
    // There are three outcomes. A plant without specimens hides the specimen list, and marks the
    // selected rectangle if callrecno_ is 0. A plant with specimens stops here when callrecno_ is
    // set. Otherwise its specimens are listed and the rectangle is marked.
    if (!line.hasSpecimens) {
        smnshide();
        if (callrecno_ == 0)
            showSelectedRect();
        return;
    }
    if (callrecno_ > 0)
        return;
    // ar1_ is passed along so that the specimens can be limited to this photo's areas.
    smns_ = gardenphotos::photoSpecimens(session().data(), line.plantno, ar1_);
    smnsshow();
    specimenNo_ = 0;
    showSelectedRect();
}

// R2: a specimen chosen in the specimens list.
void GardenPhotoEditorScreen::chooseSpecimen()
{
    // The checks run from plant to specimen and each has its own message. The test for an empty
    // smns_ comes before the row test because the list then shows a None line that can be clicked.
    const int plant = plxyindx_->currentRow();
    const int row = smnsindx_->currentRow();
    if (plxy_.isEmpty() || !plxy_[0].isPlant) {
        prompter().passing(QStringLiteral("Select a plant"), QString(), Icon::Information);
        return;
    }
    if (plantRow() < 0 || plant >= plxy_.size()) {
        prompter().passing(QStringLiteral("Select a valid plant"), QString(), Icon::Information);
        return;
    }
    if (smns_.isEmpty()) {
        prompter().passing(QStringLiteral("Select a specimen"), QString(), Icon::Information);
        return;
    }
    if (row < 0 || row >= smns_.size()) {
        prompter().message(QStringLiteral("Select a valid specimen"), QStringLiteral("Help message"),
                           Icon::Information);
        return;
    }
    const gardenphotos::SpecimenLine sp = smns_[row];
    // The specimen's plant is looked up again and must match the current plant line. A specimen
    // that now belongs to another plant is refused, so its rectangles are not shown under this
    // one.
    const qint64 owner = gardenphotos::specimenPlant(session().data(), sp.recno);
    if (owner != plxy_[plant].plantno) {
        prompter().message(QStringLiteral("Not found in SPECIMENS"), QStringLiteral("Help message"),
                           Icon::Information);
        return;
    }
    const gardenphotos::RectList list =
        gardenphotos::specimenRectangles(names_, picno_, owner, sp.specimenno, callrecno_);
    if (!list.plantFound) {
        prompter().notice(QStringLiteral("ERROR:- Record not found in PLANTS"), QString(), Icon::Exclamation,
                          2000);
        return;
    }
    // Set only after the rectangles were read, so each refusal above leaves the former plant and
    // specimen in hand.
    plantno_ = owner;
    specimenNo_ = sp.specimenno;
    lblCoOrd1_->setText(list.name);
    lblCoOrd1_->show();
    lblCoOrd2_->setText(list.heading);
    showRects(list);
    showSelectedRect();
}

// R5 to R7: what the rectangle buttons ask.
bool GardenPhotoEditorScreen::chosen() const
{
    return plantChosen();
}

gardenphotos::RectangleAdd GardenPhotoEditorScreen::adding(const photostore::StoredRect& drawn) const
{
    // The values go by position, so their order has to follow RectangleAdd. A specimenNo_ of 0
    // adds the rectangle for the plant without a specimen.
    return {picno_, plantno_, specimenNo_, grno_, gnareacd_, drawn};
}

// Both methods start from the current rows of the lists, so those rows must still stand on the
// plant or specimen in hand when this is called.
void GardenPhotoEditorScreen::reshow()
{
    if (specimenNo_ > 0)
        chooseSpecimen();
    else
        choosePlant();
}

void GardenPhotoEditorScreen::afterLastDeleted()
{
    // The plant is remembered by number because fillplxy rebuilds the rows. It may have a new row,
    // or none when the list shows only plants with rectangles and its last one is gone.
    const qint64 plant = plantno_;
    fillplxy();
    int again = -1;
    for (int i = 0; i < plxy_.size(); ++i)
        if (plxy_[i].isPlant && plxy_[i].plantno == plant) {
            again = i;
            break;
        }
    // A plant that is still listed is chosen again as a whole, since fillplxy has cleared the
    // specimen. Otherwise the rectangle side is emptied.
    if (again >= 0) {
        plxyindx_->setCurrentRow(again);
        choosePlant();
        onepx_->setFocus();
    } else {
        initonep();
    }
}

// R8: the selected rectangle tied to a specimen.
void GardenPhotoEditorScreen::tieToSpecimen()
{
    // plantChosen() has to come first: it ensures that onep_ is not empty before onep_[0] is read
    // below.
    if (!plantChosen())
        return;
    const int row = onepx_->currentRow();
    // A first entry with record number 0 means that the list holds no stored rectangle that could
    // be tied.
    if (onep_[0].recno == 0 || row < 0 || row >= onep_.size()) {
        prompter().message(kInvalid, kWarning, Icon::Exclamation);
        return;
    }
    // chooseArea fills gnAreaDesc_ only for a line that is an area, so an empty text means that no
    // area has been chosen yet.
    if (gnAreaDesc_.isEmpty()) {
        prompter().message(kInvalid + QStringLiteral("\n\nBegin by selecting a Garden Area"), kWarning,
                           Icon::Exclamation);
        return;
    }
    const auto name = names_.bareName(plantno_);
    if (!name) {
        prompter().message(QStringLiteral("Click on the name of a plant"), QStringLiteral("Info"),
                           Icon::Question);
        return;
    }
    openChild<RectangleSpecimenContract>(QStringLiteral("XXXX"),
                                         {*name, grno_, gnareacd_, onep_[row].recno, gnAreaDesc_, plantno_});
}

// C1: an area line chosen.
void GardenPhotoEditorScreen::chooseArea(int row)
{
    // Cleared before any test, so only a line that is an area leaves a description behind, and
    // tieToSpecimen can rely on it.
    gnAreaDesc_.clear();
    if (row < 0 || row >= ar1_.size())
        return;
    const gardenphotos::AreaLine line = ar1_[row];
    // The gardener's own line has no plants. Asking for photo 0 and area 0 empties the plant list
    // before the message explains which line to choose.
    if (line.kind == gardenphotos::AreaLine::Gardener) {
        plxy_ = gardenphotos::plantLines(names_, 0, gardenphotos::PlantsShown::InArea, 0, 0);
        showPlants();
        smnshide();
        prompter().message(kInvalid + QStringLiteral("\n\nSelect a line with an area description"), kWarning,
                           Icon::Exclamation);
        return;
    }
    if (line.kind == gardenphotos::AreaLine::Area) {
        // The area has to be held and the option set before fillplxy, which reads all of them.
        holdArea(line.grno, line.gnareacd);
        plxydisp_ = gardenphotos::PlantsShown::InArea;
        inArea_->setChecked(true);
        fillplxy();
        gnAreaDesc_ = line.text;
        initonep();
        return;
    }
    // What remains is the closing line, which opens the photo's area links. The rectangles are
    // cleared first because the links, and with them the plants, may change.
    initonep();
    const PhotoAreasContract::Result r =
        openChild<PhotoAreasContract>(QStringLiteral("ADDREMOV"), {picno_, grno_, gnareacd_});
    if (r.quitting)
        return;
    if (r.grno != 0)
        holdArea(r.grno, r.gnareacd);
    fillar12();
    // With the lines gardener, area, closing the result is row 1, the first area. If row 1 is not
    // an area, row 0 is used. As the closing line is excluded below, chooseArea calls itself only
    // once.
    const int again = ar1_.size() > 1 && ar1_[1].kind == gardenphotos::AreaLine::Area ? 1 : 0;
    ar1x_->setCurrentRow(again);
    // With no area linked the closing line is all there is: choosing it again
    // would reopen the area links at once, and again, with no way out.
    if (again < ar1_.size() && ar1_[again].kind != gardenphotos::AreaLine::Closing)
        chooseArea(again);
}

// C2: the two plant lists.
void GardenPhotoEditorScreen::chooseOption(gardenphotos::PlantsShown shown)
{
    if (shown == gardenphotos::PlantsShown::InArea) {
        // The plants of an area can be listed only if the area in hand is among the photo's lines.
        // If it is not, the plant list on show is left alone and the user is asked to click on an
        // area.
        const int row = gardenphotos::areaLineOf(ar1_, grno_, gnareacd_);
        inArea_->setChecked(true);
        if (row < 0) {
            prompter().message(QStringLiteral("Click on a garden area to show list of plants"), kWarning,
                               Icon::Exclamation);
            return;
        }
        ar1x_->setCurrentRow(row);
    } else {
        withRects_->setChecked(true);
    }
    // Set before fillplxy, which chooses the plants by it. initonep follows because the plant in
    // hand belonged to the former list.
    plxydisp_ = shown;
    fillplxy();
    initonep();
    lblCoOrd1_->hide();
    lblCoOrd2_->hide();
}

// C3: a plant found or added for the chosen area.
void GardenPhotoEditorScreen::getPlant(const QString& mode)
{
    // A line that is an area is required, because the plant found is added to the area in hand.
    const int row = ar1x_->currentRow();
    if (row < 0 || row >= ar1_.size() || ar1_[row].kind != gardenphotos::AreaLine::Area) {
        prompter().message((row < 0 ? QStringLiteral("Select a garden area before you get a plant")
                                    : QStringLiteral("Select a valid garden area before you get a plant")) +
                               QStringLiteral("\n\nThe plant you get will be added to that area"),
                           kWarning, Icon::Exclamation);
        return;
    }
    const PlantFinderContract::Result r = openChild<PlantFinderContract>(
        QStringLiteral("XXXX"), PlantFinderContract::Args::onGenusOf(session(), args_.finderPlantno, mode));
    if (r.quitting)
        return;
    const qint64 picked = r.newplantno;
    // A result of 0 means that no plant was picked. The question and the adding are skipped, and
    // the list is still refreshed at the end.
    if (picked != 0) {
        const Session& s = session();
        const auto name = names_.name(picked, plantdata::NameSwitches::all());
        if (!name) {
            prompter().message(QStringLiteral("Not found in PLANTS"), kWarning, Icon::Question);
            return;
        }
        // Asked only when the plant is new to the area, so a plant that is already there is not
        // added twice. No is the default answer, and a failed addition leaves the list as it is.
        if (!gardenphotos::areaHasPlant(s.data(), grno_, gnareacd_, picked)) {
            if (prompter().ask(
                    *name + QStringLiteral("\n\nThis plant will be added to this garden area\n\nDo you "
                                           "wish to continue"),
                    QStringLiteral("Confirmation required"), Icon::Question, Buttons::YesNo,
                    Answer::No) != Answer::Yes)
                return;
            if (!gardenphotos::addPlantToArea(s, prompter(), grno_, gnareacd_, picked))
                return;
        }
    }
    chooseOption(plxydisp_);
}

// C4 and C5: the plant list's menu.
void GardenPhotoEditorScreen::plantMenu()
{
    const int row = plantRow();
    if (row < 0)
        return;
    if (!names_.parts(plxy_[row].plantno)) {
        prompter().message(QStringLiteral("Record not found in PLANTS"), kWarning, Icon::Question);
        return;
    }
    // The separator counts as an entry: editing is 1, the separator 2 and adding a specimen 3.
    // Closing the menu without a choice falls to the default and does nothing.
    switch (menu_->showMenu(
        {QStringLiteral("\\<Edit Plant Profile"), kMenuSeparator, QStringLiteral("\\<Add a Specimen")})) {
    case 1:
        editPlant();
        break;
    case 3:
        addSpecimen();
        break;
    default:
        break;
    }
}

void GardenPhotoEditorScreen::editPlant()
{
    const int row = plantRow();
    if (row < 0 || !names_.parts(plxy_[row].plantno))
        return;
    if (openChild<PlantRenameContract>(QStringLiteral("XXXX"), {plxy_[row].plantno}).quitting)
        return;
    // The list is read again under the same option because the plant's name may have changed. This
    // also drops the plant and the rectangles in hand.
    chooseOption(plxydisp_);
}

void GardenPhotoEditorScreen::addSpecimen()
{
    const int row = plantRow();
    if (row < 0)
        return;
    Session& s = session();
    // Any line of the list will do, not only an area. If the line's gardener is not found among
    // the session's gardeners, row 1 is used, and off a line the area is passed as 0.
    const int line = ar1x_->currentRow();
    const bool onLine = line >= 0 && line < ar1_.size();
    // The line's gardener and area; off a line, the first gardener and its first area.
    const int gr = onLine ? std::max(1, recordRowOf(s, s.gr, ar1_[line].grno)) : 1;
    SpecimenProfileContract::Args args;
    args.adding = true;
    args.grno = keyAt(s.gr, gr).value_or(0);
    args.gnareacd = onLine ? ar1_[line].gnareacd : 0;
    args.page = 1;
    args.plantno = plxy_[row].plantno;
    const SpecimenProfileContract::Result r =
        openChild<SpecimenProfileContract>(QStringLiteral("ADDSPEC"), args);
    if (r.quitting || !r.wasadded)
        return;
    // The plant number is taken before chooseArea, which rebuilds plxy_ and can put another plant
    // in this row.
    const qint64 plant = plxy_[row].plantno;
    if (onLine)
        chooseArea(line);
    // Finds the plant again by its number and chooses it, so that its specimen list is read anew.
    // If it is no longer listed, nothing is chosen.
    for (int i = 0; i < plxy_.size(); ++i)
        if (plxy_[i].isPlant && plxy_[i].plantno == plant) {
            plxyindx_->setCurrentRow(i);
            choosePlant();
            break;
        }
}

// C6 and C7.
void GardenPhotoEditorScreen::areaNotes()
{
    const int row = ar1x_->currentRow();
    if (row < 0 || row >= ar1_.size() || ar1_[row].kind != gardenphotos::AreaLine::Area) {
        prompter().message(kInvalid + QStringLiteral("\n\nSelect a line with an area description"), kWarning,
                           Icon::Exclamation);
        return;
    }
    Session& s = session();
    // Makes the line's area the one in hand. The notes are read and later saved under these two
    // numbers, and not under whatever row is current when the editor closes.
    holdArea(ar1_[row].grno, ar1_[row].gnareacd);
    // Without a result there is nothing to edit, so the editor is not opened.
    const auto text = gardenphotos::areaNotesText(s.data(), prompter(), grno_, gnareacd_);
    if (!text)
        return;
    NotesEditorContract::Args args;
    args.mode = QStringLiteral("G_AREA_NOTES");
    args.grname = text->grname;
    args.datamode = text->areadesc;
    args.info = text->notes;
    const NotesEditorContract::Result r = openChild<NotesEditorContract>(QStringLiteral("XXXX"), args);
    // The notes are written only when the editor was left with its changes accepted and the
    // program is not closing.
    if (!r.quitting && r.acceptchg)
        gardens::saveAreaNotes(s, prompter(), grno_, gnareacd_, r.info);
}

} // namespace mb
