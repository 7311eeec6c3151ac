/*
 * Builds the rows of the specimen chooser: a fixed row for all specimens, then one for each live
 * specimen of the plant, labelled with its accession and dates and sorted by that label. One query
 * brings the gardener and area with each specimen, so the loop needs no further lookups.
 */
#include "plantphotos/SpecimenChoices.h"

#include "platform/db/Database.h"

#include <QDate>

#include <algorithm>

namespace mb::plantphotos {

QVector<SpecimenChoice> specimenChoices(const db::Database& db, qint64 plantno, qint64 grno,
                                        const QString& datefmt)
{
    QVector<SpecimenChoice> out{SpecimenChoice{kAllSpecimens, 0, 0, {}, {}}};
    // Each join picks the lowest live recno, so duplicate gardener or area rows cannot repeat a
    // specimen in the list. The left joins keep a specimen whose gardener or area row is missing,
    // with nulls that the loop tests for.
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT s.recno, s.specimenno, s.gardref, s.purchasedt, s.planteddt, s.grno, s.gnareacd, "
        "g.recno, g.firstname, g.surname, a.recno, a.areadesc "
        "FROM specimen s "
        "LEFT JOIN gardener g ON g.recno = (SELECT min(x.recno) FROM gardener x WHERE x.grno = s.grno AND "
        "x.deleted = 0) "
        "LEFT JOIN gnareas a ON a.recno = (SELECT min(y.recno) FROM gnareas y WHERE y.grno = s.grno AND "
        "y.gnareacd = s.gnareacd AND y.deleted = 0) "
        "WHERE s.deleted = 0 AND s.plantno = ? ORDER BY s.plantno, s.specimenno, s.recno"));
    st.bind(1, plantno);
    while (st.next()) {
        SpecimenChoice c;
        c.recno = st.integer(0);
        c.specimenNo = st.integer(1);
        c.accession = st.text(2).trimmed();
        c.text = c.accession;
        const QDate bought = st.value(3).toDate();
        const QDate planted = st.value(4).toDate();
        // A date that is missing or cannot be read leaves its part out of the label altogether.
        if (bought.isValid())
            c.text += QStringLiteral(" : Obtained: ") + bought.toString(datefmt);
        if (planted.isValid())
            c.text += QStringLiteral(" : Planted: ") + planted.toString(datefmt);
        const qint64 owner = st.integer(5);
        if (owner > 0) {
            // The caller's own specimens show just the area, so one in Rockery gives " Rockery".
            // Another gardener's has the name and " : " in front, or the not-found text when that
            // row is missing.
            if (owner != grno)
                c.location = st.isNull(7) ? QStringLiteral("NOT FOUND in Gardener : ")
                                          : st.text(8).trimmed() + QLatin1Char(' ') + st.text(9).trimmed() +
                                                QStringLiteral(" : ");
            if (st.integer(6) > 0)
                c.location += st.isNull(10) ? QStringLiteral(" Not found in GNAREAS")
                                            : QLatin1Char(' ') + st.text(11).trimmed();
        }
        // Rows go in by specimen number and then recno, an order the stable sort keeps among equal
        // labels. Labels compare as text, so accession 10 comes before 9.
        out.append(c);
    }
    // Character-code order: the first row's leading blank keeps it first.
    std::stable_sort(out.begin(), out.end(),
                     [](const SpecimenChoice& a, const SpecimenChoice& b) { return a.text < b.text; });
    return out;
}

} // namespace mb::plantphotos
