#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S08, the old genus' notes beside those of the genus a plant moves
// into; the rename names the plant and its old genus. It writes nothing:
// "Accept/Save Changes and Continue" sets goon and hands back the three
// notes for the rename to write with the rest of its changes; "Abort all
// changes" leaves goon false.
struct GenusNotesMergeContract {
    static constexpr const char* name = "ZK100S08";
    struct Args {
        MB_FIELD(qint64, plantno, 0);    // the plant being moved
        MB_FIELD(qint64, genuscd, 0);    // its old genus
        MB_FIELD(qint64, ngenuscd, 0);   // the genus it moves into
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
