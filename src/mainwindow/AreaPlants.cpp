/*
 * Places a plant in a garden area by looking for a live row and inserting one within a single
 * transaction, and tells the caller through the return value which of the two happened.
 */
#include "mainwindow/AreaPlants.h"

#include "platform/db/Database.h"

namespace mb::mainwindow {

AreaAdd addPlantToArea(const Session& s, qint64 grno, qint64 gnareacd, qint64 plantno)
{
    const db::Database& db = s.data();
    db.requireWritable(QStringLiteral("addPlantToArea"));
    db::Transaction tx(db);
    // Rows marked deleted don't count, so a plant taken out of the area earlier gets a fresh row.
    const QVariant there =
        db.scalar(QStringLiteral("SELECT recno FROM gardens WHERE grno = ? AND gnareacd = ? "
                                 "AND plantno = ? AND deleted = 0 LIMIT 1"),
                  {grno, gnareacd, plantno});
    if (there.isValid() && !there.isNull())
        return AreaAdd::AlreadyThere;
    db.insert(QStringLiteral("gardens"), {{QStringLiteral("grno"), grno},
                                          {QStringLiteral("gnareacd"), gnareacd},
                                          {QStringLiteral("plantno"), plantno},
                                          {QStringLiteral("qty"), 1},
                                          {QStringLiteral("active"), true}});
    tx.commit();
    return AreaAdd::Added;
}

} // namespace mb::mainwindow
