#pragma once

#include <QMargins>

class QPoint;
class QRect;
class QWidget;

namespace mb {

// Brings a window about to show inside `available` (its display's area less
// the panels), its frame and title bar included: a design too large for it is
// scaled down, its fonts made smaller until its layout fits; its size is
// capped to the area and its frame moved onto it. A window that fits stays
// where it is.
void fitOnScreen(QWidget& form, const QRect& available);
// The same on the display the window opens on.
void fitOnScreen(QWidget& form);

// The window manager's frame about a top-level window: the margins it has
// reported, and at least a title bar's height on top (before the window is
// mapped none are known). None for a frameless window or a child widget.
QMargins frameMargins(const QWidget& window);
// Where the window's frame lies, title bar included. A window not yet made
// lies where it was moved to, its frame's corner there.
QRect frameRect(const QWidget& window);
// Puts the window's frame's top-left corner at `at`: the client area goes
// below the title bar, whether or not the frame is known yet.
void placeFrame(QWidget& window, const QPoint& at);

} // namespace mb
