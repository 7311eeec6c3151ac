/*
 * Fills the pick lists from the database's live rows: a query is read, its texts are cut to field
 * width, and the rows are put in order by the query or by sortOnText. Where a table gives no rows,
 * most lists get a placeholder keyed with the session's no-record value, so initno and initchar
 * must be set beforehand. Row numbers kept in the session or handed back count from 1. The area
 * list is found through a row of the gardener list, so gardeners are filled first; the species
 * list depends on the genus of the plant in hand.
 */
#include "plantdata/PickLists.h"

#include "frame/FieldWidths.h"
#include "platform/db/TextRules.h"

#include <QDateTime>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace mb::plantdata {

namespace {

bool flag(const QVariant& v)
{
    // A null value reads as 0 and so as false.
    return v.toLongLong() != 0;
}

// A stored field's text as a pick list shows it: never longer than its
// field, so a value written past the layout by another program cannot size
// a list, its window or the memory that measures it.
class Shown {
public:
    Shown(const char* table, const char* field)
        : width_(fields::layout(QLatin1String(table), QLatin1String(field)).width)
    {
    }
    QString operator()(QString text) const
    {
        // A width of zero or less sets no limit. Callers that trim do so after this cut, so
        // leading blanks count towards the width.
        if (width_ > 0 && text.size() > width_)
            text.truncate(width_);
        return text;
    }

private:
    int width_;
};

// pickTextLess with both folds at hand.
bool foldedLess(const QString& foldA, const QString& a, const QString& foldB, const QString& b)
{
    const int c = foldA.compare(foldB);
    // Texts with equal folds fall back to their raw form, so two texts tie only when they are
    // identical.
    return c != 0 ? c < 0 : a < b;
}

// In pickTextLess order, each text folded once rather than at every comparison.
void sortOnText(PickList& list)
{
    struct Keyed {
        QString fold;
        qsizetype row;
    };
    const PickList& rows = list;
    std::vector<Keyed> keys;
    keys.reserve(size_t(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i)
        keys.push_back({text::foldKey(rows[i].text), i});
    // Stable, so rows with identical text stay in the order the query gave them, usually by recno.
    // The comparison reads the texts still in the list, so no row may be moved out until the sort
    // has ended.
    std::stable_sort(keys.begin(), keys.end(), [&rows](const Keyed& a, const Keyed& b) {
        return foldedLess(a.fold, rows[a.row].text, b.fold, rows[b.row].text);
    });
    PickList sorted;
    sorted.reserve(rows.size());
    // Each index occurs once in keys, so no row is moved twice.
    for (const Keyed& k : keys)
        sorted.append(std::move(list[k.row]));
    list = std::move(sorted);
}

// The placeholder stays only when no real row came.
void takeRows(PickList& list, PickRow placeholder, PickList rows)
{
    list = rows.isEmpty() ? PickList{std::move(placeholder)} : std::move(rows);
}

// The gardener table's "name" tag order.
constexpr char kGardenerOrder[] = " ORDER BY upper_firstname, upper_surname, recno";

} // namespace

bool pickTextLess(const QString& a, const QString& b)
{
    return foldedLess(text::foldKey(a), a, text::foldKey(b), b);
}

void fillGardenerList(Session& s)
{
    const db::Database& db = s.data();
    // The query's order is final here: no sort follows, and recno settles equal names.
    db::Statement st =
        db.prepare(QStringLiteral("SELECT grno, firstname, surname, addr3, addr4, sysitem, maingr "
                                  "FROM gardener WHERE deleted = 0 AND profilecd IN ('B', 'G')") +
                   QLatin1String(kGardenerOrder));
    const Shown first("gardener", "firstname"), sur("gardener", "surname"), addr3("gardener", "addr3"),
        addr4("gardener", "addr4");
    PickList rows;
    int mainRow = 0;
    while (st.next()) {
        QString name = first(st.text(1)).trimmed();
        const QString surname = sur(st.text(2)).trimmed();
        const QString town = addr3(st.text(3)).trimmed();
        const QString country = addr4(st.text(4)).trimmed();
        // Blank parts bring no separator: "Ann", "Lee", blank town, "Wales" shows as "Ann Lee,
        // Wales".
        if (!surname.isEmpty())
            name += QLatin1Char(' ') + surname;
        if (!town.isEmpty())
            name += QStringLiteral(", ") + town;
        if (!country.isEmpty())
            name += QStringLiteral(", ") + country;
        rows.append(PickRow{name, st.integer(0), {flag(st.value(5))}});
        // The size is taken after the append, so it is this row's number counted from 1.
        if (flag(st.value(6)))
            mainRow = int(rows.size()); // the last main gardener wins
    }
    takeRows(s.gr, PickRow{QString(), s.initno, {false}}, std::move(rows));
    // Without a main gardener row 1 stands in; it exists even for an empty table, because takeRows
    // has put the placeholder there.
    s.maingrx = mainRow > 0 ? mainRow : 1;
}

PickList gardenersAmong(const Session& s, const QSet<qint64>& grnos)
{
    PickList kept;
    // The order of s.gr is kept. The no-record test comes first, so the placeholder is left out
    // even if its key number is among grnos.
    for (const PickRow& r : std::as_const(s.gr))
        if (!s.isNoRecord(r.key) && grnos.contains(r.key.toLongLong()))
            kept << r;
    if (kept.isEmpty())
        kept << PickRow{QString(), s.initno, {false}};
    return kept;
}

GardenerRows listedGardeners(const Session& s, const QList<qint64>& only)
{
    // An empty filter means no filter. A filtered list starts at row 1 instead of maingrx, since
    // that number counts rows of the full list and could point to another gardener or past the
    // end.
    if (only.isEmpty())
        return {s.gr, s.maingrx};
    return {gardenersAmong(s, QSet<qint64>(only.cbegin(), only.cend())), 1};
}

PickList gardenerAreas(const Session& s, qint64 grno, const QString& none, int* firstArea)
{
    const PickRow placeholder{none, s.initno, {0, false, QString()}};
    PickList out{placeholder};
    // Set before the early return, so the caller's variable has a value on each path out.
    if (firstArea)
        *firstArea = 1;
    if (grno == 0)
        return out;
    // The gardener's rows of the grxseq tag; ties keep record order, so no sort follows.
    db::Statement st =
        s.data().prepare(QStringLiteral("SELECT areadesc, gnareacd, seq, sectioner FROM gnareas "
                                        "WHERE deleted = 0 AND grno = ? ORDER BY seq, recno"));
    st.bind(1, grno);
    const Shown shown("gnareas", "areadesc");
    PickList rows;
    // Areas that come before the first heading carry this sentinel as their heading.
    QString heading = s.initchar;
    int first = 0;
    while (st.next()) {
        const bool isHeading = flag(st.value(3));
        const QString desc = shown(st.text(0));
        if (isHeading)
            heading = desc;
        // A heading row carries its own text. Rows Beds (heading), Roses, Paths (heading), Gravel
        // get the headings Beds, Beds, Paths, Paths, and the first area is row 2.
        rows.append(PickRow{desc, st.integer(1), {st.integer(2), isHeading, heading}});
        if (!isHeading && first == 0)
            first = int(rows.size());
    }
    takeRows(out, placeholder, std::move(rows));
    // With headings alone, first is still 0 and the caller keeps row 1.
    if (firstArea && first > 0)
        *firstArea = first;
    return out;
}

int fillarea(Session& s, int grRow)
{
    // Row 0 is allowed and means no gardener, which gives just the placeholder. With three
    // gardeners, 4 throws before s.area is touched.
    if (grRow < 0 || grRow > s.gr.size())
        throw std::out_of_range("fillarea: gardener row beyond the list");
    const qint64 grno = grRow == 0 ? 0 : s.gr.at(grRow - 1).key.toLongLong();
    int first = 1;
    s.area = gardenerAreas(s, grno, QStringLiteral("None"), &first);
    // The row to stand on is handed back, not stored: setting s.areaindx is left to the caller.
    return first;
}

void Q6FillPTHS(Session& s)
{
    db::Statement st = s.data().prepare(QStringLiteral(
        "SELECT picpath, pathcd, lastdttime FROM paths WHERE deleted = 0 AND pathp <> 0 ORDER BY recno"));
    const Shown shown("paths", "picpath");
    PickList rows;
    while (st.next()) {
        QString folder = shown(st.text(0)).trimmed();
        if (folder.startsWith(QLatin1String("\\\\")))
            folder.prepend(QLatin1Char(' ')); // network folders sort first
        // The time stays the stored text, read as a time where it is used:
        // a time made for each of hundreds of folders held the start up.
        rows.append(PickRow{folder, st.integer(1), {st.text(2)}});
    }
    // The sort has to follow the loop, as it relies on the blank put before network folders.
    sortOnText(rows);
    takeRows(s.pths, PickRow{QStringLiteral("None"), s.initno, {QDateTime()}}, std::move(rows));
}

QString photoFilePath(const PickRow& folder, const QString& fname, const QString& ftype)
{
    // Trimming also takes off the blank that Q6FillPTHS puts before network folders. No separator
    // is added, so the folder text must end in one: "C:\pics\", "ROSE1" and "JPG" give
    // "C:\pics\ROSE1.JPG".
    return folder.text.trimmed() + fname.trimmed() + QLatin1Char('.') + ftype.trimmed();
}

namespace {

// The statement must give the text, the key and one more number, in that order; its recno order
// decides between identical names after the sort.
void fillNamed(const Session& s, PickList& list, const QString& sql, const Shown& shown)
{
    db::Statement st = s.data().prepare(sql);
    PickList rows;
    while (st.next())
        rows.append(PickRow{shown(st.text(0)), st.integer(1), {st.integer(2)}});
    sortOnText(rows);
    takeRows(list, PickRow{QStringLiteral("None"), s.initno, {s.initno}}, std::move(rows));
}

} // namespace

void fillPHOTOGS(const Session& s, PickList& photogs)
{
    fillNamed(
        s, photogs,
        QStringLiteral("SELECT picownerna, picowner, recno FROM photogrs WHERE deleted = 0 ORDER BY recno"),
        Shown("photogrs", "picownerna"));
}

void fillLOCNS(const Session& s, PickList& locns)
{
    fillNamed(
        s, locns,
        QStringLiteral("SELECT locationna, locationno, recno FROM locatns WHERE deleted = 0 ORDER BY recno"),
        Shown("locatns", "locationna"));
}

void fillSpeciesList(Session& s)
{
    // Species code 1 is left out because the fixed N/A row below already carries that key.
    db::Statement st =
        s.data().prepare(QStringLiteral("SELECT species, speciescd FROM specdata WHERE deleted = 0 "
                                        "AND genuscd = ? AND speciescd <> 1 "
                                        "ORDER BY speciescd, recno"));
    st.bind(1, s.plant(QStringLiteral("genuscd")).toLongLong());
    const Shown shown("specdata", "species");
    PickList rows{PickRow{QStringLiteral("N/A"), qint64(1), {}}};
    while (st.next())
        rows.append(PickRow{shown(st.text(0)), st.integer(1), {}});
    // N/A is sorted in with the species, so find it by its key 1 and not by its position.
    sortOnText(rows);
    s.spcy = std::move(rows);
}

void fillsupp04(Session& s)
{
    // Rows are ordered by surname too, though just the first name is shown; the key tells apart
    // entries that look alike. The second flag says whether a web address is present.
    db::Statement st =
        s.data().prepare(QStringLiteral("SELECT firstname, grno, sysitem, webaddr FROM gardener "
                                        "WHERE deleted = 0 AND profilecd IN ('B', 'P')") +
                         QLatin1String(kGardenerOrder));
    const Shown shown("gardener", "firstname");
    PickList rows;
    while (st.next())
        rows.append(PickRow{shown(st.text(0)).trimmed(),
                            st.integer(1),
                            {flag(st.value(2)), !st.text(3).trimmed().isEmpty()}});
    takeRows(s.supp, PickRow{QString(), s.initno, {false, false}}, std::move(rows));
}

bool fillSubspeciesTypes(Session& s)
{
    const db::Database& db = s.data();
    // This table is optional. The list still gets one row, with an empty key, and the false result
    // lets Q6openfiles report the missing table.
    if (!db.tableExists(QStringLiteral("ssptypes"))) {
        s.ssp = {PickRow{QStringLiteral("N/F"), QString(), {}}};
        return false;
    }
    db::Statement st =
        db.prepare(QStringLiteral("SELECT ssptype, sspcode FROM ssptypes WHERE deleted = 0 ORDER BY recno"));
    const Shown shown("ssptypes", "ssptype");
    PickList rows;
    while (st.next())
        rows.append(PickRow{shown(st.text(0)).trimmed() + QLatin1Char('.'), st.text(1), {}});
    sortOnText(rows);
    // Added after the sort so that it stays last whatever the other texts are.
    rows.append(PickRow{QStringLiteral("None of these"), QStringLiteral("z"), {}});
    s.ssp = std::move(rows);
    return true;
}

void fillPhotoSets(Session& s)
{
    db::Statement st = s.data().prepare(QStringLiteral(
        "SELECT photosetid, photosetno, settype FROM photoset WHERE deleted = 0 ORDER BY photosetid, recno"));
    const Shown shown("photoset", "photosetid");
    const PickRow undefined{QStringLiteral("Undefined"), qint64(0), {}};
    // Both lists open with key 0, so real sets begin at row 2 and neither list is ever empty.
    s.picset = {undefined};
    s.tlkset = {undefined};
    while (st.next()) {
        // Only an upper-case P is a photo set; a lower-case p or a blank is a talk set.
        PickRow row{shown(st.text(0)).trimmed(), st.integer(1), {}};
        (st.text(2) == QLatin1String("P") ? s.picset : s.tlkset).append(std::move(row));
    }
}

void fillPlantTypes(Session& s)
{
    db::Statement st = s.data().prepare(QStringLiteral(
        "SELECT groupname, \"group\" FROM plantgrp WHERE deleted = 0 ORDER BY groupname, recno"));
    const Shown shown("plantgrp", "groupname");
    PickList rows;
    while (st.next())
        rows.append(PickRow{shown(st.text(0)), st.text(1), {}});
    // The keys here are text, so the placeholder takes initchar where number-keyed lists take
    // initno.
    takeRows(s.grps, PickRow{QStringLiteral("None"), s.initchar, {}}, std::move(rows));
}

void fillFileTypes(Session& s)
{
    db::Statement st = s.data().prepare(
        QStringLiteral("SELECT phototyp, maintyp FROM phototyp WHERE deleted = 0 ORDER BY recno"));
    const Shown shown("phototyp", "phototyp");
    PickList rows;
    int mainRow = 0;
    while (st.next()) {
        const QString type = shown(st.text(0)).trimmed();
        rows.append(PickRow{type, type, {}});
        if (flag(st.value(1)))
            mainRow = int(rows.size()); // the later of two main types wins
    }
    // No placeholder is added: an empty table leaves an empty list while both row numbers are
    // still 1, so compare them with the list's size before using them.
    s.ftyp = std::move(rows);
    s.mainftypx = mainRow > 0 ? mainRow : 1;
    s.ftypx = s.mainftypx;
}

} // namespace mb::plantdata
