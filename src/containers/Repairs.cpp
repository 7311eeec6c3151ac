/*
 * Gives a free item and a fill number to spevents rows that have a container code but item 0. Both
 * repairs get the numbers from firstFree: fixEmpty looks them up once for the specimens of one
 * filling, while fixClosedEmpty looks them up afresh for each closed row it finds. Rows are
 * gathered before they are updated, the updates share one transaction, and messages collect in a
 * Told for the caller to show.
 */
#include "containers/Repairs.h"

#include "events/PotUsage.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "platform/db/Database.h"
#include "specimens/SpecimenRecord.h"

#include <QStringBuilder>

namespace mb::containers {

namespace {

const QString kZK628 = QStringLiteral("\nEdit and fix in program: Pots and Containers-ZK628");

// The first free item of the container by the open events alone, with its
// next fill number and the warning that number may carry.
struct Found {
    events::EmptyItems::Problem problem = events::EmptyItems::None;
    std::optional<events::EmptyItem> item;
    QString warning;
};
Found firstFree(const db::Database& db, qint64 potcd)
{
    const events::EmptyItems empty = events::emptyItems(db, potcd, events::kEventsOnlyRule);
    // The problem is kept even when no item is found, so callers can tell a missing container or a
    // zero quantity from one that is merely full.
    Found f{empty.problem, std::nullopt, {}};
    if (empty.items.isEmpty())
        return f;
    const qint64 potno = empty.items.first().potno;
    // Only the item number is taken from the list of empty items. The fill number comes from
    // nextFill, whose result also yields the warning text.
    const events::NextFill next = events::nextFill(db, potcd, potno);
    f.item = events::EmptyItem{potno, next.fillno};
    f.warning = events::nextFillWarning(next, potcd, potno);
    return f;
}

} // namespace

EmptyFix fixEmpty(const Session& s, qint64 potcd, const QVector<SpecimenKey>& specimens)
{
    const db::Database& db = s.data();
    EmptyFix out;
    requireWritable(s, QStringLiteral("fixempty"));
    // The returns below leave before the commit and before any row has been updated.
    db::Transaction tx(db);
    const Found f = firstFree(db, potcd);
    // The heading line; the message without a free item follows it directly.
    const QString head = QStringLiteral("Container record with missing Item No and Fillno detected\n");
    // EmptyFix starts out as PotMissing, so this branch adds only the message.
    if (f.problem == events::EmptyItems::NotFound) {
        out.told.warn(QStringLiteral("Container record not found in POTS"));
        return out;
    }
    if (f.problem == events::EmptyItems::QuantityZero) {
        out.outcome = EmptyFix::QuantityZero;
        out.told.warn(QStringLiteral("Item quantity for this container is Zero") % kZK628);
        return out;
    }
    // Here the container exists and has a quantity, but none of its items is free.
    if (!f.item) {
        out.outcome = EmptyFix::NoFreeItem;
        out.told.add(
            head % QStringLiteral("A valid Item No and Fillno could not be found\n\nTo correct: Empty this "
                                  "container record and add the specimens to a new container"),
            QStringLiteral("Important message"), Icon::Information);
        return out;
    }
    out.potno = f.item->potno;
    out.fillno = f.item->fillno;
    if (!f.warning.isEmpty())
        out.told.warn(f.warning);
    // The item and fill number were found once, before the loop, so the listed specimens end up
    // together in the same filling instead of in a pot apiece.
    for (const SpecimenKey& k : specimens) {
        // The recnos are read to the end and the statement reset before the first update, because
        // the updates change potno, the very column the select filters on.
        QVector<qint64> rows;
        db::Statement st =
            db.prepare(QStringLiteral("SELECT recno FROM spevents WHERE deleted = 0 AND plantno = ? "
                                      "AND specimenno = ? AND potcd = ? AND potno = 0"));
        st.bindAll({k.plantno, k.specimenno, potcd});
        while (st.next())
            rows << st.integer(0);
        st.reset();
        for (const qint64 r : rows)
            db.update(QStringLiteral("spevents"), r,
                      {{QStringLiteral("potno"), out.potno}, {QStringLiteral("fillno"), out.fillno}});
        out.changed += int(rows.size());
    }
    // With no matching row the commit has nothing to store and the outcome is NotFixed. The item
    // and fill number stay in the result, so found() is true in that case as well.
    tx.commit();
    if (out.changed > 0) {
        out.outcome = EmptyFix::Fixed;
        out.told.add(
            head % QStringLiteral("\nThe Container records in this container have been corrected\n\n") %
                QString::number(out.changed) %
                QStringLiteral(" Speciman records have been corrected\n\nEntar a Fill description and "
                               "click Save Changes"),
            QStringLiteral("Important message"), Icon::Information);
    } else {
        out.outcome = EmptyFix::NotFixed;
        out.told.warn(head % QStringLiteral("\nProblem was not automatically fixed"));
    }
    return out;
}

int fixClosedEmpty(const Session& s, Told& told)
{
    // A read-only session gets 0 back without an error, unlike fixEmpty, which insists on being
    // able to write.
    if (!writable(s))
        return 0;
    const db::Database& db = s.data();
    struct Damaged {
        qint64 recno;
        qint64 potcd;
    };
    // Closed means an outdate that is neither null nor empty. The query is a lambda because it
    // runs twice, once as a cheap test and once inside the transaction.
    auto damaged = [&db] {
        QVector<Damaged> rows;
        db::Statement st = db.prepare(QStringLiteral(
            "SELECT recno, potcd FROM spevents WHERE deleted = 0 AND potcd > 0 AND potno = 0 AND "
            "coalesce(outdate, '') <> '' ORDER BY potcd, potno, fillno, recno"));
        while (st.next())
            rows << Damaged{st.integer(0), st.integer(1)};
        return rows;
    };
    // Most starts find nothing: no write transaction is begun for them.
    if (damaged().isEmpty())
        return 0;
    db::Transaction tx(db);
    // Read again, since rows may have changed between the first look and the start of the
    // transaction.
    const QVector<Damaged> rows = damaged();
    int fixed = 0;
    for (const Damaged& d : rows) {
        // Free is judged by open events alone and these rows are closed, so giving one an item
        // does not use that item up. Several rows of one container can therefore get the same
        // item, and looking up per row lets the next fill number take the earlier updates into
        // account.
        const Found f = firstFree(db, d.potcd);
        if (f.problem == events::EmptyItems::QuantityZero)
            told.warn(QStringLiteral("Item quantity for container #") % QString::number(d.potcd) %
                      QStringLiteral(" is Zero") % kZK628);
        // A row without a free item keeps item 0 and is not counted, so it turns up again on the
        // next run.
        if (!f.item)
            continue;
        db.update(QStringLiteral("spevents"), d.recno,
                  {{QStringLiteral("potno"), f.item->potno}, {QStringLiteral("fillno"), f.item->fillno}});
        ++fixed;
    }
    tx.commit();
    if (fixed > 0)
        told.add(
            QString::number(fixed) %
                QStringLiteral(" Container record(s) with missing Item No and Fillno detected\nand with an "
                               "outdate (meaning removed from container\n\nThese records have been "
                               "automatically fixed"),
            QStringLiteral("Information"), Icon::Question);
    return fixed;
}

} // namespace mb::containers
