#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"
#include "plantdata/CurrentPlant.h"

#include <QList>
#include <QVariantList>

namespace mb {

// ZK100S00, the plant finder: the user picks, adds or copies plants of one
// genus in the user's and the master database, starting on the genus the
// caller names (none: the user keys one). Every plant chosen or added is a
// row of tempPlants; newplantno is the last of them, 0 for none.
struct PlantFinderContract {
    static constexpr const char* name = "ZK100S00";
    struct Args {
        MB_FIELD(QString, mode, {});  // "A" adding, "S" searching (the user may also add)
        MB_FIELD(QString, genus, {}); // the genus the finder starts on; empty none
        // The plant whose sizes a species added on the way takes as its
        // defaults; 0 the plant in hand's.
        MB_FIELD_WHEN_SET(qint64, sizesPlantno, 0);

        MB_FIELDS(Args);
        // The finder started on the genus of the program's plant in hand, a
        // species added on the way taking that plant's sizes, as a main
        // window starts it; a screen with a plant of its own names that plant.
        static Args onCurrentGenus(const Session& s, const QString& mode)
        {
            Args a{mode, s.plant(QStringLiteral("genus")).toString()};
            a.sizesPlantno = s.plant(QStringLiteral("plantno")).toLongLong();
            return a;
        }
        // The finder started on the genus of plant `plantno`, a species added
        // on the way taking that plant's sizes; 0, or a plant no longer there:
        // on the genus in hand, 0 taking the plant in hand's sizes.
        static Args onGenusOf(const Session& s, qint64 plantno, const QString& mode)
        {
            Args a = onCurrentGenus(s, mode);
            a.sizesPlantno = plantno;
            if (plantno != 0)
                if (const auto plant = plantdata::plantRecord(s.data(), plantno))
                    a.genus = plant->value(QStringLiteral("genus")).toString();
            return a;
        }
    };
    struct Result : ScreenOutcome {
        MB_FIELD(QList<qint64>, tempPlants, {}); // in the order chosen or added
        MB_FIELD(qint64, newplantno, 0);         // nPubVar1: the last of them; 0 nothing chosen

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
