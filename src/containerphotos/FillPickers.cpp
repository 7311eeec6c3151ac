/*
 * Builds the rows of the container type, container, item and fill pickers and the contents list of
 * one fill. fillsInUse supplies one sorted list of fills that containerLines, itemLines and
 * fillLines each filter; they drop repeats by comparing with the previous key only, so they depend
 * on that order. For the contents, fillRows joins events with specimens and plants,
 * fillSpecimenText and fillPlantHeading word the lines, and fillContents groups and sorts them. A
 * key of 0 marks a row that names no single record.
 */
#include "containerphotos/FillPickers.h"

#include "frame/FieldWidths.h"
#include "frame/Session.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"

#include <QHash>
#include <QStringBuilder>

#include <algorithm>

namespace mb::containerphotos {

namespace {

// Pads but never cuts: 7 in width 5 becomes four blanks and a 7, while 123456 stays whole and
// makes the line longer.
QString rightIn(qint64 n, int width)
{
    return QString::number(n).rightJustified(width, QLatin1Char(' '));
}

} // namespace

QVector<PickLine> typeLines(const db::Database& db)
{
    // This row is there even without a pottypes table, so the picker is not empty.
    QVector<PickLine> out{{QStringLiteral("All"), 0}};
    if (!db.tableExists(QStringLiteral("pottypes")))
        return out;
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT pottypede, pottypeno FROM pottypes WHERE deleted = 0 ORDER BY pottypede, recno"));
    while (st.next())
        out << PickLine{st.text(0), st.integer(1)};
    return out;
}

QVector<FillKey> fillsInUse(const db::Database& db)
{
    QVector<FillKey> out;
    // Events with a potcd of 0 are in no container and stay out. The ORDER BY is needed by the
    // pickers, which find repeats only when equal keys stand together.
    db::Statement st = db.prepare(
        QStringLiteral("SELECT DISTINCT potcd, potno, fillno FROM spevents WHERE deleted = 0 AND potcd > 0 "
                       "ORDER BY potcd, potno, fillno"));
    while (st.next())
        out << FillKey{st.integer(0), st.integer(1), st.integer(2)};
    return out;
}

QVector<PickLine> containerLines(const db::Database& db, const QVector<FillKey>& inUse, bool allTypes,
                                 qint64 typeNo)
{
    if (inUse.isEmpty())
        return {{QStringLiteral("No Pots with Photos"), 0}};
    QVector<PickLine> out{{QStringLiteral("All"), 0}};
    struct Pot {
        qint64 qty, type;
        QString potde;
    };
    // Loaded in one pass, so the loop over the fills needs no query for each container.
    QHash<qint64, Pot> pots; // each code's first live row
    db::Statement st = db.prepare(
        QStringLiteral("SELECT potcd, qty, potde, pottypeno FROM pots WHERE deleted = 0 ORDER BY recno"));
    while (st.next())
        if (!pots.contains(st.integer(0)))
            pots.insert(st.integer(0), {st.integer(1), st.integer(3), st.text(2)});
    qint64 last = -1;
    for (const FillKey& f : inUse) {
        // Fills 7/1/1, 7/1/2, 7/2/1 and 9/1/1 give one line for 7 and one for 9. The code is
        // remembered before the type test, so a container refused for its type is not tested again
        // for its next fill.
        if (f.potcd == last)
            continue;
        last = f.potcd;
        const auto pot = pots.constFind(f.potcd);
        const bool found = pot != pots.constEnd();
        // A typeNo of 0, the key of "All", lets every container through just as allTypes does.
        // With a real type, a container that has no pots row is left out because its type is
        // unknown.
        if (!allTypes && typeNo != 0 && (!found || pot->type != typeNo))
            continue;
        // Without a pots row the text shows code 0 and quantity 0, and the key is 0 as on the
        // "All" row, so the line cannot lead to that container.
        out << PickLine{QStringLiteral("C#") % rightIn(found ? f.potcd : 0, 5) % QStringLiteral("  Qty=") %
                            rightIn(found ? pot->qty : 0, 4) % QLatin1Char(' ') %
                            (found ? pot->potde : QString()),
                        found ? f.potcd : 0};
    }
    return out;
}

QVector<PickLine> itemLines(const QVector<FillKey>& inUse, qint64 potcd)
{
    QVector<PickLine> out;
    qint64 last = -1;
    for (const FillKey& f : inUse) {
        if (f.potcd != potcd || f.potno == last)
            continue;
        // The top row is added only with the first match, so an empty list after the loop means
        // that the container has no item in use.
        if (out.isEmpty())
            out << PickLine{QStringLiteral("ALL"), 0};
        last = f.potno;
        out << PickLine{QStringLiteral("C#") % QString::number(potcd) % QStringLiteral("  Item#") %
                            QString::number(f.potno),
                        f.potno};
    }
    if (out.isEmpty())
        out << PickLine{QStringLiteral("No Pots with Photos"), 0};
    return out;
}

QVector<PickLine> fillLines(const db::Database& db, const QVector<FillKey>& inUse, qint64 potcd, qint64 potno)
{
    QVector<PickLine> out;
    // Asked once before the loop; without the table the fills are still listed, with nothing
    // between the brackets.
    const bool described = db.tableExists(QStringLiteral("potfills"));
    qint64 last = -1;
    for (const FillKey& f : inUse) {
        if (f.potcd != potcd || f.potno != potno || f.fillno == last)
            continue;
        if (out.isEmpty())
            out << PickLine{QStringLiteral("All Fills"), 0};
        last = f.fillno;
        // If several live rows describe the same fill, the one with the lowest recno gives the
        // text.
        const QString fillde =
            described
                ? db.scalar(QStringLiteral("SELECT fillde FROM potfills WHERE deleted = 0 AND potcd = ? "
                                           "AND potno = ? AND fillno = ? ORDER BY recno LIMIT 1"),
                            {f.potcd, f.potno, f.fillno})
                      .toString()
                      .trimmed()
                : QString();
        out << PickLine{QStringLiteral("C#") % rightIn(potcd, 5) % QStringLiteral("  Item#") %
                            rightIn(potno, 4) % QStringLiteral(" Fill No:") % rightIn(f.fillno, 4) %
                            QStringLiteral(" (") % fillde % QLatin1Char(')'),
                        f.fillno};
    }
    if (out.isEmpty())
        out << PickLine{QStringLiteral("No Fills Found"), 0};
    return out;
}

QVector<ContentLine> hintLines(const Session& s)
{
    return {{QString(), s.initno, s.initno},
            {QStringLiteral("      To show container contents:"), s.initno, s.initno},
            {QStringLiteral("Click on a \"Fills Made to this container\" line"), s.initno, s.initno}};
}

QVector<FillRow> fillRows(const db::Database& db, const FillKey& fill)
{
    QVector<FillRow> rows;
    // The min(recno) subqueries tie each event to at most one specimen row and one plant row, so
    // duplicates there cannot multiply the events. LEFT JOIN keeps an event whose specimen or
    // plant is gone.
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT e.plantno, e.specimenno, m.smnsqty, m.recno, m.batchref, m.gardref, m.specimende, "
        "e.eventdt, e.outdate, p.comname FROM spevents e "
        "LEFT JOIN specimen m ON m.recno = (SELECT min(x.recno) FROM specimen x WHERE x.deleted = 0 AND "
        "x.plantno = e.plantno AND x.specimenno = e.specimenno) "
        "LEFT JOIN plants p ON p.recno = (SELECT min(y.recno) FROM plants y WHERE y.deleted = 0 AND "
        "y.plantno = e.plantno) "
        "WHERE e.deleted = 0 AND e.potcd = ? AND e.potno = ? AND e.fillno = ? ORDER BY e.recno"));
    st.bind(1, fill.potcd).bind(2, fill.potno).bind(3, fill.fillno);
    while (st.next()) {
        FillRow r;
        r.plantno = st.integer(0);
        r.specimenno = st.integer(1);
        // m.recno is null only when the join found no specimen, which makes it the test for a
        // missing one.
        r.found = !st.isNull(3);
        r.qty = r.found ? st.integer(2) : 0;
        r.specimenRecno = r.found ? st.integer(3) : 0;
        r.batchref = st.text(4);
        r.gardref = st.text(5);
        r.specimende = st.text(6);
        r.in = st.value(7).toDate();
        // A null date out becomes an invalid QDate, which the callers read as still in the fill.
        r.out = st.value(8).toDate();
        r.comname = st.text(9);
        rows << r;
    }
    // Events of the same plant and specimen compare equal, and the stable sort leaves them in the
    // recno order of the query.
    std::stable_sort(rows.begin(), rows.end(), [](const FillRow& a, const FillRow& b) {
        return std::pair(a.plantno, a.specimenno) < std::pair(b.plantno, b.specimenno);
    });
    return rows;
}

// An empty batch reference is replaced by 18 blanks to hold its column; one that is present goes
// in as stored, without padding here.
QString fillSpecimenText(const FillRow& r)
{
    // The accession number is a column of its field's width, so the quantities after it line up.
    return QStringLiteral("     Qty ") % QString::number(r.qty) % QStringLiteral(" x ") %
           (r.batchref.isEmpty() ? QString(18, QLatin1Char(' ')) : r.batchref) % QStringLiteral(" SM: ") %
           fields::asStored(QStringLiteral("specimen"), QStringLiteral("gardref"), r.gardref) %
           QLatin1Char(' ') % QString::number(r.qty) % QLatin1Char(' ') % r.specimende;
}

QString fillPlantHeading(const db::Database& db, const plantdata::NamePreferences& prefs,
                         const plantdata::SubspeciesTypes& types, qint64 plantno, const QString& comname)
{
    const QString name = plantdata::getPlname(db, plantno, plantdata::NameSwitches{}, prefs, types);
    const QString common = comname.trimmed();
    // The blank after the name stays when there is no common name. The inner QString is needed
    // because both branches of the choice must have one type, and concatenation with % yields a
    // builder.
    return name % QLatin1Char(' ') %
           (common.isEmpty() ? QString() : QString(QLatin1Char('(') % common % QLatin1Char(')')));
}

QVector<ContentLine> fillContents(const Session& s, const FillKey& fill)
{
    const QVector<FillRow> rows = fillRows(s.data(), fill);
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(s.data());
    // Stays false for a fill without events too, so the two information lines are then the whole
    // list.
    bool someIn = false;
    for (const FillRow& r : rows)
        someIn = someIn || !r.out.isValid();
    // Each line carries its plant's heading, so the sort can move a plant's lines together.
    struct Keyed {
        QString heading;
        int kind; // 0 the heading, 1 a specimen line
        ContentLine line;
    };
    QVector<Keyed> lines;
    qint64 lastPlant = -1;
    QString heading;
    for (const FillRow& r : rows) {
        if (r.plantno != lastPlant) {
            heading = fillPlantHeading(s.data(), prefs, types, r.plantno, r.comname);
            lines << Keyed{heading, 0, {heading, r.plantno, r.specimenno}};
            lastPlant = r.plantno;
        }
        const QString text =
            fillSpecimenText(r) % QStringLiteral(" IN: ") % r.in.toString(s.datefmt) % QLatin1Char(' ') %
            (r.out.isValid() ? QString(QStringLiteral("OUT: ") % r.out.toString(s.datefmt)) : QString());
        lines << Keyed{heading, 1, {text, r.plantno, r.specimenno}};
    }
    // Heading first, then kind, then text. Text is compared for specimen lines only; heading lines
    // that tie keep their earlier order.
    std::stable_sort(lines.begin(), lines.end(), [](const Keyed& a, const Keyed& b) {
        if (a.heading != b.heading)
            return a.heading < b.heading;
        if (a.kind != b.kind)
            return a.kind < b.kind;
        return a.kind == 1 && a.line.text < b.line.text;
    });
    QVector<ContentLine> out;
    for (const Keyed& k : std::as_const(lines))
        out << k.line;
    if (!someIn) {
        out << ContentLine{QStringLiteral("******* FOR YOUR INFORMATION: *****"), 0, 0};
        out << ContentLine{QStringLiteral("All Specimens have been removed from this Container Item"), 0, 0};
    }
    return out;
}

} // namespace mb::containerphotos
