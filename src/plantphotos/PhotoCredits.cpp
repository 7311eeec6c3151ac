/*
 * Reads and stores a user's photographer credit, held in one column of that user's userpref row.
 * The Session form stores through the database form first and copies the text into the session
 * only on success, so a refused save leaves the session's credit as it was.
 */
#include "plantphotos/PhotoCredits.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/UserPref.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

namespace mb::plantphotos {

namespace {
const QString kField = QStringLiteral("pictaker");
} // namespace

// An empty credit in an existing row comes back as an empty string, which a caller can tell from a
// missing row.
std::optional<QString> readCredit(const db::Database& system, int usercd)
{
    const auto row = userprefRow(system, usercd, {kField});
    if (!row)
        return std::nullopt;
    return row->value(kField).toString();
}

bool saveCredit(const db::Database& system, Prompter& prompter, int usercd, const QString& text)
{
    if (system.isReadOnly()) {
        tellReadOnly(prompter);
        return false;
    }
    const auto row = userprefRow(system, usercd);
    if (!row) {
        prompter.message(QStringLiteral("Your user preferences were not found"), QStringLiteral("Warning"),
                         Icon::Exclamation);
        return false;
    }
    db::Transaction tx(system);
    system.update(QStringLiteral("userpref"), row->value(QStringLiteral("recno")).toLongLong(),
                  {{kField, text}});
    tx.commit();
    return true;
}

bool saveCredit(Session& s, Prompter& prompter, const QString& text)
{
    if (!saveCredit(s.system(), prompter, s.puUsercd, text))
        return false;
    s.pictaker = text;
    return true;
}

} // namespace mb::plantphotos
