#pragma once

#include <QScrollArea>

namespace mb {

// A column of groups that scrolls up and down when its window is lower than
// the column: as wide as its groups need, as low as a few lines, so a tall
// column never makes its window taller than the display.
class ScrollColumn : public QScrollArea {
public:
    ScrollColumn(QWidget* content, QWidget* parent);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

private:
    int besides() const; // the frame and the scroll bar beside the content
};

} // namespace mb
