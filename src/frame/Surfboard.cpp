/*
 * Keeps one shared text in the live row with the lowest record number. Reading and writing find
 * that row through the same query, and a record number of 0 means there is none, which makes the
 * writers insert instead of update. Both writers require write access before they begin their
 * transaction.
 */
#include "frame/Surfboard.h"

#include "platform/db/Database.h"

namespace mb {

namespace {

SurfboardText firstRow(const db::Database& system)
{
    auto st = system.prepare(
        QStringLiteral("SELECT recno, surfdata FROM surfbord WHERE deleted = 0 ORDER BY recno LIMIT 1"));
    SurfboardText board;
    if (st.next()) {
        board.recno = st.integer(0);
        board.text = st.text(1);
    }
    return board;
}

} // namespace

SurfboardText openSurfboard(const db::Database& system)
{
    SurfboardText board = firstRow(system);
    if (board.recno == 0 && !system.isReadOnly())
        board.recno = system.insert(QStringLiteral("surfbord"), {{QStringLiteral("surfdata"), QString()}});
    return board;
}

void saveSurfboard(const db::Database& system, SurfboardText& board)
{
    system.requireWritable(QStringLiteral("saveSurfboard"));
    db::Transaction tx(system);
    // The board may have been opened while the table was empty. Looking again finds a row added
    // since, and the number kept in board lets the next save update the same row.
    if (board.recno == 0)
        board.recno = firstRow(system).recno;
    if (board.recno == 0)
        board.recno = system.insert(QStringLiteral("surfbord"), {{QStringLiteral("surfdata"), board.text}});
    else
        system.update(QStringLiteral("surfbord"), board.recno, {{QStringLiteral("surfdata"), board.text}});
    tx.commit();
}

void addToSurfboard(const db::Database& system, const QString& url)
{
    system.requireWritable(QStringLiteral("addToSurfboard"));
    db::Transaction tx(system);
    SurfboardText board = firstRow(system);
    // The newest address goes on top: "a" added to a stored "b" gives "a", a carriage return, then
    // "b".
    board.text = url + QLatin1Char('\r') + board.text;
    if (board.recno == 0)
        system.insert(QStringLiteral("surfbord"), {{QStringLiteral("surfdata"), board.text}});
    else
        system.update(QStringLiteral("surfbord"), board.recno, {{QStringLiteral("surfdata"), board.text}});
    tx.commit();
}

QVector<QVariantList> surfboardPrintRows(const QString& text)
{
    return {QVariantList{text.trimmed()}};
}

QStringList surfboardPrintColumns()
{
    return {QStringLiteral("surfdata")};
}

} // namespace mb
