/*
 * Decodes pictures under a limit on their pixels and at a size that suits where they are shown.
 * Both forms of readPicture() meet in readChecked(), which tests the declared size, turns the
 * bound to match the stored picture, asks for the reduced size and only then reads.
 */
#include "platform/imaging/PixelCeiling.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QThread>

#include <algorithm>

namespace mb::imaging {

namespace {

bool turnsAQuarter(const QImageReader& reader)
{
    // The flag's bit is also set in the 270 degree turn and in the mirrored quarter turns, so this
    // covers each case where width and height change places.
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
}

QImage readChecked(QImageReader& reader, QSize bound)
{
    reader.setAutoTransform(true);
    if (!mayDecode(reader))
        return {};
    // The reader scales the picture as stored, before it turns it.
    if (turnsAQuarter(reader))
        bound.transpose();
    decodeWithin(reader, bound);
    return reader.read();
}

} // namespace

bool withinCeiling(QSize declared)
{
    if (!declared.isValid())
        return true;
    // Widened before multiplying: 60,000 x 60,000 is 3.6 billion, more than an int holds.
    return qint64(declared.width()) * qint64(declared.height()) <= kMostPixels;
}

bool mayDecode(QImageReader& reader)
{
    return withinCeiling(reader.size());
}

QSize decodeSize(QSize declared, QSize bound)
{
    if (declared.isEmpty() || bound.isEmpty())
        return declared;
    if (declared.width() <= bound.width() && declared.height() <= bound.height())
        return declared;
    // 8000 x 6000 in 1920 x 1920 gives 1920 x 1440; 10000 x 2 in 100 x 100 would round to no
    // height and is kept at 100 x 1.
    return declared.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QSize screenBound()
{
    // Screens are the window thread's to ask; elsewhere the picture is decoded whole.
    const QCoreApplication* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread())
        return {};
    int side = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QSize s = screen->size() * screen->devicePixelRatio();
        side = std::max({side, s.width(), s.height()});
    }
    return side > 0 ? QSize(side, side) : QSize();
}

void decodeWithin(QImageReader& reader, QSize bound)
{
    const QSize declared = reader.size();
    const QSize fit = decodeSize(declared, bound);
    if (fit != declared)
        reader.setScaledSize(fit);
}

QImage readPicture(const QString& file, QSize bound)
{
    QImageReader reader(file);
    return readChecked(reader, bound);
}

QImage readPicture(const QByteArray& bytes, QSize bound)
{
    // Declared before the reader, which keeps a pointer to it, and so destroyed after it.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readChecked(reader, bound);
}

QSize uprightSize(const QString& file)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (!size.isValid() || !withinCeiling(size))
        return {};
    if (turnsAQuarter(reader))
        size.transpose();
    return size;
}

} // namespace mb::imaging
