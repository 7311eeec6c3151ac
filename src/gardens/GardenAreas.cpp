/*
 * Keeps a gardener's areas and division headings in gnareas: checks, adds, renames, marks as
 * deleted and reorders rows. An editor call first refuses on a read-only database, then checks its
 * input, then writes in a transaction, and answers with an EditOutcome saying whether the editor
 * may close. Rows are addressed by gardener and code; areaRecno turns that pair into the recno the
 * writes need, inside the same transaction. Notices raised while inserting or renumbering wait in
 * a HeldPrompter until the transaction's block has ended. The buy-list functions work on gardener
 * 3's rows and leave the transaction to their caller.
 */
#include "gardens/GardenAreas.h"

#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "gardens/Refusals.h"
#include "plantdata/PickLists.h"
#include "plantdata/PlantNotes.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"
#include "platform/prompter/HeldPrompter.h"
#include "platform/prompter/Prompter.h"

#include <stdexcept>
#include <utility>

namespace mb::gardens {

namespace {

const QString kWarning = QStringLiteral("Warning");
const QString kCancelled = QStringLiteral("Operation cancelled");

// The live row behind a gardener's code. Should a code occur twice, the lowest recno wins, as in
// findArea, so reading and writing meet the same row. Callers take 0 to mean that the row has
// gone.
qint64 areaRecno(const db::Database& db, qint64 grno, qint64 gnareacd)
{
    return db
        .scalar(QStringLiteral("SELECT recno FROM gnareas WHERE grno = ? AND gnareacd = ? AND deleted = 0 "
                               "ORDER BY recno LIMIT 1"),
                {grno, gnareacd})
        .toLongLong();
}

// Shows the refusal and gives an outcome with `done` false, which keeps the editor open.
// `focusName` is true where retyping the name is the cure, as for a blank or overlong one.
EditOutcome refused(Prompter& p, const QString& text, const QString& title, bool focusName)
{
    p.message(text, title, Icon::Exclamation);
    return {false, focusName};
}

// An outcome with the name the editor hands back.
EditOutcome named(EditOutcome r, const QString& areadesc)
{
    r.areadesc = areadesc;
    return r;
}

// The row of the gardener and code takes a new name and notes; false when it has gone.
bool updateArea(const db::Database& db, qint64 grno, qint64 gnareacd, const QString& name,
                const QString& notes)
{
    // The lookup and the write share one transaction, so the recno found is still the row being
    // written.
    db::Transaction tx(db);
    const qint64 recno = areaRecno(db, grno, gnareacd);
    if (recno == 0)
        return false;
    db.update(QStringLiteral("gnareas"), recno,
              {{QStringLiteral("areadesc"), name}, {QStringLiteral("areanotes"), notes}});
    tx.commit();
    return true;
}

// The row is found first, then it goes with its placements, together; a row
// that has gone leaves its placements too.
bool removeArea(const db::Database& db, qint64 grno, qint64 gnareacd)
{
    db::Transaction tx(db);
    const qint64 recno = areaRecno(db, grno, gnareacd);
    if (recno == 0)
        return false;
    // Placements point to their area by gardener and code, not by recno. Both must be in the
    // condition, because codes are counted per gardener and the same code can belong to another
    // gardener's area.
    db.exec(QStringLiteral("UPDATE gardens SET deleted = 1 WHERE grno = ? AND gnareacd = ? AND deleted = 0"),
            {grno, gnareacd});
    db.markDeleted(QStringLiteral("gnareas"), recno);
    tx.commit();
    return true;
}

// Adds the row through the insertion rule; its code is taken inside the
// transaction, and the insertion's own notices wait until it is over.
void insertRow(const Session& s, Prompter& prompter, qint64 grno, qint64 before, const QString& stored,
               bool heading, const QString& notes)
{
    const db::Database& db = s.data();
    HeldPrompter held;
    {
        db::Transaction tx(db);
        // The list is read inside the transaction, so the position and the renumbering rest on the
        // rows as they stand at the time of writing.
        PickList lines = plantdata::gardenerAreas(s, grno, QStringLiteral("None"));
        // The row has to be worked out before the next statement, which moves `lines` away. A
        // `before` of 0 skips the search and passes row 0.
        const int row = before == 0 ? 0 : rowOf(lines, before);
        plantdata::addAreaAndRenumber(s, held, {grno, nextAreaCode(db, grno), std::move(lines), row}, stored,
                                      heading, notes);
        tx.commit();
    }
    held.replay(prompter);
}

} // namespace

// The left side gets the halved remainder rounded down and the right side the rest: a name of 5
// characters gets 22 dashes before and 23 after, 50 in all. A name of 50 or more comes back
// trimmed but without dashes, as both counts stop at 0.
QString headingText(const QString& name)
{
    const QString n = name.trimmed();
    const int d1 = std::max(0, (kAreaNameWidth - int(n.size())) / 2);
    const int d2 = std::max(0, kAreaNameWidth - int(n.size()) - d1);
    return QString(d1, QLatin1Char('-')) + n + QString(d2, QLatin1Char('-'));
}

// Takes out dashes inside the name as well as the padding, so a hyphenated name is shown without
// its hyphen.
QString headingName(const QString& stored)
{
    QString out = stored;
    out.remove(QLatin1Char('-'));
    return out;
}

qint64 nextAreaCode(const db::Database& db, qint64 grno)
{
    return db.nextKey(QStringLiteral("gnareas"), QStringLiteral("gnareacd"), true, QStringLiteral("grno = ?"),
                      {grno});
}

// The 11 in substr is the length of "Holding Bed", so the number and kHoldingBed must change
// together. "Holding Bed 2" also counts; with several, name order decides and then the lowest
// recno.
qint64 holdingBed(const db::Database& db, qint64 grno)
{
    return db
        .scalar(QStringLiteral("SELECT gnareacd FROM gnareas WHERE grno = ? AND substr(areadesc, 1, 11) = ? "
                               "AND deleted = 0 ORDER BY areadesc, recno LIMIT 1"),
                {grno, kHoldingBed})
        .toLongLong();
}

// The query does not look at sectioner, so areas and headings share one set of names. A heading
// must be passed in its dashed form, as that is what is stored. Leading blanks count as part of
// the name.
bool hasAreaNamed(const db::Database& db, qint64 grno, const QString& name)
{
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM gnareas WHERE grno = ? AND areadesc = ? AND "
                               "deleted = 0)"),
                {grno, text::rtrim(name)})
        .toBool();
}

std::optional<AreaRow> findArea(const db::Database& db, qint64 grno, qint64 gnareacd)
{
    db::Statement st = db.prepare(
        QStringLiteral("SELECT recno, areadesc, seq, sectioner, areanotes FROM gnareas WHERE grno = ? AND "
                       "gnareacd = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    // Parameters are numbered from 1, but the columns read below are numbered from 0 in the order
    // of the SELECT.
    st.bind(1, grno).bind(2, gnareacd);
    if (!st.next())
        return std::nullopt;
    return AreaRow{st.integer(0), grno, gnareacd, st.text(1), st.integer(2), st.integer(3) != 0, st.text(4)};
}

EditOutcome addArea(const Session& s, Prompter& prompter, qint64 grno, qint64 before, const QString& name,
                    const QString& notes)
{
    if (refuseReadOnly(s, prompter))
        return {};
    // The trimmed name is used for the blank test alone; the name is passed on and handed back as
    // typed.
    if (name.trimmed().isEmpty())
        return named(
            refused(prompter, QStringLiteral("Description cannot be blank\n    NOT added"), kWarning, true),
            name);
    if (hasAreaNamed(s.data(), grno, name))
        return named(
            refused(prompter, QStringLiteral("This Area already exists\n    NOT added"), kWarning, false),
            name);
    insertRow(s, prompter, grno, before, name, false, notes);
    return named({true, false}, name);
}

EditOutcome addHeading(const Session& s, Prompter& prompter, qint64 grno, qint64 before, const QString& name,
                       const QString& notes)
{
    if (refuseReadOnly(s, prompter))
        return {};
    const QString n = name.trimmed();
    // At most 30 characters leave at least 20 of the 50 for dashes, 10 on each side, so an
    // accepted heading is always padded.
    if (n.size() > kHeadingNameMax)
        return named(
            refused(prompter,
                    QStringLiteral("Too many characters for a Section name\n\nEnter name ONLY. The Marrowby "
                                   "will pack this out with dashes"),
                    kWarning, true),
            name);
    if (n.isEmpty())
        return named(refused(prompter, QStringLiteral("Description cannot be blank"), kCancelled, true),
                     name);
    const QString heading = headingText(n);
    // The search uses the dashed text, since the bare name would not match a stored heading. A
    // refusal hands back the name as typed; only a successful add hands back the dashed form.
    if (hasAreaNamed(s.data(), grno, heading))
        return named(refused(prompter, QStringLiteral("This Garden Division already exists\n    NOT added"),
                             kWarning, false),
                     name);
    insertRow(s, prompter, grno, before, heading, true, notes);
    return named({true, false}, heading);
}

EditOutcome changeArea(Session& s, Prompter& prompter, qint64 grno, qint64 gnareacd, const QString& shownName,
                       const QString& name, const QString& notes)
{
    if (refuseReadOnly(s, prompter))
        return {};
    const db::Database& db = s.data();
    if (name.trimmed().isEmpty())
        return named(
            refused(prompter, QStringLiteral("Description cannot be blank\n    NOT changed"), kWarning, true),
            name);
    // The duplicate search runs only when the name differs from the one shown at opening. Without
    // that test, a change of notes alone would find the row's own name and be refused. Trailing
    // blanks do not make a name different.
    if (text::rtrim(name) != text::rtrim(shownName) && hasAreaNamed(db, grno, name))
        return named(
            refused(prompter, QStringLiteral("This Area already exists\n    NOT Changed"), kWarning, false),
            name);
    if (!updateArea(db, grno, gnareacd, name, notes))
        return named(refused(prompter, QStringLiteral("ERROR:- Original record not found\n    NOT Changed"),
                             kWarning, false),
                     name);
    return named({true, false}, name);
}

EditOutcome changeHeading(Session& s, Prompter& prompter, qint64 grno, qint64 gnareacd,
                          const QString& shownName, const QString& name, const QString& notes)
{
    if (refuseReadOnly(s, prompter))
        return {};
    const db::Database& db = s.data();
    const QString n = name.trimmed();
    if (n.isEmpty())
        return named(refused(prompter, QStringLiteral("Cannot be blank"), kCancelled, true), name);
    if (n.size() > kHeadingNameMax)
        return named(
            refused(prompter,
                    QStringLiteral("Too many characters for a Garden Division name\n\nEnter name ONLY. The "
                                   "Marrowby will pack this out with dashes"),
                    kWarning, true),
            name);
    const QString heading = headingText(n);
    // Both names are compared after padding, so blanks around the name do not count as a change
    // and the heading does not meet itself as a duplicate. From here on refusals hand back the
    // dashed form, unlike those of addHeading.
    if (heading != headingText(shownName) && hasAreaNamed(db, grno, heading))
        return named(refused(prompter, QStringLiteral("This Garden Division already exists\n    NOT changed"),
                             kCancelled, false),
                     heading);
    if (!updateArea(db, grno, gnareacd, heading, notes))
        return named(refused(prompter, QStringLiteral("ERROR:- Original record not found\n    NOT Changed"),
                             kWarning, false),
                     heading);
    return named({true, false}, heading);
}

EditOutcome deleteArea(Session& s, Prompter& prompter, qint64 grno, qint64 gnareacd, bool heading,
                       const QString& shownName, const QString& nameNow)
{
    if (refuseReadOnly(s, prompter))
        return {};
    // The comparison is exact, so even an added blank stops the deletion. It comes before the
    // question, so the user is not asked about a name that differs from the one shown at opening.
    if (nameNow != shownName) {
        prompter.message(QStringLiteral("Do not tamper with a name before\nattempting to delete"),
                         QStringLiteral("WARNING"), Icon::Exclamation);
        return {};
    }
    const QString question =
        heading ? QStringLiteral("Do you wish to delete this record?")
                : QStringLiteral("Any Plant associations with this area will also be deleted\nDo you wish to "
                                 "delete this record?");
    if (!prompter.askYesNo(question, QStringLiteral("Confirmation Required"))) {
        // Only a heading's refusal to confirm is answered with a message; for an area the editor
        // just stays open.
        if (heading)
            prompter.message(QStringLiteral("Record was not deleted"), QStringLiteral("Operation Cancelled"),
                             Icon::Exclamation);
        return {};
    }
    // Headings take the same path as areas: gardens rows under the heading's code are marked
    // deleted too, although the question for a heading does not mention them.
    if (!removeArea(s.data(), grno, gnareacd))
        return refused(prompter, QStringLiteral("ERROR:- Original record not found\n    NOT Deleted"),
                       kWarning, false);
    return {true, false};
}

// Swaps the seq values held in the pick list, not values read afresh, so `lines` must match the
// database when this is called. Moving row 3 up pairs lines.at(2) with lines.at(1); if their seqs
// are 3 and 2, they become 2 and 3.
int nudgeArea(const Session& s, Prompter& prompter, qint64 grno, const PickList& lines, int row, bool up)
{
    const int other = nudgeTarget(s, prompter, row, int(lines.size()), up);
    if (other == 0)
        return 0;
    const PickRow& a = lines.at(row - 1);
    const PickRow& b = lines.at(other - 1);
    const db::Database& db = s.data();
    db::Transaction tx(db);
    const qint64 ra = areaRecno(db, grno, a.key.toLongLong());
    const qint64 rb = areaRecno(db, grno, b.key.toLongLong());
    const QVariant seqA = a.more.value(0);
    const QVariant seqB = b.more.value(0);
    // Each side is written on its own: when one row has gone, the other still takes its new seq
    // and the move is reported as done.
    if (ra != 0)
        db.update(QStringLiteral("gnareas"), ra, {{QStringLiteral("seq"), seqB}});
    if (rb != 0)
        db.update(QStringLiteral("gnareas"), rb, {{QStringLiteral("seq"), seqA}});
    tx.commit();
    return other;
}

bool renumberAreas(const Session& s, Prompter& prompter, qint64 grno, const PickList& lines)
{
    if (refuseReadOnly(s, prompter))
        return false;
    const db::Database& db = s.data();
    // A notice that waits for a key must not hold the transaction open, so notices are collected
    // here and shown after the commit.
    HeldPrompter held;
    {
        db::Transaction tx(db);
        db::Statement st = db.prepare(QStringLiteral("UPDATE gnareas SET seq = ? WHERE recno = ?"));
        for (int i = 0; i < lines.size(); ++i) {
            const PickRow& line = lines.at(i);
            // The placeholder line of an empty list has no row behind it and must not be reported
            // as missing.
            if (s.isNoRecord(line.key))
                continue;
            const qint64 recno = areaRecno(db, grno, line.key.toLongLong());
            if (recno == 0) {
                held.notice(QStringLiteral("ERROR in resequencing. Rec Not found in GNAREAS. Press a key"),
                            QString(), Icon::None, 0);
                continue;
            }
            // The number is the line's position, not a count of rows written. If the second of
            // three lines has gone, the others get 1 and 3; the gap does not disturb the order.
            st.bind(1, i + 1).bind(2, recno);
            st.run();
            st.reset();
        }
        tx.commit();
    }
    held.replay(prompter);
    return true;
}

PickList areaList(const Session& s, const PickList& gr, int grRow)
{
    // Row 0 passes the check and asks for the list of gardener 0; other rows count from 1, so row
    // 2 reads gr.at(1).
    if (grRow < 0 || grRow > gr.size())
        throw std::out_of_range("areaList: gardener row beyond the list");
    return plantdata::gardenerAreas(s, grRow == 0 ? 0 : gr.at(grRow - 1).key.toLongLong(),
                                    QStringLiteral("None"));
}

// The name is trimmed here just as addBuyListArea trims it before storing; the two must stay alike
// or an existing list would not be found.
qint64 buyListArea(const db::Database& db, const QString& firstname)
{
    return db
        .scalar(QStringLiteral("SELECT gnareacd FROM gnareas WHERE grno = ? AND areadesc = ? AND deleted = 0 "
                               "ORDER BY areadesc, recno LIMIT 1"),
                {kBuyListGardener, firstname.trimmed()})
        .toLongLong();
}

BuyListPlace nextBuyListPlace(const db::Database& db)
{
    BuyListPlace p;
    p.gnareacd = nextAreaCode(db, kBuyListGardener);
    // Only live rows count for the place, whereas the code also steps over removed ones. Live seqs
    // 1, 2 and 5 give 6; with no live rows, coalesce makes it 1.
    p.seq = db.scalar(QStringLiteral("SELECT coalesce(max(seq), 0) + 1 FROM gnareas WHERE grno = ? AND "
                                     "deleted = 0"),
                      {kBuyListGardener})
                .toLongLong();
    return p;
}

// Does not check whether the name already has an area, so look with buyListArea first. A place
// worked out earlier holds only while no other area is added for gardener 3.
qint64 addBuyListArea(const db::Database& db, const QString& firstname, const BuyListPlace& place)
{
    db.insert(QStringLiteral("gnareas"), {{QStringLiteral("grno"), kBuyListGardener},
                                          {QStringLiteral("gnareacd"), place.gnareacd},
                                          {QStringLiteral("areadesc"), firstname.trimmed()},
                                          {QStringLiteral("seq"), place.seq},
                                          {QStringLiteral("sectioner"), false}});
    return place.gnareacd;
}

} // namespace mb::gardens
