#pragma once

#include "photostore/screens/ThumbnailPage.h"

#include <QObject>
#include <QVector>

#include <functional>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace mb {
class Prompter;
}

namespace mb::photostore {

// A folder's files as pages of twenty thumbnails in a scrolled page, with
// the page box PICID and the buttons FIRSTpic, PREVpic, NEXTpic and LASTpic.
// The folder screens differ only in what a page move chooses and in what
// they lay over the tiles.
class FolderPages : public QObject {
    Q_OBJECT
public:
    // In the order of PageButton.
    enum Move { First, Prev, Next, Last };
    static constexpr int kPerPage = 20;

    // `file` gives row n's file name (from 1); its picture is read from
    // `folder` at most `pictureSize` on its longer side.
    FolderPages(ThumbClass kind, ThumbnailHost& host, Prompter& prompter, QWidget* owner, QString folder,
                std::function<QString(int)> file, int pictureSize);

    ThumbnailPage* page() const { return page_; }
    QScrollArea* area() const { return area_; }
    QLineEdit* picid() const { return picid_; }
    QPushButton* button(Move m) const { return buttons_.at(m); }
    // The four buttons with the page box between the second and the third.
    void addTo(QHBoxLayout* row) const;

    // After a move the page's first photo is chosen (its last after Prev
    // and Last); otherwise the choice is left as it was.
    void setChooseOnMove(bool on) { chooseOnMove_ = on; }
    // Called after each page of photos is laid out, to mark its tiles.
    std::function<void()> pageShown;
    // Row n's tile picture, in place of the photo decoded at the tile's
    // size; a null picture leaves the tile empty for setPicture() later.
    void setPictures(std::function<QImage(int)> picture) { picture_ = std::move(picture); }

    void show(int from, bool chooseLast = false);
    void move(Move m);

private:
    ThumbnailHost& host_;
    Prompter& prompter_;
    QString folder_;
    std::function<QString(int)> file_;
    std::function<QImage(int)> picture_;
    int pictureSize_;
    bool chooseOnMove_ = false;
    ThumbnailPage* page_ = nullptr;
    QScrollArea* area_ = nullptr;
    QLineEdit* picid_ = nullptr;
    QVector<QPushButton*> buttons_;
};

} // namespace mb::photostore
