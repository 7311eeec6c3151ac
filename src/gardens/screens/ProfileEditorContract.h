#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S11: adds, changes or deletes one profile (gardener, supplier or
// reviewer). After an add the result's newgr holds the new grno. Callers
// find their profile again by grno; one that has gone was deleted.
struct ProfileEditorContract {
    static constexpr const char* name = "ZK100S11";
    struct Args {
        bool adding = false;
        QString code = {}; // "G", "P", "S", "O"; a caller passing the row's own code may pass "B"
        qint64 grno = 0;   // changing: the profile

        QVariantMap toMap() const
        {
            return {{QStringLiteral("adding"), adding},
                    {QStringLiteral("code"), code},
                    {QStringLiteral("grno"), grno}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("adding")).toBool(), m.value(QStringLiteral("code")).toString(),
                    m.value(QStringLiteral("grno")).toLongLong()};
        }
    };
    struct Result : ScreenOutcome {
        qint64 newgr = 0; // the profile added; 0 when none was

        QVariantMap toMap() const { return {{QStringLiteral("newgr"), newgr}}; }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.newgr = raw.values.value(QStringLiteral("newgr")).toLongLong();
            return r;
        }
        bool added(const Session& s) const { return newgr > 0 && !s.isNoRecord(newgr); }
    };
};

} // namespace mb
