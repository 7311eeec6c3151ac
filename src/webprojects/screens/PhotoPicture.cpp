/*
 * Makes a fixed-size label and fills it with a photo file scaled to fit, leaving the label blank
 * when the file gives no image.
 */
#include "webprojects/screens/PhotoPicture.h"
#include "platform/imaging/ShownPicture.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace mb {

QLabel* photoPicture(QWidget* parent, const QString& name, const QString& file)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setFixedSize(240, 180);
    picture->setAlignment(Qt::AlignCenter);
    // The box size must be fixed before this line, since the picture is read to fit whatever size
    // the label has now.
    const QImage image = imaging::readFitted(file, picture->size());
    if (!image.isNull())
        picture->setPixmap(QPixmap::fromImage(image));
    return picture;
}

} // namespace mb
