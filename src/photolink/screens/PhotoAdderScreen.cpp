/*
 * Links photo files, one after another, to a plant and optionally to one of its specimens, on
 * pages supplied by PhotoAdderFrame. initpartly sets the plant and loads its name and specimens;
 * add then joins the file in hand, the pickers' values, oplantno_ and specimenNo_ into one request
 * and moves on to the next file. Plant and specimen stay chosen between files. openedOn_ keeps the
 * plant the screen was opened with, while oplantno_ follows the user's choice. Changing the plant
 * has to clear the specimen first, as initpartly does not reset specimenNo_.
 */
#include "photolink/screens/PhotoAdderScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "photostore/screens/PhotoLinkEdit.h"
#include "photostore/screens/PhotoPickersBox.h"
#include "plantadd/screens/PlantFinderContract.h"
#include "plantdata/PickLists.h"
#include "plantdata/PlantNames.h"
#include "platform/prompter/Prompter.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

namespace mb {

namespace {

// Shown in the specimen box when the choice is cleared; for a plant without specimens initpartly
// blanks the box instead.
const QString kNoSpecimen = QStringLiteral("Do not link to a Specimen");

// A free function, because its value is passed to the base class constructor, before the members
// of the screen exist.
PhotoAdderFrame::Options frameOptions()
{
    PhotoAdderFrame::Options o;
    o.caption = QStringLiteral("Adding Photos for Plants - ZK604S16");
    o.thirdTab = QStringLiteral("Pick a Specimen");
    o.files.zoomFirstWhenNone = true;
    o.folders.typeByPrefix = false;
    o.thumbsText = QStringLiteral("This feature is under review.\n Please look out for program updates "
                                  "on Marrowby on the Web website");
    o.thumbsNoticeMs = 2000;
    o.noFileWarning = QStringLiteral("Select a photo\nor Find a Photo\nor Find a folder with photos");
    o.holdsReplacedListing = true;
    return o;
}

} // namespace

// Both pages must be built before initpartly, which writes to the plant name, the specimen box and
// the specimen page. initpartly in turn must run before the search for the caller's specimen,
// since it fills smns_.
PhotoAdderScreen::PhotoAdderScreen(ScreenContext& context, const PhotoAdderContract::Args& args,
                                   std::shared_ptr<const volumes::DriveTable> drives, QWidget* parent)
    : PhotoAdderFrame(context, kName, frameOptions(), std::move(drives), nullptr, parent)
{
    buildPickPage(pages_->widget(0));
    buildSpecimenPage(thirdPage());
    finishPages();

    Session& s = session();
    pickers_->start(0, 0);
    openedOn_ = args.plantno;
    grno_ = args.grno;
    gnareacd_ = args.gnareacd;
    initpartly(args.plantno);
    startOn(args.goOption, args.parmPathCd);
    // The caller's specimen, when it is one of the plant's.
    if (args.paSmnRecno > 0)
        for (const photolink::SpecimenLine& l : smns_.lines)
            if (!s.isNoRecord(l.recno) && l.recno == args.paSmnRecno) {
                specimenNo_ = l.specimenno;
                specimenBox_->setText(l.shortText);
            }
    finishInit();
}

// Done in the destructor so that it happens however the screen was left. The data can already be
// gone by then, hence the check.
PhotoAdderScreen::~PhotoAdderScreen()
{
    Session& s = session();
    if (s.hasData())
        plantdata::Q6FillPTHS(s);
}

ScreenFactory PhotoAdderScreen::factory(std::shared_ptr<const volumes::DriveTable> drives)
{
    return [drives](ScreenContext& context, const QVariantMap& args,
                    QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PhotoAdderScreen>(context, PhotoAdderContract::Args::fromMap(args), drives,
                                                  parent);
    };
}

// Lays out the first page. files_, pickers_ and add_ are placed in the frame's own grid, and
// pickers_ is placed only after addPickers was called for this page.
void PhotoAdderScreen::buildPickPage(QWidget* page)
{
    QGridLayout* grid = pickGrid();
    plantName_ = readOnlyBox(page, QStringLiteral("PLname"));
    auto* getPlant = pushButton(page, QStringLiteral("Command1"), QStringLiteral("Get another Plant"));
    specimenBox_ = readOnlyBox(page, QStringLiteral("specimenDE"), kNoSpecimen);
    auto* clear = pushButton(page, QStringLiteral("cmdClearSMN"), QStringLiteral("Clear Specimen"));
    auto* get = pushButton(page, QStringLiteral("cmdGetSMN"), QStringLiteral("Get a Specimen"));
    const LinkSide side = addLinkSide(QStringLiteral("LNKSx"), {});
    links_ = side.list;
    showLink_ = side.edit;
    addPickers({}, page, QString());

    grid->addWidget(new QLabel(QStringLiteral("Linking a photo to this plant"), page), 0, 0);
    grid->addWidget(plantName_, 0, 1, 1, 3);
    grid->addWidget(getPlant, 0, 4);
    grid->addWidget(files_, 1, 0, 10, 5);
    grid->addWidget(new QLabel(QStringLiteral("and to this Specimen (Optional)"), page), 11, 0);
    grid->addWidget(specimenBox_, 11, 1, 1, 2);
    grid->addWidget(clear, 11, 3);
    grid->addWidget(get, 11, 4);
    grid->addWidget(pickers_, 12, 0, 3, 5);
    grid->addWidget(add_, 15, 0);

    connect(getPlant, &QPushButton::clicked, this, &PhotoAdderScreen::getnewplant);
    connect(clear, &QPushButton::clicked, this, &PhotoAdderScreen::clearSpecimen);
    // Page 2, counting from 0, is the specimen page.
    connect(get, &QPushButton::clicked, this, [this] { pages_->setCurrentIndex(2); });
    connect(side.edit, &QPushButton::clicked, this, &PhotoAdderScreen::openLink);
}

void PhotoAdderScreen::buildSpecimenPage(QWidget* page)
{
    specimenPage_ = SpecimenChoicePage::build(
        page, QStringLiteral("PLname3"),
        QStringLiteral("Click on  a line, then click Select button\nor Double-click to select"));
    connect(specimenPage_.select, &QPushButton::clicked, this, &PhotoAdderScreen::selectSpecimen);
    connect(specimenPage_.lines, &QListWidget::itemDoubleClicked, this, &PhotoAdderScreen::selectSpecimen);
}

// Makes `plantno` the current plant and shows its name and specimens. A number of 0, or one
// without a live plant, sets oplantno_ to 0 and leaves the name empty. It is also run after each
// link to show the plant's fresh data, which is why it leaves specimenNo_ alone.
void PhotoAdderScreen::initpartly(qint64 plantno)
{
    Session& s = session();
    oplantno_ = plantno != 0 && photolink::livePlantRecno(s.data(), plantno) != 0 ? plantno : 0;
    QString name;
    if (const auto parts =
            oplantno_ == 0 ? std::nullopt : plantdata::readPlantNameParts(s.data(), oplantno_)) {
        // A plant without a genus: its common name, its colour set apart by blanks.
        if (parts->genus.trimmed().isEmpty()) {
            // A common name of Tulip with the colour red gives "Tulip ( red )"; a blank colour
            // adds no brackets.
            name = parts->comname;
            if (const QString colour = parts->colour.trimmed(); !colour.isEmpty())
                name += QStringLiteral(" ( ") + colour + QStringLiteral(" )");
        } else {
            name = plantdata::getPlname(*parts, plantdata::NameSwitches::all(),
                                        plantdata::NamePreferences::from(s),
                                        plantdata::SubspeciesTypes::load(s.data()));
        }
    }
    plantName_->setText(name);
    smns_ = photolink::specimenLines(s, oplantno_);
    specimenPage_.show(name, smns_);
    // A plant without specimens gets no specimen page to choose from, and its box is blank.
    pages_->setTabEnabled(2, !smns_.empty());
    if (smns_.empty())
        specimenBox_->clear();
}

// Puts the list in its state for a photo without links. The first line is blank, so the notice
// stands on the second, and Edit is hidden because neither line is a link.
void PhotoAdderScreen::clearLinks()
{
    links_->clear();
    links_->addItems({QString(), QStringLiteral("   No Links to this photo")});
    showLink_->setVisible(false);
}

// Adds the lines in the order of shown_.links, since openLink passes on a row of this list
// together with shown_. With no links the lines already in the list stay.
void PhotoAdderScreen::showLinks()
{
    if (!shown_.links.isEmpty()) {
        links_->clear();
        for (const photostore::LinkLine& l : shown_.links)
            links_->addItem(l.text);
    }
    // A line whose plant has gone opens nothing, so it shows no Edit.
    showLink_->setVisible(
        std::any_of(shown_.links.cbegin(), shown_.links.cend(),
                    [this](const photostore::LinkLine& l) { return photostore::opensLink(session(), l); }));
}

// Checks the file and the date before anything is sent, then links and goes on to the next file.
// On any refusal the screen stays on the same file with its entries unchanged.
void PhotoAdderScreen::add()
{
    Session& s = session();
    const photostore::FileInHand& file = files_->inHand();
    // Both the folder code and the file name are needed to name a photo; either one missing counts
    // as no file selected.
    if (file.pathcd == 0 || file.fname.isEmpty()) {
        prompter().message(QStringLiteral("Select a Photograph"), QStringLiteral("WARNING"),
                           Icon::Exclamation);
        return;
    }
    if (!pickers_->dateChecked())
        return;
    photolink::PlantLinkRequest r;
    r.adder = true;
    r.plantno = oplantno_;
    r.specimenNo = specimenNo_;
    r.pathcd = file.pathcd;
    r.fname = file.fname;
    r.ftype = file.ftype;
    r.date = pickers_->date();
    // Photographer and location go into the request only when one was chosen; otherwise the
    // request keeps its own starting values.
    if (pickers_->photographerChosen())
        r.picowner = pickers_->photographerNumber();
    if (pickers_->locationChosen())
        r.locationno = pickers_->locationNumber();
    // The record already known for the file shown, so shown_ must belong to the file in hand.
    r.picHeadsRecno = shown_.recno;
    r.notPicture = !shown_.picture;
    const photolink::PlantLinked done = photolink::linkFileToPlant(s, prompter(), r);
    // No photo number means nothing was linked, so an earlier result is kept and the file stays in
    // hand.
    if (done.picno == 0)
        return;
    PhotoAdderContract::Result result;
    // Each success overwrites the one before, so the caller gets the photo linked last.
    result.puNewRecno = done.picno;
    setResults(result);
    initpartly(oplantno_);
    goOnToNext(done.newPhoto);
}

// Serves both the Select button and a double-click. The first page comes back only after an
// accepted choice; a refused one leaves the user on the specimen page to pick again.
void PhotoAdderScreen::selectSpecimen()
{
    // A refused choice leaves none, and the box says so.
    specimenNo_ = 0;
    specimenBox_->setText(kNoSpecimen);
    const auto line =
        photolink::chosenSpecimen(session(), prompter(), smns_, specimenPage_.lines->currentRow());
    if (!line)
        return;
    specimenNo_ = line->specimenno;
    specimenBox_->setText(line->shortText);
    pages_->setCurrentIndex(0);
}

// Number and text are changed together, so the box never names a specimen that add would not link.
void PhotoAdderScreen::clearSpecimen()
{
    specimenNo_ = 0;
    specimenBox_->setText(kNoSpecimen);
}

// Lets the user pick another plant. Quitting the finder, or coming back without a live plant,
// keeps the present plant and specimen.
void PhotoAdderScreen::getnewplant()
{
    Session& s = session();
    // Noted before the finder opens, as it tells whether a file was on show when the user asked
    // for another plant.
    const bool shown = !files_->shownStem().isEmpty();
    // The finder starts on the genus of the adder's plant, else the current plant's.
    PlantFinderContract::Args args = PlantFinderContract::Args::onGenusOf(s, oplantno_, QStringLiteral("S"));
    // A species added on the way takes the sizes of the plant it was opened on.
    args.sizesPlantno = openedOn_;
    const auto r = openChild<PlantFinderContract>(QStringLiteral("GETAPLANT"), args);
    if (r.quitting)
        return;
    if (r.newplantno <= 0 || photolink::livePlantRecno(s.data(), r.newplantno) == 0)
        return;
    // Must come before initpartly: the old specimen belongs to the old plant, and initpartly has
    // the last word on the box, blanking it when the new plant has no specimens.
    clearSpecimen();
    initpartly(r.newplantno);
    if (shown)
        files_->chooseLine(files_->currentRow() + 1);
}

// Opens the chosen link for editing and then lists the files again on the same line, so that
// changed links show.
void PhotoAdderScreen::openLink()
{
    const int row = chosenLink(links_);
    // Taken before the edit, so the line to return to is the one the user started from.
    const int fileRow = files_->currentRow() + 1;
    const LinkEdit done = editPhotoLink(
        *this, shown_, row,
        {.gardenNotice = false, .finderPlantno = openedOn_, .grno = grno_, .gnareacd = gnareacd_});
    // A stopped edit, or an opened screen that ended by quitting, leaves the listing as it is.
    if (done.stopped || (done.opened && done.quitting))
        return;
    relistOn(fileRow);
}

} // namespace mb
