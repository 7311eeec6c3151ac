#pragma once

#include <QtGlobal>

namespace mb::containers {

// One use of one container item: its container code, item and fill number.
struct Filling {
    qint64 potcd = 0;
    qint64 potno = 0;
    qint64 fillno = 0;

    bool operator==(const Filling&) const = default;
};

} // namespace mb::containers
