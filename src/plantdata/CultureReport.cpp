/*
 * Turns the plants of one genus, or a choice among them, into the lines, rows and PDF of the
 * culture report. cultureLines first reads conditions, grades and care months for the whole genus
 * into lists and hash maps, then walks the plants once and settles plant, species or genus level
 * from those maps, without a query per plant. It then sorts the lines by a fixed-width key.
 * cultureReport relies on that order, because it blanks a plant's name on a row that follows
 * another of the same plant.
 */
#include "plantdata/CultureReport.h"

#include "frame/Session.h"
#include "plantdata/Months.h"
#include "plantdata/PlantNames.h"
#include "plantdata/Sizes.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QHash>
#include <QStringBuilder>

#include <algorithm>

namespace mb::plantdata {

namespace {

// Widths in characters, used both to cut a line's texts and to pad its sort key. A key width below
// the text's would leave the text's tail out of the order.
struct Widths {
    static constexpr int conddesc = 30;
    static constexpr int condclde = 30;
    static constexpr int prtdata = 60;
    static constexpr int pname = 100;
    static constexpr int plixname = 100;
    static constexpr int shcolour = 18;
};

QString cut(const QString& s, int width)
{
    return s.size() > width ? s.left(width) : s;
}

// Gives exactly width characters, so that each field of a joined key starts at a fixed place:
// "Rosa" at width 6 gets two spaces.
QString padded(const QString& s, int width)
{
    const QString c = cut(s, width);
    return c.size() == width ? c : c + QString(width - c.size(), QLatin1Char(' '));
}

struct ConditionClass {
    QString condclcd;
    QString condclde;
};

struct Condition {
    QString condcd;
    QString conddesc;
    QVector<ConditionClass> classes; // by class description
};

struct Activity {
    QString culturecd;
    QString culturede;
};

// Keys of the look-ups: the tag's parts joined.
template <typename... Parts>
QString key(const Parts&... parts)
{
    // The control character keeps neighbouring parts from running together, so 1 and 23 differ
    // from 12 and 3. Codes go in as stored, neither trimmed nor upper-cased, so both sides of a
    // look-up must spell them alike.
    QStringList out;
    (out << ... << QVariant(parts).toString());
    return out.join(QChar(0x1f));
}

// Grades of the genus' plants, species and genus: the first row of each key,
// as a seek on the level's tag finds it.
struct Grades {
    QHash<QString, QString> plant;   // plantno, group, class
    QHash<QString, QString> species; // genus, species, group, class
    QHash<QString, QString> genus;   // genus, group, class
};

// Care months by level, in stored month order.
struct CareMonths {
    QHash<QString, QVector<int>> plant;   // plantno, activity
    QHash<QString, QVector<int>> species; // genus, species, activity
    QHash<QString, QVector<int>> genus;   // activity
};

QVector<Condition> readConditions(const db::Database& db)
{
    QVector<Condition> conds;
    QHash<QString, int> at;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT condcd, conddesc FROM conds WHERE deleted = 0 ORDER BY recno"));
    while (st.next()) {
        at.insert(st.text(0), int(conds.size()));
        conds.append(Condition{st.text(0), st.text(1), {}});
    }
    // Classes in the coxclde tag order: group, then class description.
    db::Statement cl =
        db.prepare(QStringLiteral("SELECT condcd, condclcd, condclde FROM condclas WHERE deleted = 0 "
                                  "ORDER BY condcd, upper_condclde, recno"));
    while (cl.next()) {
        // A group code used twice gives each of its rows the classes.
        for (Condition& c : conds)
            if (c.condcd == cl.text(0))
                c.classes.append(ConditionClass{cl.text(1), cl.text(2)});
    }
    return conds;
}

QVector<Activity> readActivities(const db::Database& db)
{
    QVector<Activity> out;
    db::Statement st = db.prepare(
        QStringLiteral("SELECT culturecd, culturede FROM cultures WHERE deleted = 0 ORDER BY recno"));
    while (st.next())
        out.append(Activity{st.text(0), st.text(1)});
    return out;
}

// The genus' plants that the report may reach, for the plant-level rows.
constexpr char kGenusPlants[] = "SELECT plantno FROM plants WHERE genuscd = ? AND deleted = 0";

// Fetches in one query the rows filed under the genus and those that only carry the number of one
// of its plants. The wording comes from a sub-select, so a grade without a live wording row still
// takes its key and hides the less specific levels.
Grades readGrades(const db::Database& db, qint64 genuscd)
{
    Grades g;
    db::Statement st = db.prepare(
        QStringLiteral(
            "SELECT pp.plantno, pp.genuscd, pp.speciescd, pp.condcd, pp.condclcd, pp.applicflag, "
            "(SELECT pr.prefdesc FROM prefs pr WHERE pr.condcd = pp.condcd AND pr.condclcd = pp.condclcd "
            "AND pr.prefcd = pp.prefcd AND pr.deleted = 0 ORDER BY pr.recno LIMIT 1) "
            "FROM plprefs pp WHERE pp.deleted = 0 AND (pp.genuscd = ? OR pp.plantno IN (%1)) "
            "ORDER BY pp.recno")
            .arg(QLatin1String(kGenusPlants)));
    st.bind(1, genuscd).bind(2, genuscd);
    while (st.next()) {
        const qint64 plantno = st.integer(0);
        const qint64 genus = st.integer(1);
        const qint64 species = st.integer(2);
        const QString group = st.text(3);
        const QString cls = st.text(4);
        const QString level = st.text(5);
        const QString wording = st.text(6);
        // Rows arrive by record number, so keeping the first insertion gives each key its lowest
        // record.
        auto first = [&wording](QHash<QString, QString>& map, const QString& k) {
            if (!map.contains(k))
                map.insert(k, wording);
        };
        // Plant numbers are never 0, so a plant's own rows are found by number alone.
        if (plantno != 0)
            first(g.plant, key(plantno, group, cls));
        // Not an alternative to the test above: a row with a plant number and level S goes into
        // both maps.
        if (genus == genuscd && level == u"S")
            first(g.species, key(genus, species, group, cls));
        if (genus == genuscd && level == u"G")
            first(g.genus, key(genus, group, cls));
    }
    return g;
}

// Unlike grades, months add up: each live row appends its month, so rows for 3, 4 and 9 make one
// list. The query's order keeps the list ascending, and a month stored twice appears twice.
CareMonths readCare(const db::Database& db, qint64 genuscd)
{
    CareMonths c;
    db::Statement st = db.prepare(
        QStringLiteral("SELECT plantno, genuscd, speciescd, culturecd, monthno, applicflag FROM careplan "
                       "WHERE deleted = 0 AND ((applicflag = 'P' AND plantno IN (%1)) "
                       "OR (genuscd = ? AND applicflag IN ('S', 'G'))) ORDER BY monthno, recno")
            .arg(QLatin1String(kGenusPlants)));
    st.bind(1, genuscd).bind(2, genuscd);
    while (st.next()) {
        const QString level = st.text(5);
        const QString activity = st.text(3);
        const int month = int(st.integer(4));
        if (level == u"P")
            c.plant[key(st.integer(0), activity)].append(month);
        else if (level == u"S")
            c.species[key(st.integer(1), st.integer(2), activity)].append(month);
        else
            c.genus[activity].append(month);
    }
    return c;
}

// Null means there is no row, which sends the caller on to the next level; an empty wording does
// not. The pointer looks into the map, so the map must stay unchanged while it is used.
const QString* findGrade(const QHash<QString, QString>& map, const QString& k)
{
    const auto it = map.constFind(k);
    return it == map.constEnd() ? nullptr : &it.value();
}

QString sizePart(const Session& s, const char* label, double size1, double size2, const QString& uom)
{
    if (uom.trimmed().isEmpty())
        return QLatin1String(label) % QLatin1String("NOT defined");
    return QLatin1String(label) % sizeRangeText(s, size1, size2, uom);
}

// The suffix comes last and cultureLines cuts the text at 60 characters, so the plant suffix of 25
// leaves 35 for the month names.
QString monthsText(const Session& s, const QVector<int>& months, const char* suffix)
{
    QStringList names;
    for (int m : months)
        names << monthName(s, m);
    return names.join(QLatin1String(", ")) % QLatin1String(suffix);
}

// Orders by plant, colour, kind, subject, class and text. Padding makes a short name sort before a
// longer one that begins with it; without it, the colour would be compared with the rest of the
// longer name.
QString orderKey(const CultureLine& l)
{
    return (padded(l.plixname, Widths::plixname) % padded(l.shcolour, Widths::shcolour) %
            padded(l.seqflag, 1) % padded(l.conddesc, Widths::conddesc) %
            padded(l.condclde, Widths::condclde) % padded(l.prtdata, Widths::prtdata))
        .toUpper();
}

} // namespace

QString sizesText(const Session& s, const PlantSizes& z)
{
    return sizePart(s, "Height:- ", z.height1, z.height2, z.heightuom) %
           sizePart(s, "   Spread:- ", z.spread1, z.spread2, z.spreaduom) %
           sizePart(s, "   Flower size:- ", z.flowersiz1, z.flowersiz2, z.flsizeuom);
}

QString floweringText(const Session& s, int from, int to)
{
    // Must come before the next test, which is also true for 0 and 0 and would ask for the name of
    // month 0.
    if (from == 0 && to == 0)
        return QStringLiteral("Flowering period not defined");
    // Both 5 and 5, and 5 and 0, name month 5 alone; the test after this one lets 0 and 6 name
    // month 6.
    if (from == to || to == 0)
        return QStringLiteral("Flowers in ") % monthName(s, from);
    if (from == 0)
        return QStringLiteral("Flowers in ") % monthName(s, to);
    return QStringLiteral("Flowers from ") % monthName(s, from) % QLatin1String(" to ") % monthName(s, to);
}

CultureLines cultureLines(const Session& s, const CultureRequest& r)
{
    const db::Database& db = s.data();
    const NamePreferences prefs = NamePreferences::from(s);
    const SubspeciesTypes types = SubspeciesTypes::load(db);
    NameSwitches nameSwitches;
    nameSwitches.colour = true;
    nameSwitches.group = true;

    // What the request leaves out is not read, and the empty lists make the loops below do
    // nothing. Care months are also skipped when there is no live activity to look them up.
    const QVector<Activity> activities = r.docare ? readActivities(db) : QVector<Activity>();
    const QVector<Condition> conditions = r.dogrades ? readConditions(db) : QVector<Condition>();
    const Grades grades = r.dogrades ? readGrades(db, r.genuscd) : Grades();
    const CareMonths care = activities.isEmpty() ? CareMonths() : readCare(db, r.genuscd);

    QString choice;
    // Values follow the order of the marks in the statement: the genus, then the one value a
    // choice may add. The genus applies to every choice, so a plant number from another genus
    // finds nothing.
    QVariantList params{r.genuscd};
    switch (r.pltsopts) {
    case 1:
        choice = QStringLiteral(" AND p.plantno = ?");
        params << r.plantno;
        break;
    case 3:
        choice = QStringLiteral(" AND p.divcd = ?");
        params << r.divcd;
        break;
    case 4:
        choice = QStringLiteral(" AND p.speciescd = ?");
        params << r.speciescd;
        break;
    default:
        break;
    }
    // The gcxsc order; the one plant of choice 1 is the first of its number.
    db::Statement st = db.prepare(
        QStringLiteral("SELECT %1, p.height1, p.height2, p.heightuom, p.spread1, "
                       "p.spread2, p.spreaduom, p.flowersiz1, p.flowersiz2, p.flsizeuom, "
                       "p.flowerfrom, p.flowerto FROM plants p WHERE p.deleted = 0 AND "
                       "p.genuscd = ?%2 ORDER BY p.speciescd, p.recno%3")
            .arg(plantNameColumns(db), choice, r.pltsopts == 1 ? QStringLiteral(" LIMIT 1") : QString()));
    st.bindAll(params);
    // The eleven columns named in the statement follow the name columns, so their start is counted
    // from the end. With 20 columns in all, the sizes begin at 9 and the flowering months stand at
    // 18 and 19.
    const int sizes = st.columnCount() - 11;

    CultureLines out;
    QString lastGenus;
    while (st.next()) {
        const PlantNameParts p = plantNamePartsAt(st);
        lastGenus = p.genus;

        CultureLine base;
        // A plant without a genus name goes by its common name, as in "Snowdrop(White) Bulb":
        // colour in brackets with no space before them, then the group.
        if (p.genus.trimmed().isEmpty()) {
            base.pname = p.comname.trimmed();
            if (!p.colour.trimmed().isEmpty())
                base.pname += QLatin1Char('(') % p.colour.trimmed() % QLatin1Char(')');
            base.pname += QLatin1Char(' ') % p.group;
            base.plixname = p.comname.toUpper();
        } else {
            base.pname = getPlname(p, nameSwitches, prefs, types);
            base.plixname = getPlxname(p, prefs, types);
        }
        base.pname = cut(base.pname, Widths::pname);
        base.plixname = cut(base.plixname, Widths::plixname);
        base.shcolour = p.colour.left(Widths::shcolour);

        // Every call copies base, so base must be complete before the first one.
        auto add = [&out, &base](const char* kind, const QString& conddesc, const QString& condclde,
                                 const QString& prtdata, const QString& level) {
            CultureLine l = base;
            l.seqflag = QLatin1String(kind);
            l.conddesc = cut(conddesc, Widths::conddesc);
            l.condclde = cut(condclde, Widths::condclde);
            l.prtdata = cut(prtdata, Widths::prtdata);
            l.applicflag = level;
            out.lines.append(std::move(l));
        };

        add("1", QStringLiteral("Height/Spread/Flower Size"), QString(),
            sizesText(s, {st.real(sizes), st.real(sizes + 1), st.text(sizes + 2), st.real(sizes + 3),
                          st.real(sizes + 4), st.text(sizes + 5), st.real(sizes + 6), st.real(sizes + 7),
                          st.text(sizes + 8)}),
            QString());
        add("2", QStringLiteral("Flowering Time"), QString(),
            floweringText(s, int(st.integer(sizes + 9)), int(st.integer(sizes + 10))), QString());

        // Each class takes its wording from the first level that has a row. The level letter
        // changes together with the look-up, so it tells where the wording was found; a class
        // graded nowhere gives no line.
        for (const Condition& c : conditions) {
            for (const ConditionClass& cl : c.classes) {
                const QString* wording = findGrade(grades.plant, key(p.plantno, c.condcd, cl.condclcd));
                QString level = QStringLiteral("P");
                if (!wording) {
                    wording = findGrade(grades.species, key(p.genuscd, p.speciescd, c.condcd, cl.condclcd));
                    level = QStringLiteral("S");
                }
                if (!wording) {
                    wording = findGrade(grades.genus, key(p.genuscd, c.condcd, cl.condclcd));
                    level = QStringLiteral("G");
                }
                if (!wording)
                    continue;
                add("3", c.conddesc, cl.condclde.trimmed(),
                    text::rtrim(*wording) % QLatin1Char(' ') % cl.condclde, level);
            }
        }

        // The first level with a row wins outright: a plant with only month 3 of its own shows
        // none of its species' months. The activity's name fills both subject and class.
        for (const Activity& a : activities) {
            if (const auto it = care.plant.constFind(key(p.plantno, a.culturecd));
                it != care.plant.constEnd())
                add("4", a.culturede, a.culturede, monthsText(s, *it, " (Plant Level Definition)"),
                    QStringLiteral("P"));
            else if (const auto sp = care.species.constFind(key(p.genuscd, p.speciescd, a.culturecd));
                     sp != care.species.constEnd())
                add("4", a.culturede, a.culturede, monthsText(s, *sp, " (Species level Definition)"),
                    QStringLiteral("S"));
            else if (const auto g = care.genus.constFind(a.culturecd); g != care.genus.constEnd())
                add("4", a.culturede, a.culturede, monthsText(s, *g, " (Genus Level Definition)"),
                    QStringLiteral("G"));
        }
    }
    // Taken from the last plant read, before the sort; with no plants it is the label alone.
    out.heading = QStringLiteral("Genus:- ") % lastGenus;

    // The prtorder tag: every field at its width, upper-cased.
    QVector<std::pair<QString, int>> keys;
    keys.reserve(out.lines.size());
    for (int i = 0; i < out.lines.size(); ++i)
        keys.append({orderKey(out.lines[i]), i});
    // The sort is stable, so lines with equal keys stay in the order they were made.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QVector<CultureLine> sorted;
    sorted.reserve(out.lines.size());
    for (const auto& k : keys)
        sorted.append(out.lines[k.second]);
    out.lines = std::move(sorted);
    return out;
}

Report cultureReport(const CultureLines& lines)
{
    Report report;
    report.layout = QLatin1String(kCultureLayout);
    report.title = lines.heading;
    report.columns = {QStringLiteral("Plant"), QStringLiteral("Subject"), QStringLiteral("Details"),
                      QStringLiteral("Level")};
    // Starts empty, which no row's text can equal because of its two line breaks, so the first row
    // is compared as a new plant. The display name takes part too, so plants that share sort key
    // and colour but differ in name each show theirs.
    QString lastPlant;
    for (const CultureLine& l : lines.lines) {
        const QString plant = l.plixname % QLatin1Char('\n') % l.shcolour % QLatin1Char('\n') % l.pname;
        report.rows.append({plant == lastPlant ? QString() : l.pname, l.conddesc.trimmed(),
                            l.prtdata.trimmed(), l.applicflag});
        lastPlant = plant;
    }
    return report;
}

// Goes straight to the file without looking at prtordisp. A request that finds no plant is still
// handed on, as a report without rows.
bool prtcultureToPdf(const Session& s, const CultureRequest& request, const QString& file, QString* error)
{
    return printToPdf(cultureReport(cultureLines(s, request)), file, error);
}

} // namespace mb::plantdata
