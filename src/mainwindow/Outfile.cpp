/*
 * Exports the plant lines of a list as a DBF table. writeOutfile checks the folder, passes the
 * rows of outfileRows to a DbfWriter laid out by outfileFields, and saves once all rows are in.
 * Each plant is read again from the database by its number, so the file holds the stored plant,
 * not the text of the line. The values of a row must stay in the order of the fields.
 */
#include "mainwindow/Outfile.h"

#include "platform/db/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

namespace mb::mainwindow {

QString outfileStartFolder()
{
    for (const QString& folder :
         {QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath()})
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    return QDir::currentPath();
}

const QVector<DbfField>& outfileFields()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QVector<DbfField> fields = {{QStringLiteral("plantname"), 100},
                                             {QStringLiteral("comname"), 30},
                                             {QStringLiteral("groupname"), 20},
                                             {QStringLiteral("colour"), 50},
                                             {QStringLiteral("planttype"), 15}};
    return fields;
}

QVector<QStringList> outfileRows(const Session& s, const LinesView& lines,
                                 const plantdata::NameSwitches& switches)
{
    const db::Database& db = s.data();
    QHash<QString, QString> typeNames;
    // Read from the highest recno down because insert replaces an earlier entry: for a code on
    // records 3 and 8, the name of record 3 stays. Keys are upper-cased here and in the lookup
    // below.
    for (const QVariantList& r : db.rows(QStringLiteral("SELECT \"group\", groupname FROM plantgrp "
                                                        "WHERE deleted = 0 ORDER BY recno DESC")))
        typeNames.insert(r[0].toString().trimmed().toUpper(),
                         r[1].toString().trimmed()); // the first row wins
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);
    const qint64 initno = s.initno;

    QVector<QStringList> out;
    for (const ListLine& line : lines) {
        if (line.ref != 0 || line.plantno == initno)
            continue;
        const auto plant = plantdata::readPlantNameParts(db, line.plantno);
        if (!plant)
            continue;
        const QString group = plant->group.trimmed();
        // The name is cut to the 100 characters its field holds.
        out.append({plantdata::getPlname(*plant, switches, prefs, types).left(100), plant->comname.trimmed(),
                    group.isEmpty() ? QString() : typeNames.value(group.toUpper()), plant->colour.trimmed(),
                    QString()});
    }
    return out;
}

OutfileResult writeOutfile(const Session& s, const LinesView& lines, const plantdata::NameSwitches& switches,
                           const QString& folder)
{
    OutfileResult r;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        r.error = QStringLiteral("The folder %1 does not exist").arg(folder);
        return r;
    }
    DbfWriter dbf(outfileFields());
    for (const QStringList& row : outfileRows(s, lines, switches))
        dbf.append(row);
    r.file = QDir(folder).filePath(QString::fromLatin1(kOutfileName));
    // Filled before the save, so a caller must go by written, not by the record count.
    r.records = dbf.count();
    r.written = dbf.save(r.file, &r.error);
    return r;
}

} // namespace mb::mainwindow
