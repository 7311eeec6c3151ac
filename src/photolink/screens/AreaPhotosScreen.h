#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "photolink/screens/AreaPhotosContract.h"
#include "photostore/GardenPictures.h"

class QComboBox;
class QListWidget;

namespace mb {

// ZK604S13 "Photos of Garden Areas": the photos of one garden area, the
// arrow keys in the area list stepping from area to area.
class AreaPhotosScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(AreaPhotosContract::name);

    AreaPhotosScreen(ScreenContext& context, const AreaPhotosContract::Args& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    void gardenerChosen(int row);
    void areaChosen(int row);
    // The photos of row `row` of the gardener's areas; the placeholder line
    // when the gardener or the row is none.
    void fillPhotos(int row);
    void showPhotos();
    void openPhoto();
    void writeResult();

    photostore::GardenerChoice place_; // the gardener and area shown
    PickList photos_;                  // their photos, as the rows of pics
    QComboBox *grindx_ = nullptr, *areaindx_ = nullptr;
    QListWidget* pics_ = nullptr;
};

} // namespace mb
