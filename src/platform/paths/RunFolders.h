#pragma once

#include <QString>

#include <memory>

class QTemporaryDir;

// Folders a run of the program makes for itself in a folder every program
// shares (the system's temporary folder), named for the run's process,
// "<prefix>-<pid>-XXXXXX": what a killed run left can then be told from
// what a live one still reads.
namespace mb::paths {

// A new such folder under `in`, removed with the object (invalid when none
// can be made). What ended runs left of the same prefix goes first.
std::unique_ptr<QTemporaryDir> makeRunFolder(const QString& in, const QString& prefix);

// Removes the folders under `in` of that pattern left by runs that have
// ended: folders, not links, of this user, whose process is gone. Anything
// else, another user's or a live process's, is left alone.
void removeEndedRunFolders(const QString& in, const QString& prefix);

} // namespace mb::paths
