#pragma once

#include "photostore/ImageTypes.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace mb {
class Prompter;
}

// Smaller copies of photos: the 100-pixel thumbnails and the web-sized photos.
// Pictures are decoded at reduced size (the JPEG decoder scales while it
// decodes) and shown the way their EXIF orientation says.
namespace mb::photostore {

// A picture to read: a file, or the bytes of a picture stored in a photo row.
struct PictureSource {
    QString file;
    QByteArray bytes;

    static PictureSource fromFile(const QString& file) { return {file, {}}; }
    static PictureSource fromBytes(const QByteArray& bytes) { return {{}, bytes}; }
    bool isFile() const { return !file.isEmpty(); }
};

// Copies `from` to `to` byte for byte through a temporary file, so `to` is
// whole or untouched.
bool copyWhole(const QString& from, const QString& to);

struct ResizePlan {
    enum class Action { Unreadable, Copy, Resize };
    Action action = Action::Unreadable;
    QSize shown;           // the picture as shown
    QSize target;          // the copy's size
    bool portrait = false; // width not greater than height
};

// A landscape picture counts only the width limit, a portrait or square one
// only the height limit; the other side keeps the proportions, rounded to the
// nearest pixel, halves up. A picture within its limit is copied unchanged.
ResizePlan planResize(QSize shown, int widthLimit, int heightLimit);
// The same for a picture, read from its header only. Unreadable for anything
// but a raster picture of an allowed type within the imaging layer's pixel
// ceiling.
ResizePlan planResize(const PictureSource& source, int widthLimit, int heightLimit,
                      const ImageTypes& types = {});

// The picture decoded at `shownSize` (its orientation applied); null on failure.
QImage decodeScaled(const PictureSource& source, QSize shownSize, const ImageTypes& types = {});

// Width and height in pixels as shown; 0 and 0 for a file that is not a picture.
struct PictureSize {
    int width = 0;
    int height = 0;
};
PictureSize getPicSizes(const QString& file, const ImageTypes& types = {});

enum class ResizeStatus {
    Resized,     // a JPEG of the planned size was written
    Copied,      // the picture was within its limit and was copied unchanged
    Kept,        // a resized copy of that name existed and was not replaced
    Unreadable,  // not a picture we decode; nothing written
    WriteFailed, // the folder is missing or cannot be written, or the name is not a plain name
};

struct ResizeResult {
    ResizeStatus status = ResizeStatus::Unreadable;
    QString file;     // the copy
    QSize size;       // the copy's size when made
    QImage image;     // the resized copy, when one was made
    QString diskName; // an unchanged copy's name part and extension, as stored on disk
    QString diskExt;

    bool ok() const
    {
        return status == ResizeStatus::Resized || status == ResizeStatus::Copied ||
               status == ResizeStatus::Kept;
    }
};

struct ResizeOptions {
    int quality = -1;      // JPEG quality 0-100; -1 the library's default
    bool overwrite = true; // replace a resized copy that exists; false keeps it
    ImageTypes types;
};

// Writes `copyName` into `targetFolder` without any message: an already small
// picture is copied byte for byte (replacing a file of that name), any other
// is saved as a JPEG of the planned size. A file is written whole or not at all.
ResizeResult resizePhoto(const PictureSource& source, const QString& targetFolder, int widthLimit,
                         int heightLimit, const QString& copyName, const ResizeOptions& options = {});

// The same with the system's messages: a warning for a source that is not a
// picture, a notice before an already small portrait or square photo is
// copied, and a question before a resized copy of that name is replaced.
// True when a file of the copy's name is in the folder afterwards.
bool ResizePhotos(Prompter& prompter, const QString& source, const QString& targetFolder, int widthLimit,
                  int heightLimit, const QString& copyName, ResizeResult* result = nullptr,
                  const ResizeOptions& options = {});

} // namespace mb::photostore
