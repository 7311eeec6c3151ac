#pragma once

#include <QByteArray>
#include <QImage>

// A picture stored in a photo record (older databases keep some in picheads).
namespace mb::photostore {

// Decoded from memory: no temporary file is written anywhere, so neither a
// read-only program folder nor a read-only medium stops it; no larger than
// the screen shows it. A null image when the bytes are not a picture.
QImage decodeStoredPicture(const QByteArray& bytes);

} // namespace mb::photostore
