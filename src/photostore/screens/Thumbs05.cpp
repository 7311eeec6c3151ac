/*
 * Settles what a click on a garden-area photo shows large and returns it as a value, trying the
 * cases in order; a picture stored in the record is taken before the finder is asked, so it needs
 * no file look-up.
 */
#include "photostore/screens/Thumbs05.h"

#include "photostore/StoredPicture.h"
#include "photostore/screens/ThumbnailPage.h"

namespace mb::photostore {

Thumbs05Large thumbs05Large(const std::optional<PhotoRecord>& photo, bool separator,
                            const PhotoFinder& finder, int size)
{
    Thumbs05Large out;
    if (separator) {
        out.kind = Thumbs05Large::Kind::Separator;
        out.image = separatorTile(size);
        return out;
    }
    if (!photo)
        return out;
    if (!photo->strpic.isEmpty()) {
        out.kind = Thumbs05Large::Kind::Stored;
        out.image = decodeStoredPicture(photo->strpic);
        return out;
    }
    const PhotoFile file = finder.find(*photo);
    out.located = file.found() ? file.local : kNoPhotoFile;
    // Tested before the file, so a video gets its play tile even when its file is missing.
    if (photo->kind() == PhotoKind::Video) {
        out.kind = Thumbs05Large::Kind::Video;
        out.image = playVideoTile(size);
    } else if (file.found()) {
        out.kind = Thumbs05Large::Kind::File;
        out.file = file.local;
    } else {
        out.kind = Thumbs05Large::Kind::NotFound;
    }
    return out;
}

} // namespace mb::photostore
