#pragma once

#include "platform/imaging/ShownPicture.h"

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
        const QImage picture = imaging::readFitted(localFile, within);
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
