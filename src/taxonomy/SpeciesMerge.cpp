#include "taxonomy/SpeciesMerge.h"

#include "platform/db/Database.h"
#include "taxonomy/Removals.h"

namespace mb::taxonomy {

namespace {

QString plantLine(const db::Statement& st)
{
    // Columns: plantno, genus, species, subspecies, cultivar, colour.
    QStringList parts;
    for (int c = 1; c <= 4; ++c)
        if (!st.text(c).trimmed().isEmpty())
            parts << st.text(c).trimmed();
    QString line = parts.join(QLatin1Char(' '));
    if (!st.text(5).trimmed().isEmpty())
        line += QStringLiteral(" (") + st.text(5).trimmed() + QLatin1Char(')');
    return line;
}

} // namespace

SpeciesMergeView speciesMergeView(const db::Database& db, const SpeciesMergeRequest& r)
{
    SpeciesMergeView v;
    v.genus = r.genus;
    const QString hyphens = QStringLiteral(" ") + QString(51, QLatin1Char('-'));
    db::Statement st =
        db.prepare(QStringLiteral("SELECT plantno, genus, species, subspecies, cultivar, colour FROM "
                                  "plants WHERE genuscd = ? AND speciescd = ? AND deleted = 0 ORDER "
                                  "BY recno"));
    st.bind(1, r.genuscd).bind(2, r.speciescd);
    while (st.next()) {
        if (st.integer(0) == r.plantno)
            v.newPlants << QStringLiteral(" NEW NAME FOR PLANT BEING EDITED") << r.newName << hyphens
                        << QStringLiteral(" Plus any plants which follow") << hyphens;
        else
            v.oldPlants << plantLine(st);
    }
    st.reset();
    st.bind(1, r.ngenuscd).bind(2, r.nspeciescd);
    while (st.next())
        v.newPlants << plantLine(st);
    st.reset();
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

QString notesAtBeginning(const QString& oldNotes, const QString& newNotes)
{
    return oldNotes + QLatin1Char('\n') + newNotes;
}

QString notesAtEnd(const QString& oldNotes, const QString& newNotes)
{
    return newNotes + QLatin1Char('\n') + oldNotes;
}

} // namespace mb::taxonomy
