/*
 * Runs the list of known photo folders: showing it in the chosen order, picking a folder from it,
 * adding one by folder or by photo, editing one and counting its use. The session's pths holds the
 * folders, the combo pthsx_ mirrors it by index, and filtpths_ holds the same folders as the list
 * displays them, so a list line is matched to a folder by key. After the table of folders changes,
 * refreshFolders() rebuilds all of these and folderChosen() then loads the folder on the first
 * page. A separate label, searchPath_, keeps the start folder for the two find dialogs.
 */
#include "photostore/screens/GardenPicturesScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "photostore/ImageTypes.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoFolders.h"
#include "photostore/screens/PhotoFolderContract.h"
#include "plantdata/PickLists.h"
#include "platform/paths/PathMap.h"
#include "platform/prompter/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QTabWidget>

// Page 2 of ZK605S02, "Find folders with Photos".
namespace mb {

namespace {

const QString kWarning = QStringLiteral("Warning");
// setStartFolder() puts this before the path in the label and startFolder() takes it off again, so
// both must use the same text.
const QString kStartPrefix = QStringLiteral("Start Folder: ");
const QString kTitle = QStringLiteral("This list shows known paths to folders with photos");

} // namespace

void GardenPicturesScreen::buildFoldersPage(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    folderTitle_ = new QLabel(kTitle, page);
    folderTitle_->setObjectName(QStringLiteral("lbltitle"));
    folders_ = new QListWidget(page);
    folders_->setObjectName(QStringLiteral("filtpthsx"));
    folders_->setContextMenuPolicy(Qt::CustomContextMenu);
    searchPath_ = new QLabel(page);
    searchPath_->setObjectName(QStringLiteral("lblSearchPath"));
    auto* up = pushButton(page, QStringLiteral("cmdUPfolder"), QStringLiteral("^"));
    auto* newFolder = pushButton(page, QStringLiteral("GetNewPath"), QStringLiteral("Find a NEW folder"));
    newFolder->setToolTip(QStringLiteral("Search for a new folder with photos"));
    auto* photo = pushButton(page, QStringLiteral("FindPhoto"), QStringLiteral("Find a Photo"));
    photo->setToolTip(QStringLiteral("Search for a photo in another folder"));
    auto* edit = pushButton(page, QStringLiteral("wwPath"), QStringLiteral("Edit selected path"));
    edit->setToolTip(QStringLiteral("Edit or delete the selected path"));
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
    grid->addWidget(edit, 4, 2);
    grid->addWidget(usage, 4, 3);
    grid->addWidget(dateOrder_, 5, 0);
    grid->addWidget(folderFirst_, 5, 1);
    grid->addWidget(showDrive_, 5, 2);

    connect(folders_, &QListWidget::itemClicked, this, [this] { folderLineClicked(); });
    // A right click does not by itself reliably settle which line is meant, so the line under the
    // pointer is made current before setStartFolder() reads the current row. A click below the
    // last line leaves the current row as it was.
    connect(folders_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (QListWidgetItem* item = folders_->itemAt(at))
            folders_->setCurrentItem(item);
        setStartFolder();
    });
    connect(up, &QPushButton::clicked, this, &GardenPicturesScreen::upFolder);
    connect(newFolder, &QPushButton::clicked, this, &GardenPicturesScreen::findNewFolder);
    connect(photo, &QPushButton::clicked, this, &GardenPicturesScreen::findPhoto);
    connect(edit, &QPushButton::clicked, this, &GardenPicturesScreen::editPath);
    connect(usage, &QPushButton::clicked, this, &GardenPicturesScreen::calculateUsage);
    // Connected to clicked and not toggled: the setChecked() calls in optionChanged() do not emit
    // clicked, so one box changing another does not come back here.
    for (QCheckBox* box : {dateOrder_, folderFirst_, showDrive_})
        connect(box, &QCheckBox::clicked, this, [this, box] { optionChanged(box); });
}

// Rebuilds filtpths_ and the list together, so that row n of one is row n of the other. The other
// methods use the list's current row as an index into filtpths_ and depend on this.
void GardenPicturesScreen::fillfiltpths()
{
    const photostore::FolderOptions o{dateOrder_->isChecked(), folderFirst_->isChecked(),
                                      showDrive_->isChecked()};
    filtpths_ = photostore::fillfiltpths(session().pths, o, session().datefmt, QDateTime::currentDateTime());
    folders_->clear();
    for (const PickRow& r : filtpths_)
        folders_->addItem(r.text);
    // Puts back the title that calculateUsage() replaces; the usage figures go with the old lines.
    folderTitle_->setText(kTitle);
}

// Date order and folder first exclude each other. Ticking date order clears the other two boxes,
// and unticking it ticks folder first; ticking folder first clears date order, while unticking it
// leaves both off. The list is refilled after any of the three boxes.
void GardenPicturesScreen::optionChanged(QCheckBox* which)
{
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

void GardenPicturesScreen::folderLineClicked()
{
    Session& s = session();
    // A list without folders may still hold a single no-record row, so both an empty list and that
    // row lead to the tip.
    if (s.pths.isEmpty() || s.isNoRecord(s.pths.first().key)) {
        prompter().message(
            QStringLiteral("Begin by adding a photo\n\nClick the Find a Folder button (to find a folder "
                           "with photos)\n-OR-\nClick the Find a Photo button"),
            QStringLiteral("Tip"), Icon::Information);
        return;
    }
    const int row = folders_->currentRow();
    if (row < 0 || row >= filtpths_.size())
        return;
    // The list may be sorted differently from s.pths, so its row number cannot be used there; the
    // folder is found by its key. The index found also fits pthsx_, which refreshFolders() fills
    // in the order of s.pths.
    int i = 0;
    for (; i < s.pths.size(); ++i)
        if (s.pths[i].key.toLongLong() == filtpths_[row].key.toLongLong())
            break;
    if (i == s.pths.size())
        return;
    pthsx_->setCurrentIndex(i);
    // Called once the combo stands on the folder and before the first page is brought to the
    // front.
    folderChosen();
    pages_->setCurrentIndex(0);
}

void GardenPicturesScreen::setStartFolder()
{
    Session& s = session();
    const int row = folders_->currentRow();
    QString text = QStringLiteral("c:\\");
    if (row >= 0 && row < filtpths_.size())
        for (const PickRow& p : s.pths)
            if (p.key.toLongLong() == filtpths_[row].key.toLongLong() && !s.isNoRecord(p.key))
                text = kStartPrefix + p.text;
    searchPath_->setText(text);
}

// Gives the bare stored path: "Start Folder: d:\pics\" becomes "d:\pics\". A label without the
// prefix, such as the plain "c:\", comes back as it is.
QString GardenPicturesScreen::startFolder() const
{
    QString t = searchPath_->text().trimmed();
    if (t.contains(kStartPrefix))
        t = t.mid(t.indexOf(kStartPrefix) + kStartPrefix.size()).trimmed();
    return t;
}

// Cuts the last folder off the label's text, prefix included, which works because the prefix has
// no backslash. From "Start Folder: c:\photos\garden\" the closing backslash is dropped, the last
// one left is that after photos, and the text up to and including it stays: "Start Folder:
// c:\photos\".
void GardenPicturesScreen::upFolder()
{
    const QString t = searchPath_->text().trimmed();
    // A drive's root ends in colon and backslash. It has to be caught here, since cutting further
    // would leave no drive.
    if (t.endsWith(QLatin1String(":\\"))) {
        prompter().message(QStringLiteral("Already at ROOT directory level for this drive"), kWarning,
                           Icon::Question);
        return;
    }
    if (!t.endsWith(QLatin1Char('\\'))) {
        prompter().message(QStringLiteral("Unable to find higher level folder"), kWarning, Icon::Question);
        return;
    }
    const QString cut = t.left(t.size() - 1);
    const int last = cut.lastIndexOf(QLatin1Char('\\'));
    // Reached when the closing backslash was the only one, as in "pics\".
    if (last < 0) {
        prompter().message(QStringLiteral("Unable to find \\higher level folder"), kWarning, Icon::Question);
        return;
    }
    searchPath_->setText(cut.left(last + 1));
}

// Rereads the folders and rebuilds everything made from them, in this order: s.pths first, then
// the finder, the combo and the list. A selectCode other than 0 makes that folder's line current;
// with 0 the caller sets the line. No folder is loaded here, so callers go on to folderChosen(),
// directly or through folderLineClicked().
void GardenPicturesScreen::refreshFolders(qint64 selectCode)
{
    Session& s = session();
    plantdata::Q6FillPTHS(s);
    finder_ = photostore::PhotoFinder::fromSession(s, drives_);
    // Clearing and filling the combo changes its current index, and the blocker keeps those
    // passing changes from being signalled. It holds until the method returns.
    const QSignalBlocker block(pthsx_);
    pthsx_->clear();
    for (const PickRow& r : s.pths)
        pthsx_->addItem(r.text, r.key);
    fillfiltpths();
    if (selectCode != 0)
        for (int i = 0; i < filtpths_.size(); ++i)
            if (filtpths_[i].key.toLongLong() == selectCode)
                folders_->setCurrentRow(i);
}

void GardenPicturesScreen::findNewFolder()
{
    // Dialogs speak local folders; the list keeps stored ones.
    QString start = localFolder(startFolder());
    // A start folder that cannot be mapped or is not there, such as one on a drive not connected,
    // must not stop the search, so the dialog opens at the root.
    if (start.isEmpty() || !QFileInfo(start).isDir())
        start = QStringLiteral("/");
    const auto picked = prompter().chooseFolder(QStringLiteral("Select a Folder"), start);
    if (!picked)
        return;
    QString local = *picked;
    // Folders are handed to toStored() with their closing slash, here and in findPhoto(), so one
    // folder gives one stored path from either.
    if (!local.endsWith(QLatin1Char('/')))
        local += QLatin1Char('/');
    // Counted by extension in capitals, so .jpg and .JPG share a line, and the map gives the lines
    // in alphabetical order. Extensions longer than kMaxTypeLength are left out.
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
        // The number is padded to four places and the extension to five, so 12 JPG files give "
        // 12 JPG   files".
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            summary += QStringLiteral("\n%1 %2 files").arg(it.value(), 4).arg(it.key().leftJustified(5));
    }
    // Empty when the local folder has no stored form. The question then shows the local path, and
    // a Yes ends in the message below with nothing added.
    const QString stored = paths::toStored(*drives_, local);
    const QString shown = stored.isEmpty() ? QDir::toNativeSeparators(local) : stored;
    if (prompter().ask(shown + QStringLiteral("\n\n") + summary +
                           QStringLiteral("\n\nDo you wish to ADD this path to "
                                          "the list?"),
                       QStringLiteral("Confirmation required"), Icon::Question, Buttons::YesNo,
                       Answer::No) != Answer::Yes)
        return;
    if (stored.isEmpty()) {
        prompter().message(QStringLiteral("Operation failed"), kWarning, Icon::Question);
        return;
    }
    // The first call, with false, only looks the folder up; a pathcd of 0 means it is not listed.
    // That tells a folder already known, which is just selected, from one to be added by the
    // second call with true.
    const photostore::FolderCode existing =
        photostore::findOrAddFolder(session().data(), prompter(), stored, false);
    photostore::FolderCode code = existing;
    if (existing.pathcd != 0) {
        prompter().message(
            QStringLiteral("This folder is already included in your paths list\n\nThis folder will "
                           "now be selected"),
            QStringLiteral("Information"), Icon::Question);
    } else {
        code = photostore::findOrAddFolder(session().data(), prompter(), stored, true);
        if (code.pathcd == 0)
            return;
    }
    // refreshFolders() makes the folder's line current, and folderLineClicked() reads that line
    // and opens the folder as if the user had clicked it. The order cannot be changed.
    refreshFolders(code.pathcd);
    folderLineClicked();
}

void GardenPicturesScreen::findPhoto()
{
    Session& s = session();
    QString start = startFolder();
    // Unlike findNewFolder(), an undefined start folder ends the search here.
    if (start.isEmpty()) {
        prompter().notice(QStringLiteral("Find has been Cancelled: Start folder has not been defined"),
                          kWarning, Icon::Question, 2000);
        return;
    }
    // The dialog opens in the start folder; the program's current folder never changes.
    QString local = localFolder(start);
    // Where the stored path has no mapping it may still be a folder on this machine under its own
    // name, and is then used directly.
    if (local.isEmpty() && QFileInfo(start).isDir())
        local = start;
    if (local.isEmpty() || !QFileInfo(local).isDir()) {
        prompter().message(
            QStringLiteral("Most recently used photos folder not found\n\nDrive may not be connected\n\n"
                           "Marrowby will now allow you to choose a photo from another folder"),
            kWarning, Icon::Exclamation);
        prompter().notice(QStringLiteral("Unable to start at specified folder. Default folder used"),
                          kWarning, Icon::Question, 2000);
        local = QDir::homePath();
    }
    const auto chosen = prompter().openFile(QStringLiteral("File name"), local, QString());
    if (!chosen)
        return;
    const QFileInfo file(*chosen);
    QString ext = photostore::extensionOf(file.fileName());
    if (ext.isEmpty()) {
        prompter().message(
            QStringLiteral("File does not have an extension\n\nUnable to use this file as a photo"), kWarning,
            Icon::Question);
        return;
    }
    // The extension must begin with a listed type, ignoring case: a file ending in .jpeg takes a
    // row JPE but not a row JPG. Blank rows are skipped, as every extension begins with an empty
    // text. When several rows fit, the last one is taken.
    QString match = ext.toUpper() == QLatin1String("TIFF") ? QStringLiteral("TIF") : ext.toUpper();
    int typeRow = -1;
    for (int i = 0; i < s.ftyp.size(); ++i)
        if (!s.ftyp[i].text.trimmed().isEmpty() && match.startsWith(s.ftyp[i].text.trimmed().toUpper()))
            typeRow = i;
    if (typeRow < 0) {
        prompter().message(
            QStringLiteral("This file type is not listed in the known extensions\n\nUnable to use this "
                           "file as a photo\n\nPlease read this:\nPlease tell support about this file "
                           "type\nWe will investigate. If possible, we will add this file type to the "
                           "list"),
            kWarning, Icon::Question);
        return;
    }
    ftypx_->setCurrentIndex(typeRow);
    // The session counts file types from 1 and the combo from 0, so the combo's row 2 is stored as
    // 3.
    s.ftypx = typeRow + 1;
    const QString stored = paths::toStored(*drives_, file.absolutePath() + QLatin1Char('/'));
    // Adds the photo's folder when it is not listed yet, without asking, since choosing a photo
    // there already shows that it is wanted.
    const photostore::FolderCode code = stored.isEmpty()
                                            ? photostore::FolderCode{}
                                            : photostore::findOrAddFolder(s.data(), prompter(), stored, true);
    refreshFolders(code.pathcd);
    pages_->setCurrentIndex(0);
    // Looked for by path in the list just reread, ignoring case. It stays -1 when the folder has
    // no stored path or could not be added, and the user is then brought back to the folders page.
    int row = -1;
    for (int i = 0; i < s.pths.size(); ++i)
        if (!stored.isEmpty() && s.pths[i].text.trimmed().compare(stored, Qt::CaseInsensitive) == 0)
            row = i;
    if (row < 0) {
        prompter().message(QStringLiteral("Operation failed"), kWarning, Icon::Question);
        pages_->setCurrentIndex(1);
        return;
    }
    // The photo's folder becomes the start folder for the next search, as a bare path that
    // startFolder() also accepts.
    searchPath_->setText(s.pths[row].text);
    pthsx_->setCurrentIndex(row);
    // clickx_ is false just while folderChosen() runs, and it must be set back before anything
    // else happens. The line to show is chosen at the end by chooseLine().
    clickx_ = false;
    folderChosen();
    clickx_ = true;
    int line = photostore::findFileLine(listing_.files, file.fileName());
    // Lines count from 1, and 0 means the file is not in the listing. With the list set to unused
    // photos, that is taken to mean that the photo has been used.
    if (line == 0 && pusedx_->currentIndex() == 0) {
        prompter().message(
            QStringLiteral("This photo has been used\n\nWatch the List unused Photos ONLY pop-up\n"
                           "The setting will be changed to List ALL photos to allow this photo to be "
                           "listed"),
            QStringLiteral("Information"), Icon::Question);
        pusedx_->setCurrentIndex(1);
        // The listing was built under the old setting, so the folder is loaded again before the
        // file is looked up a second time.
        clickx_ = false;
        folderChosen();
        clickx_ = true;
        line = photostore::findFileLine(listing_.files, file.fileName());
    }
    // A file still not found leaves the first line chosen.
    chooseLine(line > 0 ? line : 1);
}

void GardenPicturesScreen::editPath()
{
    Session& s = session();
    const int row = folders_->currentRow();
    // The no-record row stands for no folder, so there is nothing to edit on it.
    if (row < 0 || row >= filtpths_.size() || s.isNoRecord(filtpths_[row].key))
        return;
    const qint64 code = filtpths_[row].key.toLongLong();
    // The list may be older than the table, so the folder is read once more before the edit screen
    // opens on it.
    if (!photostore::readFolder(s.data(), code)) {
        prompter().message(QStringLiteral("NOT FOUND in PATHS"), kWarning, Icon::Question);
        return;
    }
    const auto r = openChild<PhotoFolderContract>(QStringLiteral("XXXX"), {code});
    // Leaving the program, or closing the edit screen with a blank action code, keeps the lists
    // and the chosen folder as they are.
    if (r.quitting || r.actioncode.trimmed().isEmpty())
        return;
    refreshFolders(0);
    // The edit may have deleted the folder, so the same row now holds the next one, or none if it
    // was the last: of five lines, deleting row 4 leaves four, and min(4, 3) selects row 3. An
    // emptied list gives -1, which selects no line.
    const int at = std::min(row, int(filtpths_.size()) - 1);
    folders_->setCurrentRow(at);
    // Index 0 is the fallback when no line is left or the line is the no-record row. The combo is
    // set in every case, because refreshFolders() has refilled it.
    int pick = 0;
    if (at >= 0 && !s.isNoRecord(filtpths_[at].key))
        for (int i = 0; i < s.pths.size(); ++i)
            if (s.pths[i].key.toLongLong() == filtpths_[at].key.toLongLong())
                pick = i;
    pthsx_->setCurrentIndex(pick);
    folderChosen();
}

void GardenPicturesScreen::calculateUsage()
{
    // One code for each line in the list's order, so that the answer's line i belongs to
    // filtpths_[i] and to item i of the list.
    QVector<qint64> codes;
    for (const PickRow& r : filtpths_)
        codes << r.key.toLongLong();
    // Stored paths are mapped to this machine first; a path without a mapping counts as a folder
    // that is not there.
    const auto exists = [this](const QString& stored) {
        const QString local = localFolder(stored);
        return !local.isEmpty() && QFileInfo(local).isDir();
    };
    const QVector<photostore::UsageLine> lines = photostore::calculateUsage(session().data(), codes, exists);
    for (int i = 0; i < lines.size(); ++i) {
        // A folder gone from the table is reported and its line left as it is, while the rest
        // still get their figures.
        if (lines[i].missing) {
            prompter().message(QStringLiteral("NOT FOUND in PATHS"), kWarning, Icon::Question);
            continue;
        }
        // Written to filtpths_ as well as to the list item, to keep the two texts alike. The key
        // is untouched, so the line still leads to its folder.
        filtpths_[i].text = lines[i].prefix + filtpths_[i].text;
        folders_->item(i)->setText(filtpths_[i].text);
    }
    // Serves as the heading over the figures now in front of each path, and stays until
    // fillfiltpths() next refills the list.
    folderTitle_->setText(
        QStringLiteral("Folder   Linked/Garden/Plants            This list show ALL defined paths"));
    folderTitle_->setAlignment(Qt::AlignLeft);
}

} // namespace mb
