/*
 * Turns row 0 of wpfoldrs into the thumbnail folder, first as a stored path and then as a folder
 * on this machine. thumbnailFolder reads the row itself to tell a database that records nothing,
 * which may get the default folder, from one whose recorded folder cannot be reached, which gets
 * an empty string. getTNpath then reads the row again and builds the stored path that PhotoFinder
 * maps to a local one.
 */
#include "photostore/ThumbFolder.h"

#include "photostore/FolderRows.h"
#include "photostore/PhotoFinder.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace mb::photostore {

namespace {

struct Row0 {
    QString drvletter;
    QString serial;
    QString noDrvPath;
    QString folderPath;
};

std::optional<Row0> readRow0(const Session& s)
{
    db::Statement st =
        s.data().prepare(QStringLiteral("SELECT drvletter, vserialno, nodrvpath, folderpath FROM wpfoldrs "
                                        "WHERE deleted = 0 AND projno = 0 ORDER BY recno LIMIT 1"));
    if (!st.next())
        return std::nullopt;
    return Row0{st.text(0), st.text(1).trimmed(), st.text(2).trimmed(), st.text(3).trimmed()};
}

QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

QString thumbnailFileName(qint64 picno)
{
    return QString::number(picno) + QStringLiteral("-100.jpg");
}

QString getTNpath(const Session& s)
{
    const auto row = readRow0(s);
    if (!row || row->serial.isEmpty())
        return {};
    // A lone backslash as drive letter marks a network folder, whose folderPath is already the
    // full path.
    if (row->drvletter == QLatin1String("\\"))
        return row->folderPath;
    if (row->noDrvPath.isEmpty())
        return {};
    const QString letter = letterOfSerial(s.drvs, row->serial);
    return letter.isEmpty() ? QString() : letter + QLatin1Char(':') + row->noDrvPath;
}

QString defaultThumbnailFolder(const Session& s)
{
    return withSlash(QDir(s.fipath).filePath(kThumbnailFolderName));
}

QString thumbnailFolder(const Session& s, const volumes::DriveTable& drives, MissingThumbnailFolder missing)
{
    const auto row = readRow0(s);
    if (!row || row->serial.isEmpty()) {
        if (missing != MissingThumbnailFolder::CreateDefault || s.fipath.isEmpty())
            return {};
        const QString folder = defaultThumbnailFolder(s);
        // mkpath also succeeds for a folder that exists, so empty means it could not be made.
        return QDir().mkpath(folder) ? folder : QString();
    }
    const QString stored = getTNpath(s);
    if (stored.isEmpty())
        return {};
    // The finder asks only drives and shares that answered the scan.
    const PhotoFinder finder(std::make_shared<const volumes::DriveTable>(drives), {}, {}, {});
    const QString local = finder.localFolder(stored);
    return local.isEmpty() ? QString() : withSlash(local);
}

} // namespace mb::photostore
