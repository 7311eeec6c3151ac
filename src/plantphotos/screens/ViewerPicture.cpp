/*
 * Draws an image inside a label and reports clicks on it. The image is kept as given in image_,
 * and a change of image, turns or label size leads to redraw(), which turns and fits a fresh copy,
 * so repeated turns and resizes do not add up their losses.
 */
#include "plantphotos/screens/ViewerPicture.h"
#include "platform/imaging/PixelCeiling.h"
#include "platform/imaging/ShownPicture.h"

#include <QMouseEvent>
#include <QTransform>

namespace mb {

ViewerPicture::ViewerPicture(const QString& objectName, QWidget* parent) : QLabel(parent)
{
    setObjectName(objectName);
    setAlignment(Qt::AlignCenter);
    // Without an explicit minimum, a layout would not shrink the label below the pixmap it last
    // drew.
    setMinimumSize(1, 1);
    setCursor(Qt::CrossCursor);
}

bool ViewerPicture::showFile(const QString& localFile)
{
    // The screen is the most the picture is ever drawn at, zoomed or turned.
    const QImage image = localFile.isEmpty() ? QImage() : imaging::readPicture(localFile);
    showImage(image);
    return !image.isNull();
}

void ViewerPicture::showImage(const QImage& image)
{
    image_ = image;
    redraw();
}

void ViewerPicture::showNothing()
{
    showImage({});
}

void ViewerPicture::setQuarterTurns(int turns)
{
    // The remainder keeps the sign of turns, hence the added 4: -1 becomes 3, and 5 becomes 1.
    turns_ = ((turns % 4) + 4) % 4;
    redraw();
}

QImage ViewerPicture::shownImage() const
{
    if (image_.isNull() || turns_ == 0)
        return image_;
    return image_.transformed(QTransform().rotate(90.0 * turns_));
}

void ViewerPicture::redraw()
{
    const QImage shown = shownImage();
    if (shown.isNull()) {
        clear();
        return;
    }
    setPixmap(QPixmap::fromImage(imaging::fitted(shown, size())));
}

void ViewerPicture::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    // Letting go outside the label does not count as a click.
    if (!rect().contains(e->position().toPoint()))
        return;
    if (e->button() == Qt::RightButton && rightClicked)
        rightClicked();
    else if (clicked)
        clicked();
}

void ViewerPicture::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    redraw();
}

} // namespace mb
