#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// What the adding screens hand back: the plant added (0 when none was) and
// whether a plant was added at all.
struct AddedPlantResult : ScreenOutcome {
    qint64 added = 0;     // nPubVar1
    bool pubvar1 = false; // true once a plant was added

    QVariantMap toMap() const
    {
        return {{QStringLiteral("added"), added}, {QStringLiteral("pubvar1"), pubvar1}};
    }
    static AddedPlantResult from(const ChildResult& raw, const Session&)
    {
        AddedPlantResult r;
        r.added = raw.values.value(QStringLiteral("added")).toLongLong();
        r.pubvar1 = raw.values.value(QStringLiteral("pubvar1")).toBool();
        return r;
    }
};

// ZK100S01, adding a plant: under a new or known genus, or as a copy of a
// plant. The screen sets the current plant's `genus` and `plantno` from its
// arguments; a plant picked from its list comes back like an added one, with
// pubvar1 true only when the screen added one before.
struct AddPlantContract {
    static constexpr const char* name = "ZK100S01";
    struct Args {
        QString genus = {}; // may be empty: a new genus
        // 0 a new plant, initno a copy of the master plant of record
        // masterRecno, else a copy of that plant of the user's
        qint64 plantno = 0;
        qint64 masterRecno = 0;

        QVariantMap toMap() const
        {
            QVariantMap m{{QStringLiteral("genus"), genus}, {QStringLiteral("plantno"), plantno}};
            if (masterRecno != 0)
                m.insert(QStringLiteral("masterRecno"), masterRecno);
            return m;
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("genus")).toString(),
                    m.value(QStringLiteral("plantno")).toLongLong(),
                    m.value(QStringLiteral("masterRecno")).toLongLong()};
        }
    };
    using Result = AddedPlantResult;
};

} // namespace mb
