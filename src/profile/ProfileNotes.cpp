/*
 * Finds, reads and stores the notes of a genus, a species or a plant, and words the headings for
 * them. Codes are first turned into a recno, which the reading functions and the updates then work
 * on. Each save refuses a read-only database before it looks for the row, and returns true only
 * after the update.
 */
#include "profile/ProfileNotes.h"
#include "frame/ReadOnly.h"

#include "platform/db/Database.h"
#include "profile/ProfileSave.h"

namespace mb::profile {

// The result is used as a gendata column name for both reading and storing. Pests needs the
// pestdiseas column, whose presence loadProfilePlant records in pestField.
QString genusNoteField(GenusNote note)
{
    switch (note) {
    case GenusNote::Genus:
        return QStringLiteral("genusrem");
    case GenusNote::Cultivation:
        return QStringLiteral("culture");
    case GenusNote::Propagation:
        return QStringLiteral("proponotes");
    case GenusNote::Pests:
        return QStringLiteral("pestdiseas");
    }
    return {};
}

QString genusNoteHeading(GenusNote note)
{
    switch (note) {
    case GenusNote::Genus:
        return QStringLiteral("Genus Notes");
    case GenusNote::Cultivation:
        return QStringLiteral("Cultural Notes");
    case GenusNote::Propagation:
        return QStringLiteral("Propagation Notes");
    case GenusNote::Pests:
        return QStringLiteral("Pest & Diseases Notes for this Genus");
    }
    return {};
}

// Gives 0 when there is no row, since an invalid value converts to 0, and saveGenusNote takes 0 as
// none. Of several rows the lowest recno wins, the same one loadProfilePlant shows.
qint64 genusRowOf(const db::Database& db, qint64 genuscd)
{
    return db
        .scalar(QStringLiteral(
                    "SELECT recno FROM gendata WHERE genuscd = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
                {genuscd})
        .toLongLong();
}

// Picks its row by the same rule as notesRow in the profile's loading, so a division's code passed
// as speciescd leads to the division's notes.
qint64 speciesRowOf(const db::Database& db, qint64 genuscd, qint64 speciescd)
{
    return db
        .scalar(
            QStringLiteral("SELECT recno FROM specdata WHERE genuscd = ? AND speciescd = ? AND deleted = 0 "
                           "ORDER BY recno LIMIT 1"),
            {genuscd, speciescd})
        .toLongLong();
}

QString genusNoteText(const db::Database& db, qint64 recno, GenusNote note)
{
    // The field comes from our own list, never from input.
    return db
        .scalar(QStringLiteral("SELECT %1 FROM gendata WHERE recno = ?").arg(genusNoteField(note)), {recno})
        .toString();
}

QString speciesNotesText(const db::Database& db, qint64 recno)
{
    return db.scalar(QStringLiteral("SELECT spknowledg FROM specdata WHERE recno = ?"), {recno}).toString();
}

QString speciesHybridMark(const db::Database& db, qint64 recno)
{
    return db.scalar(QStringLiteral("SELECT hybridsp FROM specdata WHERE recno = ?"), {recno}).toString();
}

// False stands for a refused save and for a missing genus row alike; the missing row is not
// reported through the prompter here. No row is ever added.
bool saveGenusNote(const Session& s, Prompter& prompter, qint64 genuscd, GenusNote note, const QString& text)
{
    if (refuseReadOnly(s, prompter))
        return false;
    const qint64 recno = genusRowOf(s.data(), genuscd);
    if (recno == 0)
        return false;
    s.data().update(QStringLiteral("gendata"), recno, {{genusNoteField(note), text}});
    return true;
}

bool saveSpeciesNotes(const Session& s, Prompter& prompter, qint64 genuscd, qint64 speciescd,
                      const QString& text)
{
    if (refuseReadOnly(s, prompter))
        return false;
    const qint64 recno = speciesRowOf(s.data(), genuscd, speciescd);
    if (recno == 0)
        return false;
    s.data().update(QStringLiteral("specdata"), recno, {{QStringLiteral("spknowledg"), text}});
    return true;
}

bool savePlantNotes(const Session& s, Prompter& prompter, qint64 plantno, const QString& text)
{
    if (refuseReadOnly(s, prompter))
        return false;
    const qint64 recno =
        s.data()
            .scalar(QStringLiteral(
                        "SELECT recno FROM plants WHERE plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
                    {plantno})
            .toLongLong();
    if (recno == 0)
        return false;
    s.data().update(QStringLiteral("plants"), recno, {{QStringLiteral("pknowledg"), text}});
    return true;
}

// Just the first character of the mark is used, padded to one place so that the species starts in
// the same column with or without it: "x" and " alba " give "Notes for Species:- x alba", and an
// empty mark leaves a blank where the x stood.
QString speciesNotesHeading(const QString& species, const QString& hybridSP)
{
    if (species.trimmed().isEmpty())
        return QStringLiteral("Species Notes");
    return QStringLiteral("Notes for Species:- ") + hybridSP.left(1).leftJustified(1) + QLatin1Char(' ') +
           species.trimmed();
}

} // namespace mb::profile
