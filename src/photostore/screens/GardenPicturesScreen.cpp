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
#include "photostore/screens/ClickPicture.h"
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

const QString kInfo = QStringLiteral("Info");
const QString kInformation = QStringLiteral("Information");

void fillCombo(QComboBox* box, const PickList& rows)
{
    const QSignalBlocker block(box);
    box->clear();
    for (const PickRow& r : rows)
        box->addItem(r.text, r.key);
}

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
    photostore::fillDRVS(s, *drives_);
    plantdata::Q6FillPTHS(s);
    finder_ = photostore::PhotoFinder::fromSession(s, drives_);
    if (s.ftyp.isEmpty())
        plantdata::fillftyp(s);
    s.pused = {PickRow{QStringLiteral("List Unused Photos ONLY"), 1, {}},
               PickRow{QStringLiteral("List ALL Photos"), 2, {}}};
    s.picpathcd = 0;
    s.picfname.clear();
    s.picftype.clear();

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
    buildFoldersPage(find);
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
    if (session().hasData())
        photostore::saveFolderOption(
            session().data(), photostore::optionsCode({dateOrder_->isChecked(), folderFirst_->isChecked(),
                                                       showDrive_->isChecked()}));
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
    pthsx_ = new QComboBox(page);
    pthsx_->setObjectName(QStringLiteral("pthsx"));
    auto* next = pushButton(page, QStringLiteral("Command1"), QStringLiteral(">"));
    auto* prev = pushButton(page, QStringLiteral("Command2"), QStringLiteral("<"));
    ftypx_ = new QComboBox(page);
    ftypx_->setObjectName(QStringLiteral("FTYPx"));
    pusedx_ = new QComboBox(page);
    pusedx_->setObjectName(QStringLiteral("Pusedx"));
    auto* showAll = pushButton(page, QStringLiteral("cmdShowAll"), QStringLiteral("Show All"));
    filesCaption_ = new QLabel(QStringLiteral("Files in Selected Path/Folder"), page);
    filesCaption_->setObjectName(QStringLiteral("lblFilsx"));
    filsx_ = new QListWidget(page);
    filsx_->setObjectName(QStringLiteral("filsx"));
    picfname_ = new QLineEdit(page);
    picfname_->setObjectName(QStringLiteral("PICFNAME"));
    picfname_->setReadOnly(true);
    picfname_->setFocusPolicy(Qt::NoFocus);
    auto* image = new ClickPicture(page);
    image->setObjectName(QStringLiteral("Image1"));
    image->setMinimumSize(240, 180);
    image->setAlignment(Qt::AlignCenter);
    image->clicked = [this] { zoom(); };
    image_ = image;
    auto* zoomButton = pushButton(page, QStringLiteral("cmdZOOM"), QStringLiteral("Zoom"));
    auto* thumbs = pushButton(page, QStringLiteral("cmdThumbs"), QStringLiteral("Thumbnails"));
    auto* rename = pushButton(page, QStringLiteral("cmdRename"), QStringLiteral("Rename"));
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

    grid->addWidget(new QLabel(QStringLiteral("Paths to Photographs on my computer"), page), 0, 0);
    grid->addWidget(pthsx_, 1, 0, 1, 3);
    grid->addWidget(prev, 1, 3);
    grid->addWidget(next, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Photo Types"), page), 2, 0);
    grid->addWidget(ftypx_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Use this pop-up to filter list of files"), page), 2, 2);
    grid->addWidget(pusedx_, 2, 3);
    grid->addWidget(showAll, 2, 4);
    grid->addWidget(filesCaption_, 3, 0, 1, 5);
    grid->addWidget(filsx_, 4, 0, 4, 2);
    grid->addWidget(new QLabel(QStringLiteral("Click a line to select"), page), 8, 0);
    grid->addWidget(new QLabel(QStringLiteral("File name"), page), 9, 0);
    grid->addWidget(picfname_, 9, 1);
    grid->addWidget(image_, 4, 2, 3, 3);
    auto* steps = new QHBoxLayout;
    for (const auto& [name, caption] :
         {std::pair{"FirstPic", "|<"}, {"PrevPic", "<"}, {"NextPic", ">"}, {"LastPic", ">|"}}) {
        auto* b = pushButton(page, QString::fromLatin1(name), QString::fromLatin1(caption));
        const QString n = QString::fromLatin1(name);
        connect(b, &QPushButton::clicked, this, [this, n] { step(n); });
        steps->addWidget(b);
    }
    steps->addWidget(zoomButton);
    steps->addWidget(thumbs);
    steps->addWidget(rename);
    grid->addLayout(steps, 7, 2, 1, 3);
    grid->addWidget(linked, 8, 2, 1, 3);
    grid->addWidget(links_, 9, 2, 2, 2);
    grid->addWidget(linksLabel, 9, 4);
    grid->addWidget(edit, 10, 4);
    grid->addWidget(more, 11, 4);
    buildLinkSide(page);
    buildSearch(page);

    fillCombo(pthsx_, session().pths);
    fillCombo(ftypx_, session().ftyp);
    fillCombo(pusedx_, session().pused);
    connect(pthsx_, &QComboBox::activated, this, [this] { folderChosen(); });
    connect(ftypx_, &QComboBox::activated, this, [this] { filterChosen(false); });
    connect(pusedx_, &QComboBox::activated, this, [this] { filterChosen(false); });
    connect(showAll, &QPushButton::clicked, this, [this] { filterChosen(true); });
    connect(next, &QPushButton::clicked, this, [this] { stepFolder(true); });
    connect(prev, &QPushButton::clicked, this, [this] { stepFolder(false); });
    connect(filsx_, &QListWidget::itemClicked, this, [this] { lineClicked(); });
    connect(zoomButton, &QPushButton::clicked, this, &GardenPicturesScreen::zoom);
    connect(rename, &QPushButton::clicked, this, &GardenPicturesScreen::renameChosen);
    connect(edit, &QPushButton::clicked, this, &GardenPicturesScreen::openLink);
    connect(thumbs, &QPushButton::clicked, this, [this] {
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
    grindx_ = new QComboBox(page);
    grindx_->setObjectName(QStringLiteral("Grindx"));
    grindx_->setMaxVisibleItems(25);
    areaindx_ = new QComboBox(page);
    areaindx_->setObjectName(QStringLiteral("Areaindx"));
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

    fillCombo(grindx_, s.gr);
    grindx_->setCurrentIndex(s.grindx - 1);
    if (s.grindx >= 1 && s.grindx <= s.gr.size())
        plantdata::fillarea(s, s.grindx);
    fillCombo(areaindx_, s.area);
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
    ftypx_->setCurrentIndex(std::max(s.ftypx, 1) - 1);
    pusedx_->setCurrentIndex(1);
    pthsx_->setCurrentIndex(s.pthsx - 1);
    folderChosen();

    const photostore::FolderOptions o = photostore::optionsFromCode(photostore::readFolderOption(s.data()));
    {
        const QSignalBlocker a(dateOrder_), b(folderFirst_), c(showDrive_);
        dateOrder_->setChecked(o.dateOrder);
        folderFirst_->setChecked(o.folderFirst);
        showDrive_->setChecked(o.withDrive);
        showDrive_->setEnabled(o.folderFirst);
    }
    fillfiltpths();
    searchPath_->setText(!lastUsed.isEmpty() ? lastUsed : QDir::homePath());

    int page = 1;
    const QString option = args.option.trimmed().toUpper();
    if (option == QLatin1String("LASTFOLDER")) {
        page = 0;
    } else if (option == QLatin1String("GOTOFOLDER")) {
        const int row = rowOfKey(s.pths, args.pathcd);
        if (row >= 0 && !noFolders) {
            pthsx_->setCurrentIndex(row);
            folderChosen();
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
        findPhoto();
    else if (option == QLatin1String("NEWFOLDER"))
        findNewFolder();
}

void GardenPicturesScreen::writeResult()
{
    GardenPicturesContract::Result r;
    r.wfPicno = wfPicno_;
    r.wasChanged = wasChanged_;
    setResults(r);
}

// ---- page 1, the file side

QString GardenPicturesScreen::chosenFolderText() const
{
    const int row = pthsx_->currentIndex();
    return row >= 0 && row < session().pths.size() ? session().pths[row].text.trimmed() : QString();
}

qint64 GardenPicturesScreen::chosenPathcd() const
{
    const int row = pthsx_->currentIndex();
    if (row < 0 || row >= session().pths.size() || session().isNoRecord(session().pths[row].key))
        return 0;
    return session().pths[row].key.toLongLong();
}

QString GardenPicturesScreen::localFolder(const QString& stored) const
{
    return stored.isEmpty() ? QString() : finder_->localFolder(stored);
}

void GardenPicturesScreen::fillfils()
{
    Session& s = session();
    s.pthsx = pthsx_->currentIndex() + 1;
    s.ftypx = ftypx_->currentIndex() + 1;
    s.pusedx = pusedx_->currentIndex() + 1;
    if (s.pthsx == 0)
        return;
    photostore::ListFilter filter;
    if (s.ftypx > 1)
        filter.type = ftypx_->currentText();
    filter.unusedOnly = s.pusedx == 1;
    const qint64 code = chosenPathcd();
    listing_ = code == 0 ? photostore::FolderListing{{}, {}}
                         : photostore::fillfils(s.data(), prompter(), localFolder(chosenFolderText()), code,
                                                filter, s.datefmt);
    if (code == 0)
        listing_.caption = QStringLiteral("Drive/Folder not found  -OR-  NO Files in this folder");
    s.fils = photostore::filsRows(listing_);
    filsx_->clear();
    for (const PickRow& r : s.fils)
        filsx_->addItem(r.text);
    filesCaption_->setText(listing_.caption);
    s.picfname.clear();
    picfname_->clear();
    image_->clear();
}

void GardenPicturesScreen::folderChosen()
{
    session().lastpthsx = pthsx_->currentIndex() + 1;
    fillfils();
    if (clickx_)
        chooseLine(1);
}

void GardenPicturesScreen::filterChosen(bool showAll)
{
    const int row = filsx_->currentRow();
    const QString remembered = row >= 0 && row < listing_.files.size() ? listing_.files[row].name : QString();
    if (showAll)
        pusedx_->setCurrentIndex(1);
    rebuildKeeping(remembered);
}

void GardenPicturesScreen::rebuildKeeping(const QString& fileName)
{
    fillfils();
    int line = 1;
    if (!fileName.isEmpty())
        if (const int found = photostore::findFileLine(listing_.files, fileName))
            line = found;
    chooseLine(line);
}

void GardenPicturesScreen::chooseLine(int row)
{
    if (row < 1 || row > filsx_->count())
        return;
    filsx_->setCurrentRow(row - 1);
    lineClicked();
}

void GardenPicturesScreen::lineClicked()
{
    Session& s = session();
    const int row = filsx_->currentRow();
    if (row < 0 || listing_.files.isEmpty() || row >= listing_.files.size())
        return;
    photostore::FolderFile& file = listing_.files[row];
    photostore::SplitName name = photostore::splitFileName(file.name);
    picfname_->setText(name.stem);
    s.picfname = name.stem;
    s.picftype = name.ext;
    const int n = int(listing_.files.size());
    nextpic_ = n == 1 ? QString() : listing_.files[row + 1 < n ? row + 1 : row - 1].name;

    if (name.stem.endsWith(QLatin1Char(' '))) {
        image_->clear();
        add_->setEnabled(false);
        const QString repaired =
            photostore::renameFile(prompter(), QDir(localFolder(chosenFolderText())).filePath(file.name));
        if (repaired.isEmpty())
            return;
        // The line keeps the name as the file system now has it.
        const QString fixed = QFileInfo(repaired).fileName();
        const QString lead =
            file.text.startsWith(QLatin1String("   ")) || file.text.startsWith(QLatin1String("***"))
                ? file.text.left(4)
                : QString();
        file.name = fixed;
        file.text = lead + fixed + QLatin1Char(' ') + file.date.toString(s.datefmt);
        s.fils[row].text = file.text;
        s.fils[row].more[3] = fixed;
        filsx_->item(row)->setText(file.text);
        name = photostore::splitFileName(fixed);
        picfname_->setText(name.stem);
        s.picfname = name.stem;
    }
    if (name.stem.size() > photostore::kMaxPhotoName) {
        add_->setEnabled(false);
        prompter().message(QStringLiteral("This File must be renamed to allow it to be used\n\nReason:\n"
                                          "File name length must be 100 or less"),
                           QStringLiteral("Warning"), Icon::Question);
    } else {
        add_->setEnabled(true);
    }
    showphoto();
}

void GardenPicturesScreen::showphoto()
{
    Session& s = session();
    links_->clear();
    links_->addItems({QString(), QStringLiteral("   No Links to this photo")});
    shown_ = {};
    if (picfname_->text().isEmpty()) {
        prompter().message(QStringLiteral("Select a Photograph"), QStringLiteral("WARNING"),
                           Icon::Exclamation);
        return;
    }
    s.picpathcd = chosenPathcd();
    s.picfname = picfname_->text().trimmed();
    const QString folder = chosenFolderText();
    pathxname_ = folder + s.picfname + QLatin1Char('.') + s.picftype;
    s.pathxname = pathxname_;
    const int row = filsx_->currentRow();
    const photostore::FolderFile guess =
        row >= 0 && row < listing_.files.size() ? listing_.files[row] : photostore::FolderFile{};
    const QString local =
        QDir(localFolder(folder))
            .filePath(guess.name.isEmpty() ? s.picfname + QLatin1Char('.') + s.picftype : guess.name);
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
    // A recorded photo chooses its own photographer and location, or none.
    if (shown_.recno != 0) {
        pickers_->preselect(shown_.picowner, shown_.locationno);
    } else {
        pickers_->preselectPhotographer(shown_.picowner);
        pickers_->preselectLocation(shown_.locationno);
    }

    image_->showFile(local, image_->size());
}

void GardenPicturesScreen::step(const QString& button)
{
    const int n = filsx_->count();
    const int row = filsx_->currentRow() + 1; // 0 none
    int to = 1;
    if (button == QLatin1String("LastPic")) {
        to = n;
    } else if (button == QLatin1String("PrevPic")) {
        if (row == 0)
            to = 1;
        else if (row > n)
            to = n;
        else if (row == 1) {
            prompter().notice(QStringLiteral("First photo is displayed"), kInfo, Icon::Question, 1000);
            to = 1;
        } else
            to = row - 1;
    } else if (button == QLatin1String("NextPic")) {
        if (row == 0)
            to = 1;
        else if (row >= n) {
            if (row == n)
                prompter().notice(QStringLiteral("LAST photo is displayed"), kInfo, Icon::Question, 1000);
            to = n;
        } else
            to = row + 1;
    }
    chooseLine(to);
}

void GardenPicturesScreen::stepFolder(bool next)
{
    const int n = pthsx_->count();
    if (next) {
        if (pthsx_->currentIndex() < 0)
            pthsx_->setCurrentIndex(0);
        if (pthsx_->currentIndex() >= n - 1) {
            prompter().notice(QStringLiteral("Last folder is displayed"), kInformation, Icon::Question, 500);
            return;
        }
        pthsx_->setCurrentIndex(pthsx_->currentIndex() + 1);
        folderChosen();
        return;
    }
    if (pthsx_->currentIndex() < 0) {
        pthsx_->setCurrentIndex(0);
        folderChosen();
        prompter().notice(QStringLiteral("First folder is displayed"), kInformation, Icon::Question, 500);
        return;
    }
    if (pthsx_->currentIndex() == 0) {
        prompter().notice(QStringLiteral("First folder is displayed"), kInformation, Icon::Question, 500);
        return;
    }
    pthsx_->setCurrentIndex(pthsx_->currentIndex() - 1);
    folderChosen();
}

void GardenPicturesScreen::zoom()
{
    const int row = filsx_->currentRow();
    if (pthsx_->currentIndex() < 0 || row < 0 || listing_.files.isEmpty() || row >= listing_.files.size())
        return;
    const QString folder = chosenFolderText();
    pathxname_ = folder + listing_.files[row].name;
    // One line per line of the list, the chosen one current.
    LargeViewerContract::Args args{{}, row + 1, pathxname_};
    for (int i = 0; i < listing_.files.size(); ++i) {
        const photostore::FolderFile& f = listing_.files[i];
        args.lines << LargeViewerContract::Line{i + 1, folder, f.name, f.linked, f.picno};
    }
    const auto r = openChild<LargeViewerContract>(QStringLiteral("XXXX"), args);
    if (r.quitting)
        return;
    chooseLine(r.current > 0 ? r.current : row + 1);
}

void GardenPicturesScreen::renameChosen()
{
    const int row = filsx_->currentRow();
    if (row < 0 || listing_.files.isEmpty() || row >= listing_.files.size())
        return;
    // The record follows the file: refuse before the file is renamed.
    if (shown_.recno != 0 && photostore::refuseReadOnly(session().data(), prompter()))
        return;
    const photostore::FolderFile file = listing_.files[row];
    const auto r = openPlain<PhotoRenameContract>({chosenFolderText(), file.name, file.picno});
    if (!r.wasChanged)
        return;
    const QString stem = r.newStem.trimmed();
    if (shown_.recno != 0)
        photostore::renamePhotoRecord(session().data(), shown_.recno, stem);
    fillfils();
    const int line = photostore::findFileLine(listing_.files, stem + QLatin1Char('.') + session().picftype);
    if (line > 0)
        prompter().notice(QStringLiteral("File has been renamed"), QStringLiteral("Confirmation"),
                          Icon::Information, 1000);
    else
        prompter().message(QStringLiteral("Rename may have failed\n\nPlease check this file name"),
                           QStringLiteral("Warning"), Icon::Question);
    chooseLine(line > 0 ? line : 1);
}

void GardenPicturesScreen::openLink()
{
    Session& s = session();
    int row = links_->currentRow();
    if (row < 0) {
        row = 0;
        links_->setCurrentRow(0);
    }
    if (row >= shown_.links.size() || shown_.links[row].recno == 0)
        return;
    const photostore::LinkLine link = shown_.links[row];
    const int fileRow = filsx_->currentRow() + 1;
    s.picno = shown_.picno;
    bool opened = false;
    ScreenOutcome outcome;
    if (link.kind == 'G') {
        const photostore::GardenLink g = photostore::readGardenLink(s.data(), link.recno);
        s.grno = g.grno;
        s.gnareacd = g.gnareacd;
        s.picno = g.picno;
        const int grRow = rowOfKey(s.gr, g.grno);
        if (grRow < 0) {
            prompter().notice(QStringLiteral("ERROR: Not found in Gardener array"), kInformation,
                              Icon::Question, 3000);
            return;
        }
        s.grindx = grRow + 1;
        plantdata::fillarea(s, s.grindx);
        const int areaRow = rowOfKey(s.area, g.gnareacd);
        if (areaRow < 0) {
            prompter().notice(QStringLiteral("ERROR: Not found in GardenArea array"), kInformation,
                              Icon::Question, 3000);
            return;
        }
        s.areaindx = areaRow + 1;
        prompter().notice(QStringLiteral("Editing an existing link"), kInformation, Icon::Question, 250);
        outcome = openChild<GardenPhotoEditorContract>(QStringLiteral("XXXX"), {1, 2, 0});
        opened = true;
    } else if (link.kind == 'P') {
        const qint64 plantno = photostore::plantOfLink(s.data(), link.recno);
        if (plantno != 0) {
            const bool lassoed = photostore::getLasooed(s.data(), shown_.picno, plantno);
            prompter().notice(QStringLiteral("Editing an existing link"), kInformation, Icon::Question, 250);
            if (lassoed)
                outcome = openChild<GardenPhotoEditorContract>(QStringLiteral("XXXX"), {1, 2, plantno});
            else
                outcome = openChild<PhotoDetailContract>(QStringLiteral("XXXX"), {shown_.picno});
            opened = true;
        } else if (prompter().ask(
                       QStringLiteral("This photo link does not have a Garden OR Plant link\nThe link may be "
                                      "broken\n\nDo you wish to remove this link?"),
                       QStringLiteral("Confirmation Required"), Icon::Exclamation, Buttons::YesNo,
                       Answer::No) == Answer::Yes) {
            photostore::removeBrokenLink(s.data(), prompter(), link.recno);
        }
    }
    if (opened && outcome.quitting)
        return;
    s.goscreen1 = false;
    // Keep the page's gardener and its areas together after the editor.
    if (grindx_->currentIndex() >= 0)
        gardenerChosen();
    fillfils();
    chooseLine(std::min(fileRow, filsx_->count()));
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
    fillCombo(areaindx_, s.area);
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
    Session& s = session();
    photostore::LinkRequest r =
        photostore::linkRequest(s, grindx_->currentIndex(), areaindx_->currentIndex());
    pickers_->fillRequest(r);
    r.picHeadsRecno = shown_.recno;
    const bool unlinkedBefore = std::any_of(listing_.files.cbegin(), listing_.files.cend(),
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
    const QString next = nextpic_;
    pages_->setCurrentIndex(0);
    rebuildKeeping(next);
}

} // namespace mb
