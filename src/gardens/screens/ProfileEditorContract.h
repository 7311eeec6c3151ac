#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S11: adds, changes or deletes one profile (gardener, supplier or
// reviewer). After an add newgr holds the new grno; otherwise it is as the
// caller left it (initno before an add). Callers find their profile again by
// grno; one that has gone was deleted.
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
        void handOver(Session& s) const
        {
            if (adding)
                s.newgr = s.initno;
        }
    };
    struct Result : ScreenOutcome {
        qint64 newgr = 0; // the profile added; the session's initno when none was

        static Result from(const ChildResult&, const Session& s)
        {
            Result r;
            r.newgr = s.newgr;
            return r;
        }
        bool added(const Session& s) const { return newgr > 0 && !s.isNoRecord(newgr); }
    };
};

} // namespace mb
