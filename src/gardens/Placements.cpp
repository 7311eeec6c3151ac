/*
 * Lists, adds, moves and removes the placements of one plant, and reads and stores the notes of a
 * garden area. The screens pass list rows counted from 1, which are checked against their lists
 * before a key is read from them. Link and Remove then look the placement up again inside a
 * transaction, so what is written rests on the database and not on the list shown. Their messages
 * come after that transaction's block has ended.
 */
#include "gardens/Placements.h"

#include "frame/ReadOnly.h"
#include "gardens/GardenAreas.h"
#include "plantdata/Settings.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <algorithm>

namespace mb::gardens {

namespace {

const QString kWarningCaps = QStringLiteral("WARNING");

// The rows chosen in the two lists, or the refusal of the first that is not real.
struct ListCheck {
    // One text for each way a row can fail: nothing chosen, a row past the end of the list, and a
    // row whose key stands for no record.
    const char* none;
    const char* beyond;
    const char* placeholder;
};

// Shows the matching refusal and returns false, or returns true without a message. The range tests
// must stay ahead of the key test, because list.at(row - 1) needs a row from 1 to the list's size.
bool rowIsReal(const Session& s, Prompter& p, const PickList& list, int row, const ListCheck& c)
{
    const char* refusal = nullptr;
    if (row < 1)
        refusal = c.none;
    else if (row > list.size())
        refusal = c.beyond;
    else if (s.isNoRecord(list.at(row - 1).key))
        refusal = c.placeholder;
    if (!refusal)
        return true;
    p.message(QString::fromUtf8(refusal), kWarningCaps, Icon::Exclamation);
    return false;
}

// Callers take 0 to mean that no live placement exists. With duplicates the lowest record number
// is taken, so repeated calls settle on the same row.
qint64 placementRecno(const db::Database& db, qint64 grno, qint64 gnareacd, qint64 plantno)
{
    return db
        .scalar(
            QStringLiteral("SELECT recno FROM gardens WHERE grno = ? AND gnareacd = ? AND plantno = ? AND "
                           "deleted = 0 ORDER BY recno LIMIT 1"),
            {grno, gnareacd, plantno})
        .toLongLong();
}

// Asks about the plant alone: a live specimen under another gardener counts as well.
bool hasSpecimens(const db::Database& db, qint64 plantno)
{
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM specimen WHERE plantno = ? AND deleted = 0)"),
                {plantno})
        .toBool();
}

} // namespace

QVector<PlaceLine> placesOfPlant(const db::Database& db, qint64 grno, qint64 plantno, qint64 initno)
{
    // The area's name comes from a subquery limited to one row, not from a join, so a duplicate
    // area row cannot double a placement's line.
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT g.qty, g.gnareacd, (SELECT a.areadesc FROM gnareas a WHERE a.grno = g.grno AND "
        "a.gnareacd = g.gnareacd AND a.deleted = 0 ORDER BY a.recno LIMIT 1) FROM gardens g "
        "WHERE g.plantno = ? AND g.grno = ? AND g.deleted = 0 ORDER BY g.recno"));
    st.bind(1, plantno).bind(2, grno);
    QVector<PlaceLine> out;
    while (st.next()) {
        const qint64 code = st.integer(1);
        // Padding to eight characters on the left lets the text sort follow the quantity: 3 comes
        // before 12, because a blank sorts before a digit.
        const QString qty = QStringLiteral("%1 in ").arg(st.integer(0), 8);
        // A placement whose area has gone keeps its line and its code, so it can still be chosen
        // for Remove.
        const QString area =
            st.isNull(2) ? QStringLiteral("ERROR: Garden area %1 not found").arg(code) : st.text(2).trimmed();
        out.append({qty + area, code});
    }
    if (out.isEmpty())
        return {{QStringLiteral("None"), initno}};
    // Lines with equal text keep their record order from the query.
    std::stable_sort(out.begin(), out.end(),
                     [](const PlaceLine& a, const PlaceLine& b) { return a.text < b.text; });
    return out;
}

LinkOutcome linkPlant(Session& s, Prompter& prompter, const PickList& gr, int grRow, const PickList& area,
                      int areaRow, qint64 plantno)
{
    if (refuseReadOnly(s, prompter))
        return {};
    if (!rowIsReal(s, prompter, gr, grRow,
                   {"Gardener is Invalid\n\nMake a selection and try again", "Select a Gardener",
                    "Cannot add\n\nGardener not defined"}))
        return {false, false, ListFocus::Gardener};
    if (!rowIsReal(s, prompter, area, areaRow,
                   {"Garden Area is Invalid\n\nMake a selection and try again", "Select a Garden Area",
                    "Cannot add\n\nGarden area is not defined"}))
        return {false, false, ListFocus::Area};
    const PickRow& chosen = area.at(areaRow - 1);
    // The second extra value of an area row marks a division, which holds no plants. A row without
    // that value reads as false and is taken as an area.
    if (chosen.more.value(1).toBool()) {
        prompter.message(
            QStringLiteral("Cannot add plants to a Garden DIVISION\n\nSelect a Garden AREA and try again"),
            kWarningCaps, Icon::Exclamation);
        return {false, false, ListFocus::Area};
    }
    const qint64 grno = gr.at(grRow - 1).key.toLongLong();
    const qint64 code = chosen.key.toLongLong();
    const db::Database& db = s.data();
    LinkOutcome out;
    {
        db::Transaction tx(db);
        // Already in the chosen area: nothing is written, the quantity stays as it is, and linked
        // stays false, which brings up the message below.
        if (placementRecno(db, grno, code, plantno) != 0) {
            tx.commit();
        } else {
            const qint64 bed = holdingBed(db, grno);
            // When the chosen area is the Holding Bed itself, the lookup above has already found
            // no row there, so held is 0 and a new row is added.
            const qint64 held = bed != 0 ? placementRecno(db, grno, bed, plantno) : 0;
            if (held != 0) {
                // The waiting row is given the new area code instead of being replaced, so its
                // record number stays. Its quantity becomes 1 whatever it was in the bed.
                db.update(QStringLiteral("gardens"), held,
                          {{QStringLiteral("gnareacd"), code}, {QStringLiteral("qty"), 1}});
                out.moved = true;
            } else {
                db.insert(QStringLiteral("gardens"), {{QStringLiteral("grno"), grno},
                                                      {QStringLiteral("gnareacd"), code},
                                                      {QStringLiteral("plantno"), plantno},
                                                      {QStringLiteral("qty"), 1},
                                                      {QStringLiteral("active"), true}});
            }
            tx.commit();
            out.linked = true;
        }
    }
    if (!out.linked)
        prompter.message(QStringLiteral("Plant already included in current area"),
                         QStringLiteral("Information"), Icon::Question);
    else if (out.moved)
        prompter.notice(QStringLiteral("Plant moved from HOLDING bed to selected area"),
                        QStringLiteral("Information"), Icon::Question, 500);
    return out;
}

RemoveOutcome removePlant(Session& s, Prompter& prompter, const PickList& gr, int grRow,
                          const QVector<PlaceLine>& locs, int locRow, qint64 plantno)
{
    if (refuseReadOnly(s, prompter))
        return {};
    if (locRow < 1) {
        prompter.message(QStringLiteral("Select a Garden area and try again"), kWarningCaps,
                         Icon::Exclamation);
        return {};
    }
    // The size test comes first so that at() is reached only with a valid line. The "None" line
    // that placesOfPlant returns is meant to stop here by its key.
    if (locRow > locs.size() || s.isNoRecord(locs.at(locRow - 1).gnareacd)) {
        prompter.message(QStringLiteral("Select a Garden Area and try again"), kWarningCaps,
                         Icon::Exclamation);
        return {};
    }
    if (!rowIsReal(s, prompter, gr, grRow,
                   {"Gardener is Invalid\n\nMake a selection and try again", "Select a Gardener",
                    "Invalid Gardener"}))
        return {false, ListFocus::Gardener};
    const db::Database& db = s.data();
    // Tested before the transaction starts, so a refused removal touches no row.
    if (hasSpecimens(db, plantno)) {
        prompter.message(QStringLiteral("Plant has specimens. Cannot remove here\n\nUse the Specimens edit "
                                        "screen to change locations of specimens"),
                         kWarningCaps, Icon::Exclamation);
        return {false, ListFocus::Gardener};
    }
    const qint64 grno = gr.at(grRow - 1).key.toLongLong();
    bool removed = false;
    {
        db::Transaction tx(db);
        // Looked up by its keys at this point, since the line may be older than the database; 0
        // leads to the error message after the commit.
        const qint64 recno = placementRecno(db, grno, locs.at(locRow - 1).gnareacd, plantno);
        if (recno != 0) {
            db.markDeleted(QStringLiteral("gardens"), recno);
            removed = true;
        }
        tx.commit();
    }
    if (!removed)
        prompter.message(QStringLiteral("ERROR: Plant not found in current area"),
                         QStringLiteral("Information"), Icon::Question);
    return {removed, ListFocus::None};
}

std::optional<AreaNotes> areaNotesOf(const Session& s, Prompter& prompter, const PickList& gr, int grRow,
                                     const PickList& area, int areaRow)
{
    // A missing choice gives nothing and no message; only a row that has gone from the database is
    // told to the user.
    if (grRow < 1 || grRow > gr.size() || areaRow < 1 || areaRow > area.size())
        return std::nullopt;
    if (s.isNoRecord(gr.at(grRow - 1).key) || s.isNoRecord(area.at(areaRow - 1).key))
        return std::nullopt;
    const db::Database& db = s.data();
    AreaNotes out;
    out.grno = gr.at(grRow - 1).key.toLongLong();
    out.gnareacd = area.at(areaRow - 1).key.toLongLong();
    const QVector<QVariantList> who =
        db.rows(QStringLiteral("SELECT firstname, surname FROM gardener WHERE grno = ? AND deleted = 0 "
                               "ORDER BY recno LIMIT 1"),
                {out.grno});
    if (who.isEmpty()) {
        prompter.message(QStringLiteral("Record not found in GARDENER"), kWarningCaps, Icon::Question);
        return std::nullopt;
    }
    const std::optional<AreaRow> row = findArea(db, out.grno, out.gnareacd);
    if (!row) {
        prompter.message(QStringLiteral("Record not found in GNAREAS"), kWarningCaps, Icon::Question);
        return std::nullopt;
    }
    out.grname = who.first().value(0).toString() + QLatin1Char(' ') + who.first().value(1).toString();
    out.datamode = row->areadesc;
    out.info = row->areanotes;
    return out;
}

bool saveAreaNotes(Session& s, Prompter& prompter, qint64 grno, qint64 gnareacd, const QString& notes)
{
    if (refuseReadOnly(s, prompter))
        return false;
    const db::Database& db = s.data();
    db::Transaction tx(db);
    const std::optional<AreaRow> row = findArea(db, grno, gnareacd);
    // Leaves without a commit, with nothing written. There is no message here, unlike the
    // read-only refusal, though both return false.
    if (!row)
        return false;
    db.update(QStringLiteral("gnareas"), row->recno, {{QStringLiteral("areanotes"), notes}});
    tx.commit();
    return true;
}

std::optional<LinkPlace> readLinkPlace(const db::Database& db)
{
    const auto rec = plantdata::readSetting(db, QString::fromLatin1(kLinkPlaceKey));
    // Both numbers must be above 0 because rows count from 1. They are not compared with the
    // present lists, which may have become shorter, so a caller still has to check them.
    if (!rec || rec->n1 <= 0 || rec->n2 <= 0)
        return std::nullopt;
    return LinkPlace{int(rec->n1), int(rec->n2)};
}

void saveLinkPlace(const Session& s, const LinkPlace& place)
{
    // Tests quietly instead of calling refuseReadOnly, so a read-only database brings up no
    // message here.
    if (!writable(s))
        return;
    plantdata::writeSetting(
        s.data(), QString::fromLatin1(kLinkPlaceKey),
        {{QStringLiteral("settingn1"), place.grRow}, {QStringLiteral("settingn2"), place.areaRow}}, true);
}

} // namespace mb::gardens
