#pragma once

#include "frame/Session.h"
#include "photostore/GardenPictures.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mb {
class ClickPicture;
class Screen;
namespace volumes {
class DriveTable;
}
namespace photostore {
class PhotoFinder;
}

// Fills a drop-down with a pick list (text, key), quietly.
void fillPickCombo(QComboBox* box, const PickList& rows);

// What the screens that walk a photo folder file by file differ in.
struct PhotoFileListOptions {
    // The < and > buttons beside the folder drop-down.
    QString prevFolderName = QStringLiteral("Command2"), nextFolderName = QStringLiteral("Command1");
    QString prevFileName = QStringLiteral("PrevPic"), nextFileName = QStringLiteral("NextPic");
    int stepNoticeMs = 1000;        // "First photo is displayed" and "LAST photo is displayed"
    bool showAll = true;            // the Show All button
    bool showAllResetsType = false; // Show All also lists every type
    QString usedName = QStringLiteral("Pusedx");
    QString filesCaption = QStringLiteral("Files in Selected Path/Folder");
    QString unusedCaption = QStringLiteral("List Unused Photos ONLY");
    QString allCaption = QStringLiteral("List ALL Photos");
    QString typesCaption = QStringLiteral("Photo Types");
    QString clickCaption = QStringLiteral("Click a line to select");
    QString nameCaption = QStringLiteral("File name"); // beside the chosen file's name
    QString thumbsCaption = QStringLiteral("Thumbnails");
    // Every click of the list first says the file may not be linked, also
    // one that finds nothing to show.
    bool clickDisablesFirst = false;
    // Zoom with no line chosen opens the viewer on line 1; else it does nothing.
    bool zoomFirstWhenNone = false;
    // A name stem over 100 characters: not told while listing; when clicked
    // the file is shown first, then "Cannot use this photo" is said and the
    // label lb_longNames stays up until the next click or listing.
    bool longNamesLabel = false;
    // A file linked to a container fill counts as used; lines show sizes.
    bool containerLinksUsed = false;
    bool withSize = false;

    // What the two photo adders' lists share.
    static PhotoFileListOptions adders()
    {
        PhotoFileListOptions o;
        o.prevFolderName = QStringLiteral("PrevFolder");
        o.nextFolderName = QStringLiteral("NextFolder");
        o.prevFileName = QStringLiteral("PREVpic");
        o.nextFileName = QStringLiteral("NEXTpic");
        o.stepNoticeMs = 500;
        o.showAllResetsType = true;
        o.usedName = QStringLiteral("OG1");
        o.filesCaption = QStringLiteral("Files in Selected Folder");
        o.unusedCaption = QStringLiteral("Unused ONLY");
        o.allCaption = QStringLiteral("Used + Unused");
        o.typesCaption = QStringLiteral("Types");
        o.clickCaption = QStringLiteral("Click line to select");
        o.nameCaption = QStringLiteral("This Photo has been selected");
        o.thumbsCaption = QStringLiteral("Thumbs");
        o.clickDisablesFirst = true;
        o.longNamesLabel = true;
        o.withSize = true;
        return o;
    }
};

// The folder drop-down, the type filter, the used/unused choice, the file
// list with its status line, the chosen file's name and picture, and the
// step, zoom and rename buttons. The host shows the chosen file (its links
// and pickers) in `shown`, and hears whether it may be linked in `usable`.
class PhotoFileList : public QWidget {
    Q_OBJECT
public:
    PhotoFileList(Screen& host, std::shared_ptr<const volumes::DriveTable> drives,
                  const PhotoFileListOptions& options, QWidget* parent);
    ~PhotoFileList() override;

    std::function<void()> shown;
    std::function<void(bool)> usable;

    // Lists the chosen folder with the filters in force.
    void fillfils();
    // The folder drop-down's change: lists it and, unless held, chooses line 1.
    void folderChosen();
    // Chooses a line (from 1) and shows it as a click does.
    void chooseLine(int row);
    // Relists, choosing the file of that name again (line 1 when it has gone).
    void rebuildKeeping(const QString& fileName);
    // Reads the folders afresh into the session and the drop-down.
    void refreshFolders();
    // Chooses the folder of that row of pths, without listing it.
    void setFolderRow(int row);
    int folderRow() const;
    // The type filter's line: 0 "ALL", then the session's ftyp from 1.
    void setTypeRow(int row);
    // 0 "unused only", 1 all.
    void setUsedRow(int row);
    int usedRow() const;
    // While held, a listing chooses no line.
    void holdClick(bool held) { clickx_ = !held; }

    QString chosenFolderText() const;
    qint64 chosenPathcd() const;
    QString localFolder(const QString& stored) const;
    // The chosen line (from 0, -1 none) and its file.
    int currentRow() const;
    int lineCount() const; // the list's lines, the "None" line of an empty folder too
    const photostore::FolderFile* currentFile() const;
    photostore::FolderListing& listing() { return listing_; }
    const QString& nextpic() const { return nextpic_; }
    // The chosen file's name stem as shown; the local file of the chosen line.
    QString shownStem() const;
    QString localFile() const;
    // The file in hand: the name and type of the line clicked last (none
    // after a listing), its folder once it is shown.
    const photostore::FileInHand& inHand() const { return inHand_; }
    // The file shown is in hand: its folder and its name as shown, trimmed.
    const photostore::FileInHand& holdShown();
    void showImage(const QString& localFile);

    QGridLayout* grid() const { return grid_; }
    QPushButton* renameButton() const { return rename_; }
    QPushButton* thumbsButton() const { return thumbs_; }
    // The long-name label, with the option; null without.
    QLabel* longNamesLabel() const { return longNames_; }
    const std::shared_ptr<const volumes::DriveTable>& drives() const { return drives_; }

private:
    void filterChosen(bool showAll);
    void lineClicked();
    void step(char button); // F, P, N or L
    void stepFolder(bool next);
    void zoom();
    void renameChosen();

    Screen& host_;
    PhotoFileListOptions options_;
    std::shared_ptr<const volumes::DriveTable> drives_;
    std::shared_ptr<photostore::PhotoFinder> finder_;
    photostore::FolderListing listing_;
    photostore::FileInHand inHand_;
    QString nextpic_;
    bool clickx_ = true;

    QGridLayout* grid_ = nullptr;
    QComboBox *pthsx_ = nullptr, *ftypx_ = nullptr, *pusedx_ = nullptr;
    QLabel* filesCaption_ = nullptr;
    QLabel* longNames_ = nullptr;
    QListWidget* filsx_ = nullptr;
    QLineEdit* picfname_ = nullptr;
    ClickPicture* image_ = nullptr;
    QPushButton *rename_ = nullptr, *thumbs_ = nullptr;
};

} // namespace mb
