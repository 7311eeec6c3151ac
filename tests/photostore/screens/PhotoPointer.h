#pragma once

#include "photostore/screens/RectanglePhoto.h"
#include "support/screen/ScreenTest.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

// The pointer over the photo control of a photo editor, in the control's own
// co-ordinates, as the window system would send it.
namespace mb::test {

inline void send(RectanglePhoto* photo, QEvent::Type type, QPointF local, Qt::MouseButton button,
                 Qt::MouseButtons held)
{
    QMouseEvent e(type, local, photo->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(photo, &e);
}

inline void enter(RectanglePhoto* photo)
{
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), photo->mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(photo, &e);
}

inline void leave(RectanglePhoto* photo)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(photo, &e);
}

inline void rightClick(RectanglePhoto* photo, QPointF local)
{
    send(photo, QEvent::MouseButtonPress, local, Qt::RightButton, Qt::RightButton);
    send(photo, QEvent::MouseButtonRelease, local, Qt::RightButton, Qt::NoButton);
}

inline void leftClick(RectanglePhoto* photo, QPointF local)
{
    send(photo, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
    send(photo, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
}

// A press, a drag with the left button and a release, as they come.
inline void stroke(RectanglePhoto* photo, QPointF from, QPointF to)
{
    send(photo, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(photo, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    send(photo, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(photo, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Switches drawing on and drags from `from` to `to`.
inline void drag(RectanglePhoto* photo, QPointF from, QPointF to)
{
    enter(photo);
    rightClick(photo, from);
    stroke(photo, from, to);
}

// The pointer passing over the parked band beside its button.
inline void passOver(QWidget* parkedBand)
{
    QEnterEvent in(QPointF(6, 6), QPointF(6, 6), parkedBand->mapToGlobal(QPointF(6, 6)));
    QApplication::sendEvent(parkedBand, &in);
    QMouseEvent over(QEvent::MouseMove, QPointF(7, 6), parkedBand->mapToGlobal(QPointF(7, 6)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(parkedBand, &over);
    QEvent out(QEvent::Leave);
    QApplication::sendEvent(parkedBand, &out);
}

// The band in the photo control's own co-ordinates.
inline QRectF band(RectanglePhoto* photo)
{
    const auto b = photo->band();
    return b ? b->translated(-QPointF(photo->mapTo(photo->window(), QPoint(0, 0)))) : QRectF();
}

// The editor's window made so wide that its photo is `ratio` times its
// design width (the screen's kDesignWidth, kDesignHeight and kMargin).
template <class Editor>
void scale(Editor& s, double ratio)
{
    const int width = qRound(Editor::kDesignWidth * ratio) + 2 * Editor::kMargin;
    s.resize(width, s.height() + qRound(Editor::kDesignHeight * ratio));
    processEvents();
    ASSERT_DOUBLE_EQ(s.photo()->ratio(), ratio);
}

} // namespace mb::test
