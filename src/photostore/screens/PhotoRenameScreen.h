#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "photostore/screens/PhotoRenameContract.h"

#include <memory>

class QLabel;
class QLineEdit;

namespace mb {
namespace volumes {
class DriveTable;
}

// ZK100S87: a new name for one photo file, with the tools that tidy it.
class PhotoRenameScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PhotoRenameContract::name);

    PhotoRenameScreen(ScreenContext& context, const PhotoRenameContract::Args& args,
                      std::shared_ptr<const volumes::DriveTable> drives, QWidget* parent = nullptr);
    static ScreenFactory factory(std::shared_ptr<const volumes::DriveTable> drives);

private:
    void rename();

    PhotoRenameContract::Args args_;
    QString localFolder_;
    QString stem_, ext_, plant_;
    QLineEdit* newName_ = nullptr;
    QLineEdit* count_ = nullptr;
};

} // namespace mb
