#pragma once

#include <QImage>
#include <QLabel>

#include <functional>

namespace mb {

// The picture of a viewer: scaled to the label with its proportions kept,
// drawn again when the label is resized, turned by whole quarter turns for
// viewing only. `clicked` hears a click of any button, unless a right
// click has its own handler.
class ViewerPicture : public QLabel {
public:
    explicit ViewerPicture(const QString& objectName, QWidget* parent = nullptr);
    std::function<void()> clicked;
    std::function<void()> rightClicked; // when set, a right click comes here instead

    // Shows the file; false (and no picture) when it cannot be read.
    bool showFile(const QString& localFile);
    void showImage(const QImage& image);
    void showNothing();
    // Quarter turns clockwise: 0 none, 1 right, 3 left.
    void setQuarterTurns(int turns);
    int quarterTurns() const { return turns_; }
    // The picture as drawn, before scaling: turned.
    QImage shownImage() const;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void redraw();
    QImage image_;
    int turns_ = 0;
};

} // namespace mb
