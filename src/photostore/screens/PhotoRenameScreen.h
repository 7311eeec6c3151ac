#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "photostore/screens/PhotoRenameContract.h"
#include "plantdata/DrivesAndGuide.h"

#include <memory>

class QLabel;
class QLineEdit;

namespace mb {
class LinkOpener;
class ShortcutMenu;
namespace volumes {
class DriveTable;
}

// ZK100S87: a new name for one photo file, with the tools that tidy it.
class PhotoRenameScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PhotoRenameContract::name);

    PhotoRenameScreen(ScreenContext& context, const PhotoRenameContract::Args& args,
                      std::shared_ptr<const volumes::DriveTable> drives, LinkOpener* links = nullptr,
                      ShortcutMenu* menu = nullptr, QWidget* parent = nullptr);
    ~PhotoRenameScreen() override;
    // `links` and `menu` empty: the desktop's browser and a popup menu.
    static ScreenFactory factory(std::shared_ptr<const volumes::DriveTable> drives,
                                 LinkOpener* links = nullptr, ShortcutMenu* menu = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void rename();
    void guideMenu();

    PhotoRenameContract::Args args_;
    QString localFolder_;
    QString stem_, ext_, plant_;
    QLineEdit* newName_ = nullptr;
    QLineEdit* count_ = nullptr;
    plantdata::DrivesAndGuide guide_;
    std::unique_ptr<ShortcutMenu> ownMenu_;
    ShortcutMenu* menu_ = nullptr;
};

} // namespace mb
