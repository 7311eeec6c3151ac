#pragma once

#include "frame/screens/Screen.h"
#include "photolink/PlantLink.h"
#include "photolink/screens/PhotoAdderContract.h"
#include "photolink/screens/SpecimenChoicePage.h"
#include "photostore/GardenPictures.h"

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace mb {
class PhotoFileList;
class PhotoFoldersPage;
class PhotoPickersBox;
namespace volumes {
class DriveTable;
}

// ZK604S16 "Adding Photos for Plants": walks the photo folders file by file
// and links the file shown to the plant in hand, and perhaps one of its
// specimens; the folders page finds folders and single photos.
class PhotoAdderScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PhotoAdderContract::name);

    PhotoAdderScreen(ScreenContext& context, const PhotoAdderContract::Args& args,
                     std::shared_ptr<const volumes::DriveTable> drives, QWidget* parent = nullptr);
    ~PhotoAdderScreen() override;
    static ScreenFactory factory(std::shared_ptr<const volumes::DriveTable> drives);

private:
    void buildPickPage(QWidget* page);
    void buildSpecimenPage(QWidget* page);
    void startOn(const PhotoAdderContract::Args& args);
    void initpartly(qint64 plantno);
    void showphoto();
    void add();
    void selectSpecimen();
    void clearSpecimen();
    void getnewplant();
    void openLink();

    std::shared_ptr<const volumes::DriveTable> drives_;
    qint64 oplantno_ = 0;
    qint64 specimenNo_ = 0;
    qint64 puNewRecno_ = 0;
    photolink::SpecimenList smns_;
    photostore::ShownPhoto shown_;

    QTabWidget* pages_ = nullptr;
    PhotoFileList* files_ = nullptr;
    PhotoFoldersPage* folders_ = nullptr;
    PhotoPickersBox* pickers_ = nullptr;
    QLineEdit *plantName_ = nullptr, *specimenBox_ = nullptr;
    QLabel* dateSource_ = nullptr;
    SpecimenChoicePage specimenPage_;
    QListWidget* links_ = nullptr;
    QWidget* showLink_ = nullptr;
    QPushButton* add_ = nullptr;
};

} // namespace mb
