/*
 * Reads one gardener's name, address heading and website text by grno, and writes the website text
 * back. The read hands out the row's recno and the save takes it, so an edit goes back to the row
 * it came from.
 */
#include "containers/GardenerSite.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "platform/db/Database.h"
#include "specimens/SpecimenRecord.h"

#include <QStringBuilder>
#include <QVariant>

namespace mb::containers {

std::optional<GardenerSite> readGardenerSite(const db::Database& db, qint64 grno)
{
    const QVector<QVariantList> r = db.rows(
        QStringLiteral(
            "SELECT recno, firstname, surname, addr1, addr2, addr3, addr4, postcode, website FROM gardener "
            "WHERE deleted = 0 AND grno = ? ORDER BY recno LIMIT 1"),
        {grno});
    if (r.isEmpty())
        return std::nullopt;
    GardenerSite g;
    g.recno = r[0][0].toLongLong();
    g.name = r[0][1].toString() % QLatin1Char(' ') % r[0][2].toString();
    // Columns 3 to 6 are the address lines. Blank ones are skipped, so "1 Lane", "" and "Town"
    // give "1 Lane Town " with single spaces before the postcode.
    for (int i = 3; i <= 6; ++i)
        if (const QString line = r[0][i].toString().trimmed(); !line.isEmpty())
            g.heading += line % QLatin1Char(' ');
    g.heading += r[0][7].toString();
    g.website = r[0][8].toString();
    return g;
}

void saveGardenerSite(const Session& s, qint64 recno, const QString& website)
{
    requireWritable(s, QStringLiteral("saveGardenerSite"));
    s.data().update(QStringLiteral("gardener"), recno, {{QStringLiteral("website"), website}});
}

} // namespace mb::containers
