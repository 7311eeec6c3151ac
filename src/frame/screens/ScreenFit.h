#pragma once

class QRect;
class QWidget;

namespace mb {

// Brings a window about to show inside `available` (its display's area less
// the panels): a design too large for it is scaled down, its fonts made
// smaller until its layout fits; its size is capped to the area and it is
// moved onto it. A window that fits stays where it is.
void fitOnScreen(QWidget& form, const QRect& available);
// The same on the display the window opens on.
void fitOnScreen(QWidget& form);

} // namespace mb
