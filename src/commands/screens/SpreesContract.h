#pragma once

#include "commands/screens/VenuesContract.h"

namespace mb {

// ZK604S29: adds a spree to a venue, changes a spree's dates and amount, or
// deletes a spree. newVRecno is a record number in sprees.
struct SpreesContract {
    static constexpr const char* name = "ZK604S29";
    struct Args {
        bool adding = true;
        qint64 spreeVno = 0;   // the venue (adding: the spree is added to it)
        qint64 spreeRecno = 0; // (changing) the spree's record in sprees; its venue is its own

        QVariantMap toMap() const
        {
            QVariantMap m{{QStringLiteral("adding"), adding}};
            if (spreeVno != 0)
                m.insert(QStringLiteral("spreeVno"), spreeVno);
            if (spreeRecno != 0)
                m.insert(QStringLiteral("spreeRecno"), spreeRecno);
            return m;
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("adding"), true).toBool(),
                    m.value(QStringLiteral("spreeVno")).toLongLong(),
                    m.value(QStringLiteral("spreeRecno")).toLongLong()};
        }
    };
    using Result = RecordFormResult;
};

} // namespace mb
