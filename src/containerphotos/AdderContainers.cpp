/*
 * Builds the lines of the container, item and fill pickers and keeps a ContainerChoice in step as
 * rows are picked. startChoice loads the types and calls chooseType, which reads the fills in use;
 * from there chooseContainer, chooseItem and chooseFill call one another downwards, stopping at a
 * line whose key is 0. The later steps rely on the inUse list and the chosen numbers that the
 * earlier ones left in the ContainerChoice. selectThisItem turns that state into a LinkTarget
 * without reading the database, while startTarget looks up a given fill directly.
 */
#include "containerphotos/AdderContainers.h"

#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <QStringBuilder>

#include <algorithm>

namespace mb::containerphotos {

namespace {

const QString kNone = QStringLiteral("None");
// Both compared with the last line of fillContents and written out again, so it must match that
// line's text exactly.
const QString kAllRemoved = QStringLiteral("All Specimens have been removed from this Container Item");

// The leading blanks make text order agree with number order: "   2" sorts before "  10". This
// holds up to 9999 at width 4; longer numbers are not cut.
QString rightIn(qint64 n, int width)
{
    return QString::number(n).rightJustified(width, QLatin1Char(' '));
}

// `label` and each number `numberOf` gives (-1 for a fill it passes over),
// once, in the order of their texts; "None" alone when there is none.
template <class NumberOf>
QVector<PickLine> numberLines(const QVector<FillKey>& inUse, const QString& label, NumberOf numberOf)
{
    QVector<PickLine> out;
    // A repeat is dropped only against the last line taken, so equal numbers must follow one
    // another in inUse: 2, 2, 10 gives two lines.
    for (const FillKey& f : inUse)
        if (const qint64 n = numberOf(f); n >= 0 && (out.isEmpty() || out.last().key != n))
            out << PickLine{label % rightIn(n, 4), n};
    std::stable_sort(out.begin(), out.end(),
                     [](const PickLine& a, const PickLine& b) { return a.text < b.text; });
    if (out.isEmpty())
        out << PickLine{kNone, 0};
    return out;
}

} // namespace

std::optional<PotRow> potRow(const db::Database& db, qint64 potcd)
{
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral(
            "SELECT potde, qty, buydt FROM pots WHERE deleted = 0 AND potcd = ? ORDER BY recno LIMIT 1"),
        {potcd});
    if (rows.isEmpty())
        return std::nullopt;
    return PotRow{potcd, rows[0][0].toString().trimmed(), rows[0][1].toLongLong(), rows[0][2].toDate()};
}

std::optional<QString> fillDescription(const db::Database& db, const FillKey& fill)
{
    // A database without the table counts as one without the fill's row. A row with an empty
    // description still returns a value, so callers can tell the two apart.
    if (!db.tableExists(QStringLiteral("potfills")))
        return std::nullopt;
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral("SELECT fillde FROM potfills WHERE deleted = 0 AND potcd = ? AND potno = ? AND "
                       "fillno = ? ORDER BY recno LIMIT 1"),
        {fill.potcd, fill.potno, fill.fillno});
    if (rows.isEmpty())
        return std::nullopt;
    return rows[0][0].toString().trimmed();
}

QVector<PickLine> adderContainerLines(const db::Database& db, const QVector<FillKey>& inUse, qint64 typeNo)
{
    // The browser's lines, without its top row.
    QVector<PickLine> out = containerLines(db, inUse, typeNo == 0, typeNo);
    // removeFirst needs a non-empty list. When the top row was the only one, the "None" line below
    // takes its place, so callers can rely on row 0.
    if (!out.isEmpty())
        out.removeFirst();
    if (out.isEmpty())
        out << PickLine{kNone, 0};
    return out;
}

QVector<PickLine> adderItemLines(const QVector<FillKey>& inUse, qint64 potcd)
{
    return numberLines(inUse, QStringLiteral("Item No: "),
                       [potcd](const FillKey& f) { return f.potcd == potcd ? f.potno : -1; });
}

QVector<PickLine> adderFillLines(const QVector<FillKey>& inUse, qint64 potcd, qint64 potno)
{
    // Both numbers are compared because fill numbers are picked within one item of one container.
    return numberLines(inUse, QStringLiteral("Fill No: "), [potcd, potno](const FillKey& f) {
        return f.potcd == potcd && f.potno == potno ? f.fillno : -1;
    });
}

QString fillBoxText(const db::Database& db, const FillKey& fill)
{
    const std::optional<QString> fillde = fillDescription(db, fill);
    return QStringLiteral("Fill# ") % QString::number(fill.fillno) % QLatin1Char(' ') %
           fillde.value_or(QStringLiteral("No description for this Fill"));
}

QVector<ContentLine> adderSpecimenLines(const Session& s, const FillKey& fill, SpecimenListFor use)
{
    // The browser's contents, with the adder's own information lines.
    QVector<ContentLine> out = fillContents(s, fill);
    // Two closing lines that belong to no plant, the last with the known text, mark an emptied
    // fill; the size test keeps the index of the second last line valid.
    const bool nobodyLeft = out.size() >= 2 && out.last().text == kAllRemoved && out.last().plantno == 0 &&
                            out[out.size() - 2].plantno == 0;
    if (!nobodyLeft)
        return out;
    // Only the two closing lines are replaced; the plants' history above stays. Five lines become
    // six on the choice page and stay five for TargetAtStart.
    out.resize(out.size() - 2);
    if (use == SpecimenListFor::ChoicePage)
        out << ContentLine{QString(), 0, 0};
    out << ContentLine{QStringLiteral("    ********** FOR YOUR INFORMATION: **************"), 0, 0};
    out << ContentLine{kAllRemoved, 0, 0};
    return out;
}

LinkTarget startTarget(const Session& s, const FillKey& fill)
{
    LinkTarget out{fill, {}, {}};
    if (fill.potcd <= 0)
        return out;
    const std::optional<PotRow> pot = potRow(s.data(), fill.potcd);
    const std::optional<QString> fillde = fillDescription(s.data(), fill);
    if (!pot || !fillde)
        return out;
    out.boxes = {QStringLiteral("C# ") % QString::number(fill.potcd) % QLatin1Char(' ') % pot->potde,
                 QStringLiteral("Item# ") % QString::number(fill.potno),
                 QStringLiteral("Fill# ") % QString::number(fill.fillno) % QLatin1Char(' ') % *fillde};
    out.specimens = adderSpecimenLines(s, fill, SpecimenListFor::TargetAtStart);
    return out;
}

void chooseType(const Session& s, Prompter& prompter, ContainerChoice& c, int row)
{
    // A row outside the type list counts as type 0, so this step still refills the containers
    // where the later ones would return.
    const qint64 typeNo = row >= 0 && row < c.types.size() ? c.types[row].key : 0;
    // Read before the containers are built; the item and fill pickers then work from this same
    // list until a type is chosen again.
    c.inUse = fillsInUse(s.data());
    c.containers = adderContainerLines(s.data(), c.inUse, typeNo);
    chooseContainer(s, prompter, c, 0);
}

void chooseContainer(const Session& s, Prompter& prompter, ContainerChoice& c, int row)
{
    if (row < 0 || row >= c.containers.size())
        return;
    c.containerRow = row;
    c.chosen.potcd = c.containers[row].key;
    // Reset before the early returns, so the items of the previous container are never left under
    // the new one.
    c.items = {{kNone, 0}};
    c.itemRow = 0;
    // The "None" row, or a container without its row: the fill and the
    // contents shown stay as they were.
    if (c.chosen.potcd == 0)
        return;
    const std::optional<PotRow> pot = potRow(s.data(), c.chosen.potcd);
    if (!pot) {
        prompter.message(QStringLiteral("Error: Record Not found in POTS"), QStringLiteral("Warning"),
                         Icon::Question);
        return;
    }
    c.potde = pot->potde;
    // A missing purchase date gives an empty text, since Qt formats an invalid date that way.
    c.buyDate = pot->buydt.toString(s.datefmt);
    c.qty = QString::number(pot->qty);
    c.items = adderItemLines(c.inUse, c.chosen.potcd);
    // Index 0 exists because numberLines never returns an empty list.
    if (c.items[0].key != 0)
        chooseItem(s, prompter, c, 0);
}

void chooseItem(const Session& s, Prompter& prompter, ContainerChoice& c, int row)
{
    if (row < 0 || row >= c.items.size())
        return;
    c.itemRow = row;
    c.chosen.potno = c.items[row].key;
    c.fills = {{kNone, 0}};
    c.fillRow = 0;
    if (c.chosen.potno == 0)
        return;
    c.fills = adderFillLines(c.inUse, c.chosen.potcd, c.chosen.potno);
    // Going on only with a real fill keeps the "Invalid" message of chooseFill for a "None" row
    // picked directly.
    if (c.fills[0].key != 0)
        chooseFill(s, prompter, c, 0);
}

void chooseFill(const Session& s, Prompter& prompter, ContainerChoice& c, int row)
{
    if (row < 0 || row >= c.fills.size())
        return;
    c.fillRow = row;
    c.chosen.fillno = c.fills[row].key;
    if (c.chosen.fillno == 0) {
        prompter.message(QStringLiteral("Invalid"), QString(), Icon::None);
        return;
    }
    // Reached only with a non-zero fill number; before that, the description and contents of the
    // last fill shown stay in place.
    c.fillBox = fillBoxText(s.data(), c.chosen);
    c.specimens = adderSpecimenLines(s, c.chosen, SpecimenListFor::ChoicePage);
}

ContainerChoice startChoice(const Session& s, Prompter& prompter)
{
    ContainerChoice c;
    // The types must be loaded first, because chooseType looks its row up in them.
    c.types = typeLines(s.data());
    chooseType(s, prompter, c, 0);
    return c;
}

LinkTarget selectThisItem(const ContainerChoice& c)
{
    // The container box is worded differently from startTarget's: "C# 12  Desc=: Clay pan" here,
    // "C# 12 Clay pan" there, so the TargetBoxes of the same fill compare unequal.
    return {c.chosen,
            {QStringLiteral("C# ") % QString::number(c.chosen.potcd) % QStringLiteral("  Desc=: ") %
                 c.potde.trimmed(),
             QStringLiteral("Item# ") % QString::number(c.chosen.potno), c.fillBox},
            c.specimens};
}

} // namespace mb::containerphotos
