// One plant with 1,000 photo links (some to its specimens, some videos and
// internet photos) and a web project of three pages, the middle one holding
// 1,000 of that plant's photos: the photo manager's and the placing's worst
// cases. Only in databases of 10,000 plants or more, so the small checked
// database keeps its sizes.

#include "World.h"

namespace mb::bench {

namespace {

constexpr int kLinks = 1000;
// The number is used as it stands, not looked up, so no other web project may hold it.
constexpr int kProject = 5;

} // namespace

void addBigPlant(World& w)
{
    if (w.n.plants < 10000)
        return;
    // A generator of its own with a fixed seed, so draws added here leave the rows of the other
    // parts as they are.
    Rng rnd(0xb16);
    int plant = 0;
    // Takes the first plant from number 2 on with three or more specimens; the loop ends once one
    // is found.
    for (int p = 2; p < w.specimensOfPlant.size() && plant == 0; ++p)
        if (w.specimensOfPlant[p] >= 3)
            plant = p;
    // Disk photos and videos below are put in folder 1, so at least one folder has to exist.
    if (plant == 0 || w.n.folders < 1)
        return;
    const qint64 firstPicno =
        w.d.scalar(QStringLiteral("SELECT coalesce(max(picno), 0) + 1 FROM picheads")).toLongLong();
    // New links go after the plant's present ones: with a highest seq of 7 they take 8 to 1007,
    // and with no links they start at 1.
    const qint64 firstSeq =
        w.d.scalar(QStringLiteral("SELECT coalesce(max(seq), 0) + 1 FROM plantpic WHERE plantno = ?"),
                   {plant})
            .toLongLong();
    Inserter heads(
        w.d, "picheads",
        {"picno", "picpathcd", "picfname", "picftype", "oleflag", "phototitle", "photodesc", "picdate"});
    Inserter plantpic(w.d, "plantpic", {"plantno", "picno", "seq", "mainpic", "labelpic", "specimenno"});
    QVector<qint64> disk;
    for (int i = 0; i < kLinks; ++i) {
        const qint64 picno = firstPicno + i;
        // In every twenty photos one is a video, one an internet photo and 18 are disk photos, so
        // 1,000 links give 50, 50 and 900.
        const QChar ole = i % 20 == 0 ? QChar('M') : i % 20 == 1 ? QChar('W') : QChar('L');
        const bool web = ole == QLatin1Char('W');
        heads.row({picno, web ? 0 : 1,
                   web ? QStringLiteral("https://www.example.org/big/IMG_%1.jpg").arg(picno)
                       : QStringLiteral("%1_BIG_%2").arg(ole == QLatin1Char('M') ? "MOV" : "IMG").arg(picno),
                   web                       ? ""
                   : ole == QLatin1Char('M') ? "mp4"
                                             : "jpg",
                   QString(ole), QStringLiteral("%1 %2").arg(w.plantTitle(plant)).arg(i + 1).left(60),
                   rnd.chance(20) ? noteText(rnd, 0, 1) : QString(), dateText(rnd.date(2010, 2024))});
        // Every fifth link names one of the plant's specimens, and 0 leaves the link to the plant
        // alone. As 20 is a multiple of 5, all videos fall on a specimen and no internet photo
        // does.
        plantpic.row({plant, picno, firstSeq + i, false, false,
                      i % 5 == 0 ? rnd.between(1, w.specimensOfPlant[plant]) : 0});
        if (ole == QLatin1Char('L'))
            disk << picno;
    }
    w.counted(heads);
    w.counted(plantpic);

    Inserter project(w.d, QStringLiteral("wpheds"), {"projno", "websitecd", "projtitle"});
    project.row({kProject, "big_plant", QStringLiteral("All of %1").arg(w.plantTitle(plant)).left(60)});
    Inserter pages(w.d, QStringLiteral("wpagdets"), {"projno", "wspageno", "pageseq", "pagetitle"});
    Inserter dets(w.d, QStringLiteral("wpdets"), {"projno", "wspageno", "wspicno", "seq", "plantno"});
    for (int p = 1; p <= 3; ++p)
        pages.row({kProject, p, p, QStringLiteral("Part %1").arg(p)});
    for (int i = 0; i < 10 && i < disk.size(); ++i) {
        dets.row({kProject, 1, disk[i], i + 1, plant});
        dets.row({kProject, 3, disk[disk.size() - 1 - i], i + 1, plant});
    }
    // The 900 disk photos don't fill 1,000 places, so the index wraps: places 901 to 1000 show the
    // first 100 photos again, under their own seq.
    for (int i = 0; i < kLinks; ++i)
        dets.row({kProject, 2, disk[i % disk.size()], i + 1, plant});
    w.counted(project);
    w.counted(pages);
    w.counted(dets);
}

} // namespace mb::bench
