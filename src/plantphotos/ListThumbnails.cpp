/*
 * Builds the list of disk photos for a list of plants, in parts, so that a window can draw before
 * everything is read. Each part takes the next run of plant lines, fetches their photos in one
 * query and turns them into entries in line order, leaving out photos with neither a thumbnail nor
 * a file. State carries the read position and three caches from part to part: photos per plant,
 * the verdict per photo number, and the thumbnail folder's listing. listThumbs runs the same
 * builder to its end.
 */
#include "plantphotos/ListThumbnails.h"

#include "frame/Session.h"
#include "photostore/ImageTypes.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoRecord.h"
#include "photostore/ThumbnailPool.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#include <dirent.h>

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

struct ListThumbsBuilder::State {
    const Session& s;
    const photostore::PhotoFinder& finder;
    QString folder;
    QStringList texts;
    QVector<qint64> plantnos;
    bool withStored = false;
    int next = 0;                       // the next line to read
    QHash<qint64, QVector<Link>> links; // plantno -> its disk photos, for the plants read so far
    QHash<qint64, bool> usable;         // picno -> has a thumbnail or a file
    std::optional<QSet<qint64>> thumbs; // the photo numbers of the folder's thumbnails, once listed
    int lookedFor = 0;                  // thumbnails looked for one by one

    // Until the folder is listed, each question costs one file test, counted in lookedFor;
    // afterwards the set of numbers answers without touching the disk.
    bool hasThumb(qint64 picno, const QString& name)
    {
        if (folder.isEmpty())
            return false;
        if (thumbs)
            return thumbs->contains(picno);
        ++lookedFor;
        return QFileInfo(folder + name).isFile();
    }
    // The photo numbers of the folder's "<picno>-100.jpg" files, from one
    // reading of the folder: no stat, no name kept.
    void listFolder()
    {
        // Set before the folder is opened, so that a missing or unreadable folder leaves an empty
        // listing, not an absent one, and is not tried again.
        thumbs.emplace();
        DIR* dir = folder.isEmpty() ? nullptr : ::opendir(QFile::encodeName(folder).constData());
        if (!dir)
            return;
        while (const dirent* e = ::readdir(dir)) {
            // Some file systems give DT_UNKNOWN as the type, so it is let through and the name
            // alone decides.
            if (e->d_type != DT_REG && e->d_type != DT_LNK && e->d_type != DT_UNKNOWN)
                continue;
            const char* c = e->d_name;
            if (*c == '0') // no photo number is written with a leading zero
                continue;
            qint64 n = 0;
            int digits = 0;
            // Eighteen digits always fit in a qint64. "1234-100.jpg" gives n = 1234 and leaves c
            // at "-100.jpg", a match; "1234-200.jpg", or a name with a nineteenth digit, leaves
            // another rest and is passed over.
            for (; *c >= '0' && *c <= '9' && digits < 18; ++c, ++digits)
                n = n * 10 + (*c - '0');
            if (digits > 0 && std::strcmp(c, "-100.jpg") == 0)
                thumbs->insert(n);
        }
        ::closedir(dir);
    }
    // The disk photos of the plants of lines [from, to) not read before, in
    // one query through the plant and photo indexes.
    void readLinks(int from, int to)
    {
        QVector<qint64> wanted;
        for (int i = from; i < to; ++i) {
            const qint64 p = plantnos[i];
            if (!s.isNoRecord(p) && p > 0 && !links.contains(p))
                wanted << p;
        }
        std::sort(wanted.begin(), wanted.end());
        wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
        if (wanted.isEmpty())
            return;
        // A plant gets its entry even when the query finds no photo for it, so a later line with
        // the same plant does not query again.
        for (qint64 p : std::as_const(wanted))
            links.insert(p, {});
        db::Statement st = s.data().prepare(
            QStringLiteral("SELECT l.plantno, l.seq, l.picno, l.mainpic, h.recno, h.picpathcd, h.picfname, "
                           "h.picftype, ") +
            (withStored ? QStringLiteral("length(h.strpic) > 0") : QStringLiteral("0")) +
            QStringLiteral(
                " FROM json_each(?) j JOIN plantpic l ON l.plantno = j.value AND l.deleted = 0 "
                "JOIN picheads h ON h.picno = l.picno AND h.deleted = 0 AND upper(trim(h.oleflag)) = 'L' "
                "ORDER BY l.plantno, l.picno, l.recno, h.recno"));
        st.bind(1, photostore::numberList(wanted));
        // Wanted plants are above 0, so -1 cannot match the first row. The ordering puts repeated
        // rows of one plant and photo next to each other, so comparing with the previous row is
        // enough to drop them, and the lowest link and photo row numbers win.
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
    }
};

ListThumbsBuilder::ListThumbsBuilder(const Session& s, const photostore::PhotoFinder& finder,
                                     QString thumbFolder, QStringList texts, QVector<qint64> plantnos)
    : d_(std::make_unique<State>(State{
          s, finder, std::move(thumbFolder), std::move(texts), std::move(plantnos), false, 0, {}, {}, {}, 0}))
{
    // When false, readLinks selects a constant 0 as its last column, so the column numbers stay
    // the same and no photo counts as stored.
    d_->withStored = s.FieldPIC && s.data().hasField(QStringLiteral("picheads"), QStringLiteral("strpic"));
}

ListThumbsBuilder::~ListThumbsBuilder() = default;

bool ListThumbsBuilder::complete() const
{
    return d_->next >= d_->plantnos.size();
}

void ListThumbsBuilder::buildTo(int rows)
{
    // buildSome gives false after the part that reads the last lines, so the loop ends even when
    // fewer than `rows` entries exist.
    while (list_.entries.size() < rows && buildSome(kFirstLines)) {
    }
}

bool ListThumbsBuilder::buildSome(int lines)
{
    State& d = *d_;
    if (complete())
        return false;
    // The listing takes a call by itself and leaves `next` where it was; true tells the caller to
    // call again for the lines.
    if (!d.thumbs && lines > kFirstLines) {
        d.listFolder(); // a part of its own
        return true;
    }
    if (!d.thumbs && d.lookedFor >= kLookedForAlone)
        d.listFolder();
    const int from = d.next;
    // The sum is made in 64 bits because `lines` may be the largest int, as listThumbs passes.
    // With 100 plants, from = 64 and lines = 64, `to` becomes 100. A count below 1 is taken as 1,
    // so each such call moves on.
    const int to = int(std::min<qint64>(qint64(from) + std::max(lines, 1), d.plantnos.size()));
    d.readLinks(from, to);
    for (int i = from; i < to; ++i) {
        const auto it = d.links.constFind(d.plantnos[i]);
        if (it == d.links.cend())
            continue;
        for (const Link& l : *it) {
            ListThumb e{QString(), l.seq, l.picno, d.texts.value(i), l.recno, l.mainpic, d.plantnos[i]};
            if (l.stored) {
                e.thumbFile = QStringLiteral("STRPIC");
            } else {
                const QString name = QString::number(l.picno) + QStringLiteral("-100.jpg");
                e.thumbFile = d.folder + name;
                auto known = d.usable.constFind(l.picno);
                // The finder searches only for a photo without a thumbnail, and each number is
                // settled once. A photo left out under two listed plants still counts twice in
                // badPicCount.
                if (known == d.usable.cend())
                    known =
                        d.usable.insert(l.picno, d.hasThumb(l.picno, name) || d.finder.find(l.photo).found());
                if (!*known) {
                    ++list_.badPicCount;
                    continue;
                }
            }
            list_.entries << e;
        }
    }
    d.next = to;
    return !complete();
}

ListThumbs listThumbs(const Session& s, const photostore::PhotoFinder& finder, const QString& thumbFolder,
                      const QStringList& texts, const QVector<qint64>& plantnos)
{
    ListThumbsBuilder b(s, finder, thumbFolder, texts, plantnos);
    while (b.buildSome(std::numeric_limits<int>::max())) {
    }
    return b.take();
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
