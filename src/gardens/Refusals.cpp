/*
 * Works out which line a one-step move in a list exchanges with; a 0 tells the caller to write
 * nothing.
 */
#include "gardens/Refusals.h"

#include "frame/ReadOnly.h"
#include "platform/prompter/Prompter.h"

namespace mb::gardens {

int nudgeTarget(const Session& s, Prompter& prompter, int row, int n, bool up)
{
    if (row < 1 || row > n)
        return 0;
    if (up && row == 1) {
        prompter.passing(QStringLiteral("Cannot shuffle up any further"), QString(), Icon::None);
        return 0;
    }
    if (!up && row == n) {
        prompter.passing(QStringLiteral("Cannot nudge down any further"), QString(), Icon::None);
        return 0;
    }
    if (refuseReadOnly(s, prompter))
        return 0;
    // By here both ends are ruled out, so the result stays within 1 to n: row 2 of 3 gives 1 up, 3
    // down.
    return up ? row - 1 : row + 1;
}

} // namespace mb::gardens
