#pragma once

#include "frame/screens/ScreenContract.h"

#include <QVector>

namespace mb {

// ZK642S10, choosing the plant or garden area a photo's text is composed
// from: opened on the photo's file and its library links (plant links, then
// garden-area links); hands back the chosen one, and whether it is to be
// the project's link too.
struct LinkChoiceContract {
    static constexpr const char* name = "ZK642S10";
    struct Link {
        MB_FIELD(qint64, plantno, 0);
        MB_FIELD(qint64, specimenno, 0);
        MB_FIELD(qint64, grno, 0);
        MB_FIELD(qint64, gnareacd, 0);

        MB_FIELDS(Link);
    };
    struct Args {
        MB_FIELD(QString, paxFna, {});
        MB_FIELD(qint64, picno, 0);
        MB_FIELD(QVector<Link>, links, {});

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(int, picked, -1); // the chosen link's index, -1 none
        MB_FIELD(bool, linktoproj, false);

        MB_RESULT_FIELDS(Result);
    };
};

// What the two text composers start from: the photo, its placement and the
// texts as the composer's boxes hold them, and the link composed from.
struct ComposeArgs {
    MB_FIELD(QString, paxFna, {});
    MB_FIELD(qint64, picno, 0);
    MB_FIELD(qint64, wpdetsRecno, 0);
    MB_FIELD(QString, title, {});
    MB_FIELD(QString, description, {});
    MB_FIELD(qint64, plantno, 0); // a plant photo
    MB_FIELD(qint64, specimenno, 0);
    MB_FIELD(qint64, grno, 0); // a garden-area photo
    MB_FIELD(qint64, gnareacd, 0);
    // The plant whose genus the garden photo editor's finder starts on; 0 the
    // plant in hand's.
    MB_FIELD_WHEN_SET(qint64, finderPlantno, 0);

    MB_FIELDS(ComposeArgs);
};

// The composed texts, written to the placement by the composer screen itself.
struct ComposeResult : ScreenOutcome {
    MB_FIELD(bool, wasChanged, false);
    MB_FIELD(QString, title, {});
    MB_FIELD(QString, description, {});

    MB_RESULT_FIELDS(ComposeResult);
};

// ZK642S08, the web title and description of a plant photo composed from its plant.
struct PlantTextContract {
    static constexpr const char* name = "ZK642S08";
    using Args = ComposeArgs;
    using Result = ComposeResult;
};

// ZK642S09, the same for a photo of a garden area.
struct AreaTextContract {
    static constexpr const char* name = "ZK642S09";
    using Args = ComposeArgs;
    using Result = ComposeResult;
};

} // namespace mb
