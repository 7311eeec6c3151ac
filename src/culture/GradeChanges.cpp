/*
 * Sets and removes grades in plprefs, where a grade for one condcd and condclcd stands at genus,
 * species or plant level, and undoes the latest operation. When a lower level must differ from a
 * higher one, the higher row is removed and its grade pushed down to the siblings, so they keep
 * what they had. runGradeOperation() opens the transaction and gives a Writer to the apply and
 * remove functions; the Writer logs each row change under one number, and the entries join the
 * GradeLog after the commit. undoGrades() works through the latest number backwards.
 */
#include "culture/GradeChanges.h"

#include "platform/db/Database.h"

#include <QStringBuilder>

namespace mb::culture {

struct GradeLogAccess {
    static int& changeno(GradeLog& l) { return l.changeno_; }
    static QVector<GradeLogRow>& rows(GradeLog& l) { return l.rows_; }
};

void GradeLog::clear()
{
    changeno_ = 0;
    rows_.clear();
}

namespace {

const QString kTable = QStringLiteral("plprefs");

// A plprefs row as read; recno 0, and so false in a test, means there was none.
struct Row {
    qint64 recno = 0;
    char level = 0;
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    qint64 plantno = 0;
    QString prefcd;
    explicit operator bool() const { return recno != 0; }
};

// Takes the recno a lookup gave, 0 for no row, and does not test the deleted mark itself. An empty
// applicflag becomes level 0.
Row readRow(const db::Database& db, qint64 recno)
{
    if (recno == 0)
        return {};
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT recno, applicflag, genuscd, speciescd, plantno, prefcd FROM plprefs WHERE recno = ?"));
    st.bind(1, recno);
    if (!st.next())
        return {};
    const QString level = st.text(1);
    return {st.integer(0), level.isEmpty() ? char(0) : level.at(0).toLatin1(),
            st.integer(2), st.integer(3),
            st.integer(4), st.text(5)};
}

// The writes of one operation: each row change is made and logged at once,
// under the number the first one takes.
class Writer {
public:
    // The number is fixed here for the whole operation. The database and the action are held by
    // reference, so both must outlive the Writer.
    Writer(const db::Database& db, const GradeLog& log, const GradeAction& a)
        : db_(db), number_(log.changeno() + 1), a_(a)
    {
    }

    const QVector<GradeLogRow>& entries() const { return entries_; }
    // The push functions append here too, so their rows stand in true order among the Writer's
    // own, which undo depends on.
    QVector<GradeLogRow>* sink() { return &entries_; }
    int number() const { return number_; }

    Row genus() const { return readRow(db_, genusGradeRow(db_, a_.genuscd, a_.condcd, a_.condclcd)); }
    Row species(qint64 s) const
    {
        return readRow(db_, speciesGradeRow(db_, a_.genuscd, s, a_.condcd, a_.condclcd));
    }
    Row plant(qint64 p) const { return readRow(db_, plantGradeRow(db_, p, a_.condcd, a_.condclcd)); }

    qint64 add(char level, qint64 speciescd, qint64 plantno, const QString& prefcd)
    {
        const qint64 recno =
            db_.insert(kTable, {{QStringLiteral("genuscd"), a_.genuscd},
                                {QStringLiteral("speciescd"), speciescd},
                                {QStringLiteral("plantno"), plantno},
                                {QStringLiteral("condcd"), a_.condcd},
                                {QStringLiteral("condclcd"), a_.condclcd},
                                {QStringLiteral("prefcd"), prefcd},
                                {QStringLiteral("applicflag"), QString(QLatin1Char(level))}});
        log(level, speciescd, plantno, prefcd, "ADD");
        return recno;
    }

    // Changes the grade when it differs; true when it did.
    bool setGrade(const Row& r, const QString& prefcd)
    {
        // An equal grade is neither written nor logged, so an operation that changes nothing
        // leaves no number to undo.
        if (r.prefcd == prefcd)
            return false;
        db_.update(kTable, r.recno, {{QStringLiteral("prefcd"), prefcd}});
        log(r.level, r.speciescd, r.plantno, r.prefcd, "UPD");
        return true;
    }

    void remove(const Row& r)
    {
        db_.markDeleted(kTable, r.recno);
        log(r.level, r.speciescd, r.plantno, r.prefcd, "DEL");
    }

    void removeAll(const QString& where, const QVariantList& params)
    {
        db::Statement st = db_.prepare(
            QStringLiteral("SELECT recno, applicflag, genuscd, speciescd, plantno, prefcd FROM plprefs WHERE "
                           "deleted = 0 AND ") %
            where % QStringLiteral(" ORDER BY applicflag, recno"));
        st.bindAll(params);
        // Rows are gathered first and removed afterwards, so the query is not stepped over a table
        // that is being changed.
        QVector<Row> rows;
        while (st.next()) {
            const QString level = st.text(1);
            rows.append({st.integer(0), level.isEmpty() ? char(0) : level.at(0).toLatin1(), st.integer(2),
                         st.integer(3), st.integer(4), st.text(5)});
        }
        for (const Row& r : rows)
            remove(r);
    }

private:
    void log(char level, qint64 speciescd, qint64 plantno, const QString& prefcd, const char* op)
    {
        // Codes below the row's level are logged as 0. An ADD carries the new grade, an UPD or DEL
        // the old one, which undo writes back.
        entries_.append({number_, level, a_.genuscd, level == kGenus ? 0 : speciescd,
                         level == kPlant ? plantno : 0, a_.condcd, a_.condclcd, prefcd, QLatin1String(op)});
    }

    const db::Database& db_;
    int number_;
    const GradeAction& a_;
    QVector<GradeLogRow> entries_;
};

// An existing genus row just changes its grade. Otherwise the new row replaces the species and
// plant rows of the same condcd and condclcd, and the recno test spares the row just added.
void applyGenus(Writer& w, const GradeAction& a)
{
    if (const Row g = w.genus()) {
        w.setGrade(g, a.prefcd);
        return;
    }
    const qint64 added = w.add(kGenus, 0, 0, a.prefcd);
    w.removeAll(QStringLiteral("genuscd = ? AND condcd = ? AND condclcd = ? AND recno <> ?"),
                {a.genuscd, a.condcd, a.condclcd, added});
}

// A species row takes over from its plants, so their own rows go.
void addSpeciesRow(Writer& w, const GradeAction& a, qint64 s)
{
    w.add(kSpecies, s, 0, a.prefcd);
    w.removeAll(QStringLiteral("genuscd = ? AND speciescd = ? AND condcd = ? AND condclcd = ? AND "
                               "applicflag = 'P'"),
                {a.genuscd, s, a.condcd, a.condclcd});
}

// Say the genus holds A over species 3, 4 and 5, and B is applied to 3 and 5. The genus row goes,
// 4 and 5 get A, 3 gets B, and the loop then starts at the second line and updates 5 to B. Without
// a genus row, each species has its row updated or gets a new one.
void applySpecies(const db::Database& db, Writer& w, const GradeAction& a)
{
    int from = 0;
    if (const Row g = w.genus()) {
        // Either the genus grade already gives what is asked or there is no species to set, so the
        // genus row must stay.
        if (g.prefcd == a.prefcd || a.lines.isEmpty())
            return;
        const qint64 s = a.lines.first().speciescd;
        w.remove(g);
        pushGradeToSpecies(db, a.genuscd, s, a.condcd, a.condclcd, g.prefcd, w.sink(), w.number());
        w.add(kSpecies, s, 0, a.prefcd);
        from = 1;
    }
    for (int i = from; i < a.lines.size(); ++i) {
        const qint64 s = a.lines[i].speciescd;
        if (const Row sp = w.species(s))
            w.setGrade(sp, a.prefcd);
        else
            addSpeciesRow(w, a, s);
    }
}

// Works down two levels. Say the genus holds A, species 3 has plants 31 and 32, species 4 has 41
// and 42, and B is applied to 31 and 41. The genus row goes, species 4 and plant 32 get A, and 31
// gets B. At 41 the row of species 4 goes, 42 gets A and 41 gets B.
void applyPlants(const db::Database& db, Writer& w, const GradeAction& a)
{
    int from = 0;
    if (const Row g = w.genus()) {
        if (g.prefcd == a.prefcd || a.lines.isEmpty())
            return;
        const PlantCodes& first = a.lines.first();
        w.remove(g);
        pushGradeToSpecies(db, a.genuscd, first.speciescd, a.condcd, a.condclcd, g.prefcd, w.sink(),
                           w.number());
        pushGradeToPlants(db, a.genuscd, first.plantno, first.speciescd, a.condcd, a.condclcd, g.prefcd,
                          w.sink(), w.number());
        w.add(kPlant, first.speciescd, first.plantno, a.prefcd);
        from = 1;
    }
    for (int i = from; i < a.lines.size(); ++i) {
        const PlantCodes& p = a.lines[i];
        // Looked up afresh for each line, since the push above or an earlier line may have added
        // or removed the species row.
        if (const Row sp = w.species(p.speciescd)) {
            if (sp.prefcd == a.prefcd)
                continue;
            w.remove(sp);
            pushGradeToPlants(db, a.genuscd, p.plantno, p.speciescd, a.condcd, a.condclcd, sp.prefcd,
                              w.sink(), w.number());
            w.add(kPlant, p.speciescd, p.plantno, a.prefcd);
        } else if (const Row own = w.plant(p.plantno)) {
            w.setGrade(own, a.prefcd);
        } else {
            w.add(kPlant, p.speciescd, p.plantno, a.prefcd);
        }
    }
}

// Tries the plant's own row, then the genus row, then the species row. A higher grade that is
// removed for one plant is pushed to the other species and plants it covered, so they keep it.
void removePlants(const db::Database& db, Writer& w, const GradeAction& a)
{
    // Read once, so g still tests true after its row is removed; genusGone keeps later lines from
    // removing and pushing it again. Those lines then find the species or plant rows the push
    // made.
    const Row g = w.genus();
    bool genusGone = false;
    for (const PlantCodes& p : a.lines) {
        if (const Row own = w.plant(p.plantno)) {
            w.remove(own);
        } else if (g && !genusGone) {
            w.remove(g);
            genusGone = true;
            pushGradeToSpecies(db, a.genuscd, p.speciescd, a.condcd, a.condclcd, g.prefcd, w.sink(),
                               w.number());
            pushGradeToPlants(db, a.genuscd, p.plantno, p.speciescd, a.condcd, a.condclcd, g.prefcd, w.sink(),
                              w.number());
        } else if (const Row sp = w.species(p.speciescd)) {
            w.remove(sp);
            pushGradeToPlants(db, a.genuscd, p.plantno, p.speciescd, a.condcd, a.condclcd, sp.prefcd,
                              w.sink(), w.number());
        }
    }
}

// Several lines may share a species; the first removes the grade and the rest find nothing to do.
// Plant rows are left alone, so a species graded only plant by plant keeps its grades.
void removeSpecies(const db::Database& db, Writer& w, const GradeAction& a)
{
    const Row g = w.genus();
    bool genusGone = false;
    for (const PlantCodes& p : a.lines) {
        if (const Row sp = w.species(p.speciescd)) {
            w.remove(sp);
        } else if (g && !genusGone) {
            w.remove(g);
            genusGone = true;
            pushGradeToSpecies(db, a.genuscd, p.speciescd, a.condcd, a.condclcd, g.prefcd, w.sink(),
                               w.number());
        }
    }
}

void logAdd(QVector<GradeLogRow>* log, int changeno, char level, qint64 genuscd, qint64 speciescd,
            qint64 plantno, const QString& condcd, const QString& condclcd, const QString& prefcd)
{
    // The log may be null; the push functions then write their rows without recording them.
    if (log)
        log->append(
            {changeno, level, genuscd, speciescd, plantno, condcd, condclcd, prefcd, QStringLiteral("ADD")});
}

QVariantMap gradeRow(qint64 genuscd, qint64 speciescd, qint64 plantno, const QString& condcd,
                     const QString& condclcd, const QString& prefcd, char level)
{
    return {{QStringLiteral("genuscd"), genuscd},
            {QStringLiteral("speciescd"), speciescd},
            {QStringLiteral("plantno"), plantno},
            {QStringLiteral("condcd"), condcd},
            {QStringLiteral("condclcd"), condclcd},
            {QStringLiteral("prefcd"), prefcd},
            {QStringLiteral("applicflag"), QString(QLatin1Char(level))}};
}

} // namespace

// Gives the genus grade to the species in specdata other than speciescd, which the caller handles
// itself. Rows are inserted without a check for existing ones, so this relies on no species rows
// standing under a genus row, as applyGenus() arranges.
void pushGradeToSpecies(const db::Database& db, qint64 genuscd, qint64 speciescd, const QString& condcd,
                        const QString& condclcd, const QString& prefcd, QVector<GradeLogRow>* log,
                        int changeno)
{
    QVector<qint64> codes;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT DISTINCT speciescd FROM specdata WHERE genuscd = ? AND "
                                  "deleted = 0 AND speciescd <> ? ORDER BY speciescd"));
    st.bind(1, genuscd).bind(2, speciescd);
    while (st.next())
        codes.append(st.integer(0));
    for (qint64 s : codes) {
        db.insert(kTable, gradeRow(genuscd, s, 0, condcd, condclcd, prefcd, kSpecies));
        logAdd(log, changeno, kSpecies, genuscd, s, 0, condcd, condclcd, prefcd);
    }
}

// The same step from a species to its plants, leaving out plantno. It likewise inserts unchecked
// and relies on addSpeciesRow() having cleared the plant rows when the species row was made.
void pushGradeToPlants(const db::Database& db, qint64 genuscd, qint64 plantno, qint64 speciescd,
                       const QString& condcd, const QString& condclcd, const QString& prefcd,
                       QVector<GradeLogRow>* log, int changeno)
{
    QVector<qint64> plants;
    db::Statement st = db.prepare(QStringLiteral("SELECT DISTINCT plantno FROM plants WHERE genuscd = ? AND "
                                                 "speciescd = ? AND deleted = 0 AND plantno <> ? ORDER BY "
                                                 "plantno"));
    st.bind(1, genuscd).bind(2, speciescd).bind(3, plantno);
    while (st.next())
        plants.append(st.integer(0));
    for (qint64 p : plants) {
        db.insert(kTable, gradeRow(genuscd, speciescd, p, condcd, condclcd, prefcd, kPlant));
        logAdd(log, changeno, kPlant, genuscd, speciescd, p, condcd, condclcd, prefcd);
    }
}

bool runGradeOperation(const db::Database& db, GradeLog& log, GradeOp op, const GradeAction& a)
{
    db.requireWritable(QStringLiteral("runGradeOperation"));
    db::Transaction tx(db);
    Writer w(db, log, a);
    switch (op) {
    case GradeOp::ApplyGenus:
        applyGenus(w, a);
        break;
    case GradeOp::ApplySpecies:
        applySpecies(db, w, a);
        break;
    case GradeOp::ApplyPlants:
        applyPlants(db, w, a);
        break;
    case GradeOp::RemoveGenus:
        if (const Row g = w.genus())
            w.remove(g);
        break;
    case GradeOp::RemoveSpecies:
        removeSpecies(db, w, a);
        break;
    case GradeOp::RemovePlants:
        removePlants(db, w, a);
        break;
    }
    tx.commit();
    // Nothing changed, so the log and its number stay as they are and undo still points at the
    // operation before.
    if (w.entries().isEmpty())
        return false;
    GradeLogAccess::rows(log) += w.entries();
    GradeLogAccess::changeno(log) = w.number();
    return true;
}

std::optional<QString> gradeUndoGroup(const GradeLog& log)
{
    if (log.changeno() <= 0)
        return std::nullopt;
    // The rows of one operation all carry the action's condcd, so the first match answers.
    for (const GradeLogRow& r : log.rows())
        if (r.changeno == log.changeno())
            return r.condcd;
    return std::nullopt;
}

UndoOutcome undoGrades(const db::Database& db, GradeLog& log)
{
    UndoOutcome out;
    const int number = log.changeno();
    QVector<GradeLogRow> change;
    for (const GradeLogRow& r : log.rows())
        if (r.changeno == number)
            change.append(r);
    if (number <= 0 || change.isEmpty())
        return out;

    db.requireWritable(QStringLiteral("undoGrades"));
    db::Transaction tx(db);
    // Backwards, because later rows build on earlier ones. If species 5 was added with A and then
    // updated to B, the update is taken back first and the row deleted second; forwards, the row
    // would be gone when the update came up, and it would end in a notice.
    for (auto it = change.crbegin(); it != change.crend(); ++it) {
        const GradeLogRow& r = *it;
        const QString code = QString(QLatin1Char(r.level));
        // Each row is found again by its level and codes, and 0 means no such row is there now.
        qint64 live = 0;
        if (r.level == kGenus)
            live = genusGradeRow(db, r.genuscd, r.condcd, r.condclcd);
        else if (r.level == kSpecies)
            live = speciesGradeRow(db, r.genuscd, r.speciescd, r.condcd, r.condclcd);
        else
            live = plantGradeRow(db, r.plantno, r.condcd, r.condclcd);
        auto notice = [&out](const QString& which) {
            out.notices << QStringLiteral("ERROR %1 in Undo. Press a key").arg(which);
        };

        if (r.optype == QLatin1String("ADD") || r.optype == QLatin1String("UPD")) {
            if (!live) {
                // A missing row is numbered 1 for an added plant and 2 otherwise; at the other
                // levels 1 is used by the DEL case below.
                notice(code + (r.level == kPlant && r.optype == QLatin1String("ADD") ? u'1' : u'2'));
                continue;
            }
            if (r.optype == QLatin1String("ADD"))
                db.markDeleted(kTable, live);
            else
                db.update(kTable, live, {{QStringLiteral("prefcd"), r.prefcd}});
            ++out.tookEffect;
            continue;
        }

        // DEL: the row comes back.
        if (r.level != kPlant) {
            // The insert would put a second row beside the live one, so the row is reported and
            // left as it is.
            if (live) {
                notice(code + u'1');
                continue;
            }
            db.insert(kTable, gradeRow(r.genuscd, r.speciescd, 0, r.condcd, r.condclcd, r.prefcd, r.level));
            ++out.tookEffect;
            continue;
        }
        // A plant row: the live one, else the first removed one, else a new one.
        const qint64 any =
            live ? live
                 : db.scalar(QStringLiteral("SELECT recno FROM plprefs WHERE plantno = ? AND "
                                            "condcd = ? AND condclcd = ? ORDER BY recno LIMIT 1"),
                             {r.plantno, r.condcd, r.condclcd})
                       .toLongLong();
        if (any) {
            // The row found may hold another grade than the one logged, so the grade is written
            // after the recall.
            db.recall(kTable, any);
            db.update(kTable, any, {{QStringLiteral("prefcd"), r.prefcd}});
        } else {
            notice(QStringLiteral("P3"));
            db.insert(kTable,
                      gradeRow(r.genuscd, r.speciescd, r.plantno, r.condcd, r.condclcd, r.prefcd, kPlant));
        }
        ++out.tookEffect;
    }
    tx.commit();

    QVector<GradeLogRow>& rows = GradeLogAccess::rows(log);
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [number](const GradeLogRow& r) { return r.changeno == number; }),
               rows.end());
    GradeLogAccess::changeno(log) = number - 1;
    // Set even when some rows only gave notices; tookEffect tells how many were put back.
    out.undone = true;
    return out;
}

} // namespace mb::culture
