/*
 * Shows the session's folders (pths) as a filtered list and lets the user pick, find, edit or
 * measure them. filtpths_ mirrors the list widget line by line, so one row number serves both,
 * while each line's key holds the path code that finds the folder again in pths. Picking a folder
 * sets it in files_, lists its photos there and then calls pickPage if the host has set it.
 * start() sets the option boxes and fills the list; save() stores the options.
 */
#include "photostore/screens/PhotoFoldersPage.h"

#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/Screen.h"
#include "photostore/AdderFolders.h"
#include "photostore/GardenPictures.h"
#include "photostore/ImageTypes.h"
#include "photostore/PhotoFolders.h"
#include "photostore/screens/PhotoFileList.h"
#include "photostore/screens/PhotoFolderContract.h"
#include "platform/paths/PathMap.h"
#include "platform/prompter/Prompter.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPushButton>

#include <algorithm>

namespace mb {

namespace {

const QString kWarning = QStringLiteral("Warning");
// setStartFolder() puts this before the path and startFolder() cuts it off again, so both must use
// the same text.
const QString kStartPrefix = QStringLiteral("Start Folder: ");
const QString kTitle = QStringLiteral("This list shows known paths to folders with photos");

} // namespace

PhotoFoldersPage::PhotoFoldersPage(Screen& host, PhotoFileList& files, const PhotoFoldersOptions& options,
                                   QWidget* parent)
    : QWidget(parent), host_(host), files_(files), options_(options)
{
    QWidget* page = this;
    auto* grid = new QGridLayout(page);
    grid_ = grid;
    folderTitle_ = new QLabel(kTitle, page);
    folderTitle_->setObjectName(QStringLiteral("lbltitle"));
    folders_ = new QListWidget(page);
    folders_->setObjectName(QStringLiteral("filtpthsx"));
    folders_->setContextMenuPolicy(Qt::CustomContextMenu);
    searchPath_ = new QLabel(page);
    searchPath_->setObjectName(QStringLiteral("lblSearchPath"));
    auto* up = pushButton(page, QStringLiteral("cmdUPfolder"), QStringLiteral("^"));
    auto* newFolder = pushButton(page, QStringLiteral("GetNewPath"), options_.newFolderCaption,
                                 QStringLiteral("Search for a new folder with photos"));
    auto* photo = pushButton(page, QStringLiteral("FindPhoto"), QStringLiteral("Find a Photo"),
                             QStringLiteral("Search for a photo in another folder"));
    auto* usage = pushButton(page, QStringLiteral("cmdUsage"), QStringLiteral("Calculate Usage"));
    dateOrder_ = new QCheckBox(QStringLiteral("Show in last used date order"), page);
    dateOrder_->setObjectName(QStringLiteral("chkDateOrder"));
    folderFirst_ = new QCheckBox(QStringLiteral("Show folder first"), page);
    folderFirst_->setObjectName(QStringLiteral("chkFolderFirst"));
    showDrive_ = new QCheckBox(QStringLiteral("Prefix with Drive"), page);
    showDrive_->setObjectName(QStringLiteral("chkShowDrive"));

    grid->addWidget(folderTitle_, 0, 0, 1, 4);
    grid->addWidget(folders_, 1, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Click on a line to select for Picking Photos"), page), 2, 0, 1,
                    2);
    grid->addWidget(new QLabel(QStringLiteral("RIGHT Click to select Start Folder for FINDing Photos"), page),
                    2, 2, 1, 2);
    grid->addWidget(searchPath_, 3, 0, 1, 3);
    grid->addWidget(up, 3, 3);
    grid->addWidget(newFolder, 4, 0);
    grid->addWidget(photo, 4, 1);
    // The button exists only with this option, so editPath() has no other way in from this page.
    if (options_.editPath) {
        auto* edit = pushButton(page, QStringLiteral("wwPath"), QStringLiteral("Edit selected path"),
                                QStringLiteral("Edit or delete the selected path"));
        grid->addWidget(edit, 4, 2);
        connect(edit, &QPushButton::clicked, this, &PhotoFoldersPage::editPath);
    }
    grid->addWidget(usage, 4, 3);
    grid->addWidget(dateOrder_, 5, 0);
    grid->addWidget(folderFirst_, 5, 1);
    grid->addWidget(showDrive_, 5, 2);
    if (options_.adderCommands) {
        auto* remove = pushButton(page, QStringLiteral("RemovePath"), QStringLiteral("Remove a Path"),
                                  QStringLiteral("Begin by right clicking (above) to select a folder"));
        auto* main = pushButton(page, QStringLiteral("SetMain"), QStringLiteral("Set Main"));
        grid->addWidget(remove, 6, 0);
        grid->addWidget(main, 6, 1);
        connect(remove, &QPushButton::clicked, this, &PhotoFoldersPage::removePath);
        connect(main, &QPushButton::clicked, this, &PhotoFoldersPage::setMain);
    }

    // itemClicked comes from the user's mouse and not from setCurrentRow(). Code that selects a
    // line therefore lists nothing by itself, and findNewFolder() has to call folderLineClicked()
    // directly.
    connect(folders_, &QListWidget::itemClicked, this, [this] { folderLineClicked(); });
    connect(folders_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // setStartFolder() works on the current line, so the line under the pointer is made
        // current first. A right click on empty space leaves the current line as it was.
        if (QListWidgetItem* item = folders_->itemAt(at))
            folders_->setCurrentItem(item);
        setStartFolder();
    });
    connect(up, &QPushButton::clicked, this, &PhotoFoldersPage::upFolder);
    connect(newFolder, &QPushButton::clicked, this, &PhotoFoldersPage::findNewFolder);
    connect(photo, &QPushButton::clicked, this, &PhotoFoldersPage::findPhoto);
    connect(usage, &QPushButton::clicked, this, &PhotoFoldersPage::calculateUsage);
    // clicked is used and not toggled: optionChanged() ticks and clears the other boxes with
    // setChecked(), which would otherwise call it again for each of them and refill the list
    // several times.
    for (QCheckBox* box : {dateOrder_, folderFirst_, showDrive_})
        connect(box, &QCheckBox::clicked, this, [this, box] { optionChanged(box); });
}

PhotoFoldersPage::~PhotoFoldersPage() = default;

void PhotoFoldersPage::start(const QString& startFolder, const QString& lastUsed)
{
    lastUsed_ = lastUsed;
    // A host that doesn't read the stored layout starts from the default options.
    const photostore::FolderOptions o =
        options_.readsLayout
            ? photostore::optionsFromCode(photostore::readFolderOption(host_.session().data()))
            : photostore::FolderOptions{};
    {
        const QSignalBlocker a(dateOrder_), b(folderFirst_), c(showDrive_);
        dateOrder_->setChecked(o.dateOrder);
        folderFirst_->setChecked(o.folderFirst);
        showDrive_->setChecked(o.withDrive);
        // The drive prefix is offered only when lines start with the folder name.
        showDrive_->setEnabled(o.folderFirst);
    }
    // Must follow the setChecked() calls above, because the fill takes its options from the boxes
    // and not from o.
    fillfiltpths();
    searchPath_->setText(startFolder);
}

void PhotoFoldersPage::save()
{
    // With no data open there is nowhere to store the options, so the call does nothing. When the
    // layout row is missing, readsLayout also decides whether it takes the full code or the date
    // order alone.
    if (host_.session().hasData())
        photostore::saveFolderOption(
            host_.session().data(),
            photostore::optionsCode(
                {dateOrder_->isChecked(), folderFirst_->isChecked(), showDrive_->isChecked()}),
            options_.readsLayout ? photostore::MissingLayoutRow::TakesCode
                                 : photostore::MissingLayoutRow::TakesDateOrder);
}

// Returns 0 both when no line is current and when the line is the "no record" one. removePath()
// and setMain() take 0 as nothing to do.
qint64 PhotoFoldersPage::selectedCode() const
{
    const int row = selectedRow();
    return row < 0 || host_.session().isNoRecord(filtpths_[row].key) ? 0 : filtpths_[row].key.toLongLong();
}

int PhotoFoldersPage::selectedRow() const
{
    // currentRow() is -1 without a selection; the upper bound keeps the result a valid index into
    // filtpths_.
    const int row = folders_->currentRow();
    return row >= 0 && row < filtpths_.size() ? row : -1;
}

void PhotoFoldersPage::selectRow(int row)
{
    folders_->setCurrentRow(row);
}

// Rebuilds filtpths_ and the widget together from the session and the boxes. clear() drops the
// current line, and any usage figures put before the texts are lost, so callers that need a
// selection must set it again afterwards.
void PhotoFoldersPage::fillfiltpths()
{
    const photostore::FolderOptions o{dateOrder_->isChecked(), folderFirst_->isChecked(),
                                      showDrive_->isChecked()};
    const bool plain = options_.plainFolderLines;
    filtpths_ = photostore::filterFolderList(host_.session().pths, o, host_.session().datefmt,
                                             QDateTime::currentDateTime(), {plain, plain});
    folders_->clear();
    for (const PickRow& r : filtpths_)
        folders_->addItem(r.text);
    // calculateUsage() replaces the title with column headings; a fresh list has no such columns.
    folderTitle_->setText(kTitle);
}

void PhotoFoldersPage::optionChanged(QCheckBox* which)
{
    // Date order and folder first exclude each other. Ticking date order clears the other two
    // boxes, and clearing it ticks folder first; a click on folder first clears date order either
    // way. The drive box changes no other box and goes straight to the refill.
    if (which == dateOrder_) {
        if (dateOrder_->isChecked()) {
            folderFirst_->setChecked(false);
            showDrive_->setChecked(false);
        } else {
            folderFirst_->setChecked(true);
        }
        showDrive_->setEnabled(false);
    } else if (which == folderFirst_) {
        showDrive_->setEnabled(folderFirst_->isChecked());
        dateOrder_->setChecked(false);
    }
    fillfiltpths();
}

void PhotoFoldersPage::folderLineClicked()
{
    Session& s = host_.session();
    // Rows count from 1. When the first one is no real record the session knows no folders yet, so
    // the click gets a tip on how to add one.
    if (!recordAt(s, s.pths, 1)) {
        host_.prompter().message(
            QStringLiteral("Begin by adding a photo\n\nClick the Find a Folder button (to find a folder "
                           "with photos)\n-OR-\nClick the Find a Photo button"),
            QStringLiteral("Tip"), Icon::Information);
        return;
    }
    const int row = folders_->currentRow();
    if (row < 0 || row >= filtpths_.size())
        return;
    // The list may be filtered and sorted, so its row number means nothing in pths; the key is the
    // link between them. rowOf() counts from 1 and gives 0 for a folder it can't find, while the
    // drop-down counts from 0: row 3 of pths is row 2 there.
    const int folder = rowOf(s.pths, filtpths_[row].key.toLongLong());
    if (folder == 0)
        return;
    // setFolderRow() only selects; folderChosen() then lists what is selected, so the order
    // matters.
    files_.setFolderRow(folder - 1);
    files_.folderChosen();
    if (pickPage)
        pickPage();
}

// Takes the current line as the start folder in one of two ways. With adderCommands the label gets
// the bare path, and a bad selection gives a tip and leaves the label alone. Otherwise the path
// goes in behind the "Start Folder: " prefix, and a bad selection falls back to the c: root
// without a prefix.
void PhotoFoldersPage::setStartFolder()
{
    Session& s = host_.session();
    const int row = folders_->currentRow();
    if (options_.adderCommands) {
        const QString tip = QStringLiteral("Tip");
        if (row < 0 || row >= filtpths_.size()) {
            host_.prompter().message(QStringLiteral("Select a folder"), tip, Icon::Information);
            return;
        }
        if (s.isNoRecord(filtpths_[row].key)) {
            host_.prompter().message(QStringLiteral("Select a valid folder"), tip, Icon::Information);
            return;
        }
        if (const int folder = recordRowOf(s, s.pths, filtpths_[row].key.toLongLong())) {
            searchPath_->setText(textAt(s.pths, folder).trimmed());
            return;
        }
        host_.prompter().message(QStringLiteral("Invalid selection"), tip, Icon::Information);
        return;
    }
    QString text = QStringLiteral("c:\\");
    if (row >= 0 && row < filtpths_.size())
        if (const int folder = recordRowOf(s, s.pths, filtpths_[row].key.toLongLong()))
            text = kStartPrefix + textAt(s.pths, folder);
    searchPath_->setText(text);
}

// Gives the bare path whichever way the label was filled: "Start Folder: c:\pics\" and "c:\pics\"
// both give the second form.
QString PhotoFoldersPage::startFolder() const
{
    QString t = searchPath_->text().trimmed();
    if (t.contains(kStartPrefix))
        t = t.mid(t.indexOf(kStartPrefix) + kStartPrefix.size()).trimmed();
    return t;
}

void PhotoFoldersPage::upFolder()
{
    // Works on the label's whole text, so a prefix survives the cut. "Start Folder:
    // c:\pics\roses\" loses its last backslash, the last one left is then the one after "pics",
    // and the label becomes "Start Folder: c:\pics\" again with its closing backslash. The next
    // step gives the root, which the first test stops at.
    const QString t = searchPath_->text().trimmed();
    if (t.endsWith(QLatin1String(":\\"))) {
        host_.prompter().message(QStringLiteral("Already at ROOT directory level for this drive"), kWarning,
                                 Icon::Question);
        return;
    }
    // The cut below relies on a closing backslash; an empty label is refused here too.
    if (!t.endsWith(QLatin1Char('\\'))) {
        host_.prompter().message(QStringLiteral("Unable to find higher level folder"), kWarning,
                                 Icon::Question);
        return;
    }
    const QString cut = t.left(t.size() - 1);
    const int last = cut.lastIndexOf(QLatin1Char('\\'));
    // Reached when the closing backslash was the only one in the text, so there is no level above
    // to cut back to.
    if (last < 0) {
        host_.prompter().message(QStringLiteral("Unable to find \\higher level folder"), kWarning,
                                 Icon::Question);
        return;
    }
    searchPath_->setText(cut.left(last + 1));
}

void PhotoFoldersPage::refreshFolders(qint64 selectCode)
{
    // The files list goes first because it reads the folders into the session, and fillfiltpths()
    // builds its lines from there. The other way round a new folder would be missing from this
    // list.
    files_.refreshFolders();
    fillfiltpths();
    // A code of 0 leaves the list without a chosen line. Selecting here doesn't list the folder's
    // photos; the caller does that.
    if (selectCode != 0)
        for (int i = 0; i < filtpths_.size(); ++i)
            if (filtpths_[i].key.toLongLong() == selectCode)
                folders_->setCurrentRow(i);
}

void PhotoFoldersPage::findNewFolder()
{
    // Dialogs speak local folders; the list keeps stored ones.
    const QString wanted = startFolder();
    // Tries three starts in turn: the label's folder, the local form of the c: root, then the
    // system's root path. The dialog therefore gets a start even when no stored drive can be
    // reached.
    QString start = localStart(wanted);
    if (start.isEmpty() && !wanted.isEmpty() && options_.adderCommands)
        host_.prompter().message(
            QStringLiteral("The START folder is Invalid.\n\nMarrowby will use another setting"), kWarning,
            Icon::Exclamation);
    if (start.isEmpty())
        start = localStart(QStringLiteral("c:\\"));
    if (start.isEmpty())
        start = QDir::rootPath();
    const auto picked = host_.prompter().chooseFolder(QStringLiteral("Select a Folder"), start);
    if (!picked)
        return;
    QString local = *picked;
    if (!local.endsWith(QLatin1Char('/')))
        local += QLatin1Char('/');
    // Extensions are counted in upper case, so "a.jpg" and "B.JPG" make 2 files of JPG, and the
    // map lists them in alphabetical order. Files with an extension over kMaxTypeLength are left
    // out of the counts.
    QMap<QString, int> counts;
    for (const QFileInfo& fi : QDir(local).entryInfoList(QDir::Files)) {
        const QString ext = photostore::extensionOf(fi.fileName()).toUpper();
        if (ext.size() <= photostore::kMaxTypeLength)
            counts[ext]++;
    }
    QString summary;
    if (counts.isEmpty()) {
        summary = QStringLiteral("There are no files in this folder");
    } else {
        summary = QStringLiteral("Files in this folder:");
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            summary += QStringLiteral("\n%1 %2 files").arg(it.value(), 4).arg(it.key().leftJustified(5));
    }
    // An empty result means the folder has no stored form. The question then shows the local path
    // instead, and a Yes ends in "Operation failed" with nothing added.
    const QString stored = paths::toStored(*files_.drives(), local);
    const QString shown = stored.isEmpty() ? QDir::toNativeSeparators(local) : stored;
    if (host_.prompter().ask(shown + QStringLiteral("\n\n") + summary +
                                 QStringLiteral("\n\nDo you wish to ADD this path to "
                                                "the list?"),
                             QStringLiteral("Confirmation required"), Icon::Question, Buttons::YesNo,
                             Answer::No) != Answer::Yes)
        return;
    if (stored.isEmpty()) {
        host_.prompter().message(QStringLiteral("Operation failed"), kWarning, Icon::Question);
        return;
    }
    // Called with false this only looks the folder up; the call with true further down adds it.
    // Two calls are needed so that the user can be told the folder was in the list already.
    const photostore::FolderCode existing =
        photostore::findOrAddFolder(host_.session(), host_.prompter(), stored, false);
    photostore::FolderCode code = existing;
    if (existing.pathcd != 0) {
        host_.prompter().message(
            QStringLiteral("This folder is already included in your paths list\n\nThis folder will "
                           "now be selected"),
            QStringLiteral("Information"), Icon::Question);
    } else {
        code = photostore::findOrAddFolder(host_.session(), host_.prompter(), stored, true);
        // Nothing was added, so there is no line to select and the list stays as it is.
        if (code.pathcd == 0)
            return;
    }
    // Selects the folder's line first, because folderLineClicked() takes the current line as the
    // one clicked.
    refreshFolders(code.pathcd);
    folderLineClicked();
}

// Gives a folder that exists on this machine, or an empty string, so callers can test the result
// alone before trying the next choice.
QString PhotoFoldersPage::localStart(const QString& folder) const
{
    // A stored folder, or a local one such as the documents folder.
    QString local = files_.localFolder(folder);
    if (local.isEmpty() && !folder.isEmpty() && QDir::isAbsolutePath(folder))
        local = folder;
    return !local.isEmpty() && QFileInfo(local).isDir() ? local : QString();
}

// Goes from a picked file to its line in the photo list. The file's extension sets the type
// filter, its folder is looked up or added, the folder is listed, and the file is then searched
// for by name. The filter has to be set before the listing, or a filter left on another type could
// hide the file.
void PhotoFoldersPage::findPhoto()
{
    Session& s = host_.session();
    QString start = startFolder();
    if (start.isEmpty())
        start = lastUsed_;
    if (start.isEmpty()) {
        host_.prompter().notice(QStringLiteral("Find has been Cancelled: Start folder has not been defined"),
                                kWarning, Icon::Question, 2000);
        return;
    }
    // The dialog opens in the start folder; the program's current folder never changes.
    QString local = files_.localFolder(start);
    if (local.isEmpty() && QFileInfo(start).isDir())
        local = start;
    const auto usable = [](const QString& folder) { return !folder.isEmpty() && QFileInfo(folder).isDir(); };
    if (!usable(local)) {
        const QString gone =
            QStringLiteral("Most recently used photos folder not found\n\nDrive may not be connected\n\n"
                           "Marrowby will now allow you to choose a photo from another folder");
        host_.prompter().message(gone, kWarning, Icon::Exclamation);
        // Then the most recently used folder, told the same way when it has gone too.
        QString recent;
        // The last used folder is tried only when it isn't the one that just failed, so the same
        // message isn't given twice for one folder. When it was not tried, recent stays empty,
        // fails the test below and the home folder is used.
        if (!lastUsed_.isEmpty() && lastUsed_ != start) {
            recent = files_.localFolder(lastUsed_);
            if (!usable(recent))
                host_.prompter().message(gone, kWarning, Icon::Exclamation);
        }
        if (usable(recent)) {
            local = recent;
        } else {
            host_.prompter().notice(
                QStringLiteral("Unable to start at specified folder. Default folder used"), kWarning,
                Icon::Question, 2000);
            local = QDir::homePath();
        }
    }
    const auto chosen = host_.prompter().openFile(QStringLiteral("File name"), local, QString());
    if (!chosen)
        return;
    const QFileInfo file(*chosen);
    QString ext = photostore::extensionOf(file.fileName());
    if (ext.isEmpty()) {
        host_.prompter().message(
            QStringLiteral("File does not have an extension\n\nUnable to use this file as a photo"), kWarning,
            Icon::Question);
        return;
    }
    // TIFF files are looked up as TIF. With typeByPrefix a listed type need only begin the
    // extension: a listed "JPE" takes "JPEG", which an exact match would refuse. Rows count from
    // 1, so 0 can stand for not found, and when several types match the last one wins.
    QString match = ext.toUpper() == QLatin1String("TIFF") ? QStringLiteral("TIF") : ext.toUpper();
    int typeRow = 0;
    for (int r = 1; r <= s.ftyp.size(); ++r)
        if (const QString t = textAt(s.ftyp, r).trimmed().toUpper();
            !t.isEmpty() && (options_.typeByPrefix ? match.startsWith(t) : match == t))
            typeRow = r;
    if (typeRow == 0) {
        host_.prompter().message(
            QStringLiteral(
                "This file type is not listed in the known extensions\n\nUnable to use this "
                "file as a photo\n\nPlease read this:\nIf this is an image file, please report the "
                "file type to %1\nWe will investigate. If possible, we will add this file "
                "type to the list")
                .arg(QLatin1String(kSupportWebAddress)),
            kWarning, Icon::Question);
        return;
    }
    // The type's line of the filter, below its "ALL" line.
    files_.setTypeRow(typeRow);
    const QString stored = paths::toStored(*files_.drives(), file.absolutePath() + QLatin1Char('/'));
    // A folder without a stored form gives a default code and is not added. It then isn't found in
    // pths below, which is where the failure is told.
    const photostore::FolderCode code =
        stored.isEmpty()
            ? photostore::FolderCode{}
            : photostore::findOrAddFolder(s, host_.prompter(), stored, true,
                                          options_.adderCommands ? photostore::NewFolderStamp::None
                                                                 : photostore::NewFolderStamp::Now);
    // Reads pths afresh, so a folder added just now can be found by the loop below.
    refreshFolders(code.pathcd);
    if (pickPage)
        pickPage();
    int row = 0;
    // Compared without regard to case, so "C:\Pics\" finds a row stored as "c:\pics\".
    for (int r = 1; r <= s.pths.size(); ++r)
        if (!stored.isEmpty() && textAt(s.pths, r).trimmed().compare(stored, Qt::CaseInsensitive) == 0)
            row = r;
    if (row == 0) {
        host_.prompter().message(QStringLiteral("Operation failed"), kWarning, Icon::Question);
        // pickPage has been called by now, so the host is told to go back to the folders.
        if (foldersPage)
            foldersPage();
        return;
    }
    if (options_.findSetsStart)
        searchPath_->setText(textAt(s.pths, row));
    files_.setFolderRow(row - 1);
    files_.holdClick(true);
    files_.folderChosen();
    files_.holdClick(false);
    int line = photostore::findFileLine(files_.listing().files, file.fileName());
    if (line == 0 && files_.usedRow() == 0) {
        host_.prompter().message(
            QStringLiteral("This photo has been used\n\nWatch the List unused Photos ONLY ") +
                options_.usedChoiceName +
                QStringLiteral("\nThe setting will be changed to List ALL photos to allow this photo to be "
                               "listed"),
            QStringLiteral("Information"), Icon::Question);
        files_.setUsedRow(1);
        files_.holdClick(true);
        files_.folderChosen();
        files_.holdClick(false);
        line = photostore::findFileLine(files_.listing().files, file.fileName());
    }
    files_.chooseLine(line > 0 ? line : 1);
}

void PhotoFoldersPage::editPath()
{
    Session& s = host_.session();
    const int row = folders_->currentRow();
    if (row < 0 || row >= filtpths_.size() || s.isNoRecord(filtpths_[row].key))
        return;
    const qint64 code = filtpths_[row].key.toLongLong();
    // The list was filled earlier, so the row is looked up again before the screen is opened on
    // it.
    if (!photostore::readFolder(s.data(), code)) {
        host_.prompter().message(QStringLiteral("NOT FOUND in PATHS"), kWarning, Icon::Question);
        return;
    }
    const auto r = host_.openChild<PhotoFolderContract>(QStringLiteral("XXXX"), {code});
    // A blank code means nothing was changed, so the lists need no refresh.
    if (r.quitting || r.actioncode.trimmed().isEmpty())
        return;
    refreshFolders(0);
    // Keeps the position and not the code, since the edited folder may be gone. If row 4, the last
    // of five, was deleted, four lines are left and min(4, 3) chooses row 3; an empty list gives
    // -1, which selects nothing.
    const int at = std::min(row, int(filtpths_.size()) - 1);
    folders_->setCurrentRow(at);
    int pick = 0;
    // rowOf() gives 0 for a folder it can't find, and max() turns the resulting -1 into the first
    // row of the drop-down.
    if (at >= 0 && !s.isNoRecord(filtpths_[at].key))
        pick = std::max(0, rowOf(s.pths, filtpths_[at].key.toLongLong()) - 1);
    files_.setFolderRow(pick);
    files_.folderChosen();
}

void PhotoFoldersPage::calculateUsage()
{
    // One code per line in the list's order, so lines[i] below belongs to row i of filtpths_ and
    // of the widget. Skipping a line here would put the figures on the wrong folders.
    QVector<qint64> codes;
    for (const PickRow& r : filtpths_)
        codes << r.key.toLongLong();
    // Handed to the calculation so that it can ask whether a stored folder is present on this
    // machine; a path with no local form counts as absent.
    const auto exists = [this](const QString& stored) {
        const QString local = files_.localFolder(stored);
        return !local.isEmpty() && QFileInfo(local).isDir();
    };
    const QVector<photostore::UsageLine> lines =
        photostore::calculateUsage(host_.session().data(), codes, exists);
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].missing) {
            host_.prompter().message(QStringLiteral("NOT FOUND in PATHS"), kWarning, Icon::Question);
            continue;
        }
        // The text is changed in filtpths_ and in the widget so that the two stay alike. The key
        // isn't touched, so the line still finds its folder.
        filtpths_[i].text = lines[i].prefix + filtpths_[i].text;
        folders_->item(i)->setText(filtpths_[i].text);
    }
    folderTitle_->setText(
        QStringLiteral("Folder   Linked/Garden/Plants            This list show ALL defined paths"));
    folderTitle_->setAlignment(Qt::AlignLeft);
    // Chooses the first unused folder that has a paths row. It is only selected; its photos are
    // not listed.
    if (options_.usageChoosesUnused)
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].unused && !lines[i].missing) {
                folders_->setCurrentRow(i);
                break;
            }
}

// Answers by message alone: whatever the link count, no path row is changed here.
void PhotoFoldersPage::removePath()
{
    const qint64 code = selectedCode();
    if (code == 0)
        return;
    Prompter& p = host_.prompter();
    const db::Database& db = host_.session().data();
    if (!photostore::readFolder(db, code)) {
        p.message(QStringLiteral("Cannot remove. NOT FOUND in PATHS"), kWarning, Icon::Question);
        return;
    }
    if (photostore::folderLinkCount(db, code) > 0)
        p.message(QStringLiteral("To remove a Path with photos linked, use the program:\n\nPrograms> "
                                 "Link Photos-ZK630"),
                  QStringLiteral("Hint..."), Icon::Question);
    else
        p.message(QStringLiteral("Can delete this empty folder"), QStringLiteral("Info"), Icon::Question);
}

void PhotoFoldersPage::setMain()
{
    const qint64 code = selectedCode();
    if (code == 0)
        return;
    Prompter& p = host_.prompter();
    // NotFound is told for one second. Refused ends without a message from this method;
    // setMainFolder was given the prompter and can speak for itself. Only Done goes on to the
    // explanation below.
    switch (photostore::setMainFolder(host_.session(), p, code)) {
    case photostore::MainSet::NotFound:
        p.notice(QStringLiteral("not found"), kWarning, Icon::Question, 1000);
        return;
    case photostore::MainSet::Refused:
        return;
    case photostore::MainSet::Done:
        break;
    }
    p.message(
        QStringLiteral("The selected Path has been set to Main\n\nMore Info:\nThe MAIN path is the default "
                       "PATHS setting when you work with photos\nYou can change this at any time to make it "
                       "quicker and easier to link photos"),
        QStringLiteral("Information"), Icon::Question);
}

} // namespace mb
