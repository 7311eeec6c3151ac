/*
 * Counts the uses of photos by building one SQL statement from a fixed list of tables and reading
 * its columns back by position. The order of kCounted, the sums in usageSql and the reads in
 * testPHDSusage therefore have to change together. The single-photo form runs the same query with
 * a list of one, while getLasooed is a separate yes-or-no test.
 */
#include "photostore/PhotoUsage.h"

#include "photostore/PhotoRecord.h"
#include "platform/db/Database.h"

#include <QStringList>

namespace mb::photostore {

namespace {

struct Counted {
    const char* table;
    const char* field;
};

// In the order of the result's fields; the first is optional in older databases.
constexpr Counted kCounted[] = {{"potpics", "picno"},  {"plantpic", "picno"},   {"gardpics", "picno"},
                                {"wpdets", "wspicno"}, {"wsgapics", "wspicno"}, {"wsplpics", "wspicno"}};

QString usageSql(const db::Database& data)
{
    QStringList uses;
    QStringList sums;
    for (int i = 0; i < int(std::size(kCounted)); ++i) {
        const QString table = QString::fromLatin1(kCounted[i].table);
        // A missing table is left out of the union, but its sum below is still added and comes to
        // 0, so the later columns keep their places.
        if (data.tableExists(table))
            uses << QStringLiteral("SELECT %1 AS t, %2 AS picno FROM %3 WHERE deleted = 0 AND %2 IN "
                                   "(SELECT picno FROM want)")
                        .arg(i)
                        .arg(QString::fromLatin1(kCounted[i].field), table);
        sums << QStringLiteral("coalesce(sum(u.t = %1), 0)").arg(i);
    }
    // Without this row source, which yields nothing, the uses part would be empty text and the
    // statement would not parse.
    if (uses.isEmpty())
        uses << QStringLiteral("SELECT NULL, NULL WHERE 0");
    // DISTINCT keeps a number asked twice from doubling its counts through the join, and UNION ALL
    // keeps equal rows apart so that each is counted. A photo with two plantpic rows and one
    // wpdets row has t = 1, 1, 3, which gives the sums 0, 2, 0, 1, 0, 0.
    return QStringLiteral("WITH want(picno) AS (SELECT DISTINCT value FROM json_each(?)), "
                          "uses(t, picno) AS (%1) "
                          "SELECT w.picno, (SELECT min(h.recno) FROM picheads h WHERE h.deleted = 0 AND "
                          "h.picno = w.picno), %2 "
                          "FROM want w LEFT JOIN uses u ON u.picno = w.picno GROUP BY w.picno")
        .arg(uses.join(QStringLiteral(" UNION ALL ")), sums.join(QStringLiteral(", ")));
}

} // namespace

QHash<qint64, PhotoUsage> testPHDSusage(const db::Database& data, const QVector<qint64>& picnos)
{
    QHash<qint64, PhotoUsage> out;
    // Entries are laid down first, so a number skipped in the loop below keeps its zeros.
    for (qint64 n : picnos)
        out.insert(n, PhotoUsage{});
    if (picnos.isEmpty())
        return out;
    db::Statement st = data.prepare(usageSql(data));
    st.bind(1, numberList(picnos));
    while (st.next()) {
        const qint64 recno = st.isNull(1) ? 0 : st.integer(1);
        if (recno == 0)
            continue; // links to a number without a photo row do not count
        PhotoUsage u;
        u.wfphrecno = recno;
        u.countpopics = int(st.integer(2));
        u.countplpics = int(st.integer(3));
        u.countgapics = int(st.integer(4));
        u.countwpdets = int(st.integer(5));
        u.countwpgga = int(st.integer(6));
        u.countwpgpl = int(st.integer(7));
        out.insert(st.integer(0), u);
    }
    return out;
}

PhotoUsage testPHDSusage(const db::Database& data, qint64 picno)
{
    return testPHDSusage(data, QVector<qint64>{picno}).value(picno);
}

bool getLasooed(const db::Database& data, qint64 picno, qint64 plantno)
{
    return data
        .scalar(QStringLiteral(
                    "SELECT EXISTS (SELECT 1 FROM gardpics WHERE deleted = 0 AND picno = ?1) AND "
                    "EXISTS (SELECT 1 FROM picdets WHERE deleted = 0 AND picno = ?1 AND plantno = ?2)"),
                {picno, plantno})
        .toBool();
}

} // namespace mb::photostore
