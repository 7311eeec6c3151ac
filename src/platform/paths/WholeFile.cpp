/*
 * Writes a file under a temporary name beside its target and renames it into place when complete.
 * open() makes the temporary, write() fills it, and commit() flushes, syncs and renames; they must
 * come in that order, as in writeWhole. A failing step goes through fail(), which removes the
 * temporary, keeps the reason and makes later write() and commit() calls return false.
 * createTemporary also serves makeTemporaryBeside, and temporaryOwner reads the same name pattern
 * back.
 */
#include "platform/paths/WholeFile.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mb::paths {

namespace {

// temporaryOwner spells this tag and the six characters out in its pattern; the two have to change
// together.
const QString kTag = QStringLiteral(".mb-");

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A temporary made exclusively beside `target`: its descriptor and name; -1
// with the reason when none can be made.
int createTemporary(const QString& target, QString& name, QString& why)
{
    const QFileInfo fi(target);
    if (fi.fileName().isEmpty()) {
        why = QStringLiteral("no file name");
        return -1;
    }
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int kTries = 100;
    for (int i = 0; i < kTries; ++i) {
        QString tail;
        // sizeof counts the closing zero: 63 - 1 = 62, so bounded() picks an index from 0 to 61.
        for (int k = 0; k < 6; ++k)
            tail += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
        name = fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + kTag + tail;
        const int fd = ::open(QFile::encodeName(name).constData(),
                              O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST) {
            why = reason(errno);
            return -1;
        }
    }
    why = QStringLiteral("every temporary name tried is taken");
    return -1;
}

} // namespace

QString temporaryOwner(const QString& fileName)
{
    // ".photo.jpg.mb-a1B2c3-wal" gives "photo.jpg". The first group takes as much as it can, so
    // only the last tag is cut off.
    static const QRegularExpression ours(
        QStringLiteral("^\\.(.+)\\.mb-[A-Za-z0-9]{6}(-journal|-wal|-shm)?$"));
    const QRegularExpressionMatch m = ours.match(fileName);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The file stays when this returns; the caller has to rename or remove it.
QString makeTemporaryBeside(const QString& target, QString* why)
{
    QString name, whyNot;
    const int fd = createTemporary(target, name, whyNot);
    if (fd < 0) {
        if (why)
            *why = whyNot;
        return {};
    }
    ::close(fd);
    return name;
}

WholeFile::WholeFile(QString target) : target_(std::move(target)) {}

WholeFile::~WholeFile()
{
    // The name is empty after a commit or a failure, so a file already renamed into place is not
    // touched.
    if (!tempName_.isEmpty()) {
        temp_.close();
        QFile::remove(tempName_);
    }
}

bool WholeFile::open()
{
    QString why;
    const int fd = createTemporary(target_, tempName_, why);
    if (fd < 0) {
        tempName_.clear();
        return fail(why);
    }
    // A file replaced keeps who may read it (a web server, say).
    struct stat st {};
    if (::lstat(QFile::encodeName(target_).constData(), &st) == 0 && S_ISREG(st.st_mode))
        ::fchmod(fd, st.st_mode & 0777);
    // Once open, temp_ owns the descriptor and closes it; only when this fails is it still to be
    // closed here.
    if (!temp_.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(temp_.errorString());
    }
    return true;
}

bool WholeFile::write(const QByteArray& bytes)
{
    if (failed_ || !temp_.isOpen())
        return false;
    if (temp_.write(bytes) != bytes.size())
        return fail(temp_.errorString());
    return true;
}

bool WholeFile::commit()
{
    if (failed_ || !temp_.isOpen())
        return false;
    // flush() hands Qt's buffer to the system and fsync() brings it to the disk; without both
    // before the rename, a power cut could leave the name with missing bytes.
    if (!temp_.flush())
        return fail(temp_.errorString());
    if (::fsync(temp_.handle()) != 0)
        return fail(reason(errno));
    temp_.close();
    // rename() replaces the name itself: a link there goes, its target stays.
    if (::rename(QFile::encodeName(tempName_).constData(), QFile::encodeName(target_).constData()) != 0)
        return fail(reason(errno));
    tempName_.clear();
    return true;
}

bool WholeFile::fail(const QString& why)
{
    failed_ = true;
    error_ = why;
    temp_.close();
    if (!tempName_.isEmpty()) {
        QFile::remove(tempName_);
        tempName_.clear();
    }
    return false;
}

bool syncToDisk(const QString& file, QString* why)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    // errno is read before close(), which may change it.
    if (!ok && why)
        *why = reason(errno);
    if (fd >= 0)
        ::close(fd);
    return ok;
}

bool writeWhole(const QString& target, const QByteArray& bytes, QString* why)
{
    WholeFile f(target);
    const bool ok = f.open() && f.write(bytes) && f.commit();
    if (!ok && why)
        *why = f.errorString();
    return ok;
}

} // namespace mb::paths
