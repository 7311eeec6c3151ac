#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "photostore/screens/ThumbnailPage.h"
#include "plantdata/DrivesAndGuide.h"
#include "plantphotos/PhotoList.h"
#include "plantphotos/PhotoPaging.h"
#include "plantphotos/ShownPhoto.h"
#include "plantphotos/SpecimenChoices.h"
#include "plantphotos/screens/PlantPhotosContract.h"
#include "platform/browser/Browser.h"
#include "platform/volumes/DriveTable.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace mb {

namespace photostore {
class PhotoFinder;
class ThumbnailPool;
} // namespace photostore

class Launcher;
class LinkOpener;
class ShortcutMenu;
class ViewerPicture;

// ZK604S15 "ZK604S15 - Plant Photographs": the photos of one plant, or of
// one of its specimens, as a list and as pages of fifteen thumbnails, with
// their order, main and label marks, and the photo shown large.
class PlantPhotosScreen : public Screen, private photostore::ThumbnailHost {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PlantPhotosContract::name);

    PlantPhotosScreen(ScreenContext& context, const PlantPhotosContract::Args& args,
                      std::shared_ptr<const volumes::DriveTable> drives, ShortcutMenu* menu,
                      LinkOpener* links = nullptr, Launcher* launcher = nullptr, BrowserFactory browser = {},
                      QWidget* parent = nullptr);
    ~PlantPhotosScreen() override;
    // `links` opens the user guide's pages, `launcher` the video player,
    // `browser` makes the pane that shows an internet photo's page; none:
    // the desktop's opener, a real process and a browser that loads nothing.
    static ScreenFactory factory(std::shared_ptr<const volumes::DriveTable> drives, ShortcutMenu* menu,
                                 LinkOpener* links = nullptr, Launcher* launcher = nullptr,
                                 BrowserFactory browser = {});
    BrowserView* browser() const { return browser_.get(); }
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // ThumbnailHost: rows are positions of the thumbnail list.
    int nowShowing() const override { return position_; }
    void setNowShowing(int row) override { position_ = row; }
    int noOfPics() const override { return list_.noOfPics(); }
    bool showRow(int row) override;
    qint64 picnoOf(int row) const override;

    void build();
    void fillsmns();
    void fillpics();
    void chooseLine(int line);
    void listClick();
    void showPage(int position);
    void showNoPhoto();
    void showDiskPhoto(const plantphotos::ShownPhoto& photo);
    // The finder of the session's folders as they stand now.
    photostore::PhotoFinder& finder();
    void movePage(photostore::PageButton button);
    void moveLine(plantphotos::LineButton button);
    void chooseSpecimen(int row);
    void showSpecimenLocation(int row);
    void stepSpecimen(int by);
    void nudge(int direction);
    void mark(bool label);
    void view();
    void playVideo(qint64 picno);
    void refreshThumbnail();
    void webOptions();
    // The chosen line and its photo, kept over a child screen.
    struct Remembered {
        int line = 1;
        qint64 picno = 0;
    };
    Remembered remember() const;
    // Reads the list again and stands on the remembered photo, or on the
    // one a child added, or on the remembered line.
    void rechoose(const Remembered& was, qint64 newPicno);
    // Closes the screen when the child asked the program to go back or quit.
    bool leaving(bool quitting);
    // True, after saying so, when the other program deleted the plant: the
    // adding commands' message, or the quick edit's.
    bool plantGone(bool quickEdit);
    // True, after the timed notice naming `kind` ("Web", "Disk"), when the
    // plant's link to the photo has gone.
    bool linkGone(const QString& kind, qint64 picno);
    void addPhoto();
    void addWebPhoto();
    void editSpecimen();
    void addSpecimen();
    void editPhoto();
    // The garden photo editor of photo `picno`, on the caller's place.
    bool openGardenEditor(qint64 picno, int plantoption);
    void quickEdit();
    void chooseProject();
    int line() const;
    QImage slotPicture(int position) const;

    // Gives whether the page shows in the pane.
    bool showWebPhoto(const QString& address);

    std::shared_ptr<const volumes::DriveTable> drives_;
    plantdata::DrivesAndGuide guide_;
    std::shared_ptr<photostore::PhotoFinder> finder_;
    std::unique_ptr<photostore::ThumbnailPool> pool_;
    qint64 plantno_ = 0;
    qint64 grno_ = 0, gnareacd_ = 0; // where a new garden link starts
    // The caller's place as it handed it, where the garden photo editors and
    // the web project's builder open.
    qint64 callerGrno_ = 0, callerGnareacd_ = 0;
    qint64 picno_ = 0; // the photo of the chosen line
    ShortcutMenu* menu_ = nullptr;
    Launcher* launcher_ = nullptr;
    std::unique_ptr<ShortcutMenu> ownMenu_;
    qint64 projno_ = 0; // the web project photos are placed in, 0 none
    qint64 lastProjno_ = 0, lastPageNo_ = 0;
    QString thumbFolder_;
    QVector<plantphotos::SpecimenChoice> specimens_;
    plantphotos::PhotoList list_;
    int position_ = 0;
    bool pageStale_ = true;
    bool changedByPress_ = false; // the press of a click moved the line; its release adds nothing
    qint64 refreshing_ = 0;       // the photo whose thumbnail is being made again
    QString ownedBy_;
    // The full path of the disk photo shown: where it was found, else where
    // it should be; empty for any other line.
    QString shownPath_;

    QComboBox* specimenBox_ = nullptr;
    QLabel* locationLabel_ = nullptr;
    QLineEdit* location_ = nullptr;
    QListWidget* lines_ = nullptr;
    ViewerPicture* picture_ = nullptr;
    std::unique_ptr<BrowserView> browser_;
    QPlainTextEdit* fileBox_ = nullptr;
    QPlainTextEdit* desc_ = nullptr;
    QLineEdit* picid_ = nullptr;
    QLineEdit* picid15_ = nullptr;
    QLineEdit* owner_ = nullptr;
    QLabel* help_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* vfs_ = nullptr;
    QPushButton* web_ = nullptr;
    QVector<QPushButton*> pageButtons_;
    photostore::ThumbnailPage* page_ = nullptr;
};

} // namespace mb
