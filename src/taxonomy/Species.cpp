/*
 * Lists the species of a genus, tidies what is typed into the species box, and adds, renames and
 * deletes rows of specdata. Rows are found by genus and species code among those not marked
 * deleted, and the list leaves out code 1 and division codes before adding its own N/A line. The
 * three editor calls test for a read-only database first, then open a transaction and check the
 * data inside it, so the answer still holds when the write follows. A refusal returns a
 * SpeciesEdit value before commit, with nothing written.
 */
#include "taxonomy/Species.h"

#include "plantdata/PlantIdentity.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"
#include "taxonomy/NameHelpers.h"

#include <algorithm>

namespace mb::taxonomy {

namespace {

// Another live row of the genus has the name (whole name, ignoring case).
bool nameTaken(const db::Database& db, qint64 genuscd, const QString& name, qint64 exceptRecno)
{
    // Both sides are folded keys, so "Alba" and "alba" collide. A rename passes its own recno so
    // that changing only the case of a name is not refused; an add passes 0 to except no row.
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM specdata WHERE genuscd = ? AND deleted = 0 AND "
                               "upper_species = ? AND recno <> ?)"),
                {genuscd, text::foldKey(name.trimmed()), exceptRecno})
        .toBool();
}

} // namespace

const QStringList& speciesDefaultFields()
{
    // This list also acts as a filter: addSpecies copies from its defaults only the fields named
    // here.
    static const QStringList fields{
        QStringLiteral("height1"),    QStringLiteral("height2"),    QStringLiteral("heightuom"),
        QStringLiteral("spread1"),    QStringLiteral("spread2"),    QStringLiteral("spreaduom"),
        QStringLiteral("flowersiz1"), QStringLiteral("flowersiz2"), QStringLiteral("flsizeuom"),
        QStringLiteral("heighttxt"),  QStringLiteral("spreadtxt"),  QStringLiteral("flowertxt")};
    return fields;
}

QVector<SpeciesLine> speciesList(const db::Database& db, qint64 genuscd)
{
    QVector<SpeciesLine> lines;
    // Only live genstru rows hide a species code; a division marked deleted no longer does.
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT s.speciescd, s.species, s.hybridsp FROM specdata s WHERE s.genuscd = ? AND s.deleted = 0 AND "
        "s.speciescd <> 1 AND NOT EXISTS (SELECT 1 FROM genstru d WHERE d.genuscd = s.genuscd AND "
        "d.soncd = s.speciescd AND d.deleted = 0) ORDER BY s.speciescd, s.recno"));
    st.bind(1, genuscd);
    while (st.next())
        lines.append(SpeciesLine{text::rtrim(st.text(1)), st.integer(0), !st.text(2).trimmed().isEmpty()});
    st.reset();
    // Sorting comes before the hybrid mark is added, so hybrids fall among the others by name. The
    // stable sort keeps equal names in code, then recno order.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const SpeciesLine& a, const SpeciesLine& b) { return a.text < b.text; });
    for (SpeciesLine& l : lines)
        if (l.hybrid)
            l.text = QString(plantdata::kIntergenericMark) + QLatin1Char(' ') + l.text;
    if (lines.isEmpty())
        return {SpeciesLine{QStringLiteral("N/A"), 1, false}};
    lines.append(SpeciesLine{QStringLiteral("N/A "), 1, false});
    return lines;
}

std::optional<SpeciesRow> readSpecies(const db::Database& db, qint64 genuscd, qint64 speciescd)
{
    // If several live rows share the code, the lowest recno wins. The species text comes back
    // untrimmed, unlike the other two strings.
    db::Statement st =
        db.prepare(QStringLiteral("SELECT recno, species, hybridsp, \"group\" FROM specdata WHERE "
                                  "genuscd = ? AND speciescd = ? AND deleted = 0 ORDER BY recno "
                                  "LIMIT 1"));
    st.bind(1, genuscd).bind(2, speciescd);
    if (!st.next())
        return std::nullopt;
    return SpeciesRow{st.integer(0), st.text(1), st.text(2).trimmed(), st.text(3).trimmed()};
}

bool ensureBlankSpecies(const db::Database& db, qint64 genuscd)
{
    db::Transaction tx(db);
    // Looking inside the transaction makes repeat calls harmless: an existing row ends the call
    // with nothing to commit.
    if (readSpecies(db, genuscd, 1))
        return false;
    db.insert(QStringLiteral("specdata"),
              {{QStringLiteral("genuscd"), genuscd}, {QStringLiteral("speciescd"), 1}});
    tx.commit();
    return true;
}

EditorTyping tidyEditorSpecies(const QString& text, int cursor)
{
    // With "Rosa" and two blanks, cursor 6, len is 4 and keep becomes 5, so one blank survives and
    // a second word can be typed. That blank also lets a lone "x " count as the hybrid mark.
    const int len = int(text::rtrim(text).size());
    int keep = len;
    if (cursor > len && text.size() > len)
        keep = len + 1;
    QString s = text.left(keep);
    int lead = 0;
    while (lead < s.size() && s.at(lead) == QLatin1Char(' '))
        ++lead;
    s = s.mid(lead).toLower();
    EditorTyping t;
    if (s.startsWith(QLatin1String("x "))) {
        t.hybrid = true;
        s = s.mid(2);
        while (s.startsWith(QLatin1Char(' ')))
            s = s.mid(1);
    }
    t.text = s;
    // Counting from the end absorbs whatever was stripped in front: "x Alba" with cursor 3 gives
    // fromEnd 3 and "alba" with cursor 1. A cursor inside the removed prefix would go negative, so
    // it is held at 0.
    const int fromEnd = keep - std::min(cursor, keep);
    t.cursor = std::max(0, int(s.size()) - fromEnd);
    return t;
}

AddedSpecies addSpecies(const db::Database& db, qint64 genuscd, const QString& name, const QString& hybridSP,
                        const QString& group, const QVariantMap& defaults)
{
    if (db.isReadOnly())
        return {SpeciesEdit::ReadOnly, 0};
    if (name.trimmed().isEmpty())
        return {SpeciesEdit::Blank, 0};
    if (group.trimmed().isEmpty())
        return {SpeciesEdit::NoType, 0};
    db::Transaction tx(db);
    if (nameTaken(db, genuscd, name, 0))
        return {SpeciesEdit::Exists, 0};
    // The code is drawn in the same transaction as the insert that uses it.
    const qint64 code = plantdata::newSpeciesCode(db, genuscd);
    QVariantMap row;
    for (const QString& f : speciesDefaultFields())
        if (defaults.contains(f))
            row.insert(f, defaults.value(f));
    // Set after the defaults, so these values win for any shared key.
    row.insert(QStringLiteral("genuscd"), genuscd);
    row.insert(QStringLiteral("speciescd"), code);
    row.insert(QStringLiteral("species"), name.trimmed());
    row.insert(QStringLiteral("hybridsp"), hybridSP.trimmed().left(1));
    row.insert(QStringLiteral("group"), group.trimmed());
    db.insert(QStringLiteral("specdata"), row);
    tx.commit();
    return {SpeciesEdit::Done, code};
}

SpeciesEdit changeSpecies(const db::Database& db, qint64 genuscd, qint64 code, qint64 recno,
                          const QString& name, const QString& hybridSP, const QString& group)
{
    if (db.isReadOnly())
        return SpeciesEdit::ReadOnly;
    if (name.trimmed().isEmpty())
        return SpeciesEdit::Blank;
    if (group.trimmed().isEmpty())
        return SpeciesEdit::NoType;
    db::Transaction tx(db);
    if (nameTaken(db, genuscd, name, recno))
        return SpeciesEdit::Exists;
    const auto row = readSpecies(db, genuscd, code);
    if (!row)
        return SpeciesEdit::Missing;
    db.update(QStringLiteral("specdata"), row->recno,
              {{QStringLiteral("species"), name.trimmed()},
               {QStringLiteral("hybridsp"), hybridSP.trimmed().left(1)},
               {QStringLiteral("group"), group.trimmed()}});
    // Plants carry their own copy of the species name, so it must change together with the
    // specdata row. Plants marked deleted keep the old name.
    db.exec(
        QStringLiteral("UPDATE plants SET species = ? WHERE genuscd = ? AND speciescd = ? AND deleted = 0"),
        {name.trimmed(), genuscd, code});
    tx.commit();
    return SpeciesEdit::Done;
}

SpeciesEdit deleteSpecies(const db::Database& db, qint64 genuscd, qint64 code)
{
    if (db.isReadOnly())
        return SpeciesEdit::ReadOnly;
    db::Transaction tx(db);
    // Plants are checked before the row, so a code with live plants but no species row reports
    // HasPlants, not Missing.
    if (db.scalar(
              QStringLiteral("SELECT EXISTS (SELECT 1 FROM plants WHERE genuscd = ? AND speciescd = ? AND "
                             "deleted = 0)"),
              {genuscd, code})
            .toBool())
        return SpeciesEdit::HasPlants;
    const auto row = readSpecies(db, genuscd, code);
    if (!row)
        return SpeciesEdit::Missing;
    db.markDeleted(QStringLiteral("specdata"), row->recno);
    tx.commit();
    return SpeciesEdit::Done;
}

} // namespace mb::taxonomy
