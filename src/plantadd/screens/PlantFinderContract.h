#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

#include <QList>
#include <QVariantList>

namespace mb {

// ZK100S00, the plant finder: the user picks, adds or copies plants of one
// genus (the current plant's `genus`, set by the caller) in the user's and
// the master database. Every plant chosen or added is a row of tempPlants;
// nPubVar1 is the last of them, 0 for none.
struct PlantFinderContract {
    static constexpr const char* name = "ZK100S00";
    struct Args {
        QString mode = {}; // "A" adding, "S" searching (the user may also add)

        QVariantMap toMap() const { return {{QStringLiteral("mode"), mode}}; }
        static Args fromMap(const QVariantMap& m) { return {m.value(QStringLiteral("mode")).toString()}; }
        void handOver(Session& s) const { s.nPubVar1 = 0; }
    };
    struct Result : ScreenOutcome {
        QList<qint64> tempPlants = {}; // in the order chosen or added
        qint64 newplantno = 0;         // the last of them; 0 nothing chosen
        qint64 nPubVar1 = 0;           // the same through the session, read by the "A" callers

        QVariantMap toMap() const
        {
            QVariantList rows;
            for (qint64 p : tempPlants)
                rows << p;
            return {{QStringLiteral("tempPlants"), rows},
                    {QStringLiteral("newplantno"), tempPlants.isEmpty() ? 0 : tempPlants.last()}};
        }
        static Result from(const ChildResult& raw, const Session& s)
        {
            Result r;
            for (const QVariant& v : raw.values.value(QStringLiteral("tempPlants")).toList())
                r.tempPlants << v.toLongLong();
            r.newplantno = raw.values.value(QStringLiteral("newplantno")).toLongLong();
            r.nPubVar1 = qint64(s.nPubVar1);
            return r;
        }
    };
};

} // namespace mb
