#include "plantphotos/ListThumbnails.h"

#include "frame/Session.h"
#include "photostore/ImageTypes.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoRecord.h"
#include "photostore/ThumbnailPool.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace mb::plantphotos {

namespace {

struct Link {
    qint64 seq = 0;
    qint64 picno = 0;
    bool mainpic = false;
    qint64 recno = 0; // the photo's row
    bool stored = false;
    photostore::PhotoRecord photo;
};

} // namespace

ListThumbs listThumbs(const Session& s, const photostore::PhotoFinder& finder, const QString& thumbFolder,
                      const QStringList& texts, const QVector<qint64>& plantnos)
{
    ListThumbs out;
    QVector<qint64> wanted;
    for (qint64 p : plantnos)
        if (!s.isNoRecord(p) && p > 0)
            wanted << p;
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    if (wanted.isEmpty())
        return out;

    // Each plant's disk photos in one query, through the plant and photo indexes.
    const bool withStored =
        s.FieldPIC && s.data().hasField(QStringLiteral("picheads"), QStringLiteral("strpic"));
    QHash<qint64, QVector<Link>> links;
    db::Statement st = s.data().prepare(
        QStringLiteral("SELECT l.plantno, l.seq, l.picno, l.mainpic, h.recno, h.picpathcd, h.picfname, "
                       "h.picftype, ") +
        (withStored ? QStringLiteral("length(h.strpic) > 0") : QStringLiteral("0")) +
        QStringLiteral(
            " FROM json_each(?) j JOIN plantpic l ON l.plantno = j.value AND l.deleted = 0 "
            "JOIN picheads h ON h.picno = l.picno AND h.deleted = 0 AND upper(trim(h.oleflag)) = 'L' "
            "ORDER BY l.plantno, l.picno, l.recno, h.recno"));
    st.bind(1, photostore::numberList(wanted));
    qint64 lastPlant = -1, lastPicno = -1;
    while (st.next()) {
        const qint64 plantno = st.integer(0);
        Link l;
        l.seq = st.integer(1);
        l.picno = st.integer(2);
        if (plantno == lastPlant && l.picno == lastPicno)
            continue; // the first row of a photo number only
        lastPlant = plantno;
        lastPicno = l.picno;
        l.mainpic = st.integer(3) != 0;
        l.recno = st.integer(4);
        l.photo.recno = l.recno;
        l.photo.picno = l.picno;
        l.photo.picpathcd = st.integer(5);
        l.photo.picfname = st.text(6);
        l.photo.picftype = st.text(7);
        l.photo.oleflag = QStringLiteral("L");
        l.stored = st.integer(8) != 0;
        links[plantno] << l;
    }

    QSet<QString> thumbs;
    if (!thumbFolder.isEmpty())
        for (const QString& name : QDir(thumbFolder).entryList(QDir::Files))
            thumbs.insert(name);
    QHash<qint64, bool> usable; // picno -> has a thumbnail or a file
    for (int i = 0; i < plantnos.size(); ++i) {
        const auto it = links.constFind(plantnos[i]);
        if (it == links.cend())
            continue;
        for (const Link& l : *it) {
            ListThumb e{QString(), l.seq, l.picno, texts.value(i), l.recno, l.mainpic, plantnos[i]};
            if (l.stored) {
                e.thumbFile = QStringLiteral("STRPIC");
            } else {
                const QString name = QString::number(l.picno) + QStringLiteral("-100.jpg");
                e.thumbFile = thumbFolder + name;
                auto known = usable.constFind(l.picno);
                if (known == usable.cend())
                    known = usable.insert(l.picno, thumbs.contains(name) || finder.find(l.photo).found());
                if (!*known) {
                    ++out.badPicCount;
                    continue;
                }
            }
            out.entries << e;
        }
    }
    return out;
}

std::unique_ptr<photostore::ThumbnailPool>
thumbnailPool(const Session& s, const QString& folder, std::shared_ptr<const photostore::PhotoFinder> finder)
{
    if (folder.isEmpty())
        return nullptr;
    photostore::ThumbnailSetup setup;
    setup.folder = folder;
    setup.finder = std::move(finder);
    setup.types = photostore::ImageTypes::fromDatabase(s.data());
    return std::make_unique<photostore::ThumbnailPool>(setup);
}

ThumbGrid thumbGrid(int width, int height)
{
    return {std::max(width / 98, 1), std::max(height / 115, 1)};
}

int pageStartOf(int now, int cells)
{
    cells = std::max(cells, 1);
    const int x = now / cells;
    if (x == 0)
        return 1;
    if (now == x * cells)
        return (x - 1) * cells + 1;
    return x * cells + 1;
}

QString pageText(int showfrom, int showto, int count)
{
    return QStringLiteral("%1 to %2 (of %3)").arg(showfrom).arg(showto).arg(count);
}

QString badPicsWarning(int count)
{
    if (count <= 0)
        return {};
    return QStringLiteral(
               "Errors found.\nUnable to make thumbnails and display %1 photos\n\nPossible reasons: \n"
               "Folder with photos has been moved\nFolder with photos no longer exists")
        .arg(count);
}

} // namespace mb::plantphotos
