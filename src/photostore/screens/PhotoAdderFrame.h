#pragma once

#include "frame/screens/Controls.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ScreenHelpWiring.h"
#include "photostore/GardenPictures.h"
#include "photostore/screens/PhotoFileList.h"
#include "photostore/screens/PhotoFoldersPage.h"
#include "plantdata/DrivesAndGuide.h"

#include <memory>

class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace mb {
class LinkOpener;
class PhotoPickersBox;
struct PhotoPickerOptions;
namespace volumes {
class DriveTable;
}

// What the screens that walk the photo folders file by file and link the
// file shown share: the window with its tabs (Pick Photos, the folders page,
// perhaps a third the host builds), the file list and the folders page, the
// Add button, the foot (Tutorial, ?, H, M, Close), the start options
// (FINDPHOTO, LASTFOLDER, GOTOFOLDER, NEWFOLDER) on the most recently used
// folder, the file shown with its links, namesake and date, and the step on
// to the next file after a link. Each host lays out page 1 and links.
class PhotoAdderFrame : public Screen {
    Q_OBJECT
public:
    struct Foot {
        QString closeName = QStringLiteral("cmdClose");
        QString closeCaption = QStringLiteral("Done");
        QString helpName = QStringLiteral("cmdHelp"); // the ? button; none when empty
        bool homeAndMenu = true;                      // the H and M buttons
        // The balloons switch and the user-guide link, none without a code.
        QString guideCode;
        bool guideMenuKeys = false;
        // The link at the foot of every page, the switch hidden; else both
        // stand in the foot, the Tutorial button beside Close.
        bool guideOnEveryPage = false;
    };

    struct Options {
        QString caption;
        Qt::WindowFlags windowFlags = kCloseBoxOnly;
        QString foldersTab = QStringLiteral("Folders with Photos");
        QString thirdTab; // page 3, which the host builds; none when empty
        PhotoFileListOptions files = PhotoFileListOptions::adders();
        PhotoFoldersOptions folders = PhotoFoldersOptions::adders();
        QString addCaption = QStringLiteral("Add");
        // What the Thumbs button says: a notice for that long, a message box at 0.
        QString thumbsText;
        int thumbsNoticeMs = 0;
        // Said when the list shows no file; nothing when empty.
        QString noFileWarning;
        // "Photo has been added" after a new photo is linked.
        bool tellsAdded = true;
        Foot foot;

        // The start.
        // LASTFOLDER opens the pick page on the most recently used folder;
        // else it goes, as GOTOFOLDER does, to the folder it names.
        bool lastFolderIsRecent = false;
        // The first listing, which going to a named folder replaces at once,
        // chooses no line (its file is not shown and told of twice).
        bool holdsReplacedListing = false;
        // The most recently used folder is listed first with its unused files
        // only, the used choice then left on all; line 1 is chosen again
        // before any start that does not go to a named folder.
        bool listsUnusedFirst = false;
    };

    ~PhotoAdderFrame() override;

protected:
    PhotoAdderFrame(ScreenContext& context, const QString& name, const Options& options,
                    std::shared_ptr<const volumes::DriveTable> drives, LinkOpener* links, QWidget* parent);

    // Page 1's grid (the host places the file list, Add and its own there),
    // and page 3 when there is one.
    QGridLayout* pickGrid() const { return pickGrid_; }
    QWidget* thirdPage() const { return third_; }
    // The photographer and location pickers on `page`, the date source
    // label in their grid; showDate then fills them.
    PhotoPickersBox* addPickers(const PhotoPickerOptions& options, QWidget* page,
                                const QString& dateSourceCaption);
    // Beside the file list, as the two photo adders have them: Find a Photo,
    // the long-name label, the link list (named `listName`) with its
    // "<==Links" label (named `labelName`, none when empty) and Edit.
    struct LinkSide {
        QListWidget* list = nullptr;
        QLabel* label = nullptr;
        QPushButton* edit = nullptr;
    };
    LinkSide addLinkSide(const QString& listName, const QString& labelName);
    // The foot, and the user-guide link on every page when it stands there.
    void finishPages();
    // The start option `option` (LASTFOLDER and GOTOFOLDER to the folder `pathcd`).
    void startOn(const QString& option, qint64 pathcd);

    // The file chosen in the list shown: its links, a namesake elsewhere, its date.
    void showphoto();
    virtual void clearLinks() = 0;
    virtual void showLinks() = 0;
    // A namesake in another folder with a record, and this file without one.
    virtual void tellNamesake();
    virtual void showDate();
    virtual void add() = 0;
    // After a link: the notice for a new photo, then the next file on page 1.
    void goOnToNext(bool newPhoto);

    // The link list's chosen row, the first when none is.
    static int chosenLink(QListWidget* links);
    // After a link editor: the folder listed again on line `fileRow` (from 1).
    void relistOn(int fileRow);

    std::shared_ptr<const volumes::DriveTable> drives_;
    plantdata::DrivesAndGuide guide_;
    ScreenHelp help_;
    photostore::ShownPhoto shown_;
    QTabWidget* pages_ = nullptr;
    PhotoFileList* files_ = nullptr;
    PhotoFoldersPage* folders_ = nullptr;
    PhotoPickersBox* pickers_ = nullptr;
    QLabel* dateSource_ = nullptr;
    QPushButton* add_ = nullptr;

private:
    Options options_;
    QGridLayout* pickGrid_ = nullptr;
    QWidget* third_ = nullptr;
};

} // namespace mb
