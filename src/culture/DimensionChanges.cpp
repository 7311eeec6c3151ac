/*
 * Sets one dimension on plants and, for a species, on its specdata row, and takes the latest such
 * change back. A dimension is four columns named by dimensionFields(): two sizes, a unit and a
 * text. Each change reads a row's old value before writing it, collects entries in local lists
 * under the number changeno() + 1, and hands them to the log through keep() only after the commit,
 * so a failed transaction leaves the log as it was. undoDimensions() works from those entries and
 * lowers the number again.
 */
#include "culture/DimensionChanges.h"

#include "platform/db/Database.h"

#include <QStringBuilder>

namespace mb::culture {

// The log's fields are private and its getters read-only; keep() and undoDimensions() change them
// through this friend.
struct DimensionLogAccess {
    static int& changeno(DimensionLog& l) { return l.changeno_; }
    static QVector<PlantDimensionEntry>& plants(DimensionLog& l) { return l.plants_; }
    static QVector<SpeciesDimensionEntry>& species(DimensionLog& l) { return l.species_; }
};

void DimensionLog::clear()
{
    changeno_ = 0;
    plants_.clear();
    species_.clear();
}

// The text is left empty, so writing a range also wipes a text stored earlier for the same
// dimension.
SizeValue rangeValue(const plantdata::StoredSize& size)
{
    return {size.sz1, size.sz2, size.csz, {}};
}

// Zero sizes and an empty unit wipe a stored range when the text is written.
SizeValue textValue(const QString& text)
{
    return {0, 0, {}, text};
}

// Text entry looks only at the text, where blanks alone count as empty. A range needs a first
// size, while a second size of 0 passes. The limit itself is allowed: with a largest of 300, 300
// passes and 301 is refused.
SizeCheck checkSizeEntry(Dimension d, bool textEntry, const plantdata::StoredSize& size, const QString& text)
{
    if (textEntry)
        return text.trimmed().isEmpty() ? SizeCheck::EmptyText : SizeCheck::Ok;
    if (size.sz1 == 0)
        return SizeCheck::NoFirstSize;
    const qint64 largest = dimensionFields(d).largest;
    if (size.sz1 > largest)
        return SizeCheck::FirstTooLarge;
    if (size.sz2 > largest)
        return SizeCheck::SecondTooLarge;
    return SizeCheck::Ok;
}

QString sizeCheckMessage(SizeCheck c)
{
    switch (c) {
    case SizeCheck::NoFirstSize:
        return QStringLiteral("Enter a size in the first field.\n");
    case SizeCheck::EmptyText:
        return QStringLiteral("Enter a size in the Text Field\n");
    case SizeCheck::FirstTooLarge:
        return QStringLiteral("Size in the first field is out of range\n\nTry another setting");
    case SizeCheck::SecondTooLarge:
        return QStringLiteral("Size in the second field is out of range\n\nTry another setting");
    case SizeCheck::Ok:
        break;
    }
    return {};
}

namespace {

QVariantMap fieldsOf(Dimension d, const SizeValue& v)
{
    const DimensionFields& f = dimensionFields(d);
    return {{f.size1, v.size1}, {f.size2, v.size2}, {f.uom, v.uom}, {f.text, v.text}};
}

// recno stays 0 when no live row matched; callers test it before using the value.
struct Found {
    qint64 recno = 0;
    SizeValue value;
};

Found readDimension(const db::Database& db, const QString& table, const QString& where,
                    const QVariantList& params, Dimension d)
{
    const DimensionFields& f = dimensionFields(d);
    // Table and column names go into the statement text, while the values for where are bound from
    // params. The lowest recno wins if several live rows match.
    db::Statement st =
        db.prepare(QStringLiteral("SELECT recno, %1, %2, %3, %4 FROM %5 WHERE deleted = 0 AND ")
                       .arg(f.size1, f.size2, f.uom, f.text, table) %
                   where % QStringLiteral(" ORDER BY recno LIMIT 1"));
    st.bindAll(params);
    if (!st.next())
        return {};
    return {st.integer(0), {st.integer(1), st.integer(2), st.text(3), st.text(4)}};
}

// Writes the plants given, logging each before it is written.
int writePlants(const db::Database& db, const QVector<qint64>& plantnos, Dimension d, const SizeValue& value,
                char applicflag, int number, QVector<PlantDimensionEntry>& entries)
{
    int written = 0;
    for (qint64 p : plantnos) {
        const Found row = readDimension(db, QStringLiteral("plants"), QStringLiteral("plantno = ?"), {p}, d);
        if (!row.recno)
            continue; // deleted meanwhile
        // Keeps the value read above, not the new one, for undo to write back.
        entries.append({number, applicflag, p, d, row.value});
        db.update(QStringLiteral("plants"), row.recno, fieldsOf(d, value));
        ++written;
    }
    return written;
}

void keep(DimensionLog& log, int number, const QVector<PlantDimensionEntry>& plants,
          const QVector<SpeciesDimensionEntry>& species)
{
    DimensionLogAccess::plants(log) += plants;
    DimensionLogAccess::species(log) += species;
    DimensionLogAccess::changeno(log) = number;
}

} // namespace

bool setSpeciesDimension(const db::Database& db, DimensionLog& log, qint64 genuscd, qint64 speciescd,
                         Dimension d, const SizeValue& value)
{
    db.requireWritable(QStringLiteral("setSpeciesDimension"));
    db::Transaction tx(db);
    const int number = log.changeno() + 1;
    QVector<qint64> plantnos;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT plantno FROM plants WHERE genuscd = ? AND speciescd = ? "
                                  "AND deleted = 0 ORDER BY recno"));
    st.bind(1, genuscd).bind(2, speciescd);
    // Each plant number is taken once. Otherwise plant 7 with two rows, going from 10 to 20, would
    // be logged with 10 and then with 20, and undo, which runs forward, would end on 20.
    while (st.next())
        if (!plantnos.contains(st.integer(0)))
            plantnos.append(st.integer(0));
    QVector<PlantDimensionEntry> plants;
    QVector<SpeciesDimensionEntry> species;
    // No plant written means no update was made, so leaving without a commit loses nothing and the
    // species row stays untouched.
    if (writePlants(db, plantnos, d, value, 'S', number, plants) == 0)
        return false;
    const Found row = readDimension(db, QStringLiteral("specdata"),
                                    QStringLiteral("genuscd = ? AND speciescd = ?"), {genuscd, speciescd}, d);
    if (row.recno) {
        species.append({number, speciescd, d, row.value});
        db.update(QStringLiteral("specdata"), row.recno, fieldsOf(d, value));
    }
    tx.commit();
    keep(log, number, plants, species);
    return true;
}

// Expects plantnos to name each plant once, for the same reason that setSpeciesDimension() drops
// repeats.
bool setPlantsDimension(const db::Database& db, DimensionLog& log, const QVector<qint64>& plantnos,
                        Dimension d, const SizeValue& value)
{
    db.requireWritable(QStringLiteral("setPlantsDimension"));
    db::Transaction tx(db);
    const int number = log.changeno() + 1;
    QVector<PlantDimensionEntry> plants;
    if (writePlants(db, plantnos, d, value, 'P', number, plants) == 0)
        return false;
    tx.commit();
    keep(log, number, plants, {});
    return true;
}

DimensionUndo undoDimensions(const db::Database& db, DimensionLog& log, qint64 genuscd)
{
    DimensionUndo out;
    const int number = log.changeno();
    bool any = false;
    // Both setters log a change only when it wrote a plant, so a number without plant entries has
    // nothing to undo.
    for (const PlantDimensionEntry& e : log.plants())
        any = any || e.changeno == number;
    if (number <= 0 || !any)
        return out;

    db.requireWritable(QStringLiteral("undoDimensions"));
    db::Transaction tx(db);
    for (const PlantDimensionEntry& e : log.plants()) {
        if (e.changeno != number)
            continue;
        const Found row = readDimension(db, QStringLiteral("plants"), QStringLiteral("plantno = ?"),
                                        {e.plantno}, e.dimension);
        if (!row.recno)
            continue;
        db.update(QStringLiteral("plants"), row.recno, fieldsOf(e.dimension, e.before));
        ++out.plantsPutBack;
    }
    for (const SpeciesDimensionEntry& e : log.species()) {
        if (e.changeno != number)
            continue;
        // The entry holds no genus, so genuscd must be the genus the change was made in.
        const Found row =
            readDimension(db, QStringLiteral("specdata"), QStringLiteral("genuscd = ? AND speciescd = ?"),
                          {genuscd, e.speciescd}, e.dimension);
        if (!row.recno) {
            out.notices << QStringLiteral("NOT FOUND IN SPECDATA");
            continue;
        }
        db.update(QStringLiteral("specdata"), row.recno, fieldsOf(e.dimension, e.before));
    }
    tx.commit();

    // The entries go only after the commit, so a failed undo keeps them.
    auto& plants = DimensionLogAccess::plants(log);
    plants.erase(std::remove_if(plants.begin(), plants.end(),
                                [number](const PlantDimensionEntry& e) { return e.changeno == number; }),
                 plants.end());
    auto& species = DimensionLogAccess::species(log);
    species.erase(std::remove_if(species.begin(), species.end(),
                                 [number](const SpeciesDimensionEntry& e) { return e.changeno == number; }),
                  species.end());
    // With changes 1 to 3, undoing 3 leaves 2 as the latest, and the next change takes number 3
    // again.
    DimensionLogAccess::changeno(log) = number - 1;
    out.undone = true;
    return out;
}

} // namespace mb::culture
