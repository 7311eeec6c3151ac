// The container screen's plain table windows over the container list, the
// filling composed and the free pots of a placing.
#include "containers/ContainerRows.h"
#include "containers/screens/ContainerScreen.h"
#include "frame/Session.h"
#include "frame/screens/PlainTable.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <QListWidget>

namespace mb::containers {

// Opens three grids through showPlainTable, each given a copy of its rows and a callback that
// takes the row, column and new value and answers whether the value was accepted. An edit to the
// container list is written to the database at once, one field of one record at a time. Edits to
// the filling and the free pots change only rows_ and freePots_ in memory. The callbacks find
// their target by position, so column titles, row values and column numbers must stay in the same
// order. After the first two grids the screen's matching list is filled again, whether or not
// anything was edited.
void ContainerScreen::showContlist()
{
    const db::Database& db = session().data();
    const QStringList fields{QStringLiteral("plantno"), QStringLiteral("specimenno"),
                             QStringLiteral("isused"),  QStringLiteral("clistqty"),
                             QStringLiteral("smnsqty"), QStringLiteral("contitem")};
    const QVector<QVariantList> rows = contlistRows(db);
    showPlainTable(this, QStringLiteral("CONTLIST"), QStringList{QStringLiteral("recno")} + fields, rows,
                   [&](int row, int column, const QVariant& value) {
                       if (column == 0)
                           return false; // the record number is the row's own
                       try {
                           // The grid has recno in front, so column 1 is fields[0] and column 4 is
                           // fields[3], clistqty. The key comes from the row's first value, so
                           // contlistRows must return recno first and the rest in the order of
                           // fields.
                           db.update(QStringLiteral("contlist"), rows[row][0].toLongLong(),
                                     {{fields[column - 1], value}});
                           return true;
                       } catch (const db::DbError& e) {
                           // A failed write is shown to the user and answered with false, so the
                           // exception does not leave the callback.
                           prompter().message(e.message(), QStringLiteral("Warning"), Icon::Question);
                           return false;
                       }
                   });
    fillWaiting();
}

// Builds the grid from rows_ in order, so a grid row number is also the index into rows_. Text,
// flag and date columns return from inside the switch; the numeric ones fall through to the two
// pointer tables.
void ContainerScreen::showFilling()
{
    const QStringList columns{
        QStringLiteral("plantno"),    QStringLiteral("specimenNo"), QStringLiteral("wfQty"),
        QStringLiteral("wfSPqty"),    QStringLiteral("contRecnum"), QStringLiteral("oSMNrecno"),
        QStringLiteral("contitem"),   QStringLiteral("culturecd"),  QStringLiteral("eventdt"),
        QStringLiteral("multiNo"),    QStringLiteral("Potsused"),   QStringLiteral("qtyperpot"),
        QStringLiteral("eventrecno"), QStringLiteral("gardref"),    QStringLiteral("plname")};
    QVector<QVariantList> shown;
    for (const ContentRow& r : rows_)
        shown << QVariantList{r.plantno,   r.specimenno, r.wfQty,      r.wfSPqty, r.contRecnum,
                              r.oSMNrecno, r.contitem,   r.culturecd,  r.eventdt, r.multino,
                              r.potsused,  r.qtyperpot,  r.eventrecno, r.gardref, r.plname};
    showPlainTable(
        this, QStringLiteral("wfPOTLIST"), columns, shown, [this](int row, int column, const QVariant& v) {
            ContentRow& r = rows_[row];
            bool ok = true;
            // Parsed for every column, but ok counts only after the switch, so text columns are
            // not refused for being non-numeric.
            const qint64 n = v.toString().toLongLong(&ok);
            switch (column) {
            case 6:
                // "1" or text starting with a small t, such as "true", sets the flag; anything
                // else clears it and is still accepted.
                r.contitem =
                    v.toString().trimmed() == QLatin1String("1") || v.toString().startsWith(QLatin1Char('t'));
                return true;
            case 7:
                r.culturecd = v.toString().left(1);
                return true;
            case 8: {
                const QDate d = QDate::fromString(v.toString(), Qt::ISODate);
                // Empty text is accepted and clears the date, while text that is not an ISO date
                // is refused and leaves the old one.
                if (d.isValid() || v.toString().isEmpty())
                    r.eventdt = d;
                return d.isValid() || v.toString().isEmpty();
            }
            case 13:
                r.gardref = v.toString().left(15);
                return true;
            case 14:
                r.plname = v.toString().left(120);
                return true;
            default:
                break;
            }
            if (!ok)
                return false;
            // Both tables are indexed by column and split the fields by integer width. Column 3 is
            // null in wide and wfSPqty in narrow, so "12" stores 12 there. Columns 6 to 8 are null
            // in both because the switch has dealt with them.
            qint64* wide[] = {&r.plantno,   &r.specimenno, nullptr,      nullptr, &r.contRecnum,
                              &r.oSMNrecno, nullptr,       nullptr,      nullptr, &r.multino,
                              nullptr,      nullptr,       &r.eventrecno};
            int* narrow[] = {nullptr, nullptr, &r.wfQty, &r.wfSPqty,  nullptr,      nullptr, nullptr,
                             nullptr, nullptr, nullptr,  &r.potsused, &r.qtyperpot, nullptr};
            if (column < 13 && wide[column])
                *wide[column] = n;
            else if (column < 13 && narrow[column])
                *narrow[column] = int(n);
            return true;
        });
    fillContents();
}

// Lists the free items under the filling's own potcd. That value is repeated from filling_ and
// belongs to no single item, so column 0 is refused.
void ContainerScreen::showFreePots()
{
    QVector<QVariantList> shown;
    for (const events::EmptyItem& i : freePots_.items)
        shown << QVariantList{filling_.potcd, i.potno, i.fillno};
    showPlainTable(this, QStringLiteral("WFMULTI"),
                   {QStringLiteral("potcd"), QStringLiteral("potno"), QStringLiteral("fillno")}, shown,
                   [this](int row, int column, const QVariant& v) {
                       bool ok = false;
                       const qint64 n = v.toString().toLongLong(&ok);
                       // Empty or non-numeric text is refused too, leaving the item unchanged.
                       if (!ok || column == 0)
                           return false;
                       (column == 1 ? freePots_.items[row].potno : freePots_.items[row].fillno) = n;
                       return true;
                   });
}

} // namespace mb::containers
