#include "photostore/ThumbFolderChoice.h"

#include "photostore/Refuse.h"
#include "photostore/ThumbFolder.h"
#include "platform/db/Database.h"
#include "platform/paths/PathMap.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/Serial.h"

#include <QDir>

namespace mb::photostore {

namespace {

struct Row0 {
    QString drvletter, serial, noDrvPath, trypath, folderPath;
    bool setFolderPath = true; // a lettered folder leaves it empty in a new row only
};

void recordRow0(const db::Database& db, const Row0& r)
{
    db::Transaction tx(db);
    const QVector<QVariantList> rows = db.rows(QStringLiteral(
        "SELECT recno, deleted FROM wpfoldrs WHERE projno = 0 ORDER BY deleted, recno LIMIT 1"));
    QVariantMap v{{QStringLiteral("drvletter"), r.drvletter},
                  {QStringLiteral("vserialno"), r.serial},
                  {QStringLiteral("nodrvpath"), r.noDrvPath},
                  {QStringLiteral("trypath"), r.trypath}};
    if (rows.isEmpty()) {
        v.insert(QStringLiteral("projno"), 0);
        v.insert(QStringLiteral("folderpath"), r.setFolderPath ? r.folderPath : QString());
        db.insert(QStringLiteral("wpfoldrs"), v);
    } else {
        const qint64 recno = rows[0][0].toLongLong();
        if (rows[0][1].toInt() != 0)
            db.recall(QStringLiteral("wpfoldrs"), recno);
        v.insert(QStringLiteral("folderpath"), r.folderPath);
        db.update(QStringLiteral("wpfoldrs"), recno, v);
    }
    tx.commit();
}

bool lettered(const QString& path)
{
    return path.size() >= 3 && path[0].isLetter() && path[1] == QLatin1Char(':') &&
           path[2] == QLatin1Char('\\');
}

QString serialOfLetter(const Session& s, QChar letter)
{
    for (const PickRow& d : s.drvs)
        if (d.text.compare(QString(letter), Qt::CaseInsensitive) == 0)
            return d.more.value(0).toString();
    return {};
}

bool hasDrive(const Session& s, QChar letter)
{
    for (const PickRow& d : s.drvs)
        if (d.text.compare(QString(letter), Qt::CaseInsensitive) == 0)
            return true;
    return false;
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
        QString root;
        int count = 0;
        for (int i = 0; i < t.size(); ++i) {
            if (t[i] != QLatin1Char('\\') || ++count < 3)
                continue;
            root = t.left(i + 1);
            if (volumes::getnwSerialNO(drives, root) != volumes::kNoAnswer)
                break;
        }
        const volumes::ShareRoot* share = drives.share(root);
        if (!share || !share->ready) {
            c.message = QStringLiteral("Cannot add this folder on this device. (Not ready)");
            return c;
        }
        c.devicetype = int(volumes::DriveType::Network);
        c.serial = volumes::getnwSerialNO(drives, root);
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
    c.accepted = true;
    return c;
}

bool createThumbFolder(Session& s, Prompter& prompter, const volumes::DriveTable& drives)
{
    if (refuseReadOnly(s.data(), prompter))
        return false;
    QDir().mkpath(defaultThumbnailFolder(s));
    QString base = s.fipath;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString stored = paths::toStored(drives, base);
    if (!lettered(stored))
        return false;
    const QString serial = serialOfLetter(s, stored[0]);
    if (!hasDrive(s, stored[0]) || serial.isEmpty() || serial == volumes::kNoAnswer)
        return false;
    recordRow0(
        s.data(),
        {QString(stored[0]), serial, stored.mid(2) + kThumbnailFolderName + QLatin1Char('\\'), {}, {}});
    return true;
}

bool useThumbFolder(Session& s, Prompter& prompter, const QString& folder, const FolderCheck& check)
{
    if (refuseReadOnly(s.data(), prompter))
        return false;
    bool recorded = false;
    if (folder.startsWith(QLatin1String("\\\\"))) {
        recordRow0(s.data(), {QStringLiteral("\\"), check.serial, {}, check.trypath, folder});
        recorded = true;
    } else if (lettered(folder) && hasDrive(s, folder[0])) {
        Row0 r{QString(folder[0]), serialOfLetter(s, folder[0]), folder.mid(2), {}, folder};
        r.setFolderPath = false;
        recordRow0(s.data(), r);
        recorded = true;
    }
    if (!recorded)
        prompter.message(QStringLiteral("Changes have not been applied"), QStringLiteral("Warning"),
                         Icon::Question);
    return recorded;
}

} // namespace mb::photostore
