/*
 * Reads and saves the notes shown for genera and species, looks up a plant in a garden area, and
 * inserts an area into a gardener's numbered list. The versions taking a Session read the codes of
 * the plant in hand and pass them to the versions taking a Database, which hold the SQL. Lookups
 * see rows with deleted = 0, and where several match, the one with the lowest recno counts.
 * checkPlantInArea also leaves the gardener and area it looked up in the session's flow. Both
 * writers ask for a writable database first, then look up and change rows inside one transaction.
 */
#include "plantdata/PlantNotes.h"

#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <QHash>
#include <QStringBuilder>

#include <stdexcept>

namespace mb::plantdata {

namespace {

const QString kTwoReturns = QStringLiteral("\r\r");

// Turns a pick list row, counted from 1, into its numeric key: row 1 reads entry 0. A key that is
// not a number comes back as 0. `what` becomes the exception's text, so it should name the caller
// and the list.
qint64 rowKey(const PickList& list, int row, const char* what)
{
    if (row < 1 || row > list.size())
        throw std::out_of_range(what);
    return list.at(row - 1).key.toLongLong();
}

} // namespace

QString readGenusNotes(const Session& s, const QString& separator, const QString& supportAddress)
{
    // No plant in hand names no genus.
    const QVariant genuscd = s.plant(QStringLiteral("genuscd"));
    if (!genuscd.isValid())
        return {};
    return readGenusNotes(s.data(), genuscd.toLongLong(), separator, supportAddress);
}

QString readGenusNotes(const db::Database& db, qint64 genuscd, const QString& separator,
                       const QString& supportAddress)
{
    // Older databases lack the pest notes; the field is looked for by name.
    const bool hasPests = db.hasField(QStringLiteral("gendata"), QStringLiteral("pestdiseas"));
    // The optional field goes last so that the other columns keep their numbers: familycd is
    // column 3, pestdiseas column 4. Naming a field the table lacks would make the whole statement
    // fail.
    db::Statement st =
        db.prepare(QStringLiteral("SELECT genusrem, culture, proponotes, familycd%1 FROM gendata "
                                  "WHERE genuscd = ? AND deleted = 0 ORDER BY recno LIMIT 1")
                       .arg(hasPests ? QStringLiteral(", pestdiseas") : QString()));
    st.bind(1, genuscd);
    // Returning here also keeps the missing-field block below from appearing for a genus that has
    // no row.
    if (!st.next())
        return {};

    QStringList blocks;
    // Blank notes add nothing to the list, not even a heading, so the join puts no separator next
    // to an empty block. Notes of "  Shade " become the heading, the two returns and "Shade".
    auto block = [&blocks](const char* heading, const QString& notes) {
        const QString text = notes.trimmed();
        if (!text.isEmpty())
            blocks << QLatin1String(heading) % kTwoReturns % text;
    };
    block("GENUS NOTES", st.text(0));
    block("CULTIVATION NOTES", st.text(1));
    block("PROPAGATION NOTES", st.text(2));
    if (hasPests)
        block("PEST & DISEASES NOTES", st.text(4));
    QString text = blocks.join(separator);
    if (!hasPests)
        text += separator % QLatin1String("PEST & DISEASES NOTES") % kTwoReturns %
                QLatin1String("P&D FIELD MISSING: Contact ") % supportAddress;

    return text;
}

QString readSpeciesNotes(const Session& s)
{
    const QVariant genuscd = s.plant(QStringLiteral("genuscd"));
    const QVariant speciescd = s.plant(QStringLiteral("speciescd"));
    if (!genuscd.isValid() || !speciescd.isValid())
        return {};
    return readSpeciesNotes(s.data(), genuscd.toLongLong(), speciescd.toLongLong());
}

QString readSpeciesNotes(const db::Database& db, qint64 genuscd, qint64 speciescd)
{
    // Unlike the genus notes, this text is returned as stored, without trimming.
    const QVariant text = db.scalar(QStringLiteral("SELECT spknowledg FROM specdata WHERE genuscd = ? AND "
                                                   "speciescd = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
                                    {genuscd, speciescd});
    return text.isValid() ? text.toString() : QString();
}

PlantInArea checkPlantInArea(Session& s, int grindx, int areaindx, qint64 plantno)
{
    PlantInArea out;
    if (grindx <= 0 || areaindx <= 0)
        return out;
    // The flow is set before the query runs, so it names this gardener and area even when the
    // plant turns out not to grow there.
    s.flow().grno = rowKey(s.gr, grindx, "testin: gardener row beyond the list");
    s.flow().gnareacd = rowKey(s.area, areaindx, "testin: area row beyond the list");
    db::Statement st =
        s.data().prepare(QStringLiteral("SELECT qty FROM gardens WHERE grno = ? AND gnareacd = ? AND "
                                        "plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    st.bind(1, s.flow().grno).bind(2, s.flow().gnareacd).bind(3, plantno);
    if (st.next()) {
        // Finding the row is what counts: a live row with qty 0 still reports the plant as in the
        // area.
        out.in = true;
        out.qty = st.real(0);
    }
    return out;
}

void addAreaAndRenumber(const Session& s, Prompter& prompter, const AreaPlace& place, const QString& areadesc,
                        bool sectioner, const QString& notes)
{
    const db::Database& db = s.data();
    db.requireWritable(QStringLiteral("addandsetseq"));

    const PickList& lines = place.lines;
    // A list may hold a single "no record" entry instead of being empty. Either way there is
    // nothing to renumber and the new area gets seq 1.
    const bool firstArea = lines.isEmpty() || s.isNoRecord(lines.constFirst().key);
    // The new area goes just before the chosen row; no row, or the last one,
    // puts it after the last area.
    const int before = place.row > 0 && place.row < lines.size() ? place.row - 1 : -1;

    int missing = 0;
    {
        db::Transaction tx(db);
        qint64 newSeq = 1;
        if (!firstArea) {
            // The gardener's live areas by code, read once.
            QHash<qint64, qint64> recnoOf;
            // Reading in descending recno order makes the lowest recno the last one inserted, and
            // QHash::insert replaces the earlier value of the same code.
            db::Statement rows =
                db.prepare(QStringLiteral("SELECT gnareacd, recno FROM gnareas WHERE grno = ? AND "
                                          "deleted = 0 ORDER BY recno DESC"));
            rows.bind(1, place.grno);
            while (rows.next())
                recnoOf.insert(rows.integer(0), rows.integer(1)); // the first row of a code wins

            db::Statement renumber = db.prepare(QStringLiteral("UPDATE gnareas SET seq = ? WHERE recno = ?"));
            qint64 counter = 0;
            qint64 freeSeq = 0;
            // With three lines and `before` 1, the lines get 1, 3 and 4 and the new area gets 2.
            // The free number is taken before the lookup, so the new area keeps its place even if
            // the row it precedes is gone.
            for (int i = 0; i < lines.size(); ++i) {
                if (i == before)
                    freeSeq = ++counter; // the number left free for the new area
                const auto it = recnoOf.constFind(lines.at(i).key.toLongLong());
                if (it == recnoOf.constEnd()) {
                    // The counter does not move for a missing row, so the numbering has no gap
                    // there.
                    ++missing;
                    continue;
                }
                renumber.bind(1, ++counter).bind(2, it.value());
                renumber.run();
                renumber.reset();
            }
            // Counting starts at 1, so a freeSeq of 0 means no place was reserved and the area
            // goes after the last number used.
            newSeq = freeSeq > 0 ? freeSeq : counter + 1;
        }
        db.insert(QStringLiteral("gnareas"), {{QStringLiteral("grno"), place.grno},
                                              {QStringLiteral("gnareacd"), place.gnareacd},
                                              {QStringLiteral("areadesc"), areadesc},
                                              {QStringLiteral("seq"), newSeq},
                                              {QStringLiteral("sectioner"), sectioner},
                                              {QStringLiteral("areanotes"), notes}});
        tx.commit();
    }
    // Told only after the transaction's block has ended, so it is not held open while the user
    // answers. One message appears per missing row.
    for (int i = 0; i < missing; ++i)
        prompter.message(QStringLiteral("ERROR. Press a key"), QString(), Icon::Exclamation);
}

} // namespace mb::plantdata

// ---------------------------------------------- genus notes on one topic

namespace mb::plantdata {

namespace {

struct TopicTable {
    QString table;
    QString codeField;
};

// Supplies the table and code field that genusTopicNotes and saveGenusTopicNotes put into their
// SQL text. These names are fixed here because identifiers cannot be bound as parameters; the code
// and genus are bound.
TopicTable topicTable(GenusTopic topic)
{
    if (topic == GenusTopic::Requirement)
        return {QStringLiteral("conddata"), QStringLiteral("condcd")};
    return {QStringLiteral("cultdata"), QStringLiteral("culturecd")};
}

} // namespace

QString genusTopicNotes(const db::Database& db, GenusTopic topic, qint64 genuscd, const QString& code)
{
    const TopicTable t = topicTable(topic);
    return db
        .scalar(QStringLiteral("SELECT cultnotes FROM %1 WHERE %2 = ? AND genuscd = ? AND deleted = 0 "
                               "ORDER BY recno LIMIT 1")
                    .arg(t.table, t.codeField),
                {code, genuscd})
        .toString();
}

void saveGenusTopicNotes(const db::Database& db, GenusTopic topic, qint64 genuscd, const QString& code,
                         const QString& notes)
{
    const TopicTable t = topicTable(topic);
    db.requireWritable(QStringLiteral("saveGenusTopicNotes"));
    db::Transaction tx(db);
    // With no matching row the value converts to 0, which the branches below take as "no row yet".
    // The lookup uses the same order as genusTopicNotes, so the row changed is the one that
    // function shows.
    const qint64 recno = db.scalar(QStringLiteral("SELECT recno FROM %1 WHERE %2 = ? AND genuscd = ? AND "
                                                  "deleted = 0 ORDER BY recno LIMIT 1")
                                       .arg(t.table, t.codeField),
                                   {code, genuscd})
                             .toLongLong();
    // Notes of blanks or line breaks alone count as empty and delete an existing row. Other notes
    // are stored untrimmed, just as they were passed in.
    const bool empty = notes.trimmed().isEmpty();
    if (recno == 0) {
        if (!empty)
            db.insert(t.table, {{t.codeField, code},
                                {QStringLiteral("genuscd"), genuscd},
                                {QStringLiteral("cultnotes"), notes}});
    } else if (empty) {
        db.markDeleted(t.table, recno);
    } else {
        db.update(t.table, recno, {{QStringLiteral("cultnotes"), notes}});
    }
    tx.commit();
}

} // namespace mb::plantdata
