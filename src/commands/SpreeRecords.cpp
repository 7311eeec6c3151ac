/*
 * Keeps the records of buying trips: venues in sprevens, their sprees, and the specimens bought on
 * them. A specimen points to its spree by spreeno and a spree to its venue by spreevno, while the
 * methods that change or delete take a recno, so the two kinds of number must not be mixed. A
 * writing method calls requireWritable first, then works in one transaction that it commits at the
 * end; a refused name returns before any insert or update. Deleting unlinks the specimens before
 * marking rows deleted. existingSpecimenLines only reads, turning a plant's specimens into list
 * lines.
 */
#include "commands/SpreeRecords.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "mainwindow/SpecimenLines.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <algorithm>

namespace mb::commands {

namespace {

const QString kVenues = QStringLiteral("sprevens");
const QString kSprees = QStringLiteral("sprees");

// Text that is not an ISO date, an empty one included, gives an invalid QDate, which
// existingSpecimenLines tests with isValid.
QDate storedDate(const QVariant& v)
{
    return QDate::fromString(v.toString(), Qt::ISODate);
}

// exceptRecno is the record allowed to hold the name already; a new venue passes 0, which exempts
// none.
VenueRefusal checkName(const db::Database& db, const QString& name, qint64 exceptRecno)
{
    if (name.trimmed().isEmpty())
        return VenueRefusal::Blank;
    return venueNamed(db, name, exceptRecno) ? VenueRefusal::Duplicate : VenueRefusal::None;
}

// Live specimens bought on the live sprees of a venue.
constexpr char kVenueSpecimens[] =
    "SELECT s.recno FROM specimen s WHERE s.deleted = 0 AND s.spreeno <> 0 AND s.spreeno IN "
    "(SELECT p.spreeno FROM sprees p WHERE p.deleted = 0 AND p.spreevno = ?) ORDER BY s.recno";

// Expects a valid date: the calls below each follow an isValid test.
QString year(const QDate& d)
{
    return QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
}

} // namespace

std::optional<Venue> venueAt(const db::Database& db, qint64 recno)
{
    const auto rows =
        db.rows(QStringLiteral("SELECT recno, spreevno, venue FROM sprevens WHERE recno = ? AND deleted = 0"),
                {recno});
    if (rows.isEmpty())
        return std::nullopt;
    return Venue{rows[0][0].toLongLong(), rows[0][1].toLongLong(), rows[0][2].toString()};
}

// Takes the venue's number, where venueAt takes its recno. Should several live rows share the
// number, the lowest recno is used.
std::optional<Venue> venueByNumber(const db::Database& db, qint64 spreeVno)
{
    const auto rows = db.rows(QStringLiteral("SELECT recno FROM sprevens WHERE spreevno = ? AND deleted = 0 "
                                             "ORDER BY recno LIMIT 1"),
                              {spreeVno});
    if (rows.isEmpty())
        return std::nullopt;
    return venueAt(db, rows[0][0].toLongLong());
}

std::optional<Spree> spreeAt(const db::Database& db, qint64 recno)
{
    const auto rows =
        db.rows(QStringLiteral("SELECT recno, spreeno, spreevno, spreedtfr, spreedtto, totalspent "
                               "FROM sprees WHERE recno = ? AND deleted = 0"),
                {recno});
    if (rows.isEmpty())
        return std::nullopt;
    const QVariantList& r = rows[0];
    return Spree{r[0].toLongLong(), r[1].toLongLong(), r[2].toLongLong(),
                 storedDate(r[3]),  storedDate(r[4]),  r[5].toDouble()};
}

bool sameVenueName(const QString& a, const QString& b)
{
    return text::keyEquals(a, b);
}

// Gives the recno of the lowest matching live venue. min() over no rows is null, which coalesce
// turns into 0, so callers can test the result as a yes or no.
qint64 venueNamed(const db::Database& db, const QString& name, qint64 exceptRecno)
{
    // Whole names through the upper-cased tag, not a prefix match.
    return db
        .scalar(QStringLiteral("SELECT coalesce(min(recno), 0) FROM sprevens WHERE deleted = 0 "
                               "AND upper_venue = ? AND recno <> ?"),
                {text::foldKey(name), exceptRecno})
        .toLongLong();
}

// The specimens come from the same query that deleteVenue uses to unlink, so the list shows which
// ones a deletion would touch.
VenueUsage venueUsage(const db::Database& db, qint64 spreeVno)
{
    VenueUsage u;
    u.sprees = db.scalar(QStringLiteral("SELECT count(*) FROM sprees WHERE deleted = 0 AND spreevno = ?"),
                         {spreeVno})
                   .toInt();
    for (const QVariantList& r : db.rows(QLatin1String(kVenueSpecimens), {spreeVno}))
        u.specimens << r[0].toLongLong();
    return u;
}

// Returns record numbers (recno), not specimenno.
QVector<qint64> spreeSpecimens(const db::Database& db, qint64 spreeno)
{
    QVector<qint64> out;
    if (spreeno == 0) // 0 is "no spree", never a spree's own number
        return out;
    for (const QVariantList& r : db.rows(
             QStringLiteral("SELECT recno FROM specimen WHERE deleted = 0 AND spreeno = ? ORDER BY recno"),
             {spreeno}))
        out << r[0].toLongLong();
    return out;
}

VenueAdded addVenue(const Session& s, const QString& name)
{
    requireWritable(s, QStringLiteral("addVenue"));
    const db::Database& db = s.data();
    // The transaction opens before the name check, so the check and both inserts belong to one
    // unit. A refusal returns with nothing inserted.
    db::Transaction tx(db);
    VenueAdded out;
    out.refused = checkName(db, name, 0);
    if (out.refused != VenueRefusal::None)
        return out;
    out.spreeVno = db.nextKey(kVenues, QStringLiteral("spreevno"));
    out.venueRecno =
        db.insert(kVenues, {{QStringLiteral("spreevno"), out.spreeVno}, {QStringLiteral("venue"), name}});
    out.spreeno = db.nextKey(kSprees, QStringLiteral("spreeno"));
    // A new venue starts with one spree for today with nothing spent, so both rows are committed
    // together or not at all.
    out.spreeRecno = db.insert(kSprees, {{QStringLiteral("spreeno"), out.spreeno},
                                         {QStringLiteral("spreevno"), out.spreeVno},
                                         {QStringLiteral("spreedtfr"), s.today},
                                         {QStringLiteral("spreedtto"), s.today},
                                         {QStringLiteral("totalspent"), 0}});
    tx.commit();
    return out;
}

VenueRefusal renameVenue(const Session& s, qint64 recno, const QString& oldName, const QString& newName)
{
    requireWritable(s, QStringLiteral("renameVenue"));
    const db::Database& db = s.data();
    db::Transaction tx(db);
    if (newName.trimmed().isEmpty())
        return VenueRefusal::Blank;
    // Names that sameVenueName takes as equal skip the duplicate search, so changing only the
    // letter case of a venue is not refused.
    if (!sameVenueName(oldName, newName) && venueNamed(db, newName, recno))
        return VenueRefusal::Duplicate;
    db.update(kVenues, recno, {{QStringLiteral("venue"), newName}});
    tx.commit();
    return VenueRefusal::None;
}

void deleteVenue(const Session& s, qint64 recno)
{
    requireWritable(s, QStringLiteral("deleteVenue"));
    const db::Database& db = s.data();
    db::Transaction tx(db);
    // The number is needed because sprees refer to the venue by spreevno and not by recno.
    const QVariant spreeVno =
        db.scalar(QStringLiteral("SELECT spreevno FROM sprevens WHERE recno = ?"), {recno});
    // Without a row at recno there is no number to follow, so the sprees and specimens are left
    // alone.
    if (spreeVno.isValid()) {
        // Links first: they are found through the sprees still live.
        db.exec(QStringLiteral("UPDATE specimen SET spreeno = 0 WHERE recno IN (") +
                    QLatin1String(kVenueSpecimens) + QLatin1Char(')'),
                {spreeVno});
        // This has to follow the unlinking above: once the sprees are marked deleted, the specimen
        // query no longer finds them and the links would stay.
        db.exec(QStringLiteral("UPDATE sprees SET deleted = 1 WHERE spreevno = ?"), {spreeVno});
    }
    db.markDeleted(kVenues, recno);
    tx.commit();
}

// Returns the recno of the new row, not its spreeno. The venue number is stored as given, without
// a lookup.
qint64 addSpree(const Session& s, qint64 spreeVno, const QDate& from, const QDate& to, double totalspent)
{
    requireWritable(s, QStringLiteral("addSpree"));
    const db::Database& db = s.data();
    db::Transaction tx(db);
    const qint64 recno =
        db.insert(kSprees, {{QStringLiteral("spreeno"), db.nextKey(kSprees, QStringLiteral("spreeno"))},
                            {QStringLiteral("spreevno"), spreeVno},
                            {QStringLiteral("spreedtfr"), from},
                            {QStringLiteral("spreedtto"), to},
                            {QStringLiteral("totalspent"), totalspent}});
    tx.commit();
    return recno;
}

void changeSpree(const Session& s, qint64 recno, const QDate& from, const QDate& to, double totalspent)
{
    requireWritable(s, QStringLiteral("changeSpree"));
    const db::Database& db = s.data();
    db::Transaction tx(db);
    // spreeno and spreevno are not in the list, so the specimens stay linked and the spree stays
    // with its venue.
    db.update(kSprees, recno,
              {{QStringLiteral("spreedtfr"), from},
               {QStringLiteral("spreedtto"), to},
               {QStringLiteral("totalspent"), totalspent}});
    tx.commit();
}

void deleteSpree(const Session& s, qint64 recno)
{
    requireWritable(s, QStringLiteral("deleteSpree"));
    const db::Database& db = s.data();
    db::Transaction tx(db);
    const qint64 spreeno =
        db.scalar(QStringLiteral("SELECT spreeno FROM sprees WHERE recno = ?"), {recno}).toLongLong();
    // 0 means either no such row or no number. It must not reach the update, because specimens
    // bought on no spree carry 0 as well.
    if (spreeno != 0)
        db.exec(QStringLiteral("UPDATE specimen SET spreeno = 0 WHERE deleted = 0 AND spreeno = ?"),
                {spreeno});
    db.markDeleted(kSprees, recno);
    tx.commit();
}

// The joins are left joins on the lowest live recno, so a specimen gives one line even when its
// gardener or area is missing or has duplicate rows.
mainwindow::ListLines existingSpecimenLines(const db::Database& db, qint64 plantno, qint64 chosenGrno,
                                            qint64 initno)
{
    // Keeps the quantity as a number beside the finished line, because the sort below cannot take
    // it from the text.
    struct Row {
        qint64 qty;
        mainwindow::ListLine line;
    };
    QVector<Row> rows;
    auto st = db.prepare(QStringLiteral(
        "SELECT s.recno, s.specimenno, s.smnsqty, s.gardref, s.dieddt, s.planteddt, s.purchasedt, s.grno, "
        "s.gnareacd, g.recno, g.firstname, g.surname, a.recno, a.areadesc FROM specimen s "
        "LEFT JOIN gardener g ON g.recno = (SELECT min(x.recno) FROM gardener x WHERE x.grno = s.grno "
        "AND x.deleted = 0) "
        "LEFT JOIN gnareas a ON a.recno = (SELECT min(y.recno) FROM gnareas y WHERE y.grno = s.grno "
        "AND y.gnareacd = s.gnareacd AND y.deleted = 0) "
        "WHERE s.deleted = 0 AND s.plantno = ? ORDER BY s.specimenno, s.recno"));
    // Parameters are counted from 1, while the result columns read below are counted from 0.
    st.bind(1, plantno);
    while (st.next()) {
        const qint64 qty = st.integer(2);
        const QDate died = storedDate(st.text(4));
        const QDate planted = storedDate(st.text(5));
        const QDate bought = storedDate(st.text(6));

        QString dates;
        // A living specimen shows one date, planting before purchase: planted 2019 and bought 2018
        // give ": Plntd:2019". A dead one shows the year it died, followed by whichever of the
        // purchase and planting years are known.
        if (!died.isValid()) {
            if (planted.isValid())
                dates = QStringLiteral(": Plntd:") + year(planted);
            else if (bought.isValid())
                dates = QStringLiteral(": Acqd:") + year(bought);
            else
                dates = QStringLiteral(": No More Info");
        } else if (!planted.isValid() && !bought.isValid()) {
            dates = QStringLiteral(": Died:") + year(died);
        } else {
            dates = QStringLiteral(": Died: ") + year(died);
            if (bought.isValid())
                dates += QStringLiteral(": Acqd:") + year(bought);
            if (planted.isValid())
                dates += QStringLiteral(": Plntd:") + year(planted);
        }

        mainwindow::SpecimenRow location;
        location.grno = st.integer(7);
        location.gnareacd = st.integer(8);
        // The joined recno is null only when the join found no row, so it tells a missing gardener
        // from one with blank names; the area is tested the same way.
        location.gardenerFound = !st.isNull(9);
        location.firstname = st.text(10);
        location.surname = st.text(11);
        location.areaFound = !st.isNull(12);
        location.areadesc = st.text(13);
        const QString where = mainwindow::specimenLocationText(location, chosenGrno);

        mainwindow::ListLine line;
        // Three items with reference A12, planted in 2019, start as "  3x A12: Plntd:2019", and
        // the location text follows.
        line.text = QStringLiteral("  ") + QString::number(qty) + QStringLiteral("x ") +
                    st.text(3).trimmed() + dates + where;
        line.plantno = plantno;
        line.ref = st.integer(0);
        line.specimenno = st.integer(1);
        line.qty = double(qty);
        rows.append({qty, line});
    }

    mainwindow::ListLines out;
    if (rows.isEmpty()) {
        // An empty result still gives one line. Its numbers are initno, so it can be told from a
        // specimen; rowOfSpecimen, for one, refuses that number.
        mainwindow::ListLine none;
        none.text = kNoSpecimensLine;
        none.plantno = initno;
        none.ref = initno;
        none.specimenno = initno;
        out.append(none);
        return out;
    }
    // The quantity leads the line: order it as a number so 10 follows 2.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        // Equal quantities are ordered by text. Lines equal in both keep the query's order,
        // specimenno and then recno, because the sort is stable.
        if (a.qty != b.qty)
            return a.qty < b.qty;
        return a.line.text < b.line.text;
    });
    for (const Row& r : rows)
        out.append(r.line);
    return out;
}

} // namespace mb::commands
