/*
 * Works out what a clicked thumbnail shows large, trying in turn the separator, the picture stored
 * in the record, the video tile and the file on disk. What fits none of these stays Cleared.
 */
#include "photostore/screens/GardenThumbs.h"

#include "photostore/PhotoFinder.h"
#include "photostore/PhotoRecord.h"
#include "photostore/StoredPicture.h"
#include "photostore/screens/ThumbnailPage.h"

namespace mb::photostore {

QImage separatorLarge()
{
    return separatorTile(400);
}

Thumbs05Large thumbs05Large(const Session& s, const PhotoFinder* finder, bool separator, qint64 picno)
{
    Thumbs05Large out;
    if (separator) {
        out.kind = Thumbs05Large::Kind::Separator;
        out.image = separatorLarge();
        return out;
    }
    const std::optional<PhotoRecord> record = picno > 0 ? readPhoto(s, picno) : std::nullopt;
    if (!record)
        return out;
    // A stored picture wins over the file, which is then not looked for, so cPaxFna stays empty.
    if (!record->strpic.isEmpty()) {
        out.kind = Thumbs05Large::Kind::Picture;
        out.image = decodeStoredPicture(record->strpic);
        return out;
    }
    // Without a finder the file counts as not found; a video still gets its tile.
    const PhotoFile file = finder ? finder->find(*record) : PhotoFile{};
    out.cPaxFna = file.found() ? file.local : kNoPhotoFile;
    if (record->kind() == PhotoKind::Video) {
        out.kind = Thumbs05Large::Kind::Picture;
        out.image = playVideoTile(400);
    } else if (file.found()) {
        out.kind = Thumbs05Large::Kind::File;
        out.file = file.local;
    }
    return out;
}

} // namespace mb::photostore
