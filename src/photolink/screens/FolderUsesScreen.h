/*
 * Declares the screen that lists the uses of one folder's photos, read once when it is built and
 * then served from memory.
 */
#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "photolink/FolderUses.h"
#include "photolink/screens/FolderUsesContract.h"

class QListWidget;

namespace mb {

// ZK196S03: every use of the photos of one photo folder.
class FolderUsesScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(FolderUsesContract::name);

    FolderUsesScreen(ScreenContext& context, const FolderUsesContract::Args& args,
                     std::shared_ptr<const volumes::DriveTable> drives, QWidget* parent = nullptr);
    static ScreenFactory factory(std::shared_ptr<const volumes::DriveTable> drives);

private:
    void rightClicked();

    // Its lines match the rows of list_ one to one; rightClicked relies on that.
    photolink::FolderUses uses_;
    QListWidget* list_ = nullptr;
};

} // namespace mb
