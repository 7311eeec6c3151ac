/*
 * Splits part of a specimen's quantity into a new specimen row, either within a batch (splitBatch)
 * or as a plain copy (splitSpecimen). Both run their refusal tests before the first write, so a
 * refused result leaves no row changed, and commit once at the end. The order of writes matters:
 * the specimen rows are settled first, and only then are the garden quantities worked out from
 * them. The other functions supply a caller with the event list, a suggested accession number, the
 * question to ask and the refusal messages.
 */
#include "specimens/Splits.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "platform/db/Database.h"
#include "specimens/Accession.h"
#include "specimens/GardenQuantity.h"
#include "specimens/SpecimenRecord.h"

namespace mb::specimens {

namespace {

// Blankness is judged on the trimmed text, so spaces alone count as blank, and that test comes
// first so that a blank number never reaches the lookup.
SplitRefusal accessionRefusal(const db::Database& db, const QString& gardref)
{
    if (gardref.trimmed().isEmpty())
        return SplitRefusal::BlankAccession;
    if (accessionInUse(db, gardref))
        return SplitRefusal::AccessionInUse;
    return SplitRefusal::None;
}

} // namespace

// Gives an empty string for None. The return after the switch is reached only by a value outside
// the enum.
QString splitRefusalText(SplitRefusal r)
{
    switch (r) {
    case SplitRefusal::None:
        return {};
    case SplitRefusal::BlankAccession:
        return QStringLiteral("Reference cannot be blank\n    NOT added");
    case SplitRefusal::AccessionInUse:
        return QStringLiteral(
            "This Accession No already already exists in this database\nChange Accession No. and "
            "try again");
    case SplitRefusal::NameInUse:
        return QStringLiteral("This Specimen Name already exists\n    NOT added");
    case SplitRefusal::QuantityOutside:
        return QStringLiteral("The specimen does not hold that many plants to split off");
    case SplitRefusal::SourceMissing:
        return QStringLiteral("This specimen is no longer in the database");
    }
    return {};
}

QVector<EventCode> splitEvents(const db::Database& db)
{
    QVector<EventCode> out;
    // Rows sort by culturede while the list shows culturedea, so the visible order need not be
    // alphabetical; recno settles ties.
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT culturedea, culturecd FROM cultures WHERE deleted = 0 ORDER BY culturede, recno"));
    while (st.next())
        out.append(EventCode{st.text(0).trimmed(), st.text(1)});
    return out;
}

QString batchSplitAccession(const db::Database& db, const QDate& eventDate, qint64 plantno)
{
    // An empty suggestion left as it is makes splitBatch answer BlankAccession.
    if (!eventDate.isValid())
        return {};
    return suggestYearPlant(db, eventDate.year(), plantno);
}

BatchSplitResult splitBatch(const Session& s, const BatchSplit& b)
{
    requireWritable(s, QStringLiteral("splitBatch"));
    const db::Database& db = s.data();
    BatchSplitResult out;
    db::Transaction tx(db);
    // Read inside the transaction, so the quantity tested below is the one the subtraction later
    // works from.
    const auto src = readSpecimen(db, b.sourceRecno);
    if (!src) {
        out.refused = SplitRefusal::SourceMissing;
        return out;
    }
    // At least one plant must stay behind: a source of 5 can give 1 to 4, and a source of 1 can
    // give none.
    if (b.qty < 1 || b.qty > src->smnsqty - 1) {
        out.refused = SplitRefusal::QuantityOutside;
        return out;
    }
    // The assignment inside the condition is deliberate: it records the refusal and tests it in
    // one step, leaving None when the number is free.
    if ((out.refused = accessionRefusal(db, b.gardref)) != SplitRefusal::None)
        return out;
    if (nameInUse(db, src->plantno, b.name)) {
        out.refused = SplitRefusal::NameInUse;
        return out;
    }
    // Built field by field, so whatever is not set here keeps the SpecimenRow default. A new
    // column that should follow the plants into the split must be added to this list.
    SpecimenRow n;
    n.plantno = src->plantno;
    n.specimenno = nextSpecimenNo(db, src->plantno);
    n.gardref = b.gardref;
    n.specimende = b.name;
    n.grno = b.toGrno;
    n.gnareacd = b.toArea;
    n.smnsqty = b.qty;
    // The parent link holds the source's specimen number, not its recno.
    n.parentno = src->specimenno;
    n.batchno = src->batchno;
    n.purchasedt = src->purchasedt;
    n.planteddt = src->planteddt;
    n.cost = src->cost;
    n.dieddt = src->dieddt;
    n.origindt = src->origindt;
    n.origincd = src->origincd;
    n.ordercd = src->ordercd;
    n.suppliercd = src->suppliercd;
    n.remarks = src->remarks;
    n.sellprice = src->sellprice;
    n.costqty = src->costqty;
    n.sellqty = src->sellqty;
    out.newRecno = db.insert(QStringLiteral("specimen"), specimenValues(n));
    db.update(QStringLiteral("specimen"), src->recno,
              {{QStringLiteral("smnsqty"), src->smnsqty - b.qty}, {QStringLiteral("batchref"), b.batchref}});
    db.insert(QStringLiteral("spevents"), {{QStringLiteral("plantno"), n.plantno},
                                           {QStringLiteral("specimenno"), n.specimenno},
                                           {QStringLiteral("eventdt"), b.eventDate},
                                           {QStringLiteral("culturecd"), b.culturecd},
                                           {QStringLiteral("grno"), b.toGrno},
                                           {QStringLiteral("gnareacd"), b.toArea},
                                           {QStringLiteral("statuscd"), QStringLiteral("D")},
                                           {QStringLiteral("taskno"), 0},
                                           {QStringLiteral("taskdateno"), 0}});
    // A split that stays in the same place and area needs no garden change, since 5 plants held as
    // 3 and 2 are still 5.
    if (b.toGrno != src->grno || b.toArea != src->gnareacd) {
        // Counted after both specimen writes, so the new row is already in place.
        const qint64 count = specimensInArea(db, n.plantno, b.toGrno, b.toArea);
        const QVariant to =
            db.scalar(QStringLiteral("SELECT recno FROM gardens WHERE grno = ? AND gnareacd = ? AND "
                                     "plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
                      {b.toGrno, b.toArea, n.plantno});
        if (to.isValid() && !to.isNull()) {
            const qint64 qty =
                db.scalar(QStringLiteral("SELECT qty FROM gardens WHERE recno = ?"), {to}).toLongLong();
            // The quantity is only ever raised: with a count of 4, a stored 6 stays 6 and a stored
            // 3 becomes 4.
            if (count > qty)
                db.update(QStringLiteral("gardens"), to.toLongLong(), {{QStringLiteral("qty"), count}});
        } else {
            db.insert(QStringLiteral("gardens"), {{QStringLiteral("grno"), b.toGrno},
                                                  {QStringLiteral("gnareacd"), b.toArea},
                                                  {QStringLiteral("plantno"), n.plantno},
                                                  {QStringLiteral("qty"), count},
                                                  {QStringLiteral("active"), true}});
        }
        db::Statement from =
            db.prepare(QStringLiteral("SELECT recno, qty FROM gardens WHERE grno = ? AND gnareacd = ? "
                                      "AND plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
        from.bindAll({src->grno, src->gnareacd, n.plantno});
        if (from.next()) {
            // Both values are taken out before the reset, because the statement's row is not to be
            // read after it, and the reset comes before the update of the same table.
            const qint64 recno = from.integer(0);
            const qint64 qty = from.integer(1);
            from.reset();
            // The row stays, at 0 too, but never below the plant's specimens still there.
            const qint64 left = qMax<qint64>(qMax<qint64>(0, qty - b.qty),
                                             specimensInArea(db, n.plantno, src->grno, src->gnareacd));
            db.update(QStringLiteral("gardens"), recno, {{QStringLiteral("qty"), left}});
        } else {
            // Not a refusal: the split is still committed, and the flag lets the caller report it.
            out.sourceRowMissing = true;
        }
    }
    tx.commit();
    return out;
}

// The figures must agree with what splitSpecimen writes. Splitting 2 from 5 reads "from: 5 to 3"
// with no warning. Splitting 3 from 3 leaves 0, so the SAME warning appears, the original shows 1
// and the total is 3 + 1 = 4. Splitting 5 from 3 gives the GREATER warning and a total of 6.
QString specimenSplitQuestion(const QString& gardref, int qty, int splitQty, const QString& newGardref)
{
    const int left = qty - splitQty;
    QString text;
    if (left <= 0)
        text =
            (left == 0 ? QStringLiteral("WARNING: Split quantity is SAME as original quantity")
                       : QStringLiteral("WARNING: Split quantity is GREATER than original quantity")) +
            QStringLiteral("\nIf you continue:\nOriginal quantity will change to 1 and\nTotal quantity will "
                           "change to %1\n\n")
                .arg(splitQty + 1);
    text += QStringLiteral(
                "Original specimen: %1\nOriginal specimen will be copied\nQuantity will be reduced from: "
                "%2 to %3\n\nA new specimen will be added\nNew specimen: %4\nQuantity :%5")
                .arg(gardref.trimmed())
                .arg(qty)
                .arg(qMax(1, left))
                .arg(newGardref.trimmed())
                .arg(splitQty);
    return text;
}

SpecimenSplitResult splitSpecimen(const Session& s, qint64 sourceRecno, int splitQty,
                                  const QString& newGardref)
{
    requireWritable(s, QStringLiteral("splitSpecimen"));
    const db::Database& db = s.data();
    SpecimenSplitResult out;
    // Only the lower bound is refused here; a quantity at or above the source's own is allowed,
    // and specimenSplitQuestion warns of it.
    if (splitQty < 1) {
        out.refused = SplitRefusal::QuantityOutside;
        return out;
    }
    db::Transaction tx(db);
    const auto src = readSpecimen(db, sourceRecno);
    if (!src) {
        out.refused = SplitRefusal::SourceMissing;
        return out;
    }
    if ((out.refused = accessionRefusal(db, newGardref)) != SplitRefusal::None)
        return out;
    // Starts from the whole row, so place, area and batch number carry over and only the quantity
    // and the two numbers differ.
    SpecimenRow copy = *src;
    copy.smnsqty = splitQty;
    copy.gardref = newGardref;
    copy.specimenno = nextSpecimenNo(db, src->plantno);
    out.newRecno = db.insert(QStringLiteral("specimen"), specimenValues(copy));
    db.update(QStringLiteral("specimen"), src->recno,
              {{QStringLiteral("smnsqty"), qMax(1, src->smnsqty - splitQty)}});
    // Below the source's quantity the two rows still add up to the old total. At or above it the
    // source is held at 1, so splitting 3 from 3 gives 3 + 1 = 4 plants and the area's quantity
    // has to be looked at again.
    if (splitQty >= src->smnsqty)
        addToAreaQuantity(db, src->plantno, src->grno, src->gnareacd, splitQty);
    tx.commit();
    return out;
}

} // namespace mb::specimens
