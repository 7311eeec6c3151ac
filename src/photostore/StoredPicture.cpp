/*
 * Decodes picture bytes held in memory, giving a null image for empty input.
 */
#include "photostore/StoredPicture.h"
#include "platform/imaging/PixelCeiling.h"

namespace mb::photostore {

QImage decodeStoredPicture(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    return imaging::readPicture(bytes);
}

} // namespace mb::photostore
