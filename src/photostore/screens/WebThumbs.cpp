/*
 * Holds the rules for thumbnails of web-page photos: the tile a photo gets, the tile's name and
 * picture, the right-click refresh and the work of a click. The oleflag decides, "M" for a video
 * and "W" for an internet photo; webTile turns it into a WebTile, which webTileName and
 * webTilePicture take. Both showRow methods ask the host for the row's photo first and return
 * false before changing anything when there is none.
 */
#include "photostore/screens/WebThumbs.h"

#include "frame/screens/ShortcutMenu.h"
#include "photostore/ThumbFolder.h"
#include "photostore/screens/Thumbs05.h"
#include "platform/imaging/PixelCeiling.h"
#include "platform/prompter/Prompter.h"

namespace mb::photostore {

WebTile webTile(const QString& oleflag, bool hasStill, bool thumbs74)
{
    const QString kind = oleflag.trimmed().toUpper();
    if (kind == QLatin1String("M"))
        return hasStill && !thumbs74 ? WebTile::Thumbnail : WebTile::VideoTile;
    if (kind == QLatin1String("W"))
        return WebTile::Internet;
    return WebTile::Thumbnail;
}

QString webTileName(qint64 picno, WebTile tile)
{
    switch (tile) {
    case WebTile::VideoTile:
        return QStringLiteral("PlayVideo-TN.gif");
    case WebTile::Internet:
        return QStringLiteral("InternetPhoto-TN.gif");
    case WebTile::Thumbnail:
        break;
    }
    return thumbnailFileName(picno);
}

QImage webTilePicture(WebTile tile, const QString& thumbnailFile)
{
    switch (tile) {
    case WebTile::VideoTile:
        return playVideoTile();
    case WebTile::Internet:
        return internetTile();
    case WebTile::Thumbnail:
        break;
    }
    return imaging::readPicture(thumbnailFile);
}

bool askThumbnailRefresh(ShortcutMenu& menu, Prompter& prompter, const ThumbnailPage& page, int row)
{
    // The answer counts the separators as lines: 1 is a separator, 2 the refresh entry, 3 a
    // separator, hence the test for 2.
    const int chosen =
        menu.showMenu({kMenuSeparator, QStringLiteral("\\<Refresh this Thumbnail image"), kMenuSeparator});
    if (chosen != 2)
        return false;
    if (!page.tile(row)) {
        prompter.message(QStringLiteral("Invalid Image - Cannot Refresh this thumbnail"),
                         QStringLiteral("Warning"), Icon::Question);
        return false;
    }
    return true;
}

Thumbs42Large thumbs42Large(const Thumbs42Photo& photo, const std::function<QString()>& locate,
                            int videoTileSize)
{
    Thumbs42Large out;
    const QString kind = photo.oleflag.trimmed().toUpper();
    if (kind == QLatin1String("M")) {
        out.getVidPhoto = true;
        if (!photo.still.isEmpty()) {
            out.image = imaging::readPicture(photo.still);
            out.arrow = !out.image.isNull();
        }
        // Reached both without a still and with one that could not be read; arrow is then false,
        // as the small arrow belongs on a still only.
        if (out.image.isNull())
            out.image = playVideoTile(videoTileSize);
        return out;
    }
    if (kind != QLatin1String("L"))
        return out; // an internet photo: its host lists disk photos and videos
    // The look-up runs only here, for a disk photo, so a click on a video or an internet photo
    // causes no file search.
    const QString file = locate();
    out.located = file.isEmpty() ? kNoPhotoFile : file;
    if (!file.isEmpty())
        out.image = imaging::readPicture(file);
    return out;
}

bool Thumbs42Host::showRow(int row)
{
    const std::optional<Thumbs42Photo> photo = thumbs42Photo(row);
    if (!photo)
        return false;
    showLarge(thumbs42Large(*photo, [&] { return locatePhoto(row); }));
    selectListRow(row);
    showPicdata(row);
    listStep(row);
    return true;
}

bool Thumbs74Host::showRow(int row)
{
    const std::optional<Thumbs74Photo> photo = thumbs74Photo(row);
    if (!photo)
        return false;
    setSelPicSeq(photo->seq);
    setPicfDets(photo->picfname.trimmed() + QLatin1Char('.') + photo->picftype.trimmed());
    return true;
}

} // namespace mb::photostore
