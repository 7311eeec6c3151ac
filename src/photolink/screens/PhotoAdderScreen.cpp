#include "photolink/screens/PhotoAdderScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/TutorialContract.h"
#include "gardens/screens/GardensWidgets.h"
#include "photolink/screens/PhotoPickersBox.h"
#include "photostore/DriveList.h"
#include "photostore/screens/PhotoFileList.h"
#include "photostore/screens/PhotoFoldersPage.h"
#include "photostore/screens/PhotoLinkEdit.h"
#include "plantadd/screens/PlantFinderContract.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/PickLists.h"
#include "plantdata/PlantNames.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace mb {

namespace {

const QString kNoSpecimen = QStringLiteral("Do not link to a Specimen");

} // namespace

PhotoAdderScreen::PhotoAdderScreen(ScreenContext& context, const PhotoAdderContract::Args& args,
                                   std::shared_ptr<const volumes::DriveTable> drives, QWidget* parent)
    : Screen(context, kName, parent),
      drives_(drives ? std::move(drives) : std::make_shared<volumes::DriveTable>())
{
    setWindowTitle(QStringLiteral("Adding Photos for Plants - ZK604S16"));
    setWindowFlags(kCloseBoxOnly);
    Session& s = session();
    photostore::startPicking(s, *drives_);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    auto* pick = new QWidget;
    pick->setObjectName(QStringLiteral("Page1"));
    auto* find = new QWidget;
    find->setObjectName(QStringLiteral("Page2"));
    auto* specimens = new QWidget;
    specimens->setObjectName(QStringLiteral("Page3"));
    pages_->addTab(pick, QStringLiteral("Pick Photos"));
    pages_->addTab(find, QStringLiteral("Folders with Photos"));
    pages_->addTab(specimens, QStringLiteral("Pick a Specimen"));
    buildPickPage(pick);
    PhotoFoldersOptions fo = PhotoFoldersOptions::adders();
    fo.typeByPrefix = false;
    folders_ = new PhotoFoldersPage(*this, *files_, fo, find);
    folders_->pickPage = [this] { pages_->setCurrentIndex(0); };
    folders_->foldersPage = [this] { pages_->setCurrentIndex(1); };
    (new QVBoxLayout(find))->addWidget(folders_);
    buildSpecimenPage(specimens);

    auto* done = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Done"));
    done->setShortcut(Qt::Key_Escape);
    wireCloseButton(done);
    auto* home = pushButton(this, QStringLiteral("cmdHome"), QStringLiteral("H"));
    wireHomeButton(home);
    auto* menu = pushButton(this, QStringLiteral("cmdMenu"), QStringLiteral("M"));
    wireQuitButton(menu);
    auto* tutorial = pushButton(this, QStringLiteral("TUT"), QStringLiteral("Tutorial"));
    tutorial->setVisible(s.tutison);
    connect(tutorial, &QPushButton::clicked, this, [this] { openPlain<TutorialContract>({formName()}); });
    auto* help = pushButton(this, QStringLiteral("cmdHelp"), QStringLiteral("?"));
    help->setToolTip(QStringLiteral("Help"));
    auto* box = new QVBoxLayout(this);
    box->addWidget(pages_);
    box->addLayout(gardens::buttonRow({tutorial, help}, {home, menu, done}));
    // Dragged, it shows the no-drop pointer over every page: no control here gives help.
    new HelpDrop(*this, help, {});

    startOn(args);
    finishInit();
}

PhotoAdderScreen::~PhotoAdderScreen()
{
    folders_->save();
    Session& s = session();
    if (s.hasData()) {
        plantdata::Q6FillPTHS(s);
        if (oplantno_ != 0)
            plantdata::makePlantCurrent(s, oplantno_);
    }
}

ScreenFactory PhotoAdderScreen::factory(std::shared_ptr<const volumes::DriveTable> drives)
{
    return [drives](ScreenContext& context, const QVariantMap& args,
                    QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PhotoAdderScreen>(context, PhotoAdderContract::Args::fromMap(args), drives,
                                                  parent);
    };
}

void PhotoAdderScreen::buildPickPage(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    PhotoFileListOptions fo = PhotoFileListOptions::adders();
    fo.zoomFirstWhenNone = true;
    files_ = new PhotoFileList(*this, drives_, fo, page);
    files_->shown = [this] { showphoto(); };
    files_->usable = [this](bool on) { add_->setEnabled(on); };
    connect(files_->thumbsButton(), &QPushButton::clicked, this, [this] {
        prompter().notice(
            QStringLiteral("This feature is under review.\n Please look out for program updates "
                           "on Marrowby on the Web website"),
            QStringLiteral("Information"), Icon::Question, 2000);
    });
    plantName_ = gardens::readOnlyBox(page, QStringLiteral("PLname"));
    auto* getPlant = pushButton(page, QStringLiteral("Command1"), QStringLiteral("Get another Plant"));
    auto* findPhoto = pushButton(page, QStringLiteral("GetNewPhoto"), QStringLiteral("Find a Photo"));
    findPhoto->setToolTip(QStringLiteral("Click to find photos on your computer"));
    specimenBox_ = gardens::readOnlyBox(page, QStringLiteral("specimenDE"), kNoSpecimen);
    auto* clear = pushButton(page, QStringLiteral("cmdClearSMN"), QStringLiteral("Clear Specimen"));
    auto* get = pushButton(page, QStringLiteral("cmdGetSMN"), QStringLiteral("Get a Specimen"));
    links_ = new QListWidget(page);
    links_->setObjectName(QStringLiteral("LNKSx"));
    auto* edit = pushButton(page, QStringLiteral("showlink"), QStringLiteral("Edit"));
    edit->setToolTip(QStringLiteral("Photo is already linked. Click this button to see Link Details."));
    showLink_ = edit;
    pickers_ = new PhotoPickersBox(*this, {}, page);
    dateSource_ = new QLabel(page);
    dateSource_->setObjectName(QStringLiteral("lblDateSource"));
    pickers_->grid()->addWidget(dateSource_, 1, 2);
    add_ = pushButton(page, QStringLiteral("ADD"), QStringLiteral("Add"));

    grid->addWidget(new QLabel(QStringLiteral("Linking a photo to this plant"), page), 0, 0);
    grid->addWidget(plantName_, 0, 1, 1, 3);
    grid->addWidget(getPlant, 0, 4);
    grid->addWidget(files_, 1, 0, 10, 5);
    files_->grid()->addWidget(findPhoto, 8, 1);
    files_->grid()->addWidget(files_->longNamesLabel(), 10, 0, 1, 2);
    files_->grid()->addWidget(new QLabel(QStringLiteral("<==Links"), page), 8, 4);
    files_->grid()->addWidget(links_, 9, 2, 2, 2);
    files_->grid()->addWidget(edit, 9, 4);
    grid->addWidget(new QLabel(QStringLiteral("and to this Specimen (Optional)"), page), 11, 0);
    grid->addWidget(specimenBox_, 11, 1, 1, 2);
    grid->addWidget(clear, 11, 3);
    grid->addWidget(get, 11, 4);
    grid->addWidget(pickers_, 12, 0, 3, 5);
    grid->addWidget(add_, 15, 0);

    connect(getPlant, &QPushButton::clicked, this, &PhotoAdderScreen::getnewplant);
    connect(findPhoto, &QPushButton::clicked, this, [this] { folders_->findPhoto(); });
    connect(clear, &QPushButton::clicked, this, &PhotoAdderScreen::clearSpecimen);
    connect(get, &QPushButton::clicked, this, [this] { pages_->setCurrentIndex(2); });
    connect(edit, &QPushButton::clicked, this, &PhotoAdderScreen::openLink);
    connect(add_, &QPushButton::clicked, this, &PhotoAdderScreen::add);
}

void PhotoAdderScreen::buildSpecimenPage(QWidget* page)
{
    specimenPage_ = SpecimenChoicePage::build(
        page, QStringLiteral("PLname3"),
        QStringLiteral("Click on  a line, then click Select button\nor Double-click to select"));
    connect(specimenPage_.select, &QPushButton::clicked, this, &PhotoAdderScreen::selectSpecimen);
    connect(specimenPage_.lines, &QListWidget::itemDoubleClicked, this, &PhotoAdderScreen::selectSpecimen);
}

void PhotoAdderScreen::startOn(const PhotoAdderContract::Args& args)
{
    Session& s = session();
    pickers_->start(0, 0);
    initpartly(s.plant(QStringLiteral("plantno")).toLongLong());

    // The most recently used folder, then the folders by their text.
    const int recent = photostore::lastUsedFolderRow(s);
    const bool noFolders = recent < 0;
    const QString lastUsed = noFolders ? QString() : s.pths[recent].text.trimmed();
    const int row = std::max(recent, 0);
    const QString option = args.goOption.trimmed().toUpper();
    int startRow = -1; // the folder a start mode lists in its turn
    if (!noFolders && (option == QLatin1String("LASTFOLDER") || option == QLatin1String("GOTOFOLDER")))
        for (int i = 0; i < s.pths.size() && startRow < 0; ++i)
            if (!s.isNoRecord(s.pths[i].key) && s.pths[i].key.toLongLong() == args.parmPathCd)
                startRow = i;
    files_->setTypeRow(0);
    files_->setUsedRow(1);
    files_->setFolderRow(row);
    // Listed again at once: its first file is shown (and told of) only then.
    files_->holdClick(startRow >= 0);
    files_->folderChosen();
    files_->holdClick(false);
    folders_->start(!lastUsed.isEmpty() ? lastUsed : QDir::homePath(), lastUsed);

    pages_->setCurrentIndex(1);
    if (noFolders) {
        prompter().message(
            QStringLiteral("Begin by adding a photo\n\nClick the Find a Folder button (to find a folder "
                           "with photos)\n-OR-\nClick the Find a Photo button"),
            QStringLiteral("Tip"), Icon::Information);
    } else if (option == QLatin1String("FINDPHOTO")) {
        folders_->findPhoto();
    } else if (startRow >= 0) {
        files_->setFolderRow(startRow);
        files_->folderChosen();
        pages_->setCurrentIndex(0);
    } else if (option == QLatin1String("NEWFOLDER")) {
        folders_->findNewFolder();
    }

    // The caller's specimen, when it is one of the plant's.
    if (args.paSmnRecno > 0)
        for (const photolink::SpecimenLine& l : smns_.lines)
            if (!s.isNoRecord(l.recno) && l.recno == args.paSmnRecno) {
                specimenNo_ = l.specimenno;
                specimenBox_->setText(l.shortText);
            }
}

void PhotoAdderScreen::initpartly(qint64 plantno)
{
    Session& s = session();
    oplantno_ = plantno != 0 && photolink::livePlantRecno(s.data(), plantno) != 0 ? plantno : 0;
    if (oplantno_ != 0)
        plantdata::makePlantCurrent(s, oplantno_);
    QString name;
    if (const auto parts =
            oplantno_ == 0 ? std::nullopt : plantdata::readPlantNameParts(s.data(), oplantno_)) {
        // A plant without a genus: its common name, its colour set apart by blanks.
        if (parts->genus.trimmed().isEmpty()) {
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
    pages_->setTabEnabled(2, !smns_.empty());
    if (smns_.empty())
        specimenBox_->clear();
}

void PhotoAdderScreen::showphoto()
{
    Session& s = session();
    links_->clear();
    links_->addItems({QString(), QStringLiteral("   No Links to this photo")});
    shown_ = {};
    showLink_->setVisible(false);
    if (files_->shownStem().isEmpty()) {
        prompter().message(QStringLiteral("Select a photo\nor Find a Photo\nor Find a folder with photos"),
                           QStringLiteral("WARNING"), Icon::Exclamation);
        return;
    }
    s.picpathcd = files_->chosenPathcd();
    s.picfname = files_->shownStem().trimmed();
    s.pathxname = files_->chosenFolderText() + s.picfname + QLatin1Char('.') + s.picftype;
    const photostore::FolderFile* file = files_->currentFile();
    const QString local = files_->localFile();
    shown_ = photostore::showphoto(s, s.picpathcd, s.picfname, s.picftype, local,
                                   file ? *file : photostore::FolderFile{});
    if (!shown_.links.isEmpty()) {
        links_->clear();
        for (const photostore::LinkLine& l : shown_.links)
            links_->addItem(l.text);
    }
    showLink_->setVisible(shown_.linkControls);
    // Information only: the file can still be added under its name.
    if (shown_.recno == 0 && shown_.otherFolderKnown && s.picdupwarn.value_or(true))
        prompter().message(photostore::duplicateNameNotice(shown_.otherFolder.trimmed()),
                           QStringLiteral("Information only"), Icon::Exclamation);
    pickers_->setDate(shown_.date);
    dateSource_->setText(shown_.dateSource);
    pickers_->preselectShown(shown_.recno != 0, shown_.picowner, shown_.locationno);
    files_->showImage(local);
}

void PhotoAdderScreen::add()
{
    Session& s = session();
    if (s.picpathcd == 0 || s.picfname.isEmpty()) {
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
    r.pathcd = s.picpathcd;
    r.fname = s.picfname;
    r.ftype = s.picftype;
    r.date = pickers_->date();
    if (pickers_->photographerChosen())
        r.picowner = pickers_->photographerNumber();
    if (pickers_->locationChosen())
        r.locationno = pickers_->locationNumber();
    r.picHeadsRecno = shown_.recno;
    r.notPicture = !shown_.picture;
    const photolink::PlantLinked done = photolink::linkFileToPlant(s, prompter(), r);
    if (done.picno == 0)
        return;
    puNewRecno_ = done.picno;
    PhotoAdderContract::Result result;
    result.puNewRecno = puNewRecno_;
    setResults(result);
    if (done.newPhoto)
        prompter().notice(QStringLiteral("Photo has been added\n\nNext photo will be selected"),
                          QStringLiteral("Confirmation"), Icon::Question, 900);
    const QString next = files_->nextpic();
    initpartly(oplantno_);
    pages_->setCurrentIndex(0);
    files_->rebuildKeeping(next);
}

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

void PhotoAdderScreen::clearSpecimen()
{
    specimenNo_ = 0;
    specimenBox_->setText(kNoSpecimen);
}

void PhotoAdderScreen::getnewplant()
{
    Session& s = session();
    const bool shown = !files_->shownStem().isEmpty();
    const PickList plts = s.plts;
    const auto r = openChild<PlantFinderContract>(QStringLiteral("GETAPLANT"), {QStringLiteral("S")});
    if (r.quitting)
        return;
    s.plts = plts;
    if (r.newplantno <= 0 || photolink::livePlantRecno(s.data(), r.newplantno) == 0)
        return;
    clearSpecimen();
    initpartly(r.newplantno);
    if (shown)
        files_->chooseLine(files_->currentRow() + 1);
}

void PhotoAdderScreen::openLink()
{
    int row = links_->currentRow();
    if (row < 0) {
        row = 0;
        links_->setCurrentRow(0);
    }
    const int fileRow = files_->currentRow() + 1;
    const LinkEdit done = editPhotoLink(*this, shown_, row, {.gardenNotice = false});
    if (done.stopped || (done.opened && done.quitting))
        return;
    session().goscreen1 = false;
    files_->fillfils();
    files_->chooseLine(std::min(fileRow, int(session().fils.size())));
}

} // namespace mb
