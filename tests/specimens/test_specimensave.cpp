/*
 * Checks adding, changing and deleting specimens together with the batches, garden quantities,
 * history rows and container records that follow them. A test fills a SpecimenForm, scripts the
 * messages and answers it expects in prompter, calls the save function and then reads the tables.
 * Changes and deletions also need a SpecimenLoaded, the values as they stood when the specimen was
 * read, from which a move or a new quantity is worked out. The checks run before the writes, some
 * are repeated within the transaction, and a refused or failed save must leave the tables as they
 * were.
 */
#include "SpecimenFixture.h"
#include "specimens/SpecimenRecord.h"
#include "specimens/SpecimenSave.h"

#include <functional>

using namespace mb;
using namespace mb::specimens;
using mb::test::failAtEachStep;
using mb::test::SpecimenFixture;

namespace {

// Plant 5 (Acer palmatum) in gardener 20's areas 1 (Front) and 2 (Back).
struct Saving : SpecimenFixture {
    Saving()
    {
        gardener(20, "Ann", "Lee");
        area(20, 1, "Front");
        area(20, 2, "Back");
        plant(5, "Acer", "palmatum");
        // A second plant, because accession numbers must be unique across plants but specimen
        // names only within one.
        plant(6, "Pinus", "mugo");
    }
    // A form that passes the checks of addSpecimen, so a case needs to spoil just one field to
    // reach its refusal.
    SpecimenForm form(const QString& gardref = "A-1")
    {
        SpecimenForm f;
        f.plantno = 5;
        f.gardref = gardref;
        f.purchasedt = QDate(2024, 3, 1);
        f.origincd = 4;
        f.grno = 20;
        f.gnareacd = 1;
        f.showfrom = 2024;
        return f;
    }
    // The old location, quantity, name and batch. The tests call it again after a save, since
    // values read earlier would describe a state that is gone. The recno must exist, as the result
    // of readSpecimen is used unchecked.
    SpecimenLoaded loaded(qint64 recno)
    {
        const auto r = readSpecimen(db(), recno);
        SpecimenLoaded l;
        l.recno = recno;
        l.ogrno = r->grno;
        l.ognareacd = r->gnareacd;
        l.oqty = r->smnsqty;
        l.name = r->specimende;
        l.batchno = r->batchno;
        l.batchRecno =
            get("SELECT recno FROM batches WHERE batchno = ? AND deleted = 0", {r->batchno}).toLongLong();
        return l;
    }
    // A stored specimen as the profile would load it into its pages.
    SpecimenForm formOf(qint64 recno)
    {
        const auto r = readSpecimen(db(), recno);
        SpecimenForm f;
        f.plantno = r->plantno;
        f.gardref = r->gardref;
        f.specimende = r->specimende;
        f.purchasedt = r->purchasedt;
        f.smnsqty = r->smnsqty;
        f.origincd = r->origincd;
        f.grno = r->grno;
        f.gnareacd = r->gnareacd;
        f.showfrom = r->showfrom;
        f.remarks = r->remarks;
        // The batch quantity is not on the specimen row, so it comes from the live batch. The form
        // needs it for the comparison with the members' total.
        f.batchQty =
            get("SELECT batchqty FROM batches WHERE batchno = ? AND deleted = 0", {r->batchno}).toInt();
        return f;
    }
};
struct SpecimenSave : ::testing::Test, Saving {};

TEST_F(SpecimenSave, AddRefusesInOrder)
{
    specimen(5, 1, "Taken", {{"specimende", "Red one"}});
    specimen(6, 1, "Other", {{"specimende", "Blue one"}});
    struct Case {
        const char* what;
        std::function<void(SpecimenForm&)> edit;
        const char* message;
        const char* focus;
    };
    // The taken number is typed in small letters with trailing spaces and is still found. The name
    // is likewise compared without regard to letters.
    const Case cases[] = {
        {"a blank number", [](SpecimenForm& f) { f.gardref = "  "; }, "Reference cannot be blank", "GARDREF"},
        {"a number in use", [](SpecimenForm& f) { f.gardref = "taken  "; }, "already already exists",
         "GARDREF"},
        {"a name of the plant", [](SpecimenForm& f) { f.specimende = "RED ONE"; },
         "Specimen Name already exists", "specimende"},
        {"the first season before planting",
         [](SpecimenForm& f) {
             // The season of May 2024 is 2024, so 2023 lies before planting.
             f.planteddt = QDate(2024, 5, 1);
             f.showfrom = 2023;
         },
         "First Season year is invalid", "showFrom"},
        {"perished without a last season", [](SpecimenForm& f) { f.perished = true; },
         "Last Season year is required", "showFrom"},
        {"no origin", [](SpecimenForm& f) { f.origincd.reset(); }, "Origin is Invalid", "ORIGSx"},
    };
    for (const Case& c : cases) {
        SpecimenForm f = form();
        c.edit(f);
        // The script must be set before the call, and verifyDone afterwards shows that the message
        // did appear.
        prompter.expectMessage(c.message);
        const SaveOutcome o = addSpecimen(s, prompter, f);
        EXPECT_FALSE(o.saved) << c.what;
        EXPECT_EQ(o.focus, c.focus) << c.what;
        EXPECT_TRUE(prompter.verifyDone()) << c.what;
    }
    // Just the two rows stored at the top, so none of the refused forms wrote a specimen.
    EXPECT_EQ(count("specimen"), 2);

    // Another plant's name, and no name twice, are fine.
    prompter.setMessagesAllowed(true);
    SpecimenForm other = form("B-1");
    other.specimende = "Blue one";
    EXPECT_TRUE(addSpecimen(s, prompter, other).saved);
}

TEST_F(SpecimenSave, AReadOnlyDatabaseIsRefusedBeforeAnyCheck)
{
    s.VQreadonly = true;
    // The blank number would be refused too. Getting the read-only message instead shows which
    // check comes first.
    SpecimenForm f = form("");
    prompter.expectMessage("This database is READ ONLY");
    EXPECT_FALSE(addSpecimen(s, prompter, f).saved);
    // The fixture can still store a row: the flag belongs to the session, not to the database
    // file.
    const qint64 r = specimen(5, 1, "A", {{"origincd", 4}});
    prompter.expectMessage("READ ONLY").expectMessage("READ ONLY");
    EXPECT_FALSE(changeSpecimen(s, prompter, f, loaded(r)).saved);
    // No answer is scripted, so the deletion is refused before the user is asked to confirm it.
    EXPECT_FALSE(deleteSpecimen(s, prompter, loaded(r)).saved);
    EXPECT_EQ(count("specimen"), 1);
}

TEST_F(SpecimenSave, AddWritesTheSpecimenItsBatchAndTheGardenQuantity)
{
    for (int n = 1; n <= 4; ++n)
        specimen(5, n, QString("old%1").arg(n));
    // Number 5 is deleted but stays used up, so the new specimen gets 6.
    deleted("specimen", specimen(5, 5, "gone"));
    area(20, 9, "Holding Bed");
    // The Holding Bed has 5 of the plant. One moves to the area of the new specimen, which leaves
    // 4 and causes the notice.
    place(20, 9, 5, 5);
    style(1);
    SpecimenForm f = form("2024-5-1");
    // Zero quantities are stored as 1, here and for costqty.
    f.smnsqty = 0;
    f.cost = 5;
    f.costqty = 0;
    f.remarks = "from the show";
    f.batchref = "ACERP241";
    // Style 1 keeps the year and the sequence. The acquisition number 9 and the letter Q are
    // filled in to show that they are dropped.
    f.accession = {"2024-5-1", 2024, 9, "Q", 1};
    // A missing first season does not stop the save without a planting date; a message reminds the
    // user afterwards.
    f.showfrom = 0;
    prompter.expectNotice("Plant moved from HOLDING bed to Specimen area")
        .expectMessage("However, you should edit the record and enter a value for From Season");
    const SaveOutcome o = addSpecimen(s, prompter, f);
    ASSERT_TRUE(o.saved);
    const auto r = readSpecimen(db(), o.recno);
    EXPECT_EQ(r->specimenno, 6);
    EXPECT_EQ(r->smnsqty, 1);
    EXPECT_EQ(r->costqty, 1);
    EXPECT_EQ(r->smnyear, 2024);
    EXPECT_EQ(r->acqno, 0);
    EXPECT_EQ(r->smnseqcd, "");
    EXPECT_EQ(r->smnseqno, 1);
    EXPECT_EQ(r->grno, 20);
    // The new batch takes its quantity from the specimen, its notes from the remarks and the plant
    // from the form.
    EXPECT_EQ(
        get("SELECT batchref || '/' || batchqty || '/' || batchnotes || '/' || plantno FROM batches WHERE "
            "batchno = ?",
            {r->batchno})
            .toString(),
        "ACERP241/1/from the show/5");
    EXPECT_EQ(qtyIn(20, 1, 5), 1);
    EXPECT_EQ(qtyIn(20, 9, 5), 4);
    const QVector<QVariantList> notice = {};
    EXPECT_EQ(prompter.shown().first().ms, 4000);
}

TEST_F(SpecimenSave, TheStyleInForceDecidesTheStoredNumberFields)
{
    struct Case {
        AccessionStyle style;
        int year, acq;
        const char* letter;
        int seq;
    };
    // All the fields are filled, so whatever a style does not use must visibly come back as 0 or
    // empty.
    const AccessionFields fields{"X", 2024, 7, "C", 3};
    // Style 1 keeps year and sequence. Style 2 adds the acquisition number and, by its last flag,
    // keeps either the letter or the sequence. Styles 3 and 5 keep none of them.
    const Case cases[] = {
        {{1}, 2024, 0, "", 3},
        {{2, "Y", true, true, "-", "-", true, true}, 2024, 7, "C", 0},
        {{2, "Y", true, true, "-", "-", true, false}, 2024, 7, "", 3},
        {{3}, 0, 0, "", 0},
        {{5}, 0, 0, "", 0},
    };
    for (const Case& c : cases) {
        const AccessionFields f = storedAccession(c.style, fields);
        EXPECT_EQ(f.smnyear, c.year) << c.style.accstyleno;
        EXPECT_EQ(f.acqno, c.acq) << c.style.accstyleno;
        EXPECT_EQ(f.smnseqcd, c.letter) << c.style.accstyleno;
        EXPECT_EQ(f.smnseqno, c.seq) << c.style.accstyleno;
    }
}

TEST_F(SpecimenSave, AddIsAllOrNothing)
{
    area(20, 9, "Holding Bed");
    place(20, 9, 5, 5);
    const int writes = failAtEachStep(db(), writtenTables(), [&] {
        // The form is built inside the action, so a repeated run starts from the same input.
        SpecimenForm f = form();
        f.smnsqty = 2;
        f.batchref = "B1";
        prompter.setMessagesAllowed(true);
        addSpecimen(s, prompter, f);
    });
    EXPECT_EQ(writes, 4); // batch, specimen, the Holding Bed's row, the area's row
    // A specimen left behind by a failed attempt would make this more than one.
    EXPECT_EQ(count("specimen"), 1);
}

TEST_F(SpecimenSave, ApplyChangesChecksAndKeepsWhatTheProfileDoesNotShow)
{
    // dieddt, origindt, parentno, spreeno and batchref have no counterpart in formOf. The update
    // must therefore leave these columns alone instead of writing blanks.
    const qint64 r = specimen(5, 3, "A-1",
                              {{"specimende", "Red"},
                               {"origincd", 4},
                               {"grno", 20},
                               {"gnareacd", 1},
                               {"smnsqty", 5},
                               {"dieddt", QDate(2020, 1, 1)},
                               {"origindt", QDate(2019, 1, 1)},
                               {"parentno", 2},
                               {"spreeno", 8},
                               {"batchref", "LEGACY"},
                               {"showfrom", 2024}});
    specimen(5, 4, "A-2", {{"specimende", "Blue"}});
    place(20, 1, 5, 8);
    // Brings the area to 5 + 3 = 8, the quantity of its garden row.
    specimen(5, 5, "A-3", {{"grno", 20}, {"gnareacd", 1}, {"smnsqty", 3}});

    SpecimenForm f = formOf(r);
    f.gardref = "";
    prompter.expectMessage("Accession No. cannot be blank\n    NO changes made");
    EXPECT_FALSE(changeSpecimen(s, prompter, f, loaded(r)).saved);
    f.gardref = "a-2";
    prompter.expectMessage("already already exists");
    EXPECT_FALSE(changeSpecimen(s, prompter, f, loaded(r)).saved);
    // The specimen's own number in other letters is not a duplicate, so the save gets as far as
    // the name check.
    f.gardref = "a-1";
    f.specimende = "blue";
    prompter.expectMessage("This Specimen Name already exists");
    EXPECT_FALSE(changeSpecimen(s, prompter, f, loaded(r)).saved);
    EXPECT_TRUE(prompter.verifyDone());

    // The form is used again from here with the name cleared, which removes the last reason for a
    // refusal.
    f.specimende = "";
    f.smnsqty = 3;
    f.perished = false;
    f.showto = 2030; // hidden: saved as 0
    const SaveOutcome o = changeSpecimen(s, prompter, f, loaded(r));
    ASSERT_TRUE(o.saved);
    const auto after = readSpecimen(db(), r);
    EXPECT_EQ(after->gardref, "a-1");
    EXPECT_EQ(after->specimende, "");
    EXPECT_EQ(after->showto, 0);
    EXPECT_EQ(after->dieddt, QDate(2020, 1, 1));
    EXPECT_EQ(after->origindt, QDate(2019, 1, 1));
    EXPECT_EQ(after->parentno, 2);
    EXPECT_EQ(after->spreeno, 8);
    EXPECT_EQ(after->batchref, "LEGACY");
    EXPECT_EQ(qtyIn(20, 1, 5), 6); // 8 less the 2 given up
}

TEST_F(SpecimenSave, ABatchQuantityPassedIsRaisedOnlyWhenTheUserSaysYes)
{
    add("batches", {{"batchno", 7}, {"batchref", "B7"}, {"batchqty", 4}, {"plantno", 5}});
    const qint64 r =
        specimen(5, 1, "A", {{"batchno", 7}, {"smnsqty", 2}, {"origincd", 4}, {"showfrom", 2024}});
    specimen(5, 2, "B", {{"batchno", 7}, {"smnsqty", 2}});
    SpecimenForm f = formOf(r);
    // Without a location the garden quantities stay out of this test.
    f.grno = 0;
    f.gnareacd = 0;
    // With the other member's 2 the batch would hold 5, one more than its quantity of 4, so the
    // user is asked.
    f.smnsqty = 3;
    prompter.answer(Answer::No,
                    "If Changes are applied, Total Specimens will be 5\nBatch Quantity at present is 4\n"
                    "If you continue the Batch Quantity will be increased to5");
    EXPECT_FALSE(changeSpecimen(s, prompter, f, loaded(r)).saved);
    // After No the specimen keeps its old quantity as well, not just the batch.
    EXPECT_EQ(readSpecimen(db(), r)->smnsqty, 2);
    prompter.answer(Answer::Yes, "Do you wish to continue?");
    const SaveOutcome o = changeSpecimen(s, prompter, f, loaded(r));
    EXPECT_TRUE(o.saved);
    // The raised quantity is handed back in the outcome as well as stored.
    EXPECT_EQ(o.batchQty, 5);
    EXPECT_EQ(get("SELECT batchqty FROM batches WHERE batchno = 7").toInt(), 5);
}

TEST_F(SpecimenSave, AMoveAsksForTheHistoryRowBeforeWriting)
{
    const qint64 r = specimen(5, 1, "A",
                              {{"grno", 20},
                               {"gnareacd", 1},
                               {"smnsqty", 2},
                               {"origincd", 4},
                               {"showfrom", 2020},
                               {"showto", 2022},
                               {"removed", true}});
    place(20, 1, 5, 2);
    SpecimenForm f = formOf(r);
    f.gnareacd = 2;
    // The new first season belongs to the new location. The history row must get the stored 2020
    // and 2022 instead.
    f.showfrom = 2023;
    prompter.answer(Answer::Yes, "Location has changed");
    const SaveOutcome o = changeSpecimen(s, prompter, f, loaded(r));
    ASSERT_TRUE(o.saved);
    EXPECT_TRUE(o.historyAdded);
    EXPECT_EQ(get("SELECT grno || '/' || gnareacd || '/' || showfrom || '/' || showto FROM spechist WHERE "
                  "plantno = 5 AND specimenno = 1")
                  .toString(),
              "20/1/2020/2022");
    // The old area's 2 all leave, so its row goes (-1), and the new area gets a row of 2.
    EXPECT_EQ(qtyIn(20, 1, 5), -1);
    EXPECT_EQ(qtyIn(20, 2, 5), 2);
    prompter.expectMessage("Edit the First season (if necessary) for:");
    // The reminder about the first season comes from this separate call, which takes the outcome
    // of the finished save.
    changedMessages(prompter, o, 2023);

    // Unchanged, the history row on show takes the page's seasons.
    SpecimenLoaded l = loaded(r);
    // Names the history row on show. As the location stays the same, histFrom and histTo are
    // written to that row and no question is asked.
    l.histRecno = get("SELECT recno FROM spechist").toLongLong();
    f = formOf(r);
    f.histFrom = 2018;
    f.histTo = 2021;
    EXPECT_TRUE(changeSpecimen(s, prompter, f, l).saved);
    EXPECT_EQ(get("SELECT showfrom || '/' || showto FROM spechist").toString(), "2018/2021");

    // Moving away from no location asks nothing.
    const qint64 none = specimen(5, 2, "B", {{"origincd", 4}, {"showfrom", 2024}});
    f = formOf(none);
    f.grno = 20;
    f.gnareacd = 2;
    EXPECT_TRUE(changeSpecimen(s, prompter, f, loaded(none)).saved);
    // The 2 moved before and this one make 3.
    EXPECT_EQ(qtyIn(20, 2, 5), 3);
}

TEST_F(SpecimenSave, ApplyChangesIsAllOrNothing)
{
    const qint64 r = specimen(
        5, 1, "A", {{"grno", 20}, {"gnareacd", 1}, {"smnsqty", 2}, {"origincd", 4}, {"showfrom", 2020}});
    place(20, 1, 5, 2);
    const int writes = failAtEachStep(db(), writtenTables(), [&] {
        SpecimenForm f = formOf(r);
        f.gnareacd = 2;
        f.batchref = "NEW";
        // Scripted within the action because a run that reaches the location question uses up an
        // answer.
        prompter.answer(Answer::Yes, "Location has changed");
        changeSpecimen(s, prompter, f, loaded(r));
    });
    EXPECT_EQ(writes, 5); // batch, specimen, the old row, the new row, the history row
}

// Another program writes between the checks and the write: the write finds it
// inside its transaction and says why only once that is rolled back (the
// scripted prompter fails a box shown while the write lock is held).
TEST_F(SpecimenSave, WhatAnotherProgramWroteMeanwhileIsToldAfterTheRollback)
{
    const qint64 r =
        specimen(5, 1, "A", {{"grno", 20}, {"gnareacd", 1}, {"origincd", 4}, {"showfrom", 2020}});
    place(20, 1, 5, 1);
    // A second connection to the same file plays the other program. It sees what has been
    // committed, so state() shows what really stays.
    const auto other = db::Database::open(db().file(), db::Location::User, {});
    auto state = [&] {
        // The deleted flag is part of the text, so marking a row deleted changes it as well as an
        // insert does.
        return other
            ->scalar("SELECT (SELECT group_concat(recno || gardref || deleted) FROM specimen) || '/' || "
                     "(SELECT group_concat(qty) FROM gardens) || '/' || "
                     "(SELECT count(*) FROM batches)")
            .toString();
    };
    struct Case {
        const char* what;
        std::function<SaveOutcome()> save;
        std::function<void()> meanwhile;
        const char* message;
        const char* focus;
    };
    // The cases share one database and run in order. They use different numbers for that reason,
    // and the one that deletes r has to come last because the case before it changes r.
    const Case cases[] = {
        {"add, the number taken",
         [&] {
             SpecimenForm f = form("B-1");
             return addSpecimen(s, prompter, f);
         },
         [&] {
             other->insert("specimen", {{"plantno", 6}, {"specimenno", 1}, {"gardref", "b-1"}});
         },
         "already already exists", "GARDREF"},
        {"add, the name taken",
         [&] {
             SpecimenForm f = form("B-2");
             f.specimende = "Red one";
             return addSpecimen(s, prompter, f);
         },
         [&] {
             other->insert(
                 "specimen",
                 {{"plantno", 5}, {"specimenno", 2}, {"gardref", "X-2"}, {"specimende", "RED ONE"}});
         },
         "Specimen Name already exists", "specimende"},
        {"add, the batch reference taken",
         [&] {
             SpecimenForm f = form("B-3");
             f.batchref = "NEW3";
             return addSpecimen(s, prompter, f);
         },
         [&] {
             other->insert("batches", {{"batchno", 90}, {"batchref", "NEW3"}, {"plantno", 6}});
         },
         "Batch Reference already exists", "BatchRef"},
        {"change, the number taken",
         [&] {
             SpecimenForm f = formOf(r);
             f.gardref = "B-4";
             // The larger quantity gives the save a garden row to raise, so a change that was not
             // rolled back would show in state().
             f.smnsqty = 3;
             return changeSpecimen(s, prompter, f, loaded(r));
         },
         [&] {
             other->insert("specimen", {{"plantno", 6}, {"specimenno", 2}, {"gardref", "B-4"}});
         },
         "already already exists", "GARDREF"},
        {"change, the specimen deleted",
         [&] {
             SpecimenForm f = formOf(r);
             f.smnsqty = 3;
             return changeSpecimen(s, prompter, f, loaded(r));
         },
         [&] { other->markDeleted("specimen", r); }, "This specimen is no longer in the database", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString before;
        db().setStepHook([&, ran = false](const QString& sql) mutable {
            // The first BEGIN is the moment after the checks and before the write lock. ran keeps
            // the other program from writing again at a later BEGIN.
            if (ran || !sql.startsWith("BEGIN"))
                return;
            ran = true;
            c.meanwhile();
            // Taken after the other program's write, so that this write is not mistaken for a
            // trace of the refused save.
            before = state();
        });
        prompter.expectMessage(c.message);
        const SaveOutcome o = c.save();
        // Removed before the round ends, because the hook refers to before and c, which do not
        // outlive it.
        db().setStepHook({});
        EXPECT_FALSE(o.saved);
        EXPECT_EQ(o.focus, c.focus);
        EXPECT_TRUE(prompter.verifyDone());
        // An empty text would mean that the hook never ran, and then the refusal would have proved
        // nothing.
        EXPECT_FALSE(before.isEmpty()) << "the other program wrote";
        EXPECT_EQ(state(), before) << "nothing of the refused write stays";
    }
}

// One specimen with everything that hangs on it, next to rows of specimen 2 and of another
// container that the deletion must spare.
struct Deleting : Saving {
    qint64 recno = 0;
    Deleting()
    {
        add("batches", {{"batchno", 7}, {"batchref", "B7"}, {"batchqty", 2}, {"plantno", 5}});
        add("taskbtch", {{"plantno", 5}, {"batchno", 7}});
        recno = specimen(5, 1, "A", {{"batchno", 7}, {"grno", 20}, {"gnareacd", 1}, {"smnsqty", 2}});
        // One more than the specimen's 2, so the row must drop to 1 and not vanish.
        place(20, 1, 5, 3);
        // Fill 1 of pot 10/1 is this specimen's only; fill 2 is shared; a
        // deleted event of the specimen names fill 3 alone.
        event(5, 1, QDate(2023, 1, 1), "*", {{"potcd", 10}, {"potno", 1}, {"fillno", 1}, {"multino", 4}});
        event(5, 1, QDate(2023, 6, 1), "*", {{"potcd", 10}, {"potno", 1}, {"fillno", 2}});
        deleted("spevents",
                event(5, 1, QDate(2022, 1, 1), "*", {{"potcd", 10}, {"potno", 1}, {"fillno", 3}}));
        event(5, 2, QDate(2023, 6, 1), "*", {{"potcd", 10}, {"potno", 1}, {"fillno", 2}});
        for (int fill = 1; fill <= 3; ++fill) {
            add("potfills", {{"potcd", 10}, {"potno", 1}, {"fillno", fill}, {"fillde", "mix"}});
            add("potpics", {{"potcd", 10}, {"potno", 1}, {"fillno", fill}, {"picno", fill}});
        }
        // Row 4 belongs to the event of fill 1 above. Row 5 is named by no event of the specimen
        // and must stay.
        add("multipot", {{"multino", 4}, {"potcd", 10}, {"potno", 1}, {"fillno", 1}, {"potqty", 1}});
        add("multipot", {{"multino", 5}, {"potcd", 10}, {"potno", 2}, {"fillno", 1}, {"potqty", 1}});
        add("tasktodo", {{"plantno", 5}, {"specimenno", 1}, {"taskno", 3}});
        add("tasktodo", {{"plantno", 5}, {"specimenno", 2}, {"taskno", 3}});
        add("spechist", {{"plantno", 5}, {"specimenno", 1}});
    }
};
struct SpecimenDelete : ::testing::Test, Deleting {};

TEST_F(SpecimenDelete, TheCascadeTakesWhatOnlyTheSpecimenUses)
{
    prompter.answer(Answer::No, "Do you wish to delete this Specimen?");
    // Answering No leaves everything in place, so the same specimen can be deleted in the second
    // half.
    EXPECT_FALSE(deleteSpecimen(s, prompter, loaded(recno)).saved);
    EXPECT_EQ(count("specimen"), 1);

    prompter.answer(Answer::Yes, "Do you wish to delete this Specimen?")
        .expectMessage("This specimen has been Deleted");
    EXPECT_TRUE(deleteSpecimen(s, prompter, loaded(recno)).saved);
    EXPECT_EQ(count("specimen"), 0);
    // The specimen was the last member of batch 7, so the batch goes, and its task link with it.
    EXPECT_EQ(count("batches"), 0);
    EXPECT_EQ(count("taskbtch"), 0);
    EXPECT_EQ(qtyIn(20, 1, 5), 1);
    EXPECT_EQ(count("spevents"), 1);
    EXPECT_EQ(count("spevents", "deleted = 0 AND specimenno = 2"), 1);
    EXPECT_EQ(count("potfills", "deleted = 0"), 1);
    // Fill 2 stays because an event of specimen 2 still names it. Fill 1 goes with the specimen,
    // and so does fill 3, which just a deleted event named.
    EXPECT_EQ(count("potfills", "deleted = 0 AND fillno = 2"), 1);
    EXPECT_EQ(count("potpics", "deleted = 0 AND fillno = 2"), 1);
    EXPECT_EQ(count("potpics"), 1);
    EXPECT_EQ(count("multipot", "deleted = 0 AND multino = 5"), 1);
    EXPECT_EQ(count("multipot"), 1);
    EXPECT_EQ(count("tasktodo"), 1);
    EXPECT_EQ(count("spechist"), 1); // history rows stay
}

TEST_F(SpecimenDelete, ABatchWithAnotherMemberStays)
{
    // A second live member of batch 7 is enough to keep the batch and its task link.
    specimen(5, 2, "B", {{"batchno", 7}});
    prompter.answer(Answer::Yes).expectMessage("Deleted");
    deleteSpecimen(s, prompter, loaded(recno));
    EXPECT_EQ(count("batches"), 1);
    EXPECT_EQ(count("taskbtch"), 1);
}

TEST_F(SpecimenDelete, TheCascadeIsAllOrNothing)
{
    const int writes = failAtEachStep(db(), writtenTables(), [&] {
        // deleteSpecimenRows is called directly here, without questions, inside a transaction held
        // by the caller. If a step throws, commit is not reached and the rows must all come back.
        db::Transaction tx(db());
        deleteSpecimenRows(db(), recno);
        tx.commit();
    });
    // A lower bound, so the test does not depend on the exact number of statements in the cascade.
    EXPECT_GE(writes, 8);
}

} // namespace
