/*
 * Builds the session's list of ready drives, each with its volume serial and the user's name for
 * the disk. readDiskNames gives the names by serial, driveRows joins them to a scanned drive
 * table, and fillDRVS stores the rows in the session. fillDRVSLater does only the scan on a pool
 * thread and posts the rest back, so the session and its database stay on the context's thread.
 */
#include "photostore/DriveList.h"

#include "photostore/Mailbox.h"
#include "platform/volumes/Serial.h"

#include <QThreadPool>

namespace mb::photostore {

QHash<QString, QString> readDiskNames(const Session& s)
{
    QHash<QString, QString> names;
    if (!s.hasSystem() || !s.system().tableExists(QStringLiteral("mydisks")))
        return names;
    db::Statement st = s.system().prepare(QStringLiteral(
        "SELECT vserialno, mydiskname FROM mydisks WHERE deleted = 0 ORDER BY vserialno, recno"));
    while (st.next()) {
        // Keys are trimmed and in capitals. driveRows looks a serial up just as the drive table
        // gives it, so the two forms must agree.
        const QString serial = st.text(0).trimmed().toUpper();
        if (!serial.isEmpty() && !names.contains(serial))
            names.insert(serial, st.text(1).trimmed());
    }
    return names;
}

PickList driveRows(const volumes::DriveTable& drives, const QHash<QString, QString>& diskNames)
{
    PickList rows;
    for (const volumes::Drive& d : drives.drives()) {
        if (d.letter < QLatin1Char('B') || d.letter > QLatin1Char('Z') ||
            d.type == volumes::DriveType::NoDrive)
            continue;
        // A drive can have a letter and yet no volume in it, so the serial is asked before a row
        // is made.
        const QString serial = volumes::DiskSerial(drives, QString(d.letter));
        if (serial == volumes::kNoVolume)
            continue;
        rows.append(PickRow{
            QString(d.letter.toLower()), int(d.type), {serial, diskNames.value(serial, kUnnamedDisk)}});
    }
    return rows;
}

void fillDRVS(Session& s, const volumes::DriveTable& drives)
{
    s.drvs = driveRows(drives, readDiskNames(s));
}

std::shared_ptr<const volumes::DriveTable> fillDRVS(Session& s, const volumes::ScanOptions& options)
{
    auto table = std::make_shared<const volumes::DriveTable>(volumes::DriveTable::scan(options));
    fillDRVS(s, *table);
    return table;
}

void fillDRVSLater(Session& s, QObject* context,
                   std::function<void(std::shared_ptr<const volumes::DriveTable>)> done,
                   volumes::ScanOptions options)
{
    // The worker holds a share of the box, so a scan that ends after the context has gone still
    // has something valid to post to.
    auto box = std::make_shared<Mailbox>(context);
    Mailbox::closeWith(context, box);
    QThreadPool::globalInstance()->start([box, &s, done = std::move(done), options = std::move(options)] {
        auto table = std::make_shared<const volumes::DriveTable>(volumes::DriveTable::scan(options));
        // The database is used on the context's thread only.
        box->post([&s, done, table] {
            fillDRVS(s, *table);
            if (done)
                done(table);
        });
    });
}

} // namespace mb::photostore
