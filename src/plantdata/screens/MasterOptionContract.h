#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S78: what a newly found database folder becomes (wf100S77).
struct MasterOptionContract {
    static constexpr const char* name = "ZK100S78";
    struct Args {
        QString foldername = {}; // the folder picked, in its stored form

        QVariantMap toMap() const { return {{QStringLiteral("foldername"), foldername}}; }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("foldername")).toString()};
        }
    };
    struct Result : ScreenOutcome {
        enum Option { None = 0, Master = 1, MainMaster = 2, Cancel = 3 };
        int optPicked = None;

        QVariantMap toMap() const { return {{QStringLiteral("optPicked"), optPicked}}; }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.optPicked = raw.values.value(QStringLiteral("optPicked")).toInt();
            return r;
        }
    };
};

} // namespace mb
