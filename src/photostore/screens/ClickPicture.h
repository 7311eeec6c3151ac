#pragma once

#include "platform/imaging/PixelCeiling.h"

#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>

#include <functional>

namespace mb {

// A photo file shown scaled to the label with its proportions kept, decoded
// at that size; a left click calls `clicked` (to show it large).
class ClickPicture : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> clicked;

    // Shows the file, or nothing when it cannot be read.
    void showFile(const QString& localFile, const QSize& within)
    {
        QImageReader reader(localFile);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        if (size.isValid())
            reader.setScaledSize(size.scaled(within, Qt::KeepAspectRatio));
        const QImage picture = imaging::withinCeiling(size) ? reader.read() : QImage();
        if (picture.isNull())
            clear();
        else
            setPixmap(QPixmap::fromImage(picture));
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && clicked)
            clicked();
        QLabel::mouseReleaseEvent(e);
    }
};

} // namespace mb
