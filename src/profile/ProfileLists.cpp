/*
 * Builds the text lists shown for a plant (culture grades, care months, catalog sources and
 * specimens) and opens the notes behind a culture or care line. The list builders follow one path:
 * read the rows, format them in fixed-width columns, sort them stably, and put in a placeholder
 * row when nothing was found. Culture and care lines start with a flag column, and topicNotesText
 * and beginTopicNotes read that prefix back to decide whether notes exist, so it has to stay at
 * the very start of the text. Editing notes runs from beginTopicNotes, which checks and loads, to
 * storeTopicNotes, which writes.
 */
#include "profile/ProfileLists.h"
#include "frame/ReadOnly.h"

#include "culture/CultureLevels.h"
#include "frame/FieldWidths.h"
#include "plantdata/Months.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "profile/ProfileSave.h"

#include <algorithm>

namespace mb::profile {

namespace {

const QString kFlag = QString::fromLatin1(kNotesFlag);
const QString kNoFlag(4, QLatin1Char(' '));

// The last argument makes leftJustified cut longer text as well as fill shorter text, so the
// result has exactly `width` characters and the columns and sort keys built from it stay aligned.
QString padded(const QString& s, int width)
{
    return s.leftJustified(width, QLatin1Char(' '), true);
}

QString flagText(bool notes)
{
    return notes ? kFlag : kNoFlag;
}

// Notes made up of blanks alone count as none.
bool hasTopicNotes(const db::Database& db, plantdata::GenusTopic topic, qint64 genuscd, const QString& code)
{
    return !plantdata::genusTopicNotes(db, topic, genuscd, code).trimmed().isEmpty();
}

// One grade row of plprefs with what its group, class and grade rows say.
struct GradeRow {
    QString condcd;
    QString condclcd;
    QString conddesc;
    QString condclde;
    qint64 seq = 0;
    QString prefdesc;
    bool notes = false;

    // Group "Light", grade "Full sun" and class "Preferred" read "Light: Full sun Preferred". The
    // class comes last so that cultureLines can append further classes after a comma.
    QString text() const
    {
        return conddesc.trimmed() + QStringLiteral(": ") + prefdesc.trimmed() + QLatin1Char(' ') +
               condclde.trimmed();
    }
    // Orders by group, grade and then class sequence. The number is right-justified because the
    // key is compared as text: without the blanks in front, 10 would sort before 9.
    QString sortKey() const
    {
        return padded(conddesc, 30) + padded(prefdesc, 40) + QString::number(seq).rightJustified(10);
    }
};

} // namespace

// Gathers the grades recorded for the plant, for its species and for its genus. With `grouped`,
// rows of the same group and grade are merged into one line; otherwise each row has its own line,
// sorted by its text.
PickList cultureLines(const Session& s, const ListPlant& pl, bool grouped)
{
    const db::Database& db = s.data();
    const QString select = QStringLiteral(
        "SELECT p.condcd, p.condclcd, "
        "(SELECT conddesc FROM conds WHERE condcd = p.condcd AND deleted = 0 ORDER BY recno LIMIT 1), "
        "(SELECT condclde FROM condclas WHERE condcd = p.condcd AND condclcd = p.condclcd AND deleted = 0 "
        "ORDER BY recno LIMIT 1), "
        "(SELECT seq FROM condclas WHERE condcd = p.condcd AND condclcd = p.condclcd AND deleted = 0 "
        "ORDER BY recno LIMIT 1), "
        "(SELECT prefdesc FROM prefs WHERE condcd = p.condcd AND condclcd = p.condclcd AND prefcd = p.prefcd "
        "AND deleted = 0 ORDER BY recno LIMIT 1) "
        "FROM plprefs p WHERE p.deleted = 0 AND ");
    // The order of the passes shows in the result: both sorts are stable, so rows that compare
    // equal stay in the order plant, species, genus. The last two passes pick their rows by
    // applicflag, 'S' for the species and 'G' for the genus.
    const struct {
        QString where;
        QVariantList params;
    } passes[] = {
        {QStringLiteral("p.plantno = ? ORDER BY p.plantno, p.condcd, p.condclcd, p.prefcd, p.recno"),
         {pl.plantno}},
        {QStringLiteral("p.genuscd = ? AND p.speciescd = ? AND p.applicflag = 'S' "
                        "ORDER BY p.condcd, p.condclcd, p.recno"),
         {pl.genuscd, pl.speciescd}},
        {QStringLiteral(
             "p.genuscd = ? AND p.applicflag = 'G' ORDER BY p.speciescd, p.condcd, p.condclcd, p.recno"),
         {pl.genuscd}},
    };
    QVector<GradeRow> rows;
    QHash<QString, bool> notes; // by group
    for (const auto& pass : passes) {
        db::Statement st = db.prepare(select + pass.where);
        st.bindAll(pass.params);
        while (st.next()) {
            GradeRow r{st.text(0), st.text(1), st.text(2), st.text(3), st.integer(4), st.text(5), false};
            // Many rows share a group, so its notes are looked up once and remembered. The group
            // code is enough as a key because the genus is the same for the whole list.
            auto it = notes.constFind(r.condcd);
            if (it == notes.constEnd())
                it = notes.insert(
                    r.condcd, hasTopicNotes(db, plantdata::GenusTopic::Requirement, pl.genuscd, r.condcd));
            r.notes = *it;
            rows << r;
        }
    }

    struct Line {
        QString text;
        QString condcd;
        QString condclcd;
        bool notes = false;
    };
    QVector<Line> lines;
    if (grouped) {
        // Merging looks only at the line before, so equal groups and grades must first be brought
        // together by this sort.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const GradeRow& a, const GradeRow& b) { return a.sortKey() < b.sortKey(); });
        QString previous;
        for (const GradeRow& r : rows) {
            // The sort key without its sequence number. "Light: Full sun Preferred" followed by
            // the class "Tolerated" for the same grade becomes "Light: Full sun
            // Preferred,Tolerated". The merged line keeps the class code and notes flag of its
            // first row.
            const QString same = padded(r.conddesc, 30) + padded(r.prefdesc, 40);
            if (!lines.isEmpty() && same == previous)
                lines.last().text += QLatin1Char(',') + r.condclde.trimmed();
            else
                lines << Line{r.text(), r.condcd, r.condclcd, r.notes};
            previous = same;
        }
    } else {
        for (const GradeRow& r : rows)
            lines << Line{r.text(), r.condcd, r.condclcd, r.notes};
        std::stable_sort(lines.begin(), lines.end(),
                         [](const Line& a, const Line& b) { return a.text < b.text; });
    }
    PickList out;
    // The flag is put in front only after sorting; earlier, lines with notes would sort apart from
    // those without. The group code becomes the row's key, which the notes functions use for their
    // look-ups.
    for (const Line& l : lines)
        out << PickRow{flagText(l.notes) + l.text, l.condcd, {l.condclcd, l.notes}};
    // The placeholder has no flag column, and its key is the session's blank value;
    // beginTopicNotes tests the key for that before it does anything else.
    if (out.isEmpty())
        out << PickRow{QStringLiteral("None"), s.initchar, {QString(), false}};
    return out;
}

// Care topics are walked in full, and resolveCare settles the months for each from the plant,
// species, division and genus codes. A topic left without months is not listed.
PickList careLines(const Session& s, const ListPlant& pl)
{
    const db::Database& db = s.data();
    const int width = fields::layout(QStringLiteral("cultures"), QStringLiteral("culturede")).width;
    struct Line {
        QString text;
        QString culturecd;
        bool notes = false;
    };
    QVector<Line> lines;
    db::Statement st = db.prepare(
        QStringLiteral("SELECT culturecd, culturede FROM cultures WHERE deleted = 0 ORDER BY recno"));
    const culture::PlantCodes codes{pl.plantno, pl.speciescd, pl.divcd};
    while (st.next()) {
        const QString code = st.text(0);
        const culture::ResolvedCare care = culture::resolveCare(db, pl.genuscd, codes, code);
        if (care.months.isEmpty())
            continue;
        // Padding the topic name to the width of its field makes the month names start in the same
        // column on each line.
        QString text = padded(st.text(1), width);
        for (int m : care.months)
            text += QLatin1Char(' ') + plantdata::monthName(s, m);
        lines << Line{text, code, hasTopicNotes(db, plantdata::GenusTopic::Care, pl.genuscd, code)};
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.text < b.text; });
    PickList out;
    for (const Line& l : lines)
        out << PickRow{flagText(l.notes) + l.text, l.culturecd, {l.notes}};
    if (out.isEmpty())
        out << PickRow{QStringLiteral("None"), s.initchar, {false}};
    return out;
}

// First name in 15 columns, a blank, catalog reference in 10, then the price: a cost of 3.5 with
// the unit "pot" ends in "3.50 per pot". The row's key is the supplier number, while its extra
// values carry the trimmed name and the catalogs recno, which tells apart two entries of one
// supplier.
PickList sourceLines(const Session& s, qint64 plantno)
{
    db::Statement st = s.data().prepare(QStringLiteral(
        "SELECT c.recno, c.suppno, c.catref, c.cost, c.uom, "
        "(SELECT firstname FROM gardener WHERE grno = c.suppno AND deleted = 0 ORDER BY recno LIMIT 1) "
        "FROM catalogs c WHERE c.plantno = ? AND c.deleted = 0 ORDER BY c.recno"));
    st.bind(1, plantno);
    PickList out;
    while (st.next()) {
        const QString first = st.text(5);
        const QString text = padded(first.left(15), 15) + QLatin1Char(' ') + padded(st.text(2), 10) +
                             QString::number(st.real(3), 'f', 2) + QStringLiteral(" per ") + st.text(4);
        out << PickRow{text, st.integer(1), {first.trimmed(), st.integer(0)}};
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const PickRow& a, const PickRow& b) { return a.text < b.text; });
    if (out.isEmpty())
        out << PickRow{QStringLiteral("Not found in any catalog"), s.initno, {QString(), qint64(0)}};
    return out;
}

// Both end years count, hence the + 1: shown from 2015 to 2019 is 5 years, and bought in 2018 with
// this year 2024 is 7. A full range wins over the purchase date. With an end year alone, ownership
// runs from the purchase to that year; without one it runs to this year. A year of 0 means not
// given, and with neither a range nor a valid date the text is empty.
QString specimenTime(const QDate& purchased, int showfrom, int showto, int thisYear)
{
    const auto n = [](int v) { return QString::number(v).rightJustified(4); };
    if (showfrom > 0 && showto > 0)
        return QStringLiteral("Grown for: ") + n(showto - showfrom + 1) + QStringLiteral(" years");
    if (!purchased.isValid())
        return {};
    if (showto > 0)
        return QStringLiteral("Owned: ") + n(showto - purchased.year() + 1) + QStringLiteral(" yrs");
    return QStringLiteral("Owned: ") + n(thisYear - purchased.year() + 1) + QStringLiteral(" yrs");
}

QString SpecimenLines::countText() const
{
    if (specimens == 0)
        return {};
    return QStringLiteral("No of specimens definitions= ") + QString::number(specimens) +
           QStringLiteral(" Specimen count= ") + QString::number(quantity);
}

// Reads the specimens, formats a line for each, sorts them by gardener and area, and then inserts
// heading rows where either changes. `specimens` counts the rows, while `quantity` adds up their
// amounts: two rows of 3 and 4 give 2 and 7.
SpecimenLines specimenLines(const Session& s, qint64 plantno)
{
    // The join goes through the first live gardener row only, so a number held by several gardener
    // rows cannot list a specimen twice. The left join keeps specimens whose gardener is missing.
    db::Statement st = s.data().prepare(QStringLiteral(
        "SELECT m.recno, m.grno, m.gnareacd, m.smnsqty, m.gardref, m.specimende, m.purchasedt, m.showfrom, "
        "m.showto, m.perished, g.firstname, g.surname, g.recno, "
        "(SELECT areadesc FROM gnareas WHERE grno = m.grno AND gnareacd = m.gnareacd AND deleted = 0 "
        "ORDER BY recno LIMIT 1) "
        "FROM specimen m LEFT JOIN gardener g ON g.recno = (SELECT recno FROM gardener WHERE grno = m.grno "
        "AND "
        "deleted = 0 ORDER BY recno LIMIT 1) "
        "WHERE m.plantno = ? AND m.deleted = 0 ORDER BY m.specimenno, m.recno"));
    st.bind(1, plantno);
    struct Row {
        QString key;
        qint64 recno = 0;
        qint64 grno = 0;
        qint64 gnareacd = 0;
        QString line;
        QString gardener; // empty: no gardener row
        bool hasGardener = false;
        QString area;
        bool hasArea = false;
    };
    QVector<Row> rows;
    SpecimenLines out;
    const int thisYear = s.today.year();
    while (st.next()) {
        Row r;
        r.recno = st.integer(0);
        r.grno = st.integer(1);
        r.gnareacd = st.integer(2);
        // Tested on the joined recno, not on the names, because `gardener` holds at least the
        // joining blank even when no row was found.
        r.hasGardener = !st.isNull(12);
        r.gardener = st.text(10).trimmed() + QLatin1Char(' ') + st.text(11).trimmed();
        r.hasArea = !st.isNull(13);
        r.area = st.text(13).trimmed();
        // The gardener's number stands between name and area so that two gardeners of the same
        // name are not mixed under one heading. Fixed widths keep a long first name from running
        // into the surname column.
        r.key = padded(st.text(10), 40) + padded(st.text(11), 25) +
                QString::number(r.grno).rightJustified(10) + padded(st.text(13), 50);
        const qint64 qty = st.integer(3);
        const QDate bought = QDate::fromString(st.text(6), Qt::ISODate);
        const int showfrom = int(st.integer(7));
        const int showto = int(st.integer(8));
        QString line = QStringLiteral("    ") + QString::number(qty) + QStringLiteral(" x ") +
                       st.text(4).trimmed() + QStringLiteral(" : ") + st.text(5).trimmed();
        if (bought.isValid())
            line += QStringLiteral(" : ") + bought.toString(s.datefmt);
        const QString time = specimenTime(bought, showfrom, showto, thisYear);
        if (!time.isEmpty())
            line += QStringLiteral(" : ") + time;
        // A dead specimen shows its end year in four digits, as in "Died 2019", or just "Died"
        // when no year was recorded.
        if (st.value(9).toBool())
            line += QStringLiteral(" : Died ") +
                    (showto > 0 ? QString::number(showto).rightJustified(4, QLatin1Char('0')) : QString());
        else
            line += QStringLiteral(" : Alive");
        r.line = line;
        rows << r;
        ++out.specimens;
        out.quantity += qty;
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
    bool first = true;
    qint64 grno = 0;
    qint64 area = 0;
    for (const Row& r : rows) {
        const QString areaLine =
            QStringLiteral("  ") + (r.hasArea ? r.area : QStringLiteral("Location Not defined"));
        // `first` is needed because grno starts at 0: a first row with gardener number 0 would
        // otherwise match it and get no heading. A change of gardener always brings a new area
        // line as well, even when the area code happens to be the same.
        if (first || r.grno != grno) {
            out.lines << PickRow{QString(50, QLatin1Char('-')), s.initno, {}};
            out.lines << PickRow{
                r.hasGardener ? r.gardener : QStringLiteral("Location Not defined"), s.initno, {}};
            out.lines << PickRow{areaLine, s.initno, {}};
        } else if (r.gnareacd != area) {
            out.lines << PickRow{areaLine, s.initno, {}};
        }
        first = false;
        grno = r.grno;
        area = r.gnareacd;
        // Only specimen lines carry a recno as their key; rules, headings and the placeholder
        // carry the session's empty number, so a pick on them can be told from a pick on a
        // specimen.
        out.lines << PickRow{r.line, r.recno, {}};
    }
    if (out.lines.isEmpty())
        out.lines << PickRow{QStringLiteral("None Defined"), s.initno, {}};
    return out;
}

// Relies on the flag in the line as it was built. A flagged line whose notes come back empty, for
// instance because they were cleared after the list was made, gives the error text instead of a
// blank box.
QString topicNotesText(const Session& s, plantdata::GenusTopic topic, qint64 genuscd, const PickRow& line)
{
    const bool care = topic == plantdata::GenusTopic::Care;
    const bool flagged = line.text.startsWith(kFlag);
    if (!flagged)
        return care ? QStringLiteral("No notes for this CARE topic")
                    : QStringLiteral("No notes for this Culture/Property code");
    const QString notes = plantdata::genusTopicNotes(s.data(), topic, genuscd, line.key.toString());
    return notes.isEmpty() ? QStringLiteral("ERROR: Notes record not found") : notes;
}

// Gives the code, heading and present text for the notes editor, or nothing after a refusal. The
// key is tested before read-only, so a placeholder line is turned down as an invalid selection in
// either mode.
std::optional<TopicNotesEdit> beginTopicNotes(const Session& s, Prompter& prompter,
                                              plantdata::GenusTopic topic, qint64 genuscd,
                                              const PickRow& line)
{
    const bool care = topic == plantdata::GenusTopic::Care;
    const auto passing = [&](const QString& text) {
        prompter.notice(text, QStringLiteral("Information"), Icon::Question, 500);
    };
    if (s.isNoRecord(line.key)) {
        passing(QStringLiteral("Not a valid selection"));
        return std::nullopt;
    }
    if (refuseReadOnly(s, prompter))
        return std::nullopt;
    const db::Database& db = s.data();
    const QString code = line.key.toString();
    const QVariant desc =
        care ? db.scalar(QStringLiteral("SELECT culturede FROM cultures WHERE culturecd = ? AND deleted = 0 "
                                        "ORDER BY recno LIMIT 1"),
                         {code})
             : db.scalar(QStringLiteral("SELECT conddesc FROM conds WHERE condcd = ? AND deleted = 0 "
                                        "ORDER BY recno LIMIT 1"),
                         {code});
    if (!desc.isValid()) {
        passing(care ? QStringLiteral("ERROR: Record Not found in CULTURES")
                     : QStringLiteral("ERROR: Record Not found in CONDS"));
        return std::nullopt;
    }
    TopicNotesEdit e;
    e.code = code;
    e.heading = (care ? QStringLiteral("Culture Notes for:- ")
                      : QStringLiteral("Cultural Requirements/Plant Property Notes for:- ")) +
                desc.toString();
    // An unflagged line skips the look-up and opens with empty notes, which is how the first notes
    // for a topic are begun. For a flagged line the row is read directly, so that a missing row
    // can be told from one whose text is empty.
    if (line.text.startsWith(kFlag)) {
        const QVariant notes = db.scalar(
            care ? QStringLiteral("SELECT cultnotes FROM cultdata WHERE genuscd = ? AND culturecd = ? AND "
                                  "deleted = 0 ORDER BY recno LIMIT 1")
                 : QStringLiteral(
                       "SELECT cultnotes FROM conddata WHERE genuscd = ? AND condcd = ? AND deleted = 0 "
                       "ORDER BY recno LIMIT 1"),
            {genuscd, code});
        if (!notes.isValid()) {
            passing(care ? QStringLiteral("ERROR: Record Not found in CULTDATA")
                         : QStringLiteral("ERROR: Record Not found in CONDDATA"));
            return std::nullopt;
        }
        e.notes = notes.toString();
    }
    return e;
}

// Makes no read-only check of its own; beginTopicNotes does that, so call this with the code it
// returned and the same topic and genus.
void storeTopicNotes(const Session& s, plantdata::GenusTopic topic, qint64 genuscd, const QString& code,
                     const QString& notes)
{
    plantdata::saveGenusTopicNotes(s.data(), topic, genuscd, code, notes);
}

} // namespace mb::profile
