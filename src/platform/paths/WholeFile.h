#pragma once

#include <QFile>
#include <QString>

// Files written whole into a folder a person can reach: first under a
// temporary name beside the file, ".name.mb-" and six letters or digits,
// which no person gives a file; then, flushed to the disk, renamed over the
// name. A reader never sees half a file, a stopped write leaves only a
// temporary, and a link of that name is replaced by the file, never written
// through.
namespace mb::paths {

// The name a temporary of ours (".name.mb-XXXXXX", optionally with one of
// SQLite's "-journal", "-wal" or "-shm" after it) is made for: "name"; empty
// for any other file name.
QString temporaryOwner(const QString& fileName);

// A new empty file beside `target`, in the folder as named (its links not
// followed), under such a temporary name; empty when none can be made, with
// the reason in `why`.
QString makeTemporaryBeside(const QString& target, QString* why = nullptr);

class WholeFile {
public:
    explicit WholeFile(QString target);
    ~WholeFile(); // a temporary not committed is removed
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    bool open();
    // Where the bytes go, once open.
    QIODevice* device() { return &temp_; }
    bool write(const QByteArray& bytes);
    // Flushes the bytes to the disk and renames them over the target; false,
    // with the target as it was, when any step fails.
    bool commit();

    const QString& fileName() const { return target_; }
    QString errorString() const { return error_; }

private:
    bool fail(const QString& why);

    QString target_;
    QString tempName_;
    QFile temp_;
    QString error_;
    bool failed_ = false;
};

// Flushes a file another hand wrote (SQLite's VACUUM INTO does not) to the
// disk; false, with the reason in `why`.
bool syncToDisk(const QString& file, QString* why = nullptr);

// `bytes` written whole as `target`; false, with the reason in `why`.
bool writeWhole(const QString& target, const QByteArray& bytes, QString* why = nullptr);

} // namespace mb::paths
