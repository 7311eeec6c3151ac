/*
 * Builds the lists of a genus's divisions and plants as lines of text, and moves plants between
 * divisions by rewriting their codes in the plants table. readGenusPlants comes first: it reads
 * and names the plants once, and the list functions then filter, shorten and sort that result in
 * memory, so the lists show a move only after the plants are read again. The tree itself comes
 * from genstru, where each row holds its own code in soncd and its parent's in dadcd. The two move
 * functions share placedPlant, whose species and division codes decide which rows and columns
 * change.
 */
#include "taxonomy/Divisions.h"

#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>

namespace mb::taxonomy {

namespace {

// "Acer rubrum" listed as "A. rubrum".
QString shortenGenus(QString text, const QString& genus)
{
    const QString g = genus.trimmed();
    if (g.isEmpty())
        return text;
    // The genus is searched for rather than expected at the start, because the text begins with an
    // indent and may carry a mark: "    Acer rubrum" is found at 4 and becomes "    A. rubrum".
    // The search respects letter case and replaces the first match; without a match the text comes
    // back unchanged.
    const int at = int(text.indexOf(g));
    if (at >= 0)
        text.replace(at, g.size(), g.left(1) + QLatin1Char('.'));
    return text;
}

void sortPlants(QVector<DivisionLine>& lines)
{
    // Colour breaks ties between equal keys. The sort is stable, so plants equal in both stay in
    // the order they were read, which is by recno.
    std::stable_sort(lines.begin(), lines.end(), [](const DivisionLine& a, const DivisionLine& b) {
        return std::tie(a.sortKey, a.colour) < std::tie(b.sortKey, b.colour);
    });
}

QVector<DivisionLine> noneIfEmpty(QVector<DivisionLine> lines, qint64 initno)
{
    // The placeholder carries initno as its divRecno, with plantno and level 0, so a caller can
    // tell it from a real division or plant line.
    if (lines.isEmpty())
        lines.append(DivisionLine{QStringLiteral("None"), initno, 0, 0, 0, {}, {}});
    return lines;
}

// Shared by the two flat lists. `pick` returns nothing to leave a plant out, or a suffix to list
// it with; an empty suffix lists it unmarked, so "no value" and "empty text" must stay distinct.
QVector<DivisionLine> plantLines(const GenusPlants& plants, const QString& genus, qint64 initno,
                                 const std::function<std::optional<QString>(const GenusPlant&)>& pick)
{
    QVector<DivisionLine> lines;
    for (const GenusPlant& p : plants) {
        const auto mark = pick(p);
        if (!mark)
            continue;
        DivisionLine l;
        // Trimming takes off the four-blank indent that readGenusPlants put in front; the tree
        // keeps it.
        l.text = shortenGenus(p.text + *mark, genus).trimmed();
        l.divcd = p.divcd;
        l.plantno = p.plantno;
        l.sortKey = p.key;
        l.colour = p.colour;
        lines.append(std::move(l));
    }
    sortPlants(lines);
    return noneIfEmpty(lines, initno);
}

} // namespace

GenusPlants readGenusPlants(const db::Database& db, const QString& genus, const DivisionNaming& naming)
{
    GenusPlants out;
    // Only what a name with its colour shows is read; the marks and divisions
    // are looked up once per genus, species and division.
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT plantno, genuscd, speciescd, divcd, genus, species, subspecies, sspcode, cultivar, comname, "
        "colour, "
        "oddname, collector FROM plants WHERE upper_genus = ? AND deleted = 0 ORDER BY recno"));
    // Plants are matched by folded genus name, not by genuscd, so plants with different genus
    // codes but the same name come out together.
    st.bind(1, text::foldKey(genus.trimmed()));
    plantdata::PlantNameLookups lookups(db, plantdata::PlantNameLookups::Mode::OnDemand);
    plantdata::NameSwitches sw;
    sw.colour = true;
    // One object serves all rows, so each column must be assigned before fill; one left out would
    // carry the previous plant's value into the next name.
    plantdata::PlantNameParts parts;
    const QString indent = QStringLiteral("    ");
    while (st.next()) {
        parts.plantno = st.integer(0);
        parts.genuscd = st.integer(1);
        parts.speciescd = st.integer(2);
        parts.divcd = st.integer(3);
        parts.genus = st.text(4);
        parts.species = st.text(5);
        parts.subspecies = st.text(6);
        parts.sspcode = st.text(7);
        parts.cultivar = st.text(8);
        parts.comname = st.text(9);
        parts.colour = st.text(10);
        parts.oddname = st.text(11);
        parts.collector = st.text(12);
        lookups.fill(parts);
        GenusPlant p;
        p.plantno = parts.plantno;
        p.divcd = parts.divcd;
        p.hasDivision = parts.hasDivision;
        p.text = indent + plantdata::getPlname(parts, sw, naming.prefs, naming.types);
        p.key = plantdata::getPlxname(parts, naming.prefs, naming.types);
        p.colour = parts.colour;
        out.append(std::move(p));
    }
    return out;
}

// Works in three steps: collect the division nodes depth first, hang the plants on their nodes,
// then flatten it all into lines. A genus without divisions gives "None" even when plants are
// passed in.
QVector<DivisionLine> divisionTree(const db::Database& db, qint64 genuscd, const QString& genus,
                                   const GenusPlants* withPlants, qint64 initno)
{
    struct Node {
        Division div;
        int level = 0;
        QVector<DivisionLine> plants;
    };
    QVector<Node> nodes;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT recno, soncd, divdesc FROM genstru WHERE genuscd = ? AND "
                                  "dadcd = ? AND deleted = 0 ORDER BY upper_divdesc, recno"));
    // The rows are copied out and the statement reset before returning, because the same statement
    // is bound again for the next level while the caller still walks this list.
    auto children = [&](qint64 dad) {
        QVector<Division> out;
        st.bind(1, genuscd).bind(2, dad);
        while (st.next())
            out.append(Division{st.integer(0), st.integer(1), text::rtrim(st.text(2)).left(75)});
        st.reset();
        return out;
    };
    // Parent code 0 marks a top division. The fixed nesting stops at level 3, so the walk ends
    // even if parent codes form a loop.
    for (const Division& d1 : children(0)) {
        nodes.append(Node{d1, 1, {}});
        for (const Division& d2 : children(d1.soncd)) {
            nodes.append(Node{d2, 2, {}});
            for (const Division& d3 : children(d2.soncd))
                nodes.append(Node{d3, 3, {}});
        }
    }
    if (withPlants && !nodes.isEmpty()) {
        QHash<qint64, int> byCode;
        // The first node with a code keeps it, so a plant is listed once even if two tree rows
        // share the code.
        for (int i = 0; i < nodes.size(); ++i)
            if (!byCode.contains(nodes[i].div.soncd))
                byCode.insert(nodes[i].div.soncd, i);
        for (const GenusPlant& p : *withPlants) {
            if (p.divcd == 0)
                continue;
            const auto it = byCode.constFind(p.divcd);
            if (it == byCode.constEnd())
                continue; // a division that is not in the tree
            Node& n = nodes[*it];
            DivisionLine l;
            // The plant's text already has four blanks of its own, so at level 2 it starts after 4
            // + 4 = 8 blanks, while its division's "**" starts after 4.
            l.text = QString(4 * (n.level - 1), QLatin1Char(' ')) + shortenGenus(p.text, genus);
            l.divRecno = n.div.recno;
            l.divcd = p.divcd;
            l.plantno = p.plantno;
            l.level = n.level;
            l.sortKey = shortenGenus(p.key, genus);
            l.colour = p.colour;
            n.plants.append(l);
        }
    }
    QVector<DivisionLine> lines;
    for (Node& n : nodes) {
        lines.append(
            DivisionLine{QString(4 * (n.level - 1), QLatin1Char(' ')) + QStringLiteral("**") + n.div.divdesc,
                         n.div.recno,
                         n.div.soncd,
                         0,
                         n.level,
                         {},
                         {}});
        // Plants are sorted within their own node; sorting the finished lines would pull them away
        // from their division.
        sortPlants(n.plants);
        lines += n.plants;
    }
    return noneIfEmpty(lines, initno);
}

QVector<DivisionLine> plantsOutsideDivisions(const GenusPlants& plants, const QString& genus, qint64 initno)
{
    return plantLines(plants, genus, initno, [](const GenusPlant& p) -> std::optional<QString> {
        // Code 0 is tested first, so a plant that was never placed gets no mark. A plant with
        // divcd 7 and no such division is listed as "A. rubrum **BadLink".
        if (p.divcd == 0)
            return QString();
        if (!p.hasDivision)
            return QStringLiteral(" **BadLink");
        return std::nullopt;
    });
}

QVector<DivisionLine> plantsOfDivision(const GenusPlants& plants, const QString& genus, qint64 divcd,
                                       qint64 initno)
{
    return plantLines(plants, genus, initno, [divcd](const GenusPlant& p) -> std::optional<QString> {
        // Without the test for 0, asking for division 0 would list the undivided plants instead of
        // "None".
        if (p.divcd != 0 && p.divcd == divcd)
            return QString();
        return std::nullopt;
    });
}

QString genusWithMark(const db::Database& db, const QString& genus)
{
    const QString mark = db.scalar(QStringLiteral("SELECT hybridg FROM gendata WHERE upper_genus = ? AND "
                                                  "deleted = 0 ORDER BY recno LIMIT 1"),
                                   {text::foldKey(genus.trimmed())})
                             .toString()
                             .trimmed();
    return mark + genus.trimmed();
}

std::optional<Division> divisionAt(const db::Database& db, qint64 recno)
{
    db::Statement st = db.prepare(
        QStringLiteral("SELECT recno, soncd, divdesc FROM genstru WHERE recno = ? AND deleted = 0"));
    st.bind(1, recno);
    if (!st.next())
        return std::nullopt;
    // Trimmed and cut to 75 characters exactly as in divisionTree, so both give the same
    // description for a row.
    return Division{st.integer(0), st.integer(1), text::rtrim(st.text(2)).left(75)};
}

namespace {

struct PlacedPlant {
    qint64 recno = 0;
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    qint64 divcd = 0;
};

// If several undeleted rows share a plantno, the one with the lowest recno stands for the plant,
// and single-row updates touch that row alone.
std::optional<PlacedPlant> placedPlant(const db::Database& db, qint64 plantno)
{
    db::Statement st = db.prepare(QStringLiteral("SELECT recno, genuscd, speciescd, divcd FROM plants WHERE "
                                                 "plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    st.bind(1, plantno);
    if (!st.next())
        return std::nullopt;
    return PlacedPlant{st.integer(0), st.integer(1), st.integer(2), st.integer(3)};
}

} // namespace

MoveResult takeOutOfDivision(const db::Database& db, qint64 plantno, MoveScope scope)
{
    if (db.isReadOnly())
        return MoveResult::ReadOnly;
    db::Transaction tx(db);
    const auto p = placedPlant(db, plantno);
    if (!p)
        return MoveResult::NoPlant;
    // Equal species and division codes are what putInDivision leaves on a plant without a species:
    // 42 and 42 go back to division 0 and species 1. This comes before the scope test, so such a
    // plant moves alone even for WholeSpecies. The test for 0 keeps a plant with both codes 0 from
    // being given species 1.
    if (p->divcd != 0 && p->speciescd == p->divcd)
        db.update(QStringLiteral("plants"), p->recno,
                  {{QStringLiteral("divcd"), 0}, {QStringLiteral("speciescd"), 1}});
    else if (scope == MoveScope::WholeSpecies)
        db.exec(
            QStringLiteral("UPDATE plants SET divcd = 0 WHERE genuscd = ? AND speciescd = ? AND deleted = 0"),
            {p->genuscd, p->speciescd});
    else
        db.update(QStringLiteral("plants"), p->recno, {{QStringLiteral("divcd"), 0}});
    tx.commit();
    return MoveResult::Moved;
}

MoveResult putInDivision(const db::Database& db, qint64 plantno, qint64 divcd, MoveScope scope)
{
    if (db.isReadOnly())
        return MoveResult::ReadOnly;
    db::Transaction tx(db);
    const auto p = placedPlant(db, plantno);
    if (!p)
        return MoveResult::NoPlant;
    // Species code 1 is the blank species, shared by unrelated plants of the genus, so it is
    // tested before the scope; a whole-species update would move them all. Put into division 42,
    // such a plant gets 42 in both columns, which takeOutOfDivision later recognises.
    if (p->speciescd == 1)
        db.update(QStringLiteral("plants"), p->recno,
                  {{QStringLiteral("divcd"), divcd}, {QStringLiteral("speciescd"), divcd}});
    else if (scope == MoveScope::WholeSpecies)
        db.exec(
            QStringLiteral("UPDATE plants SET divcd = ? WHERE genuscd = ? AND speciescd = ? AND deleted = 0"),
            {divcd, p->genuscd, p->speciescd});
    else
        db.update(QStringLiteral("plants"), p->recno, {{QStringLiteral("divcd"), divcd}});
    tx.commit();
    return MoveResult::Moved;
}

} // namespace mb::taxonomy
