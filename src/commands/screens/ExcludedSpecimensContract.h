#pragma once

#include "frame/screens/ScreenContract.h"

#include <QStringList>

namespace mb {

// ZK100S86: the specimens of a plant that its specimen lines leave out,
// grouped by where they are (wfexclusions). Hands nothing back.
struct ExcludedSpecimensContract {
    static constexpr const char* name = "ZK100S86";
    struct Args {
        MB_FIELD(qint64, plantno, 0);
        // group headings and one text per specimen (mainwindow::excludedScreenLines)
        MB_FIELD(QStringList, lines, {});
        MB_FIELD(QStringList, flags, {}); // each row's group ("A", "B", "C", "Z"; "1" skipped)

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
