/*
 * Reads both sides of a species merge for display and joins the two notes in either order.
 * speciesMergeView runs one prepared query twice, for the old codes and then the new, and takes
 * each note from speciesRow.
 */
#include "taxonomy/SpeciesMerge.h"

#include "notes/MergeLines.h"
#include "platform/db/Database.h"
#include "taxonomy/Removals.h"

namespace mb::taxonomy {

namespace {

QString plantLine(const db::Statement& st)
{
    // Columns: plantno, genus, species, subspecies, cultivar, colour.
    return notes::mergePlantLine(st.text(1), st.text(2), st.text(3), st.text(4), st.text(5));
}

} // namespace

SpeciesMergeView speciesMergeView(const db::Database& db, const SpeciesMergeRequest& r)
{
    SpeciesMergeView v;
    v.genus = r.genus;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT plantno, genus, species, subspecies, cultivar, colour FROM "
                                  "plants WHERE genuscd = ? AND speciescd = ? AND deleted = 0 ORDER "
                                  "BY recno"));
    st.bind(1, r.genuscd).bind(2, r.speciescd);
    while (st.next()) {
        // The plant being renamed is found here under its old codes but is listed on the new side,
        // under its new name. This pass runs first, so its lines stand ahead of the plants already
        // there.
        if (st.integer(0) == r.plantno)
            v.newPlants << notes::renamedPlantLines(r.newName);
        else
            v.oldPlants << plantLine(st);
    }
    st.reset();
    st.bind(1, r.ngenuscd).bind(2, r.nspeciescd);
    while (st.next())
        v.newPlants << plantLine(st);
    st.reset();
    // If the renamed plant was alone in the old species, this list is empty and shows None.
    if (v.oldPlants.isEmpty())
        v.oldPlants << QStringLiteral("None");
    if (v.newPlants.isEmpty())
        v.newPlants << QStringLiteral("None");
    const auto oldRow = speciesRow(db, r.genuscd, r.speciescd);
    v.oldNotes = oldRow ? oldRow->notes : QStringLiteral("Record not found in SPECDATA");
    const auto newRow = speciesRow(db, r.ngenuscd, r.nspeciescd);
    v.newNotes = newRow ? newRow->notes : QString();
    return v;
}

// Notes are stored with carriage returns between their lines.
QString notesAtBeginning(const QString& oldNotes, const QString& newNotes)
{
    // Old notes A and new notes B give A, a carriage return, then B.
    return oldNotes + QLatin1Char('\r') + newNotes;
}

QString notesAtEnd(const QString& oldNotes, const QString& newNotes)
{
    return newNotes + QLatin1Char('\r') + oldNotes;
}

} // namespace mb::taxonomy
