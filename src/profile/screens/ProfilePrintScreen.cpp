/*
 * Shows one plant's profile beside its photo and makes both into a report that is previewed or
 * printed, with a modal picker for swapping the photo. The profile is loaded first, the widgets
 * are built from it, and only then is the main photo searched for, since that search draws into
 * the picture label. The picker hands back just a photo number, and the profile screen searches
 * for the file again with a finder of its own. Each screen remembers whether its last search ended
 * in a picture that could be read, and printing, zooming and choosing go by that.
 */
#include "profile/screens/ProfilePrintScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "photostore/PhotoRecord.h"
#include "photostore/PhotoSearch.h"
#include "plantdata/PlantNames.h"
#include "plantphotos/screens/PhotoZoomContract.h"
#include "platform/imaging/ShownPicture.h"
#include "platform/prompter/Prompter.h"
#include "platform/report/ReportPrinting.h"
#include "platform/volumes/DriveTable.h"
#include "profile/screens/ProfileLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mb::profile {

namespace {

const QString kXXXX = QStringLiteral("XXXX");

// The drive source is asked once, here, so a finder works from the drive table as it stood when
// the finder was made. An unset source is not called; a default-constructed table takes its place.
std::shared_ptr<photostore::PhotoFinder> makeFinder(const Session& s, const DriveSource& drives)
{
    return photostore::PhotoFinder::fromSession(
        s, std::make_shared<const volumes::DriveTable>(drives ? drives() : volumes::DriveTable()));
}

// Shows a picture file scaled into the label; false when it cannot be read.
bool showPicture(QLabel* image, const QString& file)
{
    // The picture is fitted to the label's size at this moment. The minimum size both screens give
    // the label matters here, because the first picture is read in the constructor, before the
    // window has been laid out.
    const QPixmap picture = QPixmap::fromImage(imaging::readFitted(file, image->size()));
    // On failure the label keeps whatever it showed before, so the callers hide it themselves.
    if (picture.isNull())
        return false;
    image->setPixmap(picture);
    image->show();
    return true;
}

QLineEdit* shownRow(QWidget* parent, QGridLayout* grid, int row, const QString& caption, const QString& name,
                    const QString& text)
{
    auto* box = shownBox(parent, name, text);
    grid->addWidget(new QLabel(caption, parent), row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

} // namespace

QString photoFileOf(const Session& s, photostore::PhotoFinder& finder, qint64 picno, Prompter* tell)
{
    const auto photo = photostore::readPhoto(s, picno);
    // Photos of the Internet and Stored kinds get the same empty answer as a picno without a
    // record, and no drive is searched for them. Callers that need to tell these cases apart have
    // to read the record themselves, as findPhoto() does.
    if (!photo || photo->kind() == photostore::PhotoKind::Internet ||
        photo->kind() == photostore::PhotoKind::Stored)
        return {};
    // findPhoto() passes its prompter and gets the search with notices; the picker passes none and
    // searches silently.
    const photostore::PhotoFile file =
        tell ? photostore::findShowingDrives(finder, *tell, *photo) : finder.find(*photo);
    return file.found() ? file.local : QString();
}

// ------------------------------------------------------------------ ZK100S41

ProfilePrintScreen::ProfilePrintScreen(ScreenContext& context, const QVariantMap& args, DriveSource drives,
                                       QWidget* parent)
    : Screen(context, kName, parent), drives_(std::move(drives))
{
    setWindowTitle(QStringLiteral("ZK100S41 - Printing a Plant Profile"));
    Session& s = session();
    profile_ = printProfileOf(s, ProfilePrintContract::Args::fromMap(args).plantno,
                              plantdata::SubspeciesTypes::load(s.data()));
    // build() reads profile_ for its texts and creates image_, so it has to stand after the load
    // and before findPhoto(), which fills or hides that label.
    build();
    picno_ = mainPhotoOf(s, profile_.plantno);
    findPhoto();
    finishInit();
}

ProfilePrintScreen::~ProfilePrintScreen() = default;

ScreenFactory ProfilePrintScreen::factory(DriveSource drives)
{
    // The lambda keeps its own copy of drives, so the factory can go on making screens after this
    // call has returned.
    return [drives](ScreenContext& context, const QVariantMap& args,
                    QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<ProfilePrintScreen>(context, args, drives, parent);
    };
}

void ProfilePrintScreen::build()
{
    const PrintProfile& p = profile_;
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* grid = new QGridLayout;
    int r = 0;
    shownRow(this, grid, r++, QStringLiteral("Plant Name"), QStringLiteral("PLname"), p.plname);
    shownRow(this, grid, r++, QStringLiteral("Common Name"), QStringLiteral("Comname"), p.comname);
    shownRow(this, grid, r++, QStringLiteral("Colour"), QStringLiteral("Colour"), p.colour);
    shownRow(this, grid, r++, QStringLiteral("Plant Type"), QStringLiteral("Groupname"), p.groupname);
    shownRow(this, grid, r++, QStringLiteral("Height"), QStringLiteral("cHeights"), p.height);
    shownRow(this, grid, r++, QStringLiteral("Spread"), QStringLiteral("cspread"), p.spread);
    shownRow(this, grid, r++, QStringLiteral("Flower size"), QStringLiteral("cflowersize"), p.flower);
    shownRow(this, grid, r++, QStringLiteral("Flowering"), QStringLiteral("flperd"), p.period);
    left->addLayout(grid);
    auto* flags = new QHBoxLayout;
    // Each tuple is object name, caption and value. The boxes are disabled because they only
    // report the profile; nothing reads them back.
    for (const auto& [name, caption, on] :
         {std::tuple{"Dwarf", "Dwarf", p.dwarf}, std::tuple{"Fragrant", "Fragrant", p.fragrant},
          std::tuple{"CutFlower", "Cut Flower", p.cutflower}}) {
        auto* box = tickBox(this, QLatin1String(name), QLatin1String(caption));
        box->setChecked(on);
        box->setEnabled(false);
        flags->addWidget(box);
    }
    left->addLayout(flags);
    spknowledg_ = textBox(this, QStringLiteral("spknowledg"), true);
    spknowledg_->setPlainText(shownText(p.spknowledg));
    pknowledg_ = textBox(this, QStringLiteral("pknowledg"), true);
    pknowledg_->setPlainText(shownText(p.pknowledg));
    left->addWidget(namedLabel(this, QStringLiteral("lblspknowledg"), QStringLiteral("Species Data")));
    left->addWidget(spknowledg_);
    left->addWidget(new QLabel(QStringLiteral("Plant Data"), this));
    left->addWidget(pknowledg_);
    top->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    image_ = namedLabel(this, QStringLiteral("Image1"), QString());
    image_->setMinimumSize(320, 240);
    image_->setAlignment(Qt::AlignCenter);
    image_->setCursor(Qt::CrossCursor);
    right->addWidget(image_, 1);
    selPhoto_ = pushButton(this, QStringLiteral("SelPhoto"), QStringLiteral("Select another"));
    connect(selPhoto_, &QPushButton::clicked, this, [this] { selectAnother(); });
    right->addWidget(selPhoto_);
    right->addWidget(new QLabel(QStringLiteral("PRINT OPTIONS ARE IN BLUE"), this));
    const QString blue = QStringLiteral("color: rgb(0,0,255)");
    printPhoto_ = tickBox(this, QStringLiteral("chkPhoto"), QStringLiteral("Print Photo"));
    printSpecies_ = tickBox(this, QStringLiteral("chkSpecies"), QStringLiteral("Print SPECIES Data"));
    printPlant_ = tickBox(this, QStringLiteral("chkPlant"), QStringLiteral("Print PLANT Data"));
    // The ticks are set before the toggled handlers are connected below, so none of those handlers
    // runs while the screen is being built.
    for (QCheckBox* c : {printPhoto_, printSpecies_, printPlant_}) {
        c->setChecked(true);
        c->setStyleSheet(blue);
        right->addWidget(c);
    }
    // Ticking the box again brings the picture back only if a file is known; otherwise an empty
    // label would appear. The select button goes with the tick, so no other photo can be picked
    // while none is to be printed.
    connect(printPhoto_, &QCheckBox::toggled, this, [this](bool on) {
        image_->setVisible(on && !photoFile_.isEmpty());
        selPhoto_->setVisible(on);
    });
    connect(printSpecies_, &QCheckBox::toggled, spknowledg_, &QWidget::setVisible);
    connect(printPlant_, &QCheckBox::toggled, pknowledg_, &QWidget::setVisible);
    // Without species data the tick, its text box and its label are hidden, but the tick stays
    // checked. print() therefore looks at whether the box is hidden as well as at its state.
    const bool species = p.hasSpecies;
    printSpecies_->setVisible(species);
    spknowledg_->setVisible(species);
    // This label has no member pointer and is found by the object name it was given above, so the
    // two strings must stay the same.
    findChild<QLabel*>(QStringLiteral("lblspknowledg"))->setVisible(species);
    // Both radio buttons have this screen as their parent, and Qt makes such siblings exclusive by
    // itself, so no button group is needed.
    preview_ = new QRadioButton(QStringLiteral("Preview"), this);
    preview_->setObjectName(QStringLiteral("optPreview"));
    printer_ = new QRadioButton(QStringLiteral("Print"), this);
    printer_->setObjectName(QStringLiteral("optPrint"));
    printer_->setChecked(true);
    for (QRadioButton* b : {preview_, printer_}) {
        b->setStyleSheet(blue);
        right->addWidget(b);
    }
    auto* printButton = pushButton(this, QStringLiteral("cmdPRINT"), QStringLiteral("PRINT"));
    connect(printButton, &QPushButton::clicked, this, [this] { print(); });
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(close);
    right->addWidget(printButton);
    right->addWidget(close);
    top->addLayout(right);
}

// Made on first use and then kept for later photos. findPhoto() asks for it only once a photo
// record has been read, so a plant without one never causes the drive source to be asked.
photostore::PhotoFinder& ProfilePrintScreen::finder()
{
    if (!finder_)
        finder_ = makeFinder(session(), drives_);
    return *finder_;
}

void ProfilePrintScreen::findPhoto()
{
    Session& s = session();
    // This first read tells "no photo record" from "no file", which photoFileOf() answers alike
    // with an empty string. Without a record the method ends quietly; without a file the user is
    // warned.
    const auto photo = photostore::readPhoto(s, picno_);
    if (!photo)
        return;
    photoFile_ = photoFileOf(s, finder(), picno_, &prompter());
    // A file that was found but cannot be read is treated like a missing one. Clearing the path
    // matters because the photo tick and print() take a non-empty photoFile_ to mean a usable
    // picture.
    if (photoFile_.isEmpty() || !showPicture(image_, photoFile_)) {
        photoFile_.clear();
        image_->hide();
        prompter().message(QStringLiteral("Photo cannot be found."), QStringLiteral("Warning"),
                           Icon::Question);
    }
}

void ProfilePrintScreen::selectAnother()
{
    // The picker is modal, and its result is available here once it has closed. It gets the name
    // and number from the loaded profile.
    const PrintPhotoPickerContract::Result r =
        openChild<PrintPhotoPickerContract>(kXXXX, {profile_.plname, profile_.plantno});
    if (r.quitting)
        return;
    // A newpicno of 0 or less, or one equal to initno, counts as no choice and leaves the present
    // photo alone. Otherwise picno_ is set first, because findPhoto() takes the number from there.
    if (r.newpicno > 0 && r.newpicno != session().initno) {
        picno_ = r.newpicno;
        findPhoto();
    }
}

void ProfilePrintScreen::print()
{
    PrintChoices choices;
    // A tick alone is not enough for the photo: with no usable file it is left out of the report,
    // and an empty path is passed further down.
    choices.photo = printPhoto_->isChecked() && !photoFile_.isEmpty();
    // isHidden() tells whether the box itself was hidden for lack of species data. isVisible()
    // would not do, as it is also false whenever the window is not on screen.
    choices.species = !printSpecies_->isHidden() && printSpecies_->isChecked();
    choices.plant = printPlant_->isChecked();
    // The notice shows while the report is made, and is gone before the preview or the printer dialog.
    const Report report = [&] {
        // Nothing reads wait; the notice lasts as long as this object lives. The lambda exists to
        // end that life as soon as profileReport() has delivered the report.
        const auto wait =
            prompter().showWhile(QStringLiteral("Please wait... time depends on the size of your photo"),
                                 QStringLiteral("Information"), Icon::Information);
        return profileReport(profile_, choices, choices.photo ? photoFile_ : QString());
    }();
    if (preview_->isChecked()) {
        preview(report, this);
        return;
    }
    // Only Printed::Yes is confirmed to the user; any other outcome ends without a message here.
    if (printWithDialog(report, prompter(), this) == Printed::Yes)
        prompter().notice(QStringLiteral("Printing completed"), QStringLiteral("For your Information"),
                          Icon::Question, 2);
}

// ------------------------------------------------------------------ ZK100S42

PrintPhotoPickerScreen::PrintPhotoPickerScreen(ScreenContext& context, const QVariantMap& args,
                                               DriveSource drives, QWidget* parent)
    : Screen(context, kName, parent), drives_(std::move(drives))
{
    setModal(true);
    setWindowTitle(QStringLiteral("ZK100S42 - Select a Plant Photograph for Printing"));
    Session& s = session();
    const PrintPhotoPickerContract::Args a = PrintPhotoPickerContract::Args::fromMap(args);
    const qint64 hplantno = a.plantno;
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* number = shownBox(this, QStringLiteral("Plantno"), {});
    number->setText(QString::number(hplantno));
    auto* name = shownBox(this, QStringLiteral("PLname"), {});
    name->setText(a.plantName);
    head->addWidget(new QLabel(QStringLiteral("Plant No"), this));
    head->addWidget(number);
    head->addWidget(new QLabel(QStringLiteral("Plant Name"), this));
    head->addWidget(name, 1);
    top->addLayout(head);
    top->addWidget(new QLabel(QStringLiteral("Plant Photo Collection"), this));
    top->addWidget(new QLabel(QStringLiteral("Photo Title ( ** = Main Photo)"), this));
    list_ = namedList(this, QStringLiteral("PICSindx"));
    // The list is filled from pics_ in the same order, and a list row is used as an index into
    // pics_ by lineChosen() and choose(). Sorting or filtering one without the other would pick
    // the wrong photo.
    pics_ = printPhotoLines(s, hplantno);
    ui::fillList(list_, pics_);
    connect(list_, &QListWidget::itemClicked, this, [this] { lineChosen(); });
    top->addWidget(list_);
    top->addWidget(new QLabel(QStringLiteral("Click once on a line to select and view thumbnail"), this));
    image_ = namedLabel(this, QStringLiteral("Image1"), QString());
    image_->setMinimumSize(240, 180);
    image_->setAlignment(Qt::AlignCenter);
    // A QLabel has no click signal, so the press that opens the zoom is caught in eventFilter().
    image_->installEventFilter(this);
    top->addWidget(image_, 1);
    top->addWidget(new QLabel(QStringLiteral("Click on Photo to Zoom"), this));
    top->addWidget(new QLabel(QStringLiteral("Note: List restricted to Disk and CD photos only"), this));
    auto* buttons = new QHBoxLayout;
    select_ = pushButton(this, QStringLiteral("cmdSelect"), QStringLiteral("Select this Photo"));
    connect(select_, &QPushButton::clicked, this, [this] { choose(); });
    select_->installEventFilter(this);
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(close);
    buttons->addWidget(select_);
    buttons->addWidget(close);
    top->addLayout(buttons);
    // An untouched Result is stored at the start, and within this class only choose() replaces it,
    // so the Close button leaves no photo chosen.
    setResults(PrintPhotoPickerContract::Result{});
    // Shows the thumbnail of the row that is current after filling, if there is one. It needs the
    // list and the label, so it comes after both are made.
    lineChosen();
    finishInit();
}

PrintPhotoPickerScreen::~PrintPhotoPickerScreen() = default;

ScreenFactory PrintPhotoPickerScreen::factory(DriveSource drives)
{
    return [drives](ScreenContext& context, const QVariantMap& args,
                    QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PrintPhotoPickerScreen>(context, args, drives, parent);
    };
}

void PrintPhotoPickerScreen::lineChosen()
{
    const int row = list_->currentRow();
    // A row outside the list, or a line whose key stands for no record, starts no search. goodone_
    // begins as false, so a plant without usable photos cannot get past choose().
    if (row < 0 || row >= pics_.size() || session().isNoRecord(pics_.at(row).key))
        return;
    if (!finder_)
        finder_ = makeFinder(session(), drives_);
    pathxname_ = photoFileOf(session(), *finder_, pics_.at(row).key.toLongLong());
    // showPicture() is tried only with a path, and it also shows the label again if an earlier
    // failure had hidden it. goodone_ thus means found and readable, not merely found.
    goodone_ = !pathxname_.isEmpty() && showPicture(image_, pathxname_);
    if (!goodone_) {
        image_->hide();
        prompter().message(QStringLiteral("Photo not found on any drive"), QStringLiteral("Warning"),
                           Icon::Question);
    }
}

void PrintPhotoPickerScreen::choose()
{
    if (!goodone_) {
        prompter().message(QStringLiteral("This photo cannot be used"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    PrintPhotoPickerContract::Result r;
    r.newpicno = pics_.at(list_->currentRow()).key.toLongLong();
    // The result is stored before close(), so that it is in place when the picker ends.
    setResults(r);
    close();
}

bool PrintPhotoPickerScreen::eventFilter(QObject* watched, QEvent* e)
{
    // A press of any mouse button opens the zoom, but only while a readable picture is on show.
    // The zoom is modeless, so the picker stays usable beside it.
    if (watched == image_ && e->type() == QEvent::MouseButtonPress && goodone_) {
        openModeless<PhotoZoomContract>(kXXXX, {pathxname_});
        return true;
    }
    // The quit chain leaves without a choice.
    if (watched == select_) {
        // A right press or a wheel turn on the select button is taken as a command to leave and is
        // swallowed, so the button never sees it. A left press falls through to the base class and
        // ends as a normal click, which runs choose().
        if (e->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            quitProgram();
            return true;
        }
        if (e->type() == QEvent::Wheel) {
            goFirstScreen();
            return true;
        }
    }
    return Screen::eventFilter(watched, e);
}

} // namespace mb::profile
