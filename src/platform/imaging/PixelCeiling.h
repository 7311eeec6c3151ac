#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QImageReader;

// The one check every decode of a picture goes through. A picture file can
// come from anyone (a shared folder, a backup, another person's database)
// and a few megabytes of it may declare billions of pixels, which a decoder
// would spend a minute on even at a reduced size. So the size a picture
// declares in its header is read first, which costs nothing more than the
// decode reads anyway, and a picture over the ceiling is refused as an
// unreadable file is.
namespace mb::imaging {

// More pixels than any camera or scanner makes: a 30,000 x 30,000 scan
// passes, a 60,000 x 60,000 bomb does not.
inline constexpr qint64 kMostPixels = 1'000'000'000;

// Whether a picture of the size its header declares may be decoded. A size
// the format does not declare passes: such a decode stays within the
// decoder's own allocation limit.
bool withinCeiling(QSize declared);

// Whether `reader` may decode its picture, from its header alone; call it
// before read(). False when the declared size is over the ceiling.
bool mayDecode(QImageReader& reader);

// A picture decoded whole as QImage's own loading decodes it, or null when
// it is not a picture or is over the ceiling; in its place.
QImage readPicture(const QString& file);
QImage readPicture(const QByteArray& bytes);

} // namespace mb::imaging
