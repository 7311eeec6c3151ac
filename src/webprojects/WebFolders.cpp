/*
 * Works out where a project's site goes and supplies the fixed files it needs. A stored folder row
 * is turned into a Windows-style path, and a folder picked or recommended on this machine is
 * turned back into such a row, keyed by the serial of its drive or share so that it survives a
 * change of letter. When no usable path results, the invalid marker takes its place, which callers
 * must test with isInvalidDir before building a path. The support files are copied into a local
 * site folder that already exists.
 */
#include "webprojects/WebFolders.h"

#include "platform/db/Database.h"
#include "platform/paths/CaseLookup.h"
#include "platform/paths/PathMap.h"
#include "platform/paths/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// Resources of a static library must be registered by hand, outside any namespace.
static void initWebFilesResource()
{
    Q_INIT_RESOURCE(webfiles);
}

namespace mb::webprojects {

using photostore::FolderRow;

namespace {

QString withSeparator(QString folder, QChar sep)
{
    if (!folder.endsWith(sep))
        folder += sep;
    return folder;
}

void initWebFiles()
{
    // The static's initialiser runs once, however often checkFiles is called.
    static const bool done = [] {
        initWebFilesResource();
        return true;
    }();
    Q_UNUSED(done);
}

bool writeCopy(const QString& from, const QString& to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    return paths::writeWhole(to, in.readAll());
}

// The user's documents folder, else the home folder.
QString userFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name a documents folder that does not exist, hence the isDir test before it
    // is used.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

bool isInvalidDir(const QString& webDir)
{
    return webDir == kInvalidDir;
}

QString webDirOf(const FolderRow& row, const PickList& drvs)
{
    // A network row lacking its trypath is not used as one; it falls through to the lettered test
    // and, failing that, to the marker.
    if (row.isNetwork() && !row.trypath.trimmed().isEmpty())
        return row.folderPath.trimmed();
    if (!row.drvletter.trimmed().isEmpty() && !row.noDrvPath.trimmed().isEmpty() &&
        !row.serial.trimmed().isEmpty()) {
        const QString letter = photostore::letterOfSerial(drvs, row.serial);
        return (letter.isEmpty() ? row.drvletter.trimmed() : letter) + QLatin1Char(':') +
               row.noDrvPath.trimmed();
    }
    return kInvalidDir;
}

std::optional<FolderRow> recommendedFolderRow(const Session& s, const volumes::DriveTable& drives)
{
    // In the user's own folder: the root of the disk is no place a user can write.
    const QString stored =
        paths::toStored(drives, withSeparator(QDir::cleanPath(userFolder()), QLatin1Char('/'))) +
        kWebProjectsFolder + QLatin1Char('\\');
    // Two leading backslashes mark a network path, which is kept whole because it has no letter to
    // look up again.
    if (stored.startsWith(QLatin1String("\\\\"))) {
        const auto root = photostore::findShareRoot(drives, stored);
        if (!root)
            return std::nullopt;
        return FolderRow{QStringLiteral("\\"), root->serial, {}, root->root, stored};
    }
    // Guards the indexing below and also catches a folder with no stored form: if the mapping gave
    // an empty text, only "VQ_webProjects\" would be left, whose second character is no colon.
    if (stored.size() < 3 || stored[1] != QLatin1Char(':'))
        return std::nullopt;
    const auto serial = photostore::serialOfLetter(s.drvs, stored[0]);
    if (!serial)
        return std::nullopt;
    return FolderRow{QString(stored[0]), *serial, stored.mid(2), {}, {}};
}

std::optional<FolderRow> defaultFolderRow(const Session& s, const volumes::DriveTable& drives, bool* failed)
{
    if (failed)
        *failed = false;
    // A stored row wins, even if its drive is not connected; the recommendation is worked out only
    // when there is none.
    if (auto row = photostore::readFolderRow(s.data(), kDefaultFolderRow))
        return row;
    const auto made = recommendedFolderRow(s, drives);
    if (!made) {
        if (failed)
            *failed = true;
        return std::nullopt;
    }
    return made;
}

QString siteFolderOf(const QString& webDir, const QString& prefix)
{
    // For C:\Web and "roses" this gives C:\Web\roses\, the same whether or not the web folder
    // already ended with a backslash.
    return withSeparator(webDir, QLatin1Char('\\')) + prefix.trimmed() + QLatin1Char('\\');
}

PickedFolder pickedFolderRow(const Session& s, const volumes::DriveTable& drives, const QString& localFolder)
{
    PickedFolder p;
    const QString local = withSeparator(localFolder, QLatin1Char('/'));
    const QString path = paths::toStored(drives, local);
    // Must stay first, since the tests below index the first two characters.
    if (path.size() < 3) {
        p.refusal = QStringLiteral("Invalid or incomplete folder name");
        return p;
    }
    if (!QFileInfo(local).isDir()) {
        p.refusal = QStringLiteral("Invalid selection\n\nMUST be a folder, not a file.");
        return p;
    }
    if (!path.endsWith(QLatin1Char('\\'))) {
        p.refusal = QStringLiteral("Folder name must end with a backslash (i.e. \\)");
        return p;
    }
    if (path.startsWith(QLatin1String("\\\\"))) {
        // A share that is not in the drive table leaves row and refusal both empty, so callers
        // must test the row and not just the refusal.
        if (const auto root = photostore::findShareRoot(drives, path)) {
            p.row = FolderRow{QStringLiteral("\\"), root->serial, {}, root->root, path};
            p.webDir = path;
        }
        return p;
    }
    if (!path[0].isLetter() || path[1] != QLatin1Char(':')) {
        p.refusal = QStringLiteral("Invalid or incomplete folder name");
        return p;
    }
    // A letter missing from the session's list is refused with a message only if the drive table
    // does not know it either; otherwise the row and the refusal both stay empty.
    if (const auto serial = photostore::serialOfLetter(s.drvs, path[0])) {
        p.row = FolderRow{QString(path[0]), *serial, path.mid(2), {}, {}};
        p.webDir = QString(path[0]) + QLatin1Char(':') + path.mid(2);
    } else if (!drives.drive(path[0].toUpper())) {
        p.refusal = QStringLiteral("Warning: %1 drive.  This Drive is Invalid or not conected").arg(path[0]);
    }
    return p;
}

const QVector<SupportFile>& supportFiles()
{
    static const QVector<SupportFile> files{
        {QStringLiteral("Arrow2_left.gif"), QStringLiteral("Arrow2_left.gif"),
         QStringLiteral("Arrow2_Left.gif")},
        {QStringLiteral("Arrow2_Right.gif"), QStringLiteral("Arrow2_Right.gif"),
         QStringLiteral("Arrow2_Right.gif")},
        {QStringLiteral("brennock.gif"), QStringLiteral("brennock.gif"), QStringLiteral("brennock.gif")},
        {QStringLiteral("style_wpg2.css"), QStringLiteral("style_wpg2.css"),
         QStringLiteral("style_wpg2.css")},
        // The video cells' tile, which the pages show too.
        {QStringLiteral("PlayVideo-TN.gif"), QStringLiteral("PlayVideo-TN.gif"),
         QStringLiteral("PlayVideo-TN.gif")},
    };
    return files;
}

QStringList checkFiles(const QString& programFolder, const QString& siteFolder)
{
    initWebFiles();
    QStringList failed;
    paths::CaseFinder finder;
    for (const SupportFile& f : supportFiles()) {
        // A file already there under any case, say STYLE_WPG2.CSS, counts as present, so a style
        // sheet the user has changed is kept.
        if (!finder.find(siteFolder, {f.lookFor}).isEmpty())
            continue;
        QString from = programFolder.isEmpty() ? QString() : QDir(programFolder).filePath(f.copyFrom);
        // The user's own copy in the program folder comes first; the resource built into the
        // program is used when that file is missing.
        if (from.isEmpty() || !QFileInfo(from).isFile())
            from = QStringLiteral(":/webfiles/") + f.copyFrom;
        // A failure does not end the loop, so the user gets the full list at once.
        if (!writeCopy(from, QDir(siteFolder).filePath(f.writeAs)))
            failed << f.writeAs;
    }
    return failed;
}

} // namespace mb::webprojects
