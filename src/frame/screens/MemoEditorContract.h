#pragma once

#include "frame/MemoEdit.h"
#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

#include <optional>

namespace mb {

// ZK100S54, the memo editor: one text of the caller in a large box. The text
// goes over in fText with goon false; OK sets goon, Close leaves it false.
struct MemoEditorContract {
    static constexpr const char* name = "ZK100S54";
    struct Args {
        QString label = {}; // the caption of the field being edited
        QString text = {};  // the text to edit

        QVariantMap toMap() const { return {{QStringLiteral("label"), label}}; }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("label")).toString(), {}};
        }
        void handOver(Session& s) const { beginMemoEdit(s, text); }
    };
    struct Result : ScreenOutcome {
        std::optional<QString> text = {}; // the edited text, only when the user chose OK

        static Result from(const ChildResult&, const Session& s)
        {
            Result r;
            r.text = memoEditResult(s);
            return r;
        }
    };
};

} // namespace mb
