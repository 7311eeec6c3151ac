/*
 * Checks the part of the container photo editor that needs no screen: the list of plants and
 * specimens built for one filling, the choice of a line from it, and the writes that add or delete
 * rectangles and unlink a photo. A fixture seeds one filling with photo 40, and the tests work on
 * its session and database directly. Answers and messages are queued on the prompter before the
 * call that uses them, and removal is judged by counting rows not marked deleted. Two tests also
 * repeat a write with a stop at each step, to show that it leaves nothing half done.
 */
#include "containerphotos/EditorSpecimens.h"
#include "containerphotos/EditorUnlink.h"
#include "events/EventsFixture.h"
#include "gardenphotos/EditorNames.h"
#include "gardenphotos/RectangleEdits.h"
#include "support/StopEachStep.h"

using namespace mb;
using namespace mb::containerphotos;
using mb::test::EventsFixture;

namespace {

// Answers every question Yes, for a write run again at each stop.
class YesPrompter : public test::TestPrompter {
public:
    // Keeps no queue of answers, so it serves however many questions the repeated runs put;
    // answers queued on a scripted prompter would have to match that number.
    Answer ask(const QString&, const QString&, Icon, Buttons, Answer) override { return Answer::Yes; }
};

// Container 7, item 2, fill 1 holds two maples and a box; a third maple has
// left it. Photo 40 is linked to the fill.
struct EditorCore : ::testing::Test, EventsFixture {
    // The box's stay goes in first and the second maple's before the first's, so the order
    // expected of the list cannot come from the order of insertion. A-3's stay carries an end
    // date, 1 May 2024, and that alone keeps it off the list.
    EditorCore()
    {
        pot(7, "Blue glaze", 12);
        plant(5, "Acer", "palmatum", {}, {{"comname", "Japanese maple"}, {"colour", "Red"}});
        plant(6, "Buxus");
        specimen(5, 1, "A-1", {{"smnsqty", 10}, {"batchref", "B7"}});
        specimen(5, 2, "A-2", {{"smnsqty", 2}, {"specimende", "tall"}});
        specimen(5, 3, "A-3");
        specimen(6, 1, "X-1", {{"smnsqty", 3}});
        stay(6, 1, QDate(2024, 3, 1), {}, 7, 2, 1);
        stay(5, 2, QDate(2024, 3, 1), {}, 7, 2, 1);
        stay(5, 1, QDate(2024, 3, 1), {}, 7, 2, 1);
        stay(5, 3, QDate(2024, 3, 1), QDate(2024, 5, 1), 7, 2, 1);
        add("picheads", {{"picno", 40}, {"picfname", "tray"}, {"picftype", "jpg"}, {"picpathcd", 1}});
        add("potpics", {{"potcd", 7}, {"potno", 2}, {"fillno", 1}, {"picno", 40}, {"seq", 1}});
    }
    // Without a last argument the rectangle lies on photo 40, the one linked to the filling; pass
    // another number to put a row outside the photo being read.
    qint64 rect(qint64 plantno, qint64 specimenno, int x1, int y1, int x2, int y2, qint64 picno = 40)
    {
        return add("picdets", {{"picno", picno},
                               {"plantno", plantno},
                               {"specimenno", specimenno},
                               {"x1", x1},
                               {"y1", y1},
                               {"x2", x2},
                               {"y2", y2}});
    }
    qint64 link(qint64 plantno, qint64 picno, qint64 seq, bool main = false)
    {
        return add("plantpic", {{"plantno", plantno}, {"picno", picno}, {"seq", seq}, {"mainpic", main}});
    }
    // Counts the rows not marked deleted. The condition follows AND without brackets, so one that
    // needs OR has to bring its own.
    int live(const QString& table, const QString& where = QStringLiteral("1")) const
    {
        return db()
            .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE deleted = 0 AND %2").arg(table, where))
            .toInt();
    }
    gardenphotos::EditorNames names() const { return gardenphotos::EditorNames(s); }
    // Built afresh from the database at each call, so a test can change rows between two calls and
    // hold both the earlier and the later list.
    QVector<EditorSpecimenLine> lines() const { return editorSpecimenLines(s, 40, {7, 2, 1}); }
};

TEST_F(EditorCore, TheListHoldsWhoIsStillInTheFillEachPlantAboveItsFirstSpecimen)
{
    // Specimen 2's rectangle is added before specimen 1's on purpose: the plant's own line is
    // expected to show 10 20 30 40, the rectangle added first, although specimen 1 is listed
    // first.
    rect(5, 2, 10, 20, 30, 40);
    rect(5, 1, 1, 1, 2, 2);
    rect(6, 1, 5, 5, 9, 9, 41); // another photo
    const QVector<EditorSpecimenLine> l = lines();
    ASSERT_EQ(l.size(), 5);
    // Two maples and a box give five lines: a plant line with specimen number 0 stands above the
    // specimens of that plant. Buxus expects zeros on both its lines because its only rectangle
    // lies on photo 41.
    const struct {
        QString text;
        qint64 plantno, specimenno;
        QString first;
    } want[] = {
        {"Acer palmatum (Japanese maple)", 5, 0, "10 20 30 40"},
        {"     Qty 10 x B7 SM: A-1             10 ", 5, 1, "0 0 0 0"},
        {"     Qty 2 x                    SM: A-2             2 tall", 5, 2, "10 20 30 40"},
        {"Buxus ", 6, 0, "0 0 0 0"},
        {"     Qty 3 x                    SM: X-1             3 ", 6, 1, "0 0 0 0"},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l[i].text, want[i].text);
        EXPECT_EQ(l[i].plantno, want[i].plantno);
        EXPECT_EQ(l[i].specimenno, want[i].specimenno);
        const photostore::StoredRect& r = l[i].first;
        EXPECT_EQ(QStringLiteral("%1 %2 %3 %4").arg(r.x1).arg(r.y1).arg(r.x2).arg(r.y2), want[i].first);
        // The record number must be zero exactly where no rectangle is expected, so a caller can
        // tell "no rectangle" from one that is really there.
        EXPECT_EQ(l[i].firstRecno != 0, want[i].first != "0 0 0 0");
    }
}

TEST_F(EditorCore, AnEmptyFillAndAMissingSpecimenRecord)
{
    // Item 9 has no stays yet. The answer is still one line, "None", and its plant number is the
    // session's no-record value rather than a usable plant.
    const QVector<EditorSpecimenLine> none = editorSpecimenLines(s, 40, {7, 9, 1});
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none[0].text, "None");
    EXPECT_TRUE(s.isNoRecord(none[0].plantno));

    stay(6, 7, QDate(2024, 3, 1), {}, 7, 9, 1); // no such specimen
    // The stay alone earns the plant a line and the specimen a line; with no specimen row behind
    // it the quantity is 0, the reference is blank and the record number is 0.
    const QVector<EditorSpecimenLine> gone = editorSpecimenLines(s, 40, {7, 9, 1});
    ASSERT_EQ(gone.size(), 2);
    EXPECT_EQ(gone[1].text, "     Qty 0 x                    SM:                 0 ");
    EXPECT_EQ(gone[1].specimenRecno, 0);
}

TEST_F(EditorCore, AClickChoosesOnlyASpecimenLineWhoseRowsAreThere)
{
    const QVector<EditorSpecimenLine> l = lines();
    QVector<EditorSpecimenLine> strayed = l;
    // A-2's line now points at the row of the box, a record that exists but belongs to plant 6, so
    // finding the record is not enough to choose the line.
    strayed[2].specimenRecno = db().scalar("SELECT recno FROM specimen WHERE plantno = 6").toLongLong();
    // The move to plant 99 lasts only while the orphan list is built, so A-1's line there is made
    // without its record. The rows are put back before the cases run, and the refusal therefore
    // comes from the line itself.
    db().exec("UPDATE specimen SET plantno = 99 WHERE plantno = 5 AND specimenno = 1");
    const QVector<EditorSpecimenLine> orphan = lines();
    db().exec("UPDATE specimen SET plantno = 5 WHERE plantno = 99");
    const struct {
        const char* what;
        QVector<EditorSpecimenLine> lines;
        int row;
        QString told; // empty: chosen
        qint64 specimenno;
    } cases[] = {
        {"the None line", editorSpecimenLines(s, 40, {7, 9, 1}), 0, "Select a plant", 0},
        {"beyond the list", l, 5, "Select a valid plant", 0},
        {"a plant line", l, 0, "Click on a specimen line and try again", 0},
        {"a specimen row of another plant", strayed, 2, "Not found in SPECIMENS", 0},
        {"a specimen record gone", orphan, 1, "Not found in SPECIMENS", 0},
        {"the second maple", l, 2, {}, 2},
        {"the box", l, 4, {}, 1},
    };
    // Row 5 is one past the end of a five-line list. A refused line must give both its message and
    // an empty result; a chosen one must stay silent.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.told.isEmpty())
            prompter.expectMessage(c.told);
        const auto chosen = chooseSpecimenLine(s, prompter, c.lines, c.row);
        EXPECT_TRUE(prompter.verifyDone());
        EXPECT_EQ(chosen.has_value(), c.told.isEmpty());
        if (chosen) {
            EXPECT_EQ(chosen->specimenno, c.specimenno);
        }
    }
    // Here the specimen row is sound and the plant row is gone, which is told as a notice and not
    // as a message box.
    db().exec("UPDATE plants SET deleted = 1 WHERE plantno = 6");
    prompter.expectNotice("ERROR:- Record not found in PLANTS");
    EXPECT_FALSE(chooseSpecimenLine(s, prompter, l, 4));
    EXPECT_TRUE(prompter.verifyDone());
}

TEST_F(EditorCore, UnlinkAsksFirstThenRemovesTheChosenPlantsWithTheirRectangles)
{
    // The last two numbers count plants, not rows: each linked plant gets two rectangles, so one
    // plant kept means one link and 2 * 1 = 2 rectangles left.
    const struct {
        const char* what;
        QVector<qint64> linked;
        QString phrase;
        QVector<Answer> answers; // per plant, in plant order
        int linksLeft, rectsLeft;
    } cases[] = {
        {"only the fill", {}, "This photos is linked To NO garden areas", {}, 0, 0},
        {"one plant, Yes", {5}, "2) To ONE plant", {Answer::Yes}, 0, 0},
        {"two plants, Yes and No", {5, 6}, "2) To 2 plants", {Answer::Yes, Answer::No}, 1, 1},
        {"two plants, Yes and Yes", {5, 6}, "2) To 2 plants", {Answer::Yes, Answer::Yes}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one database, so links and rectangles kept by the case before are
        // cleared first. The filling's own link is left alone throughout.
        db().exec("UPDATE plantpic SET deleted = 1");
        db().exec("UPDATE picdets SET deleted = 1");
        for (qint64 plantno : c.linked) {
            link(plantno, 40, 1, true);
            rect(plantno, 1, 1, 1, 5, 5);
            rect(plantno, 2, 6, 6, 9, 9);
        }
        // The question about the whole photo comes first, then one for each linked plant. Plant 5
        // is recognised by its colour text and plant 6 by its name, which also proves the order.
        prompter.answer(Answer::Yes, c.phrase);
        for (int i = 0; i < c.answers.size(); ++i)
            prompter.answer(c.answers[i], i == 1 ? "Buxus" : "Colour:- Red");
        EXPECT_TRUE(unlinkContainerPhoto(s, prompter, names(), 40));
        EXPECT_TRUE(prompter.verifyDone());
        EXPECT_EQ(live("plantpic"), c.linksLeft);
        EXPECT_EQ(live("picdets"), 2 * c.rectsLeft);
        if (c.linksLeft) {
            EXPECT_EQ(live("picdets", "plantno = 6"), 2) << "the kept plant keeps its rectangles";
        }
        EXPECT_EQ(live("picheads"), 1) << "the fill's link keeps the photo";
    }
}

TEST_F(EditorCore, UnlinkDropsThePhotoRowOnceNothingUsesItAndNoKeepsEverything)
{
    // With the filling's link gone, plant 6 is the last user of the photo, so unlinking it must
    // take the photo row too.
    db().exec("UPDATE potpics SET deleted = 1");
    link(6, 40, 1, true);
    const QString before = test::tableSnapshot(db(), {"plantpic", "picdets", "picheads"});
    prompter.answer(Answer::No, "Do you wish to continue?");
    EXPECT_FALSE(unlinkContainerPhoto(s, prompter, names(), 40));
    EXPECT_EQ(test::tableSnapshot(db(), {"plantpic", "picdets", "picheads"}), before);

    prompter.answer(Answer::Yes, "To ONE plant")
        .answer(Answer::Yes, "Buxus")
        .expectNotice("PICHEADS record has been deleted");
    EXPECT_TRUE(unlinkContainerPhoto(s, prompter, names(), 40));
    EXPECT_TRUE(prompter.verifyDone());
    EXPECT_EQ(live("picheads"), 0);
}

TEST_F(EditorCore, ARectangleWriteWithItsPlantLinkIsWholeOrNothing)
{
    // Plant 6 already has photo 12 as its main photo at seq 1. The link made with the rectangle
    // must therefore be seq 2, not main, for specimen 1, which the query below reads as "201".
    link(6, 12, 1, true);
    YesPrompter yes;
    // A specimen's rectangle, with no garden area, and the plant's link to the photo.
    EXPECT_GT(test::stopAtEachStep(db(),
                                   [&] {
                                       gardenphotos::addRectangle(s, yes, {40, 6, 1, 0, 0, {10, 20, 30, 40}});
                                   }),
              2);
    EXPECT_EQ(
        db().scalar("SELECT specimenno || '/' || grno || '/' || gnareacd || ':' || x1 || ',' || y2 FROM "
                    "picdets WHERE deleted = 0")
            .toString(),
        "1/0/0:10,40");
    EXPECT_EQ(
        db().scalar("SELECT seq || mainpic || specimenno FROM plantpic WHERE deleted = 0 AND picno = 40")
            .toString(),
        "201");

    // Its last rectangle deleted and the plant unlinked, with its others on the photo.
    rect(6, 2, 1, 1, 5, 5);
    // The record is looked up after the second rectangle is added, by specimen 1, so the deletion
    // starts from one rectangle and must still clear the other one on the photo.
    const qint64 last =
        db().scalar("SELECT recno FROM picdets WHERE deleted = 0 AND specimenno = 1").toLongLong();
    EXPECT_GT(test::stopAtEachStep(db(), [&] { gardenphotos::deleteRectangle(s, yes, names(), last, true); }),
              3);
    EXPECT_EQ(live("picdets"), 0);
    EXPECT_EQ(live("plantpic", "picno = 40"), 0);
    EXPECT_EQ(db().scalar("SELECT picno FROM plantpic WHERE deleted = 0 AND mainpic").toInt(), 12);
}

TEST_F(EditorCore, UnlinkIsWholeOrNothingAndRefusesAReadOnlyDatabase)
{
    db().exec("UPDATE potpics SET deleted = 1");
    // Plant 5 has photo 41 in second place, so when its main photo 40 goes the main mark has to
    // pass to 41. Plant 6 has no other photo and ends with no link.
    link(5, 40, 1, true);
    link(5, 41, 2);
    link(6, 40, 1, true);
    rect(5, 1, 1, 1, 5, 5);
    rect(6, 1, 1, 1, 5, 5);
    YesPrompter yes;
    EXPECT_GT(test::stopAtEachStep(db(), [&] { unlinkContainerPhoto(s, yes, names(), 40); }), 4);
    EXPECT_EQ(live("picheads"), 0);
    EXPECT_EQ(db().scalar("SELECT picno FROM plantpic WHERE deleted = 0 AND mainpic").toInt(), 41);

    // The folder is closed and opened again as read-only, so the refusal is tested on a database
    // really opened that way. Only the message is queued: no question may be asked before it.
    s.closeDatabases();
    plantdata::openDatabaseFolder(s, folder, program, {.readOnly = true});
    prompter.expectMessage("This database is READ ONLY");
    EXPECT_FALSE(unlinkContainerPhoto(s, prompter, names(), 40));
    EXPECT_TRUE(prompter.verifyDone());
}

} // namespace
