/*
 * Lets a user work through the pages of one web project, with a PageComposer behind the screen as
 * the source of its photo count. The thumbnail widget and the screen depend on each other through
 * the private host overrides: the widget asks by row number, and both sides share nowShowing_.
 * Widgets, preview and timer state stay in the screen, while the drives, menu, launcher and links
 * come from outside through PageComposerServices.
 */
#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenHelpWiring.h"
#include "frame/screens/ScreenOpener.h"
#include "photostore/screens/WebThumbs.h"
#include "plantdata/DrivesAndGuide.h"
#include "platform/clock/Clock.h"
#include "webprojects/PageComposer.h"
#include "webprojects/screens/PageComposerContract.h"

#include <QImage>

#include <memory>

// The header holds these widgets only by pointer, so their names are enough here; code that calls
// into them has to include the Qt headers itself.
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace mb {

class Launcher;
class LinkOpener;
class ShortcutMenu;

namespace photostore {
class PhotoFinder;
class ThumbnailPool;
struct ThumbResult;
} // namespace photostore
namespace volumes {
class DriveTable;
}

// The three raw pointers are borrowed and start null, so whoever fills them in must keep the
// objects alive as long as a screen uses them. The drive table is shared instead, so each copy of
// this struct keeps it alive by itself.
struct PageComposerServices {
    std::shared_ptr<const volumes::DriveTable> drives;
    ShortcutMenu* menu = nullptr;
    Launcher* launcher = nullptr;
    LinkOpener* links = nullptr;
};

// ZK642S03: one page of a web project at a time, its photos as a list and
// a grid of thumbnails three wide, a preview of the selected one with its
// web title and description; the photos arranged, added, linked and
// composed, the pages added and removed. Every change is written at once.
class PageComposerScreen : public Screen, private photostore::Thumbs42Host {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PageComposerContract::name);

    PageComposerScreen(ScreenContext& context, PageComposerServices services,
                       const PageComposerContract::Args& args, QWidget* parent = nullptr);
    // Declared here and defined elsewhere because ShortcutMenu and ThumbnailPool are only named in
    // this header, and a unique_ptr needs the full type at the point where it deletes its object.
    ~PageComposerScreen() override;
    // Takes the services by value, so the returned factory can hold a copy that outlasts the
    // caller's own.
    static ScreenFactory factory(PageComposerServices services);

    // Dereferences composer_ without a check, so it may be called only once the composer has been
    // made.
    webprojects::PageComposer& composer() { return *composer_; }
    bool showThumbs() const { return showThumbs_; }
    QString thumbPath() const { return thumbPath_; }
    int rotation() const { return rotation_; }
    // Lends the pool without giving up ownership; the pointer is null as long as no pool has been
    // made, so callers must test it.
    photostore::ThumbnailPool* pool() const { return pool_.get(); }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // ThumbnailHost
    int nowShowing() const override { return nowShowing_; }
    void setNowShowing(int row) override { nowShowing_ = row; }
    // Asks the composer anew on each call, so the count follows photos added or removed without a
    // second copy to keep in step.
    int noOfPics() const override { return composer_->noOfPics(); }
    qint64 picnoOf(int row) const override;
    // Thumbs42Host
    std::optional<photostore::Thumbs42Photo> thumbs42Photo(int row) const override;
    QString locatePhoto(int row) override;
    void showLarge(const photostore::Thumbs42Large& large) override;
    void selectListRow(int row) override;
    void showPicdata(int line) override;
    void listStep(int line) override;

    void build();
    void findThumbFolder();
    void refresh(int line);
    void fillList();
    void showGrid();
    QImage tilePicture(int row) const;
    QString stillOf(const webprojects::ComposerPhoto& p) const;
    void selectLine(int line);
    void lineClicked(int line);
    void setPreview(const QImage& image);
    int currentLine() const;
    void goToPage(int index);
    void showPageData();
    void setPageButtons();
    void setRotation(int degrees);
    void thumbnailMenu(int row);
    void timerFired();
    void refreshThumbnail(qint64 picno);
    void thumbnailReady(const photostore::ThumbResult& r);

    // arranging
    void nudge(bool up);
    void move(bool next);
    void removePhoto();
    void savePhoto();
    void savePageTitle();
    void addPage();
    void removePage();
    void browsePages();
    bool askUnsaved();

    // adding, linking, composing, viewing
    void add();
    void addMore();
    void getVideoPhoto();
    void link();
    void unlinkPhoto();
    void compose(bool showLinks);
    void view();
    void showDetails();
    void edit();
    QString pickFile();
    QString photoPath(const webprojects::ComposerPhoto& p) const;

    PageComposerServices services_;
    plantdata::DrivesAndGuide guide_;
    struct {
        qint64 grno = 0, gnareacd = 0;
    } place_;                  // where a photo's garden-area link and a plant's photo editor start; 0 0 none
    qint64 finderPlantno_ = 0; // the plant whose genus its finders start on; 0 the plant in hand's
    ScreenHelp screenHelp_;
    // A menu owned by the screen and freed with it, unlike services_.menu, which is borrowed.
    std::unique_ptr<ShortcutMenu> ownMenu_;
    std::unique_ptr<webprojects::PageComposer> composer_;
    // Shared and read-only, so others can hold the same finder without being able to change it
    // through this pointer.
    std::shared_ptr<const photostore::PhotoFinder> finder_;
    // Members are destroyed in reverse order, so the pool goes before the finder and the composer
    // declared above it. Keep that order when adding members.
    std::unique_ptr<photostore::ThumbnailPool> pool_;
    std::unique_ptr<Timer> timer_;
    QString timercode_;
    qint64 refreshPicno_ = 0;
    int failedThumbs_ = 0;
    int awaitedThumbs_ = 0;
    QString thumbPath_;
    bool showThumbs_ = false;
    // Read and written by the thumbnail widget through nowShowing and setNowShowing, so a change
    // made here is seen there too.
    int nowShowing_ = 1;
    int rotation_ = 0;
    QImage previewImage_;
    bool initCycle_ = true;
    bool selecting_ = false;

    // From here on the widgets are plain pointers, null until they are made; in Qt a parent widget
    // deletes its children.
    photostore::ThumbnailPage* page_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* preview_ = nullptr;
    QLabel* vidArrow_ = nullptr;
    QPushButton* getVidPhoto_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* prev_ = nullptr;
    QPushButton* firstPage_ = nullptr;
    QPushButton* prevPage_ = nullptr;
    QPushButton* nextPage_ = nullptr;
    QPushButton* lastPage_ = nullptr;
    QLineEdit* pageId_ = nullptr;
    QLineEdit* pageTitle_ = nullptr;
    QPushButton* savePage_ = nullptr;
    QLineEdit* picTitle_ = nullptr;
    QPlainTextEdit* picDesc_ = nullptr;
    QPushButton* savePhoto_ = nullptr;
    QLineEdit* tnsPath_ = nullptr;
    QCheckBox* enableMove_ = nullptr;
    QCheckBox* lockMove_ = nullptr;
    QLineEdit* linkLine_ = nullptr;
    QLineEdit* photoLine_ = nullptr;
    QLineEdit* fileLine_ = nullptr;
    QPushButton* link_ = nullptr;
    QPushButton* unlink_ = nullptr;
    QPushButton* compose_ = nullptr;
    QPushButton* showLinks_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace mb
