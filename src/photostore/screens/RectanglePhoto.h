#pragma once

#include "photostore/PhotoRectangles.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

namespace mb {

// The photo on which rectangles are marked: the picture fitted into the
// control with its proportions kept, the band of the rectangle in hand drawn
// over it by inverting what lies under it, and the pointer reported in the
// window's co-ordinates. The control's height follows its width in its
// design proportions; its ratio is its width over its design width.
class RectanglePhoto : public QWidget {
    Q_OBJECT
public:
    // `designPlace` is the control's top-left in the window at its design size.
    RectanglePhoto(QSize designSize, QPointF designPlace, QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    bool hasPicture() const { return !picture_.isNull(); }

    // The conversion between stored co-ordinates and this control as it is now.
    photostore::PhotoPlacement placement() const;
    double ratio() const;
    QSize designSize() const { return design_; }

    // The band, in window co-ordinates; parked (nothing drawn) by default.
    void showBand(const QRectF& windowRect);
    void showStored(const photostore::StoredRect& stored);
    void parkBand();
    std::optional<QRectF> band() const;
    bool parked() const { return !storedBand_ && !windowBand_; }
    // Told each time the band is shown, moved or parked.
    std::function<void()> bandMoved;

    // The pointer, in the window's co-ordinates.
    std::function<void(QPointF at, Qt::MouseButton button)> pressed;
    std::function<void(QPointF at, Qt::MouseButtons held)> moved;
    std::function<void(QPointF at, Qt::MouseButton button)> released;
    std::function<void()> doubleClicked;
    std::function<void()> entered;
    std::function<void()> left;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QPointF inWindow(QPointF local) const;
    QPointF windowOrigin() const;

    QSize design_;
    QPointF designPlace_;
    QImage picture_;
    std::optional<photostore::StoredRect> storedBand_; // follows the ratio
    std::optional<QRectF> windowBand_;                 // as the pointer drew it
};

} // namespace mb
