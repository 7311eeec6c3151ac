/*
 * Sorts a gardener's dated photo links into seasons or calendar years and turns the result into
 * the rows of a list the user can move through. The spring date gives four season bounds; each
 * photo date is matched to one, counted under its line text, and the counts are sorted newest
 * first. seasonList relies on that order to place its year headings. The moving functions count
 * rows from 1 and change nothing: they give the row to go to, or 0 with a notice.
 */
#include "gardenphotos/PhotoSeasons.h"

#include "platform/db/Database.h"

#include <algorithm>
#include <functional>

namespace mb::gardenphotos {

namespace {

// One subtraction is enough, as the month indexes passed in go no higher than 24: a spring
// starting in December gives 12 + 12.
int reduce(int month)
{
    return month > 12 ? month - 12 : month;
}

// Brings the day down to the month's length: day 31 in June gives 30 June.
QDate dayOf(int year, int month, int day)
{
    const int last = QDate(year, month, 1).daysInMonth();
    return QDate(year, month, std::min(day, last));
}

// The photo links of one gardener with their photo's date, dated ones only.
struct DatedLink {
    qint64 gnareacd = 0;
    QDate date;
};

QVector<DatedLink> datedLinks(const db::Database& db, qint64 grno)
{
    QVector<DatedLink> out;
    db::Statement st = db.prepare(datedLinksSelect());
    st.bind(1, grno);
    while (st.next()) {
        // Only the first ten characters are read, so a time stored after the date does no harm.
        const QDate d = QDate::fromString(st.text(1).left(10), Qt::ISODate);
        if (d.isValid())
            out << DatedLink{st.integer(0), d};
    }
    return out;
}

void sortNewestFirst(QVector<SeasonCount>& rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const SeasonCount& a, const SeasonCount& b) {
        if (a.season.year != b.season.year)
            return a.season.year > b.season.year;
        // The indexes are single digits held as text, so comparing them as text gives the right
        // order: within a year Spring (4) comes before Winter (1).
        return a.season.index > b.season.index;
    });
}

// Groups links by the line text that `of` returns. `at` remembers each line's position in t.rows,
// so the rows must not be sorted until the loop has ended. perArea is keyed by text and does not
// depend on the order.
SeasonTable count(const QVector<DatedLink>& links, const std::function<SeasonLine(const QDate&)>& of,
                  bool perArea)
{
    SeasonTable t;
    QHash<QString, int> at;
    for (const DatedLink& l : links) {
        const SeasonLine s = of(l.date);
        const auto it = at.constFind(s.line);
        if (it == at.constEnd()) {
            at.insert(s.line, int(t.rows.size()));
            t.rows << SeasonCount{s, 1};
        } else {
            ++t.rows[*it].count;
        }
        if (perArea)
            ++t.perArea[l.gnareacd][s.line];
    }
    sortNewestFirst(t.rows);
    return t;
}

} // namespace

// The inner select ties each link to one live picheads row, the lowest recno, so a photo number
// with two heads is not counted twice.
QString datedLinksSelect()
{
    return QStringLiteral(
        "SELECT g.gnareacd, h.picdate FROM gardpics g JOIN picheads h ON h.recno = (SELECT min(x.recno) FROM "
        "picheads x WHERE x.picno = g.picno AND x.deleted = 0) WHERE g.deleted = 0 AND g.grno = ? AND "
        "h.picdate IS NOT NULL AND h.picdate <> '' ORDER BY g.recno");
}

// Month indexes run on past 12 so that a season crossing New Year keeps its start below its end.
// For a spring of 1 March, Spring is 301 to 531 and Winter 1201 to 1431; for 15 March, Spring is
// 315 to 614 and Winter 1215 to 1514.
QVector<SeasonBound> seasonBounds(int ms, int ds)
{
    static const char* names[] = {"Spring", "Summer", "Autumn", "Winter"};
    static const char* indexes[] = {"4", "3", "2", "1"};
    static const char* types[] = {"SPR", "SUM", "AUT", "WIN"};
    QVector<SeasonBound> out;
    for (int i = 0; i < 4; ++i) {
        SeasonBound b;
        const int a = ms + 3 * i;
        b.name = QString::fromLatin1(names[i]);
        b.index = QString::fromLatin1(indexes[i]);
        b.rectype = QString::fromLatin1(types[i]);
        b.startKey = 100 * a + ds;
        // A season starting on the 1st ends in its third month, since day 0 of the fourth would be
        // no day.
        const int endMonth = ds == 1 ? a + 2 : a + 3;
        b.endKey = ds == 1 ? 100 * endMonth + 31 : 100 * endMonth + (ds - 1);
        // True only when the season begins in the first year and ends in the second. One that
        // starts at index 13 or later lies wholly in the second year and is named by a single
        // year.
        b.spans = endMonth >= 13 && a <= 12;
        b.startMonth = reduce(a);
        b.nextStartMonth = reduce(ms + 3 * (i + 1));
        out << b;
    }
    return out;
}

// Tries the date as it is and again twelve months on. With a spring of 1 March, 10 January 2015
// has keys 110 and 1310; the second falls in Winter (1201 to 1431), so the line is "Winter
// 2014-2015", from 1 December 2014 to 28 February 2015.
SeasonLine seasonOf(const QVector<SeasonBound>& bounds, int ds, const QDate& date)
{
    const int y = date.year();
    const int k = 100 * date.month() + date.day();
    const int k2 = 100 * (date.month() + 12) + date.day();
    for (const SeasonBound& b : bounds) {
        const bool byK = b.startKey <= k && k <= b.endKey;
        const bool byK2 = !byK && b.startKey <= k2 && k2 <= b.endKey;
        if (!byK && !byK2)
            continue;
        SeasonLine s;
        s.index = b.index;
        s.rectype = b.rectype;
        int firstYear = y;
        if (b.spans) {
            // A match on the plain key lies in the year the season began; a match on the shifted
            // key lies in the year after.
            s.year = byK ? y : y - 1;
            firstYear = s.year;
            s.line = QStringLiteral("%1 %2-%3").arg(b.name).arg(s.year).arg(s.year + 1);
        } else {
            s.year = y;
            s.line = QStringLiteral("%1 %2").arg(b.name).arg(y);
        }
        s.first = dayOf(firstYear, b.startMonth, ds);
        // The next season starts in the following year when its month number is not higher, as
        // from December to March.
        const int nextYear = firstYear + (b.nextStartMonth <= b.startMonth ? 1 : 0);
        s.last = dayOf(nextYear, b.nextStartMonth, ds).addDays(-1);
        return s;
    }
    return {};
}

// The index is the same for each year, so sorting goes by year alone.
SeasonLine calendarYearOf(const QDate& date)
{
    const int y = date.year();
    return {QString::number(y),   y, QStringLiteral("1"), QDate(y, 1, 1), QDate(y, 12, 31),
            QStringLiteral("CAL")};
}

// Only the month and day of springDate are used, and it must be a valid date. Counts per area are
// kept here but not in buildYears, whose perArea stays empty.
SeasonTable buildSeasons(const db::Database& db, qint64 grno, const QDate& springDate)
{
    const QVector<SeasonBound> bounds = seasonBounds(springDate.month(), springDate.day());
    const int ds = springDate.day();
    return count(
        datedLinks(db, grno), [&](const QDate& d) { return seasonOf(bounds, ds, d); }, true);
}

SeasonTable buildYears(const db::Database& db, qint64 grno)
{
    return count(datedLinks(db, grno), calendarYearOf, false);
}

SeasonListRow allPhotosRow()
{
    return {QStringLiteral("ALL Photos"), 0, {}, {}, {}, {}};
}

// "Winter 2014-2015" is exactly 16 characters; longer text would be kept whole, not cut.
QString paddedLine(const QString& line)
{
    return line.leftJustified(16, u' ');
}

// Adds a heading row each time the year changes, so the table must be sorted by year. The
// CalendarYears view needs the table from buildYears, where one row holds the whole year's count.
QVector<SeasonListRow> seasonList(const SeasonTable& table, SeasonView view, const QDate& springField)
{
    QVector<SeasonListRow> out{allPhotosRow()};
    if (view == SeasonView::AllPhotos)
        return out;
    int year = 0;
    bool first = true;
    for (const SeasonCount& c : table.rows) {
        if (first || c.season.year != year) {
            first = false;
            year = c.season.year;
            if (view == SeasonView::CalendarYears) {
                out << SeasonListRow{QStringLiteral("Calendar Year:- %1 (%2)").arg(year).arg(c.count),
                                     year,
                                     QDate(year, 1, 1),
                                     QDate(year, 12, 31),
                                     QStringLiteral("CAL"),
                                     {}};
            } else {
                // With 1 March in the box, 2015 runs from 1 March 2015 to 29 February 2016.
                const QDate from = dayOf(year, springField.month(), springField.day());
                const QDate to = dayOf(year + 1, springField.month(), springField.day()).addDays(-1);
                out << SeasonListRow{
                    QStringLiteral("ALL seasons:- %1").arg(year), year, from, to, QStringLiteral("SEA"), {}};
            }
        }
        if (view == SeasonView::Seasons)
            out << SeasonListRow{paddedLine(c.season.line) + QStringLiteral(" (%1)").arg(c.count),
                                 c.season.year,
                                 c.season.first,
                                 c.season.last,
                                 c.season.rectype,
                                 c.season.line};
    }
    return out;
}

// Rows without a season line keep their text. An area or line that is missing counts as 0, and the
// text is built afresh each time, so the call can be repeated with other areas.
void showAreaCounts(QVector<SeasonListRow>& rows, const SeasonTable& table, const QVector<qint64>& areas)
{
    for (SeasonListRow& r : rows) {
        if (r.line.isEmpty())
            continue;
        int n = 0;
        for (const qint64 a : areas)
            n += table.perArea.value(a).value(r.line);
        r.text = paddedLine(r.line) + QStringLiteral("[%1]").arg(n);
    }
}

namespace {

const QString kEnd = QStringLiteral("End of list has been reached");
const QString kTop = QStringLiteral("Top of list has been reached");

} // namespace

SeasonMove nextRow(const QVector<SeasonListRow>& rows, int current)
{
    // No row chosen (0) counts as row 1, so the first move goes to row 2.
    current = std::max(current, 1);
    if (current >= rows.size())
        return {0, kEnd};
    return {current + 1, {}};
}

SeasonMove prevRow(const QVector<SeasonListRow>& rows, int current)
{
    // With no row chosen, the move goes to row 1 without a notice.
    if (current < 1)
        return {rows.isEmpty() ? 0 : 1, {}};
    if (current == 1)
        return {0, kTop};
    return {current - 1, {}};
}

// Looks down for an older row of the same kind: from Spring 2015 it passes the other seasons and
// stops at the next earlier Spring in the list.
SeasonMove nextYear(const QVector<SeasonListRow>& rows, int current)
{
    current = std::max(current, 1);
    if (current >= rows.size())
        return {0, kEnd};
    const SeasonListRow& from = rows.at(current - 1);
    for (int r = current + 1; r <= rows.size(); ++r)
        if (rows.at(r - 1).kind == from.kind && rows.at(r - 1).year < from.year)
            return {r, {}};
    return {0, kEnd};
}

SeasonMove prevYear(const QVector<SeasonListRow>& rows, int current)
{
    if (current <= 1)
        return {0, kTop};
    // A row number beyond the end is taken as the last row.
    const SeasonListRow& from = rows.at(std::min(current, int(rows.size())) - 1);
    for (int r = current - 1; r >= 1; --r)
        if (rows.at(r - 1).kind == from.kind && rows.at(r - 1).year > from.year)
            return {r, {}};
    return {0, kTop};
}

SeasonMove goToYear(const QVector<SeasonListRow>& rows, int year, const QDate& today)
{
    if (year < 1900 || year > today.year())
        return {0, QStringLiteral("Invalid Year entered - try again (in the format ccYY)")};
    // Searching from the top finds the year's heading before its seasons. "ALL Photos" has year 0
    // and cannot match, as years below 1900 are refused above.
    for (int r = 1; r <= rows.size(); ++r)
        if (rows.at(r - 1).year == year)
            return {r, {}};
    return {0, QStringLiteral("No photos for that Year - try again")};
}

QString springDateRequired()
{
    return QStringLiteral(
        "Spring Date is required to begin\n\nClick the Edit button beside that field\nScreen "
        "ZK100S11 (the Gardener Profile screen) will appear\nEnter a Spring Date and Save "
        "Changes");
}

} // namespace mb::gardenphotos
