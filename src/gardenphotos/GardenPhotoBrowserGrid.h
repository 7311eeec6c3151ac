#pragma once

#include "photostore/ThumbPages.h"

#include <QVector>

// The garden photo browser's pages of thumbnails beyond the rule every
// photo screen shares (photostore's pages and grid): its page table and the
// page it keeps on a resize. Rows count from 1; an empty list has the one
// page (0, 0).
namespace mb::gardenphotos {

// Every page of the list; the single (0, 0) for an empty one.
QVector<photostore::PageBounds> pageTable(int count, int perPage);

// After a resize: the page of the current row, and the row that is current
// afterwards (the first listing of the current photo when it lies on that
// page, else the row itself). `picnos` holds each row's photo (0 for none).
struct Relayout {
    photostore::PageBounds page;
    int current = 0;
    bool operator==(const Relayout&) const = default;
};
Relayout relayout(int current, const QVector<qint64>& picnos, int perPage);

} // namespace mb::gardenphotos
