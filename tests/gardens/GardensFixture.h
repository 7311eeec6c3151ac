#pragma once

#include "plantdata/Fixture.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"
#include "platform/db/Database.h"
#include "support/FailingWrite.h"
#include "support/TestPrompter.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace mb::test {

// A database opened as the programs open it, with the gardeners, areas,
// plants and placements each test writes.
struct Gardens {
    OpenedFolders f;
    TestPrompter prompter;

    Gardens()
    {
        f.open();
        prompter.setMessagesAllowed(false);
    }

    const db::Database& db() const { return f.db(); }
    Session& s() { return f.s; }
    qint64 add(const QString& table, const QVariantMap& values) const { return f.add(table, values); }

    qint64 gardener(qint64 grno, const QString& first, const QString& code = "G",
                    const QVariantMap& more = {}) const
    {
        QVariantMap row = more;
        row.insert("grno", grno);
        row.insert("firstname", first);
        row.insert("profilecd", code);
        return add("gardener", row);
    }
    qint64 area(qint64 grno, qint64 code, const QString& desc, qint64 seq, bool heading = false) const
    {
        return add(
            "gnareas",
            {{"grno", grno}, {"gnareacd", code}, {"areadesc", desc}, {"seq", seq}, {"sectioner", heading}});
    }
    qint64 place(qint64 grno, qint64 code, qint64 plantno, qint64 qty = 1) const
    {
        return add(
            "gardens",
            {{"grno", grno}, {"gnareacd", code}, {"plantno", plantno}, {"qty", qty}, {"active", true}});
    }
    qint64 plant(qint64 plantno, const QString& genus, const QString& species = {},
                 const QString& cultivar = {}, const QVariantMap& more = {}) const
    {
        QVariantMap row = more;
        row.insert("plantno", plantno);
        row.insert("genuscd", 1);
        row.insert("genus", genus);
        row.insert("species", species);
        row.insert("cultivar", cultivar);
        return add("plants", row);
    }

    int count(const QString& table, const QString& where = "1", const QVariantList& params = {}) const
    {
        return db()
            .scalar(QString("SELECT count(*) FROM %1 WHERE deleted = 0 AND (%2)").arg(table, where), params)
            .toInt();
    }
    QVariant get(const QString& sql, const QVariantList& params = {}) const
    {
        return db().scalar(sql, params);
    }

    // A gardener's live rows in list order as "code:name@seq".
    QString areas(qint64 grno) const
    {
        QStringList out;
        for (const auto& r :
             db().rows("SELECT gnareacd, areadesc, seq FROM gnareas WHERE grno = ? AND deleted = 0 "
                       "ORDER BY seq, recno",
                       {grno}))
            out << r[0].toString() + ':' + r[1].toString() + '@' + r[2].toString();
        return out.join(' ');
    }
    // The session's gr and area lists for the gardener, with `line` chosen.
    void pick(qint64 grno, int line = 1)
    {
        plantdata::fillgr(s());
        int row = 0;
        for (int i = 0; i < s().gr.size(); ++i)
            if (s().gr[i].key.toLongLong() == grno)
                row = i + 1;
        ASSERT_GT(row, 0) << "gardener " << grno << " is not in gr";
        s().grindx = row;
        plantdata::fillarea(s(), row);
        s().areaindx = line;
    }

    // Opens the same folders again, read-only.
    void reopenReadOnly()
    {
        s().closeDatabases();
        plantdata::openDatabaseFolder(s(), f.folder, f.program, {.readOnly = true});
        plantdata::Q6openfiles(s());
        ASSERT_TRUE(s().VQreadonly);
    }
};

} // namespace mb::test
