/*
 * Reads specimens with their events and tasks in a few set-wide queries and joins them in memory,
 * grouped by plant number. A small set is read in one pass; a large one is split by row number
 * into parts, each read on its own connection, then merged and sorted into the order the one-pass
 * query gives. Events and tasks find their specimen through an index by specimen row number.
 * PotRows then works out from a specimen's events which container it stands in, which relies on
 * those events being in date order.
 */
#include "specimenwindow/SpecimenFacts.h"

#include "platform/db/InBatches.h"

#include <QStringBuilder>

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

namespace mb::specimenwindow::detail {

namespace {

// An empty text, or one that is no ISO date, gives an invalid QDate.
QDate dateOf(const db::Statement& st, int col)
{
    return QDate::fromString(st.text(col), Qt::ISODate);
}

// `where` is pasted into every query here, so it must speak of the specimen table as `s`, and its
// placeholders must match params in number and order. Within a plant the specimens come out by
// specimen number and then by row.
QHash<qint64, QVector<Specimen>> readFactsOnce(const db::Database& db, const FactsFilter& filter)
{
    const QString& where = filter.where;
    const QVariantList& params = filter.params;
    // INDEXED BY is binding in SQLite: if the named index is missing or cannot serve the query,
    // the statement fails to prepare and does not fall back to another plan.
    const QString specimen = filter.index.isEmpty() ? QStringLiteral("specimen s")
                                                    : QStringLiteral("specimen s INDEXED BY ") % filter.index;
    // The batch is looked up only for a number the loop below takes.
    const QString specimenColumns = QStringLiteral(
        "SELECT s.recno, s.plantno, s.specimenno, s.grno, s.gnareacd, s.gardref, s.specimende, "
        "s.smnsqty, s.cost, s.costqty, s.sellprice, s.sellqty, s.perished, "
        "CASE WHEN CAST(s.batchno AS INTEGER) > 0 THEN (SELECT b.batchref FROM batches b WHERE "
        "b.deleted = 0 AND b.batchno = s.batchno ORDER BY b.recno LIMIT 1) END, s.batchno FROM ");
    // Reads by position, so the column list above and these numbers have to change together.
    auto specimenAt = [](const db::Statement& st) {
        Specimen sp;
        sp.recno = st.integer(0);
        sp.plantno = st.integer(1);
        sp.specimenno = st.integer(2);
        sp.grno = st.integer(3);
        sp.gnareacd = st.integer(4);
        sp.gardref = st.text(5);
        sp.specimende = st.text(6);
        sp.qty = st.integer(7);
        sp.cost = st.real(8);
        sp.costqty = st.integer(9);
        sp.sellprice = st.real(10);
        sp.sellqty = st.integer(11);
        sp.perished = st.integer(12) != 0;
        // The reference is padded to 12 characters but not cut: "A7" gets ten spaces after it, and
        // a longer one stays whole.
        if (st.integer(14) > 0 && !st.isNull(13))
            sp.batchText = QStringLiteral("Btch: ") % st.text(13).leftJustified(12);
        return sp;
    };

    // The rows below decide as the loop does: a stay is open when its
    // container code reads as a whole number other than 0 and its out
    // date is null or reads as an empty text, an event done when its
    // status reads as "D" (a text read drops a leading byte-order mark).
    // The last of each in date order, ties to the later row.
    const QString events =
        filter.lastEventsOnly
            ? QStringLiteral(
                  " JOIN spevents e ON e.recno IN ("
                  "(SELECT o.recno FROM spevents o WHERE o.deleted = 0 AND o.plantno = s.plantno AND "
                  "o.specimenno = s.specimenno AND CAST(o.potcd AS INTEGER) <> 0 AND (o.outdate IS NULL "
                  "OR CAST(o.outdate AS TEXT) IN ('', char(65279))) "
                  "ORDER BY o.eventdt DESC, o.recno DESC LIMIT 1), "
                  "(SELECT d.recno FROM spevents d WHERE d.deleted = 0 AND d.plantno = s.plantno AND "
                  "d.specimenno = s.specimenno AND CAST(d.statuscd AS TEXT) IN ('D', char(65279) || 'D') "
                  "ORDER BY d.eventdt DESC, d.recno DESC LIMIT 1))")
            : QStringLiteral(" JOIN spevents e ON e.deleted = 0 AND e.plantno = s.plantno "
                             "AND e.specimenno = s.specimenno");
    const QString eventColumns =
        QStringLiteral("SELECT s.recno, e.culturecd, e.eventdt, e.statuscd, e.recno, e.potcd, e.potno, "
                       "e.fillno, e.outdate, e.multino, e.potsused, e.qtyperpot FROM ");
    // Date order within a specimen is a promise to PotRows::placeOf, which takes the last open
    // event it meets.
    const QString eventOrder = QStringLiteral(" ORDER BY s.recno, e.eventdt, e.recno");
    using Events = std::vector<std::pair<qint64, EventRow>>;
    auto readEvents = [](db::Statement& st, Events& into) {
        while (st.next()) {
            EventRow e;
            e.code = st.text(1);
            e.date = dateOf(st, 2);
            e.done = st.text(3) == QLatin1String("D");
            e.recno = st.integer(4);
            e.potcd = st.integer(5);
            e.potno = st.integer(6);
            e.fillno = st.integer(7);
            e.open = e.potcd != 0 && (st.isNull(8) || st.text(8).isEmpty());
            e.multino = st.integer(9);
            e.potsused = st.integer(10);
            e.qtyperpot = st.integer(11);
            into.emplace_back(st.integer(0), std::move(e));
        }
    };

    // A large set in parts by specimen row, each part's rows and events read
    // on a connection of its own: the row numbers come from the filter's
    // index alone, and each part checks its rows against the filter again.
    std::vector<qint64> recnos;
    // With partRows at 0 the list stays empty, and an empty list is what selects the one-pass
    // reading further down.
    if (filter.partRows > 0) {
        db::Statement st =
            db.prepare(QStringLiteral("SELECT s.recno FROM ") % specimen % QStringLiteral(" WHERE ") % where);
        st.bindAll(params);
        while (st.next())
            recnos.push_back(st.integer(0));
        // Splitting starts at two full parts: with partRows at 1000, 1999 rows are read in one
        // pass and 2000 in parts.
        if (recnos.size() < 2 * filter.partRows)
            recnos.clear();
        // Sorted, so that each part covers one unbroken stretch of row numbers.
        std::sort(recnos.begin(), recnos.end());
    }
    std::vector<std::vector<Specimen>> rows(1);
    std::vector<Events> read(1);
    if (!recnos.empty()) {
        // One slot for each possible part, made before the reading starts. Each part fills only
        // its own slot, so the vectors need no lock and must not be resized meanwhile.
        rows.resize(db::Database::kMostParts);
        read.resize(db::Database::kMostParts);
        db.readInParts(
            recnos.size(), filter.partRows,
            [&](const db::Database& conn, int part, size_t begin, size_t end) {
                std::vector<Specimen>& specimens = rows[size_t(part)];
                Events& into = read[size_t(part)];
                // Emptied first, so a part that is run again starts afresh and does not add its
                // rows twice.
                specimens.clear();
                into.clear();
                const std::vector<qint64> ids(recnos.begin() + qint64(begin), recnos.begin() + qint64(end));
                // Along the row numbers: the filter's columns would send SQLite
                // down a tag of the gardener's every specimen in each part.
                const QString byRow = QStringLiteral("specimen s NOT INDEXED");
                const auto in = [&](const QString& marks) -> QString {
                    return QStringLiteral(" WHERE s.deleted = 0 AND ") % where %
                           QStringLiteral(" AND s.recno IN (") % marks % QLatin1Char(')');
                };
                // At most 500 row numbers go into one IN list, so 1200 are read as 500, 500 and
                // 200. The filter's placeholders stand ahead of that list in the text, and the
                // bound values must come in the same order.
                db::inBatches(ids, params, 500, [&](const QString& marks, const QVariantList& ps) {
                    db::Statement st = conn.prepare(specimenColumns % byRow % in(marks));
                    st.bindAll(ps);
                    while (st.next())
                        specimens.push_back(specimenAt(st));
                    // The order holds within one batch only. That is enough, because the row
                    // numbers are distinct and so all the events of a specimen come from a single
                    // batch.
                    db::Statement ev = conn.prepare(eventColumns % byRow % events % in(marks) % eventOrder);
                    ev.bindAll(ps);
                    readEvents(ev, into);
                });
            });
    } else {
        db::Statement st =
            db.prepare(specimenColumns % specimen % QStringLiteral(" WHERE s.deleted = 0 AND ") % where %
                       QStringLiteral(" ORDER BY s.plantno, s.specimenno, s.recno"));
        st.bindAll(params);
        while (st.next())
            rows[0].push_back(specimenAt(st));
    }
    std::vector<Specimen> all;
    for (std::vector<Specimen>& part : rows)
        std::move(part.begin(), part.end(), std::back_inserter(all));
    // The parts come in row-number order and have to be put into the order of the one-pass query.
    // The row number settles ties, so both ways give the same list.
    if (rows.size() > 1)
        std::sort(all.begin(), all.end(), [](const Specimen& a, const Specimen& b) {
            return std::tie(a.plantno, a.specimenno, a.recno) < std::tie(b.plantno, b.specimenno, b.recno);
        });
    QHash<qint64, QVector<Specimen>> out;
    // Holds a plant and a position and no pointer, since the lists can move in memory as they
    // grow.
    QHash<qint64, std::pair<qint64, int>> at; // specimen recno -> plant, index
    for (Specimen& sp : all) {
        QVector<Specimen>& list = out[sp.plantno];
        // The size is taken before the append, which makes it the position the specimen is about
        // to get. The row number must also be read before the move.
        at.insert(sp.recno, {sp.plantno, int(list.size())});
        list << std::move(sp);
    }
    if (out.isEmpty())
        return out;
    if (recnos.empty()) {
        db::Statement st = db.prepare(eventColumns % specimen % events %
                                      QStringLiteral(" WHERE s.deleted = 0 AND ") % where % eventOrder);
        st.bindAll(params);
        readEvents(st, read[0]);
    }
    for (Events& part : read)
        for (auto& [recno, e] : part) {
            // Events whose specimen is not among the rows read are dropped.
            const auto it = at.constFind(recno);
            if (it != at.constEnd())
                out[it->first][it->second].events << std::move(e);
        }
    // Tasks are read in one query on the caller's connection, even when the specimens came in
    // parts. The LEFT JOIN keeps a task that has no live date row, and its date is then invalid.
    if (filter.tasks) {
        db::Statement st = db.prepare(
            QStringLiteral("SELECT s.recno, t.taskno, d.taskdt, (SELECT k.culturecd FROM tasks k WHERE "
                           "k.deleted = 0 AND k.taskno = t.taskno ORDER BY k.recno LIMIT 1) FROM ") %
            specimen %
            QStringLiteral(" JOIN tasktodo t ON t.deleted = 0 AND t.plantno = s.plantno "
                           "AND t.specimenno = s.specimenno LEFT JOIN taskdats d ON d.deleted = 0 AND "
                           "d.taskno = t.taskno AND d.taskdateno = t.taskdateno WHERE s.deleted = 0 AND ") %
            where % QStringLiteral(" ORDER BY s.recno, t.taskno, t.taskdateno, t.recno"));
        st.bindAll(params);
        while (st.next()) {
            const auto it = at.constFind(st.integer(0));
            if (it == at.constEnd())
                continue;
            out[it->first][it->second].tasks << TaskRow{st.integer(1), dateOf(st, 2), st.text(3)};
        }
    }
    return out;
}

} // namespace

QHash<qint64, QVector<Specimen>> readSpecimenFacts(const db::Database& db, const QString& where,
                                                   const QVariantList& params)
{
    return readSpecimenFacts(db, FactsFilter{where, params, {}, true});
}

QHash<qint64, QVector<Specimen>> readSpecimenFacts(const db::Database& db, const FactsFilter& filter)
{
    // The row numbers, the parts read by them and the tasks, of one state.
    QHash<qint64, QVector<Specimen>> out;
    // The row numbers are listed first and used later, so a change between the two reads could
    // leave parts and events that do not fit together.
    db.readOneState([&] { out = readFactsOnce(db, filter); });
    return out;
}

PotPlace potPlaceOf(const db::Database& db, const QVector<EventRow>& events)
{
    // The PotRows lives for this one call, so its cache helps nobody else. To place many
    // specimens, keep one PotRows and call placeOf on it.
    return PotRows(db).placeOf(events);
}

PotPlace PotRows::placeOf(const QVector<EventRow>& events)
{
    PotPlace p;
    const EventRow* last = nullptr;
    // No break here, as the last open stay wins: with open stays of March and June in date order,
    // the June one is taken.
    for (const EventRow& e : events)
        if (e.open)
            last = &e;
    if (!last)
        return p;
    // These three come from the event itself and are filled in even when the pots row is not
    // found. The other fields then keep their defaults, so potEvRecno can be set without a potcd.
    p.potno = last->potno;
    p.fillno = last->fillno;
    p.potEvRecno = last->recno;
    // A container code is looked up once for each PotRows. A code without a live row is remembered
    // too, with found left false, so it is not queried again.
    auto it = rows_.constFind(last->potcd);
    if (it == rows_.constEnd()) {
        db::Statement st = db_.prepare(QStringLiteral(
            "SELECT recno, potde FROM pots WHERE deleted = 0 AND potcd = ? ORDER BY recno LIMIT 1"));
        st.bind(1, last->potcd);
        Row row;
        if (st.next())
            row = Row{true, st.integer(0), st.text(1)};
        it = rows_.insert(last->potcd, row);
    }
    if (!it->found)
        return p;
    p.potsrecno = it->recno;
    p.potde = it->potde;
    p.potcd = last->potcd;
    p.multino = last->multino;
    p.potsused = last->potsused;
    p.qtyperpot = last->qtyperpot;
    return p;
}

} // namespace mb::specimenwindow::detail
