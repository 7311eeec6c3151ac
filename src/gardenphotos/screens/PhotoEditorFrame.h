#pragma once

#include "frame/screens/Screen.h"
#include "gardenphotos/EditorLists.h"
#include "gardenphotos/EditorNames.h"
#include "gardenphotos/PhotoNotes.h"
#include "gardenphotos/RectangleEdits.h"
#include "photostore/PhotoFinder.h"
#include "plantdata/DrivesAndGuide.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace mb {
class LinkOpener;
class PhotoPickersBox;
class RectangleMarking;
class RectanglePhoto;
class ShortcutMenu;
namespace volumes {
class DriveTable;
}

// What the garden and the container photo editors share: the window with
// its common row (Unlink, help, balloons, user guide, Close), two pages
// without tabs, the photo control with its marking and the rectangle list
// with its Add, Change and Delete for page 1 (which each editor lays out),
// the photo found and shown, the title and notes page, and the close that
// asks before unsaved notes are lost. Each editor hands the frame its photo.
class PhotoEditorFrame : public Screen {
    Q_OBJECT
public:
    // The photo control at the window's design size: stored rectangles are
    // in these co-ordinates, the control's top-left their origin.
    static constexpr int kDesignWidth = 800;
    static constexpr int kDesignHeight = 600;
    static constexpr int kMargin = 6;

    struct Options {
        QString caption;
        QString guideCode;  // the user-guide page
        QString unlinkName; // the object names of the Unlink and help buttons
        QString helpName;
        QString rectListName;     // the object name of page 1's rectangle list
        bool tutorial = false;    // a Tutorial button while one runs
        bool placeAndSets = true; // page 2 edits the location, photo set and talk set
    };

    ~PhotoEditorFrame() override;

    RectanglePhoto* photo() const { return photo_; }

protected:
    PhotoEditorFrame(ScreenContext& context, const QString& name, const Options& options, qint64 picno,
                     std::shared_ptr<const volumes::DriveTable> drives, ShortcutMenu* menu, LinkOpener* links,
                     QWidget* parent);

    QWidget* page1() const { return page1_; }
    void showPage(int page);
    int shownPage() const;

    // Finds and shows the photo and fills the file boxes of page 2; without
    // a folder of its code the path box says so only when `pathWithoutFolder`.
    void setvalues(bool pathWithoutFolder);
    // Page 2 from the photo's row.
    void startNotes();
    void zoom();
    // Unlink is each editor's own; it may end by closing without the question.
    virtual void unlink() = 0;
    void closeUnasked();

    void reject() override;
    void resizeEvent(QResizeEvent* e) override;

    // What the rectangle buttons ask of the editor: whether a plant or
    // specimen to mark is chosen, the row a drawn rectangle adds, its
    // rectangles listed again (the one of callrecno_ selected), the lists
    // after its last rectangle went, and what Add says with nothing chosen.
    virtual bool chosen() const = 0;
    virtual gardenphotos::RectangleAdd adding(const photostore::StoredRect& drawn) const = 0;
    virtual void reshow() = 0;
    virtual void afterLastDeleted() = 0;
    virtual void addRefused() {}

    // The plant filter of page 1 (Filtgrp): the area's plants, or the
    // plants with rectangles; the first is chosen.
    struct PlantFilter {
        QRadioButton* inArea = nullptr;
        QRadioButton* withRects = nullptr;
    };
    PlantFilter addPlantFilter(QWidget* page);

    // The rectangle list's empty line, nothing drawn.
    void resetRectangles();
    void showRects(const gardenphotos::RectList& list);
    void showSelectedRect();
    void refuseMarking();

    const qint64 picno_; // the photo edited
    plantdata::DrivesAndGuide guide_;
    gardenphotos::EditorNames names_;
    std::shared_ptr<const volumes::DriveTable> drives_;
    ShortcutMenu* menu_ = nullptr;
    RectanglePhoto* photo_ = nullptr;
    std::unique_ptr<RectangleMarking> marking_;
    QLabel *lblCoOrd1_ = nullptr, *lblCoOrd2_ = nullptr, *coordMsg1_ = nullptr, *coordMsg2_ = nullptr;
    QListWidget* onepx_ = nullptr;
    QPushButton *add_ = nullptr, *change_ = nullptr, *delete_ = nullptr;
    QVector<gardenphotos::RectLine> onep_;
    qint64 callrecno_ = 0;

private:
    void buildRectangles();
    void addRect();
    void changeRect();
    void deleteRect();
    void buildPage2(QWidget* page);
    bool askDiscard();
    void insertPlants();
    void saveNotes();
    void setDetails(bool talk);
    void enableSave();

    Options options_;
    LinkOpener* links_; // the description's addresses; the desktop when none
    std::unique_ptr<ShortcutMenu> ownMenu_;
    QStackedWidget* pages_ = nullptr;
    QWidget* page1_ = nullptr;
    QLineEdit* lblWratio_ = nullptr; // the ratio's figures, in developer mode

    PhotoPickersBox* pickers_ = nullptr;
    QLineEdit *title_ = nullptr, *fileName_ = nullptr, *pathDesc_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QComboBox *picSet_ = nullptr, *tlkSet_ = nullptr;
    QPushButton* save_ = nullptr;
    gardenphotos::PhotoNotes notes_; // as read: what page 2 does not show stays
    QString undoText_;
    bool closing_ = false;
};

} // namespace mb
