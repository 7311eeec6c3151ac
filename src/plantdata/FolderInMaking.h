#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace mb::plantdata {

// A folder made whole or not at all: built in a hidden sibling and renamed
// into place, so a start stopped half-way (a kill, a power cut) never leaves
// a half-made folder where the program looks. While one lives it holds the
// folder's making lock, and what stopped runs left beside the folder is
// removed first. Nothing is put in place unless putInPlace() is called.
class FolderInMaking {
public:
    explicit FolderInMaking(const QString& target);
    ~FolderInMaking();
    FolderInMaking(const FolderInMaking&) = delete;
    FolderInMaking& operator=(const FolderInMaking&) = delete;

    // Where the folder is built.
    const QString& path() const { return temp_; }
    QString file(const QString& name) const;

    // Renames the folder into place. Where the target holds entries already
    // (a program folder with files of its own), the entries go in one by one
    // beside them, `last` (the file that tells the folder is whole) last;
    // nothing there is ever replaced: an entry of the same name refuses the
    // placing before anything moves.
    void putInPlace(const QString& last);

private:
    QString target_;
    QString temp_;
    std::unique_ptr<QLockFile> lock_;
    bool placed_ = false;
};

// Makes the program folder's system tables with the rows the system ships,
// whole or not at all, when `programFolder` has none; true when made.
bool makeSystemFile(const QString& programFolder);

} // namespace mb::plantdata
