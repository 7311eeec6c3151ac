/*
 * Reads one live photo row together with its photographer's name, and lays out the file box text
 * from the result.
 */
#include "plantphotos/ShownPhoto.h"

#include "platform/db/Database.h"

namespace mb::plantphotos {

std::optional<ShownPhoto> shownPhoto(const db::Database& db, qint64 picno)
{
    // The photographer comes from a subquery, not a join, so a photo with no owner, or whose owner
    // row is deleted, is still found and simply has null in column 7.
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT h.recno, h.picno, h.picpathcd, h.picfname, h.picftype, h.oleflag, h.photodesc, "
        "(SELECT o.picownerna FROM photogrs o WHERE o.picowner = h.picowner AND h.picowner > 0 "
        "AND o.deleted = 0 ORDER BY o.recno LIMIT 1) "
        "FROM picheads h WHERE h.deleted = 0 AND h.picno = ? ORDER BY h.recno LIMIT 1"));
    st.bind(1, picno);
    if (!st.next())
        return std::nullopt;
    ShownPhoto p;
    p.recno = st.integer(0);
    p.picno = st.integer(1);
    p.picpathcd = st.integer(2);
    p.picfname = st.text(3);
    p.picftype = st.text(4);
    // Trimming and capitals let callers compare the kind directly, however it was stored.
    p.kind = st.text(5).trimmed().toUpper();
    p.photodesc = st.text(6);
    if (!st.isNull(7))
        p.ownedBy = QStringLiteral("Copyright: ") + st.text(7).trimmed();
    return p;
}

QString fileBoxText(const ShownPhoto& photo, const QString& folder)
{
    const QString folderLine = folder.isEmpty() ? QStringLiteral("Path details not found in PATHS")
                                                : QStringLiteral("in Folder: -") + folder;
    // The name is put in capitals but the type stays as stored. The number is padded to seven
    // places, so picno 42 has five extra blanks before it.
    return photo.picfname.trimmed().toUpper() + QLatin1Char('.') + photo.picftype + QLatin1Char('\n') +
           folderLine + QLatin1Char('\n') + QStringLiteral("Picno: ") +
           QString::number(photo.picno).rightJustified(7, u' ');
}

} // namespace mb::plantphotos
