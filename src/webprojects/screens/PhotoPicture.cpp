#include "webprojects/screens/PhotoPicture.h"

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
    const QImage image(file);
    if (!image.isNull())
        picture->setPixmap(QPixmap::fromImage(image.scaled(picture->size(), Qt::KeepAspectRatio)));
    return picture;
}

} // namespace mb
