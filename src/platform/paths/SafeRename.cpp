/*
 * Renames a file or folder only while the new name is free. renameNoReplace first settles a
 * missing source, equal names and a new name already in use, then runs noReplace, linkUnlink and
 * reserve in that order, going on to the next only while the last one answered Unsupported. Each
 * way claims the new name with a call that fails when it exists, so a name taken after the early
 * lstat is noticed. finish turns the last Tried into the public result.
 */
#include "platform/paths/SafeRename.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mb::paths {

namespace {

enum class Step { Done, Exists, Unsupported, Error };

struct Tried {
    Step step;
    int error = 0;
};

// link() gives EPERM on a file system without hard links, so here it counts as a missing feature,
// unlike in noReplace.
bool unsupported(int e)
{
    return e == EINVAL || e == ENOSYS || e == EOPNOTSUPP || e == ENOTSUP || e == EPERM;
}

Tried noReplace(const QByteArray& f, const QByteArray& t)
{
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return {Step::Done};
    const int e = errno;
    if (e == EEXIST)
        return {Step::Exists, e};
    // EPERM here is a real refusal, not a missing feature.
    return {e == EINVAL || e == ENOSYS || e == EOPNOTSUPP || e == ENOTSUP ? Step::Unsupported : Step::Error,
            e};
}

Tried linkUnlink(const QByteArray& f, const QByteArray& t, bool isDir)
{
    // A folder cannot be hard-linked: under Best it goes on to reserve, under LinkUnlink alone it
    // ends as Failed with EISDIR.
    if (isDir)
        return {Step::Unsupported, EISDIR};
    if (::link(f.constData(), t.constData()) != 0) {
        const int e = errno;
        if (e == EEXIST)
            return {Step::Exists, e};
        return {unsupported(e) || e == EXDEV ? Step::Unsupported : Step::Error, e};
    }
    if (::unlink(f.constData()) != 0) {
        const int e = errno;
        ::unlink(t.constData()); // keep the old name only
        return {Step::Error, e};
    }
    return {Step::Done};
}

Tried reserve(const QByteArray& f, const QByteArray& t, bool isDir)
{
    // Only a name that did not exist can be reserved, so the rename that follows
    // replaces nothing but our own placeholder.
    if (isDir) {
        // rename() puts a folder only over an empty folder, so the placeholder has to be of the
        // source's kind.
        if (::mkdir(t.constData(), 0700) != 0)
            return {errno == EEXIST ? Step::Exists : Step::Error, errno};
    } else {
        const int fd = ::open(t.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0)
            return {errno == EEXIST ? Step::Exists : Step::Error, errno};
        ::close(fd);
    }
    if (::rename(f.constData(), t.constData()) != 0) {
        // Kept before the placeholder goes, since rmdir() or unlink() may change errno.
        const int e = errno;
        if (isDir)
            ::rmdir(t.constData());
        else
            ::unlink(t.constData());
        return {Step::Error, e};
    }
    return {Step::Done};
}

RenameResult finish(const Tried& t)
{
    switch (t.step) {
    case Step::Done:
        return {RenameOutcome::Renamed, 0};
    case Step::Exists:
        return {RenameOutcome::TargetExists, 0};
    default:
        return {RenameOutcome::Failed, t.error};
    }
}

} // namespace

RenameResult renameNoReplace(const QString& from, const QString& to, RenameMethod method)
{
    const QByteArray f = QFile::encodeName(from);
    const QByteArray t = QFile::encodeName(to);
    struct stat sf {
    }, st{};
    if (::lstat(f.constData(), &sf) != 0)
        return {RenameOutcome::SourceMissing, errno};
    if (from == to)
        return {RenameOutcome::Renamed, 0};
    if (::lstat(t.constData(), &st) == 0) {
        // Renaming "a.JPG" to "a.jpg" in one folder passes both tests when the two names find one
        // inode; "a.jpg" and its hard link "b.jpg" fail the second.
        const bool sameFile = sf.st_dev == st.st_dev && sf.st_ino == st.st_ino;
        const QFileInfo a(from), b(to);
        const bool caseOnly = a.absolutePath() == b.absolutePath() &&
                              a.fileName().compare(b.fileName(), Qt::CaseInsensitive) == 0;
        if (!(sameFile && caseOnly))
            return {RenameOutcome::TargetExists, 0}; // another file, or a second link to this one
        // A case-insensitive file system finds the file itself under the new case.
        if (::rename(f.constData(), t.constData()) != 0)
            return {RenameOutcome::Failed, errno};
        return {RenameOutcome::Renamed, 0};
    }
    const bool isDir = S_ISDIR(sf.st_mode);

    // Starting as Unsupported lets a method asked for by name run without the ones before it; if
    // it too is Unsupported, nothing follows and the result is Failed.
    Tried r{Step::Unsupported};
    if (method == RenameMethod::Best || method == RenameMethod::NoReplace)
        r = noReplace(f, t);
    if (r.step == Step::Unsupported && (method == RenameMethod::Best || method == RenameMethod::LinkUnlink))
        r = linkUnlink(f, t, isDir);
    if (r.step == Step::Unsupported && (method == RenameMethod::Best || method == RenameMethod::Reserve))
        r = reserve(f, t, isDir);
    return finish(r);
}

} // namespace mb::paths
