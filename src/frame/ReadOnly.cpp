/*
 * Rests the prompting guard and the throwing guard on one test, so both give the same verdict for
 * a session.
 */
#include "frame/ReadOnly.h"

#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/prompter/Prompter.h"

namespace mb {

bool writable(const Session& s)
{
    // hasData() comes before data(), which throws when no database is open; a session without one
    // counts as not writable.
    return !s.VQreadonly && s.hasData() && !s.data().isReadOnly();
}

void tellReadOnly(Prompter& prompter)
{
    prompter.message(db::kReadOnlyRefusal, QStringLiteral("Warning"), Icon::Question);
}

bool refuseReadOnly(const Session& s, Prompter& prompter)
{
    if (writable(s))
        return false;
    tellReadOnly(prompter);
    return true;
}

void requireWritable(const Session& s, const QString& procedure)
{
    if (!writable(s))
        throw db::DbError(db::code::ReadOnly, db::kReadOnlyMessage, procedure);
}

} // namespace mb
