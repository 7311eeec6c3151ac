#pragma once

#include "frame/screens/ScreenOpener.h"
#include "photostore/GardenPictures.h"
#include "photostore/screens/GardenPicturesContract.h"
#include "photostore/screens/PhotoAdderFrame.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mb {
class LinkOpener;
namespace volumes {
class DriveTable;
}

// ZK605S02 "Pictures for a Garden Area": page 1 picks the photo files of one
// photo folder and links the one shown to a garden area; page 2 lists the
// photo folders and finds new ones or one photo anywhere.
class GardenPicturesScreen : public PhotoAdderFrame {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(GardenPicturesContract::name);

    GardenPicturesScreen(ScreenContext& context, const GardenPicturesContract::Args& args,
                         std::shared_ptr<const volumes::DriveTable> drives, LinkOpener* links = nullptr,
                         QWidget* parent = nullptr);
    ~GardenPicturesScreen() override;
    static ScreenFactory factory(std::shared_ptr<const volumes::DriveTable> drives,
                                 LinkOpener* links = nullptr);

protected:
    void clearLinks() override;
    void showLinks() override;
    void tellNamesake() override;
    void add() override;

private:
    void buildPickPage(QWidget* page);
    void buildLinkSide(QWidget* page);

    // page 1, the file side
    void openLink();

    // page 1, the link side
    void gardenerChosen();
    void stepArea(bool next);
    void writeResult();

    // the area's type-ahead box; the photographer's and location's are the pickers'
    void buildSearch(QWidget* page);
    void resetAreaSearch();
    void areaSearch();
    void chooseArea(int row);

    QList<qint64> listedOnly_;         // the keys of the gardeners the caller lists; empty: every one
    PickList gardeners_;               // Grindx's rows
    photostore::GardenerChoice place_; // the gardener shown and its areas
    qint64 wfPicno_ = 0;
    bool wasChanged_ = false;
    bool repeatAdd_ = false;

    QListWidget* links_ = nullptr;
    QList<QWidget*> linkControls_;
    QComboBox *grindx_ = nullptr, *areaindx_ = nullptr;
    QCheckBox* repeat_ = nullptr;
    QLineEdit* typeText_ = nullptr;
    QLabel *noMatches_ = nullptr, *found_ = nullptr;
    QPushButton* clear_ = nullptr;
};

} // namespace mb
