/*
 * Gathers a genus' notes and its plants into rows and turns those rows into the lines of a printed
 * report. reportPlant reads the codes and names of the plant the report starts from,
 * defaultChoices sets what is ticked at first, and both go into knowledgeRows. That function
 * returns plant rows, which repeat their genus, division and species texts, followed by rows for
 * the general sections. knowledgeReport then walks them in order and prints a heading where it
 * changes, so the order of the rows must be kept between the two.
 */
#include "notes/KnowledgeReport.h"

#include "frame/Session.h"
#include "notes/NoteTools.h"
#include "notes/TextTrim.h"
#include "plantdata/CultureReport.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/PlantIdentity.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QHash>
#include <QStringBuilder>

#include <algorithm>

namespace mb::notes {

// The calling screen decides the first choices. The three named ones start with a single plant and
// the support notes, the rest with the whole genus and its general notes.
ReportChoices defaultChoices(const QString& caller)
{
    ReportChoices c;
    const bool plantCaller = caller == QLatin1String("ZK604S01") || caller == QLatin1String("ZK100S36");
    if (plantCaller || caller == QLatin1String("ZK100S30")) {
        c.plants = PlantChoice::ThisPlant;
        // False for ZK100S30, which shares this branch but starts without the plant's own notes.
        c.plant = plantCaller;
        c.grades = c.care = c.requirementSupport = c.careSupport = true;
    } else {
        c.plants = PlantChoice::Genus;
        c.genus = c.family = c.species = c.cultivation = c.propagation = c.pests = true;
        c.plant = true;
    }
    return c;
}

// Does not fail on an unknown plant: the record is then an empty map, every code reads as 0 and
// every text as empty, and the plant number is the one passed in.
ReportPlant reportPlant(const Session& s, qint64 plantno)
{
    const db::Database& db = s.data();
    ReportPlant p;
    const QVariantMap record = plantdata::plantRecord(db, plantno).value_or(QVariantMap());
    auto field = [&record](const char* name) { return record.value(QLatin1String(name)); };
    p.plantno = plantno;
    p.genuscd = field("genuscd").toLongLong();
    p.speciescd = field("speciescd").toLongLong();
    p.divcd = field("divcd").toLongLong();
    p.genus = field("genus").toString();
    p.species = field("species").toString();

    // The full name, marks from the database's third generation on.
    const bool marks = s.dbversion > 2;
    const QVector<QVariantList> genus =
        db.rows(QStringLiteral(
                    "SELECT hybridg, familycd FROM gendata WHERE genuscd = ? AND deleted = 0 ORDER BY recno "
                    "LIMIT 1"),
                {p.genuscd});
    const QVector<QVariantList> species = db.rows(
        QStringLiteral("SELECT hybridsp FROM specdata WHERE genuscd = ? AND speciescd = ? AND deleted = 0 "
                       "ORDER BY recno LIMIT 1"),
        {p.genuscd, p.speciescd});
    QString name;
    // The genus mark goes straight before the name with no blank: "x" and "Mahoberberis" give
    // "xMahoberberis". The species mark below is a part of its own, with a blank before it.
    if (marks && !genus.isEmpty() && !genus[0][0].toString().trimmed().isEmpty())
        name = genus[0][0].toString().trimmed();
    name += p.genus.trimmed();
    // The blank is added together with the text, so empty parts leave no double blanks in the
    // name.
    auto part = [&name](const QString& text) {
        if (!text.trimmed().isEmpty())
            name += QLatin1Char(' ') % text.trimmed();
    };
    if (marks && !species.isEmpty())
        part(species[0][0].toString());
    part(p.species);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);
    // An unknown subspecies code gives a null pointer and adds nothing; a type "subsp" adds "
    // subsp.".
    if (const plantdata::SubspeciesType* t = types.find(field("sspcode").toString()))
        name += QLatin1Char(' ') % t->ssptype.trimmed() % QLatin1Char('.');
    part(field("subspecies").toString());
    part(field("cultivar").toString());
    const QString colour = field("colour").toString().trimmed();
    if (!colour.isEmpty())
        name += QStringLiteral(" ( ") % colour % QLatin1String(" )");
    p.plname = name;

    // knowledgeRows relies on this flag to avoid naming a column that the database lacks.
    p.hasPests = db.hasField(QStringLiteral("gendata"), QStringLiteral("pestdiseas"));
    // True when the genus has any live division, whether or not this plant is in one. If false,
    // divdesc stays empty; if true, it holds the description or one of two texts: no code set, or
    // a code that is not in the tree.
    p.hasdivs = db.scalar(QStringLiteral("SELECT count(*) FROM genstru WHERE genuscd = ? AND deleted = 0"),
                          {p.genuscd})
                    .toLongLong() > 0;
    if (p.hasdivs) {
        if (p.divcd == 0) {
            p.divdesc = QStringLiteral("Not defined");
        } else {
            const QVector<QVariantList> div = db.rows(
                QStringLiteral("SELECT divdesc FROM genstru WHERE genuscd = ? AND soncd = ? AND deleted = 0 "
                               "ORDER BY upper_divdesc, recno LIMIT 1"),
                {p.genuscd, p.divcd});
            p.divdesc =
                div.isEmpty() ? QStringLiteral("Invalid Division Code for this Plant") : div[0][0].toString();
        }
    }
    const QString familycd = genus.isEmpty() ? QString() : genus[0][1].toString();
    // A blank code and a code that leads to no family name get different texts, so the reader can
    // tell a gap from a wrong entry.
    if (familycd.trimmed().isEmpty()) {
        p.family = QStringLiteral("Not defined");
    } else {
        const QString family = plantdata::familyNameOf(db, QString(), familycd);
        p.family = family.isEmpty() ? QStringLiteral("Invalid Family Code for this Genus") : family;
    }
    return p;
}

namespace {

// One plant of the walk, before it is ordered.
struct PlantRow {
    // Index 0 is the top level and 2 the plant's own division, in both arrays.
    QString divdesc[3];
    qint64 divcd[3] = {0, 0, 0};
    qint64 speciescd = 0;
    QString species;
    QString plixname; // 90
    QString shcolour; // 6
    QString pname;    // 110
    QString sizdata;  // 80
    QString flperd;   // 80
    QString pknowledg;
    QString order; // procesordr
};

// Brings a text to exactly the given width, so that joined sort keys compare field by field.
// Without the blanks, a short text would let the next field slide into its place.
QString padded(const QString& text, int width)
{
    const QString c = cutTo(text, width);
    return c.size() == width ? c : c + QString(width - c.size(), QLatin1Char(' '));
}

// One node of the division tree; dadcd is the code of its parent, 0 at the top.
struct Division {
    qint64 dadcd = 0;
    QString divdesc;
};

using Path = std::pair<std::array<QString, 3>, std::array<qint64, 3>>;

// The division path of a code, right-aligned: its own division last.
Path divisionPath(const QHash<qint64, Division>& divisions, qint64 divcd)
{
    // Climbs from the plant's division to its parents, filling from the right. Division 30 under
    // 10 gives level 2 = 30, level 1 = 10 and an empty level 0. Three steps are the limit, so
    // ancestors above that are left out and parents that point at each other cannot loop for ever.
    Path path;
    qint64 code = divcd;
    for (int level = 2; level >= 0 && code != 0; --level) {
        const auto it = divisions.constFind(code);
        if (it == divisions.constEnd()) {
            // A code the tree lacks: an unknown own division gives no path at all.
            if (level == 2)
                return {};
            // An unknown parent just ends the climb; the levels found so far are kept.
            break;
        }
        path.first[level] = cutTo(it->divdesc, 75);
        path.second[level] = code;
        code = it->dadcd;
    }
    return path;
}

} // namespace

// Works in three passes: read the genus' divisions and notes into maps, collect and sort the
// chosen plants, then write one row per plant with the texts that apply to it. The general
// sections come after the plants, and a support section with no notes leaves a hint instead of a
// row.
KnowledgeRows knowledgeRows(const Session& s, const ReportPlant& plant, const ReportChoices& c)
{
    const db::Database& db = s.data();
    KnowledgeRows out;
    const QVector<QVariantList> genusRow = db.rows(
        QStringLiteral("SELECT genus, genusrem, culture, proponotes, %1 FROM gendata WHERE genuscd = ? AND "
                       "deleted = 0 ORDER BY recno LIMIT 1")
            .arg(plant.hasPests ? QStringLiteral("pestdiseas") : QStringLiteral("''")),
        {plant.genuscd});
    // Five null values stand in for a genus without a row, so g[1] to g[4] can be read below
    // without a check and give empty texts.
    const QVariantList g = genusRow.isEmpty() ? QVariantList(5) : genusRow.first();
    out.genus = genusRow.isEmpty() ? plant.genus : g[0].toString();
    const QString header = c.genus ? QStringLiteral("ABOUT THIS GENUS") : QString();
    const QString gdata = c.genus ? g[1].toString() : QString();

    // The genus' divisions and notes rows, read once.
    QHash<qint64, Division> divisions;
    // The first row seen for a code is kept. The order matches the division lookup in reportPlant,
    // so duplicates resolve to the same description in both.
    if (plant.hasdivs) {
        db::Statement st = db.prepare(QStringLiteral(
            "SELECT soncd, dadcd, divdesc FROM genstru WHERE genuscd = ? AND deleted = 0 ORDER BY "
            "upper_divdesc, recno"));
        st.bind(1, plant.genuscd);
        while (st.next())
            if (!divisions.contains(st.integer(0)))
                divisions.insert(st.integer(0), {st.integer(1), st.text(2)});
    }
    // Holds the notes of species and of divisions alike, since specdata keeps a division's notes
    // under its code in speciescd. Of duplicates, the lowest recno is kept.
    QHash<qint64, QString> speciesNotes;
    {
        db::Statement st = db.prepare(QStringLiteral(
            "SELECT speciescd, spknowledg FROM specdata WHERE genuscd = ? AND deleted = 0 ORDER BY recno"));
        st.bind(1, plant.genuscd);
        while (st.next())
            if (!speciesNotes.contains(st.integer(0)))
                speciesNotes.insert(st.integer(0), st.text(1));
    }

    // The plants, in the gcxsc order, that the choice keeps.
    QString choice;
    // The genus code comes first because its placeholder stands before the one that the choice
    // adds; the values are bound in that order.
    QVariantList params{plant.genuscd};
    switch (c.plants) {
    case PlantChoice::ThisPlant:
        choice = QStringLiteral(" AND p.plantno = ?");
        params << plant.plantno;
        break;
    case PlantChoice::Division:
        choice = QStringLiteral(" AND p.divcd = ?");
        params << plant.divcd;
        break;
    case PlantChoice::Species:
        choice = QStringLiteral(" AND p.speciescd = ?");
        params << plant.speciescd;
        break;
    case PlantChoice::Genus:
        break;
    }
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);
    plantdata::NameSwitches sw;
    sw.colour = sw.group = true;
    db::Statement st = db.prepare(
        QStringLiteral("SELECT %1, p.height1, p.height2, p.heightuom, p.spread1, p.spread2, p.spreaduom, "
                       "p.flowersiz1, p.flowersiz2, p.flsizeuom, p.flowerfrom, p.flowerto, p.pknowledg "
                       "FROM plants p WHERE p.deleted = 0 AND p.genuscd = ?%2 ORDER BY p.speciescd, p.recno")
            .arg(plantdata::plantNameColumns(db), choice));
    st.bindAll(params);
    // Index of height1, the first of the 12 columns after the name columns. Counting from the end
    // works however many name columns there are, but adding a column to the SELECT means changing
    // the 12 and the offsets below.
    const int more = st.columnCount() - 12;
    QHash<qint64, Path> paths;
    QVector<PlantRow> plants;
    while (st.next()) {
        const plantdata::PlantNameParts p = plantdata::plantNamePartsAt(st);
        PlantRow r;
        // A plant without a genus is named by its common name, with colour in brackets and group
        // after it, and it sorts by that name in upper case.
        if (p.genus.trimmed().isEmpty()) {
            r.pname = p.comname.trimmed();
            if (!p.colour.trimmed().isEmpty())
                r.pname += QStringLiteral(" (") % p.colour.trimmed() % QLatin1Char(')');
            r.pname += QLatin1Char(' ') % p.group;
            r.plixname = p.comname.toUpper();
        } else {
            r.pname = plantdata::getPlname(p, sw, prefs, types);
            r.plixname = plantdata::getPlxname(p, prefs, types);
        }
        r.pname = cutTo(r.pname, 110);
        r.plixname = cutTo(r.plixname, 90);
        r.shcolour = p.colour.left(6).toUpper();
        r.speciescd = p.speciescd;
        r.species = p.species;
        if (plant.hasdivs && p.divcd != 0) {
            // Many plants share a division, so its path is worked out once and then reused.
            auto it = paths.find(p.divcd);
            if (it == paths.end())
                it = paths.insert(p.divcd, divisionPath(divisions, p.divcd));
            for (int i = 0; i < 3; ++i) {
                r.divdesc[i] = it->first[i];
                r.divcd[i] = it->second[i];
            }
        }
        r.sizdata = cutTo(plantdata::sizesText(s, {st.real(more), st.real(more + 1), st.text(more + 2),
                                                   st.real(more + 3), st.real(more + 4), st.text(more + 5),
                                                   st.real(more + 6), st.real(more + 7), st.text(more + 8)}),
                          80);
        r.flperd =
            cutTo(plantdata::floweringText(s, int(st.integer(more + 9)), int(st.integer(more + 10))), 80);
        r.pknowledg = st.text(more + 11);
        // The sort key has fixed widths, 3 x 48 + 90 + 6 = 240 characters: divisions from the top
        // down, then index name, then colour. An empty level is all blanks and so comes before a
        // named one, which puts plants without a division first.
        r.order = padded(r.divdesc[0], 48) % padded(r.divdesc[1], 48) % padded(r.divdesc[2], 48) %
                  padded(r.plixname, 90) % padded(r.shcolour, 6);
        plants.append(std::move(r));
    }
    // Stable, so plants with equal keys keep the query's order by species code and recno.
    std::stable_sort(plants.begin(), plants.end(),
                     [](const PlantRow& a, const PlantRow& b) { return a.order < b.order; });

    // These carry over from one plant to the next: texts are looked up again only where a division
    // or species differs from the last one seen.
    QString lastDiv[3] = {s.initchar, s.initchar, s.initchar};
    QString divNotes[3];
    qint64 lastSpecies = s.initno;
    QString spheader;
    QString spdata;
    for (const PlantRow& r : plants) {
        if (plant.hasdivs)
            for (int i = 0; i < 3; ++i) {
                if (r.divdesc[i] == lastDiv[i])
                    continue;
                lastDiv[i] = r.divdesc[i];
                // Notes of a level that is now empty are not cleared, so a divNotes text counts
                // only when the same level has a description. knowledgeReport checks the
                // description first.
                if (r.divdesc[i].isEmpty())
                    continue;
                const auto n = speciesNotes.constFind(r.divcd[i]);
                divNotes[i] = n == speciesNotes.constEnd()
                                  ? QStringLiteral("No Notes in database for this Division")
                                  : *n;
            }
        if (c.species && r.speciescd != lastSpecies) {
            lastSpecies = r.speciescd;
            // A species code equal to the plant's own division code points at the division's
            // notes, so no species heading is made from it.
            if (r.speciescd != r.divcd[2]) {
                // Genus "Rosa" and species "canina" give "Rosa canina"; an empty species name gets
                // a general heading instead.
                spheader = r.species.trimmed().isEmpty()
                               ? QStringLiteral("Hybrids (or Unnamed Species)")
                               : cutTo(text::rtrim(out.genus) % QLatin1Char(' ') % r.species.trimmed(), 70);
                const auto n = speciesNotes.constFind(r.speciescd);
                spdata = n == speciesNotes.constEnd()
                             ? QStringLiteral("No Notes in database for this Species")
                             : *n;
            }
        }
        KnowledgeRow w;
        w.grpheader = header;
        w.gdata = gdata;
        w.divdesc1 = r.divdesc[0];
        w.divdesc2 = r.divdesc[1];
        w.divdesc3 = r.divdesc[2];
        w.divcd1 = r.divcd[0];
        w.divcd2 = r.divcd[1];
        w.divcd3 = r.divcd[2];
        w.d1data = divNotes[0];
        w.d2data = divNotes[1];
        w.d3data = divNotes[2];
        w.spheader = spheader;
        w.spdata = spdata;
        w.pname = r.pname;
        w.plantRow = true;
        // Size and flowering stand on the first line; the plant's notes follow after a carriage
        // return if they are chosen and not blank.
        w.prtdata = r.sizdata.trimmed() % QLatin1String("   ") % r.flperd.trimmed();
        if (c.plant && !r.pknowledg.trimmed().isEmpty())
            w.prtdata += QLatin1Char('\r') % r.pknowledg;
        out.rows.append(std::move(w));
    }

    // A row that is not a plant: plantRow keeps its default, which is how knowledgeReport tells
    // the two sorts apart. A name is passed for support notes and left empty for general sections.
    auto section = [&out](const QString& heading, const QString& text, const QString& name = {}) {
        KnowledgeRow w;
        w.grpheader = heading;
        w.prtdata = text;
        w.pname = name;
        out.rows.append(std::move(w));
    };
    if (c.cultivation)
        section(QStringLiteral("CULTIVATION - General Notes"), g[2].toString());
    // One row per live note whose topic is live too. The heading is repeated in every row, and
    // knowledgeReport prints it once.
    auto support = [&](const QString& heading, const char* topics, const char* notesTable, const char* code,
                       const char* desc, int width, const QString& hint) {
        db::Statement n = db.prepare(
            QStringLiteral("SELECT t.%4, n.cultnotes FROM %2 n JOIN %1 t ON t.%3 = n.%3 AND t.deleted = 0 "
                           "WHERE n.genuscd = ? AND n.deleted = 0 ORDER BY mupper(t.%4), n.recno")
                .arg(QLatin1String(topics), QLatin1String(notesTable), QLatin1String(code),
                     QLatin1String(desc)));
        n.bind(1, plant.genuscd);
        bool any = false;
        while (n.next()) {
            any = true;
            section(heading, n.text(1), cutTo(n.text(0), width));
        }
        // The hint goes to the caller beside the rows; the report itself then has no trace of the
        // section.
        if (!any)
            out.hints << hint;
    };
    if (c.requirementSupport)
        support(
            QStringLiteral("PLANT CULTURE AND PROPERTIES SUPPORT NOTES"), "conds", "conddata", "condcd",
            "conddesc", 30,
            QStringLiteral("PLANT CULTURE AND PROPERTIES SUPPORT NOTES\nNo Support notes created for this "
                           "Genus\n\nDid you know?\nYou can add Culture/Property Support Notes in the Global "
                           "Editing screen ZK100S30CG"));
    if (c.careSupport)
        support(QStringLiteral("PLANT CARE SUPPORT NOTES"), "cultures", "cultdata", "culturecd", "culturede",
                15,
                QStringLiteral("PLANT CARE SUPPORT NOTES\nNo PLANT CARE Support notes created for this "
                               "Genus\n\nDid you know?\nYou can add Plant Care Support Notes in the Global "
                               "Editing screen ZK100S30PC"));
    if (c.propagation)
        section(QStringLiteral("PROPAGATION"), g[3].toString());
    // Needs both the choice and the column, otherwise an empty section would be printed for a
    // database that cannot hold such notes.
    if (c.pests && plant.hasPests)
        section(QStringLiteral("PESTS & DISEASES"), g[4].toString());
    return out;
}

Report knowledgeReport(const KnowledgeRows& k)
{
    Report r;
    r.layout = QLatin1String(kKnowledgeLayout);
    r.title = QStringLiteral("Genus:- ") % text::rtrim(k.genus);
    // What was printed last, so each heading, division and species stands once
    // where the rows change.
    const QString none = QStringLiteral("\x01");
    // Must differ from every real heading, the empty one included, so that the first row counts as
    // a change.
    QString header = none;
    QStringList chain; // the divisions printed above the plant, top first
    QString species = none;
    for (const KnowledgeRow& w : k.rows) {
        const bool newHeader = w.grpheader != header;
        header = w.grpheader;
        if (!w.plantRow) {
            // A general section fits on one line, heading and text together. Support notes have
            // names, so their heading gets a line to itself and each topic follows, indented by
            // two blanks.
            if (newHeader && w.pname.isEmpty()) {
                r.rows.append({header, w.prtdata});
                continue;
            }
            if (newHeader)
                r.rows.append({header, QString()});
            r.rows.append({QStringLiteral("  ") % w.pname.trimmed(), w.prtdata});
            continue;
        }
        // The genus notes are printed with the heading alone; an empty heading means that they
        // were not chosen.
        if (newHeader && !header.isEmpty())
            r.rows.append({header, w.gdata});
        // The path is right-aligned: its first filled level is the top of the tree.
        const QString divs[3] = {w.divdesc1, w.divdesc2, w.divdesc3};
        const QString notes[3] = {w.d1data, w.d2data, w.d3data};
        QStringList now;
        QStringList nowNotes;
        // Takes the filled levels only, so notes left over at an empty level are never printed.
        for (int i = 0; i < 3; ++i)
            if (!divs[i].isEmpty()) {
                now << divs[i].trimmed();
                nowNotes << notes[i];
            }
        // Counts the levels shared with the plant before, from the top. After "Shrub, Climbing",
        // the path "Shrub, Bush" shares one, so just "Bush" is printed, indented by two blanks. A
        // path that is the start of the last one prints nothing.
        int same = 0;
        while (same < now.size() && same < chain.size() && now[same] == chain[same])
            ++same;
        for (int d = same; d < now.size(); ++d)
            r.rows.append({QString(d * 2, QLatin1Char(' ')) % now[d], nowNotes[d]});
        chain = now;
        // Compared by heading text and placed after the divisions, so it stands directly above its
        // first plant. An empty heading is remembered but gets no line.
        if (w.spheader != species) {
            species = w.spheader;
            if (!species.isEmpty())
                r.rows.append({species, w.spdata});
        }
        r.rows.append({w.pname.trimmed(), w.prtdata});
    }
    return r;
}

} // namespace mb::notes
