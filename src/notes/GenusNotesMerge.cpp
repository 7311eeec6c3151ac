/*
 * Gathers both sides of a plant's change of genus, the plants and notes of the old and the new
 * genus, by reading only, and joins notes texts in either order.
 */
#include "notes/GenusNotesMerge.h"

#include "notes/MergeLines.h"
#include "platform/db/Database.h"

#include <QStringBuilder>

namespace mb::notes {

namespace {

GenusNotesTexts genusNotes(const db::Database& db, qint64 genuscd)
{
    const QVector<QVariantList> rows =
        db.rows(QStringLiteral("SELECT genusrem, culture, proponotes FROM gendata WHERE genuscd = ? AND "
                               "deleted = 0 ORDER BY recno LIMIT 1"),
                {genuscd});
    // A genus without a live record gives three empty texts.
    if (rows.isEmpty())
        return {};
    return {rows[0][0].toString(), rows[0][1].toString(), rows[0][2].toString()};
}

} // namespace

GenusMergeView genusMergeView(const db::Database& db, const GenusMergeRequest& r)
{
    GenusMergeView v;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT plantno, genus, species, subspecies, cultivar, colour FROM plants "
                                  "WHERE genuscd = ? AND deleted = 0 ORDER BY genuscd, speciescd, recno"));
    // Reads the statement's current row, so it may be called only after next() returned true.
    auto line = [&st] { return mergePlantLine(st.text(1), st.text(2), st.text(3), st.text(4), st.text(5)); };
    st.bind(1, r.genuscd);
    while (st.next()) {
        // The plant being moved appears on the new side under its new name, ahead of the plants
        // already there.
        if (st.integer(0) == r.plantno)
            v.newPlants << renamedPlantLines(r.newName);
        else
            v.oldPlants << line();
    }
    st.reset();
    // With the same genus on both sides, a second pass would list its plants again.
    if (r.ngenuscd != r.genuscd) {
        st.bind(1, r.ngenuscd);
        while (st.next())
            v.newPlants << line();
        st.reset();
    }
    if (v.oldPlants.isEmpty())
        v.oldPlants << QStringLiteral("None");
    if (v.newPlants.isEmpty())
        v.newPlants << QStringLiteral("None");
    v.oldNotes = genusNotes(db, r.genuscd);
    v.newNotes = genusNotes(db, r.ngenuscd);
    return v;
}

// The '\r' is added even when one of the texts is empty.
QString carriedAtEnd(const QString& oldText, const QString& newText)
{
    return newText % QLatin1Char('\r') % oldText;
}

QString carriedAtBeginning(const QString& oldText, const QString& newText)
{
    return oldText % QLatin1Char('\r') % newText;
}

} // namespace mb::notes
