#pragma once

#include <QRect>
#include <QStringList>

class QWidget;

namespace mb::test {

// The checks a shown window must pass on a display whose area less its panels
// is `available`: one line for each fault, none when it passes. Each check
// below is one part of it, and so are cutTexts and misreadCaptions
// (support/screen/CutTexts.h): no text shown cut or shown otherwise than
// written. A check added here runs in every sweep.
QStringList windowFaults(const QWidget& window, const QRect& available);

// The window's frame, title bar included, lies outside `available` (but a
// full-screen window's, which its window manager places); or a
// visible control lies outside the window or outside a box that holds it
// (and so cannot be clicked). A control in a scrolling area may lie outside
// the area's view: it scrolls into sight.
QStringList outsideFaults(const QWidget& window, const QRect& available);

// A laptop's display less a panel, and the same display at scale factor 2
// in the logical pixels a window is laid out in.
inline const QRect kLaptop(0, 0, 1366, 768);

} // namespace mb::test
