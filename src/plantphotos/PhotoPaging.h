#pragma once

#include "photostore/ThumbPages.h"

#include <QString>

// Pages of fifteen thumbnails over a photo list (the pages themselves are
// photostore's): which slot is framed, and the step buttons of the list.
namespace mb::plantphotos {

inline constexpr int kPageSize = 15;

// The slot (from 1) of position k on its page.
int slotOf(int k);
// The position (from 1) that slot n (from 1) of the page shows.
int positionOfSlot(const photostore::PageBounds& page, int slot);
// "17 of 40".
QString positionText(int line, int lines);
// The position text of four-digit counts, the widest a box is sized for.
QString widestPositionText();

enum class LineButton { First, Prev, Next, Last };
struct LineMove {
    int line = 0; // the line to go to (from 1); 0 refused
    QString refusal;
};
LineMove moveLine(LineButton button, int line, int lines);

} // namespace mb::plantphotos
