#pragma once

#include "photostore/PhotoFinder.h"
#include "photostore/PhotoRecord.h"

#include <QImage>
#include <QString>

#include <optional>

namespace mb::photostore {

// The name a located file takes when the photo's file is not found: no file.
inline const QString kNoPhotoFile = QStringLiteral("xxxxxxxx");

// What a thumbs05 thumbnail (a photo of a garden area or of a container
// fill, on a paged ThumbnailPage) shows large when it is clicked: the
// picture kept in the photo's row, decoded from memory; a video's play
// picture; the photo's file where the finder finds it; nothing when the
// file is not found; and, for a separator between garden areas, the
// separator. Only a photo is chosen: a separator or an empty row leaves the
// highlight and the host's list where they were.
struct Thumbs05Large {
    enum class Kind { Nothing, Separator, Stored, Video, File, NotFound };
    Kind kind = Kind::Nothing;
    QImage image; // Stored, Video and Separator
    QString file; // File: the photo's file on this machine
    // The located file (cPaxFna): the file found, or kNoPhotoFile; empty for
    // a stored picture, which has none.
    QString located;

    bool chosen() const { return kind != Kind::Nothing && kind != Kind::Separator; }
};

// `photo` the row's photo record; none for an empty row or a separator.
Thumbs05Large thumbs05Large(const std::optional<PhotoRecord>& photo, bool separator,
                            const PhotoFinder& finder, int size = 400);

} // namespace mb::photostore
