#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// What the venue and spree forms hand back (tempPlants), set afresh at opening.
struct RecordFormResult : ScreenOutcome {
    qint64 newVRecno = 0; // the record added or changed; 0 otherwise
    bool wasDeleted = false;

    QVariantMap toMap() const
    {
        return {{QStringLiteral("newVRecno"), newVRecno}, {QStringLiteral("wasDeleted"), wasDeleted}};
    }
    static RecordFormResult from(const ChildResult& raw, const Session&)
    {
        RecordFormResult r;
        r.newVRecno = raw.values.value(QStringLiteral("newVRecno")).toLongLong();
        r.wasDeleted = raw.values.value(QStringLiteral("wasDeleted")).toBool();
        return r;
    }
};

// ZK604S28: adds a venue, renames one, or deletes one with its sprees.
// newVRecno is a record number in sprevens.
struct VenuesContract {
    static constexpr const char* name = "ZK604S28";
    struct Args {
        bool adding = true;  // false: change or delete
        qint64 spreeVno = 0; // (changing) the venue's number in sprevens

        QVariantMap toMap() const
        {
            QVariantMap m{{QStringLiteral("adding"), adding}};
            if (spreeVno != 0)
                m.insert(QStringLiteral("spreeVno"), spreeVno);
            return m;
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("adding"), true).toBool(),
                    m.value(QStringLiteral("spreeVno")).toLongLong()};
        }
    };
    using Result = RecordFormResult;
};

} // namespace mb
