#pragma once

#include "frame/Session.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QListWidget;

namespace mb {
class PhotoFileList;
class Screen;

// What the folders pages of the photo screens differ in.
struct PhotoFoldersOptions {
    QString newFolderCaption = QStringLiteral("Find a NEW folder");
    // The Edit selected path button.
    bool editPath = true;
    // A type of the list matches the file's when it begins it; off, when equal.
    bool typeByPrefix = true;
    // Find a Photo makes the file's folder the start folder.
    bool findSetsStart = true;
    QString usedChoiceName = QStringLiteral("pop-up");
    // The photo adders: Remove a Path and Set Main; a right-click on an unusable
    // line says why and a usable one makes the folder itself the start folder;
    // Find a Photo falls back on the most recently used folder and leaves a
    // folder it adds unstamped; Get a NEW folder says when its start has gone.
    bool adderCommands = false;
    // Off: the page opens in date order whatever was saved, and a first save
    // stores date order (the screen never reads the layout back).
    bool readsLayout = true;
    // Calculate Usage then chooses the first folder without photos.
    bool usageChoosesUnused = false;
    // Folder lines of the folder text without its blanks, and the empty
    // date-time for a folder never used.
    bool plainFolderLines = false;

    // What the two photo adders' folders pages share.
    static PhotoFoldersOptions adders()
    {
        PhotoFoldersOptions o;
        o.newFolderCaption = QStringLiteral("Get a NEW folder");
        o.editPath = false;
        o.findSetsStart = false;
        o.usedChoiceName = QStringLiteral("Radio Controls");
        o.adderCommands = true;
        return o;
    }
};

// The known photo folders with their display options, the start folder and
// its Up button, Find a NEW folder, Find a Photo and Calculate Usage. A
// folder chosen here is listed in the host's file list; `pickPage` and
// `foldersPage` bring the host's pages forward.
class PhotoFoldersPage : public QWidget {
    Q_OBJECT
public:
    PhotoFoldersPage(Screen& host, PhotoFileList& files, const PhotoFoldersOptions& options, QWidget* parent);
    ~PhotoFoldersPage() override;

    std::function<void()> pickPage, foldersPage;

    // The display options (remembered, or date order), then the list built;
    // `lastUsed` is the most recently used folder, empty when none.
    void start(const QString& startFolder, const QString& lastUsed = {});
    // Saves the display options.
    void save();
    void fillfiltpths();
    // Reads the folders afresh, rebuilds the list and selects that folder's line.
    void refreshFolders(qint64 selectCode);
    // The selected line's folder code (0 none or the placeholder), and its row.
    qint64 selectedCode() const;
    int selectedRow() const;
    void selectRow(int row);
    const PickList& lines() const { return filtpths_; }
    // Lists the selected line's folder on the pick page.
    void folderLineClicked();
    void findNewFolder();
    void findPhoto();
    QString startFolder() const;

    QGridLayout* grid() const { return grid_; }

private:
    void optionChanged(QCheckBox* which);
    void setStartFolder();
    void upFolder();
    // The local folder a start folder text names; empty when there is none.
    QString localStart(const QString& folder) const;
    void editPath();
    void calculateUsage();
    void removePath();
    void setMain();

    Screen& host_;
    PhotoFileList& files_;
    PhotoFoldersOptions options_;
    PickList filtpths_;
    QString lastUsed_;

    QGridLayout* grid_ = nullptr;
    QListWidget* folders_ = nullptr;
    QLabel* folderTitle_ = nullptr;
    QLabel* searchPath_ = nullptr;
    QCheckBox *dateOrder_ = nullptr, *folderFirst_ = nullptr, *showDrive_ = nullptr;
};

} // namespace mb
