#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "photostore/ThumbGrid.h"
#include "photostore/screens/Thumbs22.h"
#include "plantphotos/ListThumbnails.h"
#include "plantphotos/screens/ListThumbnailsContract.h"

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace mb {
namespace volumes {
class DriveTable;
}
namespace photostore {
class PhotoFinder;
class ThumbnailPool;
} // namespace photostore
class ViewerPicture;

// ZK604S22 "Thumbnails - ZK604S22": the disk photos of the plants the
// calling window lists, a grid of thumbnails fitting the window and one
// photo large, which can fill the window and be turned for viewing.
class ListThumbnailsScreen : public Screen, private photostore::Thumbs22Host {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(ListThumbnailsContract::name);
    // The space beside and below the grid: the details column and the button rows.
    static constexpr int kSideWidth = 380;
    static constexpr int kBarHeight = 90;

    ListThumbnailsScreen(ScreenContext& context, const ListThumbnailsContract::Args& args,
                         std::shared_ptr<const volumes::DriveTable> drives, QWidget* parent = nullptr);
    ~ListThumbnailsScreen() override;
    static ScreenFactory factory(std::shared_ptr<const volumes::DriveTable> drives);

    const photostore::Grid& grid() const { return grid_; }
    bool maximised() const { return maximised_; }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // ThumbnailHost and Thumbs22Host; rows count from 1 over the whole list.
    int nowShowing() const override { return nowShowing_; }
    void setNowShowing(int row) override { nowShowing_ = row; }
    int noOfPics() const override { return int(entries().size()); }
    qint64 picnoOf(int row) const override;
    const Session& thumbSession() const override { return session(); }
    Prompter& thumbPrompter() const override { return prompter(); }
    photostore::Thumbs22Row entry(int row) const override;
    void showLarge(const QImage& image) override;
    void showLargeFile(const QString& localFile) override;
    void setPlantDets(const QString& text) override;
    void setPicfDets(const QString& text) override;
    void setPaxfna(const QString& localFile) override { paxfna_ = localFile; }
    photostore::PhotoFile findPhoto(const photostore::PhotoRecord& photo) override;

    const QVector<plantphotos::ListThumb>& entries() const { return builder_->list().entries; }
    void build();
    void activate();
    void buildMore();
    void listBuilt();       // once the whole list is read: its one warning
    void showPage(int row); // the page that holds the row
    void page(photostore::PageButton which);
    void setView(bool full);

    std::shared_ptr<const volumes::DriveTable> drives_;
    std::shared_ptr<photostore::PhotoFinder> finder_;
    std::unique_ptr<photostore::ThumbnailPool> pool_;
    QString thumbFolder_;
    // The list is built in parts: what a page shows before it shows, the
    // rest in idle moments on the screen's clock.
    std::unique_ptr<plantphotos::ListThumbsBuilder> builder_;
    std::unique_ptr<Timer> building_;
    photostore::Grid grid_{.cols = 1, .rows = 1};
    int nowShowing_ = 1;
    bool maximised_ = false;
    bool activated_ = false;
    bool built_ = false;
    QString paxfna_;

    photostore::ThumbnailPage* page_ = nullptr;
    ViewerPicture* picture_ = nullptr;
    QPlainTextEdit *plantDets_ = nullptr, *picfdets_ = nullptr;
    QLineEdit* picid_ = nullptr;
    QPushButton *first_ = nullptr, *prevPage_ = nullptr, *nextPage_ = nullptr, *last_ = nullptr;
    QPushButton *prev_ = nullptr, *next_ = nullptr, *maximise_ = nullptr, *minimise_ = nullptr;
    QVector<QWidget*> viewControls_;
};

} // namespace mb
