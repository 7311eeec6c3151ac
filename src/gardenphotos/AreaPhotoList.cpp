/*
 * Builds the lines of a garden's photo list from the links in the database. areasToCover turns the
 * chosen row of the area list into area codes, buildAreaPhotoList reads the links of those areas
 * with one statement, and lineText sets each photo in fixed columns. rowText later formats a
 * single line again from the database, and foundFolder looks up the file behind a row. Row numbers
 * passed in count from 1, while the vectors underneath count from 0.
 */
#include "gardenphotos/AreaPhotoList.h"

#include "photostore/PhotoFinder.h"
#include "photostore/PhotoRecord.h"
#include "photostore/ThumbFolder.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"

#include <QFileInfo>
#include <QStringBuilder>

#include <algorithm>

namespace mb::gardenphotos {

namespace {

// The fallback serves when the built-in schema lacks the table or the field, or gives the field no
// width.
int fieldWidth(const char* table, const char* field, int fallback)
{
    if (const db::TableDef* t = db::SchemaRegistry::builtin().table(QString::fromLatin1(table)))
        if (const db::FieldDef* f = t->field(QString::fromLatin1(field)); f && f->width > 0)
            return f->width;
    return fallback;
}

// Kinds M and W come before the folder test, so they keep their tile even without a thumbnail
// folder. An L photo gets a file of its own by photo number; other kinds share one tile in that
// folder.
QString tilePicture(const QString& kind, qint64 picno, const QString& thumbFolder)
{
    if (kind == u"M")
        return kVideoTile;
    if (kind == u"W")
        return kInternetTile;
    if (thumbFolder.isEmpty())
        return {};
    if (kind == u"L")
        return thumbFolder + photostore::thumbnailFileName(picno);
    return thumbFolder + kOtherTile;
}

// Keeps the closing backslash: "D:\Photos\a.jpg" gives "D:\Photos\", and a name without a
// backslash gives an empty string.
QString folderOf(const QString& storedFile)
{
    const int cut = storedFile.lastIndexOf(u'\\');
    return cut < 0 ? QString() : storedFile.left(cut + 1);
}

// The columns are read by position, 0 to 13, so a change of order must be made in
// buildAreaPhotoList too. The join takes the lowest undeleted picheads record of a number, so
// duplicate photo rows do not repeat a link, and as a left join it keeps links without a photo row
// for the missing count.
const QString kSelect = QStringLiteral(
    "SELECT g.recno, g.gnareacd, g.seq, g.picno, h.recno, h.picfname, h.oleflag, h.picdate, h.phototitle, "
    "h.picpathcd, h.picftype, "
    "(SELECT ps.photosetid FROM photoset ps WHERE ps.photosetno = h.photosetno AND h.photosetno <> 0 AND "
    "ps.deleted = 0 ORDER BY ps.recno LIMIT 1), "
    "EXISTS (SELECT 1 FROM picdets d WHERE d.picno = g.picno AND d.deleted = 0), %1 "
    "FROM gardpics g LEFT JOIN picheads h ON h.recno = (SELECT min(x.recno) FROM picheads x WHERE x.picno = "
    "g.picno AND x.deleted = 0) "
    "WHERE g.deleted = 0 AND g.grno = ? AND g.gnareacd IN (SELECT value FROM json_each(?)) "
    "ORDER BY g.gnareacd, g.seq, g.recno");

} // namespace

QString areaPhotoSelect(bool storedPictures)
{
    return kSelect.arg(storedPictures ? QStringLiteral("(h.strpic IS NOT NULL AND length(h.strpic) > 0)")
                                      : QStringLiteral("0"));
}

bool isHeading(const PickList& area, int row)
{
    if (row < 1 || row > area.size())
        return false;
    const PickRow& r = area.at(row - 1);
    // The heading flag is the second extra value of a pick row; a row with fewer extras is an
    // ordinary one.
    return r.more.size() > 1 && r.more.at(1).toBool();
}

AreaChoice areasToCover(const Session& s, const PickList& area, int areaRow, bool all)
{
    AreaChoice out;
    auto real = [&](int r) {
        const PickRow& p = area.at(r - 1);
        return !s.isNoRecord(p.key) && !isHeading(area, r);
    };
    auto ref = [&](int r) { return AreaRef{area.at(r - 1).text, area.at(r - 1).key.toLongLong()}; };
    if (all) {
        out.mode = AreasMode::AllGarden;
        for (int r = 1; r <= area.size(); ++r)
            if (real(r))
                out.areas << ref(r);
        return out;
    }
    if (areaRow < 1 || areaRow > area.size())
        return out;
    if (isHeading(area, areaRow)) {
        out.mode = AreasMode::OneDivision;
        // With a heading at row 3 and the next at row 6, this takes rows 4 and 5. Two headings in
        // a row leave the choice empty.
        for (int r = areaRow + 1; r <= area.size() && !isHeading(area, r); ++r)
            if (real(r))
                out.areas << ref(r);
        return out;
    }
    if (!s.isNoRecord(area.at(areaRow - 1).key))
        out.areas << ref(areaRow);
    return out;
}

AreaPhotoRow AreaPhotoList::at(int row) const
{
    // A row outside the list is answered with the placeholder, so callers need no range check
    // first.
    if (row < 1 || row > rows.size()) {
        AreaPhotoRow none;
        none.text = QStringLiteral("None");
        return none;
    }
    return rows.at(row - 1);
}

QString kindTag(const QString& oleflag, bool marked)
{
    // Each tag is padded to the same length to keep the columns of the line straight; the mark
    // shows on L photos only.
    if (oleflag == u"L")
        return marked ? QStringLiteral("(DiskGC)") : QStringLiteral("(DiskG )");
    if (oleflag == u"M")
        return QStringLiteral("(Video )");
    if (oleflag == u"W")
        return QStringLiteral("(Web   )");
    return QStringLiteral("(blank )");
}

QString lineText(const LineParts& p)
{
    // The widths are looked up once, at the first call, and kept for the program's run.
    static const int titleWidth = fieldWidth("picheads", "phototitle", 60);
    static const int nameWidth = std::min(fieldWidth("picheads", "picfname", kFileNameWidth), kFileNameWidth);
    // 7 becomes "  7" and 999 still fits; a fourth digit would push the later columns aside.
    const QString seq =
        p.seq >= 1000 ? QStringLiteral("***") : QString::number(p.seq).rightJustified(3, u' ');
    // A missing date is replaced by as many blanks as a sample date takes in the same format, so
    // the title stays near its column.
    const QString date = p.date.isValid() ? p.date.toString(p.datefmt)
                                          : QString(QDate(2000, 12, 31).toString(p.datefmt).size(), u' ');
    return seq % u' ' % p.tag % u' ' % date % u' ' % p.title.leftJustified(titleWidth, u' ') % u' ' %
           p.fname.leftJustified(nameWidth, u' ') % u' ' % QString::number(p.picno).rightJustified(6, u' ') %
           u' ' % p.photoset.trimmed();
}

AreaPhotoList buildAreaPhotoList(const Session& s, qint64 grno, const AreaChoice& choice,
                                 const DateRange& range, const QString& thumbFolder)
{
    AreaPhotoList out;
    if (choice.areas.isEmpty())
        return out;
    const db::Database& db = s.data();
    // The strpic column is named in the statement only when the table has it, as SQL naming an
    // unknown column cannot be prepared.
    const bool stored = s.FieldPIC && db.hasField(QStringLiteral("picheads"), QStringLiteral("strpic"));
    QVector<qint64> codes;
    for (const AreaRef& a : choice.areas)
        codes << a.gnareacd;
    db::Statement st = db.prepare(areaPhotoSelect(stored));
    st.bind(1, grno);
    st.bind(2, photostore::numberList(codes));
    QHash<qint64, QVector<AreaPhotoRow>> byArea;
    while (st.next()) {
        // A null photo recno means the left join found no photo row. It is counted before the date
        // test, so the count does not depend on the range.
        if (st.isNull(4)) {
            ++out.missing;
            continue;
        }
        // Only the first ten characters, yyyy-MM-dd, are parsed, so a time after the date does no
        // harm.
        const QDate date = QDate::fromString(st.text(7).left(10), Qt::ISODate);
        // Both ends of the range are included, and an undated photo is left out while a range is
        // active.
        if (range.active() && (!date.isValid() || date < range.from || date > range.to))
            continue;
        AreaPhotoRow r;
        r.kind = AreaPhotoRow::Kind::Photo;
        r.linkRecno = st.integer(0);
        r.gnareacd = st.integer(1);
        r.seq = st.integer(2);
        r.picno = st.integer(3);
        r.headRecno = st.integer(4);
        r.fname = st.text(5).trimmed();
        r.oleflag = st.text(6).trimmed().toUpper();
        r.stored = st.integer(13) != 0;
        r.text = lineText({r.seq, kindTag(r.oleflag, st.integer(12) != 0), date, s.datefmt, st.text(8),
                           st.text(5), r.picno, st.text(11)});
        r.picture = tilePicture(r.oleflag, r.picno, thumbFolder);
        r.picpathcd = st.integer(9);
        r.ftype = st.text(10).trimmed();
        r.madeOnDemand =
            r.oleflag == u"L" && !r.stored && !r.picture.isEmpty() && !QFileInfo::exists(r.picture);
        byArea[r.gnareacd] << r;
    }
    // The statement sorts by area code, so the rows are put together again here in the order of
    // the chosen areas. An area without listed photos gets no separator either.
    for (const AreaRef& a : choice.areas) {
        const auto it = byArea.constFind(a.gnareacd);
        if (it == byArea.constEnd() || it->isEmpty())
            continue;
        if (choice.mode != AreasMode::OneArea) {
            AreaPhotoRow sep;
            sep.kind = AreaPhotoRow::Kind::Separator;
            sep.text = a.name;
            sep.oleflag = QStringLiteral("GardenSeparator");
            sep.picture = kSeparatorPicture;
            sep.gnareacd = a.gnareacd;
            out.rows << sep;
        }
        out.rows << *it;
    }
    return out;
}

QString foundFolder(const photostore::PhotoFinder& finder, const AreaPhotoRow& row)
{
    // A picture kept in the database and a web photo have no disk file to look for.
    if (!row.isPhoto() || row.stored || row.oleflag == u"W")
        return {};
    const photostore::PhotoFile file = finder.find(row.picpathcd, row.fname, row.ftype);
    return file.found() ? folderOf(file.stored) : QString();
}

QString rowText(const Session& s, const AreaPhotoRow& row)
{
    const QVector<QVariantList> rows = s.data().rows(
        QStringLiteral(
            "SELECT h.picfname, h.oleflag, h.picdate, h.phototitle, (SELECT ps.photosetid FROM photoset ps "
            "WHERE ps.photosetno = h.photosetno AND h.photosetno <> 0 AND ps.deleted = 0 ORDER BY ps.recno "
            "LIMIT 1), EXISTS (SELECT 1 FROM picdets d WHERE d.picno = h.picno AND d.deleted = 0) FROM "
            "picheads h WHERE h.deleted = 0 AND h.picno = ? ORDER BY h.recno LIMIT 1"),
        {row.picno});
    // The old line stays when the photo row has been deleted meanwhile.
    if (rows.isEmpty())
        return row.text;
    const QVariantList& r = rows.first();
    return lineText({row.seq, kindTag(r[1].toString().trimmed().toUpper(), r[5].toLongLong() != 0),
                     QDate::fromString(r[2].toString().left(10), Qt::ISODate), s.datefmt, r[3].toString(),
                     r[0].toString(), row.picno, r[4].toString()});
}

QString missingPhotosText(int missing)
{
    return QStringLiteral("Errors found\n\n") + QString::number(missing).rightJustified(10, u' ') +
           QStringLiteral(" Records not found in PICHEADS");
}

} // namespace mb::gardenphotos
