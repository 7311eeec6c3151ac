#pragma once

#include <QString>

namespace mb::test {

// Makes a folder unwritable for this process while it lives: file modes for
// a user, the immutable attribute for root (whom modes do not bind).
// locked() is false when neither works on this file system.
class LockedFolder {
public:
    explicit LockedFolder(const QString& folder);
    ~LockedFolder();
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;

    bool locked() const { return locked_; }

private:
    QString folder_;
    bool locked_ = false;
};

} // namespace mb::test
