#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S31, an internet photo of a plant: a new one added to the plant, or
// one the plant has shown and edited.
struct WebPhotoContract {
    static constexpr const char* name = "ZK100S31";
    struct Args {
        bool adding = false; // true: a new photo; false: the photo `picno`
        qint64 picno = 0;    // the photo when not adding
        qint64 plantno = 0;  // 0: the plant in hand

        QVariantMap toMap() const
        {
            return {{QStringLiteral("adding"), adding},
                    {QStringLiteral("picno"), picno},
                    {QStringLiteral("plantno"), plantno}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("adding")).toBool(), m.value(QStringLiteral("picno")).toLongLong(),
                    m.value(QStringLiteral("plantno")).toLongLong()};
        }
    };
    struct Result : ScreenOutcome {
        qint64 puNewRecno = 0; // after adding: the picno of the photo linked; 0 when none

        QVariantMap toMap() const { return {{QStringLiteral("puNewRecno"), puNewRecno}}; }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.code = raw.code;
            r.quitting = raw.quitting;
            r.puNewRecno = raw.values.value(QStringLiteral("puNewRecno")).toLongLong();
            return r;
        }
    };
};

} // namespace mb
