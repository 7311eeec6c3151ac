#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S49, one of a plant's disk photos chosen for the caller (the plant
// mailer), whose file may be renamed on the way. The result is the chosen
// photo's picno, 0 when the screen closed without a choice.
struct ChoosePhotoContract {
    static constexpr const char* name = "ZK100S49";
    struct Args {
        QString plantName = {}; // the plant's name as the caller shows it
        qint64 plantno = 0;     // 0: the plant in hand

        QVariantMap toMap() const
        {
            return {{QStringLiteral("plantName"), plantName}, {QStringLiteral("plantno"), plantno}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("plantName")).toString(),
                    m.value(QStringLiteral("plantno")).toLongLong()};
        }
    };
    struct Result : ScreenOutcome {
        qint64 newpicno = 0;

        QVariantMap toMap() const { return {{QStringLiteral("newpicno"), newpicno}}; }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.newpicno = raw.values.value(QStringLiteral("newpicno")).toLongLong();
            return r;
        }
    };
};

} // namespace mb
