/*
 * Declares the screen that keeps one paths row as read at opening and reports through its
 * contract's result whether the row was changed or removed.
 */
#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "photostore/PhotoFolders.h"
#include "photostore/screens/PhotoFolderContract.h"

class QCheckBox;
class QLineEdit;

namespace mb {

// ZK100S62: repairs, deletes or merges one photo folder.
class PhotoFolderScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PhotoFolderContract::name);

    PhotoFolderScreen(ScreenContext& context, const PhotoFolderContract::Args& args,
                      QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    void answer(photostore::FolderAnswer a);
    void save();
    void remove();
    void merge();
    void review(const photostore::MergePlan& plan);

    photostore::FolderInfo info_;
    // The path as first read; path_ may differ from it once the user edits.
    QString odesc_;
    QLineEdit* path_ = nullptr;
    // Never shown; they hold the row's flags for save().
    QCheckBox *pathP_ = nullptr, *pathD_ = nullptr, *mainP_ = nullptr, *mainD_ = nullptr;
};

} // namespace mb
