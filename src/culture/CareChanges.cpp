/*
 * Applies and removes monthly care rows at genus, species or plant level, and can undo such
 * changes one at a time. runCareOperation sends the work through a Writer, which changes the
 * careplan table and notes each row as 'D' removed, 'R' recalled or 'A' added under one change
 * number. After the commit those notes join the CareLog. undoCare takes the notes of the latest
 * number, reverses them in the table and drops them from the log. Rows are marked deleted and not
 * erased, which is what lets both a later apply and an undo bring them back.
 */
#include "culture/CareChanges.h"

#include "platform/db/Database.h"

#include <QSet>
#include <QStringBuilder>

namespace mb::culture {

// Gives the free functions below write access to the log's private counter and rows.
struct CareLogAccess {
    static int& changeno(CareLog& l) { return l.changeno_; }
    static QVector<CareLogRow>& rows(CareLog& l) { return l.rows_; }
};

// Resets both together: with the counter at 0 undoCare finds nothing to do, and the next change is
// number 1.
void CareLog::clear()
{
    changeno_ = 0;
    rows_.clear();
}

namespace {

const QString kTable = QStringLiteral("careplan");
// rowAt reads these columns by position from 0, so a column added or moved here must be matched
// there.
const char* const kColumns = "recno, applicflag, genuscd, speciescd, plantno, culturecd, monthno, deleted";

struct Row {
    qint64 recno = 0;
    char level = 0;
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    qint64 plantno = 0;
    QString culturecd;
    int monthno = 0;
    bool removed = false;
};

// An empty applicflag becomes char 0, since at(0) may not be called on an empty string.
Row rowAt(const db::Statement& st)
{
    const QString level = st.text(1);
    return {st.integer(0),      level.isEmpty() ? char(0) : level.at(0).toLatin1(),
            st.integer(2),      st.integer(3),
            st.integer(4),      st.text(5),
            int(st.integer(6)), st.integer(7) != 0};
}

// Reads the whole result before returning, so callers can mark rows deleted while they loop. where
// is joined by a bare AND: a condition with OR needs its own parentheses, or it would let deleted
// rows in.
QVector<Row> liveRows(const db::Database& db, const QString& where, const QVariantList& params)
{
    QVector<Row> out;
    db::Statement st = db.prepare(
        QStringLiteral("SELECT %1 FROM careplan WHERE deleted = 0 AND ").arg(QLatin1String(kColumns)) %
        where % QStringLiteral(" ORDER BY recno"));
    st.bindAll(params);
    while (st.next())
        out.append(rowAt(st));
    return out;
}

// Does not filter on deleted, because place has to see whether the row it found was removed. An
// unknown recno gives a default Row with recno 0.
Row rowByRecno(const db::Database& db, qint64 recno)
{
    db::Statement st =
        db.prepare(QStringLiteral("SELECT %1 FROM careplan WHERE recno = ?").arg(QLatin1String(kColumns)));
    st.bind(1, recno);
    return st.next() ? rowAt(st) : Row{};
}

QVariantMap careRow(char level, qint64 genuscd, qint64 speciescd, qint64 plantno, const QString& culturecd,
                    int monthno)
{
    return {
        {QStringLiteral("genuscd"), genuscd}, {QStringLiteral("speciescd"), speciescd},
        {QStringLiteral("plantno"), plantno}, {QStringLiteral("culturecd"), culturecd},
        {QStringLiteral("monthno"), monthno}, {QStringLiteral("applicflag"), QString(QLatin1Char(level))}};
}

// Makes the table changes of one operation and collects their log entries. The number is fixed at
// construction as the log's plus one: with the log at 4, all entries of this operation carry 5.
// The log itself is left alone until runCareOperation has committed.
class Writer {
public:
    Writer(const db::Database& db, const CareLog& log) : db_(db), number_(log.changeno() + 1) {}

    const QVector<CareLogRow>& entries() const { return entries_; }
    int number() const { return number_; }

    void remove(const Row& r)
    {
        db_.markDeleted(kTable, r.recno);
        log(r, 'D');
    }

    // Puts month `key` in place: a removed row of the key comes back (a plant
    // row as a plant row), else a new row is added.
    void place(const CareKey& key, qint64 newSpecies)
    {
        const qint64 found = findCareRow(db_, key, true);
        if (found) {
            const Row r = rowByRecno(db_, found);
            // A live row is neither changed nor logged, so undoing this change will leave it
            // standing.
            if (!r.removed)
                return; // there already
            db_.recall(kTable, r.recno);
            if (key.level == kPlant && r.level != kPlant)
                db_.update(kTable, r.recno, {{QStringLiteral("applicflag"), QStringLiteral("P")}});
            // r was read before the recall and the update, so the entry keeps the level the row
            // had earlier; undoCare needs it to put that level back.
            log(r, 'R');
            return;
        }
        // A genus row has species 0 and plant 0, and a species row has plant 0, whatever the
        // caller passed.
        const qint64 species = key.level == kGenus ? 0 : newSpecies;
        const qint64 plant = key.level == kPlant ? key.plantno : 0;
        db_.insert(kTable, careRow(key.level, key.genuscd, species, plant, key.culturecd, key.monthno));
        // The recno stays 0 because the log does not store it; undoCare finds an added row again
        // by its key.
        Row added{0, key.level, key.genuscd, species, plant, key.culturecd, key.monthno, false};
        log(added, 'A');
    }

private:
    void log(const Row& r, char kind)
    {
        entries_.append({number_, r.level, r.genuscd, r.speciescd, r.plantno, r.culturecd, r.monthno, kind});
    }

    const db::Database& db_;
    int number_;
    QVector<CareLogRow> entries_;
};

const QString kWatch = QStringLiteral("Watch the line and see it happen!!");

bool genusDefinitions(const db::Database& db, const CareAction& a)
{
    return !liveRows(db, QStringLiteral("genuscd = ? AND culturecd = ? AND applicflag = 'G'"),
                     {a.genuscd, a.culturecd})
                .isEmpty();
}

// Removes first and places afterwards, so months no longer wanted disappear. Say genus rows exist
// for months 3 and 4 and the new months are 4 and 5: 3 and 4 are logged 'D', 4 is recalled as 'R',
// and 5 is added as 'A' if no removed row has its key. With overwrite, species and plant rows of
// the genus go as well.
void applyGenus(const db::Database& db, Writer& w, const CareAction& a)
{
    for (const Row& r :
         liveRows(db, QStringLiteral("genuscd = ? AND culturecd = ?"), {a.genuscd, a.culturecd}))
        if (r.level == kGenus || a.overwrite)
            w.remove(r);
    for (int m : a.months)
        w.place({kGenus, a.genuscd, 0, 0, a.culturecd, m}, 0);
}

void applySpecies(const db::Database& db, Writer& w, const CareAction& a)
{
    // Several chosen plants may share a species. A second pass would remove the rows just placed
    // and recall them, filling the log with needless entries.
    QSet<qint64> done;
    for (const CareTarget& t : a.lines) {
        const qint64 s = t.plant.speciescd;
        if (done.contains(s))
            continue;
        done.insert(s);
        for (const Row& r : liveRows(db, QStringLiteral("genuscd = ? AND speciescd = ? AND culturecd = ?"),
                                     {a.genuscd, s, a.culturecd}))
            if (r.level == kSpecies || (r.level == kPlant && a.overwrite))
                w.remove(r);
        for (int m : a.months)
            w.place({kSpecies, a.genuscd, s, 0, a.culturecd, m}, s);
    }
}

// Takes out every live row of the plant for this culture, whatever its level; overwrite is not
// consulted here.
void applyPlants(const db::Database& db, Writer& w, const CareAction& a)
{
    for (const CareTarget& t : a.lines) {
        for (const Row& r :
             liveRows(db, QStringLiteral("plantno = ? AND culturecd = ?"), {t.plant.plantno, a.culturecd}))
            w.remove(r);
        for (int m : a.months)
            w.place({kPlant, a.genuscd, t.plant.speciescd, t.plant.plantno, a.culturecd, m},
                    t.plant.speciescd);
    }
}

// Needs no set of finished species: once the first line has removed the rows, another line of the
// same species finds none and is skipped. The notice names the first line that really lost rows.
void removeSpecies(const db::Database& db, Writer& w, const CareAction& a, CareOutcome& out)
{
    const bool genus = genusDefinitions(db, a);
    for (const CareTarget& t : a.lines) {
        const QVector<Row> rows = liveRows(
            db, QStringLiteral("genuscd = ? AND speciescd = ? AND culturecd = ? AND applicflag = 'S'"),
            {a.genuscd, t.plant.speciescd, a.culturecd});
        if (rows.isEmpty())
            continue;
        if (genus && !out.notice) {
            out.notice = t.text % QStringLiteral("\n\nRemoving Species definitions:-\n\n") %
                         QStringLiteral("Genus definitions exist and now will apply for this species\n\n") %
                         kWatch;
            out.noticeTitle = QStringLiteral("Info...");
        }
        for (const Row& r : rows)
            w.remove(r);
    }
}

void removePlants(const db::Database& db, Writer& w, const CareAction& a, CareOutcome& out)
{
    const bool genus = genusDefinitions(db, a);
    // The first plant that had rows to remove; it alone decides the notice. The pointer goes into
    // a.lines, which is const and outlives it.
    const CareTarget* first = nullptr;
    for (const CareTarget& t : a.lines) {
        const QVector<Row> rows =
            liveRows(db, QStringLiteral("plantno = ? AND culturecd = ?"), {t.plant.plantno, a.culturecd});
        if (!rows.isEmpty() && !first)
            first = &t;
        for (const Row& r : rows)
            w.remove(r);
    }
    if (!first)
        return;
    const bool species =
        !liveRows(db, QStringLiteral("genuscd = ? AND speciescd = ? AND culturecd = ? AND applicflag = 'S'"),
                  {a.genuscd, first->plant.speciescd, a.culturecd})
             .isEmpty();
    // Species definitions take precedence over genus ones in the notice, as the nearer level. When
    // neither exists the notice stays unset.
    if (species) {
        out.notice = first->text %
                     QStringLiteral("\n\nSpecies definitions exist and will now apply for this species\n\n") %
                     kWatch;
        out.noticeTitle = QStringLiteral("Info");
    } else if (genus) {
        out.notice = first->text % QStringLiteral("\n\nSpecies definitions do NOT exist for this Plant\n\n") %
                     QStringLiteral("Genus definitions DO exist and will now apply for this Plant\n\n") %
                     kWatch;
        out.noticeTitle = QStringLiteral("Info...");
    }
}

} // namespace

// Runs one operation in a single transaction. The writable check comes before the transaction is
// opened, and the log is touched after the commit, so it does not list changes that failed on the
// way.
CareOutcome runCareOperation(const db::Database& db, CareLog& log, CareOp op, const CareAction& a)
{
    db.requireWritable(QStringLiteral("runCareOperation"));
    CareOutcome out;
    db::Transaction tx(db);
    Writer w(db, log);
    switch (op) {
    case CareOp::ApplyGenus:
        applyGenus(db, w, a);
        break;
    case CareOp::ApplySpecies:
        applySpecies(db, w, a);
        break;
    case CareOp::ApplyPlants:
        applyPlants(db, w, a);
        break;
    case CareOp::RemoveGenus:
        for (const Row& r : liveRows(db, QStringLiteral("genuscd = ? AND culturecd = ? AND applicflag = 'G'"),
                                     {a.genuscd, a.culturecd}))
            w.remove(r);
        break;
    case CareOp::RemoveSpecies:
        removeSpecies(db, w, a, out);
        break;
    case CareOp::RemovePlants:
        removePlants(db, w, a, out);
        break;
    }
    tx.commit();
    // An operation that altered nothing uses up no number. The log's latest change is then still
    // the previous one, and that is what an undo would reverse.
    if (!w.entries().isEmpty()) {
        CareLogAccess::rows(log) += w.entries();
        CareLogAccess::changeno(log) = w.number();
        out.changed = true;
    }
    return out;
}

// Reverses the latest change in two passes over its entries, within one transaction. Nothing
// logged under the current number means undone stays false and the database is not touched.
CareUndo undoCare(const db::Database& db, CareLog& log)
{
    CareUndo out;
    const int number = log.changeno();
    QVector<CareLogRow> change;
    for (const CareLogRow& r : log.rows())
        if (r.changeno == number)
            change.append(r);
    if (number <= 0 || change.isEmpty())
        return out;

    db.requireWritable(QStringLiteral("undoCare"));
    db::Transaction tx(db);
    // For example, an 'R' entry with level 'S' and a plant number of 12 is looked up as a plant
    // row, because place had turned it into one.
    auto keyOf = [](const CareLogRow& r) {
        // The key is the row's: an 'R' entry's level is the one it had before.
        return CareKey{r.level == kPlant || r.plantno != 0 ? kPlant : r.level,
                       r.genuscd,
                       r.speciescd,
                       r.plantno,
                       r.culturecd,
                       r.monthno};
    };
    // Recalled and added rows are taken out before removed ones are restored. One month can have
    // both a 'D' and an 'R' entry; restoring first would let this pass delete the row again.
    for (const CareLogRow& r : change) {
        if (r.addordel == 'D')
            continue;
        const qint64 live = findCareRow(db, keyOf(r), false);
        // A row that has gone missing gives a notice and the remaining entries are still handled,
        // so undone can be true with notices present.
        if (!live) {
            if (r.addordel == 'R')
                out.notices << QStringLiteral("Error: record not found. Undo errors. Press a key");
            else if (r.level == kGenus)
                out.notices << QStringLiteral("Error:- genus record not found to undo. Press a key");
            else if (r.level == kSpecies)
                out.notices << QStringLiteral("Error:- species record not found to undo. Press a key");
            else
                out.notices << QStringLiteral("Error:- plant record not found to undo. Press a key");
            continue;
        }
        // Puts back the level from before the change, so the row is again as it was when it lay
        // removed.
        if (r.addordel == 'R')
            db.update(kTable, live, {{QStringLiteral("applicflag"), QString(QLatin1Char(r.level))}});
        db.markDeleted(kTable, live);
    }
    // Restores what the change removed. The search includes removed rows, so normally the old
    // record is recalled and rewritten from the entry; a new one is inserted when none is found.
    for (const CareLogRow& r : change) {
        if (r.addordel != 'D')
            continue;
        const QVariantMap fields = careRow(r.level, r.genuscd, r.level == kGenus ? 0 : r.speciescd,
                                           r.level == kPlant ? r.plantno : 0, r.culturecd, r.monthno);
        if (const qint64 found = findCareRow(db, keyOf(r), true)) {
            db.recall(kTable, found);
            db.update(kTable, found, fields);
        } else {
            db.insert(kTable, fields);
        }
    }
    tx.commit();

    // Done after the commit. Dropping the entries and lowering the counter makes the change before
    // it the next to undo: after undoing 3 the log stands at 2, and the next operation is numbered
    // 3 again.
    QVector<CareLogRow>& rows = CareLogAccess::rows(log);
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [number](const CareLogRow& r) { return r.changeno == number; }),
               rows.end());
    CareLogAccess::changeno(log) = number - 1;
    out.undone = true;
    return out;
}

} // namespace mb::culture
