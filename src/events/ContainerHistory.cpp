/*
 * Builds the display text for two read-only history lists out of the spevents table. Each list
 * function runs one query, filters the rows as it walks them, and returns finished lines with a
 * count of the placings kept. The container view collects its lines under sort keys and orders
 * them after the query, while the specimen view relies on the SQL order and appends directly. An
 * empty result becomes one explanatory line, so a caller has to test placings, not lines, to learn
 * whether anything was found.
 */
#include "events/ContainerHistory.h"

#include "frame/Session.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"

#include <QStringBuilder>

#include <algorithm>

namespace mb::events {

namespace {

// An empty or unreadable value gives an invalid QDate; for an OUT date the code below takes that
// to mean the stay is still open.
QDate dateOf(const QVariant& v)
{
    return QDate::fromString(v.toString(), Qt::ISODate);
}

QString datesText(const Session& s, const QDate& in, const QDate& out)
{
    return QStringLiteral("From ") % in.toString(s.datefmt) % QStringLiteral(" to ") %
           (out.isValid() ? out.toString(s.datefmt) : QStringLiteral("NOW"));
}

const QString kSeparator(60, QLatin1Char('-'));

} // namespace

// A kept placing yields one row with datesOnly, otherwise three to five rows that share a key
// prefix, so that sorting by key keeps them together.
HistoryList containerUsage(const Session& s, qint64 potcd, const UsageChoice& choice)
{
    const db::Database& db = s.data();
    struct Row {
        QString key;
        QString text;
    };
    QVector<Row> rows;
    int running = 0;
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);
    // The specimen is joined through min(recno), so duplicate specimen rows cannot list one event
    // twice. The left join keeps events whose specimen is gone, which are then shown with an error
    // line.
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT e.eventdt, e.outdate, e.potno, e.fillno, e.multino, e.plantno, sp.recno, sp.specimende, "
        "sp.gardref, sp.grno, sp.perished, "
        "(SELECT a.areadesc FROM gnareas a WHERE a.deleted = 0 AND a.grno = sp.grno AND a.gnareacd = "
        "sp.gnareacd "
        "ORDER BY a.recno LIMIT 1), "
        "EXISTS (SELECT 1 FROM plants p WHERE p.deleted = 0 AND p.plantno = e.plantno) "
        "FROM spevents e LEFT JOIN specimen sp ON sp.recno = (SELECT min(x.recno) FROM specimen x WHERE "
        "x.deleted = 0 AND x.plantno = e.plantno AND x.specimenno = e.specimenno) "
        "WHERE e.deleted = 0 AND e.potcd = ? ORDER BY e.recno"));
    st.bind(1, potcd);
    while (st.next()) {
        const QDate out = dateOf(st.value(1));
        const qint64 potno = st.integer(2);
        if (choice.nowOnly && out.isValid())
            continue;
        if (choice.oneItem && potno != choice.item)
            continue;
        // Counted after both filters, so placings agrees with what is listed. The number differs
        // for each placing and follows recno order.
        ++running;
        const QDate in = dateOf(st.value(0));
        // Padding with spaces makes text order equal number order: item 2 sorts before item 10
        // because a space is less than a digit. The running number already separates placings of
        // one item, so the date behind it does not affect the order.
        const QString key = QString::number(potno).rightJustified(10, QLatin1Char(' ')) %
                            QString::number(running).rightJustified(10, QLatin1Char(' ')) %
                            in.toString(QStringLiteral("yyyyMMdd"));
        // The kind digit ends the key and sets the order of lines within one placing; it has to
        // stay a single digit for the text comparison to hold.
        auto addLine = [&](int kind, const QString& text) { rows << Row{key % QString::number(kind), text}; };
        addLine(1,
                datesText(s, in, out) %
                    (st.integer(4) > 0 ? QStringLiteral(" in Multiple pots")
                                       : QStringLiteral(" in Container Item#: ") % QString::number(potno) %
                                             QStringLiteral(" Fill No: ") % QString::number(st.integer(3))));
        if (choice.datesOnly)
            continue;
        // Column 6 is sp.recno, null just when the join found no specimen. The other specimen
        // columns mean nothing then.
        const bool found = !st.isNull(6);
        QString plantLine;
        if (!found)
            plantLine = QStringLiteral("ERROR: Not found in SPECIMEN");
        else if (st.integer(12) == 0)
            plantLine = QStringLiteral("ERROR: Not found in PLANTS");
        else
            plantLine = plantdata::getPlname(db, st.integer(5), plantdata::NameSwitches{}, prefs, types);
        addLine(2, plantLine);
        const QString name = found ? st.text(7).trimmed() : QString();
        const QString gardref = found ? st.text(8).trimmed() : QString();
        // Dropped only when both parts are blank; with one of them missing the separator still
        // shows.
        if (!name.isEmpty() || !gardref.isEmpty())
            addLine(3, QStringLiteral("  ") % name % QStringLiteral(" : ") % gardref %
                           (st.integer(10) != 0 ? QStringLiteral(" (DEAD)") : QString()));
        if (found && st.integer(9) > 0)
            addLine(4, QStringLiteral("CURRENT garden location: ") % st.text(11).trimmed());
        addLine(5, kSeparator);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
    HistoryList out;
    out.placings = running;
    for (const Row& r : rows)
        out.lines << r.text;
    if (out.lines.isEmpty())
        out.lines << QStringLiteral("No usage history for this container");
    return out;
}

// Rows arrive already in date order, with recno settling equal dates. A placing gives one line
// with datesOnly and three lines otherwise.
HistoryList specimenPotHistory(const Session& s, qint64 plantno, qint64 specimenno, bool nowOnly,
                               bool datesOnly)
{
    HistoryList out;
    db::Statement st = s.data().prepare(QStringLiteral(
        "SELECT e.eventdt, e.outdate, (SELECT p.potde FROM pots p WHERE p.deleted = 0 AND p.potcd = e.potcd "
        "ORDER BY "
        "p.recno LIMIT 1), EXISTS (SELECT 1 FROM pots p WHERE p.deleted = 0 AND p.potcd = e.potcd) "
        "FROM spevents e WHERE e.deleted = 0 AND e.plantno = ? AND e.specimenno = ? AND e.potcd <> 0 "
        "ORDER BY e.eventdt, e.recno"));
    st.bind(1, plantno).bind(2, specimenno);
    while (st.next()) {
        const QDate out_ = dateOf(st.value(1));
        if (nowOnly && out_.isValid())
            continue;
        ++out.placings;
        // The EXISTS column tells a missing container from one that merely has an empty
        // description.
        const QString pot = st.integer(3) ? st.text(2) : QStringLiteral("ERROR: Not found in POTS");
        const QString dates = datesText(s, dateOf(st.value(0)), out_);
        if (datesOnly) {
            out.lines << dates % QLatin1Char(' ') % pot.trimmed();
            continue;
        }
        out.lines << dates << pot << kSeparator;
    }
    if (out.lines.isEmpty())
        out.lines << QStringLiteral("No history for the current selection criteria");
    return out;
}

// Takes the live row with the lowest recno if the pair is stored twice; a null string means there
// is none.
QString specimenLine(const Session& s, qint64 plantno, qint64 specimenno)
{
    const QVector<QVariantList> r = s.data().rows(
        QStringLiteral(
            "SELECT specimende, gardref FROM specimen WHERE deleted = 0 AND plantno = ? AND specimenno = ? "
            "ORDER BY recno LIMIT 1"),
        {plantno, specimenno});
    if (r.isEmpty())
        return {};
    return r[0][0].toString().trimmed() % QStringLiteral(" : ") % r[0][1].toString().trimmed();
}

} // namespace mb::events
