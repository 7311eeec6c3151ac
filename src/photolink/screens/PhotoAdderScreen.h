#pragma once

#include "photolink/PlantLink.h"
#include "photolink/screens/PhotoAdderContract.h"
#include "photolink/screens/SpecimenChoicePage.h"
#include "photostore/screens/PhotoAdderFrame.h"

#include <memory>

class QLineEdit;
class QListWidget;

namespace mb {
namespace volumes {
class DriveTable;
}

// ZK604S16 "Adding Photos for Plants": walks the photo folders file by file
// and links the file shown to the plant in hand, and perhaps one of its
// specimens; the folders page finds folders and single photos.
class PhotoAdderScreen : public PhotoAdderFrame {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PhotoAdderContract::name);

    PhotoAdderScreen(ScreenContext& context, const PhotoAdderContract::Args& args,
                     std::shared_ptr<const volumes::DriveTable> drives, QWidget* parent = nullptr);
    ~PhotoAdderScreen() override;
    static ScreenFactory factory(std::shared_ptr<const volumes::DriveTable> drives);

protected:
    void clearLinks() override;
    void showLinks() override;
    void add() override;

private:
    void buildPickPage(QWidget* page);
    void buildSpecimenPage(QWidget* page);
    void initpartly(qint64 plantno);
    void selectSpecimen();
    void clearSpecimen();
    void getnewplant();
    void openLink();

    qint64 oplantno_ = 0;
    // The plant it was opened on, whose genus a link's garden photo editor
    // starts its finder on (a plant got here does not change it).
    qint64 openedOn_ = 0;
    qint64 grno_ = 0, gnareacd_ = 0; // the caller's place, where that editor opens
    qint64 specimenNo_ = 0;
    photolink::SpecimenList smns_;

    QLineEdit *plantName_ = nullptr, *specimenBox_ = nullptr;
    SpecimenChoicePage specimenPage_;
    QListWidget* links_ = nullptr;
    QWidget* showLink_ = nullptr;
};

} // namespace mb
