#pragma once

#include "photostore/ThumbPages.h"
#include "photostore/ThumbSteps.h"

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPointer>
#include <QVector>

#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace mb {
class Prompter;
class Session;
} // namespace mb

namespace mb::photostore {

class ThumbnailPool;
struct ThumbResult;

// The thumbnail families of the photo screens: what one thumbnail stands for
// and how its click treats the host.
enum class ThumbClass {
    Thumbnail, // a folder's file; the click only shows it, nothing is kept
    WeeThumb,  // a folder's file, 20 a block
    Thumbs74,  // a photo on a web page; no buttons
    Thumbs05,  // a garden-area or container-fill photo, separators between areas
    Thumbs42,  // a photo or video on a web page; step buttons only
    Thumbs22,  // a disk photo of a listed plant
};

inline const QColor kThumbPlain{255, 250, 234};
inline const QColor kThumbChosen{214, 250, 254};
inline const QColor kThumbChosenYellow{255, 255, 0};

// The pictures we draw ourselves: a video's play tile, the small play arrow
// laid over a video's still, an internet photo, the separator between
// garden areas, and the neutral picture of a file that is no picture.
QImage playVideoTile(int size = 100);
QImage playArrow(int size = 24);
QImage internetTile(int size = 100);
QImage separatorTile(int size = 100);
QImage notPictureTile(int size = 100);

// A page button pressed with the page `shown`: a refusal is told, closing
// by itself after a second; otherwise the move, when something moves.
std::optional<PageMove> pressPageButton(Prompter& prompter, PageButton button, const PageBounds& shown,
                                        int count, int perPage, bool emptyListDoesNothing = false);

// What a page needs of its host: the selection is the host's.
class ThumbnailHost {
public:
    virtual ~ThumbnailHost() = default;
    virtual int nowShowing() const = 0;
    virtual void setNowShowing(int row) = 0;
    virtual int noOfPics() const = 0;
    // The class's own work for row n (show it large, fill the detail boxes).
    // False ends the click there (a separator, a photo that cannot be shown):
    // the highlight has come off the row shown before, nothing is highlighted
    // and no button changes.
    virtual bool showRow(int row) = 0;
    // The photo of a row whose thumbnail the pool makes; 0 for none.
    virtual qint64 picnoOf(int) const { return 0; }
    // Whether a right click on a tile is the class's: it clicks the tile and
    // then tells the host (rightClicked). False leaves a right click alone.
    virtual bool takesRightClick() const { return true; }
    // Whether a single photo leaves Previous on (it then does nothing).
    virtual bool loneRowKeepsPrev() const { return false; }
};

// One thumbnail: its picture and name box, named "img" + its row.
class ThumbTile : public QFrame {
    Q_OBJECT
public:
    ThumbTile(int row, QWidget* parent = nullptr);
    int row() const { return row_; }
    void setPicture(const QImage& image);
    void setName(const QString& name);
    QString name() const;
    void setExtra(const QString& text); // txtLinked, tnfilename or plname
    void setBack(const QColor& c);
    QColor back() const { return back_; }
    QLabel* image() const { return image_; }

signals:
    void clicked(int row);
    void rightClicked(int row);

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    int row_;
    QColor back_ = kThumbPlain;
    QLabel* image_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* extra_ = nullptr;
};

// A page of thumbnails for one block of the host's list, with the host's
// step and block buttons kept in step.
class ThumbnailPage : public QFrame {
    Q_OBJECT
public:
    struct Buttons {
        QPointer<QAbstractButton> prev, next, first, prevBlock, nextBlock, last;
    };

    ThumbnailPage(ThumbClass kind, ThumbnailHost& host, QWidget* parent = nullptr);

    ThumbClass kind() const { return kind_; }
    int blockSize() const { return block_; }
    void setBlockSize(int n) { block_ = std::max(n, 1); }
    // Thumbnails a row; 0 the class's own number.
    void setColumns(int n) { columns_ = std::max(n, 0); }
    void setButtons(const Buttons& b) { buttons_ = b; }
    int showfrom() const { return showfrom_; }
    int showto() const { return showto_; }

    // Lays out the rows of the block that holds `row`, from the host's list:
    // `name` gives each row's name box, `picture` its picture (empty: the
    // pool's result fills it later).
    void showBlock(int row, const std::function<QString(int)>& name,
                   const std::function<QImage(int)>& picture = {});
    ThumbTile* tile(int row) const;
    void setPicture(int row, const QImage& image);
    // A picture stored in the photo's record, decoded from memory.
    void setStoredPicture(int row, const QByteArray& bytes);
    // Missing thumbnails of each block are made by the pool, off the
    // window's thread; a block laid out again drops what is still queued.
    void setPool(ThumbnailPool* pool, const Session* session);

    // The Click of the thumbnail of `row` (a real click comes here too).
    void click(int row);
    // The step buttons: the row before or after, changing block first.
    void step(bool forward);

signals:
    void blockNeeded(int row);
    void rightClicked(int row);

private:
    bool paged() const;
    void setButtonsFor(int row);

    ThumbClass kind_;
    ThumbnailHost& host_;
    int block_ = 20;
    int columns_ = 0;
    int showfrom_ = 0, showto_ = 0;
    Buttons buttons_;
    QVector<ThumbTile*> tiles_;
    ThumbnailPool* pool_ = nullptr;
    const Session* session_ = nullptr;
};

} // namespace mb::photostore
