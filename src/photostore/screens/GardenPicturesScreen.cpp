#include "photostore/screens/GardenPicturesScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpContract.h"
#include "frame/screens/TutorialContract.h"
#include "gardenphotos/screens/GardenPhotoEditorContract.h"
#include "gardens/screens/GardensAreasContract.h"
#include "photolink/screens/PhotoPickersBox.h"
#include "photostore/DriveList.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoRename.h"
#include "photostore/PhotoUsage.h"
#include "photostore/Refuse.h"
#include "photostore/RenameFile.h"
#include "photostore/screens/PhotoFileList.h"
#include "photostore/screens/PhotoFoldersPage.h"
#include "photostore/screens/PhotoLinkEdit.h"
#include "photostore/screens/PhotoRenameContract.h"
#include "plantdata/PickLists.h"
#include "plantphotos/screens/LargeViewerContract.h"
#include "plantphotos/screens/PhotoDetailContract.h"
#include "platform/prompter/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace mb {

namespace {

const QString kInformation = QStringLiteral("Information");

int rowOfKey(const PickList& rows, qint64 key)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].key.toLongLong() == key)
            return i;
    return -1;
}

} // namespace

GardenPicturesScreen::GardenPicturesScreen(ScreenContext& context, const GardenPicturesContract::Args& args,
                                           std::shared_ptr<const volumes::DriveTable> drives,
                                           LinkOpener* links, QWidget* parent)
    : Screen(context, kName, parent),
      drives_(drives ? std::move(drives) : std::make_shared<volumes::DriveTable>()),
      guide_(plantdata::startDrives(drives_), links)
{
    setWindowTitle(QStringLiteral("Pictures for a Garden Area - ZK605S02"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Session& s = session();
    photostore::startPicking(s, *drives_);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    auto* pick = new QWidget;
    pick->setObjectName(QStringLiteral("Page1"));
    auto* find = new QWidget;
    find->setObjectName(QStringLiteral("Page2"));
    pages_->addTab(pick, QStringLiteral("Pick Photos"));
    pages_->addTab(find, QStringLiteral("Find folders with Photos"));
    connect(pages_, &QTabWidget::currentChanged, this, [this] { resetAreaSearch(); });
    buildPickPage(pick);
    folders_ = new PhotoFoldersPage(*this, *files_, {}, find);
    folders_->pickPage = [this] { pages_->setCurrentIndex(0); };
    folders_->foldersPage = [this] { pages_->setCurrentIndex(1); };
    (new QVBoxLayout(find))->addWidget(folders_);
    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    closeButton->setShortcut(Qt::Key_Escape);
    wireCloseButton(closeButton);
    help_ = wireScreenHelp(
        *this, QStringLiteral("UG605S0201"), QStringLiteral("UG605S0201"),
        [this](const QString& code, const QString& where) {
            guide_.showGuide(session(), prompter(), code, where);
        },
        false);
    auto* tutorial = pushButton(this, QStringLiteral("TUT"), QStringLiteral("Tutorial"));
    tutorial->setVisible(session().tutison);
    connect(tutorial, &QPushButton::clicked, this, [this] { openPlain<TutorialContract>({formName()}); });
    auto* box = new QVBoxLayout(this);
    box->addWidget(pages_);
    box->addLayout(screenHelpRow(help_, tutorial, closeButton));

    startOn(args);
    settingUp_ = false;
    writeResult();
    finishInit();
}

GardenPicturesScreen::~GardenPicturesScreen()
{
    folders_->save();
}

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
    auto* grid = new QGridLayout(page);
    files_ = new PhotoFileList(*this, drives_, {}, page);
    files_->shown = [this] { showphoto(); };
    files_->usable = [this](bool on) { add_->setEnabled(on); };
    auto* linked = new QLabel(QStringLiteral("This photo has already been linked"), page);
    linked->setObjectName(QStringLiteral("lb_LinkedMsg"));
    auto* linksLabel = new QLabel(QStringLiteral("<==Links"), page);
    linksLabel->setObjectName(QStringLiteral("lblLNKSx"));
    links_ = new QListWidget(page);
    links_->setObjectName(QStringLiteral("LNKSx"));
    auto* edit = pushButton(page, QStringLiteral("showlink"), QStringLiteral("Edit"));
    edit->setToolTip(QStringLiteral("Photo is already linked. Click this button to see Link Details."));
    auto* more = pushButton(page, QStringLiteral("cmdHelpLnkd"), QStringLiteral("More Info"));
    linkControls_ = {linked, linksLabel, edit, more};

    grid->addWidget(files_, 0, 0, 12, 5);
    QGridLayout* side = files_->grid();
    side->addWidget(linked, 8, 2, 1, 3);
    side->addWidget(links_, 9, 2, 2, 2);
    side->addWidget(linksLabel, 9, 4);
    side->addWidget(edit, 10, 4);
    side->addWidget(more, 11, 4);
    buildLinkSide(page);
    buildSearch(page);

    connect(edit, &QPushButton::clicked, this, &GardenPicturesScreen::openLink);
    connect(files_->thumbsButton(), &QPushButton::clicked, this, [this] {
        prompter().message(
            QStringLiteral("Temporarily disabled during program update to improve this feature\n\n"
                           "The new Thumbnails feature is already released in the program ZK630"),
            kInformation, Icon::Question);
    });
    connect(more, &QPushButton::clicked, this, [this] {
        openChild<HelpContract>(QStringLiteral("XXXX"), {.callcode = QStringLiteral("ZK605S0201")});
    });
}

void GardenPicturesScreen::buildLinkSide(QWidget* page)
{
    auto* grid = static_cast<QGridLayout*>(page->layout());
    Session& s = session();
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
    pickers_ = new PhotoPickersBox(*this, options, page);
    dateSource_ = new QLabel(QStringLiteral("Date Source"), page);
    dateSource_->setObjectName(QStringLiteral("lblDateSource"));
    pickers_->grid()->addWidget(dateSource_, 1, 2);
    add_ = pushButton(page, QStringLiteral("ADD"), QStringLiteral("Add Link"));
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

    fillPickCombo(grindx_, s.gr);
    grindx_->setCurrentIndex(s.grindx - 1);
    if (s.grindx >= 1 && s.grindx <= s.gr.size())
        plantdata::fillarea(s, s.grindx);
    fillPickCombo(areaindx_, s.area);
    areaindx_->setCurrentIndex(std::min(s.areaindx, int(s.area.size())) - 1);
    pickers_->start(0, 0);

    connect(grindx_, &QComboBox::activated, this, [this] { gardenerChosen(); });
    connect(areaindx_, &QComboBox::activated, this, [this](int i) { session().areaindx = i + 1; });
    connect(prevArea, &QPushButton::clicked, this, [this] { stepArea(false); });
    connect(nextArea, &QPushButton::clicked, this, [this] { stepArea(true); });
    connect(gardener, &QPushButton::clicked, this, [this] {
        const qint64 area =
            areaindx_->currentIndex() >= 0 ? areaindx_->currentData().toLongLong() : session().initno;
        const auto r = openChild<GardensAreasContract>(QStringLiteral("XXXX"), {grindx_->currentIndex() + 1});
        if (r.quitting)
            return;
        gardenerChosen();
        const int row = rowOfKey(session().area, area);
        if (row >= 0) {
            areaindx_->setCurrentIndex(row);
            session().areaindx = row + 1;
        }
        wasChanged_ = true;
        writeResult();
    });
    connect(add_, &QPushButton::clicked, this, &GardenPicturesScreen::addLink);
    connect(repeat_, &QCheckBox::toggled, this, [this](bool on) { repeatAdd_ = on; });
}

void GardenPicturesScreen::startOn(const GardenPicturesContract::Args& args)
{
    Session& s = session();
    const bool noFolders = s.pths.isEmpty() || s.isNoRecord(s.pths.first().key);
    // The most recently used folder.
    int recent = 0;
    QDateTime latest;
    for (int i = 0; i < s.pths.size(); ++i) {
        const QDateTime t = s.pths[i].more.value(0).toDateTime();
        if (!s.isNoRecord(s.pths[i].key) &&
            (recent == 0 || (t.isValid() && (!latest.isValid() || t > latest)))) {
            recent = i + 1;
            latest = t;
        }
    }
    s.pthsx = recent > 0 ? recent : 1;
    const QString lastUsed = recent > 0 ? s.pths[recent - 1].text.trimmed() : QString();
    files_->setTypeRow(0); // every type
    files_->setUsedRow(1);
    files_->setFolderRow(s.pthsx - 1);
    files_->folderChosen();
    folders_->start(!lastUsed.isEmpty() ? lastUsed : QDir::homePath());

    int page = 1;
    const QString option = args.option.trimmed().toUpper();
    if (option == QLatin1String("LASTFOLDER")) {
        page = 0;
    } else if (option == QLatin1String("GOTOFOLDER")) {
        const int row = rowOfKey(s.pths, args.pathcd);
        if (row >= 0 && !noFolders) {
            files_->setFolderRow(row);
            files_->folderChosen();
            page = 0;
        }
    }
    if (noFolders) {
        pages_->setCurrentIndex(1);
        prompter().message(
            QStringLiteral("Begin by adding a photo\n\nClick the Find a Folder button (to find a folder "
                           "with photos)\n-OR-\nClick the Find a Photo button"),
            QStringLiteral("Tip"), Icon::Information);
        return;
    }
    pages_->setCurrentIndex(page);
    if (option == QLatin1String("FINDPHOTO"))
        folders_->findPhoto();
    else if (option == QLatin1String("NEWFOLDER"))
        folders_->findNewFolder();
}

void GardenPicturesScreen::writeResult()
{
    GardenPicturesContract::Result r;
    r.wfPicno = wfPicno_;
    r.wasChanged = wasChanged_;
    setResults(r);
}

// ---- page 1, the file side

void GardenPicturesScreen::showphoto()
{
    Session& s = session();
    links_->clear();
    links_->addItems({QString(), QStringLiteral("   No Links to this photo")});
    shown_ = {};
    if (files_->shownStem().isEmpty()) {
        prompter().message(QStringLiteral("Select a Photograph"), QStringLiteral("WARNING"),
                           Icon::Exclamation);
        return;
    }
    s.picpathcd = files_->chosenPathcd();
    s.picfname = files_->shownStem().trimmed();
    pathxname_ = files_->chosenFolderText() + s.picfname + QLatin1Char('.') + s.picftype;
    s.pathxname = pathxname_;
    const photostore::FolderFile* file = files_->currentFile();
    const photostore::FolderFile guess = file ? *file : photostore::FolderFile{};
    const QString local = files_->localFile();
    shown_ = photostore::showphoto(s, s.picpathcd, s.picfname, s.picftype, local, guess);
    if (!shown_.links.isEmpty()) {
        links_->clear();
        for (const photostore::LinkLine& l : shown_.links)
            links_->addItem(l.text);
    }
    for (QWidget* w : linkControls_)
        w->setVisible(shown_.linkControls);
    links_->setVisible(true);
    if (shown_.recno == 0 && shown_.otherFolderKnown && !repeatAdd_)
        prompter().notice(photostore::duplicateNameNotice(shown_.otherFolder),
                          QStringLiteral("Information only"), Icon::Exclamation, 300);
    pickers_->setDate(shown_.date);
    dateSource_->setText(shown_.dateSource);
    pickers_->preselectShown(shown_.recno != 0, shown_.picowner, shown_.locationno);

    files_->showImage(local);
}

void GardenPicturesScreen::openLink()
{
    Session& s = session();
    int row = links_->currentRow();
    if (row < 0) {
        row = 0;
        links_->setCurrentRow(0);
    }
    const int fileRow = files_->currentRow() + 1;
    const LinkEdit done = editPhotoLink(*this, shown_, row);
    if (done.stopped)
        return;
    if (done.brokenPlantLink != 0 &&
        prompter().ask(QStringLiteral("This photo link does not have a Garden OR Plant link\nThe link may be "
                                      "broken\n\nDo you wish to remove this link?"),
                       QStringLiteral("Confirmation Required"), Icon::Exclamation, Buttons::YesNo,
                       Answer::No) == Answer::Yes)
        photostore::removeBrokenLink(s.data(), prompter(), done.brokenPlantLink);
    if (done.opened && done.quitting)
        return;
    s.goscreen1 = false;
    // Keep the page's gardener and its areas together after the editor.
    if (grindx_->currentIndex() >= 0)
        gardenerChosen();
    files_->fillfils();
    files_->chooseLine(std::min(fileRow, int(session().fils.size())));
}

// ---- page 1, the link side

void GardenPicturesScreen::gardenerChosen()
{
    Session& s = session();
    const int row = grindx_->currentIndex();
    if (row < 0)
        return;
    s.grindx = row + 1;
    plantdata::fillarea(s, s.grindx);
    fillPickCombo(areaindx_, s.area);
    areaindx_->setCurrentIndex(0);
    s.areaindx = 1;
}

void GardenPicturesScreen::stepArea(bool next)
{
    Session& s = session();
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
            s.areaindx = 1;
            prompter().notice(QStringLiteral("First Area in Garden is displayed"), kInformation,
                              Icon::Question, 500);
            return;
        }
        areaindx_->setCurrentIndex(areaindx_->currentIndex() - 1);
    }
    s.areaindx = areaindx_->currentIndex() + 1;
}

void GardenPicturesScreen::addLink()
{
    if (!pickers_->dateChecked())
        return;
    Session& s = session();
    photostore::LinkRequest r =
        photostore::linkRequest(s, grindx_->currentIndex(), areaindx_->currentIndex());
    pickers_->fillRequest(r);
    r.picHeadsRecno = shown_.recno;
    r.notPicture = !shown_.picture;
    const auto& listed = files_->listing().files;
    const bool unlinkedBefore = std::any_of(listed.cbegin(), listed.cend(),
                                            [](const photostore::FolderFile& f) { return !f.linked; });
    const qint64 picno = photostore::addGardenLink(s, prompter(), r);
    if (picno == 0)
        return;
    wfPicno_ = picno;
    wasChanged_ = true;
    writeResult();
    if (!repeatAdd_ && unlinkedBefore &&
        prompter().ask(QStringLiteral("Add a link to another photo in this folder?"),
                       QStringLiteral("Confirmation required"), Icon::Question, Buttons::YesNo,
                       Answer::Yes) == Answer::Yes)
        repeat_->setChecked(true);
    if (!repeatAdd_) {
        close();
        return;
    }
    const QString next = files_->nextpic();
    pages_->setCurrentIndex(0);
    files_->rebuildKeeping(next);
}

} // namespace mb
