#pragma once

#include <QString>

// The selection rules shared by every page of thumbnails: which row a
// thumbnail stands for and which step and block buttons a selection leaves
// enabled. The selection itself (the row shown, the block on screen) is kept
// by the host page; the blocks themselves are ThumbPages'.
namespace mb::photostore {

// The row of a thumbnail named "img" followed by the row; 0 for any other
// name (the probe thumbnail), which can never be clicked.
int thumbRow(const QString& objectName);
QString thumbName(int row);

struct StepButtons {
    bool prev = false, next = false;
    bool operator==(const StepButtons&) const = default;
};

struct BlockButtons {
    bool first = false, prevBlock = false, nextBlock = false, last = false;
    bool operator==(const BlockButtons&) const = default;
};

// `nowShowing` the selected row of `count` rows, both from 1. A single row
// offers neither step, unless `loneRowKeepsPrev` (the garden and container
// photo browsers' tiles), where the last row's rule leaves Previous on and
// its click does nothing.
StepButtons stepButtons(int nowShowing, int count, bool loneRowKeepsPrev = false);

// The block on screen starts at row `showfrom` and holds at most `block` rows.
// The block before and after are always on; at the ends they refuse.
BlockButtons blockButtons(int nowShowing, int showfrom, int count, int block);

} // namespace mb::photostore
