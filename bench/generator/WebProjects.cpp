// Web projects: a garden tour of 1,000 photos on 50 pages (plant links,
// descriptions with named links, links around every description), a page of
// 100 photos, and a project of 1,000 placements on 20 pages.

#include "World.h"

namespace mb::bench {

namespace {

// These numbers are the projno that ties a project's pages, photos and links to its head row.
constexpr int kTour = 2, kBigPage = 3, kPlacements = 4;

} // namespace

// Takes its photos from the picture rows already in the database, so it has to run after the part
// that writes them. The plant numbers it draws run from 1 to the configured number of plants.
void addWebProjects(World& w)
{
    Rng rnd(0x7e6b);
    // The fixed order of the query makes an index into this list mean the same photo on each run.
    QVector<int> disk;
    for (const QVariantList& r : w.d.rows(
             QStringLiteral("SELECT picno FROM picheads WHERE deleted = 0 AND oleflag = 'L' ORDER BY picno")))
        disk << r[0].toInt();
    // The random picks below index into the list and need at least one entry.
    if (disk.isEmpty())
        return;
    Inserter heads(w.d, QStringLiteral("wpheds"),
                   {"projno", "websitecd", "projtitle", "websiteurl", "websitetxt", "gobackurl", "gobacktxt",
                    "showdates"});
    Inserter pages(w.d, QStringLiteral("wpagdets"), {"projno", "wspageno", "pageseq", "pagetitle"});
    Inserter dets(
        w.d, QStringLiteral("wpdets"),
        {"projno", "wspageno", "wspicno", "seq", "wpictitle", "wphotodesc", "plantno", "grno", "gnareacd"});
    Inserter urls(
        w.d, QStringLiteral("wpurls"),
        {"projno", "linkref", "webname", "webaddr", "prefixtxt", "beginall", "endall", "seqb", "seqe"});

    heads.row({kTour, "garden_tour", "A Year in the Garden", "https://www.mygarden.example",
               "Visit our garden", "https://www.gardenclub.example/members.html", "Back to the club", true});
    heads.row({kBigPage, "big_page", "One Hundred Roses", "", "", "", "", false});
    heads.row({kPlacements, "placements", "Every Border", "", "", "", "", false});

    // Five links, matching the numbers 1 to 5 drawn for the <LINKn> marks in descriptions. Link 1
    // carries the beginall flag and link 2 the endall flag.
    for (int r = 1; r <= 5; ++r)
        urls.row({kTour, QStringLiteral("<LINK%1>").arg(r), QStringLiteral("Nursery %1").arg(r),
                  QStringLiteral("https://nursery%1.example/plants.html").arg(r), "", r == 1 ? "Y" : "",
                  r == 2 ? "Y" : "", r, r});

    // The tour: 20 photos a page, every photo once.
    const int tour = std::min<int>(1000, int(disk.size()));
    for (int p = 1; p <= 50; ++p)
        pages.row(
            {kTour, p, p * 2, QStringLiteral("Month %1 in the %2 garden").arg(p).arg(rnd.pick(kWordsA))});
    // Photos fill one page after the other: i = 45 lands on page 3 at position 6. A photo gets
    // either a plant or a description.
    for (int i = 0; i < tour; ++i) {
        const bool plant = rnd.chance(50);
        const QString desc =
            plant ? QString()
            : rnd.chance(40)
                ? QStringLiteral("Seen at <LINK%1>\rwith %2").arg(rnd.between(1, 5)).arg(noteText(rnd, 0, 1))
                : noteText(rnd, 0, 2);
        dets.row({kTour, i / 20 + 1, disk[i], i % 20 + 1,
                  rnd.chance(30) ? QString() : QStringLiteral("Photo %1").arg(i), desc,
                  plant ? rnd.between(1, w.n.plants) : 0, 0, 0});
    }
    // One page of 100 photos.
    pages.row({kBigPage, 1, 1, "All of them"});
    // Drawn with repetition, so this works with fewer than 100 photos too.
    for (int i = 0; i < 100; ++i)
        dets.row({kBigPage, 1, disk[rnd.below(int(disk.size()))], i + 1, QString(), QString(), 0, 0, 0});
    // 1,000 placements on 20 pages, some photos more than once.
    for (int p = 1; p <= 20; ++p)
        pages.row({kPlacements, p, p, QStringLiteral("Border %1").arg(p)});
    // Here placements are dealt round the pages, which gives each 50: i = 45 goes to page 6 at
    // position 3.
    for (int i = 0; i < 1000; ++i)
        dets.row({kPlacements, i % 20 + 1, disk[rnd.below(int(disk.size()))], i / 20 + 1, QString(),
                  QString(), rnd.chance(30) ? rnd.between(1, w.n.plants) : 0, 0, 0});
    w.counted(heads);
    w.counted(pages);
    w.counted(dets);
    w.counted(urls);
}

} // namespace mb::bench
