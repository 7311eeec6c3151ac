/*
 * Exercises adding, changing and deleting photographers and locations, and the numbering that
 * adding relies on. Each test builds a People fixture, writes rows straight into the tables,
 * scripts messages and answers in the order the calls will raise them, and then calls the
 * functions under test. Results are read back from the tables, and the prompter's failures() at
 * the end shows whether the prompts went as scripted.
 */
#include "photostore/PhotoPeople.h"

#include "Support.h"
#include "support/FailingWrite.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::photostore;
using mb::test::OpenedFolders;

namespace {

// Made as a local object instead of a gtest fixture class, so a test can build a fresh one for
// each case of a loop.
struct People : OpenedFolders {
    ScriptedPrompter p;
    // Returns the record number, which the calls under test take, not the key, which is what
    // picheads.picowner holds. A deleted photographer is added like the others and then marked, so
    // its row and key stay in the table.
    qint64 photographer(qint64 key, const QString& name, bool deleted = false)
    {
        const qint64 r = add("photogrs", {{"picowner", key}, {"picownerna", name}, {"piccredits", "c"}});
        if (deleted)
            db().markDeleted("photogrs", r);
        return r;
    }
    qint64 photo(qint64 picno, qint64 owner, qint64 location = 0)
    {
        return add("picheads",
                   {{"picno", picno}, {"picowner", owner}, {"locationno", location}, {"oleflag", "L"}});
    }
};

} // namespace

TEST(PhotoPeople, KeysCountDeletedRowsAndStopAt9999)
{
    const struct {
        const char* what;
        QVector<std::pair<qint64, bool>> rows; // key, deleted
        qint64 next;
    } cases[] = {
        {"an empty table starts at 1", {}, 1},
        {"5 deleted still counts", {{1, false}, {2, false}, {3, false}, {4, false}, {5, true}}, 6},
        {"only deleted rows", {{7, true}}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        People f;
        for (const auto& [key, deleted] : c.rows)
            f.photographer(key, QString("P%1").arg(key), deleted);
        // The highest key counts even when its row is deleted: keys 1 to 5 with 5 deleted give 6,
        // not a second 5. The add below must then use that same number.
        EXPECT_EQ(nextPeopleKey(f.db(), PeopleKind::Photographer), c.next);
        const qint64 rec = addPeople(f.s, f.p, PeopleKind::Photographer, {"New one", "credit"});
        ASSERT_GT(rec, 0);
        EXPECT_EQ(readPeopleRow(f.db(), PeopleKind::Photographer, rec).key, c.next);
    }

    People f;
    f.photographer(3, "Low");
    // The top key sits on a deleted row and still blocks adding, since the next key would be
    // 10000.
    f.db().markDeleted("photogrs", f.photographer(9999, "Top"));
    f.p.expectMessage("Cannot add any more photographers (max 9999 have already been added)");
    EXPECT_EQ(addPeople(f.s, f.p, PeopleKind::Photographer, {"Another", "credit"}), 0);
    EXPECT_EQ(f.db().scalar("SELECT count(*) FROM photogrs WHERE deleted = 0").toInt(), 1)
        << "deleted rows stay hidden after the refusal";
    f.db().insert("locatns", {{"locationno", 9999}, {"locationna", "Far"}});
    f.p.expectMessage("Cannot add any more Locations (max 9999 have already been added)");
    EXPECT_EQ(addPeople(f.s, f.p, PeopleKind::Location, {"Near", "text"}), 0);
    EXPECT_TRUE(f.p.failures().isEmpty()) << f.p.failures().join('\n').toStdString();
}

TEST(PhotoPeople, NamesAreUniqueCaseAndOuterBlanksAside)
{
    People f;
    const qint64 anne = f.photographer(1, "Anne Smith");
    f.photographer(2, "Old Name", true);
    // The first three messages go with the refused adds below, the last two with the refused
    // changes of Bob. A blank name is worded differently for an add and for a change.
    f.p.expectMessage("Owner name cannot be blank")
        .expectMessage("Enter text in the Photo credits field")
        .expectMessage("A photographer with this name already exists")
        .expectMessage("Photographer name cannot be blank")
        .expectMessage("A photographer with this name already exists");
    EXPECT_EQ(addPeople(f.s, f.p, PeopleKind::Photographer, {"  ", "c"}), 0);
    EXPECT_EQ(addPeople(f.s, f.p, PeopleKind::Photographer, {"Bob", "  "}), 0);
    EXPECT_EQ(addPeople(f.s, f.p, PeopleKind::Photographer, {"  anne SMITH ", "c"}), 0);
    EXPECT_GT(addPeople(f.s, f.p, PeopleKind::Photographer, {"Old Name", "c"}), 0)
        << "a deleted name is free";

    const qint64 bob = addPeople(f.s, f.p, PeopleKind::Photographer, {"Bob", "c"});
    EXPECT_EQ(changePeople(f.s, f.p, PeopleKind::Photographer, bob, "Bob", {"", "c"}), 0);
    EXPECT_EQ(changePeople(f.s, f.p, PeopleKind::Photographer, bob, "Bob", {"ANNE smith", "c"}), 0);
    EXPECT_EQ(changePeople(f.s, f.p, PeopleKind::Photographer, anne, "Anne Smith", {"ANNE SMITH", "c2"}),
              anne)
        << "its own name in other capitals";
    EXPECT_EQ(readPeopleRow(f.db(), PeopleKind::Photographer, anne).entry.name, "ANNE SMITH");

    f.p.expectMessage("Location cannot be blank")
        .expectMessage("A Location with this description already exists");
    const qint64 wall = addPeople(f.s, f.p, PeopleKind::Location, {"Walled garden", "text", 4});
    EXPECT_EQ(readPeopleRow(f.db(), PeopleKind::Location, wall).entry.grno, 4);
    EXPECT_EQ(addPeople(f.s, f.p, PeopleKind::Location, {" ", "text"}), 0);
    EXPECT_EQ(addPeople(f.s, f.p, PeopleKind::Location, {"WALLED GARDEN", "text"}), 0);
    EXPECT_EQ(offeredText(PeopleKind::Location, " Walled garden "), "Location:- Walled garden");
    EXPECT_EQ(offeredText(PeopleKind::Photographer, "Bob"), "Photographer:- Bob");
    EXPECT_TRUE(f.p.failures().isEmpty()) << f.p.failures().join('\n').toStdString();
}

TEST(PhotoPeople, DeleteAfterCalculateClearsExactlyTheCollectedPhotos)
{
    People f;
    const qint64 anne = f.photographer(1, "Anne");
    const qint64 p1 = f.photo(1, 1), p2 = f.photo(2, 1);
    f.photo(3, 2);
    // The entry as it was opened. Passing it twice tells deletePeople that nothing was edited.
    const PeopleEntry at{"Anne", "c"};
    f.p.expectMessage("Do NOT change a profile before attempting to delete a record")
        .expectMessage("Press the Calculate button, then try Delete again");
    // This call has both a changed name and no collected list, and the change is what gets
    // reported, so that check comes first.
    EXPECT_FALSE(deletePeople(f.s, f.p, PeopleKind::Photographer, anne, at, {"Anne2", "c"}, nullptr));
    EXPECT_FALSE(deletePeople(f.s, f.p, PeopleKind::Photographer, anne, at, {"Anne  ", "c"}, nullptr))
        << "trailing blanks do not count as a change";

    const QVector<qint64> collected = collectPeoplePhotos(f.db(), PeopleKind::Photographer, anne);
    EXPECT_EQ(collected, (QVector<qint64>{p1, p2}));
    const qint64 p4 = f.photo(4, 1); // added after Calculate: not collected, not cleared
    // The question counts the collected list, 2, although three photos are linked by now.
    // Answering No leaves all three linked.
    f.p.answer(Answer::No, "There are 2 photos linked to this photographer");
    EXPECT_FALSE(deletePeople(f.s, f.p, PeopleKind::Photographer, anne, at, at, &collected));
    EXPECT_EQ(f.db().scalar("SELECT count(*) FROM picheads WHERE picowner = 1").toInt(), 3);

    const int writes = test::failAtEachStep(f.db(), {"picheads", "photogrs"}, [&] {
        // Scripted inside the lambda so that each run of it has its own Yes.
        f.p.answer(Answer::Yes);
        ASSERT_TRUE(deletePeople(f.s, f.p, PeopleKind::Photographer, anne, at, at, &collected));
    });
    // Two collected photos and the photographer's own row make 3 writes.
    EXPECT_EQ(writes, 3);
    // With one photo left the text is just its record number. A second one left over would give a
    // text with a comma, which converts to 0 and fails the comparison.
    EXPECT_EQ(f.db().scalar("SELECT group_concat(recno) FROM picheads WHERE picowner = 1").toLongLong(), p4);
    EXPECT_EQ(f.db().scalar("SELECT deleted FROM photogrs WHERE recno = ?", {anne}).toInt(), 1);

    // Nothing collected: no question.
    const qint64 bob = f.photographer(5, "Bob");
    // An empty list is not the same as null: it says Calculate was run and found nothing, so the
    // delete may go ahead.
    const QVector<qint64> none = collectPeoplePhotos(f.db(), PeopleKind::Photographer, bob);
    EXPECT_TRUE(deletePeople(f.s, f.p, PeopleKind::Photographer, bob, {"Bob", "c"}, {"Bob", "c"}, &none));
    EXPECT_TRUE(f.p.failures().isEmpty()) << f.p.failures().join('\n').toStdString();
}
