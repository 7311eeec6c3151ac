/*
 * Settles what happens to condition grades and care months when a plant gets new genus and species
 * codes. Both kinds of row exist at the levels G, S and P, and for each condition class or
 * activity the most specific old row is taken. countAtDestination tells whether the plant is alone
 * at its new place; writeGradeMoves, fed by readGradeMoves, and moveCareMonths use that to re-key
 * a row, copy it, drop it or leave it, and note the choice in doneflag. Rows that other plants
 * still use stay where they are. No transaction is opened here, so grouping the writes is up to
 * the caller.
 */
#include "taxonomy/Rehome.h"

#include "platform/db/Database.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>
#include <tuple>

namespace mb::taxonomy {

namespace {

// The values of applicflag: a row for a whole genus, for one species of it, or for one plant. The
// SQL below repeats them as literals.
const QString kG = QStringLiteral("G");
const QString kS = QStringLiteral("S");
const QString kP = QStringLiteral("P");

// A row serves no other plant once this one has left.
bool reusable(const MoveCodes& c, const QString& level)
{
    // With oneOldGC the plant was alone in its old genus, so rows of all three levels are free.
    // With only oneOldSC an S row is free too, but a G row still serves the genus's other plants.
    // A P row is free in every case.
    return c.oneOldGC || level == kP || (c.oneOldSC && level == kS);
}

void markDeleted(const db::Database& db, const QString& table, qint64 recno)
{
    db.markDeleted(table, recno);
}

// ------------------------------------------------------------------ grades

QString classKey(const QString& condcd, const QString& condclcd)
{
    // The separator keeps apart pairs that would otherwise join to the same text: A with BC and AB
    // with C give different keys.
    return condcd + QLatin1Char('\x1f') + condclcd;
}

// Reads by position, so the numbers must follow the column order of the SELECT in gradesWhere.
GradeMove gradeAt(const db::Statement& st)
{
    GradeMove g;
    g.recnum = st.integer(0);
    g.genuscd = st.integer(1);
    g.speciescd = st.integer(2);
    g.plantno = st.integer(3);
    g.condcd = st.text(4);
    g.condclcd = st.text(5);
    g.prefcd = st.text(6);
    g.applicflag = st.text(7);
    return g;
}

// The first row of each class that `where` selects, by record order.
QHash<QString, GradeMove> gradesWhere(const db::Database& db, const QString& where,
                                      const QVariantList& params)
{
    QHash<QString, GradeMove> out;
    db::Statement st = db.prepare(
        QStringLiteral("SELECT recno, genuscd, speciescd, plantno, condcd, condclcd, prefcd, applicflag "
                       "FROM plprefs WHERE deleted = 0 AND %1 ORDER BY recno")
            .arg(where));
    st.bindAll(params);
    while (st.next()) {
        GradeMove g = gradeAt(st);
        const QString key = classKey(g.condcd, g.condclcd);
        // Rows come by recno, so the lowest one wins and later repeats of a class are passed over.
        if (!out.contains(key))
            out.insert(key, g);
    }
    return out;
}

// A live row of the destination that a re-keyed or copied row would repeat.
qint64 destinationGrade(const db::Database& db, const MoveCodes& c, const GradeMove& g, const QString& level)
{
    // Stays invalid for a P row, so 0 comes back and the caller goes on with the plant's own row.
    // At the other levels recno <> ? keeps a row from finding itself when the move leaves its key
    // unchanged, as a G row's is within one genus.
    QVariant r;
    if (level == kS)
        r = db.scalar(
            QStringLiteral("SELECT recno FROM plprefs WHERE deleted = 0 AND genuscd = ? AND speciescd = ? "
                           "AND condcd = ? AND condclcd = ? AND applicflag = 'S' AND recno <> ? "
                           "ORDER BY recno LIMIT 1"),
            {c.ngenuscd, c.nspeciescd, g.condcd, g.condclcd, g.recnum});
    else if (level == kG)
        r = db.scalar(
            QStringLiteral("SELECT recno FROM plprefs WHERE deleted = 0 AND genuscd = ? AND condcd = ? "
                           "AND condclcd = ? AND applicflag = 'G' AND recno <> ? ORDER BY recno LIMIT 1"),
            {c.ngenuscd, g.condcd, g.condclcd, g.recnum});
    return r.isValid() ? r.toLongLong() : 0;
}

// Gives the destination the plant's grade: the one row of its key takes the
// grade when the destination already has it, so no key holds two rows.
bool mergeIntoDestination(const db::Database& db, const MoveCodes& c, const GradeMove& g, bool reuse)
{
    // True tells the caller that the destination row now carries the grade and nothing more is to
    // be written. With reuse the old row is surplus and is marked; without it the old row stays
    // for the plants left behind.
    const qint64 there = destinationGrade(db, c, g, g.applicflag);
    if (there == 0)
        return false;
    db.update(QStringLiteral("plprefs"), there, {{QStringLiteral("prefcd"), g.prefcd}});
    if (reuse)
        markDeleted(db, QStringLiteral("plprefs"), g.recnum);
    return true;
}

void rekeyGrade(const db::Database& db, const MoveCodes& c, const GradeMove& g)
{
    if (mergeIntoDestination(db, c, g, true))
        return;
    // A G row changes only its genus code, while S and P rows take both new codes. Level and plant
    // number stay as they are.
    QVariantMap set{{QStringLiteral("genuscd"), c.ngenuscd}};
    if (g.applicflag != kG)
        set.insert(QStringLiteral("speciescd"), c.nspeciescd);
    db.update(QStringLiteral("plprefs"), g.recnum, set);
}

// Used when the old row must stay for other plants. Codes that the level does not use are written
// as 0, so a G copy has species 0 and plant 0.
void cuprmknew(const db::Database& db, const MoveCodes& c, const GradeMove& g)
{
    if (mergeIntoDestination(db, c, g, false))
        return;
    db.insert(QStringLiteral("plprefs"),
              {{QStringLiteral("genuscd"), c.ngenuscd},
               {QStringLiteral("speciescd"), g.applicflag == kG ? 0 : c.nspeciescd},
               {QStringLiteral("plantno"), g.applicflag == kP ? g.plantno : 0},
               {QStringLiteral("condcd"), g.condcd},
               {QStringLiteral("condclcd"), g.condclcd},
               {QStringLiteral("prefcd"), g.prefcd},
               {QStringLiteral("applicflag"), g.applicflag}});
}

// The destination's grade of a class at one level; empty when it has none.
std::optional<QString> destinationLevelGrade(const db::Database& db, const MoveCodes& c, const GradeMove& g,
                                             const QString& level)
{
    QVariant r;
    if (level == kG)
        r = db.scalar(
            QStringLiteral("SELECT prefcd FROM plprefs WHERE deleted = 0 AND genuscd = ? AND condcd = ? "
                           "AND condclcd = ? AND applicflag = 'G' ORDER BY recno LIMIT 1"),
            {c.ngenuscd, g.condcd, g.condclcd});
    else
        r = db.scalar(
            QStringLiteral("SELECT prefcd FROM plprefs WHERE deleted = 0 AND genuscd = ? AND speciescd = ? "
                           "AND condcd = ? AND condclcd = ? AND applicflag = 'S' ORDER BY recno LIMIT 1"),
            {c.ngenuscd, c.nspeciescd, g.condcd, g.condclcd});
    // No row and a row with an empty grade are different answers: only the first gives nullopt and
    // lets the caller try its next rule.
    if (!r.isValid())
        return std::nullopt;
    return r.toString();
}

// The ending tells what became of the old row: _D when it was free and is now marked, _K when
// other plants keep it. The destination is not written to in either case.
QString dropOrKeep(const db::Database& db, const MoveCodes& c, const GradeMove& g, const QString& prefix)
{
    if (reusable(c, g.applicflag)) {
        markDeleted(db, QStringLiteral("plprefs"), g.recnum);
        return prefix + QStringLiteral("_D");
    }
    return prefix + QStringLiteral("_K");
}

// --------------------------------------------------------------------- care

using Months = std::array<bool, 12>;

struct CareRows {
    // By activity: the rows of one level in month order.
    QHash<QString, CareMove> byActivity;
};

// Folds the rows of an activity into one CareMove with twelve month slots. Codes and level come
// from the activity's first row, so the condition has to select a single level of a single owner.
CareRows careWhere(const db::Database& db, const QString& where, const QVariantList& params)
{
    CareRows out;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT recno, genuscd, speciescd, plantno, culturecd, monthno, "
                                  "applicflag FROM careplan WHERE deleted = 0 AND %1 "
                                  "ORDER BY culturecd, monthno, recno")
                       .arg(where));
    st.bindAll(params);
    while (st.next()) {
        const QString activity = st.text(4);
        auto it = out.byActivity.find(activity);
        if (it == out.byActivity.end()) {
            CareMove m;
            m.genuscd = st.integer(1);
            m.speciescd = st.integer(2);
            m.plantno = st.integer(3);
            m.culturecd = activity;
            m.applicflag = st.text(6);
            it = out.byActivity.insert(activity, m);
        }
        const qint64 month = st.integer(5);
        // Month 3 goes to slot 2. A number outside 1 to 12 is skipped, though its activity still
        // gets an entry. If a month occurs twice, the slot ends with the higher recno, since rows
        // come in that order.
        if (month >= 1 && month <= 12) {
            it->months[month - 1] = true;
            it->recnos[month - 1] = st.integer(0);
        }
    }
    return out;
}

// A live row of the destination with the key a re-keyed or new month would have.
bool destinationMonth(const db::Database& db, const MoveCodes& c, const QString& activity, int month,
                      const QString& level, qint64 except)
{
    // The key holds 0 where the level does not use a code, just as caremknew writes it.
    const qint64 species = level == kG ? 0 : c.nspeciescd;
    const qint64 plant = level == kP ? c.plantno : 0;
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM careplan WHERE deleted = 0 AND genuscd = ? AND "
                               "speciescd = ? AND plantno = ? AND culturecd = ? AND monthno = ? AND "
                               "applicflag = ? AND recno <> ?)"),
                {c.ngenuscd, species, plant, activity, month, level, except})
        .toBool();
}

void carereuse(const db::Database& db, const MoveCodes& c, const CareMove& m, const QString& newLevel)
{
    // Re-keys the plant's rows of the activity in one go, which also reaches rows that the twelve
    // slots do not hold, such as a second row for the same month.
    if (m.applicflag == kP)
        db.exec(
            QStringLiteral("UPDATE careplan SET genuscd = ?, speciescd = ? WHERE deleted = 0 AND plantno = ? "
                           "AND culturecd = ? AND applicflag = 'P'"),
            {c.ngenuscd, c.nspeciescd, c.plantno, m.culturecd});
    for (int i = 0; i < 12; ++i) {
        if (!m.months[i])
            continue;
        if (m.applicflag != kP && destinationMonth(db, c, m.culturecd, i + 1, newLevel, m.recnos[i])) {
            // The destination has the month already: one row per key.
            markDeleted(db, QStringLiteral("careplan"), m.recnos[i]);
            continue;
        }
        // Going to level S or P also sets the flag, and P the plant number; for G only the genus
        // changes. A species row can so become the plant's own row and keep its recno.
        QVariantMap set{{QStringLiteral("genuscd"), c.ngenuscd}};
        if (newLevel == kS) {
            set.insert(QStringLiteral("speciescd"), c.nspeciescd);
            set.insert(QStringLiteral("applicflag"), kS);
        } else if (newLevel == kP) {
            set.insert(QStringLiteral("speciescd"), c.nspeciescd);
            set.insert(QStringLiteral("plantno"), c.plantno);
            set.insert(QStringLiteral("applicflag"), kP);
        }
        db.update(QStringLiteral("careplan"), m.recnos[i], set);
    }
}

// Leaves the old rows in place and adds new ones, except for months the destination already has.
// The 0 stands for the recno to leave out, as the new row has none yet.
void caremknew(const db::Database& db, const MoveCodes& c, const CareMove& m, const QString& newLevel)
{
    for (int i = 0; i < 12; ++i) {
        if (!m.months[i] || destinationMonth(db, c, m.culturecd, i + 1, newLevel, 0))
            continue;
        db.insert(QStringLiteral("careplan"),
                  {{QStringLiteral("genuscd"), c.ngenuscd},
                   {QStringLiteral("speciescd"), newLevel == kG ? 0 : c.nspeciescd},
                   {QStringLiteral("plantno"), newLevel == kP ? c.plantno : 0},
                   {QStringLiteral("culturecd"), m.culturecd},
                   {QStringLiteral("monthno"), i + 1},
                   {QStringLiteral("applicflag"), newLevel}});
    }
}

void caredel(const db::Database& db, const CareMove& m)
{
    for (int i = 0; i < 12; ++i)
        if (m.months[i])
            markDeleted(db, QStringLiteral("careplan"), m.recnos[i]);
}

// The destination's months of one activity at one level; none when it has no row.
std::optional<Months> destinationMonths(const db::Database& db, const MoveCodes& c, const QString& activity,
                                        const QString& level)
{
    const CareRows rows =
        level == kG ? careWhere(db, QStringLiteral("genuscd = ? AND culturecd = ? AND applicflag = 'G'"),
                                {c.ngenuscd, activity})
                    : careWhere(db,
                                QStringLiteral("genuscd = ? AND speciescd = ? AND culturecd = ? AND "
                                               "applicflag = 'S'"),
                                {c.ngenuscd, c.nspeciescd, activity});
    const auto it = rows.byActivity.constFind(activity);
    if (it == rows.byActivity.constEnd())
        return std::nullopt;
    return it->months;
}

} // namespace

QString noDestinationMessage()
{
    return QStringLiteral("ERROR:- Cannot find new Genuscd records in PLANTS");
}

QString moveCountsMessage(const MoveCodes& c, const Destination& d)
{
    const auto count = [](bool one) {
        return one ? QStringLiteral("one plant") : QStringLiteral("more than one plant");
    };
    return QStringLiteral(
               "OLD Genus holds %1\nOLD Species holds %2\nNEW Genus holds %3\nNEW Species holds %4")
        .arg(count(c.oneOldGC), count(c.oneOldSC), count(d.oneNewGC), count(d.oneNewSC));
}

// Gives at most one grade for each condition class. The list of live classes sets the order, and a
// grade whose class is not in it is not taken. With doGs false the genus grades stay out.
QVector<GradeMove> readGradeMoves(const db::Database& db, const MoveCodes& c, bool doGs)
{
    QVector<GradeMove> out;
    const QHash<QString, GradeMove> own = gradesWhere(db, QStringLiteral("plantno = ?"), {c.plantno});
    const QHash<QString, GradeMove> species = gradesWhere(
        db, QStringLiteral("genuscd = ? AND speciescd = ? AND applicflag = 'S'"), {c.genuscd, c.speciescd});
    const QHash<QString, GradeMove> genus =
        doGs ? gradesWhere(db, QStringLiteral("genuscd = ? AND applicflag = 'G'"), {c.genuscd})
             : QHash<QString, GradeMove>();
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT c.condcd, k.condclcd FROM conds c JOIN condclas k ON k.condcd = c.condcd AND k.deleted = 0 "
        "WHERE c.deleted = 0 ORDER BY c.recno, k.upper_condclde, k.recno"));
    QSet<QString> seen;
    while (st.next()) {
        const QString key = classKey(st.text(0), st.text(1));
        if (seen.contains(key))
            continue;
        seen.insert(key);
        // Goes from the most specific level outwards and stops at the first hit, so a class graded
        // for both the plant and its genus yields only the plant's row.
        for (const auto* level : {&own, &species, &genus}) {
            const auto it = level->constFind(key);
            if (it != level->constEnd()) {
                out.append(*it);
                break;
            }
        }
    }
    return out;
}

// Expects the plant to be stored under its new codes already: no plant in the new genus means not
// found, and a count of 1 is read as this plant alone. LIMIT 2 is enough, since only none, one and
// more than one matter.
Destination countAtDestination(const db::Database& db, const MoveCodes& c, qint64 newDivCd)
{
    Destination d;
    d.newDivCd = newDivCd;
    const qint64 inGenus =
        db.scalar(
              QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM plants WHERE genuscd = ? AND deleted = 0 "
                             "LIMIT 2)"),
              {c.ngenuscd})
            .toLongLong();
    if (inGenus == 0)
        return d;
    d.found = true;
    d.oneNewSC = true;
    // The division passed in is kept only when the genus has no plants. Otherwise it becomes that
    // of another plant of the species, or 0 when there is none.
    d.newDivCd = 0;
    db::Statement st = db.prepare(QStringLiteral("SELECT plantno, divcd FROM plants WHERE genuscd = ? AND "
                                                 "speciescd = ? AND deleted = 0 ORDER BY recno LIMIT 2"));
    st.bind(1, c.ngenuscd).bind(2, c.nspeciescd);
    int inSpecies = 0;
    while (st.next()) {
        ++inSpecies;
        if (st.integer(0) != c.plantno)
            d.newDivCd = st.integer(1);
    }
    d.oneNewSC = inSpecies <= 1;
    d.oneNewGC = inGenus == 1;
    return d;
}

void writeGradeMoves(const db::Database& db, const MoveCodes& c, const Destination& dest,
                     QVector<GradeMove>& grades)
{
    // Reorders the caller's vector, which stays in this order afterwards. Rows with lower species
    // and plant codes are written first.
    std::stable_sort(grades.begin(), grades.end(), [](const GradeMove& a, const GradeMove& b) {
        return std::tie(a.speciescd, a.plantno, a.condcd, a.condclcd, a.prefcd, a.applicflag) <
               std::tie(b.speciescd, b.plantno, b.condcd, b.condclcd, b.prefcd, b.applicflag);
    });
    for (GradeMove& g : grades) {
        const bool reuse = reusable(c, g.applicflag);
        // Alone in its new genus, the plant brings its grades along at their own level: free rows
        // are re-keyed and shared ones copied.
        if (dest.oneNewGC) {
            if (reuse) {
                rekeyGrade(db, c, g);
                g.doneflag = QStringLiteral("Y1Reuse");
            } else {
                cuprmknew(db, c, g);
                g.doneflag = QStringLiteral("Y1_KN");
            }
        } else if (const auto genusGrade = destinationLevelGrade(db, c, g, kG)) {
            // The grade of the destination genus holds, even when the plant had a different one.
            // Y2 records equal grades and N2 different ones: a plant's own grade A against a genus
            // grade B ends as N2_D, since a P row is free in every case.
            g.doneflag =
                dropOrKeep(db, c, g, *genusGrade == g.prefcd ? QStringLiteral("Y2") : QStringLiteral("N2"));
        } else if (g.applicflag == kG) {
            // A genus grade is not brought into a genus that has other plants, where it would
            // apply to them as well.
            g.doneflag = dropOrKeep(db, c, g, QStringLiteral("N3"));
        } else if (dest.oneNewSC) {
            // The genus has other plants but the species has none, so S and P grades can come
            // along without touching anyone else.
            if (reuse) {
                rekeyGrade(db, c, g);
                g.doneflag = QStringLiteral("Y4Reuse");
            } else {
                cuprmknew(db, c, g);
                g.doneflag = QStringLiteral("Y4_KN");
            }
        } else if (const auto speciesGrade = destinationLevelGrade(db, c, g, kS)) {
            g.doneflag =
                dropOrKeep(db, c, g, *speciesGrade == g.prefcd ? QStringLiteral("Y5") : QStringLiteral("N5"));
        } else if (g.applicflag == kS) {
            // A species grade stays behind for the same reason as a genus grade above: the new
            // species has other plants.
            g.doneflag = dropOrKeep(db, c, g, QStringLiteral("N6"));
        } else {
            // G and S rows have been dealt with above, and a plant's own row is free in every
            // case, so no copy is needed here.
            rekeyGrade(db, c, g);
            g.doneflag = QStringLiteral("Y7Reuse");
        }
    }
}

// Reads, decides and writes in one call, unlike the grades, and returns the rows taken with their
// outcome in doneflag. The rules differ too: months that do not match the destination's are
// carried over, not given up.
QVector<CareMove> moveCareMonths(const db::Database& db, const MoveCodes& c, const Destination& dest,
                                 bool doGs)
{
    const CareRows own = careWhere(db, QStringLiteral("plantno = ? AND applicflag = 'P'"), {c.plantno});
    const CareRows species = careWhere(
        db, QStringLiteral("genuscd = ? AND speciescd = ? AND applicflag = 'S'"), {c.genuscd, c.speciescd});
    const CareRows genus =
        doGs ? careWhere(db, QStringLiteral("genuscd = ? AND applicflag = 'G'"), {c.genuscd}) : CareRows();

    QVector<CareMove> out;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT culturecd FROM cultures WHERE deleted = 0 ORDER BY recno"));
    QSet<QString> seen;
    while (st.next()) {
        const QString activity = st.text(0);
        if (seen.contains(activity))
            continue;
        seen.insert(activity);
        // An activity comes whole from one level: when the plant has months of its own, those of
        // the species and genus are not mixed in.
        for (const CareRows* level : {&own, &species, &genus}) {
            const auto it = level->byActivity.constFind(activity);
            if (it != level->byActivity.constEnd()) {
                out.append(*it);
                break;
            }
        }
    }
    st.reset();

    for (CareMove& m : out) {
        const bool reuse = reusable(c, m.applicflag);
        const QString level = m.applicflag;
        if (dest.oneNewGC) {
            if (reuse) {
                carereuse(db, c, m, level);
                m.doneflag = QStringLiteral("Y1Reuse");
            } else {
                caremknew(db, c, m, level);
                m.doneflag = QStringLiteral("Y1_KN");
            }
            continue;
        }
        bool inherited = false;
        for (const auto& [at, code] :
             {std::pair{kG, QStringLiteral("Y2")}, std::pair{kS, QStringLiteral("Y3")}}) {
            const auto there = destinationMonths(db, c, m.culturecd, at);
            // All twelve months must agree. If the plant has months 3 and 4 and the destination
            // genus only 3, nothing is inherited and the rules below carry the months over. The
            // genus is tried first, so Y2 is noted when both levels agree.
            if (there && *there == m.months) {
                if (reuse) {
                    caredel(db, m);
                    m.doneflag = code + QStringLiteral("_D");
                } else {
                    m.doneflag = code + QStringLiteral("_K");
                }
                inherited = true;
                break;
            }
        }
        if (inherited)
            continue;
        // Own months that differ from the destination's stay the plant's own; only their genus and
        // species codes change.
        if (level == kP) {
            carereuse(db, c, m, kP);
            m.doneflag = QStringLiteral("Y4Reuse");
        } else if (dest.oneNewSC) {
            // The row is of level S or G here. With no other plant in the new species both become
            // species rows, so old genus months do not spread over the other plants of the new
            // genus.
            if (reuse) {
                carereuse(db, c, m, kS);
                m.doneflag = QStringLiteral("Y5Reuse");
            } else {
                caremknew(db, c, m, kS);
                m.doneflag = QStringLiteral("Y5_KN");
            }
        } else if (reuse) {
            // Other plants share the new species, so the months become rows of this plant alone
            // and theirs stay unchanged. Old species months 4 and 5 end as two P rows, re-keyed
            // when free and copied when not.
            carereuse(db, c, m, kP);
            m.doneflag = QStringLiteral("Y6Reuse");
        } else {
            caremknew(db, c, m, kP);
            m.doneflag = QStringLiteral("Y6_KN");
        }
    }
    return out;
}

} // namespace mb::taxonomy
