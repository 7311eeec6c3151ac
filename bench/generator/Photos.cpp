// Photographers, locations, photo sets, the photo folders and photo records,
// and their links to plants, garden areas and container fills, with the
// rectangles that mark plants on garden and container photos.

#include "World.h"

#include "platform/db/DbError.h"
#include "platform/paths/PathMap.h"

#include <QDir>
#include <QSet>

namespace mb::bench {

namespace {

const char* const kSeasons[] = {"in spring", "in early summer", "in high summer", "in autumn", "in winter"};

// A rectangle inside the photo at the editor's scale, left above right.
QVariantList rectangle(Rng& rnd)
{
    // The starting corner leaves room for the smallest size, so even after cutting at 640 and 480
    // a rectangle is at least 20 wide and 20 high. From x1 = 560 with a width of 200 it ends at
    // 640, leaving 80.
    const int x1 = rnd.between(10, 560), y1 = rnd.between(40, 420);
    return {x1, y1, std::min(640, x1 + rnd.between(20, 200)), std::min(480, y1 + rnd.between(20, 160))};
}

} // namespace

// Only builds the path and creates nothing; the folders are made by makeBenchPhotoFiles. Folder 3
// becomes "Photos/Garden 3/" below the given one.
QString benchPhotoFolder(const QString& folder, int pathcd)
{
    return QDir(folder).filePath(QStringLiteral("Photos/Garden %1/").arg(pathcd));
}

// Each photo number gets one picheads row and, depending on its kind, links to a plant, a garden
// area or a container fill. Needs the specimens from planSpecimens, the places and areas from
// addPeople, and the container fills in w, all complete before it runs.
void addPhotos(World& w)
{
    Rng rnd(16);
    const Sizes& n = w.n;
    Inserter photographers(w.d, "photogrs", {"picowner", "picownerna", "piccredits"});
    for (int i = 1; i <= 10; ++i)
        photographers.row({i, QStringLiteral("%1 %2").arg(kFirstNames[(i * 3) % 30], kSurnames[(i * 5) % 30]),
                           i % 3 ? QString() : QStringLiteral("Photo: %1").arg(kSurnames[(i * 5) % 30])});
    w.counted(photographers);
    Inserter locations(w.d, "locatns", {"locationno", "locationna", "loctext", "locatgrno"});
    // The first ten are public gardens with no gardener. The rest belong to gardeners; with ten or
    // more of them, name and number match the same person, because addPeople picks first names by
    // the same index.
    for (int i = 1; i <= 20; ++i)
        locations.row({i,
                       i <= 10 ? QStringLiteral("%1 Botanic Garden").arg(kTowns[(i * 7) % 30])
                               : QStringLiteral("Garden of %1").arg(kFirstNames[(i - 11) % 30]),
                       QString(), i <= 10 ? 0 : w.gardeners[(i - 11) % w.gardeners.size()]});
    w.counted(locations);
    Inserter sets(w.d, "photoset", {"photosetno", "photosetid", "photosetde", "settype"});
    // Sets 1 to 6 have type "P" and 7 to 10 type "T". The photo rows below draw photosetno and
    // talksetno from exactly these ranges, so the split must change in both places.
    for (int i = 1; i <= 10; ++i)
        sets.row({i,
                  i <= 6 ? QStringLiteral("%1 photos").arg(kWordsA[i]) : QStringLiteral("Talk %1").arg(i - 6),
                  QString(), i <= 6 ? "P" : "T"});
    w.counted(sets);

    // Folders are real folders below the database folder, stored as the path layer writes them.
    Inserter paths(w.d, "paths",
                   {"pathcd", "picpath", "pathp", "mainpathp", "lastdttime", "lastgrno", "lastareacd"});
    // A folder that the path layer cannot express stops the run, since its photos could not be
    // found again. The month is 1 + f % 9, which stays a single digit after the fixed 0: folder 8
    // gives 9, folder 9 gives 1.
    for (int f = 1; f <= n.folders; ++f) {
        const QString stored = paths::toStored(w.drives, benchPhotoFolder(w.folder, f));
        if (stored.isEmpty())
            throw db::DbError(
                db::code::FileNotFound,
                QStringLiteral("The folder %1 has no stored form.").arg(benchPhotoFolder(w.folder, f)),
                QStringLiteral("addPhotos"));
        paths.row({f, stored, true, f == 1, QStringLiteral("2024-0%1-01T10:00:00").arg(1 + f % 9), 0, 0});
    }
    w.counted(paths);

    Inserter heads(w.d, "picheads",
                   {"picno", "picpathcd", "picfname", "picftype", "oleflag", "phototitle", "photodesc",
                    "picdate", "picmethod", "picowner", "locationno", "photosetno", "talksetno"});
    Inserter plantpic(w.d, "plantpic", {"plantno", "picno", "seq", "mainpic", "labelpic", "specimenno"});
    Inserter gardpics(w.d, "gardpics", {"picno", "grno", "gnareacd", "seq", "mainpic"});
    Inserter potpics(w.d, "potpics", {"potcd", "potno", "fillno", "picno", "seq", "mainpic"});
    Inserter rects(w.d, "picdets",
                   {"picno", "plantno", "specimenno", "grno", "gnareacd", "x1", "y1", "x2", "y2"});
    // Photos linked to each plant so far, by plant number from 1. The two maps below do the same
    // for areas and container fills.
    QVector<int> photosOf(n.plants + 1);
    QHash<qint64, int> areaSeq, fillSeq;
    // Numbers the photos of a plant from 1 in the order they are linked. The first becomes the
    // main picture, and only that one may also be the label picture, so a plant has at most one of
    // either.
    auto linkPlant = [&](int p, int picno, int specimenno) {
        const int seq = ++photosOf[p];
        plantpic.row({p, picno, seq, seq == 1, seq == 1 && rnd.chance(10), specimenno});
    };
    for (int i = 1; i <= n.photos; ++i) {
        // Of a hundred draws, 0 to 79 show a plant, 80 to 94 a garden area and 95 to 99 a
        // container fill. Without fills, every photo shows a plant.
        const int kind = rnd.below(100);
        // This one draw sets both the ole flag and the method: 98 gives 'M' and 99 gives 'W'. Both
        // lie above 90, so those records get an empty picmethod.
        const int how = rnd.below(100);
        const QChar ole = how < 98 ? QChar('L') : how < 99 ? QChar('M') : QChar('W');
        QString title;
        if (kind < 80 || w.fills.isEmpty()) {
            const int p = rnd.between(1, n.plants);
            title = w.plantTitle(p);
            // Specimens of a plant are numbered from 1 without gaps, so any number up to the count
            // exists. 0 names no specimen.
            const int specimens = w.specimensOfPlant[p];
            linkPlant(p, i, specimens && rnd.chance(20) ? rnd.between(1, specimens) : 0);
        } else if (kind < 95) {
            const int grno = w.gardeners[rnd.below(int(w.gardeners.size()))];
            int area = 0;
            // Area 1 is a heading and lies outside the range; the loop skips the other heading.
            do
                area = rnd.between(2, n.areasPerGardener);
            while (area == n.areasPerGardener / 2);
            title = QStringLiteral("Area %1 %2").arg(area).arg(rnd.pick(kSeasons));
            const int seq = ++areaSeq[World::key(grno, area)];
            gardpics.row({i, grno, area, seq, seq == 1});
            // The plants marked on it are plants of the area, and its photos too.
            const QVector<int> here = w.plantsIn.value(World::key(grno, area));
            QSet<int> marked;
            for (int r = here.isEmpty() ? 0 : rnd.between(1, 4); r > 0; --r) {
                const int p = here[rnd.below(int(here.size()))];
                // A plant may be here through its second placement, while its specimens are at the
                // first. A specimen is named only where it really stands.
                const bool located = w.placeOf[p].grno == grno && w.placeOf[p].code == area;
                const int specimen = located && w.specimensOfPlant[p] && rnd.chance(40)
                                         ? rnd.between(1, w.specimensOfPlant[p])
                                         : 0;
                rects.row(QVariantList{i, p, specimen, grno, area} + rectangle(rnd));
                // The same plant can be marked several times on one photo, but is linked to it
                // once. Otherwise its photo numbering would count this picture twice.
                if (!marked.contains(p))
                    linkPlant(p, i, 0);
                marked.insert(p);
            }
        } else {
            const Fill& f = w.fills[rnd.below(int(w.fills.size()))];
            const Specimen& s = w.specimens[f.specimen];
            title = QStringLiteral("C#%1 item %2").arg(f.potcd).arg(f.potno);
            // Photos are numbered within one fill. Container code and number are packed into one
            // value, 3 and 12 giving 30012, which needs potno below 10000.
            const int seq = ++fillSeq[World::key(f.potcd * 10000 + f.potno, f.fillno)];
            potpics.row({f.potcd, f.potno, f.fillno, i, seq, seq == 1});
            // The five leading values and four corners must match the nine columns of picdets in
            // order. The fill leads to its specimen by index, and that supplies plant, number and
            // place.
            rects.row(QVariantList{i, s.plant, s.no, s.grno, s.area} + rectangle(rnd));
        }
        // A web photo has no folder: it stores 0, its full address in the file name and an empty
        // type. The others store a name such as IMG_000042 with the type apart, which
        // makeBenchPhotoFiles joins again.
        const bool web = ole == QLatin1Char('W');
        heads.row({i, web ? 0 : rnd.between(1, n.folders),
                   web ? QStringLiteral("https://www.example.org/photos/IMG_%1.jpg").arg(i, 6, 10, QChar('0'))
                       : QStringLiteral("%1_%2")
                             .arg(ole == QLatin1Char('M') ? "MOV" : "IMG")
                             .arg(i, 6, 10, QChar('0')),
                   web                       ? ""
                   : ole == QLatin1Char('M') ? "mp4"
                                             : "jpg",
                   QString(ole), title.left(60), rnd.chance(10) ? noteText(rnd, 0, 1) : QString(),
                   dateText(rnd.date(2010, 2024)),
                   how < 70   ? "1"
                   : how < 90 ? "2"
                              : "",
                   rnd.chance(60) ? rnd.between(1, 10) : 0, rnd.chance(20) ? rnd.between(1, 20) : 0,
                   rnd.chance(5) ? rnd.between(1, 6) : 0, rnd.chance(3) ? rnd.between(7, 10) : 0});
    }
    w.counted(heads);
    w.counted(plantpic);
    w.counted(gardpics);
    w.counted(potpics);
    w.counted(rects);
}

} // namespace mb::bench
