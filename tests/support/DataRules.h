#pragma once

// Rules that rows made outside the screens (the demo, the benchmark database)
// must keep for the screens that read them: each query counts the rows that
// break one rule.

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

namespace mb::test {

inline const char* const kDataRules[] = {
    // Placements and specimens stand in areas, never headings; placements hold the live specimens.
    "SELECT count(*) FROM gardens g WHERE NOT EXISTS (SELECT 1 FROM gnareas a WHERE a.grno = g.grno AND "
    "a.gnareacd = g.gnareacd AND a.sectioner = 0)",
    "SELECT count(*) FROM specimen s WHERE s.grno <> 0 AND NOT EXISTS (SELECT 1 FROM gnareas a WHERE a.grno "
    "= "
    "s.grno AND a.gnareacd = s.gnareacd AND a.sectioner = 0)",
    "SELECT count(*) FROM (SELECT s.grno, s.gnareacd, s.plantno, sum(s.smnsqty) AS n FROM specimen s WHERE "
    "s.perished = 0 AND s.removed = 0 AND s.grno <> 0 GROUP BY 1, 2, 3) t LEFT JOIN gardens g ON g.grno = "
    "t.grno "
    "AND g.gnareacd = t.gnareacd AND g.plantno = t.plantno WHERE g.qty IS NULL OR g.qty < t.n",
    "SELECT count(*) FROM (SELECT grno, gnareacd, plantno FROM gardens GROUP BY 1, 2, 3 HAVING count(*) > 1)",
    // Divisions: codes in the species number space, a notes row each, parents that exist.
    "SELECT count(*) FROM genstru WHERE soncd = 1 OR NOT EXISTS (SELECT 1 FROM specdata s WHERE s.genuscd = "
    "genstru.genuscd AND s.speciescd = genstru.soncd AND s.species = '')",
    "SELECT count(*) FROM genstru g WHERE dadcd <> 0 AND NOT EXISTS (SELECT 1 FROM genstru p WHERE p.genuscd "
    "= "
    "g.genuscd AND p.soncd = g.dadcd)",
    "SELECT count(*) FROM plants p WHERE divcd <> 0 AND NOT EXISTS (SELECT 1 FROM genstru g WHERE g.genuscd "
    "= "
    "p.genuscd AND g.soncd = p.divcd)",
    "SELECT count(*) FROM plants p WHERE p.divcd <> 0 AND p.species = '' AND p.speciescd <> p.divcd",
    "SELECT count(*) FROM (SELECT genuscd, speciescd FROM plants WHERE species <> '' GROUP BY 1, 2 "
    "HAVING count(DISTINCT divcd) > 1)",
    // Grades name known classes and grades, at a level whose codes fit it.
    "SELECT count(*) FROM plprefs r WHERE NOT EXISTS (SELECT 1 FROM prefs p WHERE p.condcd = r.condcd AND "
    "p.condclcd = r.condclcd AND p.prefcd = r.prefcd)",
    "SELECT count(*) FROM condclas c WHERE NOT EXISTS (SELECT 1 FROM conds g WHERE g.condcd = c.condcd)",
    "SELECT count(*) FROM (SELECT genuscd, speciescd, plantno, applicflag FROM plprefs UNION ALL SELECT "
    "genuscd, "
    "speciescd, plantno, applicflag FROM careplan) r WHERE NOT ((r.applicflag = 'G' AND r.speciescd = 0 AND "
    "r.plantno = 0) OR (r.applicflag = 'S' AND r.speciescd > 0 AND r.plantno = 0) OR (r.applicflag = 'P' AND "
    "EXISTS (SELECT 1 FROM plants p WHERE p.plantno = r.plantno AND p.genuscd = r.genuscd AND p.speciescd = "
    "r.speciescd)))",
    // Per genus and class: a genus row alone, or per species a species row or plants' own rows.
    "SELECT count(*) FROM plprefs g WHERE applicflag = 'G' AND EXISTS (SELECT 1 FROM plprefs o WHERE "
    "o.genuscd = "
    "g.genuscd AND o.condcd = g.condcd AND o.condclcd = g.condclcd AND o.recno <> g.recno)",
    "SELECT count(*) FROM plprefs s WHERE applicflag = 'S' AND EXISTS (SELECT 1 FROM plprefs o WHERE "
    "o.genuscd = "
    "s.genuscd AND o.speciescd = s.speciescd AND o.condcd = s.condcd AND o.condclcd = s.condclcd AND o.recno "
    "<> "
    "s.recno)",
    "SELECT count(*) FROM (SELECT plantno, condcd, condclcd FROM plprefs WHERE applicflag = 'P' GROUP BY 1, "
    "2, 3 "
    "HAVING count(*) > 1)",
    "SELECT count(*) FROM plprefs s WHERE applicflag = 'S' AND EXISTS (SELECT 1 FROM plprefs o WHERE "
    "o.genuscd = "
    "s.genuscd AND o.speciescd = s.speciescd AND o.condcd = s.condcd AND o.condclcd = s.condclcd AND "
    "o.applicflag = 'P')",
    "SELECT count(*) FROM careplan c WHERE monthno NOT BETWEEN 1 AND 12 OR NOT EXISTS (SELECT 1 FROM "
    "cultures k "
    "WHERE k.culturecd = c.culturecd)",
    "SELECT count(*) FROM (SELECT genuscd, speciescd, plantno, culturecd, monthno, applicflag FROM careplan "
    "GROUP BY 1, 2, 3, 4, 5, 6 HAVING count(*) > 1)",
    // Notes and articles point at what exists.
    "SELECT count(*) FROM articles a WHERE NOT EXISTS (SELECT 1 FROM artsourc s WHERE s.bookmagno = "
    "a.bookmagno)",
    "SELECT count(*) FROM artap1 l WHERE NOT EXISTS (SELECT 1 FROM articles a WHERE a.artno = l.artno) OR "
    "(l.plantno <> 0 AND NOT EXISTS (SELECT 1 FROM plants p WHERE p.plantno = l.plantno)) OR (l.genus <> '' "
    "AND "
    "NOT EXISTS (SELECT 1 FROM gendata g WHERE g.genus = l.genus))",
    "SELECT count(*) FROM (SELECT genuscd, condcd AS c FROM conddata UNION ALL SELECT genuscd, culturecd "
    "FROM "
    "cultdata) n WHERE NOT EXISTS (SELECT 1 FROM gendata g WHERE g.genuscd = n.genuscd)",
    "SELECT count(*) FROM (SELECT genuscd, condcd FROM conddata GROUP BY 1, 2 HAVING count(*) > 1 UNION ALL "
    "SELECT genuscd, culturecd FROM cultdata GROUP BY 1, 2 HAVING count(*) > 1)",
    "SELECT count(*) FROM synonyms s WHERE NOT EXISTS (SELECT 1 FROM plants p WHERE p.plantno = s.plantno) "
    "OR "
    "(s.synplantno <> 0 AND (s.synplname <> '' OR NOT EXISTS (SELECT 1 FROM plants p WHERE p.plantno = "
    "s.synplantno AND p.synonym <> 0)))",
    // Catalogues belong to suppliers; every plant supplier's buy list is gardener 3's area of its name.
    "SELECT count(*) FROM catalogs c WHERE NOT EXISTS (SELECT 1 FROM gardener g WHERE g.grno = c.suppno AND "
    "g.profilecd IN ('P', 'B', 'S')) OR NOT EXISTS (SELECT 1 FROM plants p WHERE p.plantno = c.plantno)",
    "SELECT count(*) FROM gnareas a WHERE a.grno = 3 AND NOT EXISTS (SELECT 1 FROM gardener g WHERE "
    "g.profilecd IN ('P', 'B') AND g.firstname = a.areadesc)",
    "SELECT count(*) FROM (SELECT suppno, catref FROM catalogs WHERE catref <> '' GROUP BY 1, 2 HAVING "
    "count(*) > 1)",
    // A buy list holds only plants its supplier's catalogue offers.
    "SELECT count(*) FROM gardens g JOIN gnareas a ON a.grno = g.grno AND a.gnareacd = g.gnareacd JOIN "
    "gardener s ON s.firstname = a.areadesc AND s.profilecd IN ('P', 'B') WHERE g.grno = 3 AND g.deleted = 0 "
    "AND NOT EXISTS (SELECT 1 FROM catalogs c WHERE c.suppno = s.grno AND c.plantno = g.plantno AND "
    "c.deleted = 0)",
    // Reviews sit under a title of their reviewer, once per title and plant.
    "SELECT count(*) FROM reviews r WHERE NOT EXISTS (SELECT 1 FROM revucds t WHERE t.revuer = r.revuer AND "
    "t.revucd = r.revucd) OR NOT EXISTS (SELECT 1 FROM plants p WHERE p.plantno = r.plantno)",
    "SELECT count(*) FROM (SELECT revuer, revucd, plantno FROM reviews GROUP BY 1, 2, 3 HAVING count(*) > 1)",
    // Specimens: one per plant and number, unique accession numbers, batches that hold them.
    "SELECT count(*) FROM (SELECT plantno, specimenno FROM specimen GROUP BY 1, 2 HAVING count(*) > 1)",
    "SELECT count(*) FROM (SELECT mupper(gardref) FROM specimen WHERE deleted = 0 GROUP BY 1 HAVING count(*) "
    "> 1)",
    "SELECT count(*) FROM batches b WHERE b.batchqty < (SELECT coalesce(sum(smnsqty), 0) FROM specimen s "
    "WHERE "
    "s.batchno = b.batchno AND s.deleted = 0) OR NOT EXISTS (SELECT 1 FROM specimen s WHERE s.batchno = "
    "b.batchno AND s.plantno = b.plantno)",
    "SELECT count(*) FROM specimen s WHERE (s.batchno <> 0 AND NOT EXISTS (SELECT 1 FROM batches b WHERE "
    "b.batchno = s.batchno)) OR (s.spreeno <> 0 AND NOT EXISTS (SELECT 1 FROM sprees p WHERE p.spreeno = "
    "s.spreeno AND s.purchasedt BETWEEN p.spreedtfr AND p.spreedtto))",
    "SELECT count(*) FROM specimen WHERE didnotgerm <> 0 AND perished = 0 OR (showto <> 0 AND showto < "
    "showfrom) "
    "OR ((perished <> 0 OR removed <> 0) AND showto = 0)",
    // Events: of a specimen that exists, with a known code.
    "SELECT count(*) FROM spevents e WHERE NOT EXISTS (SELECT 1 FROM specimen s WHERE s.plantno = e.plantno "
    "AND "
    "s.specimenno = e.specimenno) OR NOT EXISTS (SELECT 1 FROM cultures c WHERE c.culturecd = e.culturecd)",
    // Containers: known items, a fill row for every fill, one open fill per item.
    "SELECT count(*) FROM spevents e WHERE e.potcd <> 0 AND NOT EXISTS (SELECT 1 FROM pots p WHERE p.potcd = "
    "e.potcd AND e.potno BETWEEN 1 AND p.qty)",
    "SELECT count(*) FROM (SELECT potcd, potno, fillno FROM spevents WHERE potcd <> 0 UNION SELECT potcd, "
    "potno, "
    "fillno FROM multipot) f WHERE NOT EXISTS (SELECT 1 FROM potfills p WHERE p.potcd = f.potcd AND p.potno "
    "= "
    "f.potno AND p.fillno = f.fillno)",
    // (one open fill per item: a fill may hold several specimens)
    "SELECT count(*) FROM (SELECT potcd, potno FROM (SELECT potcd, potno, fillno FROM spevents WHERE potcd "
    "<> 0 "
    "AND outdate = '' AND multino = 0 UNION ALL SELECT potcd, potno, fillno FROM multipot WHERE outdate = "
    "'') "
    "GROUP BY 1, 2 HAVING count(DISTINCT fillno) > 1)",
    "SELECT count(*) FROM spevents e WHERE e.multino <> 0 AND e.potsused <> (SELECT count(*) FROM multipot m "
    "WHERE m.multino = e.multino AND m.outdate = '')",
    // A specimen's stays follow each other; an item's fills follow each other in date order.
    "SELECT count(*) FROM spevents a JOIN spevents b ON b.plantno = a.plantno AND b.specimenno = "
    "a.specimenno AND "
    "b.potcd <> 0 AND b.recno <> a.recno AND b.eventdt >= a.eventdt WHERE a.potcd <> 0 AND (a.outdate = '' "
    "OR "
    "a.outdate > b.eventdt OR a.outdate < a.eventdt)",
    "SELECT count(*) FROM spevents a JOIN spevents b ON b.potcd = a.potcd AND b.potno = a.potno AND b.fillno "
    "> "
    "a.fillno WHERE a.potcd <> 0 AND (a.outdate = '' OR a.outdate > b.eventdt)",
    // Photos: links to photos that exist, marked plants and specimens that exist.
    "SELECT count(*) FROM picheads WHERE (oleflag IN ('L', 'M') AND NOT EXISTS (SELECT 1 FROM paths p WHERE "
    "p.pathcd = picheads.picpathcd)) OR (oleflag = 'W' AND picpathcd <> 0)",
    "SELECT count(*) FROM (SELECT picno FROM plantpic UNION ALL SELECT picno FROM gardpics UNION ALL SELECT "
    "picno FROM potpics UNION ALL SELECT picno FROM picdets) l WHERE NOT EXISTS (SELECT 1 FROM picheads h "
    "WHERE "
    "h.picno = l.picno)",
    "SELECT count(*) FROM (SELECT plantno FROM plantpic WHERE mainpic <> 0 GROUP BY 1 HAVING count(*) > 1)",
    "SELECT count(*) FROM (SELECT plantno, picno FROM plantpic GROUP BY 1, 2 HAVING count(*) > 1)",
    "SELECT count(*) FROM (SELECT plantno, specimenno FROM plantpic UNION ALL SELECT plantno, specimenno "
    "FROM "
    "picdets) l WHERE l.specimenno <> 0 AND NOT EXISTS (SELECT 1 FROM specimen s WHERE s.plantno = l.plantno "
    "AND "
    "s.specimenno = l.specimenno)",
    "SELECT count(*) FROM gardpics g WHERE NOT EXISTS (SELECT 1 FROM gnareas a WHERE a.grno = g.grno AND "
    "a.gnareacd = g.gnareacd AND a.sectioner = 0)",
    "SELECT count(*) FROM (SELECT picno, grno, gnareacd FROM gardpics GROUP BY 1, 2, 3 HAVING count(*) > 1)",
    "SELECT count(*) FROM picdets WHERE x1 > x2 OR y1 > y2 OR NOT EXISTS (SELECT 1 FROM plants p WHERE "
    "p.plantno = picdets.plantno)",
    "SELECT count(*) FROM potpics l WHERE NOT EXISTS (SELECT 1 FROM potfills f WHERE f.potcd = l.potcd AND "
    "f.potno = l.potno AND f.fillno = l.fillno)",
};

// The rules a database breaks, each with the number of rows that break it.
inline QStringList brokenDataRules(const db::Database& d)
{
    QStringList out;
    for (const char* sql : kDataRules) {
        const int n = d.scalar(QString::fromLatin1(sql)).toInt();
        if (n)
            out << QStringLiteral("%1 rows: %2").arg(n).arg(QString::fromLatin1(sql));
    }
    return out;
}

} // namespace mb::test
