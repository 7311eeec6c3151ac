/*
 * Suggests, checks and records the folder that row 0 of wpfoldrs keeps for thumbnails.
 * validateThumbFolder only fills a FolderCheck and writes nothing. useThumbFolder takes a network
 * folder's serial and share root from that check, so folder and check must belong together, while
 * a lettered folder's serial is looked up afresh in drvs. Both functions that write row 0 stop
 * first at refuseReadOnly.
 */
#include "photostore/ThumbFolderChoice.h"

#include "frame/ReadOnly.h"
#include "photostore/FolderRows.h"
#include "photostore/ThumbFolder.h"
#include "platform/db/Database.h"
#include "platform/paths/PathMap.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/Serial.h"

#include <QDir>

namespace mb::photostore {

namespace {

bool lettered(const QString& path)
{
    return path.size() >= 3 && path[0].isLetter() && path[1] == QLatin1Char(':') &&
           path[2] == QLatin1Char('\\');
}

} // namespace

QString recommendedThumbFolder(const Session& s, const volumes::DriveTable& drives)
{
    QString base = s.fipath;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString stored = paths::toStored(drives, base);
    return stored.isEmpty() ? QString() : stored + kThumbnailFolderName + QLatin1Char('\\');
}

FolderCheck validateThumbFolder(const volumes::DriveTable& drives, const QString& folder)
{
    FolderCheck c;
    const QString t = folder;
    // Nothing or a single character is refused without a message; two characters, such as d:, get
    // the message below.
    if (t.isEmpty() || t.size() == 1)
        return c;
    if (t.size() < 3) {
        c.message = QStringLiteral("Invalid or incomplete folder name");
        return c;
    }
    if (!t.endsWith(QLatin1Char('\\'))) {
        c.message = QStringLiteral("Folder name must end with a backslash (i.e. \\)");
        return c;
    }
    if (t.startsWith(QLatin1String("\\\\"))) {
        // When no share root is found for the path, the whole text is tried as the root itself.
        const auto found = findShareRoot(drives, t);
        const QString root = found ? found->root : t;
        const volumes::ShareRoot* share = drives.share(root);
        if (!share || !share->ready) {
            c.message = QStringLiteral("Cannot add this folder on this device. (Not ready)");
            return c;
        }
        c.devicetype = int(volumes::DriveType::Network);
        c.serial = found ? found->serial : volumes::getnwSerialNO(drives, root);
        c.trypath = root;
        c.accepted = true;
        return c;
    }
    if (!t[0].isLetter() || t[1] != QLatin1Char(':')) {
        c.message = QStringLiteral("Invalid or incomplete folder name");
        return c;
    }
    const volumes::Drive* d = drives.drive(t[0].toUpper());
    c.devicetype = d ? int(d->type) : int(volumes::DriveType::NoDrive);
    if (c.devicetype == int(volumes::DriveType::NoDrive)) {
        c.message = QStringLiteral("Warning: %1 drive.  This Drive is Invalid or not conected").arg(t[0]);
        c.serial = QStringLiteral("Unknown");
        return c;
    }
    c.serial = volumes::DiskSerial(drives, QString(t[0]));
    // Acceptance rests on the drive alone; the folder itself is not looked for here.
    c.accepted = true;
    return c;
}

bool createThumbFolder(Session& s, Prompter& prompter, const volumes::DriveTable& drives)
{
    if (refuseReadOnly(s, prompter))
        return false;
    // Made before the checks below, so the folder can exist although false is returned and row 0
    // is unchanged.
    QDir().mkpath(defaultThumbnailFolder(s));
    QString base = s.fipath;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString stored = paths::toStored(drives, base);
    if (!lettered(stored))
        return false;
    const QString serial = serialOfLetter(s.drvs, stored[0]).value_or(QString());
    if (serial.isEmpty() || serial == volumes::kNoAnswer)
        return false;
    recordFolderRow(
        s.data(), 0,
        {QString(stored[0]), serial, stored.mid(2) + kThumbnailFolderName + QLatin1Char('\\'), {}, {}});
    return true;
}

bool useThumbFolder(Session& s, Prompter& prompter, const QString& folder, const FolderCheck& check)
{
    if (refuseReadOnly(s, prompter))
        return false;
    bool recorded = false;
    if (folder.startsWith(QLatin1String("\\\\"))) {
        // The backslash in place of a letter is what getTNpath and usableRow0 recognise a network
        // row by.
        recordFolderRow(s.data(), 0, {QStringLiteral("\\"), check.serial, {}, check.trypath, folder});
        // A letter that drvs does not list yields no serial, so nothing is written and the warning
        // below is shown.
        recorded = true;
    } else if (const auto serial = lettered(folder) ? serialOfLetter(s.drvs, folder[0]) : std::nullopt) {
        recordFolderRow(s.data(), 0, {QString(folder[0]), *serial, folder.mid(2), {}, folder},
                        NewRowFolderPath::Empty);
        recorded = true;
    }
    if (!recorded)
        prompter.message(QStringLiteral("Changes have not been applied"), QStringLiteral("Warning"),
                         Icon::Question);
    return recorded;
}

} // namespace mb::photostore
