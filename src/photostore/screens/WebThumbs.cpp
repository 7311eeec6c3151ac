#include "photostore/screens/WebThumbs.h"

#include "frame/screens/ShortcutMenu.h"
#include "photostore/ThumbFolder.h"
#include "photostore/screens/ThumbnailPage.h"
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
    return QImage(thumbnailFile);
}

bool askThumbnailRefresh(ShortcutMenu& menu, Prompter& prompter, const ThumbnailPage& page, int row)
{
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

QString thumbs74Details(const QString& picfname, const QString& picftype)
{
    return picfname.trimmed() + QLatin1Char('.') + picftype.trimmed();
}

} // namespace mb::photostore
