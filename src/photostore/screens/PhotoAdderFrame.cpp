#include "photostore/screens/PhotoAdderFrame.h"

#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/ScreenFoot.h"
#include "photostore/screens/PhotoPickersBox.h"
#include "plantdata/PickLists.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

namespace mb {

namespace {

QWidget* newPage(QTabWidget* tabs, const QString& name, const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    tabs->addTab(page, caption);
    return page;
}

} // namespace

PhotoAdderFrame::PhotoAdderFrame(ScreenContext& context, const QString& name, const Options& options,
                                 std::shared_ptr<const volumes::DriveTable> drives, LinkOpener* links,
                                 QWidget* parent)
    : Screen(context, name, parent),
      drives_(drives ? std::move(drives) : std::make_shared<volumes::DriveTable>()),
      guide_(plantdata::startDrives(drives_), links), options_(options)
{
    setWindowTitle(options_.caption);
    setWindowFlags(options_.windowFlags);
    // The current photo is cleared, the drives and folders read afresh.
    photostore::startPicking(session(), *drives_);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    QWidget* pick = newPage(pages_, QStringLiteral("Page1"), QStringLiteral("Pick Photos"));
    QWidget* find = newPage(pages_, QStringLiteral("Page2"), options_.foldersTab);
    if (!options_.thirdTab.isEmpty())
        third_ = newPage(pages_, QStringLiteral("Page3"), options_.thirdTab);

    pickGrid_ = new QGridLayout(pick);
    files_ = new PhotoFileList(*this, drives_, options_.files, pick);
    files_->shown = [this] { showphoto(); };
    files_->usable = [this](bool on) { add_->setEnabled(on); };
    connect(files_->thumbsButton(), &QPushButton::clicked, this, [this] {
        if (options_.thumbsNoticeMs > 0)
            prompter().notice(options_.thumbsText, QStringLiteral("Information"), Icon::Question,
                              options_.thumbsNoticeMs);
        else
            prompter().message(options_.thumbsText, QStringLiteral("Information"), Icon::Question);
    });
    add_ = pushButton(pick, QStringLiteral("ADD"), options_.addCaption);
    connect(add_, &QPushButton::clicked, this, [this] { add(); });

    folders_ = new PhotoFoldersPage(*this, *files_, options_.folders, find);
    folders_->pickPage = [this] { pages_->setCurrentIndex(0); };
    folders_->foldersPage = [this] { pages_->setCurrentIndex(1); };
    (new QVBoxLayout(find))->addWidget(folders_);
}

PhotoAdderFrame::~PhotoAdderFrame()
{
    folders_->save();
}

PhotoPickersBox* PhotoAdderFrame::addPickers(const PhotoPickerOptions& options, QWidget* page,
                                             const QString& dateSourceCaption)
{
    pickers_ = new PhotoPickersBox(*this, options, page);
    dateSource_ = new QLabel(dateSourceCaption, page);
    dateSource_->setObjectName(QStringLiteral("lblDateSource"));
    pickers_->grid()->addWidget(dateSource_, 1, 2);
    return pickers_;
}

PhotoAdderFrame::LinkSide PhotoAdderFrame::addLinkSide(const QString& listName, const QString& labelName)
{
    QWidget* page = pages_->widget(0);
    auto* findPhoto = pushButton(page, QStringLiteral("GetNewPhoto"), QStringLiteral("Find a Photo"),
                                 QStringLiteral("Click to find photos on your computer"));
    connect(findPhoto, &QPushButton::clicked, this, [this] { folders_->findPhoto(); });
    LinkSide side;
    side.list = new QListWidget(page);
    side.list->setObjectName(listName);
    side.label = new QLabel(QStringLiteral("<==Links"), page);
    if (!labelName.isEmpty())
        side.label->setObjectName(labelName);
    side.edit = pushButton(page, QStringLiteral("showlink"), QStringLiteral("Edit"));
    side.edit->setToolTip(QStringLiteral("Photo is already linked. Click this button to see Link Details."));
    QGridLayout* grid = files_->grid();
    grid->addWidget(findPhoto, 8, 1);
    grid->addWidget(files_->longNamesLabel(), 10, 0, 1, 2);
    grid->addWidget(side.label, 8, 4);
    grid->addWidget(side.list, 9, 2, 2, 2);
    grid->addWidget(side.edit, 9, 4);
    return side;
}

void PhotoAdderFrame::finishPages()
{
    const Foot& o = options_.foot;
    FootOptions footOptions;
    footOptions.closeName = o.closeName;
    footOptions.closeCaption = o.closeCaption;
    footOptions.escapeCloses = true;
    footOptions.homeAndMenu = o.homeAndMenu;
    footOptions.helpName = o.helpName;
    footOptions.helpTip = QStringLiteral("Help");
    const mb::Foot foot = screenFoot(*this, footOptions);
    const bool guideInFoot = !o.guideCode.isEmpty() && !o.guideOnEveryPage;
    if (!o.guideCode.isEmpty())
        help_ = wireScreenHelp(
            *this, o.guideCode, o.guideCode,
            [this](const QString& code, const QString& where) {
                guide_.showGuide(session(), prompter(), code, where);
            },
            o.guideMenuKeys);
    if (!o.guideCode.isEmpty() && o.guideOnEveryPage) {
        help_.balloons->hide();
        for (int i = 0; i < pages_->count(); ++i) {
            QWidget* page = pages_->widget(i);
            QLabel* link = i == 0 ? help_.uglink : addGuideLink(help_, page);
            if (auto* grid = qobject_cast<QGridLayout*>(page->layout()))
                grid->addWidget(link, grid->rowCount(), 0, 1, -1, Qt::AlignLeft);
            else if (auto* box = qobject_cast<QBoxLayout*>(page->layout()))
                box->addWidget(link, 0, Qt::AlignLeft);
        }
    }

    // Tutorial and ? on the left, the rest on the right; a guide link in the
    // foot takes the left, Tutorial then standing beside Close.
    auto* row = new QHBoxLayout;
    const auto place = [row](QWidget* w) {
        if (w)
            row->addWidget(w);
    };
    if (guideInFoot) {
        place(help_.balloons);
        place(help_.uglink);
    } else {
        place(foot.tutorial);
    }
    place(foot.help);
    row->addStretch(1);
    if (guideInFoot)
        place(foot.tutorial);
    place(foot.home);
    place(foot.menu);
    place(foot.close);
    auto* box = new QVBoxLayout(this);
    box->addWidget(pages_);
    box->addLayout(row);
    // Dragged, it shows the no-drop pointer everywhere: no control here gives help.
    if (foot.help)
        new HelpDrop(*this, foot.help, {});
}

void PhotoAdderFrame::startOn(const QString& startOption, qint64 pathcd)
{
    Session& s = session();
    const int recent = photostore::lastUsedFolderRow(s);
    const bool noFolders = recent < 0;
    const QString lastUsed = noFolders ? QString() : textAt(s.pths, recent + 1).trimmed();
    const QString option = startOption.trimmed().toUpper();
    const bool last = option == QLatin1String("LASTFOLDER");
    // The folder a start option goes to in its turn.
    int named = -1;
    if (!noFolders && ((last && !options_.lastFolderIsRecent) || option == QLatin1String("GOTOFOLDER")))
        named = recordRowOf(s, s.pths, pathcd) - 1;

    files_->setTypeRow(0); // every type
    files_->setUsedRow(options_.listsUnusedFirst ? 0 : 1);
    files_->setFolderRow(std::max(recent, 0));
    files_->holdClick(options_.holdsReplacedListing && named >= 0);
    files_->folderChosen();
    files_->holdClick(false);
    files_->setUsedRow(1);
    // Only the adders' Find a Photo falls back on the folder used last.
    folders_->start(!lastUsed.isEmpty() ? lastUsed : QDir::homePath(),
                    options_.folders.adderCommands ? lastUsed : QString());

    const auto again = [this] {
        if (options_.listsUnusedFirst)
            files_->chooseLine(1);
    };
    pages_->setCurrentIndex(1);
    if (noFolders) {
        again();
        prompter().message(
            QStringLiteral("Begin by adding a photo\n\nClick the Find a Folder button (to find a folder "
                           "with photos)\n-OR-\nClick the Find a Photo button"),
            QStringLiteral("Tip"), Icon::Information);
    } else if (option == QLatin1String("FINDPHOTO")) {
        again();
        folders_->findPhoto();
    } else if (last && options_.lastFolderIsRecent) {
        pages_->setCurrentIndex(0);
    } else if (named >= 0) {
        files_->setFolderRow(named);
        files_->folderChosen();
        pages_->setCurrentIndex(0);
    } else if (last || option == QLatin1String("GOTOFOLDER")) {
        again();
    } else if (option == QLatin1String("NEWFOLDER")) {
        again();
        folders_->findNewFolder();
    }
}

void PhotoAdderFrame::showphoto()
{
    Session& s = session();
    shown_ = {};
    clearLinks();
    if (files_->shownStem().isEmpty()) {
        if (!options_.noFileWarning.isEmpty())
            prompter().message(options_.noFileWarning, QStringLiteral("WARNING"), Icon::Exclamation);
        return;
    }
    const photostore::FileInHand& inHand = files_->holdShown();
    const photostore::FolderFile* file = files_->currentFile();
    const QString local = files_->localFile();
    shown_ = photostore::showphoto(s, inHand.pathcd, inHand.fname, inHand.ftype, local,
                                   file ? *file : photostore::FolderFile{});
    showLinks();
    // Information only: the file can still be linked under its name.
    if (shown_.recno == 0 && shown_.otherFolderKnown)
        tellNamesake();
    showDate();
    files_->showImage(local);
}

void PhotoAdderFrame::tellNamesake()
{
    if (session().picdupwarn.value_or(true))
        prompter().message(photostore::duplicateNameNotice(shown_.otherFolder.trimmed()),
                           QStringLiteral("Information only"), Icon::Exclamation);
}

void PhotoAdderFrame::showDate()
{
    if (!pickers_)
        return;
    pickers_->setDate(shown_.date);
    dateSource_->setText(shown_.dateSource);
    pickers_->preselectShown(shown_.recno != 0, shown_.picowner, shown_.locationno);
}

void PhotoAdderFrame::goOnToNext(bool newPhoto)
{
    if (options_.tellsAdded)
        photostore::tellPhotoLinked(prompter(), newPhoto, false);
    const QString next = files_->nextpic();
    pages_->setCurrentIndex(0);
    files_->rebuildKeeping(next);
}

int PhotoAdderFrame::chosenLink(QListWidget* links)
{
    if (links->currentRow() < 0)
        links->setCurrentRow(0);
    return std::max(links->currentRow(), 0);
}

void PhotoAdderFrame::relistOn(int fileRow)
{
    endHomeChain();
    files_->fillfils();
    files_->chooseLine(std::min(fileRow, files_->lineCount()));
}

} // namespace mb
