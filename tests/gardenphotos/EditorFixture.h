/*
 * Seeds a database with one garden photo, its areas, plants and a specimen, for tests of the photo
 * editor's data code that need no screen. The constructor writes the rows through f, and the
 * helpers add to or read from that same database. The photo starts with no rectangles and no plant
 * links, so a test adds the ones it needs with rect and link and then reads the result back with
 * field, live or tables. Reopening read-only swaps the databases under the same f, so rows have to
 * be added before it.
 */
#pragma once

#include "gardenphotos/EditorNames.h"
#include "plantdata/Fixture.h"
#include "support/FailingWrite.h"
#include "support/StopEachStep.h"
#include "support/TestPrompter.h"

#include <gtest/gtest.h>

namespace mb::test {

// Answers every question Yes: for a write run again and again by the
// stop-at-each-step check.
class YesPrompter : public TestPrompter {
public:
    // The wording is ignored, so a test that cares which question is asked needs a prompter that
    // checks it.
    Answer ask(const QString&, const QString&, Icon, Buttons, Answer) override { return Answer::Yes; }
};

// One garden photo (5) of two gardeners' three areas, three plants and a
// specimen of the rose in the pond.
struct EditorWorld : ::testing::Test {
    OpenedFolders f;
    TestPrompter p;

    EditorWorld()
    {
        f.add("gardener", {{"grno", 20}, {"firstname", "Anne"}, {"surname", "Smith"}});
        f.add("gardener", {{"grno", 21}, {"firstname", "Bert"}});
        // Gardener 30 is the supplier that the specimen below names in suppliercd.
        f.add("gardener", {{"grno", 30}, {"firstname", "Nursery"}, {"profilecd", "P"}});
        f.add("gnareas", {{"grno", 20}, {"gnareacd", 1}, {"areadesc", "Pond"}});
        f.add("gnareas", {{"grno", 20}, {"gnareacd", 2}, {"areadesc", "Beds"}});
        // Area number 1 exists for both gardeners, so an area is known only by grno and gnareacd
        // together: 20/1 is the Pond, 21/1 the Orchard.
        f.add("gnareas", {{"grno", 21}, {"gnareacd", 1}, {"areadesc", "Orchard"}});
        f.add("plants", {{"plantno", 7}, {"genuscd", 5}, {"genus", "Rosa"}, {"colour", "Red"}});
        f.add("plants", {{"plantno", 8}, {"genuscd", 6}, {"genus", "Acer"}});
        f.add("plants", {{"plantno", 9}, {"genuscd", 7}, {"genus", "Buxus"}});
        f.add("picheads", {{"picno", 5}, {"picfname", "garden"}, {"picftype", "jpg"}, {"picpathcd", 1}});
        // Area 2 has seq 1 and area 1 has seq 4, so the order by seq is the reverse of the order
        // by area number, and it has a gap.
        f.add("gardpics", {{"picno", 5}, {"grno", 20}, {"gnareacd", 2}, {"seq", 1}});
        f.add("gardpics", {{"picno", 5}, {"grno", 20}, {"gnareacd", 1}, {"seq", 4}});
        // Plant 9 is left out, so one plant exists that grows in no area.
        for (qint64 plantno : {7, 8})
            f.add("gardens", {{"grno", 20}, {"gnareacd", 1}, {"plantno", plantno}, {"qty", 1}});
        f.add("specimen", {{"plantno", 7},
                           {"specimenno", 1},
                           {"gardref", "R-1"},
                           {"grno", 20},
                           {"gnareacd", 1},
                           {"planteddt", QDate(2019, 5, 1)},
                           {"suppliercd", 30}});
    }
    const db::Database& db() const { return f.db(); }
    gardenphotos::EditorNames names() const { return gardenphotos::EditorNames(f.s); }
    // The rectangle is for gardener 20, by default on photo 5 in the pond. A specimenno of 0
    // leaves it untied to a specimen.
    qint64 rect(qint64 plantno, int x1, int y1, int x2, int y2, qint64 specimenno = 0, qint64 picno = 5,
                qint64 gnareacd = 1)
    {
        return f.add("picdets", {{"picno", picno},
                                 {"plantno", plantno},
                                 {"specimenno", specimenno},
                                 {"grno", 20},
                                 {"gnareacd", gnareacd},
                                 {"x1", x1},
                                 {"y1", y1},
                                 {"x2", x2},
                                 {"y2", y2}});
    }
    qint64 link(qint64 plantno, qint64 picno, qint64 seq, bool main = false, qint64 specimenno = 0)
    {
        return f.add("plantpic", {{"plantno", plantno},
                                  {"picno", picno},
                                  {"seq", seq},
                                  {"mainpic", main},
                                  {"specimenno", specimenno}});
    }
    QString field(const QString& sql, const QVariantList& params = {}) const
    {
        return db().scalar(sql, params).toString();
    }
    // The condition is pasted in after AND without brackets, so one with OR needs its own: "a OR
    // b" would otherwise also count deleted rows matching b. The default 1 counts every row not
    // deleted.
    int live(const QString& table, const QString& where = QStringLiteral("1")) const
    {
        return db()
            .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE deleted = 0 AND %2").arg(table, where))
            .toInt();
    }
    // Taken before and after an action, it shows whether any of these four tables changed; gardens
    // and specimen are not covered.
    QString tables() const { return tableSnapshot(db(), {"picdets", "plantpic", "gardpics", "picheads"}); }
    void reopenReadOnly()
    {
        f.s.closeDatabases();
        plantdata::openDatabaseFolder(f.s, f.folder, f.program, {.readOnly = true});
    }
};

} // namespace mb::test
