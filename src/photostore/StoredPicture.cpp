#include "photostore/StoredPicture.h"
#include "platform/imaging/PixelCeiling.h"

#include <QBuffer>
#include <QImageReader>

namespace mb::photostore {

QImage decodeStoredPicture(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (!imaging::mayDecode(reader))
        return {};
    imaging::decodeWithin(reader, imaging::screenBound());
    return reader.read();
}

} // namespace mb::photostore
