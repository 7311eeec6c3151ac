/*
 * Makes a specimen the first specimen of a newly created plant and carries along the rows that
 * refer to it by plant and specimen number. cultivarTyping tidies the name while it is typed and
 * checkCultivarName tests it without writing. makeNewCultivar cuts and tests the name again for
 * itself, because the plants table may have changed since the earlier check. Each of its refusals
 * returns before the first write, and all writes share one transaction.
 */
#include "specimens/NewCultivar.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "plantdata/Settings.h"
#include "platform/db/Database.h"
#include "specimens/SpecimenRecord.h"

namespace mb::specimens {

namespace {

// Every field of one row but its record number and deleted mark.
QVariantMap rowValues(const db::Database& db, const QString& table, qint64 recno)
{
    QVariantMap out;
    // The table name becomes part of the SQL text because an identifier cannot be bound; callers
    // here pass fixed names. SELECT * lets a column added to the table later be copied without a
    // change here.
    db::Statement st = db.prepare(QStringLiteral("SELECT * FROM %1 WHERE recno = ?").arg(table));
    st.bind(1, recno);
    if (!st.next())
        return out;
    // Without recno and the deleted mark the map can go straight to db.insert as a new row. An
    // empty map tells the caller that the record was not found.
    for (int c = 0; c < st.columnCount(); ++c) {
        const QString name = st.columnName(c);
        if (name != QLatin1String("recno") && name != QLatin1String("deleted"))
            out.insert(name, st.value(c));
    }
    return out;
}

// The genus is compared as stored, so callers pass it untrimmed, while the cultivar is compared
// without its trailing blanks and needs an already trimmed name. The plant being copied is not
// exempt: its own present cultivar name counts as taken.
bool nameTaken(const db::Database& db, const QString& genus, const QString& name)
{
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM plants WHERE deleted = 0 AND genus = ? AND "
                               "rtrim(cultivar) = ?)"),
                {genus, name})
        .toBool();
}

} // namespace

// Works from the front to the back and moves the cursor with each cut. Two blanks, an apostrophe,
// a blank, "Rose" and two blanks with the cursor at the end, 10, become "Rose" and one blank with
// the cursor at 5.
QString cultivarTyping(const QString& text, int& cursor)
{
    QString t = text;
    int c = cursor;
    // The cursor moves back by the characters removed before it, and stops at 0 if it stood among
    // them.
    auto dropFront = [&](int n) {
        t.remove(0, n);
        c = qMax(0, c - n);
    };
    int lead = 0;
    while (lead < t.size() && t.at(lead) == u' ')
        ++lead;
    dropFront(lead);
    if (t.startsWith(QLatin1Char('\''))) {
        int n = 1;
        while (n < t.size() && t.at(n) == u' ')
            ++n;
        dropFront(n);
    }
    int end = int(t.size());
    while (end > 0 && t.at(end - 1) == u' ')
        --end;
    // The one blank kept at the end lets a second word be typed; otherwise the space would vanish
    // before its next letter arrived. With the cursor further left, all trailing blanks go.
    const int keep = c >= end && end < t.size() ? end + 1 : end;
    t.truncate(keep);
    cursor = qMin(c, int(t.size()));
    return t;
}

CultivarResult checkCultivarName(const db::Database& db, qint64 plantRecno, const QString& typed)
{
    CultivarResult out;
    // The second trim is needed because the cut can end on a blank: 39 letters, a blank and
    // another word are cut to 40 characters and then trimmed to 39.
    const QString name = typed.trimmed().left(kCultivarWidth).trimmed();
    const QString genus =
        db.scalar(QStringLiteral("SELECT genus FROM plants WHERE recno = ?"), {plantRecno}).toString();
    if (name.isEmpty()) {
        out.refused = CultivarResult::EmptyName;
    } else if (nameTaken(db, genus, name)) {
        out.refused = CultivarResult::NameTaken;
        out.genus = genus.trimmed();
    }
    return out;
}

CultivarResult makeNewCultivar(const Session& s, const NewCultivar& c)
{
    requireWritable(s, QStringLiteral("makeNewCultivar"));
    const db::Database& db = s.data();
    CultivarResult out;
    const QString name = c.name.trimmed().left(kCultivarWidth).trimmed();
    if (name.isEmpty()) {
        out.refused = CultivarResult::EmptyName;
        return out;
    }
    db::Transaction tx(db);
    QVariantMap plant = rowValues(db, QStringLiteral("plants"), c.plantRecno);
    const auto specimen = readSpecimen(db, c.specimenRecno);
    // Either record may have been deleted since the screen opened, so both are looked up before
    // anything is written.
    if (plant.isEmpty() || !specimen) {
        out.refused = CultivarResult::Missing;
        return out;
    }
    const QString genus = plant.value(QStringLiteral("genus")).toString().trimmed();
    // The test gets the genus as stored; the trimmed copy serves only the message and the remarks.
    if (nameTaken(db, plant.value(QStringLiteral("genus")).toString(), name)) {
        out.refused = CultivarResult::NameTaken;
        out.genus = genus;
        return out;
    }
    const qint64 oldPlant = specimen->plantno;
    const qint64 oldNo = specimen->specimenno;
    out.plantno = db.nextKey(QStringLiteral("plants"), QStringLiteral("plantno"), true);
    plant.insert(QStringLiteral("plantno"), out.plantno);
    plant.insert(QStringLiteral("cultivar"), name);
    // These fields are emptied in the copy. What is neither listed here nor set around it, such as
    // the genus, carries over from the old plant.
    for (const char* blank :
         {"species", "subspecies", "sspcode", "labeldata", "oddname", "collector", "coauflag", "catref"})
        plant.insert(QLatin1String(blank), QString());
    plant.insert(QStringLiteral("speciescd"), 1);
    plant.insert(QStringLiteral("cost"), 0);
    plant.insert(QStringLiteral("mplantno"), 0);
    db.insert(QStringLiteral("plants"), plant);
    db.insert(QStringLiteral("gardens"), {{QStringLiteral("grno"), c.grno},
                                          {QStringLiteral("gnareacd"), c.gnareacd},
                                          {QStringLiteral("plantno"), out.plantno},
                                          {QStringLiteral("qty"), specimen->smnsqty},
                                          {QStringLiteral("active"), true}});
    // The note is appended, so earlier remarks stay. All five values go into a single arg call, so
    // a "%1" inside a plant name is not taken for a placeholder.
    QString remarks = specimen->remarks;
    remarks += QStringLiteral(
                   "\n\nOn %1 :-\nThis specimen was re-attached to a NEW Cultivar\nNew plant name: %2'%3'\n"
                   "Accession No (unchanged):%4\nThe original plant name was %5\n\nEdit the new Plant to "
                   "add the particulars of this new cultivar")
                   .arg(c.eventDate.toString(c.dateFormat), genus, name, specimen->gardref, c.plainName);
    // parentno is cleared because it is a specimen number within the old plant and would point to
    // the wrong specimen in the new one.
    db.update(QStringLiteral("specimen"), specimen->recno,
              {{QStringLiteral("parentno"), 0},
               {QStringLiteral("plantno"), out.plantno},
               {QStringLiteral("specimenno"), 1},
               {QStringLiteral("grno"), c.grno},
               {QStringLiteral("gnareacd"), c.gnareacd},
               {QStringLiteral("remarks"), remarks}});
    // The old number stays used in the old plant.
    const qint64 standIn = db.insert(QStringLiteral("specimen"), {{QStringLiteral("plantno"), oldPlant},
                                                                  {QStringLiteral("specimenno"), oldNo}});
    db.markDeleted(QStringLiteral("specimen"), standIn);
    // The new plant number comes first for SET, then the old pair for WHERE; the four updates
    // share this order. They do not test the deleted mark, so deleted rows move as well.
    const QVariantList from{out.plantno, oldPlant, oldNo};
    db.exec(QStringLiteral(
                "UPDATE spevents SET plantno = ?, specimenno = 1 WHERE plantno = ? AND specimenno = ?"),
            from);
    db.exec(QStringLiteral(
                "UPDATE spechist SET plantno = ?, specimenno = 1 WHERE plantno = ? AND specimenno = ?"),
            from);
    db.exec(QStringLiteral(
                "UPDATE plantpic SET plantno = ?, specimenno = 1 WHERE plantno = ? AND specimenno = ?"),
            from);
    db.exec(
        QStringLiteral("UPDATE picdets SET plantno = ?, specimenno = 1 WHERE plantno = ? AND specimenno = ?"),
        from);
    // The struct was read before the update, so it still holds the old parent number although the
    // stored row now has 0.
    if (specimen->parentno != 0) {
        // The parent's events, not its container stays: those belong to the parent's pots.
        const QVector<QVariantList> events = db.rows(
            QStringLiteral("SELECT recno FROM spevents WHERE plantno = ? AND specimenno = ? AND deleted = 0 "
                           "AND potcd = 0 ORDER BY eventdt, recno"),
            {oldPlant, specimen->parentno});
        // Each event is copied as a new row and the parent keeps its own. Inserting them by date
        // and then recno keeps that order among the copies.
        for (const QVariantList& e : events) {
            QVariantMap v = rowValues(db, QStringLiteral("spevents"), e.at(0).toLongLong());
            v.insert(QStringLiteral("plantno"), out.plantno);
            v.insert(QStringLiteral("specimenno"), 1);
            db.insert(QStringLiteral("spevents"), v);
        }
    }
    tx.commit();
    return out;
}

void saveCultivarPositions(const Session& s, int grRow, int areaRow)
{
    // Returns quietly, where makeNewCultivar calls requireWritable.
    if (!writable(s))
        return;
    plantdata::writeSetting(s.data(), QString::fromLatin1(kCultivarPositionsKey),
                            {{QStringLiteral("settingn1"), grRow}, {QStringLiteral("settingn2"), areaRow}},
                            true);
}

} // namespace mb::specimens
