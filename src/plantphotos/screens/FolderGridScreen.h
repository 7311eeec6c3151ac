#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "photostore/screens/FolderPages.h"
#include "plantphotos/screens/FolderGridContract.h"

class QLineEdit;

namespace mb {

class ViewerPicture;

// ZK100S56 "Thumbnails - ZK100S56": a folder's files twenty to a page, the
// clicked one shown large and handed back by "Use this".
class FolderGridScreen : public Screen, private photostore::ThumbnailHost {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(FolderGridContract::name);
    FolderGridScreen(ScreenContext& context, const FolderGridContract::Args& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    int nowShowing() const override { return chosen_; }
    void setNowShowing(int row) override { chosen_ = row; }
    int noOfPics() const override { return int(args_.files.size()); }
    bool showRow(int row) override;

    QString fileOf(int row) const;

    FolderGridContract::Args args_;
    int chosen_ = 0; // the clicked cell's row, 0 none
    photostore::FolderPages* pages_ = nullptr;
    ViewerPicture* picture_ = nullptr;
    QLineEdit* name_ = nullptr;
};

} // namespace mb
