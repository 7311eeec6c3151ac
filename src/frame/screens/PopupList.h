#pragma once

class QAbstractItemView;

namespace mb {

// Makes a list that a screen shows over its controls while the user types
// (a type-ahead list, a list of suggestions) behave as a pop-up does:
// - a click anywhere outside it closes it and goes on to what was clicked;
// - Escape in it, or in the box that had the keyboard when it opened, closes
//   the list alone, never the screen;
// - when it closes while it holds the keyboard (a line picked, Escape), the
//   keyboard goes back to that box, so typing goes on where it was.
// The screen still shows, fills and hides the list as before.
void actAsPopup(QAbstractItemView& list);

} // namespace mb
