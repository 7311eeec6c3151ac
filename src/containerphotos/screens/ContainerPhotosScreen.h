#pragma once

#include "containerphotos/FillPickers.h"
#include "containerphotos/PhotoListing.h"
#include "containerphotos/TileArea.h"
#include "containerphotos/screens/ContainerPhotosContract.h"
#include "frame/screens/ProgramServices.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "photostore/ThumbGrid.h"
#include "photostore/screens/ThumbnailPage.h"
#include "plantdata/DrivesAndGuide.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mb {

namespace photostore {
class PhotoFinder;
class ThumbnailPool;
} // namespace photostore

class Launcher;
class ShortcutMenu;
class Timer;
class ViewerPicture;

namespace containerphotos {

// ZK629S03 "Container Photos - ZK629S03": the photos of container fills,
// narrowed by container type, container, item and fill, as a list and as
// pages of thumbnails beside one large photo, with the commands on the
// chosen photo. Modeless; every activation returns it to the view it was
// opened on.
class ContainerPhotosScreen : public Screen, private photostore::ThumbnailHost {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(ContainerPhotosContract::name);

    ContainerPhotosScreen(ScreenContext& context, const ContainerPhotosContract::Args& args,
                          const ProgramServices& services, QWidget* parent = nullptr);
    ~ContainerPhotosScreen() override;
    static ScreenFactory factory(const ProgramServices& services);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void onChildClosed(const QString& code) override;

private:
    // ThumbnailHost: rows are lines of the photo list, from 1.
    int nowShowing() const override { return nowShowing_; }
    void setNowShowing(int row) override { nowShowing_ = row; }
    int noOfPics() const override { return int(listing_.photos.size()); }
    bool showRow(int row) override;
    qint64 picnoOf(int row) const override;
    bool loneRowKeepsPrev() const override { return true; }

    void build();
    void buildCommands(QWidget* holder);
    // The start view: type "All", then the container, item and fill given at opening.
    void startView();
    void preselect();
    // A modal child has closed: the start view now, before the command goes
    // on, and not again at the focus step that follows.
    void returned();

    // The cascade.
    void chooseType();
    void chooseContainer();
    void chooseItem();
    void chooseFill();
    void stepList(QWidget* list, int by);
    void setPicker(QListWidget* list, const QVector<PickLine>& lines);
    void setRow(QListWidget* list, int row); // without running the list's choice
    void setContents(const QVector<ContentLine>& lines);
    FillKey chosenFill() const;

    // The photo list and its pages.
    void fillpics(bool firstPage = true);
    void listClick(int line);
    void showPage(int row); // the page that holds the row
    void choose(int row);
    void firstPage();
    void pageButton(photostore::PageButton which);
    void stepPhoto(bool forward);
    void setMaximised(bool on);
    void imageClicked();
    void playVideo(qint64 picno);
    void regrid();
    void setNavVisible(bool on);
    void refreshJob();
    int chosenLine() const; // from 1; 0 none or the placeholder
    const ListedPhoto* chosen() const;
    QImage tilePicture(int row) const;

    // Commands.
    void addPhoto();
    void editPhoto();
    void view();
    void showDetails();
    void webOptions();
    void chooseProject();
    void refreshThumbnail(const ListedPhoto& photo);
    // The finder of the session's folders as they stand now.
    photostore::PhotoFinder& finder();
    bool headRowMissing(const ListedPhoto& photo);

    ProgramServices services_;
    std::shared_ptr<const volumes::DriveTable> drives_;
    std::shared_ptr<photostore::PhotoFinder> finder_;
    std::unique_ptr<photostore::ThumbnailPool> pool_;
    std::unique_ptr<ShortcutMenu> ownMenu_;
    ShortcutMenu* menu_ = nullptr;
    plantdata::DrivesAndGuide guide_;
    std::unique_ptr<Timer> timer_;
    ContainerPhotosContract::Args go_;
    QString thumbFolder_;

    QVector<PickLine> types_, pots_, items_, fills_;
    QVector<FillKey> used_;
    Listing listing_;
    photostore::Grid grid_;
    int nowShowing_ = 0;
    bool maximised_ = false;
    bool restored_ = false;  // the start view stands for the activation that comes next
    bool focusDone_ = false; // and for the focus step that comes next
    bool deferred_ = false;  // the start view is being chosen: the photo list waits
    QString cPaxFna_;
    int picsx_ = 0;
    bool detailsDeleted_ = false;
    qint64 refreshing_ = 0;
    qint64 projno_ = 0;
    qint64 wpLastProjNo_ = 0, wpLastPageNo_ = 0;

    QComboBox* types_box_ = nullptr;
    QListWidget* pots_list_ = nullptr;
    QListWidget* items_list_ = nullptr;
    QListWidget* fills_list_ = nullptr;
    QListWidget* contents_ = nullptr;
    QListWidget* pics_ = nullptr;
    QLabel* spaceMsg_ = nullptr;
    ViewerPicture* image_ = nullptr;
    QLineEdit* picid_ = nullptr;
    QPushButton* maximise_ = nullptr;
    QPushButton* minimise_ = nullptr;
    QPushButton* first_ = nullptr;
    QVector<QWidget*> navigation_; // hidden while there is no photo
    QVector<QWidget*> whenNormal_; // hidden while the photo is enlarged
    photostore::ThumbnailPage* page_ = nullptr;
};

} // namespace containerphotos

} // namespace mb
