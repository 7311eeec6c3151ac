#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// What a label-text picker hands back: where the text goes in the caller's
// label (1 the start, 2 the end, 0 nothing chosen) and the text, trimmed. A
// caller acts only on a text that is not empty.
struct LabelPick : ScreenOutcome {
    MB_FIELD(int, inscode, 0);
    MB_FIELD(QString, instext, {});

    MB_RESULT_FIELDS(LabelPick);
};

// The plant a picker works on, named by its caller; each picker is modal.
struct LabelPickerArgs {
    MB_FIELD(qint64, plantno, 0);

    MB_FIELDS(LabelPickerArgs);
};

// ZK648S04: the plant's common name, correctable.
struct CommonNamePickerContract {
    static constexpr const char* name = "ZK648S04";
    using Args = LabelPickerArgs;
    using Result = LabelPick;
};

// ZK648S05: the plant's general label data, correctable and rebuilt on ask.
struct LabelDataPickerContract {
    static constexpr const char* name = "ZK648S05";
    using Args = LabelPickerArgs;
    using Result = LabelPick;
};

// ZK648S06: the plant's colour, correctable.
struct ColourPickerContract {
    static constexpr const char* name = "ZK648S06";
    using Args = LabelPickerArgs;
    using Result = LabelPick;
};

// ZK648S07: one of the plant's earlier saved labels.
struct PreviousLabelsContract {
    static constexpr const char* name = "ZK648S07";
    using Args = LabelPickerArgs;
    using Result = LabelPick;
};

} // namespace mb
