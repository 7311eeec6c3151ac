/*
 * Passes a memo's text through the session, where goon alone decides whether an edited text comes
 * back.
 */
#include "frame/MemoEdit.h"

#include "frame/Session.h"

namespace mb {

void beginMemoEdit(Session& session, const QString& text)
{
    session.fText = text;
    session.goon = false;
}

std::optional<QString> memoEditResult(const Session& session)
{
    if (!session.goon)
        return std::nullopt;
    return session.fText;
}

} // namespace mb
