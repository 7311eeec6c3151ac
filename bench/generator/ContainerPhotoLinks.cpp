// More photos of container fills than the photo part gives, for the
// container photo browser's timings: disk photos of the database linked to
// further fills until there are 5,000 links, and one fill of 45 photos (two
// pages and a part). Photos already linked to a fill are not linked to it
// again; the photo files are those of the photo records.

#include "World.h"

#include <QSet>

namespace mb::bench {

void addContainerPhotoLinks(World& w)
{
    constexpr int kLinks = 5000;
    constexpr int kBigFill = 45;
    if (w.fills.isEmpty())
        return;
    Rng rnd(43);
    QVector<qint64> photos;
    for (const QVariantList& r : w.d.rows(
             QStringLiteral("SELECT picno FROM picheads WHERE deleted = 0 AND oleflag = 'L' ORDER BY picno")))
        photos << r[0].toLongLong();
    if (photos.size() < kBigFill)
        return;
    QHash<QString, int> seqOf; // fill: its highest seq
    QSet<QString> linked;      // fill and photo
    const auto fillKey = [](qint64 c, qint64 p, qint64 f) {
        return QStringLiteral("%1/%2/%3").arg(c).arg(p).arg(f);
    };
    int links = 0;
    for (const QVariantList& r :
         w.d.rows(QStringLiteral("SELECT potcd, potno, fillno, picno, seq FROM potpics"))) {
        const QString fill = fillKey(r[0].toLongLong(), r[1].toLongLong(), r[2].toLongLong());
        seqOf[fill] = std::max(seqOf.value(fill), r[4].toInt());
        linked.insert(fill + QLatin1Char(':') + r[3].toString());
        ++links;
    }
    Inserter potpics(w.d, "potpics", {"potcd", "potno", "fillno", "picno", "seq", "mainpic"});
    const auto link = [&](const Fill& f, qint64 picno) {
        const QString fill = fillKey(f.potcd, f.potno, f.fillno);
        const QString both = fill + QLatin1Char(':') + QString::number(picno);
        if (linked.contains(both))
            return false;
        linked.insert(both);
        const int seq = ++seqOf[fill];
        potpics.row({f.potcd, f.potno, f.fillno, picno, seq, seq == 1});
        ++links;
        return true;
    };
    const Fill& big = w.fills.first();
    for (int i = 0; seqOf.value(fillKey(big.potcd, big.potno, big.fillno)) < kBigFill; ++i)
        link(big, photos[i]);
    while (links < kLinks)
        link(w.fills[rnd.below(int(w.fills.size()))], photos[rnd.below(int(photos.size()))]);
    w.counted(potpics);
}

} // namespace mb::bench
