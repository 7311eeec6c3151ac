/*
 * Reads and writes the folder kept under a number in wpfoldrs, and finds the values such a row
 * needs. findShareRoot splits a network path at the share that answers; serialOfLetter and
 * letterOfSerial translate between letters and serials through the drive list, whose rows hold the
 * serial as the first extra value.
 */
#include "photostore/FolderRows.h"

#include "platform/db/Database.h"
#include "platform/volumes/Serial.h"

namespace mb::photostore {

std::optional<FolderRow> readFolderRow(const db::Database& db, qint64 projno)
{
    db::Statement st =
        db.prepare(QStringLiteral("SELECT drvletter, vserialno, nodrvpath, trypath, folderpath FROM wpfoldrs "
                                  "WHERE deleted = 0 AND projno = ? ORDER BY recno LIMIT 1"));
    st.bind(1, projno);
    if (!st.next())
        return std::nullopt;
    // The selected columns stand in the order of FolderRow's fields, so the two must change
    // together.
    return FolderRow{st.text(0), st.text(1), st.text(2), st.text(3), st.text(4)};
}

void recordFolderRow(const db::Database& db, qint64 projno, const FolderRow& row, NewRowFolderPath newPath)
{
    // Recalling a deleted row and changing it are committed together, so a failure cannot leave an
    // old folder live again.
    db::Transaction tx(db);
    // Sorting by the deleted mark puts live rows first, so this one row settles the case: live,
    // deleted and to be recalled, or none at all.
    const QVector<QVariantList> rows =
        db.rows(QStringLiteral(
                    "SELECT recno, deleted FROM wpfoldrs WHERE projno = ? ORDER BY deleted, recno LIMIT 1"),
                {projno});
    QVariantMap v{{QStringLiteral("drvletter"), row.drvletter},
                  {QStringLiteral("vserialno"), row.serial},
                  {QStringLiteral("nodrvpath"), row.noDrvPath},
                  {QStringLiteral("trypath"), row.trypath}};
    if (rows.isEmpty()) {
        v.insert(QStringLiteral("projno"), projno);
        v.insert(QStringLiteral("folderpath"),
                 newPath == NewRowFolderPath::Written ? row.folderPath : QString());
        db.insert(QStringLiteral("wpfoldrs"), v);
    } else {
        const qint64 recno = rows[0][0].toLongLong();
        if (rows[0][1].toInt() != 0)
            db.recall(QStringLiteral("wpfoldrs"), recno);
        v.insert(QStringLiteral("folderpath"), row.folderPath);
        db.update(QStringLiteral("wpfoldrs"), recno, v);
    }
    tx.commit();
}

std::optional<ShareRootFound> findShareRoot(const volumes::DriveTable& drives, const QString& path)
{
    if (!path.startsWith(QLatin1String("\\\\")))
        return std::nullopt;
    int count = 0;
    for (int i = 0; i < path.size(); ++i) {
        if (path[i] != QLatin1Char('\\') || ++count < 3)
            continue;
        const QString root = path.left(i + 1);
        const QString serial = volumes::getnwSerialNO(drives, root);
        if (serial != volumes::kNoAnswer)
            return ShareRootFound{root, serial};
    }
    return std::nullopt;
}

// A listed drive without a serial gives an empty text, which is not the same as nothing for a
// letter that is not listed.
std::optional<QString> serialOfLetter(const PickList& drvs, QChar letter)
{
    for (const PickRow& d : drvs)
        if (d.text.compare(QString(letter), Qt::CaseInsensitive) == 0)
            return d.more.value(0).toString();
    return std::nullopt;
}

QString letterOfSerial(const PickList& drvs, const QString& serial)
{
    const QString wanted = serial.trimmed();
    for (const PickRow& d : drvs)
        if (d.more.value(0).toString().trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return d.text;
    return {};
}

} // namespace mb::photostore
