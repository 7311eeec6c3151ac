#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// How every picture is shown in its box: scaled to fit it with its
// proportions kept, a small picture enlarged to the box just as a large one
// is reduced to it, so a picture fills its box the same way on every screen,
// in every report, whatever size it was taken at.
namespace mb::imaging {

// The size a picture of `picture` size is shown at in `box`; invalid when
// either is empty. A picture never shrinks to nothing: a thin strip keeps a
// pixel.
QSize fittedSize(QSize picture, QSize box);

// `picture` as shown in `box`, smoothly scaled; null when it is null or the
// box is empty.
QImage fitted(const QImage& picture, QSize box);

// A picture file as shown in `box`: decoded by readPicture at the size it is
// shown, then enlarged when it is smaller; null when it cannot be shown.
QImage readFitted(const QString& file, QSize box);

} // namespace mb::imaging
