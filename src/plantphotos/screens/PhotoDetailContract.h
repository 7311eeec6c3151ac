#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S20, the details of one disk photo of a plant: its notes, its
// specimen, the plant's link to it.
struct PhotoDetailContract {
    static constexpr const char* name = "ZK100S20";
    struct Args {
        qint64 picno = 0;
        qint64 plantno = 0; // 0: the plant in hand

        QVariantMap toMap() const
        {
            return {{QStringLiteral("picno"), picno}, {QStringLiteral("plantno"), plantno}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("picno")).toLongLong(),
                    m.value(QStringLiteral("plantno")).toLongLong()};
        }
    };
    // wf100s20.
    struct Result : ScreenOutcome {
        qint64 nwSMNrecno = 0;   // the specimen added there and linked to the photo, 0 none
        bool waschanged = false; // the photo, its link or its specimen was written

        QVariantMap toMap() const
        {
            return {{QStringLiteral("nwSMNrecno"), nwSMNrecno}, {QStringLiteral("waschanged"), waschanged}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.code = raw.code;
            r.quitting = raw.quitting;
            r.nwSMNrecno = raw.values.value(QStringLiteral("nwSMNrecno")).toLongLong();
            r.waschanged = raw.values.value(QStringLiteral("waschanged")).toBool();
            return r;
        }
    };
};

} // namespace mb
