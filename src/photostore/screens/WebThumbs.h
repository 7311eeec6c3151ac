#pragma once

#include "photostore/screens/ThumbnailPage.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace mb {
class Prompter;
class ShortcutMenu;
} // namespace mb

// The two thumbnail classes of photos placed on web pages: thumbs42 (the
// page composer: photos and videos, a refresh on the right click) and
// thumbs74 (choosing a new photo's place: a click only chooses). Each class's
// click is its host's showRow, written here once for every host.
namespace mb::photostore {

enum class WebTile {
    Thumbnail, // the photo's thumbnail file
    VideoTile, // a video without a still picture (thumbs74: every video)
    Internet,  // an internet photo
};

// thumbs42 makes a video's thumbnail from its still picture when it has one;
// thumbs74 shows every video as the video tile.
WebTile webTile(const QString& oleflag, bool hasStill, bool thumbs74);
// The tile's name box: the thumbnail's file name or the shipped tile's.
QString webTileName(qint64 picno, WebTile tile);

// The tile's picture: the shipped tile, else the thumbnail file (empty when missing).
QImage webTilePicture(WebTile tile, const QString& thumbnailFile);

// thumbs42's right click: the menu with its one entry between separators.
// True when "Refresh this Thumbnail image" was chosen for a thumbnail the
// page has; a row it lacks answers "Invalid Image - Cannot Refresh this thumbnail".
bool askThumbnailRefresh(ShortcutMenu& menu, Prompter& prompter, const ThumbnailPage& page, int row);

// What a thumbs42 click shows of a photo or video of its page.
struct Thumbs42Photo {
    QString oleflag;
    QString still; // a video's still picture where it was found; empty when none
};
struct Thumbs42Large {
    QImage image;             // null: the preview stays empty
    bool arrow = false;       // the play arrow, its corner at the preview's centre
    bool getVidPhoto = false; // "Get Video Photo" is shown only while a video is chosen
    // The located file (cPaxFna): the photo's file, or kNoPhotoFile when it is
    // not found; empty for a video or an internet photo, which are not looked for.
    QString located;
};
// `locate` is the host's file look-up: the photo's file here, empty when not found.
Thumbs42Large thumbs42Large(const Thumbs42Photo& photo, const std::function<QString()>& locate,
                            int videoTileSize = 240);

// The host of thumbs42 (the page composer): a click shows the photo large,
// moves the photo list to its line, shows its web title and description and
// then runs the list's own step (its links and link buttons), once each.
class Thumbs42Host : public ThumbnailHost {
public:
    virtual std::optional<Thumbs42Photo> thumbs42Photo(int row) const = 0;
    virtual QString locatePhoto(int row) = 0;
    virtual void showLarge(const Thumbs42Large& large) = 0;
    virtual void selectListRow(int row) = 0;
    virtual void showPicdata(int row) = 0;
    virtual void listStep(int row) = 0;

    bool showRow(int row) override;
};

// The host of thumbs74 (choosing where a new photo goes): a click chooses
// the photo's place on the page and names its file in the detail box
// ("ROSE.jpg"); nothing is shown large and no button changes.
struct Thumbs74Photo {
    qint64 seq = 0;
    QString picfname, picftype;
};
class Thumbs74Host : public ThumbnailHost {
public:
    virtual std::optional<Thumbs74Photo> thumbs74Photo(int row) const = 0;
    virtual void setSelPicSeq(qint64 seq) = 0;
    virtual void setPicfDets(const QString& text) = 0;

    bool showRow(int row) override;
    // Only a click chooses: a right click chooses nothing.
    bool takesRightClick() const final { return false; }
};

} // namespace mb::photostore
