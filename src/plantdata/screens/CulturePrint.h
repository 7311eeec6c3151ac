#pragma once

#include "plantdata/CultureReport.h"

class QWidget;

namespace mb::plantdata {

// Runs the culture report: prints on the default printer without a dialog
// when prtordisp is 2 (false when it cannot), else shows the preview over
// `parent`.
bool prtculture(const Session& s, const CultureRequest& request, QWidget* parent = nullptr);

} // namespace mb::plantdata
