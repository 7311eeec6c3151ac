/*
 * Reads from the database the lists a photo editor shows: the areas a photo is linked to, the
 * plants on it or in an area, a plant's or specimen's rectangles, and specimens to choose from.
 * photoAreaLines comes first for photoSpecimens, which takes its lines to know the photo's places.
 * The rectangle lists share startList, which checks that the plant exists, and numberLines, which
 * sorts, numbers and selects. Functions here only read; their statements skip rows marked as
 * deleted, and they keep no state between calls.
 */
#include "gardenphotos/EditorLists.h"

#include "gardenphotos/EditorNames.h"
#include "platform/db/Database.h"

#include <QSet>

#include <algorithm>

namespace mb::gardenphotos {

namespace {

// Empty or unreadable text gives an invalid date, which the notes below treat as no date.
QDate dateOf(const QVariant& v)
{
    return QDate::fromString(v.toString().trimmed(), Qt::ISODate);
}

QString year(const QDate& d)
{
    return QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
}

// Expects x1, y1, x2 and y2 in four neighbouring columns from `first`, so the statements that use
// it must select them in that order.
photostore::StoredRect rectAt(const db::Statement& st, int first)
{
    return {int(st.integer(first)), int(st.integer(first + 1)), int(st.integer(first + 2)),
            int(st.integer(first + 3))};
}

bool plantHasSpecimens(const db::Database& db, qint64 plantno)
{
    db::Statement st =
        db.prepare(QStringLiteral("SELECT 1 FROM specimen WHERE deleted = 0 AND plantno = ? LIMIT 1"));
    st.bind(1, plantno);
    return st.next();
}

// Numbers the listed rectangles in name order and picks the one to select.
void numberLines(RectList& out, qint64 selectRecno)
{
    // Sorting must come before numbering, or the number would become part of the sort key. The
    // stable sort leaves lines of equal text in recno order, so their numbers are the same at each
    // reading.
    std::stable_sort(out.lines.begin(), out.lines.end(),
                     [](const RectLine& a, const RectLine& b) { return a.text < b.text; });
    out.selected = 0;
    for (int i = 0; i < out.lines.size(); ++i) {
        // The number is padded to two places: " 1) ", then "12) ".
        out.lines[i].text =
            QString::number(i + 1).rightJustified(2) + QStringLiteral(") ") + out.lines[i].text;
        // A selectRecno of 0 asks for no particular line, and a recno not in the list has the same
        // result: the first line stays selected.
        if (selectRecno > 0 && out.lines[i].recno == selectRecno)
            out.selected = i;
    }
}

struct SpecimenDates {
    bool found = false;
    QString gardref;
    QDate planted, purchased, died;
};

// Where a specimen number occurs twice for a plant, the lowest recno is taken. With no row, found
// stays false and the dates are invalid.
SpecimenDates specimenDates(const db::Database& db, qint64 plantno, qint64 specimenno)
{
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT gardref, planteddt, purchasedt, dieddt FROM specimen WHERE deleted = 0 AND plantno = ? AND "
        "specimenno = ? ORDER BY recno LIMIT 1"));
    st.bind(1, plantno).bind(2, specimenno);
    if (!st.next())
        return {};
    return {true, st.text(0).trimmed(), dateOf(st.value(1)), dateOf(st.value(2)), dateOf(st.value(3))};
}

// When the plant has no name to show, plantFound is not set and the callers return this list
// without lines.
RectList startList(const EditorNames& names, qint64 plantno)
{
    RectList out;
    if (const auto name = names.bareName(plantno)) {
        out.plantFound = true;
        out.name = *name;
    }
    return out;
}

PlantLine textLine(const QString& text)
{
    PlantLine line;
    line.text = text;
    return line;
}

} // namespace

// The links come sorted by gardener, and a heading goes in each time the gardener changes. Links
// (5,1), (5,2) and (8,1) give heading, area, area, heading, area and the closing line, six in all.
// A photo without links has the closing line alone.
QVector<AreaLine> photoAreaLines(const db::Database& db, qint64 picno)
{
    QVector<AreaLine> out;
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT g.grno, g.gnareacd, "
        "(SELECT trim(firstname) || ' ' || trim(surname) FROM gardener r WHERE r.deleted = 0 AND "
        "r.grno = g.grno ORDER BY r.recno LIMIT 1), "
        "(SELECT trim(areadesc) FROM gnareas a WHERE a.deleted = 0 AND a.grno = g.grno AND "
        "a.gnareacd = g.gnareacd ORDER BY a.recno LIMIT 1) "
        "FROM gardpics g WHERE g.deleted = 0 AND g.picno = ? ORDER BY g.picno, g.grno, g.gnareacd, g.recno"));
    st.bind(1, picno);
    // Needed because lastGr starts at 0: without it, links whose grno is 0 would get no heading.
    bool first = true;
    qint64 lastGr = 0;
    while (st.next()) {
        const qint64 grno = st.integer(0), area = st.integer(1);
        if (first || grno != lastGr)
            out.append({QStringLiteral("*---- ") + st.text(2) + QStringLiteral(" ----*"), grno, area,
                        AreaLine::Gardener});
        first = false;
        lastGr = grno;
        out.append({st.text(3), grno, area, AreaLine::Area});
    }
    out.append({kClosingAreaLine, 999, 999, AreaLine::Closing});
    return out;
}

// Headings carry the grno and area code of their first link, so the kind must be tested as well,
// or the heading would be found instead of the area below it.
int areaLineOf(const QVector<AreaLine>& lines, qint64 grno, qint64 gnareacd)
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].kind == AreaLine::Area && lines[i].grno == grno && lines[i].gnareacd == gnareacd)
            return i;
    return -1;
}

int firstAreaLine(const QVector<AreaLine>& lines)
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].kind == AreaLine::Area)
            return i;
    return -1;
}

// Counts the links alone, so headings and the closing line do not make a photo seem linked.
int areaLineCount(const QVector<AreaLine>& lines)
{
    return int(std::count_if(lines.cbegin(), lines.cend(),
                             [](const AreaLine& l) { return l.kind == AreaLine::Area; }));
}

// Collects plant numbers either from the garden area or from the photo's own rectangles, lets add
// look up the details of each, and sorts by name at the end.
QVector<PlantLine> plantLines(const EditorNames& names, qint64 picno, PlantsShown shown, qint64 grno,
                              qint64 gnareacd)
{
    const db::Database& db = names.db();
    QVector<PlantLine> plants;
    // Prepared once and reset for each plant, since add runs it for every line.
    db::Statement firstRect = db.prepare(QStringLiteral(
        "SELECT recno, x1, y1, x2, y2, grno, gnareacd FROM picdets WHERE deleted = 0 AND picno = ? AND "
        "plantno = ? ORDER BY picno, plantno, recno LIMIT 1"));
    auto add = [&](qint64 plantno, bool sameAreaOnly) {
        PlantLine line;
        line.text = names.listName(plantno);
        line.plantno = plantno;
        line.isPlant = true;
        firstRect.reset();
        firstRect.bind(1, picno).bind(2, plantno);
        // For a list by area, the plant's first rectangle is given only when it was drawn for that
        // same garden and area; for a list by photo, the place does not matter.
        if (firstRect.next() &&
            (!sameAreaOnly || (firstRect.integer(5) == grno && firstRect.integer(6) == gnareacd))) {
            line.firstRecno = firstRect.integer(0);
            line.first = rectAt(firstRect, 1);
        }
        line.hasSpecimens = plantHasSpecimens(db, plantno);
        plants.append(line);
    };
    if (shown == PlantsShown::InArea) {
        db::Statement st = db.prepare(QStringLiteral(
            "SELECT plantno FROM gardens WHERE deleted = 0 AND grno = ? AND gnareacd = ? ORDER BY recno"));
        st.bind(1, grno).bind(2, gnareacd);
        // The numbers are gathered first, so this reading is finished before add runs its own
        // statements.
        QVector<qint64> nos;
        while (st.next())
            nos.append(st.integer(0));
        for (qint64 plantno : nos)
            add(plantno, true);
    } else {
        // DISTINCT gives a plant with several rectangles on the photo a single line.
        db::Statement st = db.prepare(QStringLiteral(
            "SELECT DISTINCT plantno FROM picdets WHERE deleted = 0 AND picno = ? ORDER BY plantno"));
        st.bind(1, picno);
        QVector<qint64> nos;
        while (st.next())
            nos.append(st.integer(0));
        for (qint64 plantno : nos)
            add(plantno, false);
    }
    std::stable_sort(plants.begin(), plants.end(),
                     [](const PlantLine& a, const PlantLine& b) { return a.text < b.text; });
    QVector<PlantLine> out;
    // An empty list gets one text line, so callers have a line to show; it is not marked as a
    // plant.
    if (plants.isEmpty()) {
        out.append(textLine(QStringLiteral("None")));
        return out;
    }
    out = plants;
    // The blank line and the hint are added after the sort, which would otherwise move them among
    // the plants.
    out.append(textLine({}));
    out.append(textLine(kPlantHint));
    return out;
}

// A planting date wins over a purchase date, and a death is added to either. Planted 2015 and died
// 2020 gives " : Planted in: 2015 : Died in: 2020"; the text about missing info appears only when
// all three dates are invalid.
QString rectangleNote(const QDate& planted, const QDate& purchased, const QDate& died)
{
    QString note;
    if (planted.isValid())
        note = QStringLiteral(" : Planted in: ") + year(planted);
    else if (purchased.isValid())
        note = QStringLiteral(" : Acquired in: ") + year(purchased);
    if (died.isValid())
        return note + QStringLiteral(" : Died in: ") + year(died);
    return note.isEmpty() ? QStringLiteral(" : No info on this specimen") : note;
}

// Puts the supplier before the dates, with planting again preferred to purchase. Supplier "Rose
// Nursery", planted 2015 and died 2020, gives "Supplier:Rose Nursery : Planted:2015 : Died in:
// 2020".
QString specimenListNote(const QString& supplier, const QDate& planted, const QDate& purchased,
                         const QDate& died)
{
    QString dated;
    if (planted.isValid())
        dated = QStringLiteral(" : Planted:") + year(planted);
    else if (purchased.isValid())
        dated = QStringLiteral(" : Acquired: ") + year(purchased);
    if (died.isValid()) {
        if (dated.isEmpty())
            return QStringLiteral(" : Died:") + year(died);
        dated += QStringLiteral(" : Died in: ") + year(died);
    }
    const QString from = supplier.isEmpty() ? QStringLiteral(" : No info on this specimen")
                                            : QStringLiteral("Supplier:") + supplier;
    return from + dated;
}

RectList plantRectangles(const EditorNames& names, qint64 picno, qint64 plantno, bool hasSpecimens,
                         qint64 selectRecno)
{
    RectList out = startList(names, plantno);
    if (!out.plantFound)
        return out;
    const db::Database& db = names.db();
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT recno, x1, y1, x2, y2, specimenno FROM picdets WHERE deleted = 0 AND picno = ? AND "
        "plantno = ? ORDER BY picno, plantno, recno"));
    st.bind(1, picno).bind(2, plantno);
    struct Row {
        qint64 recno;
        photostore::StoredRect rect;
        qint64 specimenno;
    };
    QVector<Row> rows;
    while (st.next())
        rows.append({st.integer(0), rectAt(st, 1), st.integer(5)});
    // One rectangle linked to a specimen is enough to mark the unlinked ones. With specimen
    // numbers 0 and 4, the first line reads "NoSpecimenLink: " and the plant's name, the second
    // the reference and dates of specimen 4. With none linked, the lines show the bare name.
    const bool tied = std::any_of(rows.cbegin(), rows.cend(), [](const Row& r) { return r.specimenno > 0; });
    // Reports rectangles that could still be linked: the plant has specimens, but at least one
    // rectangle carries specimen number 0.
    out.untiedWithSpecimens = hasSpecimens && std::any_of(rows.cbegin(), rows.cend(),
                                                          [](const Row& r) { return r.specimenno == 0; });
    for (const Row& r : rows) {
        QString text = tied ? QStringLiteral("NoSpecimenLink: ") + out.name : out.name;
        if (r.specimenno > 0) {
            const SpecimenDates d = specimenDates(db, plantno, r.specimenno);
            // A linked specimen whose row is gone leaves the text set above, so the rectangle is
            // still listed.
            if (d.found)
                text = d.gardref + rectangleNote(d.planted, d.purchased, d.died);
        }
        out.lines.append({text, plantno, r.rect, r.recno});
    }
    out.count = int(out.lines.size());
    if (out.lines.isEmpty()) {
        out.lines.append({out.name, plantno, {}, 0});
        return out;
    }
    numberLines(out, selectRecno);
    return out;
}

RectList specimenRectangles(const EditorNames& names, qint64 picno, qint64 plantno, qint64 specimenno,
                            qint64 selectRecno)
{
    RectList out = startList(names, plantno);
    if (!out.plantFound)
        return out;
    const db::Database& db = names.db();
    const SpecimenDates d = specimenDates(db, plantno, specimenno);
    // All lines of one specimen share this text, so the numbers put in front are what tells them
    // apart, in recno order.
    const QString text = d.gardref + rectangleNote(d.planted, d.purchased, d.died);
    out.heading = QStringLiteral("Specimen: ") + text;
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT recno, x1, y1, x2, y2 FROM picdets WHERE deleted = 0 AND picno = ? AND plantno = ? AND "
        "specimenno = ? ORDER BY picno, plantno, recno"));
    st.bind(1, picno).bind(2, plantno).bind(3, specimenno);
    while (st.next())
        out.lines.append({text, plantno, rectAt(st, 1), st.integer(0)});
    out.count = int(out.lines.size());
    if (out.lines.isEmpty()) {
        out.lines.append({QStringLiteral("None for this specimen"), plantno, {}, 0});
        return out;
    }
    numberLines(out, selectRecno);
    return out;
}

// Lists the plant's specimens that stand in one of the places the photo is linked to. A photo with
// no area lines therefore gives an empty list.
QVector<SpecimenLine> photoSpecimens(const db::Database& db, qint64 plantno, const QVector<AreaLine>& areas)
{
    // Holds pairs, because an area code has meaning only together with its gardener's number.
    QSet<QPair<qint64, qint64>> places;
    for (const AreaLine& a : areas)
        if (a.kind == AreaLine::Area)
            places.insert({a.grno, a.gnareacd});
    QVector<SpecimenLine> out;
    // A supplier code of 0 or an unknown supplier makes the name null, which is passed on below as
    // an empty supplier.
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT s.recno, s.specimenno, s.gardref, s.grno, s.gnareacd, s.planteddt, s.purchasedt, s.dieddt, "
        "(SELECT trim(firstname) || CASE WHEN trim(surname) = '' THEN '' ELSE ' ' || trim(surname) END "
        "FROM gardener r WHERE r.deleted = 0 AND r.grno = s.suppliercd AND s.suppliercd <> 0 "
        "ORDER BY r.recno LIMIT 1) "
        "FROM specimen s WHERE s.deleted = 0 AND s.plantno = ? ORDER BY s.plantno, s.specimenno, s.recno"));
    st.bind(1, plantno);
    while (st.next()) {
        if (!places.contains({st.integer(3), st.integer(4)}))
            continue;
        // References are padded to 15 characters so the notes line up; a longer one is kept whole
        // and moves its note to the right.
        const QString ref = st.text(2).leftJustified(15);
        out.append({ref + specimenListNote(st.isNull(8) ? QString() : st.text(8), dateOf(st.value(5)),
                                           dateOf(st.value(6)), dateOf(st.value(7))),
                    plantno, st.integer(1), st.integer(0)});
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const SpecimenLine& a, const SpecimenLine& b) { return a.text < b.text; });
    return out;
}

QVector<SpecimenLine> areaSpecimens(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd,
                                    const QDate& today, const QString& dateFormat)
{
    // Keeps the bare reference beside the finished line, so the sort can use it without the
    // description and dates.
    struct Row {
        QString ref;
        SpecimenLine line;
    };
    QVector<Row> rows;
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT recno, specimenno, gardref, specimende, purchasedt FROM specimen WHERE deleted = 0 AND "
        "plantno = ? AND grno = ? AND gnareacd = ? ORDER BY plantno, specimenno, recno"));
    st.bind(1, plantno).bind(2, grno).bind(3, gnareacd);
    while (st.next()) {
        const QString ref = st.text(2).trimmed();
        QString text = ref + QStringLiteral(" : ") + st.text(3).trimmed();
        // The years owned are the difference of the calendar years: bought in 2019 and listed in
        // 2024 gives 5, whatever the months. Without a valid purchase date this part is left out.
        if (const QDate bought = dateOf(st.value(4)); bought.isValid())
            text += QStringLiteral(" : ") + bought.toString(dateFormat) + QStringLiteral(": Owned:") +
                    QString::number(today.year() - bought.year()) + QStringLiteral(" yrs");
        rows.append({ref, {text, plantno, st.integer(1), st.integer(0)}});
    }
    // Specimens with equal references stay in the order of their numbers, as the statement
    // delivered them.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.ref < b.ref; });
    QVector<SpecimenLine> out;
    for (const Row& r : rows)
        out.append(r.line);
    return out;
}

// An empty result means the rectangle does not exist or is marked as deleted, which a rectangle of
// zeros could not tell.
std::optional<photostore::StoredRect> storedRectangle(const db::Database& db, qint64 recno)
{
    db::Statement st =
        db.prepare(QStringLiteral("SELECT x1, y1, x2, y2 FROM picdets WHERE deleted = 0 AND recno = ?"));
    st.bind(1, recno);
    if (!st.next())
        return std::nullopt;
    return rectAt(st, 0);
}

qint64 specimenPlant(const db::Database& db, qint64 specimenRecno)
{
    // An empty value converts to 0, so 0 stands for no plant.
    return db
        .scalar(QStringLiteral("SELECT plantno FROM specimen WHERE deleted = 0 AND recno = ?"),
                {specimenRecno})
        .toLongLong();
}

bool photoSetLive(const db::Database& db, qint64 photosetno)
{
    // count(*) yields a row even when nothing matches, so an unknown set number gives 0 and the
    // answer is false.
    return db.scalar(QStringLiteral("SELECT count(*) FROM photoset WHERE deleted = 0 AND photosetno = ?"),
                     {photosetno})
               .toInt() != 0;
}

} // namespace mb::gardenphotos
