#include "platform/imaging/PixelCeiling.h"

#include <QBuffer>
#include <QImageReader>

namespace mb::imaging {

namespace {

QImage readChecked(QImageReader& reader)
{
    if (!mayDecode(reader))
        return {};
    return reader.read();
}

} // namespace

bool withinCeiling(QSize declared)
{
    if (!declared.isValid())
        return true;
    return qint64(declared.width()) * qint64(declared.height()) <= kMostPixels;
}

bool mayDecode(QImageReader& reader)
{
    return withinCeiling(reader.size());
}

QImage readPicture(const QString& file)
{
    QImageReader reader(file);
    return readChecked(reader);
}

QImage readPicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readChecked(reader);
}

} // namespace mb::imaging
