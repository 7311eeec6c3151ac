/*
 * Turns a set of plants into a marked list of plant and specimen lines, and the included specimen
 * lines into printable text entries. Rows come sorted from reportRows; toggleMarks changes marks
 * on them, shownRows and shownText present them, reportEntries reads events and tasks for the rows
 * still marked I, and eventsReport wraps the result for the layout. The marks live in the caller's
 * row vector, and the list functions depend on its order, with specimens below their plant line.
 * Report options are kept per user, and the choice of a plant's main photo is separate from the
 * list and may write to the database.
 */
#include "events/EventsReport.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "plantdata/MainPhoto.h"
#include "plantdata/PlantLists.h"
#include "plantdata/PlantNames.h"
#include "plantdata/Settings.h"
#include "platform/db/Database.h"
#include "platform/report/Report.h"
#include "specimens/SpecimenRecord.h"

#include <QHash>
#include <QStringBuilder>

#include <algorithm>

namespace mb::events {

namespace {

const QString kSettingKey = QStringLiteral("ZK629S0201");

QDate dateOf(const QVariant& v)
{
    // An empty or non-ISO value gives an invalid date, which callers test with isValid() to mean
    // "no date".
    return QDate::fromString(v.toString(), Qt::ISODate);
}

struct SpecimenData {
    qint64 recno = 0;
    qint64 specimenno = 0;
    qint64 parentno = 0;
    QString lineText;
    QString elt;
};

QString year(const QDate& d)
{
    return QString::number(d.year());
}

} // namespace

ReportOptions loadReportOptions(const Session& s)
{
    ReportOptions o;
    // Without a stored row the cutoff is 1 January of the session's year, so a session in mid 2024
    // starts from 2024-01-01.
    o.cutoff = QDate(s.today.year(), 1, 1);
    const std::optional<plantdata::SettingRecord> row =
        plantdata::readSetting(s.data(), kSettingKey, s.puUsercd);
    // A stored row replaces all four defaults together. An invalid stored date is taken over too,
    // and reportEntries then applies no cutoff.
    if (row) {
        o.allEvents = row->l1;
        o.showTasks = row->l2;
        o.onNewLine = row->l3;
        o.cutoff = row->dt1;
    }
    return o;
}

void saveReportOptions(const Session& s, const ReportOptions& o)
{
    // A read-only database makes this a silent no-op, so the chosen options last only as long as
    // the caller keeps them.
    if (!writable(s))
        return;
    plantdata::writeSetting(s.data(), kSettingKey,
                            {{QStringLiteral("settingl1"), o.allEvents},
                             {QStringLiteral("settingl2"), o.showTasks},
                             {QStringLiteral("settingl3"), o.onNewLine},
                             {QStringLiteral("settingdt1"), o.cutoff}},
                            true, s.puUsercd);
}

QVector<ReportRow> reportRows(const Session& s, const QVector<qint64>& plants)
{
    const db::Database& db = s.data();
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);

    // The specimens of every plant, read once, with what their lines need.
    QHash<qint64, QVector<SpecimenData>> byPlant;
    // The batch, gardener and area are read as subqueries with LIMIT 1 so that a repeated code
    // cannot give a specimen two lines, as a join would. With no match they are NULL, which the
    // isNull tests on columns 11 to 13 rely on.
    db::Statement sp = db.prepare(
        QStringLiteral("SELECT s.recno, s.plantno, s.specimenno, s.parentno, s.smnsqty, s.gardref, "
                       "s.purchasedt, s.planteddt, "
                       "s.dieddt, s.grno, s.gnareacd, "
                       "(SELECT b.batchref FROM batches b WHERE b.deleted = 0 AND b.batchno = s.batchno AND "
                       "s.batchno > 0 ORDER BY "
                       "b.recno LIMIT 1), "
                       "(SELECT trim(g.firstname) || CASE WHEN trim(g.surname) <> '' THEN ' ' || "
                       "trim(g.surname) ELSE '' END FROM "
                       "gardener g WHERE g.deleted = 0 AND g.grno = s.grno ORDER BY g.recno LIMIT 1), "
                       "(SELECT a.areadesc FROM gnareas a WHERE a.deleted = 0 AND a.grno = s.grno AND "
                       "a.gnareacd = s.gnareacd "
                       "ORDER BY a.recno LIMIT 1) "
                       "FROM specimen s WHERE s.deleted = 0 ORDER BY s.plantno, s.specimenno, s.recno"));
    while (sp.next()) {
        SpecimenData d;
        d.recno = sp.integer(0);
        d.specimenno = sp.integer(2);
        d.parentno = sp.integer(3);
        const QString gardref = sp.text(5).trimmed();
        const QDate bought = dateOf(sp.value(6));
        const QDate planted = dateOf(sp.value(7));
        const QDate died = dateOf(sp.value(8));
        QString text;
        const bool batch = !sp.isNull(11);
        const QString batchText =
            batch ? QStringLiteral("Btch: ") % sp.text(11).leftJustified(12) : QString();
        // Batch "B12", quantity 3 and reference "G7" give "Btch: ", "B12" padded to 12 characters,
        // then "3x G7". Without a batch the text starts at the quantity.
        text = batchText % QString::number(sp.integer(4)) % QStringLiteral("x ") % gardref;
        // The planted date is shown only for a dead specimen. A living one shows its year of
        // acquisition or "No More Info", even when it has a planted date.
        if (!died.isValid()) {
            text +=
                bought.isValid() ? QStringLiteral(": Acqd:") % year(bought) : QStringLiteral("No More Info");
        } else if (!bought.isValid() && !planted.isValid()) {
            text += QStringLiteral(": Died:") % year(died);
        } else {
            text += QStringLiteral(": Died: ") % year(died);
            if (bought.isValid())
                text += QStringLiteral(": Acqd:") % year(bought);
            if (planted.isValid())
                text += QStringLiteral(": Plntd:") % year(planted);
        }
        QString place;
        const qint64 grno = sp.integer(9);
        // The gardener's name appears only when it is not the gardener of the current flow, while
        // the area appears for either. Area "Bed 2" reads ": Bed 2" for the current gardener and
        // ": Name:Bed 2" for another. The current gardener without an area leaves place empty, and
        // so gets "Not defined" below.
        if (grno > 0 && !sp.isNull(12)) {
            if (grno != s.flow().grno)
                place = QStringLiteral(": ") % sp.text(12).trimmed();
            if (sp.integer(10) > 0 && !sp.isNull(13))
                place +=
                    (place.isEmpty() ? QStringLiteral(": ") : QStringLiteral(":")) % sp.text(13).trimmed();
        }
        text += place.isEmpty() ? QStringLiteral(" :Location: Not defined") : place;
        d.lineText = text.left(120);
        // Sort text within the plant. Five blanks stand in for a missing batch, so specimens
        // without one sort ahead of those starting "Btch: ". After the cut to 24, a batch
        // reference of up to 12 characters uses 18 of them and leaves six for the garden
        // reference; without a batch 19 are left.
        d.elt = (batch ? batchText : QString(5, QLatin1Char(' '))) % gardref;
        d.elt = d.elt.left(24);
        byPlant[sp.integer(1)] << d;
    }

    struct Keyed {
        QString key;
        ReportRow row;
    };
    QVector<Keyed> keyed;
    QHash<qint64, bool> seen;
    for (const qint64 plantno : plants) {
        const auto it = byPlant.constFind(plantno);
        // A plant listed twice by the caller gets its lines once, at its first occurrence.
        if (it == byPlant.constEnd() || seen.contains(plantno))
            continue;
        seen.insert(plantno, true);
        const std::optional<plantdata::PlantNameParts> parts = plantdata::readPlantNameParts(db, plantno);
        plantdata::PlantOrderRow line;
        if (parts)
            line = plantdata::plantLine(*parts, prefs, types);
        // Padding to 120, 20 and 35 makes the joined key compare part by part; otherwise a short
        // name would run into the next part. leftJustified pads but does not cut, so a longer
        // value pushes the later parts along.
        const QString plantKey = line.plixname.leftJustified(120) % line.abrcollect.leftJustified(20) %
                                 line.colour.leftJustified(35);
        ReportRow plantRow;
        plantRow.plantno = plantno;
        plantRow.sprecno = kInitNo;
        plantRow.plname = line.plname.trimmed();
        plantRow.text = plantRow.plname;
        // 24 blanks in place of the specimen's sort text put the plant line ahead of its
        // specimens.
        keyed << Keyed{plantKey % QString(24, QLatin1Char(' ')), plantRow};
        for (const SpecimenData& d : *it) {
            ReportRow r;
            r.plantno = plantno;
            r.specimenno = d.specimenno;
            r.sprecno = d.recno;
            r.plname = plantRow.plname;
            r.spLineText = d.lineText;
            r.text = QStringLiteral("   ") % d.lineText.trimmed();
            keyed << Keyed{plantKey % d.elt.leftJustified(24), r};
        }
    }
    // The sort must be stable: a specimen with neither batch nor garden reference has the same key
    // as its plant line, and only the insertion order keeps it below that line.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    QVector<ReportRow> out;
    out.reserve(keyed.size());
    for (const Keyed& k : keyed)
        out << k.row;
    return out;
}

QVector<int> shownRows(const QVector<ReportRow>& rows, ReportView view)
{
    // The result holds indexes into rows, not positions in the view, so they can be passed to
    // toggleMarks whatever view is showing.
    QVector<int> out;
    for (int i = 0; i < rows.size(); ++i) {
        const QChar m = rows[i].mark;
        if (view == ReportView::IncludedOnly && m == QLatin1Char('X'))
            continue;
        if (view == ReportView::ExcludedOnly && m == QLatin1Char('I'))
            continue;
        out << i;
    }
    return out;
}

QString shownText(const ReportRow& row)
{
    return (row.mark == QLatin1Char('X') ? QStringLiteral("*EXCL* ") : QString(7, QLatin1Char(' '))) %
           row.text;
}

void toggleMarks(QVector<ReportRow>& rows, const QVector<int>& which)
{
    // Indexes outside the list are skipped, and one given twice flips twice. A flipped plant line
    // does not carry its specimens with it: the recount below overwrites its mark from theirs, so
    // to switch a whole plant the caller must pass the specimen rows.
    for (const int i : which)
        if (i >= 0 && i < rows.size())
            rows[i].mark = rows[i].mark == QLatin1Char('I') ? QLatin1Char('X') : QLatin1Char('I');
    recomputePlantMarks(rows);
}

void recomputePlantMarks(QVector<ReportRow>& rows)
{
    int in = 0;
    int out = 0;
    for (int i = int(rows.size()) - 1; i >= 0; --i) {
        ReportRow& r = rows[i];
        if (!r.plantLine()) {
            (r.mark == QLatin1Char('I') ? in : out)++;
            continue;
        }
        r.mark = out == 0 ? QLatin1Char('I') : in == 0 ? QLatin1Char('X') : QLatin1Char('B');
        in = out = 0;
    }
}

QVector<QString> reportEntries(const Session& s, const QVector<ReportRow>& rows, const ReportOptions& o,
                               const EntryProgress& progress)
{
    const db::Database& db = s.data();
    QHash<QString, QString> doneText;
    QHash<QString, QString> todoText;
    {
        // The first live row by record number wins when a code occurs twice, for both texts.
        db::Statement c = db.prepare(QStringLiteral(
            "SELECT culturecd, culturedea, culturede FROM cultures WHERE deleted = 0 ORDER BY recno"));
        while (c.next()) {
            if (!doneText.contains(c.text(0)))
                doneText.insert(c.text(0), c.text(1).trimmed());
            if (!todoText.contains(c.text(0)))
                todoText.insert(c.text(0), c.text(2));
        }
    }
    QVector<int> included;
    for (int i = 0; i < rows.size(); ++i)
        if (!rows[i].plantLine() && rows[i].mark == QLatin1Char('I'))
            included << i;

    // Per plant, read once: its specimens' parents, and every event in date order.
    db::Statement parents =
        db.prepare(QStringLiteral("SELECT specimenno, parentno FROM specimen WHERE deleted = 0 AND plantno = "
                                  "? ORDER BY specimenno, recno"));
    // Events that are not done are read as well, because the first event of either kind decides
    // where a parent's history stops.
    db::Statement events = db.prepare(QStringLiteral("SELECT specimenno, eventdt, statuscd, culturecd FROM "
                                                     "spevents WHERE deleted = 0 AND plantno = ? ORDER BY "
                                                     "specimenno, eventdt, recno"));
    db::Statement tasks = db.prepare(QStringLiteral(
        "SELECT t.taskno, (SELECT d.taskdt FROM taskdats d WHERE d.deleted = 0 AND d.taskno = t.taskno AND "
        "d.taskdateno = t.taskdateno ORDER BY d.recno LIMIT 1), (SELECT k.culturecd FROM tasks k WHERE "
        "k.deleted = 0 "
        "AND k.taskno = t.taskno ORDER BY k.recno LIMIT 1) FROM tasktodo t WHERE t.deleted = 0 AND t.plantno "
        "= ? AND "
        "t.specimenno = ? ORDER BY t.recno"));
    struct Event {
        QDate date;
        bool done = false;
        QString code;
    };
    // The plant whose data the two hashes hold, so that neighbouring lines of one plant share a
    // single read.
    qint64 loaded = -1;
    QHash<qint64, qint64> parentOf;
    QHash<qint64, QVector<Event>> eventsOf;
    auto load = [&](qint64 plantno) {
        if (loaded == plantno)
            return;
        loaded = plantno;
        parentOf.clear();
        eventsOf.clear();
        parents.bind(1, plantno);
        // Keeps the first record when a specimen number is repeated, the lowest record number by
        // the query's order.
        while (parents.next())
            if (!parentOf.contains(parents.integer(0)))
                parentOf.insert(parents.integer(0), parents.integer(1));
        // The statement is reset so that it can be bound again for the next plant.
        parents.reset();
        events.bind(1, plantno);
        while (events.next())
            eventsOf[events.integer(0)]
                << Event{dateOf(events.value(1)), events.text(2) == QLatin1String("D"), events.text(3)};
        events.reset();
    };

    // About 500 years ahead (500 times 365 days), a stop date that in practice cuts off nothing.
    const QDate far = s.today.addDays(182500);
    QVector<QString> out;
    out.reserve(included.size());
    int done = 0;
    for (const int i : included) {
        // Asked before each entry. A false answer discards the entries already built, so a stopped
        // run returns an empty list and not a partial one.
        if (progress && !progress(done, int(included.size())))
            return {};
        ++done;
        const ReportRow& r = rows[i];
        load(r.plantno);
        QString entry = r.plname % QStringLiteral(" :: ") % r.spLineText.trimmed();
        // The chain from the line's specimen up, each parent stopping where the one below begins.
        struct Link {
            qint64 specimenno;
            QDate stop;
        };
        QVector<Link> chain{{r.specimenno, far}};
        qint64 current = r.specimenno;
        // Climbs until the parent is 0, is not a live specimen of this plant, or is the specimen
        // itself. Parents that refer to each other in a ring would pass those tests for ever, so
        // the length limit ends the climb.
        while (true) {
            const qint64 parent = parentOf.value(current, 0);
            if (parent == 0 || !parentOf.contains(parent) || parent == current)
                break;
            const QVector<Event>& below = eventsOf.value(current);
            // Prepending puts the oldest ancestor first. If specimen 5 came from 2 and its first
            // event is on 10 March, events of 2 up to 9 March are printed and those from 10 March
            // on are left out. A child without events sets no limit on its parent.
            chain.prepend({parent, below.isEmpty() ? far : below.first().date});
            current = parent;
            if (chain.size() > 10000)
                break;
        }
        for (const Link& l : chain) {
            for (const Event& e : eventsOf.value(l.specimenno)) {
                // Leaving the loop is enough because the events were read in date order.
                if (e.date >= l.stop)
                    break;
                if (!e.done)
                    continue;
                // The cutoff day itself is included: with 1 January 2024, an event of 31 December
                // 2023 is dropped and one of 1 January is kept. The cutoff applies to ancestors'
                // events too.
                if (!o.allEvents && o.cutoff.isValid() && e.date < o.cutoff)
                    continue;
                entry += QStringLiteral(" ** ") % doneText.value(e.code, QStringLiteral("UNKNOWN EVENT")) %
                         QStringLiteral(":- ") % e.date.toString(s.datefmt);
            }
        }
        // Tasks are those of the line's own specimen only; the ancestors in the chain add none.
        if (o.showTasks) {
            struct Task {
                qint64 taskno;
                QDate date;
                QString text;
            };
            QVector<Task> list;
            tasks.bind(1, r.plantno).bind(2, r.specimenno);
            while (tasks.next()) {
                const QString code = tasks.text(2);
                // "UNKNOWN CULTURE" covers both a to-do item whose task has no live row and a code
                // absent from the live cultures.
                const QString text = !tasks.isNull(2) && todoText.contains(code)
                                         ? todoText.value(code).left(20)
                                         : QStringLiteral("UNKNOWN CULTURE");
                list << Task{tasks.integer(0), dateOf(tasks.value(1)), text};
            }
            tasks.reset();
            // By date, then text; full ties keep record order. An invalid date compares lower than
            // a valid one, so undated tasks come first.
            std::stable_sort(list.begin(), list.end(), [](const Task& a, const Task& b) {
                return a.date != b.date ? a.date < b.date : a.text < b.text;
            });
            // The carriage return is a line mark that eventsReport turns into a newline. With the
            // option off, the tasks follow the events on the same line without this heading.
            if (!list.isEmpty() && o.onNewLine)
                entry += QStringLiteral("\r     Tasks to do: ");
            for (const Task& t : list)
                entry += QStringLiteral(" #") % QString::number(t.taskno) % QLatin1Char(' ') %
                         t.text.trimmed() % QStringLiteral(":- ") % t.date.toString(s.datefmt);
        }
        out << entry;
    }
    // Reports the full count at the end; the answer is ignored because the work is complete.
    if (progress)
        progress(done, int(included.size()));
    return out;
}

Report eventsReport(const QVector<QString>& entries)
{
    Report r;
    r.layout = QStringLiteral("ZK029R01");
    r.title = QStringLiteral("Specimen Events Report");
    r.columns = {QStringLiteral("eventnotes")};
    for (const QString& e : entries) {
        QString text = e;
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        r.rows << QStringList{text};
    }
    return r;
}

MainPhoto mainPhoto(const Session& s, qint64 plantno)
{
    const db::Database& db = s.data();
    MainPhoto m;
    // The query gives 1 when no live plant row exists. This is only recorded, and the photo lookup
    // goes on regardless.
    m.plantMissing =
        db.scalar(
              QStringLiteral("SELECT NOT EXISTS (SELECT 1 FROM plants WHERE deleted = 0 AND plantno = ?)"),
              {plantno})
            .toLongLong() != 0;
    const std::optional<plantdata::MainLink> link = plantdata::mainLink(db, plantno);
    if (!link) {
        m.noPhotos = true;
        return m;
    }
    const qint64 chosen = link->picno;
    if (!link->marked) {
        // Set even when the database is read-only. The first photo is then still returned but not
        // stored as main, so the next call finds it unmarked again.
        m.markedFirst = true;
        if (writable(s))
            plantdata::markMain(db, *link);
    }
    m.picno = chosen;
    const QVector<QVariantList> head = db.rows(
        QStringLiteral("SELECT oleflag FROM picheads WHERE deleted = 0 AND picno = ? ORDER BY recno LIMIT 1"),
        {chosen});
    // A link can point to a picture without a live head row; picno is still set then, and legacy
    // keeps its default.
    if (head.isEmpty())
        m.photoMissing = true;
    else
        m.legacy = head[0][0].toString().trimmed() == QLatin1String("E");
    return m;
}

} // namespace mb::events
