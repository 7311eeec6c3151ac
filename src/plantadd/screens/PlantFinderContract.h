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
        MB_FIELD(QString, mode, {}); // "A" adding, "S" searching (the user may also add)

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(QList<qint64>, tempPlants, {}); // in the order chosen or added
        MB_FIELD(qint64, newplantno, 0);         // nPubVar1: the last of them; 0 nothing chosen

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
