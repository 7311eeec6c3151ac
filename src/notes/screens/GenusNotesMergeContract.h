#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S08, the old genus' notes beside those of the genus a plant moves
// into; the plant and its old genus are the session's plantno, genuscd and
// genus. It writes nothing: "Accept/Save Changes and Continue" sets goon and
// hands back the three notes for the rename to write with the rest of its
// changes; "Abort all changes" leaves goon false.
struct GenusNotesMergeContract {
    static constexpr const char* name = "ZK100S08";
    struct Args {
        MB_FIELD(qint64, ngenuscd, 0);
        MB_FIELD(QString, newName, {});  // the plant's new name as one text
        MB_FIELD(QString, newGenus, {}); // the new genus' name

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(bool, goon, false);
        MB_FIELD(QString, genusrem, {});
        MB_FIELD(QString, culture, {});
        MB_FIELD(QString, proponotes, {});

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
