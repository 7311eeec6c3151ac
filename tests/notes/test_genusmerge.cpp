/*
 * Checks the data gathered when a plant moves from one genus to another, and the joining of the
 * two sets of notes. genusMergeView reads plant names and notes of both sides from the database;
 * the carry functions work on plain strings.
 */
#include "notes/GenusNotesMerge.h"

#include "NotesFixture.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::notes;

namespace {

struct GenusMerge : test::NotesTest {
    GenusMerge()
    {
        genus(5, "Betula", {{"genusrem", "Birches"}, {"culture", "Any soil"}, {"proponotes", "Seed"}});
        plant(1, 5, "Betula", {{"species", "pendula"}, {"speciescd", 2}});
        plant(2, 5, "Betula",
              {{"species", "utilis"}, {"speciescd", 3}, {"cultivar", "Doorenbos"}, {"colour", "White"}});
        plant(3, 5, "Betula", {{"species", "nana"}, {"speciescd", 1}});
        genus(9, "Alnus", {{"genusrem", "Alders"}});
        plant(4, 9, "Alnus", {{"species", "glutinosa"}});
    }
    GenusMergeRequest move(qint64 plantno, qint64 to) const
    {
        // The old genus is fixed at 5, Betula; the new name is handed in ready-made and appears in
        // the list as it stands.
        return {5, plantno, to, "Alnus utilis 'Doorenbos'"};
    }
};

TEST_F(GenusMerge, ListsTheOldGenusOtherPlantsAndTheMovedPlantAboveTheNewGenusPlants)
{
    const GenusMergeView v = genusMergeView(db(), move(2, 9));
    // The gcxsc order: species 1, 2, 3.
    EXPECT_EQ(v.oldPlants, (QStringList{"Betula nana", "Betula pendula"}));
    const QString dashes = " " + QString(51, '-');
    EXPECT_EQ(v.newPlants, (QStringList{" NEW NAME FOR PLANT BEING EDITED", "Alnus utilis 'Doorenbos'",
                                        dashes, " Plus any plants which follow", dashes, "Alnus glutinosa"}));
    EXPECT_EQ(v.oldNotes, (GenusNotesTexts{"Birches", "Any soil", "Seed"}));
    EXPECT_EQ(v.newNotes, (GenusNotesTexts{"Alders", "", ""}));
}

TEST_F(GenusMerge, EdgeCasesOfTheLists)
{
    db().exec("UPDATE plants SET deleted = 1 WHERE plantno IN (1, 3)");
    // The only plant of its genus moving to a genus without plants or notes row.
    const GenusMergeView v = genusMergeView(db(), move(2, 11));
    EXPECT_EQ(v.oldPlants, QStringList{"None"});
    // Four fixed lines and the moved plant's name; an empty new genus adds no None line.
    EXPECT_EQ(v.newPlants.size(), 5);
    EXPECT_EQ(v.newNotes, GenusNotesTexts{});
}

TEST(GenusMergeTexts, EndAndBeginningJoinWithACarriageReturn)
{
    EXPECT_EQ(carriedAtEnd("Old", "New"), "New\rOld");
    EXPECT_EQ(carriedAtBeginning("Old", "New"), "Old\rNew");
    // The carriage return is put in even when the new notes are empty.
    EXPECT_EQ(carriedAtEnd("Old", ""), "\rOld");
    // Each call adds the text again: carrying Old twice gives it twice.
    EXPECT_EQ(carriedAtEnd("Old", carriedAtEnd("Old", "")), "\rOld\rOld");
}

} // namespace
