#pragma once

#include "frame/Session.h"

namespace mb::specimenwindow {

// The list's tooltip for a line's plant: its height, spread and flower size,
// each "Not defined" without a unit; empty when the plant is not there.
QString sizesTip(const Session& s, qint64 plantno);

} // namespace mb::specimenwindow
