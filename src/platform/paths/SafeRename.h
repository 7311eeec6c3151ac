#pragma once

#include <QString>

// Renaming a file without ever overwriting another.
namespace mb::paths {

enum class RenameOutcome {
    Renamed,
    TargetExists,  // another file has the new name; nothing changed
    SourceMissing, // nothing changed
    Failed,        // the file system refused (in use, no right to write the folder); nothing changed
};

struct RenameResult {
    RenameOutcome outcome = RenameOutcome::Failed;
    int error = 0; // errno of a failure
    bool ok() const { return outcome == RenameOutcome::Renamed; }
};

// How the no-overwrite guarantee is obtained; Best tries them in this order.
enum class RenameMethod {
    Best,
    NoReplace,  // renameat2 with RENAME_NOREPLACE
    LinkUnlink, // link the new name (fails when it exists), then drop the old one
    Reserve,    // create the new name exclusively, then rename over our own placeholder
};

// Renames `from` to `to` unless `to` names another file. A new name that differs
// only in letter case and finds the file itself (a case-insensitive file system)
// renames in place, so the file takes the letter case asked for.
RenameResult renameNoReplace(const QString& from, const QString& to,
                             RenameMethod method = RenameMethod::Best);

} // namespace mb::paths
