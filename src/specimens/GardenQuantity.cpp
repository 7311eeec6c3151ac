/*
 * Keeps the qty of a plant's gardens row in step with the summed smnsqty of its live specimens in
 * that area. The public functions find the row through gardenRow, mostly weigh it against
 * specimensInArea, and write through setQty, addRow or markDeleted. The sum is read from the
 * specimen table at the time of the call, so specimen rows written later would not be counted. No
 * function here opens a transaction, so a row read and then written stays consistent only under
 * the caller's.
 */
#include "specimens/GardenQuantity.h"

#include "gardens/GardenAreas.h"
#include "platform/db/Database.h"

#include <QString>

namespace mb::specimens {

namespace {

// A recno of 0 means that no row was found; callers test that rather than qty, because a live row
// may hold 0.
struct GardenRow {
    qint64 recno = 0;
    qint64 qty = 0;
};

GardenRow gardenRow(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd)
{
    db::Statement st =
        db.prepare(QStringLiteral("SELECT recno, qty FROM gardens WHERE grno = ? AND gnareacd = ? "
                                  "AND plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    // The values are bound in the order of the SQL's placeholders, which is not the order of the
    // parameters.
    st.bindAll({grno, gnareacd, plantno});
    GardenRow r;
    if (st.next())
        r = {st.integer(0), st.integer(1)};
    return r;
}

void setQty(const db::Database& db, qint64 recno, qint64 qty)
{
    db.update(QStringLiteral("gardens"), recno, {{QStringLiteral("qty"), qty}});
}

void addRow(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd, qint64 qty)
{
    db.insert(QStringLiteral("gardens"), {{QStringLiteral("grno"), grno},
                                          {QStringLiteral("gnareacd"), gnareacd},
                                          {QStringLiteral("plantno"), plantno},
                                          {QStringLiteral("qty"), qty},
                                          {QStringLiteral("active"), true}});
}

} // namespace

// coalesce turns the NULL that sum gives over no rows into 0, so an area without specimens
// compares as a plain number.
int specimensInArea(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd)
{
    return db
        .scalar(QStringLiteral(
                    "SELECT coalesce(sum(smnsqty), 0) FROM specimen WHERE plantno = ? AND grno = ? AND "
                    "gnareacd = ? AND deleted = 0"),
                {plantno, grno, gnareacd})
        .toInt();
}

bool addToAreaQuantity(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd, int q)
{
    if (grno == 0)
        return false;
    const qint64 sum = specimensInArea(db, plantno, grno, gnareacd);
    const GardenRow here = gardenRow(db, plantno, grno, gnareacd);
    if (here.recno != 0) {
        // q is not added to an existing row. With specimens summing to 5, a row of 3 becomes 5 and
        // a row of 8 stays 8.
        if (sum > here.qty)
            setQty(db, here.recno, sum);
        return false;
    }
    // Normally the sum is q; specimens already there without a row count too.
    const qint64 wanted = qMax<qint64>(q, sum);
    // A bed of 0 counts as none. When the bed is the target area itself, the lookup above has
    // already shown that it has no row.
    const qint64 bed = gardens::holdingBed(db, grno);
    const GardenRow held = bed != 0 && bed != gnareacd ? gardenRow(db, plantno, grno, bed) : GardenRow{};
    if (held.recno == 0) {
        addRow(db, plantno, grno, gnareacd, wanted);
        return false;
    }
    // Wanting 4 of a held 3 moves the whole row and sets it to 4; wanting 4 of 10 leaves 6 in the
    // bed and adds a row of 4. Equal quantities take the first branch, so no row of 0 stays behind
    // in the bed.
    if (wanted >= held.qty) {
        db.update(QStringLiteral("gardens"), held.recno,
                  {{QStringLiteral("gnareacd"), gnareacd}, {QStringLiteral("qty"), wanted}});
    } else {
        setQty(db, held.recno, held.qty - wanted);
        addRow(db, plantno, grno, gnareacd, wanted);
    }
    return true;
}

void takeFromAreaQuantity(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd, int q)
{
    if (grno == 0)
        return;
    const GardenRow row = gardenRow(db, plantno, grno, gnareacd);
    if (row.recno == 0)
        return;
    // A row of 10 losing 3 would fall to 7, but 8 specimens still there hold it at 8. A row of 3
    // losing 5 with no specimens left gives 0, and the row is marked deleted.
    const qint64 left = qMax<qint64>(row.qty - q, specimensInArea(db, plantno, grno, gnareacd));
    if (left > 0)
        setQty(db, row.recno, left);
    else
        db.markDeleted(QStringLiteral("gardens"), row.recno);
}

void followQuantity(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd, int before,
                    int after)
{
    if (grno == 0 || before == after)
        return;
    const GardenRow row = gardenRow(db, plantno, grno, gnareacd);
    if (row.recno == 0)
        return;
    const qint64 sum = specimensInArea(db, plantno, grno, gnareacd);
    // A rise in quantity that still fits the row changes nothing. A fall from 5 to 2 takes 3 off,
    // so a row of 10 becomes 7 unless the sum is higher.
    if (sum > row.qty)
        setQty(db, row.recno, sum);
    else if (after < before)
        setQty(db, row.recno, qMax<qint64>(row.qty - (before - after), sum));
}

AreaRaise raiseToSpecimens(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd)
{
    const qint64 sum = specimensInArea(db, plantno, grno, gnareacd);
    const GardenRow row = gardenRow(db, plantno, grno, gnareacd);
    // The row is added even when the sum is 0, so the area has a row for this plant after every
    // call.
    if (row.recno == 0) {
        addRow(db, plantno, grno, gnareacd, sum);
        return AreaRaise::Added;
    }
    if (row.qty >= sum)
        return AreaRaise::Kept;
    setQty(db, row.recno, sum);
    return AreaRaise::Raised;
}

AreaLower lowerKeepingRow(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd, int q)
{
    const GardenRow row = gardenRow(db, plantno, grno, gnareacd);
    if (row.recno == 0)
        return AreaLower::Missing;
    // ToZero is reported only when the row held less than q. A row of 5 lowered by 5 also ends at
    // 0 but comes back as Lowered.
    if (row.qty < q) {
        setQty(db, row.recno, 0);
        return AreaLower::ToZero;
    }
    setQty(db, row.recno, row.qty - q);
    return AreaLower::Lowered;
}

// Reports the quantity before and after along with the outcome. With q 3, a row of 8 is Reduced to
// 5, a row of 3 is DeletedExact, and a row of 2 is DeletedShort with before 2 and after 0.
AreaLeft leaveArea(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd, int q)
{
    const GardenRow row = gardenRow(db, plantno, grno, gnareacd);
    AreaLeft out{AreaLeft::Missing, row.qty, row.qty};
    if (row.recno == 0)
        return out;
    if (row.qty > q) {
        out = {AreaLeft::Reduced, row.qty, row.qty - q};
        setQty(db, row.recno, out.after);
        return out;
    }
    out = {row.qty == q ? AreaLeft::DeletedExact : AreaLeft::DeletedShort, row.qty, 0};
    // An exact match is set to 0 before it is marked deleted, while a short row keeps its old
    // quantity in the deleted record.
    if (row.qty == q)
        setQty(db, row.recno, 0);
    db.markDeleted(QStringLiteral("gardens"), row.recno);
    return out;
}

} // namespace mb::specimens
