#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S42, a disk photo of the plant in hand chosen for its printed
// profile. The choice comes back as its picno; none when the screen was
// closed without one.
struct PrintPhotoPickerContract {
    static constexpr const char* name = "ZK100S42";
    struct Args {
        QString plantName = {}; // the display name the print screen shows

        QVariantMap toMap() const { return {{QStringLiteral("plantName"), plantName}}; }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("plantName")).toString()};
        }
    };
    struct Result : ScreenOutcome {
        qint64 newpicno = 0; // 0: nothing chosen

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
