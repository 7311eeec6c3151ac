#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "photostore/screens/WebThumbs.h"
#include "webprojects/PageComposer.h"
#include "webprojects/screens/PhotoPlaceContract.h"

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace mb {

namespace photostore {
class ThumbnailPool;
}
namespace volumes {
class DriveTable;
}

// ZK100S74 "Insert a new image": a web project's pages one at a time as
// thumbnails; the user chooses a photo of the page and where the new photo
// goes beside it, or adds an empty page at the end. The caller places the
// photo from the page, seq and side handed back.
class PhotoPlaceScreen : public Screen, private photostore::Thumbs74Host {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PhotoPlaceContract::name);

    PhotoPlaceScreen(ScreenContext& context, std::shared_ptr<const volumes::DriveTable> drives,
                     const PhotoPlaceContract::Args& args, QWidget* parent = nullptr);
    ~PhotoPlaceScreen() override;
    static ScreenFactory factory(std::shared_ptr<const volumes::DriveTable> drives);

    webprojects::PageComposer& pages() { return *pages_; }
    photostore::ThumbnailPool* pool() const { return pool_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    int nowShowing() const override { return nowShowing_; }
    void setNowShowing(int row) override { nowShowing_ = row; }
    int noOfPics() const override { return pages_->noOfPics(); }
    qint64 picnoOf(int row) const override;
    std::optional<photostore::Thumbs74Photo> thumbs74Photo(int row) const override;
    void setSelPicSeq(qint64 seq) override { selPicSeq_ = seq; }
    void setPicfDets(const QString& text) override;

    void goToPage(int index);
    void showPage();
    void place(webprojects::PlaceButton button);
    void addPage();

    std::shared_ptr<const volumes::DriveTable> drives_;
    std::unique_ptr<webprojects::PageComposer> pages_;
    std::unique_ptr<photostore::ThumbnailPool> pool_;
    QString thumbPath_;
    int nowShowing_ = 0;
    qint64 selPicSeq_ = 0;
    photostore::ThumbnailPage* grid_ = nullptr;
    QPushButton* firstPage_ = nullptr;
    QPushButton* prevPage_ = nullptr;
    QPushButton* nextPage_ = nullptr;
    QPushButton* lastPage_ = nullptr;
    QLineEdit* pageId_ = nullptr;
    QLineEdit* pageDesc_ = nullptr;
    QLineEdit* picfdets_ = nullptr;
    QPushButton* before_ = nullptr;
    QPushButton* after_ = nullptr;
    QPushButton* atTop_ = nullptr;
    QPushButton* atEnd_ = nullptr;
};

} // namespace mb
