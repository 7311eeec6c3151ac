/*
 * Gathers a specimen and the texts of the rows it refers to into one PhotoSpecimen, and saves the
 * few fields the user may change. A reference whose row is missing puts an error text in its
 * field, so the rest of the specimen can still be shown. The saves go by record number, which
 * specimenRecno finds from the plant and specimen numbers. Each save checks for a read-only
 * database and a vanished specimen before it opens its transaction.
 */
#include "plantphotos/PhotoSpecimen.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "specimens/SpecimenRecord.h"

namespace mb::plantphotos {

namespace {

const QString kNoGardener = QStringLiteral("ERROR: Record not found in GARDENER");

// The gardener's trimmed first name and surname; nothing when the row is gone.
std::optional<QString> personName(const db::Database& db, qint64 grno)
{
    const QVector<QVariantList> r =
        db.rows(QStringLiteral("SELECT firstname, surname FROM gardener WHERE deleted = 0 AND grno = ? "
                               "ORDER BY recno LIMIT 1"),
                {grno});
    if (r.isEmpty())
        return std::nullopt;
    // A row with both names blank gives a single blank, which is still a value, so only a missing
    // row leads to the kNoGardener text.
    return r[0][0].toString().trimmed() + QLatin1Char(' ') + r[0][1].toString().trimmed();
}

// A row flagged as deleted counts as gone, just like one that is not there at all.
bool specimenGone(const db::Database& db, qint64 recno)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM specimen WHERE deleted = 0 AND recno = ?"), {recno})
               .toInt() == 0;
}

} // namespace

std::optional<PhotoSpecimen> photoSpecimen(const db::Database& db, qint64 recno)
{
    const std::optional<specimens::SpecimenRow> row = specimens::readSpecimen(db, recno);
    if (!row)
        return std::nullopt;
    PhotoSpecimen out;
    out.recno = row->recno;
    out.specimenNo = row->specimenno;
    out.line = QStringLiteral("SPECIMEN:- ") + row->gardref + QStringLiteral(" : ") + row->specimende;
    out.gardref = row->gardref;
    out.name = row->specimende;
    out.remarks = row->remarks;
    out.ordercd = row->ordercd;
    out.batchref = row->batchref;
    out.purchasedt = row->purchasedt;
    out.planteddt = row->planteddt;
    out.dieddt = row->dieddt;
    out.qty = row->smnsqty;
    // Areas are looked up by gardener and area code together, so an area means nothing without a
    // gardener. With grno 0 both texts stay empty and no error is shown.
    if (row->grno > 0) {
        out.gardener = personName(db, row->grno).value_or(kNoGardener);
        if (row->gnareacd > 0) {
            const QVariant area = db.scalar(
                QStringLiteral("SELECT areadesc FROM gnareas WHERE deleted = 0 AND grno = ? AND gnareacd = ? "
                               "ORDER BY recno LIMIT 1"),
                {row->grno, row->gnareacd});
            // isValid separates a missing row from one whose description is empty, which shows as
            // an empty area.
            out.area = area.isValid() ? area.toString().trimmed()
                                      : QStringLiteral("ERROR: Record not found in GNAREAS");
        }
    }
    // Suppliers are read from the gardener table by the same grno key, so a missing one gets the
    // gardener error text.
    if (row->suppliercd > 0)
        out.source = personName(db, row->suppliercd).value_or(kNoGardener);
    // Unlike the gardener and supplier, the origin is looked up even for code 0, which shows the
    // error text unless origins has a live row for 0.
    const QVariant origin =
        db.scalar(QStringLiteral("SELECT originde FROM origins WHERE deleted = 0 AND origincd = ? "
                                 "ORDER BY recno LIMIT 1"),
                  {row->origincd});
    out.origin = origin.isValid() ? origin.toString().trimmed()
                                  : QStringLiteral("ERROR:- Origin Desc. not found on file");
    return out;
}

qint64 specimenRecno(const db::Database& db, qint64 plantno, qint64 specimenNo)
{
    // When no row matches, the empty result converts to 0, the value that stands for none.
    return db
        .scalar(
            QStringLiteral("SELECT recno FROM specimen WHERE deleted = 0 AND plantno = ? AND specimenno = ? "
                           "ORDER BY recno LIMIT 1"),
            {plantno, specimenNo})
        .toLongLong();
}

bool saveSpecimenRemarks(const Session& s, Prompter& prompter, qint64 recno, const QString& remarks)
{
    const db::Database& db = s.data();
    // The order matters for what the user sees: a read-only database is told through the prompter,
    // while a specimen that has gone just gives false.
    if (refuseReadOnly(s, prompter) || specimenGone(db, recno))
        return false;
    db::Transaction tx(db);
    db.update(QStringLiteral("specimen"), recno, {{QStringLiteral("remarks"), remarks}});
    tx.commit();
    return true;
}

bool saveSpecimenDates(const Session& s, Prompter& prompter, qint64 recno, const SpecimenDates& d)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter) || specimenGone(db, recno))
        return false;
    QVariantMap values{{QStringLiteral("purchasedt"), d.purchasedt},
                       {QStringLiteral("planteddt"), d.planteddt},
                       {QStringLiteral("ordercd"), d.ordercd}};
    // With no value, dieddt is kept out of the update and the stored date is untouched. An
    // optional that holds a null date is still passed on, so the two are not the same.
    if (d.dieddt)
        values.insert(QStringLiteral("dieddt"), *d.dieddt);
    db::Transaction tx(db);
    db.update(QStringLiteral("specimen"), recno, values);
    tx.commit();
    return true;
}

} // namespace mb::plantphotos
