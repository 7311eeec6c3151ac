/*
 * Reads the specimens still open in a container filling from spevents and turns them into the text
 * lines of a contents list. fillingContents() supplies the rows, and contentLines() looks up names
 * and specimen data for them, writes gardref and plname back into them and returns the sorted
 * lines. Each specimen or heading line refers to its row by index, so the rows must not be
 * reordered or removed while the lines are in use. The container lookups return a message as their
 * text when nothing is found, so callers can show the result as it is.
 */
#include "containers/FillingContents.h"

#include "frame/FieldWidths.h"
#include "frame/Session.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"

#include <QStringBuilder>

#include <algorithm>
#include <numeric>

namespace mb::containers {

QVector<ContentRow> fillingContents(const db::Database& db, const Filling& f)
{
    QVector<ContentRow> out;
    // A row counts as still in the container while its outdate is NULL or empty. The LEFT JOIN
    // keeps an event whose specimen record is missing, and GROUP BY e.recno gives one row per
    // event even if several specimen records match.
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT e.plantno, e.specimenno, s.smnsqty, s.recno, e.multino, e.potsused, e.qtyperpot FROM "
        "spevents e "
        "LEFT JOIN specimen s ON s.deleted = 0 AND s.plantno = e.plantno AND s.specimenno = e.specimenno "
        "WHERE e.deleted = 0 AND e.potcd = ? AND e.potno = ? AND e.fillno = ? AND coalesce(e.outdate, '') = "
        "'' "
        "GROUP BY e.recno ORDER BY e.recno"));
    st.bindAll({f.potcd, f.potno, f.fillno});
    while (st.next()) {
        ContentRow r;
        r.plantno = st.integer(0);
        r.specimenno = st.integer(1);
        // Both quantities start equal. saveFilling() compares them later, so a row nobody edited
        // reads as unchanged.
        r.wfQty = r.wfSPqty = int(st.integer(2));
        r.oSMNrecno = st.integer(3);
        r.contitem = true;
        r.multino = st.integer(4);
        r.potsused = int(st.integer(5));
        r.qtyperpot = int(st.integer(6));
        out << r;
    }
    return out;
}

QString plantHeading(const db::Database& db, qint64 plantno, const QString& name)
{
    const QString comname =
        db.scalar(QStringLiteral("SELECT comname FROM plants WHERE deleted = 0 AND plantno = ? LIMIT 1"),
                  {plantno})
            .toString()
            .trimmed();
    return name % QLatin1Char(' ') %
           (comname.isEmpty() ? QString() : QString(QLatin1Char('(') % comname % QLatin1Char(')')));
}

QVector<ContentLine> contentLines(const Session& s, QVector<ContentRow>& rows, bool showPlacings)
{
    const db::Database& db = s.data();
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);
    // Sorts indices and leaves the rows where they are, because ContentLine::row must stay valid
    // for the caller's vector. The stable sort keeps rows of the same specimen in the order they
    // came in.
    QVector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&rows](int a, int b) {
        return std::pair(rows[a].plantno, rows[a].specimenno) <
               std::pair(rows[b].plantno, rows[b].specimenno);
    });
    struct Keyed {
        QString key;
        ContentLine line;
    };
    QVector<Keyed> lines;
    qint64 lastPlant = -1;
    QString heading;
    for (const int i : order) {
        ContentRow& r = rows[i];
        const std::optional<plantdata::PlantNameParts> plant = plantdata::readPlantNameParts(db, r.plantno);
        const QString name =
            plant ? plantdata::getPlname(*plant, plantdata::NameSwitches{}, prefs, types) : QString();
        const QVector<QVariantList> sp = db.rows(
            QStringLiteral("SELECT batchref, gardref, smnsqty, specimende FROM specimen WHERE recno = ?"),
            {r.oSMNrecno});
        const QString batchref = sp.isEmpty() ? QString() : sp[0][0].toString();
        r.gardref = sp.isEmpty() ? QString() : sp[0][1].toString();
        // The row keeps at most 120 characters of the name, while the heading below is built from
        // the full one.
        r.plname = name.left(120);
        if (r.plantno != lastPlant) {
            heading = plantHeading(db, r.plantno, name);
            // The sort key is the heading followed by 1 for the heading line or 2 for a specimen
            // line, which puts a heading ahead of its own specimens and orders the plants by name.
            lines << Keyed{heading % QStringLiteral("         1"), {heading, r.plantno, r.specimenno, i}};
            lastPlant = r.plantno;
        }
        // A placing shows its total worked out from the pots: 4 pots with 3 each read "Qty 12 in 4
        // pots with 3 per pot". Other rows show wfQty, the quantity the filling is to hold.
        const QString qty =
            showPlacings && r.multino > 0
                ? QString(QStringLiteral("     Qty ") % QString::number(r.potsused * r.qtyperpot) %
                          QStringLiteral(" in ") % QString::number(r.potsused) %
                          QStringLiteral(" pots with ") % QString::number(r.qtyperpot) %
                          QStringLiteral(" per pot "))
                : QString(QStringLiteral("     Qty ") % QString::number(r.wfQty) % QStringLiteral(" x "));
        // The accession number is a column of its field's width, so the quantities after it line up.
        const QString text =
            qty % (batchref.isEmpty() ? QString(18, QLatin1Char(' ')) : batchref) % QStringLiteral(" SM: ") %
            fields::asStored(QStringLiteral("specimen"), QStringLiteral("gardref"), r.gardref) %
            QLatin1Char(' ') % (sp.isEmpty() ? QStringLiteral("0") : sp[0][2].toString()) % QLatin1Char(' ') %
            (sp.isEmpty() ? QString() : sp[0][3].toString());
        lines << Keyed{heading % QStringLiteral("         2") % text, {text, r.plantno, r.specimenno, i}};
    }
    // Keys compare as text, so under one heading a line with "Qty 10" comes before one with "Qty
    // 2".
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    QVector<ContentLine> out;
    for (const Keyed& k : lines)
        out << k.line;
    // The "None" line has row -1, so check the index before using it on the rows.
    if (out.isEmpty())
        out << ContentLine{QStringLiteral("None"), kInitNo, kInitNo, -1};
    return out;
}

QString containerName(const db::Database& db, qint64 potcd)
{
    const QVector<QVariantList> r = db.rows(
        QStringLiteral("SELECT potde FROM pots WHERE deleted = 0 AND potcd = ? ORDER BY recno LIMIT 1"),
        {potcd});
    if (r.isEmpty())
        return QStringLiteral("Record Not found in POTS file");
    return QStringLiteral("C# ") % QString::number(potcd) % QLatin1Char(' ') % r[0][0].toString().trimmed();
}

QString containerType(const db::Database& db, qint64 potcd)
{
    const QString missing = QStringLiteral("Record NOT Found in POTTYPES file");
    // The query would fail on a database without a pottypes table. That case gives the same text
    // as a container or type that is not found.
    if (!db.tableExists(QStringLiteral("pottypes")))
        return missing;
    const QVector<QVariantList> r = db.rows(
        QStringLiteral("SELECT t.pottypede FROM pots p JOIN pottypes t ON t.deleted = 0 AND t.pottypeno = "
                       "p.pottypeno WHERE p.deleted = 0 AND p.potcd = ? ORDER BY p.recno, t.recno LIMIT 1"),
        {potcd});
    return r.isEmpty() ? missing : r[0][0].toString();
}

} // namespace mb::containers
