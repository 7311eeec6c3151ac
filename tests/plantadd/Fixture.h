#pragma once

#include "frame/Session.h"
#include "plantdata/Masters.h"
#include "plantdata/OpenDatabase.h"
#include "platform/db/Database.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QStringList>

#include <memory>
#include <string>

namespace mb::test {

// A user's database folder and program folder opened into a session, with a
// master database beside them that a test fills and attaches. Rows are
// written by the tests themselves.
struct PlantAddFolders {
    TempFolder tmp;
    QString folder = tmp.mkdir(QStringLiteral("db"));
    QString program = tmp.mkdir(QStringLiteral("prog"));
    QString masterFile =
        QDir(tmp.mkdir(QStringLiteral("master"))).filePath(QString::fromLatin1(kDataFileName));
    Session s;
    std::unique_ptr<db::Database> master;

    PlantAddFolders()
    {
        plantdata::openDatabaseFolder(s, folder, program,
                                      {.createDatabase = true, .createProgramDatabase = true});
        master = db::Database::open(masterFile, db::Location::User, {.create = true});
    }

    // The session as a program has it after start-up: variables and pick lists.
    void start()
    {
        plantdata::loadSessionVariables(s);
        plantdata::Q6openfiles(s);
    }

    const db::Database& db() const { return s.data(); }
    qint64 add(const QString& table, const QVariantMap& values) const { return db().insert(table, values); }
    qint64 addMaster(const QString& table, const QVariantMap& values) const
    {
        return master->insert(table, values);
    }

    // A plant of either database: genus, species and cultivar with their codes.
    static QVariantMap plantRow(qint64 plantno, qint64 genuscd, const QString& genus, qint64 speciescd,
                                const QString& species, const QString& cultivar, const QString& colour = {},
                                const QString& collector = {})
    {
        return {{"plantno", plantno}, {"genuscd", genuscd},   {"genus", genus},   {"speciescd", speciescd},
                {"species", species}, {"cultivar", cultivar}, {"colour", colour}, {"collector", collector}};
    }

    void attachMaster()
    {
        db().attach(plantdata::kMasterSchema, masterFile);
        s.puMasterOpen = true;
    }
    void detachMaster()
    {
        if (plantdata::masterAttached(db()))
            db().detach(plantdata::kMasterSchema);
        s.puMasterOpen = false;
    }

    // "a,b,c" of one expression over the rows of a table, in record order.
    std::string all(const db::Database& d, const QString& table, const QString& expr) const
    {
        return d
            .scalar(
                QStringLiteral("SELECT group_concat(x, ',') FROM (SELECT %1 AS x FROM %2 WHERE deleted = 0 "
                               "ORDER BY recno)")
                    .arg(expr, table))
            .toString()
            .toStdString();
    }
    std::string all(const QString& table, const QString& expr) const { return all(db(), table, expr); }
    int count(const QString& table) const
    {
        return db()
            .scalar(QStringLiteral("SELECT count(*) FROM main.%1 WHERE deleted = 0").arg(table))
            .toInt();
    }
};

} // namespace mb::test
