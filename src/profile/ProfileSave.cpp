/*
 * Writes an edited profile back to the plant's row and can spread a plant type over a whole
 * species. saveProfile goes through its refusals first, then gathers the columns in one row map,
 * to which SizeBlock adds the changed sizes, and writes it in a transaction. offerSpeciesType is a
 * separate step that reads the new type from the stored plant row, so it has to run after that row
 * has been written; on Yes it hands over to masschange.
 */
#include "profile/ProfileSave.h"
#include "frame/ReadOnly.h"

#include "plantdata/RowMaps.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/prompter/Prompter.h"
#include "profile/SizeBlock.h"

namespace mb::profile {

// With both boxes ticked the result is "A"; with neither it is empty, which clears an award stored
// earlier.
QString awardCode(bool aas, bool gold)
{
    return aas ? QStringLiteral("A") : gold ? QStringLiteral("G") : QString();
}

// The checks run from read-only, through plant type and size limits, to the plant's row, and the
// first that fails shows its message and ends the save. Only a missing plant type names a control
// to focus. Success is the default SaveOutcome, whose stop is None.
SaveOutcome saveProfile(Session& s, Prompter& prompter, qint64 plantno, const ProfileEdits& e,
                        SizeBlock& sizes)
{
    if (refuseReadOnly(s, prompter))
        return {SaveStop::ReadOnly, {}};
    // Has to come before the row map and the species update, which both dereference e.group
    // without a test of their own.
    if (!e.group) {
        prompter.message(QStringLiteral("Plant Type required"), QStringLiteral("Operation cancelled"),
                         Icon::Exclamation);
        return {SaveStop::NoPlantType, QStringLiteral("Grpsindx")};
    }
    if (const auto refusal = sizes.limitRefusal()) {
        prompter.message(*refusal, QStringLiteral("WARNING"), Icon::Question);
        return {SaveStop::SizeLimit, {}};
    }

    const db::Database& db = s.data();
    const auto row = plantdata::firstRow(db,
                                         QStringLiteral("SELECT recno, genuscd, speciescd FROM plants WHERE "
                                                        "plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
                                         {plantno});
    // Catches a plant deleted since its profile was opened; nothing has been written at this
    // point.
    if (!row) {
        prompter.notice(QStringLiteral("ERROR:- Original record not found. NOT changed"),
                        QStringLiteral("Warning"), Icon::Information, 3000);
        return {SaveStop::PlantMissing, {}};
    }

    // The edits hold the months as the user sees them, so the period is shifted to its stored form
    // here and the monthly values by mthscvFlMo below. The short texts are trimmed, but the notes
    // keep their spacing as typed.
    plantdata::RowMap v{
        {QStringLiteral("group"), *e.group},
        {QStringLiteral("flowerfrom"), plantdata::shiftMonthForHemisphere(s, e.fromMonth)},
        {QStringLiteral("flowerto"), plantdata::shiftMonthForHemisphere(s, e.toMonth)},
        {QStringLiteral("fragrant"), e.fragrant},
        {QStringLiteral("cutflower"), e.cutflower},
        {QStringLiteral("dwarf"), e.dwarf},
        {QStringLiteral("agm"), e.agm},
        {QStringLiteral("aas"), awardCode(e.aas, e.aasGold)},
        {QStringLiteral("pbr"), e.pbr},
        {QStringLiteral("doublefl"), e.doublefl},
        {QStringLiteral("male"), e.male},
        {QStringLiteral("female"), e.female},
        {QStringLiteral("fruit"), e.fruit},
        {QStringLiteral("variegated"), e.variegated},
        {QStringLiteral("comname"), e.comname.trimmed()},
        {QStringLiteral("colour"), e.colour.trimmed()},
        {QStringLiteral("leafcolour"), e.leafcolour.trimmed()},
        {QStringLiteral("pknowledg"), e.pknowledg},
    };
    // Column names and values are paired by index, 0 to 11, so both must keep the same month
    // order.
    const plantdata::FloweringMonths stored = plantdata::mthscvFlMo(e.months, s.hemisphere);
    const auto& fields = plantdata::floweringFields();
    for (int m = 0; m < 12; ++m)
        v.insert(QLatin1String(fields[m]), stored[m]);
    // Adds columns only for groups marked as changed; the others stay out of the update and keep
    // what is stored.
    sizes.writeChanged(v);
    // Not every database has this column, and naming it in the update where it is missing would
    // make the save fail.
    if (e.labeldata)
        v.insert(QStringLiteral("labeldata"), *e.labeldata);

    const qint64 genuscd = row->value(QStringLiteral("genuscd")).toLongLong();
    const qint64 speciescd = row->value(QStringLiteral("speciescd")).toLongLong();
    {
        // One transaction covers the plant and its species, so a type can't reach one without the
        // other. The species update matches only a blank or NULL type, so a type already set there
        // is kept.
        db::Transaction tx(db);
        db.update(QStringLiteral("plants"), row->value(QStringLiteral("recno")).toLongLong(), v);
        // A species without a plant type takes the plant's.
        db.exec(QStringLiteral("UPDATE specdata SET \"group\" = ? WHERE genuscd = ? AND speciescd = ? AND "
                               "deleted = 0 AND trim(coalesce(\"group\", '')) = ''"),
                {e.group->trimmed(), genuscd, speciescd});
        tx.commit();
    }
    // Must follow the commit. Cleared earlier, the marks would be lost on a failed write and the
    // next save would leave the sizes out.
    sizes.markSaved();
    return {};
}

// The plant in hand is counted too, so a result of 1 means that it has no companions.
int speciesPlantCount(const db::Database& db, qint64 genuscd, qint64 speciescd)
{
    return db
        .scalar(
            QStringLiteral("SELECT count(*) FROM plants WHERE genuscd = ? AND speciescd = ? AND deleted = 0"),
            {genuscd, speciescd})
        .toInt();
}

// Plants that already have the type are updated and counted as well, since the WHERE clause
// doesn't compare it. The column name is quoted because GROUP is an SQL keyword.
int masschange(const db::Database& db, qint64 genuscd, qint64 speciescd, const QString& group)
{
    db::Transaction tx(db);
    const int n = db.exec(
        QStringLiteral("UPDATE plants SET \"group\" = ? WHERE genuscd = ? AND speciescd = ? AND deleted = 0"),
        {group.trimmed(), genuscd, speciescd});
    tx.commit();
    return n;
}

// typeName only words the question. The code that masschange writes comes from the plant's own
// row, so that row must already hold the new type.
int offerSpeciesType(Session& s, Prompter& prompter, qint64 plantno, const QString& typeName)
{
    const db::Database& db = s.data();
    const auto row =
        plantdata::firstRow(db,
                            QStringLiteral("SELECT genuscd, speciescd, species, \"group\" FROM plants "
                                           "WHERE plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
                            {plantno});
    if (!row)
        return 0;
    const qint64 genuscd = row->value(QStringLiteral("genuscd")).toLongLong();
    const qint64 speciescd = row->value(QStringLiteral("speciescd")).toLongLong();
    // Code 1 is shared by plants without a species of their own; a mass change over it would
    // retype unrelated plants of the genus.
    if (speciescd == 1)
        return 0;
    const int count = speciesPlantCount(db, genuscd, speciescd);
    if (count <= 1)
        return 0;
    const QString question =
        QStringLiteral("New Plant type:  ") + typeName.trimmed() + QStringLiteral("\n\nThere are ") +
        QString::number(count) + QStringLiteral(" plants in the SPECIES :  ") +
        row->value(QStringLiteral("species")).toString().trimmed() +
        QStringLiteral("\n\nWould you like to change ALL plants in this SPECIES to this new Plant type?");
    // Placed after the count, so no refusal appears when there is nothing to offer, and before the
    // question, so nobody is asked about a change that can't be made.
    if (refuseReadOnly(s, prompter))
        return 0;
    // No is the preset answer, and anything but Yes leaves the plants as they are.
    if (prompter.ask(question, QStringLiteral("Power Editing Feature"), Icon::Stop, Buttons::YesNo,
                     Answer::No) != Answer::Yes)
        return 0;
    const int changed = masschange(db, genuscd, speciescd, row->value(QStringLiteral("group")).toString());
    prompter.message(QString::number(changed) + QStringLiteral(" plants have been changed"),
                     QStringLiteral("Information"), Icon::Question);
    return changed;
}

} // namespace mb::profile
