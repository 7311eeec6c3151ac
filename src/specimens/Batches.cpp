/*
 * Looks up, names, lists and changes batches, the records that specimens point to by batchno. A
 * suggested reference is built from the plant's names, the year and a counter, and is tested
 * against the live batches. The member list comes back as fixed-width text lines with a running
 * total, laid out to stand under the column titles. A change passes through one set of checks,
 * which runs before the transaction and again inside it, and the first rule broken is returned as
 * a value that can be turned into a message.
 */
#include "specimens/Batches.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"
#include "specimens/Accession.h"
#include "specimens/SpecimenRecord.h"

namespace mb::specimens {

namespace {

// Only these ten letters count: y and accented vowels are kept as consonants by stripVowels.
bool isVowel(QChar c)
{
    return QStringLiteral("aeiouAEIOU").contains(c);
}

} // namespace

std::optional<BatchRow> batchByNumber(const db::Database& db, qint64 batchno)
{
    db::Statement st =
        db.prepare(QStringLiteral("SELECT recno, batchno, batchref, batchqty, batchnotes, plantno "
                                  "FROM batches WHERE batchno = ? AND deleted = 0 "
                                  "ORDER BY recno LIMIT 1"));
    st.bind(1, batchno);
    if (!st.next())
        return std::nullopt;
    // The row is filled by position, so the column order of the SELECT must match the member order
    // of BatchRow.
    return BatchRow{st.integer(0), st.integer(1), st.text(2), int(st.integer(3)), st.text(4), st.integer(5)};
}

qint64 nextBatchNo(const db::Database& db)
{
    return db.nextKey(QStringLiteral("batches"), QStringLiteral("batchno"));
}

// The trimmed and folded text is compared, so case and outer blanks do not make a new reference.
// `exceptRecno` leaves out the batch being edited, which would otherwise clash with itself.
bool batchRefInUse(const db::Database& db, const QString& ref, qint64 exceptRecno)
{
    return db
        .scalar(
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM batches WHERE upper_batchref = ? AND deleted = 0 "
                           "AND recno <> ?)"),
            {text::foldKey(ref.trimmed()), exceptRecno})
        .toBool();
}

// Picks three letters, consonants first. A text with fewer than three consonants is filled up from
// its end, and one whose consonants come too late can give less: "aeiab" yields just "b".
QString stripVowels(const QString& rest)
{
    const int n = int(rest.size());
    if (n <= 3)
        return rest;
    QString taken;
    for (int i = 0; i < n; ++i) {
        // The end tests come before the vowel test because the last letters may be needed whatever
        // they are. In "anoia" only "n" is kept when two letters remain, so both are taken and the
        // result is "nia".
        if (i == n - 2 && taken.size() == 1)
            return taken + rest.right(2);
        if (i == n - 1 && taken.size() == 2)
            return taken + rest.at(n - 1);
        if (!isVowel(rest.at(i))) {
            taken += rest.at(i);
            if (taken.size() == 3)
                break;
        }
    }
    return taken;
}

std::optional<QString> suggestBatchRef(const db::Database& db, qint64 plantno, const QDate& today,
                                       const QString& inBox)
{
    db::Statement p =
        db.prepare(QStringLiteral("SELECT genus, species, subspecies, cultivar FROM plants WHERE "
                                  "plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    p.bind(1, plantno);
    if (!p.next())
        return std::nullopt;
    const QString genus = stripName(properCase(p.text(0).trimmed()));
    const QString species = stripName(properCase(p.text(1).trimmed()));
    const QString subspecies = stripName(properCase(p.text(2).trimmed()));
    // The cultivar is stripped before proper case, the reverse of the other names: an opening
    // apostrophe would otherwise count as the first letter and leave the real one small. Its words
    // are joined by then, so "'Queen of Sheba'" becomes "Queenofsheba".
    const QString cultivar = properCase(stripName(p.text(3).trimmed()));
    p.reset();
    const QString letters = genus.left(4);
    QString name;
    // The most specific name present wins, behind four letters of the genus; the whole genus
    // serves only when it stands alone.
    if (!cultivar.isEmpty())
        name = letters + cultivar;
    else if (!subspecies.isEmpty())
        name = letters + subspecies;
    else if (!species.isEmpty())
        name = letters + species;
    else
        name = genus;
    if (name.isEmpty())
        return std::nullopt;
    // Five letters stay and the rest shrinks to three at most: "RosaCanina" splits into "RosaC"
    // and "anina", which gives "nna" and so "RosaCnna".
    if (name.size() > 8)
        name = name.left(5) + stripVowels(name.mid(5)).left(3);
    // The year gives two digits and the counter follows without padding: in 2024 the tails run
    // "241", "242" and on to "2410".
    const QString year = QString::number(today.year() % 100).rightJustified(2, QLatin1Char('0'));
    QString ref;
    for (int seq = 1;; ++seq) {
        const QString tail = year + QString::number(seq);
        // A long sequence shortens the name rather than make a reference the field cannot hold.
        ref = name.left(qMax(0, kBatchRefWidth - int(tail.size()))) + tail;
        if (!batchRefInUse(db, ref))
            break;
    }
    // A suggestion that only stands in the box is not in the table, so the search finds it again.
    // Asking once more then yields the next batch number as an alternative.
    if (inBox == ref)
        return QString::number(nextBatchNo(db));
    return ref;
}

// The widths 10, 15, 4, 25 and 50 are those batchMembers pads its fields to, with a bar where the
// rows have a blank; change both together.
QString batchColumnTitles()
{
    return QStringLiteral("Split Date|") + QStringLiteral("Accession").leftJustified(15) + QLatin1Char('|') +
           QStringLiteral(" Qty|") + QStringLiteral("Split Event").leftJustified(25) + QLatin1Char('|') +
           QStringLiteral("Current Location").leftJustified(50) + QLatin1Char('|') + QStringLiteral("Alive");
}

BatchMembers batchMembers(const db::Database& db, qint64 batchno, const QString& dateFormat)
{
    BatchMembers out;
    // The join picks a single event by recno, the earliest that fits, so a specimen with several
    // events still gives one line and its quantity enters the total once. The left join keeps
    // specimens that have no such event.
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT s.recno, s.gardref, s.smnsqty, s.showto, "
        "(SELECT a.areadesc FROM gnareas a WHERE a.grno = s.grno AND a.gnareacd = s.gnareacd AND a.deleted = "
        "0 "
        " ORDER BY a.recno LIMIT 1), "
        "e.eventdt, (SELECT c.culturedea FROM cultures c WHERE c.culturecd = e.culturecd AND c.deleted = 0 "
        " ORDER BY c.recno LIMIT 1) "
        "FROM specimen s LEFT JOIN spevents e ON e.recno = (SELECT x.recno FROM spevents x WHERE "
        " x.plantno = s.plantno AND x.specimenno = s.specimenno AND x.deleted = 0 AND x.statuscd = 'D' AND "
        " x.taskno = 0 ORDER BY x.eventdt, x.recno LIMIT 1) "
        "WHERE s.batchno = ? AND s.deleted = 0 ORDER BY s.batchno, s.recno"));
    st.bind(1, batchno);
    while (st.next()) {
        const QDate split = QDate::fromString(st.text(5), Qt::ISODate);
        // Blanks of the same width stand in for a missing date or event, so the later columns stay
        // in line.
        const QString date =
            split.isValid() ? split.toString(dateFormat).leftJustified(10) : QString(10, u' ');
        const QString event = st.isNull(5) ? QString(25, u' ') : st.text(6).trimmed().leftJustified(25);
        const int qty = int(st.integer(2));
        QString line = date + QLatin1Char(' ') + st.text(1).leftJustified(15) + QLatin1Char(' ') +
                       QString::number(qty).rightJustified(4) + QLatin1Char(' ') + event + QLatin1Char(' ') +
                       st.text(4).trimmed().leftJustified(50) + QLatin1Char(' ');
        // A showto other than 0 leaves the last column empty, but the specimen's quantity is still
        // added to the total.
        if (st.integer(3) == 0)
            line += QStringLiteral("Living");
        out.rows.append(BatchMember{line, st.integer(0)});
        out.total += qty;
    }
    return out;
}

QString batchRefusalText(BatchRefusal r)
{
    switch (r) {
    case BatchRefusal::None:
        return {};
    case BatchRefusal::BlankRef:
        return QStringLiteral("Batch Reference cannot be blank\n    Changes NOT applied");
    case BatchRefusal::ZeroQty:
        return QStringLiteral("Batch Quantity cannot be Zero\n    Changes NOT applied");
    case BatchRefusal::BelowMembers:
        return QStringLiteral(
            "Batch Quantity cannot be less than Total Number of Specimens\n    Changes NOT applied");
    case BatchRefusal::RefInUse:
        return QStringLiteral("This Batch Reference already exists\nChange Batch Reference and try again");
    }
    return {};
}

namespace {

// The order of the tests decides which message appears when several rules are broken. Zero is
// caught before the comparison with the members, so it has its own message; a negative quantity
// such as -1 on a batch without members falls to BelowMembers.
BatchRefusal batchRefusal(const db::Database& db, qint64 recno, const QString& ref, int qty)
{
    // The sum goes through batches because the caller has the recno while specimens carry the
    // batchno; coalesce turns a batch without members into 0.
    const int total =
        db.scalar(QStringLiteral("SELECT coalesce(sum(s.smnsqty), 0) FROM specimen s JOIN batches b "
                                 "ON b.batchno = s.batchno WHERE b.recno = ? AND s.deleted = 0"),
                  {recno})
            .toInt();
    if (ref.trimmed().isEmpty())
        return BatchRefusal::BlankRef;
    if (qty == 0)
        return BatchRefusal::ZeroQty;
    if (qty < total)
        return BatchRefusal::BelowMembers;
    if (batchRefInUse(db, ref, recno))
        return BatchRefusal::RefInUse;
    return BatchRefusal::None;
}

} // namespace

BatchRefusal applyBatch(const Session& s, qint64 batchRecno, const QString& ref, int qty,
                        const QString& notes)
{
    requireWritable(s, QStringLiteral("applyBatch"));
    const db::Database& db = s.data();
    // A refusal found here is returned before any transaction is opened.
    if (const BatchRefusal r = batchRefusal(db, batchRecno, ref, qty); r != BatchRefusal::None)
        return r;
    db::Transaction tx(db);
    // The rules are tested again because members or references may have changed since the first
    // pass; this time the check and the update belong to one transaction.
    if (const BatchRefusal r = batchRefusal(db, batchRecno, ref, qty); r != BatchRefusal::None)
        return r;
    db.update(QStringLiteral("batches"), batchRecno,
              {{QStringLiteral("batchref"), ref},
               {QStringLiteral("batchqty"), qty},
               {QStringLiteral("batchnotes"), notes}});
    tx.commit();
    return BatchRefusal::None;
}

} // namespace mb::specimens
