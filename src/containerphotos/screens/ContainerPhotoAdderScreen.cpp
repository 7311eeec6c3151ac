#include "containerphotos/screens/ContainerPhotoAdderScreen.h"

#include "containerphotos/PhotoLinks.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/DateBox.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/PhotoDateTextContract.h"
#include "frame/screens/ScreenHelpWiring.h"
#include "frame/screens/TutorialContract.h"
#include "photostore/PictureCheck.h"
#include "photostore/screens/PhotoFileList.h"
#include "photostore/screens/PhotoFoldersPage.h"
#include "photostore/screens/PhotoLinkEdit.h"
#include "plantdata/PickLists.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace mb::containerphotos {

namespace {

const QString kTip = QStringLiteral("Tip");

void fillList(QListWidget* list, const QVector<ContentLine>& lines)
{
    list->clear();
    for (const ContentLine& l : lines)
        list->addItem(l.text);
    if (list->count() > 0)
        list->setCurrentRow(0);
}

} // namespace

ContainerPhotoAdderScreen::ContainerPhotoAdderScreen(ScreenContext& context,
                                                     const ContainerPhotoAdderContract::Args& args,
                                                     const ProgramServices& services, QWidget* parent)
    : Screen(context, kName, parent),
      drives_(services.drives ? services.drives : std::make_shared<volumes::DriveTable>()),
      guide_(plantdata::startDrives(drives_), services.links)
{
    setWindowTitle(QStringLiteral("Adding Photos for Containers - ZK629S04"));
    setWindowFlags(kCloseBoxOnly);
    Session& s = session();
    // The current photo is cleared, the drives and folders read afresh.
    photostore::startPicking(s, *drives_);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    auto* pick = new QWidget;
    pick->setObjectName(QStringLiteral("Page1"));
    auto* find = new QWidget;
    find->setObjectName(QStringLiteral("Page2"));
    auto* choice = new QWidget;
    choice->setObjectName(QStringLiteral("Page3"));
    pages_->addTab(pick, QStringLiteral("Pick Photos"));
    pages_->addTab(find, QStringLiteral("Folders with Photos"));
    pages_->addTab(choice, QStringLiteral("Select another Container"));
    buildPickPage(pick);
    buildFoldersPage(find);
    buildChoicePage(choice);

    auto* done = pushButton(this, QStringLiteral("Escape"), QStringLiteral("Done"));
    done->setShortcut(Qt::Key_Escape);
    wireCloseButton(done);
    auto* home = pushButton(this, QStringLiteral("cmdHome"), QStringLiteral("H"));
    home->setToolTip(QStringLiteral("Go to initial screen of this program"));
    wireHomeButton(home);
    auto* menu = pushButton(this, QStringLiteral("cmdMenu"), QStringLiteral("M"));
    menu->setToolTip(QStringLiteral("Close Program. Show Menu"));
    wireQuitButton(menu);
    auto* tutorial = pushButton(this, QStringLiteral("TUT"), QStringLiteral("Tutorial"));
    tutorial->setVisible(s.tutison);
    connect(tutorial, &QPushButton::clicked, this, [this] { openPlain<TutorialContract>({formName()}); });
    auto* help = pushButton(this, QStringLiteral("Command3"), QStringLiteral("?"));
    help->setToolTip(QStringLiteral("Help"));
    const ScreenHelp guide = wireScreenHelp(
        *this, QStringLiteral("UG629S0401"), QStringLiteral("UG629S0401"),
        [this](const QString& code, const QString& where) {
            guide_.showGuide(session(), prompter(), code, where);
        },
        true);
    guide.balloons->hide();
    // The user-guide link stands at the foot of each page.
    for (int i = 0; i < pages_->count(); ++i) {
        QWidget* page = pages_->widget(i);
        QLabel* link = i == 0 ? guide.uglink : addGuideLink(guide, page);
        if (auto* grid = qobject_cast<QGridLayout*>(page->layout()))
            grid->addWidget(link, grid->rowCount(), 0, 1, -1, Qt::AlignLeft);
        else if (auto* box = qobject_cast<QBoxLayout*>(page->layout()))
            box->addWidget(link, 0, Qt::AlignLeft);
    }
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(tutorial);
    bottom->addWidget(help);
    bottom->addStretch(1);
    bottom->addWidget(home);
    bottom->addWidget(menu);
    bottom->addWidget(done);
    auto* box = new QVBoxLayout(this);
    box->addWidget(pages_);
    box->addLayout(bottom);
    // Dragged, it shows the no-drop pointer everywhere: no control here gives help.
    new HelpDrop(*this, help, {});

    startOn(args);
    finishInit();
}

ContainerPhotoAdderScreen::~ContainerPhotoAdderScreen()
{
    folders_->save();
    Session& s = session();
    if (s.hasData())
        plantdata::Q6FillPTHS(s);
}

ScreenFactory ContainerPhotoAdderScreen::factory(const ProgramServices& services)
{
    return [services](ScreenContext& context, const QVariantMap& args,
                      QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<ContainerPhotoAdderScreen>(
            context, ContainerPhotoAdderContract::Args::fromMap(args), services, parent);
    };
}

void ContainerPhotoAdderScreen::buildPickPage(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    PhotoFileListOptions fo = PhotoFileListOptions::adders();
    fo.containerLinksUsed = true;
    files_ = new PhotoFileList(*this, drives_, fo, page);
    files_->shown = [this] { showphoto(); };
    files_->usable = [this](bool on) { add_->setEnabled(on); };
    connect(files_->thumbsButton(), &QPushButton::clicked, this, [this] {
        prompter().message(
            QStringLiteral("This feature is under review.\nPlease look out for program updates "
                           "on Marrowby on the Web website"),
            QStringLiteral("Information"), Icon::Question);
    });
    auto* findPhoto = pushButton(page, QStringLiteral("GetNewPhoto"), QStringLiteral("Find a Photo"));
    findPhoto->setToolTip(QStringLiteral("Click to find photos on your computer"));

    linkList_ = new QListWidget(page);
    linkList_->setObjectName(QStringLiteral("lnksx"));
    linkLabel_ = new QLabel(QStringLiteral("<==Links"), page);
    linkLabel_->setObjectName(QStringLiteral("lblLNKSx"));
    showLink_ = pushButton(page, QStringLiteral("showlink"), QStringLiteral("Edit"));
    showLink_->setToolTip(QStringLiteral("Photo is already linked. Click this button to see Link Details."));
    showLinkLines(restingLinkLines());
    linkLabel_->hide();
    showLink_->hide();

    picdate_ = new DateBox(page, QStringLiteral("picdate"), session().datefmt);
    picdate_->setBlankAllowed(true);
    dateSource_ = new QLabel(QStringLiteral("Date Source"), page);
    dateSource_->setObjectName(QStringLiteral("lblDateSource"));
    auto* dateText = pushButton(page, QStringLiteral("cmdEditPicDt"), QStringLiteral("..."));
    dateText->setToolTip(QStringLiteral("Edit date taken text"));
    connect(dateText, &QPushButton::clicked, this, [this] { openPlain<PhotoDateTextContract>(); });

    potDe_ = shownBox(page, QStringLiteral("PotDe"), {});
    potNo_ = shownBox(page, QStringLiteral("potno"), {});
    fillDe_ = shownBox(page, QStringLiteral("fillde"), {});
    targetSpecimens_ = new QListWidget(page);
    targetSpecimens_->setObjectName(QStringLiteral("splist1x"));
    add_ = pushButton(page, QStringLiteral("ADD"), QStringLiteral("Add"));
    add_->setEnabled(false);
    auto* another = pushButton(page, QStringLiteral("cmdGetSMN"), QStringLiteral("Get another Container"));

    grid->addWidget(files_, 0, 0, 10, 5);
    files_->grid()->addWidget(findPhoto, 8, 1);
    files_->grid()->addWidget(files_->longNamesLabel(), 10, 0, 1, 2);
    files_->grid()->addWidget(linkLabel_, 8, 4);
    files_->grid()->addWidget(linkList_, 9, 2, 2, 2);
    files_->grid()->addWidget(showLink_, 9, 4);
    grid->addWidget(new QLabel(QStringLiteral("Photo Date Taken"), page), 10, 0);
    grid->addWidget(picdate_, 10, 1);
    grid->addWidget(dateText, 10, 2);
    grid->addWidget(dateSource_, 10, 3);
    grid->addWidget(new QLabel(QStringLiteral("Linking a photo to this Container"), page), 11, 0);
    grid->addWidget(potDe_, 11, 1, 1, 3);
    grid->addWidget(another, 11, 4);
    grid->addWidget(new QLabel(QStringLiteral("and to this Item"), page), 12, 0);
    grid->addWidget(potNo_, 12, 1);
    grid->addWidget(new QLabel(QStringLiteral("and to this Fill No."), page), 12, 2);
    grid->addWidget(fillDe_, 12, 3, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Specimens in this Item and this Fill"), page), 13, 0);
    grid->addWidget(targetSpecimens_, 14, 0, 1, 5);
    grid->addWidget(add_, 15, 0);

    connect(findPhoto, &QPushButton::clicked, this, [this] { folders_->findPhoto(); });
    connect(another, &QPushButton::clicked, this, [this] { pages_->setCurrentIndex(2); });
    connect(showLink_, &QPushButton::clicked, this, &ContainerPhotoAdderScreen::openLink);
    connect(add_, &QPushButton::clicked, this, &ContainerPhotoAdderScreen::add);
}

void ContainerPhotoAdderScreen::buildFoldersPage(QWidget* page)
{
    PhotoFoldersOptions fo = PhotoFoldersOptions::adders();
    fo.readsLayout = false;
    fo.usageChoosesUnused = true;
    fo.plainFolderLines = true;
    folders_ = new PhotoFoldersPage(*this, *files_, fo, page);
    folders_->pickPage = [this] { pages_->setCurrentIndex(0); };
    folders_->foldersPage = [this] { pages_->setCurrentIndex(1); };
    (new QVBoxLayout(page))->addWidget(folders_);
}

void ContainerPhotoAdderScreen::startOn(const ContainerPhotoAdderContract::Args& args)
{
    Session& s = session();
    target_ = startTarget(s, {args.potcd, args.potno, args.fillno});
    showTarget();

    // The most recently used folder is listed first, its unused files only.
    const int recent = photostore::lastUsedFolderRow(s);
    const bool noFolders = recent < 0;
    const QString lastUsed = noFolders ? QString() : s.pths[recent].text.trimmed();
    const QString documents = QDir::homePath();
    files_->setTypeRow(0);
    files_->setUsedRow(0);
    folders_->start(!lastUsed.isEmpty()    ? lastUsed
                    : !documents.isEmpty() ? documents
                                           : QStringLiteral("c:\\"),
                    lastUsed);
    files_->setFolderRow(std::max(recent, 0));
    files_->folderChosen();
    files_->setUsedRow(1);

    const QString option = args.goOption.trimmed().toUpper();
    pages_->setCurrentIndex(1);
    if (noFolders) {
        files_->chooseLine(1);
        prompter().message(
            QStringLiteral("Begin by adding a photo\n\nClick the Find a Folder button (to find a folder "
                           "with photos)\n-OR-\nClick the Find a Photo button"),
            kTip, Icon::Information);
    } else if (option == QLatin1String("FINDPHOTO")) {
        files_->chooseLine(1);
        folders_->findPhoto();
    } else if (option == QLatin1String("LASTFOLDER") || option == QLatin1String("GOTOFOLDER")) {
        int found = -1;
        for (int i = 0; i < s.pths.size() && found < 0; ++i)
            if (!s.isNoRecord(s.pths[i].key) && s.pths[i].key.toLongLong() == args.parmPathCd)
                found = i;
        if (found >= 0) {
            files_->setFolderRow(found);
            files_->folderChosen();
            pages_->setCurrentIndex(0);
        } else {
            files_->chooseLine(1);
        }
    } else if (option == QLatin1String("NEWFOLDER")) {
        files_->chooseLine(1);
        folders_->findNewFolder();
    }

    // Page 3 starts on the first container of its list, not on the target.
    choice_ = startChoice(s, prompter());
    showChoice();
}

void ContainerPhotoAdderScreen::showTarget()
{
    potDe_->setText(target_.boxes.pot);
    potNo_->setText(target_.boxes.item);
    fillDe_->setText(target_.boxes.fill);
    fillList(targetSpecimens_, target_.specimens.isEmpty() ? QVector<ContentLine>{{}} : target_.specimens);
}

void ContainerPhotoAdderScreen::showLinkLines(const QVector<photostore::LinkLine>& lines)
{
    linkList_->clear();
    for (const photostore::LinkLine& l : lines)
        linkList_->addItem(l.text);
}

QDate ContainerPhotoAdderScreen::dateBox() const
{
    return picdate_->date();
}

void ContainerPhotoAdderScreen::showphoto()
{
    Session& s = session();
    showLinkLines(restingLinkLines());
    links_ = {};
    shown_ = {};
    showLink_->hide();
    linkLabel_->hide();
    if (files_->shownStem().isEmpty())
        return;
    s.picpathcd = files_->chosenPathcd();
    s.picfname = files_->shownStem().trimmed();
    s.pathxname = files_->chosenFolderText() + s.picfname + QLatin1Char('.') + s.picftype;
    dateSource_->clear();
    const photostore::FolderFile* file = files_->currentFile();
    const QString local = files_->localFile();
    files_->showImage(local);
    shown_ = photostore::showphoto(s, s.picpathcd, s.picfname, s.picftype, local,
                                   file ? *file : photostore::FolderFile{});
    if (shown_.recno != 0) {
        links_ = adderLinkLines(s, shown_.picno);
        if (!links_.lines.isEmpty())
            showLinkLines(links_.lines);
        showLink_->setVisible(links_.edit);
        linkLabel_->setVisible(links_.edit);
    } else if (shown_.otherFolderKnown && s.picdupwarn.value_or(true)) {
        prompter().message(photostore::duplicateNameNotice(shown_.otherFolder.trimmed()),
                           QStringLiteral("Information only"), Icon::Exclamation);
    }
    picdate_->setDate(shown_.date);
    dateSource_->setText(shown_.dateSource);
}

void ContainerPhotoAdderScreen::add()
{
    if (!picdate_->check(prompter()))
        return;
    Session& s = session();
    PickedFile file{s.picpathcd, s.picfname, s.picftype, dateBox(), shown_.recno};
    file.notPicture = !shown_.picture;
    LinkDone done = linkToFill(s, target_.fill, file, QDateTime::currentDateTime());
    if (done.outcome == LinkDone::NotPicture) {
        if (!photostore::linkAnyway(prompter()))
            return;
        file.linkAnyway = true;
        done = linkToFill(s, target_.fill, file, QDateTime::currentDateTime());
    }
    if (!done.linked()) {
        tellRefusal(prompter(), done.outcome);
        return;
    }
    ContainerPhotoAdderContract::Result result;
    result.puNewRecno = done.picno;
    setResults(result);
    if (done.newPhoto)
        prompter().notice(QStringLiteral("Photo has been added\n\nNext photo will be selected"),
                          QStringLiteral("Confirmation"), Icon::Question, 900);
    const QString next = files_->nextpic();
    pages_->setCurrentIndex(0);
    files_->rebuildKeeping(next);
}

void ContainerPhotoAdderScreen::openLink()
{
    int row = linkList_->currentRow();
    if (row < 0) {
        row = 0;
        linkList_->setCurrentRow(0);
    }
    // Container lines have no editor; web and error lines open nothing.
    const LinkEdit edit = linkEdit(session().data(), shown_.picno, links_.lines, row);
    if (edit.opening.kind != photostore::LinkOpening::GardenArea &&
        edit.opening.kind != photostore::LinkOpening::Plant)
        return;
    const int fileRow = files_->currentRow() + 1;
    photostore::ShownPhoto shown = shown_;
    shown.links = links_.lines;
    const mb::LinkEdit done =
        editPhotoLink(*this, shown, edit.line, {.gardenNotice = false, .keepSessionArea = true});
    if (done.stopped || (done.opened && done.quitting))
        return;
    session().goscreen1 = false;
    files_->fillfils();
    files_->chooseLine(std::min(fileRow, int(session().fils.size())));
}

} // namespace mb::containerphotos
