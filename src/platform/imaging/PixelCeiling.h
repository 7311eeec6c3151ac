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

// The size a picture of `declared` size is decoded at to be shown within
// `bound`: its own when it fits or either is unknown, else the largest that
// fits with its proportions kept. Beside saving time and memory, this is what
// lets a phone's 50-megapixel photo show at all: Qt refuses to decode a whole
// picture of over 128 MB.
QSize decodeSize(QSize declared, QSize bound);

// The most a picture on screen needs: a square of the longest side of the
// largest screen in device pixels, so a picture turned a quarter still fills
// it. Invalid when there is no screen or off the window's thread.
QSize screenBound();

// Asks `reader` to decode its picture at decodeSize(its size, `bound`); the
// bound is of the picture as stored, before any turn.
void decodeWithin(QImageReader& reader, QSize bound);

// The one decode of a picture to be shown: turned upright as the camera
// recorded it, decoded no larger than `bound` (of the picture upright; reduced
// while decoding, never enlarged), or null when it is not a picture or is over
// the ceiling. Without a bound, no larger than screenBound(). In place of
// QImage's own loading.
QImage readPicture(const QString& file, QSize bound = screenBound());
QImage readPicture(const QByteArray& bytes, QSize bound = screenBound());

// The size a picture file declares, upright; invalid when it is not a picture,
// declares no size or is over the ceiling. Reads the header only.
QSize uprightSize(const QString& file);

} // namespace mb::imaging
