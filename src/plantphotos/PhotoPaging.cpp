/*
 * Converts between positions in the list and slots on a page, and works out where a step button
 * leads. Positions and slots count from 1, with 0 for none, and both conversions take the start of
 * the page from photostore's blockStart so that they agree.
 */
#include "plantphotos/PhotoPaging.h"

namespace mb::plantphotos {

int slotOf(int k)
{
    // With pages of 15, position 17 is on the page that starts at 16 and takes slot 2.
    return k < 1 ? 0 : k - photostore::blockStart(k, kPageSize) + 1;
}

int positionOfSlot(const photostore::PageBounds& page, int slot)
{
    if (page.showfrom < 1 || slot < 1)
        return 0;
    const int pos = photostore::blockStart(page.showfrom, kPageSize) + slot - 1;
    // The last page may be part full: of 40 photos it starts at 31, so slot 11 would be position
    // 41 and gives 0.
    return pos <= page.showto ? pos : 0;
}

QString positionText(int line, int lines)
{
    return QStringLiteral("%1 of %2").arg(line).arg(lines);
}

QString widestPositionText()
{
    return positionText(9999, 9999);
}

LineMove moveLine(LineButton button, int line, int lines)
{
    const bool atFirst = line <= 1;
    const bool atLast = line >= lines;
    switch (button) {
    case LineButton::First:
        return atFirst ? LineMove{0, QStringLiteral("First Photo is already shown")} : LineMove{1, {}};
    case LineButton::Prev:
        return atFirst ? LineMove{0, QStringLiteral("First Photo is now showing")} : LineMove{line - 1, {}};
    case LineButton::Next:
        return atLast ? LineMove{0, QStringLiteral("Last Photo is already shown")} : LineMove{line + 1, {}};
    case LineButton::Last:
        return atLast ? LineMove{0, QStringLiteral("Last Photo is already shown")} : LineMove{lines, {}};
    }
    return {};
}

} // namespace mb::plantphotos
