#include "photostore/screens/PhotoFileList.h"

#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/Screen.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoRecord.h"
#include "photostore/PhotoRename.h"
#include "photostore/RenameFile.h"
#include "photostore/screens/ClickPicture.h"
#include "photostore/screens/PhotoRenameContract.h"
#include "plantdata/PickLists.h"
#include "plantphotos/screens/LargeViewerContract.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <tuple>

namespace mb {

namespace {

const QString kInfo = QStringLiteral("Info");
const QString kInformation = QStringLiteral("Information");
const QString kAllTypes = QStringLiteral("ALL");
const QString kLongNames = QStringLiteral("Photo file name exceeds 100 characters");

} // namespace

void fillPickCombo(QComboBox* box, const PickList& rows)
{
    const QSignalBlocker block(box);
    box->clear();
    for (const PickRow& r : rows)
        box->addItem(r.text, r.key);
}

PhotoFileList::PhotoFileList(Screen& host, std::shared_ptr<const volumes::DriveTable> drives,
                             const PhotoFileListOptions& options, QWidget* parent)
    : QWidget(parent), host_(host), options_(options), drives_(std::move(drives))
{
    Session& s = host_.session();
    finder_ = photostore::PhotoFinder::fromSession(s, drives_);

    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    pthsx_ = pickBox(this, QStringLiteral("pthsx"));
    ftypx_ = pickBox(this, QStringLiteral("FTYPx"));
    pusedx_ = pickBox(this, options_.usedName);
    filesCaption_ = new QLabel(options_.filesCaption, this);
    filesCaption_->setObjectName(QStringLiteral("lblFILSx"));
    filsx_ = new QListWidget(this);
    filsx_->setObjectName(QStringLiteral("filsx"));
    if (options_.longNamesLabel) {
        longNames_ = new QLabel(kLongNames, this);
        longNames_->setObjectName(QStringLiteral("lb_longNames"));
        longNames_->setStyleSheet(QStringLiteral("color: red"));
        longNames_->hide();
    }
    picfname_ = new QLineEdit(this);
    picfname_->setObjectName(QStringLiteral("PICFNAME"));
    picfname_->setReadOnly(true);
    picfname_->setFocusPolicy(Qt::NoFocus);
    image_ = new ClickPicture(this);
    image_->setObjectName(QStringLiteral("Image1"));
    image_->setMinimumSize(240, 180);
    image_->setAlignment(Qt::AlignCenter);
    image_->clicked = [this] { zoom(); };
    auto* zoomButton = pushButton(this, QStringLiteral("cmdZOOM"), QStringLiteral("Zoom"));
    thumbs_ = pushButton(this, QStringLiteral("cmdThumbs"), options_.thumbsCaption);
    rename_ = pushButton(this, QStringLiteral("cmdRename"), QStringLiteral("Rename"));

    grid_->addWidget(new QLabel(QStringLiteral("Paths to Photographs on my computer"), this), 0, 0);
    grid_->addWidget(pthsx_, 1, 0, 1, 3);
    auto* next = pushButton(this, options_.nextFolderName, QStringLiteral(">"));
    auto* prev = pushButton(this, options_.prevFolderName, QStringLiteral("<"));
    grid_->addWidget(prev, 1, 3);
    grid_->addWidget(next, 1, 4);
    connect(next, &QPushButton::clicked, this, [this] { stepFolder(true); });
    connect(prev, &QPushButton::clicked, this, [this] { stepFolder(false); });
    grid_->addWidget(new QLabel(options_.typesCaption, this), 2, 0);
    grid_->addWidget(ftypx_, 2, 1);
    grid_->addWidget(new QLabel(QStringLiteral("Use this pop-up to filter list of files"), this), 2, 2);
    grid_->addWidget(pusedx_, 2, 3);
    if (options_.showAll) {
        auto* showAll = pushButton(this, QStringLiteral("cmdShowAll"), QStringLiteral("Show All"));
        grid_->addWidget(showAll, 2, 4);
        connect(showAll, &QPushButton::clicked, this, [this] { filterChosen(true); });
    }
    grid_->addWidget(filesCaption_, 3, 0, 1, 5);
    grid_->addWidget(filsx_, 4, 0, 4, 2);
    grid_->addWidget(new QLabel(options_.clickCaption, this), 8, 0);
    grid_->addWidget(new QLabel(options_.nameCaption, this), 9, 0);
    grid_->addWidget(picfname_, 9, 1);
    grid_->addWidget(image_, 4, 2, 3, 3);
    auto* steps = new QHBoxLayout;
    for (const auto& [name, caption, kind] : {std::tuple{QStringLiteral("FirstPic"), "|<", 'F'},
                                              {options_.prevFileName, "<", 'P'},
                                              {options_.nextFileName, ">", 'N'},
                                              {QStringLiteral("LastPic"), ">|", 'L'}}) {
        auto* b = pushButton(this, name, QString::fromLatin1(caption));
        connect(b, &QPushButton::clicked, this, [this, k = kind] { step(k); });
        steps->addWidget(b);
    }
    steps->addWidget(zoomButton);
    steps->addWidget(thumbs_);
    steps->addWidget(rename_);
    grid_->addLayout(steps, 7, 2, 1, 3);

    fillPickCombo(pthsx_, s.pths);
    // Line 1 lists every type; each line after it, one type of the table.
    PickList types{PickRow{kAllTypes, QString(), {}}};
    types.append(s.ftyp);
    fillPickCombo(ftypx_, types);
    fillPickCombo(pusedx_, {PickRow{options_.unusedCaption, 1, {}}, PickRow{options_.allCaption, 2, {}}});
    connect(pthsx_, &QComboBox::activated, this, [this] { folderChosen(); });
    connect(ftypx_, &QComboBox::activated, this, [this] { filterChosen(false); });
    connect(pusedx_, &QComboBox::activated, this, [this] { filterChosen(false); });
    connect(filsx_, &QListWidget::itemClicked, this, [this] { lineClicked(); });
    connect(zoomButton, &QPushButton::clicked, this, &PhotoFileList::zoom);
    connect(rename_, &QPushButton::clicked, this, &PhotoFileList::renameChosen);
}

PhotoFileList::~PhotoFileList() = default;

QString PhotoFileList::chosenFolderText() const
{
    return textAt(host_.session().pths, pthsx_->currentIndex() + 1).trimmed();
}

qint64 PhotoFileList::chosenPathcd() const
{
    const Session& s = host_.session();
    return recordAt(s, s.pths, pthsx_->currentIndex() + 1).value_or(0);
}

QString PhotoFileList::localFolder(const QString& stored) const
{
    return stored.isEmpty() ? QString() : finder_->localFolder(stored);
}

int PhotoFileList::lineCount() const
{
    return filsx_->count();
}

int PhotoFileList::currentRow() const
{
    const int row = filsx_->currentRow();
    return row >= 0 && row < listing_.files.size() ? row : -1;
}

const photostore::FolderFile* PhotoFileList::currentFile() const
{
    const int row = currentRow();
    return row >= 0 ? &listing_.files[row] : nullptr;
}

QString PhotoFileList::shownStem() const
{
    return picfname_->text();
}

QString PhotoFileList::localFile() const
{
    const photostore::FolderFile* file = currentFile();
    return QDir(localFolder(chosenFolderText()))
        .filePath(file ? file->name : inHand_.fname + QLatin1Char('.') + inHand_.ftype);
}

const photostore::FileInHand& PhotoFileList::holdShown()
{
    inHand_.pathcd = chosenPathcd();
    inHand_.fname = shownStem().trimmed();
    return inHand_;
}

void PhotoFileList::showImage(const QString& localFile)
{
    image_->showFile(localFile, image_->size());
}

void PhotoFileList::refreshFolders()
{
    Session& s = host_.session();
    plantdata::Q6FillPTHS(s);
    finder_ = photostore::PhotoFinder::fromSession(s, drives_);
    fillPickCombo(pthsx_, s.pths);
}

void PhotoFileList::setFolderRow(int row)
{
    pthsx_->setCurrentIndex(row);
}

int PhotoFileList::folderRow() const
{
    return pthsx_->currentIndex();
}

void PhotoFileList::setTypeRow(int row)
{
    ftypx_->setCurrentIndex(row);
}

void PhotoFileList::setUsedRow(int row)
{
    pusedx_->setCurrentIndex(row);
}

int PhotoFileList::usedRow() const
{
    return pusedx_->currentIndex();
}

void PhotoFileList::fillfils()
{
    Session& s = host_.session();
    if (longNames_)
        longNames_->hide();
    // The rows chosen are this list's own: nothing else reads them.
    if (pthsx_->currentIndex() < 0)
        return;
    photostore::ListFilter filter;
    if (ftypx_->currentIndex() > 0)
        filter.type = ftypx_->currentText();
    filter.unusedOnly = pusedx_->currentIndex() == 0;
    filter.warnLongNames = !options_.longNamesLabel; // the click says it instead
    filter.containerLinksUsed = options_.containerLinksUsed;
    filter.withSize = options_.withSize;
    const qint64 code = chosenPathcd();
    listing_ = code == 0
                   ? photostore::FolderListing{{}, {}}
                   : photostore::listFolderFiles(s.data(), host_.prompter(), localFolder(chosenFolderText()),
                                                 code, filter, s.datefmt);
    if (code == 0)
        listing_.caption = QStringLiteral("Drive/Folder not found  -OR-  NO Files in this folder");
    filsx_->clear();
    for (const PickRow& r : photostore::filsRows(listing_))
        filsx_->addItem(r.text);
    filesCaption_->setText(listing_.caption);
    inHand_ = {};
    picfname_->clear();
    image_->clear();
}

void PhotoFileList::folderChosen()
{
    fillfils();
    if (clickx_)
        chooseLine(1);
}

void PhotoFileList::filterChosen(bool showAll)
{
    const photostore::FolderFile* file = currentFile();
    const QString remembered = file ? file->name : QString();
    if (showAll) {
        pusedx_->setCurrentIndex(1);
        if (options_.showAllResetsType)
            ftypx_->setCurrentIndex(0);
    }
    rebuildKeeping(remembered);
}

void PhotoFileList::rebuildKeeping(const QString& fileName)
{
    fillfils();
    int line = 1;
    if (!fileName.isEmpty())
        if (const int found = photostore::findFileLine(listing_.files, fileName))
            line = found;
    chooseLine(line);
}

void PhotoFileList::chooseLine(int row)
{
    if (row < 1 || row > filsx_->count())
        return;
    filsx_->setCurrentRow(row - 1);
    lineClicked();
}

void PhotoFileList::lineClicked()
{
    Session& s = host_.session();
    if (options_.clickDisablesFirst && usable)
        usable(false);
    if (longNames_)
        longNames_->hide();
    const int row = currentRow();
    if (row < 0)
        return;
    photostore::FolderFile& file = listing_.files[row];
    photostore::SplitName name = photostore::splitFileName(file.name);
    picfname_->setText(name.stem);
    inHand_.fname = name.stem;
    inHand_.ftype = name.ext;
    const int n = int(listing_.files.size());
    nextpic_ = n == 1 ? QString() : listing_.files[row + 1 < n ? row + 1 : row - 1].name;

    if (name.stem.endsWith(QLatin1Char(' '))) {
        image_->clear();
        if (usable)
            usable(false);
        const QString repaired = photostore::renameFile(
            host_.prompter(), QDir(localFolder(chosenFolderText())).filePath(file.name));
        if (repaired.isEmpty())
            return;
        // The line keeps the name as the file system now has it.
        const QString fixed = QFileInfo(repaired).fileName();
        const QString lead =
            file.text.startsWith(QLatin1String("   ")) || file.text.startsWith(QLatin1String("***"))
                ? file.text.left(4)
                : QString();
        file.name = fixed;
        file.text = lead + photostore::fileLineText(fixed, file.size, file.date.toString(s.datefmt),
                                                    options_.withSize);
        filsx_->item(row)->setText(file.text);
        name = photostore::splitFileName(fixed);
        picfname_->setText(name.stem);
        inHand_.fname = name.stem;
    }
    const photostore::PhotoNameFault fault = photostore::photoNameFault(name.stem, name.ext);
    const bool unusable = fault != photostore::PhotoNameFault::None;
    if (unusable && usable)
        usable(false);
    if (longNames_) {
        if (shown)
            shown();
        if (fault == photostore::PhotoNameFault::ControlCharacter) {
            host_.prompter().message(
                QStringLiteral("Cannot use this photo\n\nThe file name holds a line break or another "
                               "control character\n\nClick the \"Rename\" button to edit this file name"),
                QStringLiteral("Warning"), Icon::Question);
            longNames_->setText(QStringLiteral("Photo file name holds a control character"));
            longNames_->show();
        } else if (unusable) {
            host_.prompter().message(
                QStringLiteral("Cannot use this photo\n\nThe file name exceeds 100 characters\n\n"
                               "Click the \"Rename\" button to edit and shorten this file name to 100 "
                               "characters or less"),
                QStringLiteral("Warning"), Icon::Question);
            longNames_->setText(kLongNames);
            longNames_->show();
        } else if (usable) {
            usable(true);
        }
        return;
    }
    if (unusable)
        host_.prompter().message(
            QStringLiteral("This File must be renamed to allow it to be used\n\nReason:\n") +
                photostore::photoNameReason(fault),
            QStringLiteral("Warning"), Icon::Question);
    else if (usable)
        usable(true);
    if (shown)
        shown();
}

void PhotoFileList::step(char button)
{
    const int n = filsx_->count();
    const int row = filsx_->currentRow() + 1; // 0 none
    int to = 1;
    if (button == 'L') {
        to = n;
    } else if (button == 'P') {
        if (row == 0)
            to = 1;
        else if (row > n)
            to = n;
        else if (row == 1) {
            host_.prompter().notice(QStringLiteral("First photo is displayed"), kInfo, Icon::Question,
                                    options_.stepNoticeMs);
            to = 1;
        } else
            to = row - 1;
    } else if (button == 'N') {
        if (row == 0)
            to = 1;
        else if (row >= n) {
            if (row == n)
                host_.prompter().notice(QStringLiteral("LAST photo is displayed"), kInfo, Icon::Question,
                                        options_.stepNoticeMs);
            to = n;
        } else
            to = row + 1;
    }
    chooseLine(to);
}

void PhotoFileList::stepFolder(bool next)
{
    Prompter& p = host_.prompter();
    const int n = pthsx_->count();
    if (next) {
        if (pthsx_->currentIndex() < 0)
            pthsx_->setCurrentIndex(0);
        if (pthsx_->currentIndex() >= n - 1) {
            p.notice(QStringLiteral("Last folder is displayed"), kInformation, Icon::Question, 500);
            return;
        }
        pthsx_->setCurrentIndex(pthsx_->currentIndex() + 1);
        folderChosen();
        return;
    }
    if (pthsx_->currentIndex() < 0) {
        pthsx_->setCurrentIndex(0);
        folderChosen();
        p.notice(QStringLiteral("First folder is displayed"), kInformation, Icon::Question, 500);
        return;
    }
    if (pthsx_->currentIndex() == 0) {
        p.notice(QStringLiteral("First folder is displayed"), kInformation, Icon::Question, 500);
        return;
    }
    pthsx_->setCurrentIndex(pthsx_->currentIndex() - 1);
    folderChosen();
}

void PhotoFileList::zoom()
{
    int row = currentRow();
    if (row < 0 && options_.zoomFirstWhenNone && !listing_.files.isEmpty())
        row = 0;
    if (pthsx_->currentIndex() < 0 || row < 0)
        return;
    const QString folder = chosenFolderText();
    // One line per line of the list, the chosen one current.
    LargeViewerContract::Args args{{}, row + 1, folder + listing_.files[row].name};
    for (int i = 0; i < listing_.files.size(); ++i) {
        const photostore::FolderFile& f = listing_.files[i];
        args.lines << LargeViewerContract::Line{i + 1, folder, f.name, f.linked, f.picno};
    }
    const auto r = host_.openChild<LargeViewerContract>(QStringLiteral("XXXX"), args);
    if (r.quitting)
        return;
    chooseLine(r.current > 0 ? r.current : row + 1);
}

void PhotoFileList::renameChosen()
{
    const int row = currentRow();
    if (row < 0)
        return;
    Session& s = host_.session();
    const photostore::FolderFile file = listing_.files[row];
    const photostore::SplitName name = photostore::splitFileName(file.name);
    // The record of the chosen line, whatever was shown last; it follows the
    // file, so a read-only database is refused before the file is renamed.
    const qint64 recno = photostore::fileRecord(s.data(), chosenPathcd(), name.stem, name.ext).recno;
    if (recno != 0 && refuseReadOnly(s, host_.prompter()))
        return;
    const auto r = host_.openPlain<PhotoRenameContract>({chosenFolderText(), file.name, file.picno});
    if (!r.wasChanged)
        return;
    const QString stem = r.newStem.trimmed();
    if (recno != 0)
        photostore::renamePhotoRecord(s.data(), recno, stem);
    fillfils();
    const int line = photostore::findFileLine(listing_.files, stem + QLatin1Char('.') + name.ext);
    if (line > 0)
        host_.prompter().notice(QStringLiteral("File has been renamed"), QStringLiteral("Confirmation"),
                                Icon::Information, 1000);
    else
        host_.prompter().message(QStringLiteral("Rename may have failed\n\nPlease check this file name"),
                                 QStringLiteral("Warning"), Icon::Question);
    chooseLine(line > 0 ? line : 1);
}

} // namespace mb
