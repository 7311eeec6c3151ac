#pragma once

#include "photostore/ImageTypes.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoRecord.h"

#include <QImage>
#include <QMetaType>
#include <QSize>
#include <QString>

#include <memory>

// One photo's thumbnail: "<picno>-100.jpg" in the thumbnail folder, a copy that
// fits 100 by 100 pixels with the photo's proportions. Made when missing (or
// when a refresh is asked for), used unchanged when present, never deleted.
namespace mb::photostore {

inline constexpr int kThumbnailSize = 100;

enum class ThumbStatus {
    Made,         // a thumbnail was written
    Copied,       // the photo was small enough to be its own thumbnail
    Existing,     // the thumbnail was there already
    VideoTile,    // a video without a still picture: show the video tile
    InternetTile, // an internet photo: show the internet tile
    NotFound,     // no photo row, or its file was not found
    Refused,      // the row names a path that leaves its folder, or a type that is not a picture
    Unreadable,   // the file is not a picture we can read
    NoFolder,     // no thumbnail folder, or it cannot be written
    Cancelled,
};

struct ThumbJob {
    PhotoRecord photo;
    std::shared_ptr<const PhotoFinder> finder;
    QString folder; // the thumbnail folder on this machine
    ImageTypes types;
    int size = kThumbnailSize;
    int quality = -1; // JPEG quality; -1 the library's default
    bool refresh = false;
    bool wantImage = true; // give the thumbnail back decoded, ready to show
    QString name;          // the file written; empty: "<picno>-100.jpg"
    bool asIs = false;     // the photo's file copied unchanged (a video), not resized
};

struct ThumbResult {
    qint64 picno = 0;
    ThumbStatus status = ThumbStatus::NotFound;
    QString thumbnail; // the thumbnail file, when there is one
    QString source;    // the photo's file, when found
    QImage image;      // the thumbnail, when asked for
    QString name;      // the job's own file name, empty for a thumbnail of the thumbnail folder
    QSize size;        // the copy's size when one was written, or found without its image
    QString diskName;  // a copy written unchanged: its name part and extension on disk
    QString diskExt;

    bool hasThumbnail() const
    {
        return status == ThumbStatus::Made || status == ThumbStatus::Copied ||
               status == ThumbStatus::Existing;
    }
};

// Makes or finds one thumbnail. Runs on any thread: it touches no database
// and shows no message.
ThumbResult makeThumbnail(const ThumbJob& job);

} // namespace mb::photostore

Q_DECLARE_METATYPE(mb::photostore::ThumbResult)
