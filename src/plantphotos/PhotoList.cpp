/*
 * Turns a plant's photo links into two parallel lists, the text lines and the thumbnail rows. One
 * joined query supplies both: each row is passed through kindTag and lineText for its line, and
 * through tilePicture for its thumbnail. Both lists are then sorted by seq in the same way.
 */
#include "plantphotos/PhotoList.h"

#include "photostore/ThumbFolder.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"

#include <QFileInfo>
#include <QStringBuilder>

#include <algorithm>

namespace mb::plantphotos {

namespace {

int photosetWidth()
{
    // Looked up once and kept for the run; 30 is used when the built-in schema lacks the field or
    // gives it no positive width.
    static const int width = [] {
        if (const db::TableDef* t = db::SchemaRegistry::builtin().table(QStringLiteral("photoset")))
            if (const db::FieldDef* f = t->field(QStringLiteral("photosetid")); f && f->width > 0)
                return f->width;
        return 30;
    }();
    return width;
}

QString tilePicture(const QString& kind, qint64 picno, const QString& thumbFolder)
{
    // Disk photos and unknown kinds depend on the thumbnail folder; the video and internet tiles
    // are bare names without a path.
    if (kind == u"L")
        return thumbFolder.isEmpty() ? QString() : thumbFolder + photostore::thumbnailFileName(picno);
    if (kind == u"M")
        return kVideoTile;
    if (kind == u"W")
        return kInternetTile;
    return thumbFolder.isEmpty() ? QString() : thumbFolder + kOtherTile;
}

} // namespace

// `kind` must already be trimmed and in capitals, since "l" would fall through to the blank tag.
// The area flags matter for disk photos only, and markedInArea only when inGardenArea is set.
QString kindTag(const QString& kind, bool hasRow, bool inGardenArea, bool markedInArea)
{
    if (!hasRow)
        return QStringLiteral("(blank )");
    if (kind == u"L") {
        if (!inGardenArea)
            return QStringLiteral("(Disk  )");
        return markedInArea ? QStringLiteral("(DiskGC)") : QStringLiteral("(DiskG )");
    }
    if (kind == u"M")
        return QStringLiteral("(Video )");
    if (kind == u"W")
        return QStringLiteral("(Web   )");
    return QStringLiteral("(blank )");
}

// Seq 7, tag "(DiskG )", main photo and title "Rose" give "  7 (DiskG )  **  Rose": 3 + 1 + 8 + 1
// + 4 + 1 = 18 characters stand before the title. The label part and the set name follow directly,
// so where they start depends on the title's length. A seq above 999 is not cut and shifts the
// rest.
QString lineText(const LineParts& p)
{
    const QString label = !p.hasLabelField ? QString()
                          : p.labelpic     ? QStringLiteral("(Lab) ")
                                           : QString(kLabelWidth, u' ');
    const int width = photosetWidth();
    // Padded to the field's width; a longer name is kept whole.
    const QString set =
        p.photoset.size() >= width ? p.photoset : p.photoset + QString(width - p.photoset.size(), u' ');
    return QString::number(p.seq).rightJustified(3, u' ') % u' ' % p.tag % u' ' %
           (p.mainpic ? QStringLiteral(" ** ") : QStringLiteral("    ")) % u' ' % p.title.trimmed() % label %
           set;
}

PhotoList buildPhotoList(const db::Database& db, qint64 plantno, const Filter& filter,
                         const QString& thumbFolder, bool storedPictures)
{
    PhotoList out;
    out.noPhotoText = filter.specimenNo > 0
                          ? QStringLiteral("No photos linked to Specimen:- ") + filter.accession.trimmed()
                          : QStringLiteral("No photos linked to this plant");
    // A column that the database lacks is replaced by a constant 0 in the SELECT, so the column
    // numbers read below hold either way.
    const bool hasLabel = db.hasField(QStringLiteral("plantpic"), QStringLiteral("labelpic"));
    const bool stored = storedPictures && db.hasField(QStringLiteral("picheads"), QStringLiteral("strpic"));

    // One joined read; the garden-area tests are correlated look-ups through
    // their picno tags.
    const QString sql =
        QStringLiteral(
            "SELECT l.recno, l.seq, l.picno, l.mainpic, %1, l.specimenno, h.recno, h.picfname, "
            "h.oleflag, h.phototitle, "
            "(SELECT ps.photosetid FROM photoset ps WHERE ps.photosetno = h.photosetno AND "
            "h.photosetno <> 0 AND ps.deleted = 0 ORDER BY ps.recno LIMIT 1), "
            "EXISTS (SELECT 1 FROM gardpics g WHERE g.picno = l.picno AND g.deleted = 0), "
            "EXISTS (SELECT 1 FROM picdets d WHERE d.picno = l.picno AND d.plantno = l.plantno AND "
            "d.deleted = 0), %2 "
            "FROM plantpic l "
            "LEFT JOIN picheads h ON h.recno = (SELECT min(x.recno) FROM picheads x WHERE x.picno = "
            "l.picno AND x.deleted = 0) "
            "WHERE l.deleted = 0 AND l.plantno = ? %3 ORDER BY l.picno, l.recno")
            .arg(hasLabel ? QStringLiteral("l.labelpic") : QStringLiteral("0"),
                 stored ? QStringLiteral("(h.strpic IS NOT NULL AND length(h.strpic) > 0)")
                        : QStringLiteral("0"),
                 filter.specimenNo > 0 ? QStringLiteral("AND l.specimenno = ?") : QString());
    db::Statement st = db.prepare(sql);
    st.bind(1, plantno);
    // The second placeholder is in the SQL only when the specimen clause was added, so this test
    // must match the one there.
    if (filter.specimenNo > 0)
        st.bind(2, filter.specimenNo);
    while (st.next()) {
        // The LEFT JOIN keeps a link whose photo row is gone, and a NULL row number is the sign of
        // it.
        const bool hasRow = !st.isNull(6);
        const QString kind = hasRow ? st.text(8).trimmed().toUpper() : QString();
        PhotoLine line;
        line.linkRecno = st.integer(0);
        line.seq = st.integer(1);
        line.picno = st.integer(2);
        line.specimenNo = st.integer(5);
        line.headRecno = hasRow ? st.integer(6) : 0;
        line.fname = st.text(7).trimmed().toUpper();
        line.kind = kind;
        line.text = lineText({line.seq, kindTag(kind, hasRow, st.integer(11) != 0, st.integer(12) != 0),
                              st.integer(3) != 0, hasRow ? st.text(9) : QString(), hasLabel,
                              st.integer(4) != 0, st.text(10)});
        out.lines.append(line);

        ThumbRow thumb;
        thumb.picture = tilePicture(kind, line.picno, thumbFolder);
        thumb.seq = line.seq;
        thumb.picno = line.picno;
        thumb.storedRecno = st.integer(13) != 0 ? line.headRecno : 0;
        thumb.madeOnDemand = kind == u"L" && !thumb.picture.isEmpty() && !QFileInfo::exists(thumb.picture);
        out.thumbs.append(thumb);
    }
    // Stable sorts keep the query's order, by photo and then link number, among equal seq values.
    // Both lists start in that order and use the same key, so line i and thumbnail i belong to the
    // same link.
    std::stable_sort(out.lines.begin(), out.lines.end(),
                     [](const PhotoLine& a, const PhotoLine& b) { return a.seq < b.seq; });
    std::stable_sort(out.thumbs.begin(), out.thumbs.end(),
                     [](const ThumbRow& a, const ThumbRow& b) { return a.seq < b.seq; });
    return out;
}

} // namespace mb::plantphotos
