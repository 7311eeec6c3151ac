#pragma once

#include "commands/screens/VenuesContract.h"

namespace mb {

// ZK604S29: adds a spree to a venue, changes a spree's dates and amount, or
// deletes a spree. newVRecno is a record number in sprees.
struct SpreesContract {
    static constexpr const char* name = "ZK604S29";
    struct Args {
        MB_FIELD(bool, adding, true);
        MB_FIELD_WHEN_SET(qint64, spreeVno, 0); // the venue (adding: the spree is added to it)
        // (changing) the spree's record in sprees; its venue is its own
        MB_FIELD_WHEN_SET(qint64, spreeRecno, 0);

        MB_FIELDS(Args);
    };
    using Result = RecordFormResult;
};

} // namespace mb
