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
class LinkOpener;
class PhotoFileList;
class PhotoFoldersPage;
class PhotoPickersBox;
namespace volumes {
class DriveTable;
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

    // Shows the file chosen in the list: its links, date and pickers.
    void showphoto();

private:
    void buildPickPage(QWidget* page);
    void buildLinkSide(QWidget* page);
    void startOn(const GardenPicturesContract::Args& args);

    // page 1, the file side
    void openLink();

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

    std::shared_ptr<const volumes::DriveTable> drives_;
    plantdata::DrivesAndGuide guide_;
    ScreenHelp help_;
    photostore::ShownPhoto shown_;
    qint64 wfPicno_ = 0;
    bool wasChanged_ = false;
    bool repeatAdd_ = false;
    bool settingUp_ = true;
    QString pathxname_;

    QTabWidget* pages_ = nullptr;
    PhotoFileList* files_ = nullptr;
    PhotoFoldersPage* folders_ = nullptr;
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
};

} // namespace mb
