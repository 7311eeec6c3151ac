#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "gardenphotos/AreaPhotoList.h"
#include "gardenphotos/GardenPhotoBrowserGrid.h"
#include "gardenphotos/GardenPhotoBrowserLookups.h"
#include "gardenphotos/GardenPhotoBrowserStart.h"
#include "gardenphotos/PhotoSeasons.h"
#include "gardenphotos/screens/GardenPhotoBrowserContract.h"
#include "photostore/ThumbGrid.h"
#include "photostore/screens/ThumbnailPage.h"
#include "plantdata/DrivesAndGuide.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace mb {

namespace photostore {
class PhotoFinder;
class ThumbnailPool;
} // namespace photostore
namespace gardenphotos {
class PhotoDateScan;
}

class DateBox;
class Launcher;
class LinkOpener;
class ShortcutMenu;
class Timer;
class ViewerPicture;

// ZK605S01 "Garden Photos - ZK605S01": the photos of a garden area, of the
// areas under a division heading or of a whole garden, as a list and a grid
// of thumbnails fitted to the window beside one large picture, grouped by
// the gardener's seasons or by years; photos are added, put in order,
// viewed, detailed, edited and placed in web projects from here. Opened by
// a main window, which names itself, or as the program ZK605 on its own.
class GardenPhotoBrowserScreen : public Screen, private photostore::ThumbnailHost {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(GardenPhotoBrowserContract::name);
    static inline const QString kTitle = QStringLiteral("Garden Photos - ZK605S01");

    GardenPhotoBrowserScreen(ScreenContext& context, const GardenPhotoBrowserContract::Args& args,
                             std::shared_ptr<const volumes::DriveTable> drives, ShortcutMenu* menu,
                             Launcher* launcher = nullptr, LinkOpener* links = nullptr,
                             QWidget* parent = nullptr);
    ~GardenPhotoBrowserScreen() override;
    // Without a launcher videos go to the desktop through a process launcher
    // of its own; without `links` the user guide opens on the desktop.
    static ScreenFactory factory(std::shared_ptr<const volumes::DriveTable> drives, ShortcutMenu* menu,
                                 Launcher* launcher = nullptr, LinkOpener* links = nullptr);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override; // Esc is the Web Options button

private:
    // ThumbnailHost: rows of the photo list.
    int nowShowing() const override { return nowShowing_; }
    void setNowShowing(int row) override { nowShowing_ = row; }
    int noOfPics() const override { return list_.noOfPics(); }
    bool showRow(int row) override;
    qint64 picnoOf(int row) const override;
    bool loneRowKeepsPrev() const override { return true; }

    // Frame (GardenPhotoBrowserScreen.cpp).
    void build();
    void buildSelection(QWidget* top);
    void buildSeasons(QWidget* top);
    void buildActions(QWidget* top);
    void start(const GardenPhotoBrowserContract::Args& args);
    void relayout();
    void closeButton();
    void armTimer(const QString& code, int ms);
    void runTimer();
    bool leaving(bool quitting);
    qint64 grnoAt(int row) const;
    qint64 areaAt(int row) const;
    int gardenerRow() const;
    int areaRow() const;
    gardenphotos::AreaPhotoRow selected() const;
    int selectedRow() const;

    // List, grid and large picture (GardenPhotoBrowserGridPart.cpp).
    void fillpics();
    void initpics();
    void showPage(int row);
    void firstPic();
    void movePage(photostore::PageButton button);
    void listClick(int row);
    void showLarge(const gardenphotos::AreaPhotoRow& row);
    // The finder of the session's folders as they stand now: the adder may
    // have added one.
    void followFolders();
    void pictureClick();
    void playVideo(qint64 picno);
    void setMaximised(bool on);
    void setvizmaxmin();
    void setviznavbutts(bool on);
    void setvizallpics();
    void refreshThumbnail();
    QImage tilePicture(int row) const;
    QString tileName(int row) const;

    // Gardener and area (GardenPhotoBrowserSelection.cpp).
    // Grindx lists the session's gardeners, or the gardens with photos only.
    void fillGardeners(bool withPhotosOnly = false);
    // The keys of the gardens with photos while they are listed, for the
    // children that list gardeners; empty while every gardener is listed.
    QList<qint64> listedOnly() const;
    int fillAreas(int grRow);
    void gardenerChanged(int row);
    void areaChanged();
    void setdivider();
    void stepGardener(int by);
    void stepArea(int by);
    void typed(const QString& text);
    void chooseMatch(int row);
    void allAreas(bool on);
    void photosOnly(bool on);
    void editGardens();
    void gardenerNotes();
    void areaNotes();
    void editNotes(const std::function<std::optional<gardenphotos::NotesSubject>(QString*)>& read,
                   const std::function<void(const QString&)>& store);

    // Seasons and years (GardenPhotoBrowserSeasons.cpp).
    gardenphotos::SeasonView view() const;
    void setView(gardenphotos::SeasonView v);
    void viewChanged();
    bool buildSeasonTable(gardenphotos::SeasonView v);
    bool fillseasons(gardenphotos::SeasonView v);
    void showSeasons();
    void chooseSeason(int row);
    void moveSeason(const gardenphotos::SeasonMove& m);
    void setvizsesns(bool on);
    void goYear();
    void editSpringDate();
    void scanDates();
    void scanStep();
    QDate springField() const;
    void setSpringField(const QDate& d);

    // Photo actions and web projects (GardenPhotoBrowserActions.cpp).
    void addPhoto();
    void nudge(int direction);
    bool openEditor(bool diskOnly);
    void editPhoto(bool diskOnly);
    void viewPhoto();
    void showDetails();
    void pictureMenu();
    void webOptions();
    QString projectLine(const QString& gone);
    bool chosenPhoto(qint64& headRecno, QString& oleflag, bool tellMissing);
    bool menuPhoto(qint64& headRecno, QString& oleflag); // "Select an Image" first
    void chooseProject();
    void insertInProject(qint64 picno, qint64 headRecno);
    void appendToProject(qint64 picno, qint64 headRecno);
    void viewProject();
    // Where the web project's builder opens, its composer starting a photo's
    // garden-area link there: the gardener and area shown, else the
    // program's chosen ones.
    std::pair<qint64, qint64> builderPlace() const;
    void backFromAdder();
    void afterFolderRepair();
    void reselect(qint64 grno, qint64 gnareacd, qint64 picno, bool runArea);

    std::shared_ptr<const volumes::DriveTable> drives_;
    plantdata::DrivesAndGuide guide_;
    std::shared_ptr<photostore::PhotoFinder> finder_;
    std::unique_ptr<photostore::ThumbnailPool> pool_;
    ShortcutMenu* menu_ = nullptr;
    Launcher* launcher_ = nullptr;
    std::unique_ptr<Launcher> ownLauncher_;
    std::unique_ptr<ShortcutMenu> ownMenu_;
    std::unique_ptr<Timer> pictimer_;
    std::unique_ptr<Timer> scanTimer_;
    std::unique_ptr<gardenphotos::PhotoDateScan> scan_;
    std::unique_ptr<Progress> scanProgress_;

    gardenphotos::BrowserEntry entry_;
    // The rows of Grindx and Areaindx: the session's gardener list as it was
    // when shown (or the gardens with photos), and the chosen gardener's
    // areas. The browser's gardener and area are these rows at the pickers'
    // choice, whatever another screen fills into the session meanwhile.
    PickList gardeners_;
    bool withPhotosListed_ = false; // gardeners_ are the gardens with photos
    PickList areas_;
    qint64 picno_ = 0; // the photo chosen last
    QString thumbFolder_;
    gardenphotos::AreaPhotoList list_;
    photostore::Grid grid_;
    gardenphotos::SeasonTable seasonTable_;
    QVector<gardenphotos::SeasonListRow> seasons_;
    int nowShowing_ = 1;
    bool initCycle_ = true;
    bool maximised_ = false;
    int picsx_ = 0;
    QString cPaxFna_;
    QString timercode_;
    qint64 oProjNo_ = 0;
    qint64 lastProjNo_ = 0, lastPageNo_ = 0;
    // What the photo adder and the details panel handed back, for the timer.
    struct Returned {
        qint64 wfPicno = 0;
        bool wasDeleted = false;
        bool wasChanged = false;
        qint64 oGrno = 0, oGnareacd = 0; // the gardener and area handed to the adder
        qint64 grno = 0, gnareacd = 0;   // and those it handed back
    } wf605_;

    QComboBox* grindx_ = nullptr;
    QComboBox* areaindx_ = nullptr;
    QLineEdit* selarname_ = nullptr;
    QLineEdit* typeText_ = nullptr;
    QLabel* noMatches_ = nullptr;
    QLabel* found_ = nullptr;
    QListWidget* arx_ = nullptr;
    QCheckBox* allGnas_ = nullptr;
    QCheckBox* withPics_ = nullptr;
    QButtonGroup* og1_ = nullptr;
    QComboBox* seasonsx_ = nullptr;
    DateBox* springdate_ = nullptr;
    QLineEdit* goToYear_ = nullptr;
    QListWidget* picsindx_ = nullptr;
    QLabel* spaceMsg_ = nullptr;
    QLineEdit* picid_ = nullptr;
    QLineEdit* picowner_ = nullptr;
    ViewerPicture* image1_ = nullptr;
    photostore::ThumbnailPage* page_ = nullptr;
    QVector<QWidget*> selectionControls_; // hidden while the picture is maximised
    QVector<QWidget*> seasonControls_;
    QVector<QWidget*> areaOnlyControls_; // hidden while All lists the whole garden
    QVector<QWidget*> navControls_;
    QVector<QWidget*> photoButtons_;
};

} // namespace mb
