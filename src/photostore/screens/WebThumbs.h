#pragma once

#include <QImage>
#include <QString>

namespace mb {
class Prompter;
class ShortcutMenu;
} // namespace mb

// The two thumbnail classes of photos placed on web pages: thumbs42 (the
// page composer: photos and videos, a refresh on the right click) and
// thumbs74 (choosing a new photo's place: a click only chooses).
namespace mb::photostore {

class ThumbnailPage;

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

// thumbs74's detail box for the chosen photo: "ROSE.jpg".
QString thumbs74Details(const QString& picfname, const QString& picftype);

} // namespace mb::photostore
