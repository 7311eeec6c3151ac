/*
 * Finds plants, genera, species and families by folded name or by code, and hands out the keys and
 * rows a new plant needs. Searches by name turn the typed text into a key and compare it with the
 * stored upper_ columns, so both sides must be folded alike. A duplicate check runs in stages:
 * namesakes gathers rows by name, sameNameAndCollector thins them by collector, and samePlant
 * picks one by colour. Nothing is kept between calls. The functions that take new numbers or
 * insert rows leave the transaction to their caller.
 */
#include "plantdata/PlantIdentity.h"

#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QStringList>

#include <algorithm>

namespace mb::plantdata {

namespace {

// Turns a schema alias into a prefix for a table name: "m" gives "m.", and an empty schema gives
// nothing, so "%1plants" works for both. The alias goes into the SQL as text because an identifier
// cannot be a bound parameter.
QString in(const QString& schema)
{
    return schema.isEmpty() ? QString() : schema + QLatin1Char('.');
}

// Blanks go before folding, so " Rosa " and "rosa" give one key. The function named text further
// down does not get in the way of text::foldKey, as a name before :: is looked up among namespaces
// and types, not functions.
QString key(const QString& s)
{
    return text::foldKey(s.trimmed());
}

QString text(const RowMap& r, const QString& field)
{
    return r.value(field).toString().trimmed();
}

// A specdata row that is a division's notes row rather than a species.
const QString kNotDivisionRow = QStringLiteral("NOT (divcd <> 0 AND speciescd = divcd)");

// Reads by position: both queries in namesakes must select recno, plantno, collector and colour in
// this order.
QVector<Namesake> readNamesakes(db::Statement& st)
{
    QVector<Namesake> out;
    while (st.next())
        out << Namesake{st.integer(0), st.integer(1), st.text(2).trimmed(), st.text(3).trimmed()};
    return out;
}

// Reads the current row, so next() must have returned true first. The positions follow
// kGenusColumns; change the two together.
GenusRow genusAt(const db::Statement& st)
{
    return GenusRow{st.integer(0),        st.integer(1),        st.text(2).trimmed(),
                    st.text(3).trimmed(), st.text(4).trimmed(), st.text(5).trimmed()};
}

SpeciesRow speciesAt(const db::Statement& st)
{
    return SpeciesRow{st.integer(0), st.integer(1), st.text(2).trimmed(), st.text(3).trimmed(),
                      st.text(4).trimmed()};
}

const QString kGenusColumns = QStringLiteral("recno, genuscd, genus, hybridg, familycd, comname");
// "group" is an SQL keyword and needs its quotes. speciesAt reads these columns by position.
const QString kSpeciesColumns = QStringLiteral("recno, speciescd, species, hybridsp, \"group\"");

} // namespace

PlantIdentity PlantIdentity::of(const RowMap& p)
{
    // Filled by position in the order the struct declares its members. All are strings, so a
    // swapped pair would still compile.
    return PlantIdentity{text(p, QStringLiteral("genus")),      text(p, QStringLiteral("species")),
                         text(p, QStringLiteral("subspecies")), text(p, QStringLiteral("cultivar")),
                         text(p, QStringLiteral("comname")),    text(p, QStringLiteral("collector")),
                         text(p, QStringLiteral("colour"))};
}

bool sameCollector(const QString& a, const QString& b)
{
    return key(a) == key(b);
}

bool sameColour(const QString& a, const QString& b)
{
    return key(a) == key(b);
}

QVector<Namesake> namesakes(const db::Database& db, const QString& schema, const PlantIdentity& id)
{
    // Without this branch a plant lacking a genus would be searched by four name keys that are
    // usually all empty, and would match others whatever their common names.
    if (id.commonNameOnly()) {
        auto st = db.prepare(QStringLiteral("SELECT recno, plantno, collector, colour FROM %1plants "
                                            "WHERE upper_comname = ? AND deleted = 0 AND trim(genus) = '' "
                                            "ORDER BY recno")
                                 .arg(in(schema)));
        st.bind(1, key(id.comname));
        return readNamesakes(st);
    }
    auto st = db.prepare(
        QStringLiteral("SELECT recno, plantno, collector, colour FROM %1plants WHERE upper_genus = ? AND "
                       "upper_species = ? AND upper_subspecies = ? AND upper_cultivar = ? AND "
                       "deleted = 0 ORDER BY recno")
            .arg(in(schema)));
    st.bindAll({key(id.genus), key(id.species), key(id.subspecies), key(id.cultivar)});
    return readNamesakes(st);
}

QVector<Namesake> sameNameAndCollector(const db::Database& db, const QString& schema, const PlantIdentity& id)
{
    QVector<Namesake> all = namesakes(db, schema, id);
    if (id.commonNameOnly())
        return all;
    // Collectors are compared here through key() and not in the SQL. The erase keeps record order,
    // so samePlant later meets the lowest recno first.
    all.erase(std::remove_if(all.begin(), all.end(),
                             [&](const Namesake& n) { return !sameCollector(n.collector, id.collector); }),
              all.end());
    return all;
}

const Namesake* samePlant(const QVector<Namesake>& candidates, const QString& colour)
{
    const auto it = std::find_if(candidates.begin(), candidates.end(),
                                 [&](const Namesake& n) { return sameColour(n.colour, colour); });
    // Points into the vector's own storage, so changing the candidates can invalidate the result.
    return it == candidates.end() ? nullptr : &*it;
}

bool isCommonNameGenus(const QString& genus)
{
    return key(genus) == key(kCommonNameGenus);
}

std::optional<GenusRow> genusByName(const db::Database& db, const QString& schema, const QString& name)
{
    // A blank name would otherwise search for an empty key. The common-name text is refused
    // because addCommonNameGenus writes it on a new row for each such plant, so it cannot tell one
    // genus from another.
    if (name.trimmed().isEmpty() || isCommonNameGenus(name))
        return std::nullopt;
    auto st = db.prepare(QStringLiteral("SELECT %1 FROM %2gendata WHERE upper_genus = ? AND deleted = 0 "
                                        "ORDER BY recno LIMIT 1")
                             .arg(kGenusColumns, in(schema)));
    st.bind(1, key(name));
    if (!st.next())
        return std::nullopt;
    return genusAt(st);
}

// Unlike genusByName this has no check on the text, so the genus row of a common-name plant can be
// found by its code.
std::optional<GenusRow> genusByCode(const db::Database& db, const QString& schema, qint64 genuscd)
{
    auto st = db.prepare(
        QStringLiteral("SELECT %1 FROM %2gendata WHERE genuscd = ? AND deleted = 0 ORDER BY recno LIMIT 1")
            .arg(kGenusColumns, in(schema)));
    st.bind(1, genuscd);
    if (!st.next())
        return std::nullopt;
    return genusAt(st);
}

std::optional<SpeciesRow> speciesByName(const db::Database& db, const QString& schema, qint64 genuscd,
                                        const QString& name)
{
    // A row with divcd 5 and speciescd 5 is passed over, while divcd 5 with speciescd 7, or divcd
    // 0 with any code, can match. An empty name is not refused here: it looks for the blank
    // species.
    auto st = db.prepare(QStringLiteral("SELECT %1 FROM %2specdata WHERE genuscd = ? AND upper_species = ? "
                                        "AND deleted = 0 AND %3 ORDER BY recno LIMIT 1")
                             .arg(kSpeciesColumns, in(schema), kNotDivisionRow));
    st.bind(1, genuscd).bind(2, key(name));
    if (!st.next())
        return std::nullopt;
    return speciesAt(st);
}

// Division notes rows are not filtered out, so a code that belongs to a division can return its
// notes row.
std::optional<SpeciesRow> speciesByCode(const db::Database& db, const QString& schema, qint64 genuscd,
                                        qint64 speciescd)
{
    auto st = db.prepare(QStringLiteral("SELECT %1 FROM %2specdata WHERE genuscd = ? AND speciescd = ? AND "
                                        "deleted = 0 ORDER BY recno LIMIT 1")
                             .arg(kSpeciesColumns, in(schema)));
    st.bind(1, genuscd).bind(2, speciescd);
    if (!st.next())
        return std::nullopt;
    return speciesAt(st);
}

QString genusSpelling(const db::Database& db, qint64 genuscd, const QString& fallback)
{
    // Takes no schema, so the plants table is named without a prefix. The lowest species code
    // decides when plants spell the genus differently.
    auto st = db.prepare(
        QStringLiteral("SELECT genus FROM plants WHERE genuscd = ? AND deleted = 0 AND trim(genus) "
                       "<> '' ORDER BY genuscd, speciescd LIMIT 1"));
    st.bind(1, genuscd);
    return st.next() ? st.text(0).trimmed() : fallback.trimmed();
}

QString familyCode(const QString& ucode, qint64 famno)
{
    // Number 7 becomes "  7" and 123 stays "123". Padding never shortens, so 1000 would take four
    // characters; newFamilyNo stops before that.
    return ucode.trimmed() + QString::number(famno).rightJustified(3, QLatin1Char(' '));
}

std::optional<FamilyRow> familyByName(const db::Database& db, const QString& schema, const QString& name)
{
    if (name.trimmed().isEmpty())
        return std::nullopt;
    auto st = db.prepare(QStringLiteral("SELECT recno, family, ucode, famno FROM %1families WHERE "
                                        "upper_family = ? AND deleted = 0 ORDER BY recno LIMIT 1")
                             .arg(in(schema)));
    st.bind(1, key(name));
    if (!st.next())
        return std::nullopt;
    return FamilyRow{st.integer(0), st.text(1).trimmed(), st.text(2).trimmed(), st.integer(3)};
}

QString familyNameOf(const db::Database& db, const QString& schema, const QString& familycd)
{
    // Trimming first lets an older "  7" begin with its digit, which is how a missing letter is
    // recognised below.
    const QString code = familycd.trimmed();
    if (code.isEmpty())
        return {};
    // "I  7": the origin letter (none in some older rows), then the number.
    const bool hasLetter = !code.at(0).isDigit();
    const QString ucode = hasLetter ? code.left(1) : QString();
    // "I  7" leaves "  7", which is trimmed to 7; "7" alone is read whole with an empty ucode.
    // Text that is not a number gives 0.
    const qint64 famno = (hasLetter ? code.mid(1) : code).trimmed().toLongLong();
    auto st = db.prepare(QStringLiteral("SELECT family FROM %1families WHERE ucode = ? AND famno = ? AND "
                                        "deleted = 0 ORDER BY recno LIMIT 1")
                             .arg(in(schema)));
    st.bind(1, ucode).bind(2, famno);
    return st.next() ? st.text(0).trimmed() : QString();
}

MarkedGenus readGenusMark(const QString& typed)
{
    QString t = typed;
    while (!t.isEmpty() && t.at(0).isSpace())
        t.remove(0, 1);
    MarkedGenus g;
    // The blank is required, so "Xanthorrhoea" keeps its first letter while "x Fatshedera" gives
    // the mark and "Fatshedera". The size test comes first because at(1) needs two characters.
    if (t.size() >= 2 &&
        (t.at(0) == QLatin1Char('x') || t.at(0) == QLatin1Char('X') || t.at(0) == kIntergenericMark) &&
        t.at(1) == QLatin1Char(' ')) {
        g.mark = QString(kIntergenericMark);
        t.remove(0, 2);
    } else if (t.startsWith(kGraftMark)) {
        g.mark = QString(kGraftMark);
        t.remove(0, 1);
    }
    // Drops blanks left after the mark, as in "+ Name". Trailing blanks stay in the name.
    while (!t.isEmpty() && t.at(0).isSpace())
        t.remove(0, 1);
    g.name = t;
    return g;
}

QString properCase(const QString& text)
{
    QString out = text.toLower();
    bool start = true;
    for (QChar& c : out) {
        if (start && c.isLetter())
            c = c.toUpper();
        // Only white space starts a new word: "red-hot POKER" becomes "Red-hot Poker", and a word
        // opening with a quote or bracket stays small.
        start = c.isSpace();
    }
    return out;
}

qint64 newPlantNo(const db::Database& db)
{
    return db.nextKey(QStringLiteral("plants"), QStringLiteral("plantno"));
}

qint64 newGenusCode(const db::Database& db)
{
    // Both tables are asked because either may hold a code the other lacks: next keys of 42 and 40
    // give 42.
    return std::max(db.nextKey(QStringLiteral("plants"), QStringLiteral("genuscd")),
                    db.nextKey(QStringLiteral("gendata"), QStringLiteral("genuscd")));
}

qint64 newSpeciesCode(const db::Database& db, qint64 genuscd)
{
    // Species codes share their numbers with the genus' divisions.
    const QString where = QStringLiteral("genuscd = ?");
    // Next keys of 6, 4 and 9 give 9; a genus without any codes gets 2. A database without genstru
    // contributes 0, which can never win against the 2.
    return std::max<qint64>(
        {2, db.nextKey(QStringLiteral("specdata"), QStringLiteral("speciescd"), true, where, {genuscd}),
         db.nextKey(QStringLiteral("plants"), QStringLiteral("speciescd"), true, where, {genuscd}),
         db.tableExists(QStringLiteral("genstru"))
             ? db.nextKey(QStringLiteral("genstru"), QStringLiteral("soncd"), true, where, {genuscd})
             : 0});
}

std::optional<qint64> newFamilyNo(const db::Database& db)
{
    const qint64 famno = db.nextKey(QStringLiteral("families"), QStringLiteral("famno"));
    // 999 is still handed out; a next number of 1000 gives none, and the caller has
    // familyNumbersUsedUpMessage to show.
    if (famno > kHighestFamilyNo)
        return std::nullopt;
    return famno;
}

QString familyNumbersUsedUpMessage()
{
    return QStringLiteral("Cannot add a NEW family\n\n"
                          "Family numbers up to %1 have all been used in this database\n"
                          "Use one of the families already there")
        .arg(kHighestFamilyNo);
}

qint64 addCommonNameGenus(const db::Database& db, const QString& comname, const QString& group)
{
    // Taken once and used for both inserts, which ties the two rows together. They belong in one
    // transaction, or a failure of the second would leave a genus without its blank species.
    const qint64 genuscd = newGenusCode(db);
    db.insert(QStringLiteral("gendata"), {{QStringLiteral("genuscd"), genuscd},
                                          {QStringLiteral("genus"), kCommonNameGenus},
                                          {QStringLiteral("comname"), comname.trimmed()}});
    // Code 1 is the blank species, the number newSpeciesCode leaves free by starting at 2.
    db.insert(QStringLiteral("specdata"), {{QStringLiteral("genuscd"), genuscd},
                                           {QStringLiteral("speciescd"), 1},
                                           {QStringLiteral("species"), QString()},
                                           {QStringLiteral("group"), group}});
    return genuscd;
}

} // namespace mb::plantdata
