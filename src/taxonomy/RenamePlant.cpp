/*
 * Gathers what the rename screen needs about one live plant: its names and codes, the family of
 * its genus, the hybrid marks, its division and how many plants share its genus and species.
 * Missing reference rows do not stop the read; fixed texts stand in for the family or division
 * name. The read itself writes nothing: a division code that leads nowhere is just flagged, and
 * clearGoneDivision resets it in a separate call.
 */
#include "taxonomy/RenamePlant.h"

#include "plantdata/TaxonPlacement.h"
#include "platform/db/Database.h"

namespace mb::taxonomy {

std::optional<RenamePlant> readRenamePlant(const db::Database& db, qint64 plantno)
{
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT recno, plantno, genuscd, speciescd, divcd, genus, species, subspecies, cultivar, comname, "
        "colour, \"group\", oddname, collector, coauflag, sspcode, pknowledg FROM plants "
        "WHERE plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    st.bind(1, plantno);
    if (!st.next())
        return std::nullopt;
    RenamePlant p;
    // The column numbers follow the order of the select list above, so a column added in the
    // middle shifts the ones after it.
    p.recno = st.integer(0);
    p.plantno = st.integer(1);
    p.genuscd = st.integer(2);
    p.speciescd = st.integer(3);
    p.divcd = st.integer(4);
    p.genus = st.text(5);
    p.species = st.text(6);
    p.subspecies = st.text(7);
    p.cultivar = st.text(8);
    p.comname = st.text(9);
    p.colour = st.text(10);
    p.group = st.text(11);
    p.oddname = st.text(12);
    p.collector = st.text(13);
    p.coauflag = st.text(14);
    p.sspcode = st.text(15);
    p.pknowledg = st.text(16);
    st.reset();

    // A family code is one origin letter followed by a number. "U 12" splits into "U" and 12,
    // matched against ucode and famno; trim and cast absorb the padding.
    db::Statement g = db.prepare(QStringLiteral(
        "SELECT familycd, hybridg, (SELECT f.family FROM families f WHERE f.deleted = 0 AND "
        "f.ucode = substr(gendata.familycd, 1, 1) AND f.famno = CAST(trim(substr(gendata.familycd, 2)) AS "
        "INTEGER) ORDER BY f.recno LIMIT 1) FROM gendata WHERE genuscd = ? AND deleted = 0 ORDER BY recno "
        "LIMIT 1"));
    g.bind(1, p.genuscd);
    if (g.next()) {
        p.hasGenusRow = true;
        p.familycd = g.text(0);
        p.hybridG = g.text(1).trimmed();
        // A blank code means no family, while a code that matches no live family is shown as
        // invalid.
        if (p.familycd.trimmed().isEmpty())
            p.family.clear();
        else
            p.family = g.isNull(2) ? QStringLiteral("Invalid Family") : g.text(2);
    } else {
        p.familycd = QString(4, QLatin1Char(' '));
        p.family = QStringLiteral("ERROR in GENDATA");
    }
    g.reset();

    p.hybridSP =
        db.scalar(QStringLiteral("SELECT hybridsp FROM specdata WHERE genuscd = ? AND speciescd = ? AND "
                                 "deleted = 0 ORDER BY recno LIMIT 1"),
                  {p.genuscd, p.speciescd})
            .toString()
            .trimmed();

    p.hasdivs = plantdata::genusHasDivisions(db, p.genuscd);
    if (!p.hasdivs) {
        p.divDesc = QStringLiteral("Genus does not have Divisions/Categories");
    } else if (p.divcd == 0) {
        p.divDesc = QStringLiteral("None or Not defined");
    } else {
        const QVariant desc =
            db.scalar(QStringLiteral("SELECT divdesc FROM genstru WHERE genuscd = ? AND soncd = ? "
                                     "AND deleted = 0 ORDER BY recno LIMIT 1"),
                      {p.genuscd, p.divcd});
        // No value back means no live division has this code under the genus, which sets the flag
        // clearGoneDivision acts on.
        if (desc.isValid()) {
            p.divDesc = desc.toString();
        } else {
            p.divDesc = QStringLiteral("Invalid Reference:- Has been deleted");
            p.divisionGone = true;
        }
    }

    // Each comparison yields 0 or 1, so the sums count the other plants. For a plant alone in
    // species 3 of a genus of three plants the results are 3, 2 and 0: oneOldGC is false, oneOldSC
    // true. The coalesce turns the NULL sum of an empty set into 0.
    db::Statement c = db.prepare(QStringLiteral("SELECT count(*), coalesce(sum(plantno <> ?1), 0), "
                                                "coalesce(sum(plantno <> ?1 AND speciescd = ?3), 0) "
                                                "FROM plants WHERE genuscd = ?2 AND deleted = 0"));
    c.bind(1, p.plantno).bind(2, p.genuscd).bind(3, p.speciescd);
    c.next();
    p.plantcount = int(c.integer(0));
    p.oneOldGC = c.integer(1) == 0;
    p.oneOldSC = c.integer(2) == 0;
    return p;
}

// Changes the stored row alone; the structure passed in keeps the old divcd.
void clearGoneDivision(const db::Database& db, const RenamePlant& plant)
{
    if (!plant.divisionGone || db.isReadOnly())
        return;
    db.update(QStringLiteral("plants"), plant.recno, {{QStringLiteral("divcd"), 0}});
}

} // namespace mb::taxonomy
