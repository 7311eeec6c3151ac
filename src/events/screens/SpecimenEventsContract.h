#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S26, recording, changing or deleting one done event of a specimen.
// Adding works on the specimen named; changing on the event named, which
// belongs to it. After an Add `eventRecno` is the new event (the profile
// selects it); the tables are the rest of the result.
struct SpecimenEventsContract {
    static constexpr const char* name = "ZK100S26";
    struct Args {
        bool adding = true;
        qint64 specimen = 0; // the specimen's record
        qint64 event = 0;    // changing: the spevents record

        QVariantMap toMap() const
        {
            return {{QStringLiteral("adding"), adding},
                    {QStringLiteral("specimen"), specimen},
                    {QStringLiteral("event"), event}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("adding"), true).toBool(),
                    m.value(QStringLiteral("specimen")).toLongLong(),
                    m.value(QStringLiteral("event")).toLongLong()};
        }
    };
    struct Result : ScreenOutcome {
        qint64 eventRecno = 0; // the event added, else 0
        bool changed = false;  // something was written

        QVariantMap toMap() const
        {
            return {{QStringLiteral("eventRecno"), eventRecno}, {QStringLiteral("changed"), changed}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.eventRecno = raw.values.value(QStringLiteral("eventRecno")).toLongLong();
            r.changed = raw.values.value(QStringLiteral("changed")).toBool();
            return r;
        }
    };
};

} // namespace mb
