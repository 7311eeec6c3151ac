/*
 * Answers the folder list's questions from the list itself, except photoFileKnown(), which asks
 * the picheads table.
 */
#include "gardenphotos/FolderThumbs.h"

#include "platform/db/Database.h"

namespace mb::gardenphotos {

bool markedLinked(const photostore::FolderFile& file)
{
    return file.text.startsWith(QLatin1String("***"));
}

CarriedCredits carriedCredits(const QVector<photostore::FolderFile>& files, int row)
{
    CarriedCredits out;
    // The two numbers are sought separately and may come from different rows: if row 3 has
    // location 5 but no owner and row 2 has owner 7, row 3 gives 7 and 5. A row past the end
    // starts at the last file; row 0 gives two zeros.
    for (int r = std::min(row, int(files.size())); r >= 1 && (!out.picowner || !out.locationno); --r) {
        const photostore::FolderFile& f = files.at(r - 1);
        if (!out.picowner)
            out.picowner = f.picowner;
        if (!out.locationno)
            out.locationno = f.locationno;
    }
    return out;
}

bool photoFileKnown(const db::Database& db, qint64 pathcd, const QString& fname, const QString& ftype)
{
    return db
        .scalar(
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM picheads WHERE deleted = 0 AND picpathcd = ? AND "
                           "upper(trim(picfname)) = upper(?) AND upper(trim(picftype)) = upper(?))"),
            {pathcd, fname.trimmed(), ftype.trimmed()})
        .toBool();
}

} // namespace mb::gardenphotos
