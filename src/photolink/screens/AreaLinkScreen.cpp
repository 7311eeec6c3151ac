/*
 * Shows one photo file with its title, notes, date, photographer and location, and links it to the
 * garden area picked in two drop-downs. The constructor builds the widgets, then startArea fills
 * the gardener and area lists and findRecord looks up the file and its photo record, whose values
 * replace the starting ones. What findRecord leaves in shown_ and what the user picks meet again
 * in link, which sends one request and closes the screen only when a photo number comes back.
 * place_.areas must stay in step with the area drop-down, because link uses the drop-down's index
 * into it.
 */
#include "photolink/screens/AreaLinkScreen.h"

#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "gardens/screens/GardensAreasContract.h"
#include "gardens/screens/GardensWidgets.h"
#include "photolink/PhotoPanel.h"
#include "photostore/PhotoFinder.h"
#include "photostore/screens/ClickPicture.h"
#include "photostore/screens/PhotoPickersBox.h"
#include "plantphotos/screens/LargeViewerContract.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace mb {

namespace {

const QString kInformationOnly = QStringLiteral("Information only");

} // namespace

// A null `drives` is replaced by a default-made table, so findRecord can build its finder without
// a null check.
AreaLinkScreen::AreaLinkScreen(ScreenContext& context, const AreaLinkContract::Args& args,
                               std::shared_ptr<const volumes::DriveTable> drives, QWidget* parent)
    : Screen(context, kName, parent),
      drives_(drives ? std::move(drives) : std::make_shared<volumes::DriveTable>()), file_(args.file)
{
    setWindowTitle(QStringLiteral("Linking a Garden Area Photo -  ZK630S02"));
    setWindowFlags(kCloseBoxOnly);
    Session& s = session();
    // Leaving by Back must still give a result, so the empty one (0, 0) is set first and only link
    // replaces it.
    setResults(AreaLinkContract::Result{});

    auto* photo = new ClickPicture(this);
    photo->setObjectName(QStringLiteral("Image1"));
    photo->setMinimumSize(240, 180);
    photo->setAlignment(Qt::AlignCenter);
    photo->clicked = [this] {
        openChild<LargeViewerContract>(QStringLiteral("XXXX"), {.pathxname = file_.pathxname});
    };
    photo_ = photo;
    auto* fileName = new QLineEdit(file_.picfname, this);
    fileName->setObjectName(QStringLiteral("picfname"));
    fileName->setReadOnly(true);
    fileName->setEnabled(false);
    title_ = new QLineEdit(this);
    title_->setObjectName(QStringLiteral("phototitle"));
    bindToField(title_, QStringLiteral("picheads"), QStringLiteral("phototitle"));
    description_ = new QPlainTextEdit(this);
    description_->setObjectName(QStringLiteral("photodesc"));
    grindx_ = dropDown(this, QStringLiteral("Grindx"), 20);
    areaindx_ = dropDown(this, QStringLiteral("Areaindx"), 20);
    auto* addEdit = pushButton(this, QStringLiteral("cmdAddEdit"), QStringLiteral("Add/Edit"));
    auto* linkButton = pushButton(this, QStringLiteral("cmdLink"), QStringLiteral("Link"));
    auto* back = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Back"));
    back->setShortcut(Qt::Key_Escape);
    wireCloseButton(back);
    auto* home = homeButton(*this);
    auto* menu = menuButton(*this);
    pickers_ = new PhotoPickersBox(*this, {}, this);
    // From here on the notes text goes in and out through pickers_ (setStoredDescription,
    // storedDescription), so it needs the box before findRecord runs.
    pickers_->setDescription(description_);

    auto* grid = new QGridLayout(this);
    grid->addWidget(photo_, 0, 0, 4, 2);
    grid->addWidget(new QLabel(QStringLiteral("File Name"), this), 0, 2);
    grid->addWidget(fileName, 0, 3, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Title for this photo"), this), 1, 2);
    grid->addWidget(title_, 1, 3, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Notes about this photo"), this), 2, 2);
    grid->addWidget(description_, 2, 3, 2, 2);
    grid->addWidget(pickers_, 4, 0, 1, 5);
    grid->addWidget(new QLabel(QStringLiteral("Photo will be linked to this Gardener and Garden Area"), this),
                    5, 0, 1, 5);
    grid->addWidget(readOnlyBox(this, QStringLiteral("txtParam1"), s.param1()), 6, 0);
    grid->addWidget(grindx_, 6, 1, 1, 2);
    grid->addWidget(addEdit, 6, 3);
    grid->addWidget(readOnlyBox(this, QStringLiteral("txtParam2"), s.param2()), 7, 0);
    grid->addWidget(areaindx_, 7, 1, 1, 2);
    grid->addLayout(footRow({linkButton}, {home, menu, back}), 8, 0, 1, 5);

    // The order matters: the pickers start on the caller's photographer and location, and
    // findRecord then preselects those of a stored record over them.
    pickers_->start(args.picowner, args.locationno);
    startArea(args.grno, args.gnareacd);
    findRecord();

    // The drop-down counts from 0 and the pick lists from 1, so index 0 is row 1. `activated`
    // fires only when the user chooses, not when fillDropDown sets the row.
    connect(grindx_, &QComboBox::activated, this, [this](int i) { gardenerChosen(i + 1); });
    connect(addEdit, &QPushButton::clicked, this, &AreaLinkScreen::addEdit);
    connect(linkButton, &QPushButton::clicked, this, &AreaLinkScreen::link);
    resize(760, 620);
    finishInit();
}

// Sets place_ first, since both drop-downs are filled from the rows it works out. Its areaRow is
// only the starting row; later choices are read from the area drop-down itself.
void AreaLinkScreen::startArea(qint64 grno, qint64 gnareacd)
{
    place_ = photostore::gardenerChoice(session(), grno, gnareacd);
    gardens::fillDropDown(grindx_, session().gr, place_.grRow);
    gardens::fillDropDown(areaindx_, place_.areas, place_.areaRow);
}

// Needs the widgets and a started pickers_. It fills shown_, which link reads later, and takes one
// of two ways: a record number other than 0 loads the stored values, while 0 starts a new title
// from the file name.
void AreaLinkScreen::findRecord()
{
    Session& s = session();
    const photostore::PhotoFinder finder(drives_, s.drvs, s.pths, s.photodrive);
    const photostore::PhotoFile file = finder.find(file_.picpathcd, file_.picfname, file_.picftype);
    // A file that can't be found leaves the path empty, and the lookup of the photo record goes on
    // all the same.
    localFile_ = file.found() ? file.local : QString();
    shown_ = photostore::showphoto(s, file_.picpathcd, file_.picfname, file_.picftype, localFile_, {});
    if (shown_.recno != 0) {
        if (const auto record = photolink::readPanelPhoto(s.data(), shown_.recno)) {
            title_->setText(record->phototitle);
            pickers_->setStoredDescription(record->photodesc);
        }
        pickers_->setDate(shown_.date);
        pickers_->preselectPhotographer(shown_.picowner);
        pickers_->preselectLocation(shown_.locationno);
        // Only links of kind 'P' or 'G' bring up the notice; a photo with just other kinds of
        // links is shown without it.
        const bool linked =
            std::any_of(shown_.links.cbegin(), shown_.links.cend(),
                        [](const photostore::LinkLine& l) { return l.kind == 'P' || l.kind == 'G'; });
        if (linked)
            prompter().message(
                QStringLiteral("This photo in this folder has already been linked\n\nYou may also link "
                               "this garden area to this photo but the\ntitle and description must be "
                               "shared"),
                kInformationOnly, Icon::Exclamation);
    } else {
        // An unset picdupwarn counts as true, so the notice is left out only when the setting is
        // there and false.
        if (shown_.otherFolderKnown && s.picdupwarn.value_or(true))
            prompter().message(photostore::duplicateNameNotice(shown_.otherFolder.trimmed()),
                               kInformationOnly, Icon::Exclamation);
        pickers_->setDate(shown_.date);
        title_->setText(file_.picfname);
    }
    // Catches a stored record with a blank title, and one that readPanelPhoto could not read: both
    // get the file name as their title.
    if (title_->text().trimmed().isEmpty())
        title_->setText(file_.picfname);
    photo_->showFile(localFile_, photo_->minimumSize());
}

// `row` counts from 1. Row 0, which stands for no selection, is ignored and leaves place_ and the
// area list as they were.
void AreaLinkScreen::gardenerChosen(int row)
{
    if (row < 1)
        return;
    place_ = photostore::gardenerChoiceOfRow(session(), row);
    gardens::fillDropDown(areaindx_, place_.areas, place_.areaRow);
}

// Opens the gardens and areas screen on the gardener shown, then fills both lists again, as their
// rows may have changed there. The area is remembered by its key and not by its row, so that it
// can be found again after rows were added or removed.
void AreaLinkScreen::addEdit()
{
    Session& s = session();
    const int areaRow = areaindx_->currentIndex();
    // With no area row selected the kept key is initno, the session's own value for no record.
    const qint64 kept =
        pickRowAt(place_.areas, areaRow + 1) ? keyAt(place_.areas, areaRow + 1).value_or(0) : s.initno;
    const int grRow = grindx_->currentIndex() + 1;
    const auto r = openChild<GardensAreasContract>(QStringLiteral("XXXX"), {keyAt(s.gr, grRow).value_or(0)});
    if (r.quitting)
        return;
    gardens::fillDropDown(grindx_, s.gr, grRow);
    gardenerChosen(grRow);
    // A found row of 3 selects index 2. Row 0 means the area is no longer listed, and the choice
    // made by gardenerChosen stands.
    if (const int again = recordRowOf(s, place_.areas, kept))
        areaindx_->setCurrentIndex(again - 1);
}

// Runs on the Link button. A date that fails the check, or a request that yields no photo number,
// leaves the screen open with the entries as they are.
void AreaLinkScreen::link()
{
    if (!pickers_->dateChecked())
        return;
    Session& s = session();
    // linkRequest takes the plain drop-down indexes counting from 0, unlike gardenerChosen and
    // keyAt, which take rows counting from 1.
    photostore::LinkRequest r =
        photostore::linkRequest(s, place_.areas, grindx_->currentIndex(), areaindx_->currentIndex(),
                                {file_.picpathcd, file_.picfname, file_.picftype});
    r.linker = true;
    pickers_->fillRequest(r);
    r.locationGarden = pickers_->locationGarden();
    r.title = title_->text();
    r.description = pickers_->storedDescription();
    // The record findRecord met for this file, 0 when there was none.
    r.picHeadsRecno = shown_.recno;
    r.notPicture = !shown_.picture;
    const qint64 picno = photostore::addGardenLink(s, prompter(), r);
    // Nothing was linked, so the empty result stays and the user can change the title and try
    // again.
    if (picno == 0) {
        title_->setFocus();
        return;
    }
    AreaLinkContract::Result result;
    result.grno = r.grno;
    result.gnareacd = r.gnareacd;
    setResults(result);
    accept();
}

// The returned function holds its own share of the drive table, so the table lives as long as the
// factory does and every screen made by it uses the same one.
ScreenFactory AreaLinkScreen::factory(std::shared_ptr<const volumes::DriveTable> drives)
{
    return [drives](ScreenContext& context, const QVariantMap& args,
                    QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<AreaLinkScreen>(context, AreaLinkContract::Args::fromMap(args), drives,
                                                parent);
    };
}

} // namespace mb
