#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

#include <QList>
#include <QVariantList>

namespace mb {

// ZK100S00, the plant finder: the user picks, adds or copies plants of one
// genus (the current plant's `genus`, set by the caller) in the user's and
// the master database. Every plant chosen or added is a row of tempPlants;
// newplantno is the last of them, 0 for none.
struct PlantFinderContract {
    static constexpr const char* name = "ZK100S00";
    struct Args {
        QString mode = {}; // "A" adding, "S" searching (the user may also add)

        QVariantMap toMap() const { return {{QStringLiteral("mode"), mode}}; }
        static Args fromMap(const QVariantMap& m) { return {m.value(QStringLiteral("mode")).toString()}; }
    };
    struct Result : ScreenOutcome {
        QList<qint64> tempPlants = {}; // in the order chosen or added
        qint64 newplantno = 0;         // nPubVar1: the last of them; 0 nothing chosen

        QVariantMap toMap() const
        {
            QVariantList rows;
            for (qint64 p : tempPlants)
                rows << p;
            return {{QStringLiteral("tempPlants"), rows},
                    {QStringLiteral("newplantno"), tempPlants.isEmpty() ? 0 : tempPlants.last()}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            for (const QVariant& v : raw.values.value(QStringLiteral("tempPlants")).toList())
                r.tempPlants << v.toLongLong();
            r.newplantno = raw.values.value(QStringLiteral("newplantno")).toLongLong();
            return r;
        }
    };
};

} // namespace mb
