#pragma once

#include "frame/screens/ScreenContract.h"

#include <optional>

namespace mb {

// ZK100S54, the memo editor: one text of the caller in a large box. The text
// goes over in the arguments; OK hands the edited text back, Close and the
// close box hand nothing back.
struct MemoEditorContract {
    static constexpr const char* name = "ZK100S54";
    struct Args {
        QString label = {}; // the caption of the field being edited
        QString text = {};  // fText: the text to edit

        QVariantMap toMap() const
        {
            return {{QStringLiteral("label"), label}, {QStringLiteral("text"), text}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("label")).toString(), m.value(QStringLiteral("text")).toString()};
        }
    };
    struct Result : ScreenOutcome {
        std::optional<QString> text = {}; // fText, only when the user chose OK (goon)

        QVariantMap toMap() const
        {
            return {{QStringLiteral("goon"), text.has_value()},
                    {QStringLiteral("text"), text.value_or(QString())}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            if (raw.values.value(QStringLiteral("goon")).toBool())
                r.text = raw.values.value(QStringLiteral("text")).toString();
            return r;
        }
    };
};

} // namespace mb
