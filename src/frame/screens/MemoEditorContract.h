#pragma once

#include "frame/screens/ScreenContract.h"

#include <optional>

namespace mb {

// ZK100S54, the memo editor: one text of the caller in a large box. The text
// goes over in the arguments with the plant its Google button searches for;
// OK hands the edited text back, Close and the close box hand nothing back.
struct MemoEditorContract {
    static constexpr const char* name = "ZK100S54";
    struct Args {
        MB_FIELD(QString, label, {});          // the caption of the field being edited
        MB_FIELD(QString, text, {});           // fText: the text to edit
        MB_FIELD_WHEN_SET(qint64, plantno, 0); // the plant Google searches for; 0: none named

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(std::optional<QString>, text, {}); // fText, only when the user chose OK (goon)

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
