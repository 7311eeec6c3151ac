/*
 * Builds the reviewer and title lists from live rows and carries out the changes to a reviewer's
 * titles. Rows are marked deleted rather than removed, so the reads filter on deleted = 0. An
 * empty list is given one placeholder row carrying initno, which later steps must not take for a
 * stored record. The writing functions check for a read-only database before opening a
 * transaction, then commit as their last step. Listing order is seq with recno breaking ties, and
 * moving a title means rewriting seq, not the row's key.
 */
#include "gardens/ReviewTitles.h"

#include "frame/ReadOnly.h"
#include "gardens/Refusals.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <algorithm>

namespace mb::gardens {

namespace {

// Kind P stands for two stored codes, so a row stored as B is listed among the suppliers too. An
// unknown kind gives an empty list, which matches no row and leaves reviewersOf with its
// placeholder.
QStringList codesOfKind(const QString& kind)
{
    if (kind == QLatin1String("G"))
        return {QStringLiteral("G")};
    if (kind == QLatin1String("P"))
        return {QStringLiteral("B"), QStringLiteral("P")};
    if (kind == QLatin1String("O"))
        return {QStringLiteral("O")};
    return {};
}

// Finds the live row of a title by its key. No match converts to 0, which nudgeTitle takes as
// nothing to update.
qint64 titleRecno(const db::Database& db, qint64 revuer, qint64 revucd)
{
    return db
        .scalar(QStringLiteral("SELECT recno FROM revucds WHERE revuer = ? AND revucd = ? AND deleted = 0 "
                               "ORDER BY recno LIMIT 1"),
                {revuer, revucd})
        .toLongLong();
}

} // namespace

PickList reviewersOf(const db::Database& db, const QString& kind, qint64 initno)
{
    const QStringList codes = codesOfKind(kind);
    PickList out;
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT firstname, surname, grno, profilecd FROM gardener WHERE deleted = 0 ORDER BY grno, recno"));
    while (st.next()) {
        const QString code = st.text(3).trimmed();
        if (codes.contains(code))
            out.append({st.text(0).trimmed() + QLatin1Char(' ') + st.text(1), st.integer(2), {code}});
    }
    // The sort is stable over rows read in grno order, so reviewers with the same text stay in
    // grno order. The comparison goes by character code, which puts capitals before small letters.
    std::stable_sort(out.begin(), out.end(),
                     [](const PickRow& a, const PickRow& b) { return a.text < b.text; });
    // The placeholder has the same shape as a real row, so the caller always has a first row to
    // choose; its key is the session's initno, not a grno.
    if (out.isEmpty())
        out.append({QString(), initno, {QString()}});
    return out;
}

QString reviewersCaption(const QString& kind)
{
    if (kind == QLatin1String("G"))
        return QStringLiteral("Reviewers - GARDENERS");
    if (kind == QLatin1String("P"))
        return QStringLiteral("Reviewers - SUPPLIERS");
    if (kind == QLatin1String("O"))
        return QStringLiteral("Reviewers - OTHERS");
    return QStringLiteral("ERROR:UNKNOWN TYPE");
}

QVector<TitleLine> titlesOf(const db::Database& db, qint64 revuer, qint64 initno)
{
    db::Statement st = db.prepare(QStringLiteral("SELECT revude, recno, seq, revucd FROM revucds WHERE "
                                                 "revuer = ? AND deleted = 0 ORDER BY seq, recno"));
    st.bind(1, revuer);
    QVector<TitleLine> out;
    while (st.next())
        out.append({st.text(0), st.integer(1), st.integer(2), st.integer(3)});
    // recno, seq and revucd all carry initno here, which lets renumberTitles recognise the row by
    // its recno.
    if (out.isEmpty())
        out.append({QStringLiteral("None"), initno, initno, initno});
    return out;
}

bool titlesHaveFlag(const db::Database& db)
{
    return db.hasField(QStringLiteral("revucds"), QStringLiteral("revucdflag"));
}

int nudgeTitle(Session& s, Prompter& prompter, qint64 revuer, const QVector<TitleLine>& titles, int row,
               bool up)
{
    // Settled before the transaction opens. The lone "None" row also ends here, because a list of
    // one line is at both its top and its bottom.
    const int other = nudgeTarget(s, prompter, row, int(titles.size()), up);
    if (other == 0)
        return 0;
    const TitleLine& a = titles.at(row - 1);
    const TitleLine& b = titles.at(other - 1);
    const db::Database& db = s.data();
    db::Transaction tx(db);
    // Each row is looked up again by revuer and revucd, so a title removed since the list was read
    // is skipped. The seq values come from the list: lines with seq 2 and 3 end up with 3 and 2.
    if (const qint64 ra = titleRecno(db, revuer, a.revucd))
        db.update(QStringLiteral("revucds"), ra, {{QStringLiteral("seq"), b.seq}});
    if (const qint64 rb = titleRecno(db, revuer, b.revucd))
        db.update(QStringLiteral("revucds"), rb, {{QStringLiteral("seq"), a.seq}});
    tx.commit();
    return other;
}

bool renumberTitles(Session& s, Prompter& prompter, qint64 revuer)
{
    if (refuseReadOnly(s, prompter))
        return false;
    const db::Database& db = s.data();
    db::Transaction tx(db);
    // Read inside the transaction, so the order being numbered belongs to the same unit of work as
    // the writes. Titles with seq 1, 4 and 999 become 1, 2 and 3.
    const QVector<TitleLine> titles = titlesOf(db, revuer, s.initno);
    db::Statement st = db.prepare(QStringLiteral("UPDATE revucds SET seq = ? WHERE recno = ?"));
    int n = 0;
    for (const TitleLine& t : titles) {
        // The placeholder of an empty list has no row behind it; skipping it before ++n means it
        // uses up no number.
        if (s.isNoRecord(t.recno))
            continue;
        st.bind(1, ++n).bind(2, t.recno);
        st.run();
        // The one prepared statement serves all titles and has to be reset before it is bound and
        // run again.
        st.reset();
    }
    tx.commit();
    return true;
}

std::optional<TitleFields> readTitle(const db::Database& db, qint64 recno)
{
    // Naming a column the table lacks would make the whole SELECT fail, so revucdflag joins the
    // query only when present; otherwise the flag comes back empty.
    const bool flag = titlesHaveFlag(db);
    const QVector<QVariantList> rows =
        db.rows(QStringLiteral("SELECT revude, remarks%1 FROM revucds WHERE recno = ? AND deleted = 0")
                    .arg(flag ? QStringLiteral(", revucdflag") : QString()),
                {recno});
    if (rows.isEmpty())
        return std::nullopt;
    const QVariantList& r = rows.first();
    return TitleFields{r.value(0).toString(), r.value(1).toString(),
                       flag ? r.value(2).toString().trimmed() : QString()};
}

qint64 addTitle(Session& s, Prompter& prompter, qint64 revuer, const TitleFields& f)
{
    if (refuseReadOnly(s, prompter))
        return 0;
    const db::Database& db = s.data();
    // The key is chosen and the row inserted in one transaction, so both belong to the same unit
    // of work.
    db::Transaction tx(db);
    // Removed titles take their reviews with them, so their codes may be used again.
    const qint64 code = db.nextKey(QStringLiteral("revucds"), QStringLiteral("revucd"), false,
                                   QStringLiteral("revuer = ?"), {revuer});
    // A first title starts at seq 1. Later ones get 999, which lists them after titles with lower
    // numbers until renumberTitles closes the gap; several at 999 keep recno order.
    QVariantMap row{{QStringLiteral("revuer"), revuer},
                    {QStringLiteral("revucd"), code},
                    {QStringLiteral("revude"), f.revude},
                    {QStringLiteral("remarks"), f.remarks},
                    {QStringLiteral("seq"), code == 1 ? 1 : 999}};
    if (titlesHaveFlag(db))
        row.insert(QStringLiteral("revucdflag"), f.flag);
    db.insert(QStringLiteral("revucds"), row);
    tx.commit();
    return code;
}

bool changeTitle(Session& s, Prompter& prompter, qint64 recno, const TitleFields& f)
{
    if (refuseReadOnly(s, prompter))
        return false;
    const db::Database& db = s.data();
    db::Transaction tx(db);
    // Checked before any write, so a title deleted while its screen was open is reported as false
    // and not written to.
    if (!readTitle(db, recno))
        return false;
    QVariantMap row{{QStringLiteral("revude"), f.revude}, {QStringLiteral("remarks"), f.remarks}};
    if (titlesHaveFlag(db))
        row.insert(QStringLiteral("revucdflag"), f.flag);
    db.update(QStringLiteral("revucds"), recno, row);
    tx.commit();
    return true;
}

bool deleteTitle(Session& s, Prompter& prompter, qint64 recno)
{
    if (refuseReadOnly(s, prompter))
        return false;
    // Asked before the transaction opens, so none is held while the user decides.
    if (!prompter.askYesNo(
            QStringLiteral("Do you wish to delete this review?\n\nALL Plants with Reviews, Review "
                           "notes and Web Page Generation work will be deleted"),
            QStringLiteral("Confirmation required"))) {
        prompter.notice(QStringLiteral("Record was not deleted"), QStringLiteral("Information"),
                        Icon::Question, 1000);
        return false;
    }
    const db::Database& db = s.data();
    db::Transaction tx(db);
    // The dependent tables are matched by revuer and revucd, not by the title's recno, so the pair
    // is read first, while the title still counts as live.
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral("SELECT revuer, revucd FROM revucds WHERE recno = ? AND deleted = 0"), {recno});
    // A title that is already gone leaves nothing to mark, and the result is still true.
    if (!rows.isEmpty()) {
        const QVariantList key = rows.first();
        db.markDeleted(QStringLiteral("revucds"), recno);
        // The reviews under the title, and the older web-page feature's rows of it in this database.
        for (const char* table : {"reviews", "wsgapics", "wsplpics"})
            db.exec(
                QStringLiteral("UPDATE %1 SET deleted = 1 WHERE revuer = ? AND revucd = ? AND deleted = 0")
                    .arg(QLatin1String(table)),
                key);
    }
    tx.commit();
    return true;
}

} // namespace mb::gardens
