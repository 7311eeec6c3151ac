#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S21: adds an item of plant `plantno` to the supplier's catalogue, or
// changes or deletes the item of row `recno` (an item of that plant).
// Nothing is read back: the caller lists the catalogue again.
struct CatalogueItemContract {
    static constexpr const char* name = "ZK604S21";
    struct Args {
        MB_FIELD(bool, adding, false);
        MB_FIELD(QString, suppname, {}); // shown
        MB_FIELD(qint64, suppno, 0);     // stored in a new item
        MB_FIELD(qint64, plantno, 0);    // the item's plant: shown, and stored in a new item
        MB_FIELD(qint64, recno, 0);      // changing: the catalogs row

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
