#pragma once

#include "platform/report/Report.h"

#include <QString>

// What the label screens print, made in memory: one tape label a page on
// paper of the label's size, the one small label, each in the font its
// design names.
namespace mb::labels {

// The layout name of a tape design: "bro" and the code.
QString tapeLayout(const QString& designCode);

// `copies` labels of `text` in the design; no labels for a design the
// catalogue does not hold.
LabelSheet tapeLabels(const QString& designCode, const QString& text, int copies);

// The one small label of the label printer.
LabelSheet smallLabel(const QString& text);

} // namespace mb::labels
