/*
 * Builds a folder under a hidden temporary name beside its target and moves it into place as the
 * last step, under a lock that the object holds for its whole life. The constructor takes the
 * lock, clears what stopped runs left and makes the temporary folder; callers then write into it
 * and call putInPlace. Without that call, or when it throws, the destructor deletes what is left
 * of the temporary folder. The system file is made by the same route.
 */
#include "plantdata/FolderInMaking.h"

#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Seed.h"
#include "platform/paths/SafeRename.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <filesystem>

namespace mb::plantdata {

namespace {

[[noreturn]] void cannotMake(const QString& folder, const QString& why = {})
{
    QString text = QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder));
    if (!why.isEmpty())
        text += QLatin1Char(' ') + why;
    throw db::DbError(db::code::FileNotFound, text, QStringLiteral("FolderInMaking"));
}

bool removeEntry(const QString& path)
{
    const QFileInfo fi(path);
    if (fi.isDir() && !fi.isSymLink())
        return QDir(path).removeRecursively();
    // A link whose target is gone reports that it does not exist, so isSymLink is asked too;
    // otherwise such a link would be left behind.
    return !fi.exists() && !fi.isSymLink() ? true : QFile::remove(path);
}

bool renameEntry(const QString& from, const QString& to)
{
    // rename(2) replaces an empty folder, which Qt's rename refuses.
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), ec);
    return !ec;
}

} // namespace

FolderInMaking::FolderInMaking(const QString& target) : target_(QDir::cleanPath(QDir(target).absolutePath()))
{
    const QFileInfo fi(target_);
    const QString parent = fi.absolutePath();
    const QString name = fi.fileName();
    if (!QDir().mkpath(parent))
        cannotMake(target_);
    // Another program making the same folder finishes first; a lock of a
    // stopped program is taken over.
    lock_ = std::make_unique<QLockFile>(QDir(parent).filePath(QStringLiteral(".%1.lock").arg(name)));
    // lock() waits for as long as another holder lives, so false means that the lock file itself
    // could not be made.
    if (!lock_->lock())
        cannotMake(target_, QStringLiteral("Its parent folder cannot be written."));
    const QString prefix = QStringLiteral(".%1.part-").arg(name);
    // Done only under the lock, so a folder found here cannot belong to a maker still at work.
    for (const QString& left : QDir(parent).entryList({prefix + QLatin1Char('*')},
                                                      QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        removeEntry(QDir(parent).filePath(left));
    QTemporaryDir made(QDir(parent).filePath(prefix + QStringLiteral("XXXXXX")));
    if (!made.isValid())
        cannotMake(target_, made.errorString());
    // `made` ends with this constructor and would take the folder with it.
    made.setAutoRemove(false);
    temp_ = made.path();
}

FolderInMaking::~FolderInMaking()
{
    if (!placed_ && !temp_.isEmpty())
        QDir(temp_).removeRecursively();
}

QString FolderInMaking::file(const QString& name) const
{
    return QDir(temp_).filePath(name);
}

void FolderInMaking::putInPlace(const QString& last)
{
    const QDir target(target_);
    if (!QFileInfo(target_).isDir() || target.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System)) {
        if (!renameEntry(temp_, target_))
            cannotMake(target_);
        placed_ = true;
        return;
    }
    QStringList entries =
        QDir(temp_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Moving `last` to the end means that a stop between two renames leaves a target without the
    // file that marks it whole.
    if (entries.removeAll(last) > 0)
        entries.append(last);
    // What the folder holds is not ours to replace: one name taken stops the
    // placing before anything moves.
    for (const QString& e : std::as_const(entries)) {
        const QFileInfo there(target.filePath(e));
        if (there.exists() || there.isSymLink())
            cannotMake(target_, QStringLiteral("It already holds %1.").arg(e));
    }
    for (const QString& e : std::as_const(entries)) {
        // The loop above has checked the names, but one may be taken since then, so the rename
        // itself refuses to replace.
        const paths::RenameResult moved = paths::renameNoReplace(QDir(temp_).filePath(e), target.filePath(e));
        if (moved.outcome == paths::RenameOutcome::TargetExists)
            cannotMake(target_, QStringLiteral("It already holds %1.").arg(e));
        if (!moved.ok())
            cannotMake(target_);
    }
    QDir().rmdir(temp_);
    placed_ = true;
}

bool makeSystemFile(const QString& programFolder)
{
    const QString name = QString::fromLatin1(kSystemFileName);
    if (QFileInfo::exists(QDir(programFolder).filePath(name)))
        return false;
    FolderInMaking folder(programFolder);
    // Asked again because the lock may have been waited for while the file was made.
    if (QFileInfo::exists(QDir(programFolder).filePath(name)))
        return false; // another program made it meanwhile
    {
        auto system = db::Database::open(folder.file(name), db::Location::Program, {.create = true});
        db::loadSeedFolder(*system, db::kSystemSeed);
    }
    folder.putInPlace(name);
    return true;
}

} // namespace mb::plantdata
