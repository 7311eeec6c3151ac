#pragma once

class QString;

namespace mb {

class Prompter;
class Session;

// Whether the session's database takes a change: it is open, its file can be
// written, and the program has not marked it read-only.
bool writable(const Session& s);

// The refusal of every change on a read-only database: "This database is READ
// ONLY", a blank line and "You can NOT: Add, Change or Delete anything on this
// database", question icon, title "Warning". For a core that found the
// database read-only and said so in its result.
void tellReadOnly(Prompter& prompter);

// Asked before any other check of a change: tells the refusal and gives true
// when the session's database is not writable; gives false, telling nothing,
// otherwise.
bool refuseReadOnly(const Session& s, Prompter& prompter);

// The same guard inside a core that runs without a prompter: throws the table
// layer's read-only error, naming `procedure`, when the database is not
// writable.
void requireWritable(const Session& s, const QString& procedure);

} // namespace mb
