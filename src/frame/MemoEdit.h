#pragma once

#include <QString>

#include <optional>

namespace mb {

class Session;

// The memo editor's hand-over through the session: the caller puts its text
// into fText with goon false, the editor keeps fText in step with its box and
// sets goon on OK only.
void beginMemoEdit(Session& session, const QString& text);

// The text to write back: only when the user confirmed.
std::optional<QString> memoEditResult(const Session& session);

} // namespace mb
