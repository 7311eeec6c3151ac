// One gardener's garden of 5,000 photo links with one area of 1,000 (disk
// photos linked to its areas once more), and 5,000 disk photos without a
// date, their files kept: the garden photo browser's longest lists and its
// date scan. Only in databases of 10,000 plants or more, so the small
// checked database keeps its sizes.

#include "BenchDatabase.h"
#include "World.h"

#include <QSet>

namespace mb::bench {

namespace {

constexpr int kArea = 1000;
constexpr int kGarden = 5000;
constexpr int kUndated = 5000;
constexpr int kRectangles = 500;
constexpr int kMarkedPlants = 200;

} // namespace

void addBigGarden(World& w)
{
    if (w.n.plants < 10000)
        return;
    const db::Database& d = w.d;
    const qint64 grno = d.scalar(QStringLiteral("SELECT grno FROM gardpics WHERE deleted = 0 GROUP BY grno "
                                                "ORDER BY count(*) DESC, grno LIMIT 1"))
                            .toLongLong();
    QVector<qint64> areas; // the areas that take photos, in their order
    for (const QVariantList& r : d.rows(
             QStringLiteral("SELECT gnareacd FROM gnareas WHERE deleted = 0 AND grno = ? AND sectioner = 0 "
                            "ORDER BY seq, gnareacd"),
             {grno}))
        areas << r[0].toLongLong();
    QVector<qint64> disk;
    for (const QVariantList& r : d.rows(
             QStringLiteral("SELECT picno FROM picheads WHERE deleted = 0 AND oleflag = 'L' ORDER BY picno")))
        disk << r[0].toLongLong();
    if (grno == 0 || areas.size() < 2 || disk.size() < kArea)
        return;

    struct Links {
        QSet<qint64> photos;
        qint64 lastSeq = 0;
    };
    QVector<Links> links(areas.size());
    int inGarden = 0;
    for (const QVariantList& r :
         d.rows(QStringLiteral("SELECT gnareacd, picno, seq FROM gardpics WHERE deleted = 0 AND grno = ?"),
                {grno})) {
        ++inGarden;
        const qsizetype at = areas.indexOf(r[0].toLongLong());
        if (at < 0)
            continue;
        links[at].photos.insert(r[1].toLongLong());
        links[at].lastSeq = std::max(links[at].lastSeq, r[2].toLongLong());
    }
    Inserter gardpics(d, QStringLiteral("gardpics"), {"picno", "grno", "gnareacd", "seq", "mainpic"});
    // Each area takes disk photos it lacks, from its own place in the list.
    auto fill = [&](int at, int more) {
        Links& l = links[at];
        for (int i = 0; more > 0 && i < disk.size(); ++i) {
            const qint64 picno = disk[(i + at * 997) % disk.size()];
            if (l.photos.contains(picno))
                continue;
            ++l.lastSeq;
            gardpics.row({picno, grno, areas[at], l.lastSeq, l.lastSeq == 1});
            l.photos.insert(picno);
            --more;
            ++inGarden;
        }
    };
    fill(0, kArea - int(links[0].photos.size()));
    for (int at = 1; at < areas.size(); ++at)
        fill(at, std::max(0, (kGarden - inGarden) / int(areas.size() - at)));
    w.counted(gardpics);

    d.exec(QStringLiteral("UPDATE picheads SET picdate = NULL, picmethod = '' WHERE recno IN (SELECT recno "
                          "FROM picheads WHERE deleted = 0 AND oleflag = 'L' ORDER BY recno LIMIT ?)"),
           {kUndated});

    // One photo of the whole area with 500 rectangles over 200 of its plants,
    // every seventh tied to a specimen: the garden photo editor's worst case.
    const qint64 picno = d.scalar(QStringLiteral("SELECT max(picno) + 1 FROM picheads")).toLongLong();
    Inserter heads(d, QStringLiteral("picheads"),
                   {"picno", "picpathcd", "picfname", "picftype", "oleflag", "phototitle", "picdate"});
    heads.row({picno, 1, QString::fromLatin1(kRectanglePhoto), QStringLiteral("jpg"), QStringLiteral("L"),
               QStringLiteral("The whole garden"), QStringLiteral("2024-06-01")});
    w.counted(heads);
    Inserter photoArea(d, QStringLiteral("gardpics"), {"picno", "grno", "gnareacd", "seq", "mainpic"});
    photoArea.row({picno, grno, areas[0], links[0].lastSeq + 1, false});
    w.counted(photoArea);
    QVector<int> plants;
    for (int p = 1; p <= w.n.plants && plants.size() < kMarkedPlants; ++p)
        plants << p;
    Inserter rects(d, QStringLiteral("picdets"),
                   {"picno", "plantno", "specimenno", "grno", "gnareacd", "x1", "y1", "x2", "y2"});
    for (int i = 0; i < kRectangles; ++i) {
        const int p = plants[i % plants.size()];
        const int specimen = i % 7 == 0 && w.specimensOfPlant[p] ? 1 : 0;
        const int x1 = (i * 37) % 700, y1 = (i * 53) % 520;
        rects.row({picno, p, specimen, grno, areas[0], x1, y1, x1 + 20 + i % 80, y1 + 20 + i % 60});
    }
    w.counted(rects);
    Inserter plantpic(d, QStringLiteral("plantpic"), {"plantno", "picno", "seq"});
    for (int i = 0; i < plants.size(); ++i)
        plantpic.row({plants[i], picno, 900 + i});
    w.counted(plantpic);
}

} // namespace mb::bench
