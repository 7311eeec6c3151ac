/*
 * Gives a test an open, seeded database and short helpers that write rows straight into its tables
 * through the inherited add. Rows point at each other by number (plantno, specimenno, grno,
 * gnareacd), and the helpers do not check that the row they name exists, so a test can also build
 * a specimen whose area is absent. The reading helpers look at the same database after the code
 * under test has run, which lets a test compare what was stored with what was shown.
 */
#pragma once

#include "frame/Session.h"
#include "plantdata/Fixture.h"
#include "platform/db/Database.h"
#include "platform/db/Seed.h"
#include "support/FailingWrite.h"
#include "support/TestPrompter.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>

#include <ostream>

// GoogleTest finds this by the argument's type, so it has to stand in the global namespace beside
// QString. A failed comparison then prints readable text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace mb::test {

// An opened database (with the rows every new database gets: origins,
// styles, the system gardeners 3, 7 and 8, style 1) and helpers that write the
// few rows a specimen test needs. Today is 15 August 2024.
struct SpecimenFixture : OpenedFolders {
    TestPrompter prompter;

    SpecimenFixture()
    {
        db::loadSeedFolder(db(), db::kNewDatabaseSeed);
        open();
        // Fixed, so that expected dates and the year in suggested numbers do not change with the
        // day of the run.
        s.today = QDate(2024, 8, 15);
        prompter.setMessagesAllowed(false);
    }

    qint64 plant(qint64 plantno, const QString& genus, const QString& species = {},
                 const QString& cultivar = {}, const QVariantMap& extra = {})
    {
        // The extras go in first, so a named argument wins over the same key in `extra`. Only
        // genuscd is a default that `extra` can replace.
        QVariantMap v = extra;
        v.insert("plantno", plantno);
        v.insert("genus", genus);
        v.insert("species", species);
        v.insert("cultivar", cultivar);
        if (!v.contains("genuscd"))
            v.insert("genuscd", 10);
        return add("plants", v);
    }
    void gardener(qint64 grno, const QString& first, const QString& surname = {},
                  const QString& profilecd = "G")
    {
        add("gardener",
            {{"grno", grno}, {"firstname", first}, {"surname", surname}, {"profilecd", profilecd}});
    }
    // A `seq` of 0 means "use the code": area(20, 3, "Back") is stored with seq 3.
    void area(qint64 grno, qint64 code, const QString& desc, int seq = 0, bool heading = false)
    {
        add("gnareas", {{"grno", grno},
                        {"gnareacd", code},
                        {"areadesc", desc},
                        {"seq", seq ? seq : code},
                        {"sectioner", heading}});
    }
    qint64 place(qint64 grno, qint64 code, qint64 plantno, qint64 qty)
    {
        return add(
            "gardens",
            {{"grno", grno}, {"gnareacd", code}, {"plantno", plantno}, {"qty", qty}, {"active", true}});
    }
    // Writes no gardens row. A test that needs the plant's quantity in the area to match calls
    // place() as well.
    qint64 specimen(qint64 plantno, qint64 specimenno, const QString& gardref, const QVariantMap& extra = {})
    {
        QVariantMap v = extra;
        v.insert("plantno", plantno);
        v.insert("specimenno", specimenno);
        v.insert("gardref", gardref);
        if (!v.contains("smnsqty"))
            v.insert("smnsqty", 1);
        return add("specimen", v);
    }
    qint64 event(qint64 plantno, qint64 specimenno, const QDate& date, const QString& code,
                 const QVariantMap& extra = {})
    {
        QVariantMap v = extra;
        v.insert("plantno", plantno);
        v.insert("specimenno", specimenno);
        v.insert("eventdt", date);
        v.insert("culturecd", code);
        if (!v.contains("statuscd"))
            v.insert("statuscd", "D");
        return add("spevents", v);
    }
    void deleted(const QString& table, qint64 recno) const { db().markDeleted(table, recno); }

    // The plant's garden quantity in an area; -1 without a live row.
    qint64 qtyIn(qint64 grno, qint64 code, qint64 plantno) const
    {
        // A NULL quantity gives -1 too, so 0 is returned just for a live row that really holds 0.
        const QVariant v =
            db().scalar("SELECT qty FROM gardens WHERE grno = ? AND gnareacd = ? AND plantno = ? AND "
                        "deleted = 0",
                        {grno, code, plantno});
        return v.isValid() && !v.isNull() ? v.toLongLong() : -1;
    }
    QVariant get(const QString& sql, const QVariantList& params = {}) const
    {
        return db().scalar(sql, params);
    }
    // `table` and `where` are pasted into the SQL and only `params` are bound. A `where` of one's
    // own replaces the default, so it must repeat "deleted = 0" to leave deleted rows out.
    int count(const QString& table, const QString& where = "deleted = 0",
              const QVariantList& params = {}) const
    {
        return db().scalar(QString("SELECT count(*) FROM %1 WHERE %2").arg(table, where), params).toInt();
    }

    // The update has no WHERE: every row of specstyl gets these values.
    void style(int no, const QString& elt1 = "Y", bool letters = false, bool zeros = true)
    {
        db().exec("UPDATE specstyl SET accstyleno = ?, elt1 = ?, yesno1 = 1, yesno2 = 1, sep1char = '-', "
                  "sep2char = '-', leadzeros = ?, alphasmncd = ?",
                  {no, elt1, zeros, letters});
    }

    // The tables a specimen write touches, for all-or-nothing checks.
    static QStringList writtenTables()
    {
        return {"specimen", "batches",  "spechist", "gardens", "spevents", "multipot", "potfills",
                "potpics",  "tasktodo", "taskbtch", "plants",  "plantpic", "picdets"};
    }
};

} // namespace mb::test
