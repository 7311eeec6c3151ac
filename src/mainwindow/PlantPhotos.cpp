/*
 * Looks up a plant's photo links, its main photo, a photo's photographer and a specimen's number,
 * each with one query on the database passed in. The link queries pass over rows marked deleted.
 */
#include "mainwindow/PlantPhotos.h"

#include "platform/db/Database.h"

namespace mb::mainwindow {

QVector<PlantPhotoLink> plantPhotoLinks(const db::Database& db, qint64 plantno)
{
    db::Statement st = db.prepare(QStringLiteral("SELECT picno, specimenno, mainpic FROM plantpic "
                                                 "WHERE plantno = ? AND deleted = 0 ORDER BY seq, recno"));
    st.bind(1, plantno);
    QVector<PlantPhotoLink> out;
    while (st.next())
        out.append(PlantPhotoLink{st.integer(0), st.integer(1), st.integer(2) != 0});
    return out;
}

std::optional<qint64> mainPhotoOf(const db::Database& db, qint64 plantno)
{
    db::Statement st = db.prepare(QStringLiteral("SELECT picno, mainpic FROM plantpic WHERE plantno = ? "
                                                 "AND deleted = 0 ORDER BY plantno, picno, recno"));
    st.bind(1, plantno);
    // Rows come by rising photo number, so the first one flagged main wins. With photos 4, 7 and 9
    // and none flagged, the loop runs out and 9 is the answer.
    std::optional<qint64> last;
    while (st.next()) {
        if (st.integer(1) != 0)
            return st.integer(0);
        last = st.integer(0);
    }
    return last;
}

bool photoLinked(const db::Database& db, qint64 plantno, qint64 picno)
{
    const QVariant link = db.scalar(
        QStringLiteral("SELECT recno FROM plantpic WHERE plantno = ? AND picno = ? AND deleted = 0 LIMIT 1"),
        {plantno, picno});
    return link.isValid() && !link.isNull();
}

std::optional<QString> photoOwner(const db::Database& db, qint64 headRecno)
{
    // The join drops a photographer marked deleted, and the lowest recno wins when a number occurs
    // twice. A photographer with a blank name still gives a value, an empty string, not nullopt.
    const QVector<QVariantList> owner =
        db.rows(QStringLiteral("SELECT g.picownerna FROM picheads h JOIN photogrs g "
                               "ON g.picowner = h.picowner AND g.deleted = 0 "
                               "WHERE h.recno = ? AND h.picowner > 0 ORDER BY g.recno LIMIT 1"),
                {headRecno});
    if (owner.isEmpty())
        return std::nullopt;
    return owner.first().value(0).toString().trimmed();
}

qint64 specimenNumberOf(const db::Database& db, qint64 recno)
{
    // The deleted mark is not tested, so a deleted specimen still gives its number.
    return db.scalar(QStringLiteral("SELECT specimenno FROM specimen WHERE recno = ?"), {recno}).toLongLong();
}

} // namespace mb::mainwindow
