/*
 * Shifts a quantity of one plant from one gardens row to another and touches no specimen rows.
 * movePlant rereads the source row inside its transaction, so a quantity shown earlier on a screen
 * is not relied on. It writes the source before it looks up the destination, and that order
 * matters when both are the same area.
 */
#include "specimens/PlantMove.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "platform/db/Database.h"
#include "specimens/SpecimenRecord.h"

namespace mb::specimens {

namespace {

struct Row {
    qint64 recno = 0;
    qint64 qty = 0;
};

std::optional<Row> row(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd)
{
    db::Statement st =
        db.prepare(QStringLiteral("SELECT recno, qty FROM gardens WHERE grno = ? AND gnareacd = ? AND "
                                  "plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    st.bindAll({grno, gnareacd, plantno});
    if (!st.next())
        return std::nullopt;
    return Row{st.integer(0), st.integer(1)};
}

} // namespace

// A row holding 0 gives 0, while no row gives nullopt, so callers can tell the two apart.
std::optional<qint64> gardenQuantity(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd)
{
    const auto r = row(db, plantno, grno, gnareacd);
    if (!r)
        return std::nullopt;
    return r->qty;
}

MoveResult movePlant(const Session& s, const PlantMove& m)
{
    requireWritable(s, QStringLiteral("movePlant"));
    const db::Database& db = s.data();
    db::Transaction tx(db);
    const auto from = row(db, m.plantno, m.fromGrno, m.fromArea);
    if (!from)
        return MoveResult::SourceMissing;
    // The stored quantity caps the request: asking for 12 of 5 moves 5 and leaves 0, and a
    // negative request moves nothing.
    const qint64 moved = qBound<qint64>(0, m.qty, from->qty);
    const qint64 left = from->qty - moved;
    if (left == 0)
        db.markDeleted(QStringLiteral("gardens"), from->recno);
    else
        db.update(QStringLiteral("gardens"), from->recno, {{QStringLiteral("qty"), left}});
    MoveResult result = MoveResult::Moved;
    // This lookup must follow the source write. Moving 4 of 10 within the same area first leaves
    // 6, which is read back here and becomes 10 again; a value read earlier would give 14.
    if (const auto to = row(db, m.plantno, m.toGrno, m.toArea)) {
        db.update(QStringLiteral("gardens"), to->recno, {{QStringLiteral("qty"), to->qty + moved}});
        result = MoveResult::AddedToExisting;
    } else {
        db.insert(QStringLiteral("gardens"), {{QStringLiteral("grno"), m.toGrno},
                                              {QStringLiteral("gnareacd"), m.toArea},
                                              {QStringLiteral("plantno"), m.plantno},
                                              {QStringLiteral("qty"), moved},
                                              {QStringLiteral("active"), true}});
    }
    tx.commit();
    return result;
}

} // namespace mb::specimens
