/*
 * Reads live rows of picheads by photo number or by file name. readPhoto and readPhotos share one
 * path: withStoredPicture decides once per call whether the picture column is read, selectSql
 * builds the query with that answer, and fromRow must be given the same answer. fileRecord runs
 * its own query by name and settles folder and type in code.
 */
#include "photostore/PhotoRecord.h"

#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace mb::photostore {

PhotoKind photoKind(const QString& oleflag)
{
    const QString f = oleflag.trimmed().toUpper();
    if (f == QLatin1String("L"))
        return PhotoKind::Disk;
    if (f == QLatin1String("M"))
        return PhotoKind::Video;
    if (f == QLatin1String("W"))
        return PhotoKind::Internet;
    if (f == QLatin1String("E"))
        return PhotoKind::Stored;
    return PhotoKind::Other;
}

QString PhotoRecord::fileName() const
{
    return picfname.trimmed() + QLatin1Char('.') + picftype.trimmed();
}

QString numberList(const QVector<qint64>& numbers)
{
    // Numbers 3 and 7 give [3,7]; no numbers give [], from which json_each yields no rows.
    QJsonArray a;
    for (qint64 n : numbers)
        a.append(n);
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

namespace {

bool withStoredPicture(const Session& s)
{
    // Both must hold: a query naming a column the table lacks would fail to prepare.
    return s.FieldPIC && s.data().hasField(QStringLiteral("picheads"), QStringLiteral("strpic"));
}

// The condition is pasted in as SQL, so values belong in ? parameters. Ordering by recno within
// picno makes the first row of a number the one with the lowest record number.
QString selectSql(bool stored, const QString& where)
{
    return QStringLiteral("SELECT recno, picno, picpathcd, picfname, picftype, oleflag, vidpicname%1 "
                          "FROM picheads WHERE deleted = 0 AND %2 ORDER BY picno, recno")
        .arg(stored ? QStringLiteral(", strpic") : QString(), where);
}

PhotoRecord fromRow(const db::Statement& st, bool stored)
{
    PhotoRecord r;
    r.recno = st.integer(0);
    r.picno = st.integer(1);
    r.picpathcd = st.integer(2);
    r.picfname = st.text(3);
    r.picftype = st.text(4);
    r.oleflag = st.text(5);
    r.vidpicname = st.text(6);
    // Column 7 is in the query only when stored is true, so that test has to come first.
    if (stored && !st.isNull(7))
        r.strpic = st.value(7).toByteArray();
    return r;
}

} // namespace

std::optional<PhotoRecord> readPhoto(const Session& s, qint64 picno)
{
    const bool stored = withStoredPicture(s);
    db::Statement st =
        s.data().prepare(selectSql(stored, QStringLiteral("picno = ?")) + QStringLiteral(" LIMIT 1"));
    st.bind(1, picno);
    if (!st.next())
        return std::nullopt;
    return fromRow(st, stored);
}

QVector<PhotoRecord> readPhotos(const Session& s, const QVector<qint64>& picnos)
{
    if (picnos.isEmpty())
        return {};
    const bool stored = withStoredPicture(s);
    db::Statement st =
        s.data().prepare(selectSql(stored, QStringLiteral("picno IN (SELECT value FROM json_each(?))")));
    st.bind(1, numberList(picnos));
    QHash<qint64, PhotoRecord> byNumber;
    while (st.next()) {
        const qint64 n = st.integer(1);
        // Rows of one number arrive by rising recno, so the first is kept, the same one readPhoto
        // gives.
        if (!byNumber.contains(n))
            byNumber.insert(n, fromRow(st, stored));
    }
    QVector<PhotoRecord> out;
    QSet<qint64> seen;
    // Walking the request restores its order: asking 7, 3, 7 gives 7, 3.
    for (qint64 n : picnos) {
        auto it = byNumber.constFind(n);
        if (it != byNumber.constEnd() && !seen.contains(n)) {
            seen.insert(n);
            out.append(*it);
        }
    }
    return out;
}

qint64 newPicno(const db::Database& data)
{
    return data.nextKey(QStringLiteral("picheads"), QStringLiteral("picno"), true);
}

FileRecord fileRecord(const db::Database& db, qint64 pathcd, const QString& fname, const QString& ftype)
{
    FileRecord out;
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT recno, picno, picpathcd, picftype, phototitle, photodesc, picdate FROM picheads "
        "WHERE deleted = 0 AND upper_picfname = ? ORDER BY upper_picfname, recno"));
    st.bind(1, text::foldKey(fname.trimmed()));
    while (st.next()) {
        const QString type = st.text(3);
        if (st.integer(2) == pathcd && text::keyEquals(type.trimmed(), ftype.trimmed())) {
            out.recno = st.integer(0);
            out.picno = st.integer(1);
            out.title = st.text(4);
            out.description = st.text(5);
            out.date = st.value(6).toDate();
            // An earlier row from another folder may have set this; an exact match clears it.
            out.otherPathcd = 0;
            return out;
        }
        // The search goes on, since this folder's own row may still follow. Later rows overwrite
        // earlier ones: folders 4 then 9 leave 9.
        if (text::rtrim(type) == text::rtrim(ftype))
            out.otherPathcd = st.integer(2);
    }
    return out;
}

} // namespace mb::photostore
