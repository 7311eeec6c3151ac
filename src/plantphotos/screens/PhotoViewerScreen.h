#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "plantphotos/screens/PhotoViewerContract.h"
#include "plantphotos/screens/PhotoZoomContract.h"
#include "platform/volumes/DriveTable.h"

#include <memory>

class QLineEdit;

namespace mb {

class ViewerPicture;

// ZK100S07 "Plant Photos  - ZK100S07": the photo of one photo record, from
// its stored picture or its file wherever the drives now hold it.
class PhotoViewerScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PhotoViewerContract::name);

    PhotoViewerScreen(ScreenContext& context, const OnePhotoArgs& args,
                      std::shared_ptr<const volumes::DriveTable> drives, QWidget* parent = nullptr);
    static ScreenFactory factory(std::shared_ptr<const volumes::DriveTable> drives);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void showPhoto();

    std::shared_ptr<const volumes::DriveTable> drives_;
    qint64 picno_ = 0;
    bool showtruepath_ = false;
    bool storedShown_ = false;
    ViewerPicture* picture_ = nullptr;
    QLineEdit* path_ = nullptr;
};

// ZK100S25: one photo file over the whole screen, without a title bar;
// only its Close button closes it. Its window is the viewer's: it is listed,
// translated and placed under ZK100S07's name, and the place it keeps for
// the viewer is its normal one, never the full screen.
class PhotoZoomScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PhotoZoomContract::name);

    PhotoZoomScreen(ScreenContext& context, const PhotoZoomContract::Args& args, QWidget* parent = nullptr);
    static ScreenFactory factory();
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QRect normal_; // the viewer's place, as restored
    bool saved_ = false;
};

} // namespace mb
