#pragma once

#include <QImage>
#include <QString>

namespace mb {
class Session;
}

// The thumbnail class thumbs05 of the garden-area and container-fill photo
// browsers: a row is a photo or a separator between garden areas, and a
// click shows the row large in the host's picture.
namespace mb::photostore {

class PhotoFinder;

// The name a photo's file takes when it was not found: it names no file,
// so the large picture stays empty.
inline const QString kNoPhotoFile = QStringLiteral("xxxxxxxx");

struct Thumbs05Large {
    enum class Kind {
        Separator, // the separator's large picture
        Cleared,   // a row without a photo, or a photo whose file is not found
        Picture,   // `image`: a picture stored in the row, or the video tile
        File,      // `file`, found on this machine
    };
    Kind kind = Kind::Cleared;
    QImage image;
    QString file;
    QString cPaxFna; // the file as found, kNoPhotoFile when it was not
};

// What a click on row shows large: a separator's picture, or the photo
// `picno` (0 for a row without one) by its kind ("M" a video).
Thumbs05Large thumbs05Large(const Session& s, const PhotoFinder* finder, bool separator, qint64 picno);

// The large picture of a separator between garden areas.
QImage separatorLarge();

} // namespace mb::photostore
