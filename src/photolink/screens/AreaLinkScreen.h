#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "photolink/screens/AreaLinkContract.h"
#include "photostore/GardenPictures.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace mb {
class ClickPicture;
class PhotoPickersBox;
namespace volumes {
class DriveTable;
}

// ZK630S02 "Linking a Garden Area Photo": the handed-over photo file linked
// to one garden area of one gardener, its photo record made or updated.
class AreaLinkScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(AreaLinkContract::name);

    AreaLinkScreen(ScreenContext& context, const AreaLinkContract::Args& args,
                   std::shared_ptr<const volumes::DriveTable> drives, QWidget* parent = nullptr);
    static ScreenFactory factory(std::shared_ptr<const volumes::DriveTable> drives);

private:
    void startArea(qint64 grno, qint64 gnareacd);
    void findRecord();
    void gardenerChosen(int row);
    void addEdit();
    void link();

    std::shared_ptr<const volumes::DriveTable> drives_;
    PhotoFileHandOver file_;
    photostore::ShownPhoto shown_;
    QString localFile_;
    PhotoPickersBox* pickers_ = nullptr;
    photostore::GardenerChoice place_; // the gardener shown and its areas
    QComboBox *grindx_ = nullptr, *areaindx_ = nullptr;
    QLineEdit* title_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    ClickPicture* photo_ = nullptr;
};

} // namespace mb
