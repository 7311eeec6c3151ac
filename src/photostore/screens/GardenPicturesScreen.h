#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenHelpWiring.h"
#include "frame/screens/ScreenOpener.h"
#include "photostore/GardenPictures.h"
#include "photostore/screens/GardenPicturesContract.h"
#include "plantdata/DrivesAndGuide.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace mb {
class ClickPicture;
class LinkOpener;
class PhotoPickersBox;
namespace volumes {
class DriveTable;
}
namespace photostore {
class PhotoFinder;
}

// ZK605S02 "Pictures for a Garden Area": page 1 picks the photo files of one
// photo folder and links the one shown to a garden area; page 2 lists the
// photo folders and finds new ones or one photo anywhere.
class GardenPicturesScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(GardenPicturesContract::name);

    GardenPicturesScreen(ScreenContext& context, const GardenPicturesContract::Args& args,
                         std::shared_ptr<const volumes::DriveTable> drives, LinkOpener* links = nullptr,
                         QWidget* parent = nullptr);
    ~GardenPicturesScreen() override;
    static ScreenFactory factory(std::shared_ptr<const volumes::DriveTable> drives,
                                 LinkOpener* links = nullptr);

    // The methods other parts of the screen call by name.
    void fillfils();
    void showphoto();
    void fillfiltpths();

private:
    void buildPickPage(QWidget* page);
    void buildLinkSide(QWidget* page);
    void buildFoldersPage(QWidget* page);
    void startOn(const GardenPicturesContract::Args& args);

    // page 1, the file side
    void folderChosen();
    void filterChosen(bool showAll);
    void chooseLine(int row); // from 1; shows it as a click does
    void lineClicked();
    void step(const QString& button);
    void stepFolder(bool next);
    void zoom();
    void renameChosen();
    void openLink();
    void rebuildKeeping(const QString& fileName);
    QString localFolder(const QString& stored) const;
    QString chosenFolderText() const;
    qint64 chosenPathcd() const;

    // page 1, the link side
    void gardenerChosen();
    void stepArea(bool next);
    void addLink();
    void writeResult();

    // the area's type-ahead box; the photographer's and location's are the pickers'
    void buildSearch(QWidget* page);
    void resetAreaSearch();
    void areaSearch();
    void chooseArea(int row);

    // page 2
    void optionChanged(QCheckBox* which);
    void folderLineClicked();
    void setStartFolder();
    void upFolder();
    QString startFolder() const;
    void findNewFolder();
    void findPhoto();
    void editPath();
    void calculateUsage();
    void refreshFolders(qint64 selectCode);

    std::shared_ptr<const volumes::DriveTable> drives_;
    std::shared_ptr<photostore::PhotoFinder> finder_;
    plantdata::DrivesAndGuide guide_;
    ScreenHelp help_;
    photostore::FolderListing listing_;
    photostore::ShownPhoto shown_;
    PickList filtpths_;
    qint64 wfPicno_ = 0;
    bool wasChanged_ = false;
    bool repeatAdd_ = false;
    bool clickx_ = true;
    bool settingUp_ = true;
    QString nextpic_;
    QString pathxname_;

    QTabWidget* pages_ = nullptr;
    QComboBox *pthsx_ = nullptr, *ftypx_ = nullptr, *pusedx_ = nullptr;
    QLabel* filesCaption_ = nullptr;
    QListWidget* filsx_ = nullptr;
    QLineEdit* picfname_ = nullptr;
    ClickPicture* image_ = nullptr;
    QListWidget* links_ = nullptr;
    QList<QWidget*> linkControls_;
    QComboBox *grindx_ = nullptr, *areaindx_ = nullptr;
    PhotoPickersBox* pickers_ = nullptr;
    QLabel* dateSource_ = nullptr;
    QPushButton* add_ = nullptr;
    QCheckBox* repeat_ = nullptr;
    QLineEdit* typeText_ = nullptr;
    QLabel *noMatches_ = nullptr, *found_ = nullptr;
    QPushButton* clear_ = nullptr;
    QListWidget* folders_ = nullptr;
    QLabel* folderTitle_ = nullptr;
    QLabel* searchPath_ = nullptr;
    QCheckBox *dateOrder_ = nullptr, *folderFirst_ = nullptr, *showDrive_ = nullptr;
};

} // namespace mb
