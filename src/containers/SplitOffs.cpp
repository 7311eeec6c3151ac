/*
 * Splits a quantity off a specimen into a specimen of its own and keeps the parent, the events and
 * the gardens quantities in step. addSplitOff does the whole split, building the row with
 * splitOffRow and marking it dead when the event code calls for it. The other functions are single
 * steps on existing specimens: copying events, closing a container row and moving a quantity
 * between garden areas. No transaction is begun here, so the writes belong to whatever the caller
 * has open, and messages gather in a Told.
 */
#include "containers/SplitOffs.h"

#include "plantdata/RowMaps.h"
#include "platform/db/Database.h"
#include "specimens/GardenQuantity.h"
#include "specimens/SpecimenRecord.h"

#include <QStringBuilder>

namespace mb::containers {

namespace {

const QString kProgram = QStringLiteral(" using Specimens program -ZK629");

// Builds the text that addSplitOff stores on both the new specimen and its event. The
// multiple-pots form gives the number of pots and the quantity per pot in place of a container
// number.
QString remarksOf(const SplitOff& s)
{
    const QString date = s.eventDate.toString(s.dateFormat);
    const QString q = QString::number(s.qty);
    switch (s.remarks) {
    case SplitOff::Remarks::MultiplePots:
        return q % QStringLiteral(" specimens added to multiple pots") % kProgram %
               QStringLiteral("\nOn Event date: ") % date % QStringLiteral("\nNumber of pots used= ") %
               QString::number(s.potsused) % QStringLiteral("\nNumber of Specimens per pot= ") %
               QString::number(s.qtyperpot);
    case SplitOff::Remarks::Removed:
        return q % QStringLiteral(" specimens removed from Container No: ") %
               QString::number(s.filling.potcd) % kProgram % QStringLiteral(" On Event date: ") % date;
    // Added leaves the switch and takes the text after it, which also gives the function a return
    // on every path.
    case SplitOff::Remarks::Added:
        break;
    }
    return q % QStringLiteral(" specimens added to Container No: ") % QString::number(s.filling.potcd) %
           kProgram % QStringLiteral(" On Event date: ") % date;
}

} // namespace

// Copies origin, dates and prices from the parent and links back to it through parentno. Quantity,
// garden, gardref and remarks are left at their defaults for the caller to fill. costqty and
// sellqty are carried over as they are, not shared out between the two specimens.
specimens::SpecimenRow splitOffRow(const specimens::SpecimenRow& parent, qint64 specimenno)
{
    specimens::SpecimenRow row;
    row.plantno = parent.plantno;
    row.specimenno = specimenno;
    row.parentno = parent.specimenno;
    row.batchno = parent.batchno;
    row.purchasedt = parent.purchasedt;
    row.planteddt = parent.planteddt;
    row.cost = parent.cost;
    row.dieddt = parent.dieddt;
    row.origindt = parent.origindt;
    row.origincd = parent.origincd;
    row.ordercd = parent.ordercd;
    row.suppliercd = parent.suppliercd;
    row.sellprice = parent.sellprice;
    row.costqty = parent.costqty;
    row.sellqty = parent.sellqty;
    return row;
}

// Decides whether a split-off is marked dead as soon as it is created. addSplitOff tests
// kNotGerminated once more to set the extra mark.
bool isPerishing(const QString& code)
{
    return code == kDead || code == kNotGerminated;
}

QString perishedNotice(const QString& plname, const QString& gardref, const QDate& date,
                       const QString& dateFormat, bool notGerminated)
{
    // Only words: the changes it reports are made by markPerished, so the two have to be kept in
    // agreement. Both take the year from the same date, so a death on 5 March 2024 is announced
    // and stored with show-to year 2024.
    return QStringLiteral("Plant Name: ") % plname % QStringLiteral("\nSpecimen  : ") % gardref %
           QStringLiteral("\n\nSpecimen Profile updated:\n") %
           (notGerminated ? QStringLiteral("Recorded as \"Did NOT germinate (seed)\"\n") : QString()) %
           QStringLiteral("Recorded as Perished (dead)\nDied Date has been set to: ") %
           date.toString(dateFormat) % QStringLiteral("\nShow to Year has been set to: ") %
           QString::number(date.year()).rightJustified(4, QLatin1Char('0')) %
           QStringLiteral(
               "\n\nWARNING:\nThis specimen will not appear in the initial screen\nuntil you check "
               "\"Show dead specimens\"");
}

void markPerished(const db::Database& db, qint64 recno, const QDate& date, bool notGerminated)
{
    QVariantMap v{{QStringLiteral("perished"), true},
                  {QStringLiteral("dieddt"), date},
                  {QStringLiteral("showto"), date.year()}};
    // The column is left out when the flag is false, so a didnotgerm mark already on the record is
    // not cleared.
    if (notGerminated)
        v.insert(QStringLiteral("didnotgerm"), true);
    db.update(QStringLiteral("specimen"), recno, v);
}

// Writes the new specimen, lowers the parent, adds the event and then adjusts the gardens rows.
// The parent is read once at the start, and the later steps rely on that copy for its quantity and
// garden as they stood before the split.
SplitOffMade addSplitOff(const db::Database& db, const SplitOff& split, Told& told)
{
    const std::optional<specimens::SpecimenRow> parent = specimens::readSpecimen(db, split.parentRecno);
    // Thrown before the first write, so a vanished parent leaves nothing half done by this
    // function.
    if (!parent)
        throw db::DbError(db::code::Sql, QStringLiteral("The specimen to split is no longer there"),
                          QStringLiteral("addnewsmn"));
    const bool multi = split.remarks == SplitOff::Remarks::MultiplePots;
    const bool out = split.remarks == SplitOff::Remarks::Removed;
    // A removal ends outside any container, so its event gets an empty filling. The remarks are
    // built from split.filling and still name the container the specimens came from.
    const Filling into = out ? Filling{} : split.filling;
    const QString remarks = remarksOf(split);

    // The new specimen stays under the parent's plant and takes the next number there. The fields
    // set below are those that splitOffRow leaves open.
    specimens::SpecimenRow row = splitOffRow(*parent, specimens::nextSpecimenNo(db, parent->plantno));
    row.gardref = split.gardref;
    row.specimende = QStringLiteral("Edit specimen profile");
    row.grno = split.grno;
    row.gnareacd = split.gnareacd;
    row.smnsqty = split.qty;
    row.remarks = remarks;
    row.seedsown = split.code == kSowSeeds ? split.qty : 0;
    SplitOffMade made;
    made.specimenno = row.specimenno;
    made.recno = db.insert(QStringLiteral("specimen"), specimens::specimenValues(row));

    // This has to follow the insert, as markPerished updates the row by the recno the insert
    // returned.
    if (isPerishing(split.code)) {
        const bool notGerminated = split.code == kNotGerminated;
        markPerished(db, made.recno, split.eventDate, notGerminated);
        told.add(
            perishedNotice(split.plname, split.gardref, split.eventDate, split.dateFormat, notGerminated),
            QStringLiteral("Information"), Icon::Information);
    }

    // Splitting 3 off 10 leaves the parent 7. Splitting 3 off 2 would give -1, so the parent is
    // set to 0 with a warning, while the new specimen keeps its full 3.
    int left = parent->smnsqty - split.qty;
    if (left < 0) {
        left = 0;
        told.warn(
            QStringLiteral("ERROR in Quantity in original Specimen Record\nQuantity in Original Specimen "
                           "record has been reduced to quantity=0\nSpecimen: -") %
            parent->gardref);
    }
    db.update(QStringLiteral("specimen"), parent->recno, {{QStringLiteral("smnsqty"), left}});

    // The event belongs to the new specimen, not the parent. The columns multino, potsused and
    // qtyperpot are filled only for a placing over several pots and are 0 otherwise, whatever the
    // caller left in the split.
    made.eventRecno =
        db.insert(QStringLiteral("spevents"), {{QStringLiteral("plantno"), row.plantno},
                                               {QStringLiteral("specimenno"), row.specimenno},
                                               {QStringLiteral("eventdt"), split.eventDate},
                                               {QStringLiteral("culturecd"), split.code},
                                               {QStringLiteral("remarks"), remarks},
                                               {QStringLiteral("statuscd"), QStringLiteral("D")},
                                               {QStringLiteral("grno"), split.grno},
                                               {QStringLiteral("gnareacd"), split.gnareacd},
                                               {QStringLiteral("potcd"), into.potcd},
                                               {QStringLiteral("potno"), into.potno},
                                               {QStringLiteral("fillno"), into.fillno},
                                               {QStringLiteral("multino"), multi ? split.multino : 0},
                                               {QStringLiteral("potsused"), multi ? split.potsused : 0},
                                               {QStringLiteral("qtyperpot"), multi ? split.qtyperpot : 0},
                                               {QStringLiteral("taskno"), 0},
                                               {QStringLiteral("taskdateno"), 0}});

    // A split that stays in the parent's garden and area leaves the total there unchanged: 10
    // become 7 and 3. The gardens rows are touched only when either number differs.
    if (split.grno != parent->grno || split.gnareacd != parent->gnareacd) {
        // A grno of 0 skips the raise, but the lowering of the old area below still runs. Of the
        // possible results only Raised is told here, whereas changeGardens also reports a newly
        // added row.
        if (split.grno != 0 && specimens::raiseToSpecimens(db, row.plantno, split.grno, split.gnareacd) ==
                                   specimens::AreaRaise::Raised)
            told.warn(QStringLiteral("AUTO CORRECTION in GARDENS Record"));
        // The old area is lowered by the quantity split off, not by the parent's whole quantity.
        // Trouble with that row is reported as a warning and does not stop the split.
        switch (specimens::lowerKeepingRow(db, row.plantno, parent->grno, parent->gnareacd, split.qty)) {
        case specimens::AreaLower::ToZero:
            told.warn(QStringLiteral("ERROR:- Original GARDENS qty reduced to 0"));
            break;
        case specimens::AreaLower::Missing:
            told.warn(QStringLiteral("ERROR:- Record not found for original GARDENS record. Not updated"));
            break;
        case specimens::AreaLower::Lowered:
            break;
        }
    }
    return made;
}

// Gives one specimen a copy of another's undeleted events within the same plant. The order by date
// and then recno means that events of the same day are inserted in the sequence in which they were
// first recorded.
void copyEvents(const db::Database& db, qint64 plantno, qint64 fromSpecimenno, qint64 toSpecimenno)
{
    QVector<plantdata::RowMap> rows;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT * FROM spevents WHERE deleted = 0 AND plantno = ? AND "
                                  "specimenno = ? ORDER BY eventdt, recno"));
    st.bind(1, plantno).bind(2, fromSpecimenno);
    while (st.next())
        rows << plantdata::fieldsOf(db, QStringLiteral("spevents"), plantdata::rowOf(st));
    // The select is finished before the inserts begin, since they add rows to the table it reads.
    st.reset();
    for (plantdata::RowMap& r : rows) {
        // Only the specimen number is replaced; dates, remarks and container numbers go over as
        // fieldsOf returned them.
        r.insert(QStringLiteral("specimenno"), toSpecimenno);
        db.insert(QStringLiteral("spevents"), r);
    }
}

// Closes the specimen's stay in a filling by setting the outdate on its open row. The container,
// item and fill number must all match, and an outdate that is null or empty counts as open. If
// several rows qualify, the one with the earliest event date is closed and the others stay open.
bool removeFromPot(const db::Database& db, qint64 plantno, qint64 specimenno, const Filling& f,
                   const QDate& out, Told& told)
{
    const QVariant recno = db.scalar(
        QStringLiteral(
            "SELECT recno FROM spevents WHERE deleted = 0 AND plantno = ? AND specimenno = ? AND potcd = ? "
            "AND potno = ? AND fillno = ? AND coalesce(outdate, '') = '' ORDER BY eventdt, recno LIMIT 1"),
        {plantno, specimenno, f.potcd, f.potno, f.fillno});
    // With no open row nothing is written or told, and the caller learns of it only from the false
    // returned.
    if (!recno.isValid() || recno.isNull())
        return false;
    db.update(QStringLiteral("spevents"), recno.toLongLong(), {{QStringLiteral("outdate"), out}});
    told.plain(QStringLiteral("Specimen has been removed from pot"));
    return true;
}

// Moves a quantity q of a plant from one garden area to another in the gardens rows; the specimen
// record is not changed here. The new area is dealt with first, and a newGrno of 0 means there is
// none, so that only the old area is left.
void changeGardens(const db::Database& db, qint64 oldGrno, qint64 oldArea, qint64 newGrno, qint64 newArea,
                   int q, qint64 plantno, Told& told)
{
    if (newGrno != 0) {
        switch (specimens::raiseToSpecimens(db, plantno, newGrno, newArea)) {
        case specimens::AreaRaise::Raised:
            told.warn(QStringLiteral("AUTO CORRECTION in NEW GARDEN Area Record"));
            break;
        case specimens::AreaRaise::Added:
            told.plain(QStringLiteral("New record created in GARDENS for NEW Garden Area"));
            break;
        case specimens::AreaRaise::Kept:
            break;
        }
    }
    // Unlike the lowering in addSplitOff, leaving an area can delete its gardens row. The kind
    // returned separates a row that was reduced, one deleted on an exact match, one deleted
    // because it held less than q, and one that was not found. Only the last is told as a warning.
    const specimens::AreaLeft left = specimens::leaveArea(db, plantno, oldGrno, oldArea, q);
    switch (left.kind) {
    case specimens::AreaLeft::DeletedExact:
        told.plain(QStringLiteral("Old Gardens record deleted"));
        break;
    case specimens::AreaLeft::Reduced:
        told.plain(QStringLiteral("OLD gardens record quantity reduced from: ") %
                   QString::number(left.before).rightJustified(10, QLatin1Char(' ')) % QStringLiteral("to ") %
                   QString::number(left.after).rightJustified(10, QLatin1Char(' ')));
        break;
    case specimens::AreaLeft::DeletedShort:
        told.plain(QStringLiteral("OLD gardens record Deleted (had less that MOVE quantity)"));
        break;
    case specimens::AreaLeft::Missing:
        told.warn(QStringLiteral("ERROR:- Record not found for original GARDENS record. Not updated"));
        break;
    }
}

} // namespace mb::containers
