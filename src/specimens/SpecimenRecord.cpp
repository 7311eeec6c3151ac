/*
 * Maps a live row of the specimen table to a SpecimenRow and back to named values, and answers the
 * questions asked before such a row is written: the next free number, and whether an accession
 * number or name is taken. It also works out the money lines built from a quantity and a price.
 * Every function takes the database or plain values and keeps nothing, so an answer holds only
 * until another writer changes the table; a caller that writes on the strength of one should ask
 * again inside its transaction.
 */
#include "specimens/SpecimenRecord.h"

#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <cmath>

namespace mb::specimens {

namespace {

// NULL, blank or malformed values become an invalid QDate, which stands for "no date" in the row.
QDate dateOf(const QVariant& v)
{
    return QDate::fromString(v.toString().trimmed(), Qt::ISODate);
}

} // namespace

std::optional<SpecimenRow> readSpecimen(const db::Database& db, qint64 recno)
{
    db::Statement st = db.prepare(QStringLiteral("SELECT * FROM specimen WHERE recno = ? AND deleted = 0"));
    st.bind(1, recno);
    if (!st.next())
        return std::nullopt;
    // Values are fetched by column name, so the column order behind SELECT * does not matter. A
    // new field must be added to the struct, here and in specimenValues, or it is lost on a round
    // trip.
    auto v = [&](const char* name) { return st.value(QLatin1String(name)); };
    SpecimenRow r;
    r.recno = recno;
    r.grno = v("grno").toLongLong();
    r.gnareacd = v("gnareacd").toLongLong();
    r.plantno = v("plantno").toLongLong();
    r.batchno = v("batchno").toLongLong();
    r.gardref = v("gardref").toString();
    r.specimenno = v("specimenno").toLongLong();
    r.specimende = v("specimende").toString();
    r.purchasedt = dateOf(v("purchasedt"));
    r.smnsqty = v("smnsqty").toInt();
    r.planteddt = dateOf(v("planteddt"));
    r.cost = v("cost").toDouble();
    r.dieddt = dateOf(v("dieddt"));
    r.origindt = dateOf(v("origindt"));
    r.origincd = v("origincd").toInt();
    r.ordercd = v("ordercd").toString();
    r.suppliercd = v("suppliercd").toLongLong();
    r.remarks = v("remarks").toString();
    r.sellprice = v("sellprice").toDouble();
    r.costqty = v("costqty").toInt();
    r.sellqty = v("sellqty").toInt();
    r.seedsown = v("seedsown").toInt();
    r.stylecd = v("stylecd").toInt();
    r.smnheight = v("smnheight").toString();
    r.smnspread = v("smnspread").toString();
    r.acqno = v("acqno").toInt();
    r.smnyear = v("smnyear").toInt();
    r.smnseqcd = v("smnseqcd").toString();
    r.smnseqno = v("smnseqno").toInt();
    r.showfrom = v("showfrom").toInt();
    r.showto = v("showto").toInt();
    r.perished = v("perished").toBool();
    r.removed = v("removed").toBool();
    r.didnotgerm = v("didnotgerm").toBool();
    r.lasts1year = v("lasts1year").toBool();
    r.parentno = v("parentno").toLongLong();
    r.spreeno = v("spreeno").toLongLong();
    r.batchref = v("batchref").toString();
    return r;
}

// The keys must be the same column names that readSpecimen uses. The folded columns upper_gardref
// and upper_specimende, on which the duplicate tests rely, are not among them.
QVariantMap specimenValues(const SpecimenRow& r)
{
    return {
        {QStringLiteral("grno"), r.grno},
        {QStringLiteral("gnareacd"), r.gnareacd},
        {QStringLiteral("plantno"), r.plantno},
        {QStringLiteral("batchno"), r.batchno},
        {QStringLiteral("gardref"), r.gardref},
        {QStringLiteral("specimenno"), r.specimenno},
        {QStringLiteral("specimende"), r.specimende},
        {QStringLiteral("purchasedt"), r.purchasedt},
        {QStringLiteral("smnsqty"), r.smnsqty},
        {QStringLiteral("planteddt"), r.planteddt},
        {QStringLiteral("cost"), r.cost},
        {QStringLiteral("dieddt"), r.dieddt},
        {QStringLiteral("origindt"), r.origindt},
        {QStringLiteral("origincd"), r.origincd},
        {QStringLiteral("ordercd"), r.ordercd},
        {QStringLiteral("suppliercd"), r.suppliercd},
        {QStringLiteral("remarks"), r.remarks},
        {QStringLiteral("sellprice"), r.sellprice},
        {QStringLiteral("costqty"), r.costqty},
        {QStringLiteral("sellqty"), r.sellqty},
        {QStringLiteral("seedsown"), r.seedsown},
        {QStringLiteral("stylecd"), r.stylecd},
        {QStringLiteral("smnheight"), r.smnheight},
        {QStringLiteral("smnspread"), r.smnspread},
        {QStringLiteral("acqno"), r.acqno},
        {QStringLiteral("smnyear"), r.smnyear},
        {QStringLiteral("smnseqcd"), r.smnseqcd},
        {QStringLiteral("smnseqno"), r.smnseqno},
        {QStringLiteral("showfrom"), r.showfrom},
        {QStringLiteral("showto"), r.showto},
        {QStringLiteral("perished"), r.perished},
        {QStringLiteral("removed"), r.removed},
        {QStringLiteral("didnotgerm"), r.didnotgerm},
        {QStringLiteral("lasts1year"), r.lasts1year},
        {QStringLiteral("parentno"), r.parentno},
        {QStringLiteral("spreeno"), r.spreeno},
        {QStringLiteral("batchref"), r.batchref},
    };
}

// Events and to-do items point to a specimen by plant and number, so using a deleted specimen's
// number again would attach its old rows to the new one. The ancestor walk in specimenChain also
// depends on a later specimen having the higher number.
qint64 nextSpecimenNo(const db::Database& db, qint64 plantno)
{
    return db.nextKey(QStringLiteral("specimen"), QStringLiteral("specimenno"), true,
                      QStringLiteral("plantno = ?"), {plantno});
}

int countSpecimens(const db::Database& db, qint64 plantno)
{
    return db
        .scalar(QStringLiteral("SELECT count(*) FROM specimen WHERE plantno = ? AND deleted = 0"), {plantno})
        .toInt();
}

// A changed specimen passes its own recno, so that keeping its accession number is no clash; a new
// one has no row yet and passes 0. The text is trimmed and folded here because it is compared with
// a folded column.
bool accessionInUse(const db::Database& db, const QString& gardref, qint64 exceptRecno)
{
    return db
        .scalar(
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM specimen WHERE upper_gardref = ? AND deleted = 0 "
                           "AND recno <> ?)"),
            {text::foldKey(gardref.trimmed()), exceptRecno})
        .toBool();
}

bool nameInUse(const db::Database& db, qint64 plantno, const QString& name, qint64 exceptRecno)
{
    // Names are optional, so several unnamed specimens may stand in one plant.
    if (name.trimmed().isEmpty())
        return false;
    return db
        .scalar(
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM specimen WHERE plantno = ? AND upper_specimende = ? "
                           "AND deleted = 0 AND recno <> ?)"),
            {plantno, text::foldKey(name.trimmed()), exceptRecno})
        .toBool();
}

std::optional<double> lineValue(int qty, double price, int priceQty)
{
    if (qty == 0 || price == 0 || priceQty == 0)
        return std::nullopt;
    // Three plants at 5.00 per 2 give 3 * 5 / 2 = 7.50. The product is already a double, so
    // dividing by priceQty keeps the fraction; 1 at 10.00 per 3 gives 3.33.
    return std::round(qty * price / priceQty * 100.0) / 100.0;
}

QString totalLine(const QString& caption, int qty, double price, int priceQty)
{
    // Without a value the caption is dropped as well, so no bare caption is shown.
    const auto v = lineValue(qty, price, priceQty);
    return v ? caption + QString::number(*v, 'f', 2) : QString();
}

} // namespace mb::specimens
