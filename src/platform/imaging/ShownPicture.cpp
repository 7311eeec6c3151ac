/*
 * Works out the size a picture takes in its box and scales it to that, up or down.
 */
#include "platform/imaging/ShownPicture.h"

#include "platform/imaging/PixelCeiling.h"

namespace mb::imaging {

QSize fittedSize(QSize picture, QSize box)
{
    if (picture.isEmpty() || box.isEmpty())
        return {};
    // A 100 x 50 picture in a 400 x 400 box gives 400 x 200.
    return picture.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage fitted(const QImage& picture, QSize box)
{
    const QSize size = fittedSize(picture.size(), box);
    if (!size.isValid())
        return {};
    if (size == picture.size())
        return picture;
    // `size` already has the proportions.
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage readFitted(const QString& file, QSize box)
{
    if (box.isEmpty())
        return {};
    return fitted(readPicture(file, box), box);
}

} // namespace mb::imaging
