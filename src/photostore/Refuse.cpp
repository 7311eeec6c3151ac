/*
 * Stops a change to a read-only database; true means the message was shown and the caller must
 * give up.
 */
#include "photostore/Refuse.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/prompter/Prompter.h"

namespace mb::photostore {

bool refuseReadOnly(const db::Database& db, Prompter& prompter)
{
    if (!db.isReadOnly())
        return false;
    prompter.message(db::kReadOnlyMessage, QStringLiteral("Warning"), Icon::Exclamation);
    return true;
}

} // namespace mb::photostore
