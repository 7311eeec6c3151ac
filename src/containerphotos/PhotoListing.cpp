/*
 * Turns the live links of a container, an item, a fill or a set of containers into display lines,
 * each with a thumbnail path. listPhotos picks the WHERE clause from the scope, runs one query and
 * sends each row through kindLabel, shownDate and lineText for the text, and through thumbOf for
 * the picture. Rows arrive in code order and are regrouped only when the caller asked for the
 * containers in another order. Links without a live photo row are only counted, and missingText
 * words that count.
 */
#include "containerphotos/PhotoListing.h"

#include "frame/Session.h"
#include "photostore/PhotoRecord.h"
#include "photostore/ThumbFolder.h"
#include "plantphotos/PhotoList.h"
#include "platform/db/Database.h"

#include <QHash>
#include <QStringBuilder>

#include <algorithm>

namespace mb::containerphotos {

namespace {

// Disk file names are at most this long; the line pads them to it.
constexpr int kFileNameWidth = 100;

QString thumbOf(const QString& kind, qint64 picno, const QString& thumbFolder)
{
    // Kinds are compared exactly, so listPhotos trims oleflag before it calls this or kindLabel.
    if (kind == u"L")
        return thumbFolder.isEmpty() ? QString() : thumbFolder + photostore::thumbnailFileName(picno);
    if (kind == u"M")
        return plantphotos::kVideoTile;
    if (kind == u"W")
        return plantphotos::kInternetTile;
    // A blank or unknown kind gets a tile inside the thumbnail folder, so unlike the video and
    // internet tiles it needs that folder.
    return thumbFolder.isEmpty() ? QString() : thumbFolder + plantphotos::kOtherTile;
}

} // namespace

QString kindLabel(const QString& oleflag, bool marked)
{
    if (oleflag == u"L")
        return marked ? QStringLiteral("(DiskGC)") : QStringLiteral("(DiskG )");
    if (oleflag == u"M")
        return QStringLiteral("(Video )");
    if (oleflag == u"W")
        return QStringLiteral("(Web   )");
    return QStringLiteral("(blank )");
}

QString shownDate(const QDate& date, const QString& dateFormat)
{
    if (date.isValid())
        return date.toString(dateFormat);
    // Letters become spaces and separators stay, so an undated line keeps its columns when the
    // format has fixed-width parts.
    QString blank = dateFormat;
    for (QChar& c : blank)
        if (c.isLetter())
            c = QLatin1Char(' ');
    return blank;
}

QString lineText(const LineParts& p, const QString& dateFormat)
{
    // Padding does not cut: a file name over kFileNameWidth stays whole and pushes the photo
    // number right. The number is padded with spaces, so 12 becomes four spaces and 12.
    return QStringLiteral("C#") % QString::number(p.fill.potcd) % QStringLiteral(" I#") %
           QString::number(p.fill.potno) % QStringLiteral(" Fill#") % QString::number(p.fill.fillno) %
           QLatin1Char(' ') % p.label % QLatin1Char(' ') % shownDate(p.picdate, dateFormat) %
           QLatin1Char(' ') % p.title.trimmed() % QLatin1Char(' ') %
           p.fname.leftJustified(kFileNameWidth, QLatin1Char(' ')) % QLatin1Char(' ') %
           QString::number(p.picno).rightJustified(6, QLatin1Char(' '));
}

QString missingText(int count)
{
    return QStringLiteral("Errors found\n\n") % QString::number(count).rightJustified(10, QLatin1Char(' ')) %
           QStringLiteral(" Records not found in PICHEADS");
}

Listing listPhotos(const Session& s, const FillKey& scope, const QVector<qint64>& containers,
                   const QString& thumbFolder)
{
    Listing out;
    const db::Database& db = s.data();
    if (!db.tableExists(QStringLiteral("potpics")))
        return out;
    QString where;
    QVector<qint64> order; // the containers in the order asked
    QVariantList params;
    if (scope.potcd == 0) {
        // An item or fill number means nothing without its container, so such a scope lists
        // nothing.
        if (scope.potno != 0 || scope.fillno != 0)
            return out;
        QVector<qint64> codes;
        for (qint64 c : containers)
            if (c != 0)
                codes << c;
        order = codes;
        if (codes.isEmpty())
            return out;
        where = QStringLiteral("l.potcd IN (SELECT value FROM json_each(?))");
        // All the codes travel as one JSON text that json_each unpacks, so the SQL needs one
        // placeholder however many there are.
        params << photostore::numberList(codes);
    } else if (scope.potno == 0) {
        if (scope.fillno != 0)
            return out;
        where = QStringLiteral("l.potcd = ?");
        params << scope.potcd;
    } else if (scope.fillno == 0) {
        where = QStringLiteral("l.potcd = ? AND l.potno = ?");
        params << scope.potcd << scope.potno;
    } else {
        where = QStringLiteral("l.potcd = ? AND l.potno = ? AND l.fillno = ?");
        params << scope.potcd << scope.potno << scope.fillno;
    }
    // strpic is named in the SQL only when FieldPIC is set; otherwise a literal 0 takes its column
    // and stored stays false.
    const QString stored = s.FieldPIC ? QStringLiteral("length(h.strpic) > 0") : QStringLiteral("0");
    // The LEFT JOIN keeps links whose photo row has gone, so they can be counted. Ordering by
    // l.recno and then h.recno puts the rows of one link side by side, lowest photo row first,
    // which the duplicate check in the loop depends on.
    db::Statement st = db.prepare(
        QStringLiteral(
            "SELECT l.recno, l.potcd, l.potno, l.fillno, l.picno, l.seq, l.mainpic, h.recno, h.oleflag, "
            "h.picdate, h.phototitle, h.picfname, %1, "
            "EXISTS (SELECT 1 FROM picdets d WHERE d.deleted = 0 AND d.picno = l.picno) FROM potpics l "
            "LEFT JOIN picheads h ON h.picno = l.picno AND h.deleted = 0 "
            "WHERE l.deleted = 0 AND %2 ORDER BY l.potcd, l.potno, l.fillno, l.picno, l.recno, h.recno")
            .arg(stored, where));
    st.bindAll(params);
    // The link of the row before: rows for links 5, 5, 8 list link 5 once and then 8.
    qint64 lastLink = 0;
    while (st.next()) {
        // A photo number given twice (wrongly) is read by its first row.
        if (st.integer(0) == std::exchange(lastLink, st.integer(0)))
            continue;
        // A null h.recno means the join found no live photo row.
        if (st.isNull(7)) {
            ++out.missing;
            continue;
        }
        ListedPhoto p;
        p.linkRecno = st.integer(0);
        p.fill = {st.integer(1), st.integer(2), st.integer(3)};
        p.picno = st.integer(4);
        p.seq = st.integer(5);
        p.mainpic = st.integer(6) != 0;
        p.headRecno = st.integer(7);
        p.kind = st.text(8).trimmed();
        const QString name = st.text(11);
        p.fname = name.trimmed();
        p.stored = st.integer(12) != 0;
        // The line takes the file name as stored, while fname keeps it trimmed.
        p.text = lineText({p.fill, kindLabel(p.kind, st.integer(13) != 0), st.value(9).toDate(), st.text(10),
                           name, p.picno},
                          s.datefmt);
        p.thumb = thumbOf(p.kind, p.picno, thumbFolder);
        out.photos << p;
    }
    // Read by code; grouped by container in the order asked.
    if (!std::is_sorted(order.cbegin(), order.cend())) {
        QHash<qint64, int> place;
        // Filled from the back so that a code given twice keeps its first place: 7, 3, 7 ends with
        // 7 at 0 and 3 at 1.
        for (int i = int(order.size()) - 1; i >= 0; --i)
            place.insert(order[i], i);
        // The sort must be stable, as it compares containers only and the item, fill and photo
        // order comes from the query.
        std::stable_sort(out.photos.begin(), out.photos.end(),
                         [&place](const ListedPhoto& a, const ListedPhoto& b) {
                             return place.value(a.fill.potcd) < place.value(b.fill.potcd);
                         });
    }
    return out;
}

} // namespace mb::containerphotos
