#pragma once

#include <QString>

#include <optional>

namespace mb {
class Prompter;
class Session;
} // namespace mb
namespace mb::db {
class Database;
}

// The user's default photographer credit, kept in the program folder's
// user preferences.
namespace mb::plantphotos {

// Nothing when the user has no preferences row.
std::optional<QString> readCredit(const db::Database& system, int usercd);

// Stores the text in the user's row; refused (told, false) when the program
// folder is read only or the user has no row.
bool saveCredit(const db::Database& system, Prompter& prompter, int usercd, const QString& text);

// The same for the session's user; once stored, the text is the session's
// credit (pictaker) as well.
bool saveCredit(Session& s, Prompter& prompter, const QString& text);

} // namespace mb::plantphotos
