/*
 * Plays through the screen that offers to carry a genus' notes along when a plant is renamed into
 * another genus. Each test hands merge a script of clicks and checks, which runs while the screen
 * is open and has to end it by saving or escaping. What the user decided comes back as a result
 * for the caller.
 */
#include "NotesScreenFixture.h"
#include "notes/screens/GenusNotesMergeContract.h"

#include <QPushButton>

namespace mb::test {
namespace {

// Plant 1 moves from Rosa (5) to Malus (7); Rosa keeps plant 2.
struct GenusMerge : NotesScreenTest {
    GenusMerge()
    {
        add("gendata", {{"genuscd", 5},
                        {"genus", "Rosa"},
                        {"genusrem", "Roses"},
                        {"culture", "Sun"},
                        {"proponotes", "Cuttings"}});
        add("plants", {{"plantno", 1}, {"genuscd", 5}, {"genus", "Rosa"}, {"species", "gallica"}});
        add("plants",
            {{"plantno", 2}, {"genuscd", 5}, {"genus", "Rosa"}, {"species", "canina"}, {"colour", "Pink"}});
        // Genus 7 has a plant but no gendata row, so its texts start empty and any row found later
        // must have been written by the screen.
        add("plants", {{"plantno", 3}, {"genuscd", 7}, {"genus", "Malus"}, {"species", "domestica"}});
    }
    GenusNotesMergeContract::Result merge(std::function<void(Screen&)> act)
    {
        // Registered before openChild, which runs the screen and returns its result.
        whenOpen("ZK100S08", std::move(act));
        return host->openChild<GenusNotesMergeContract>(QStringLiteral("XXXX"),
                                                        {1, 5, 7, "Malus gallica", "Malus"});
    }
    static NotesBox* box(Screen& s, const char* name) { return widget<NotesBox>(&s, name); }
};

TEST_F(GenusMerge, TheTextsCarriedOverGoBackToTheRenameAndNothingIsWritten)
{
    const QString dashes = " " + QString(51, '-');
    const auto r = merge([&](Screen& m) {
        // Plant 1 is on its way out, so just the plant that stays is listed, its colour in
        // brackets.
        EXPECT_EQ(texts(widget<QListWidget>(&m, "pts1x")), QStringList{"Rosa canina (Pink)"});
        EXPECT_EQ(texts(widget<QListWidget>(&m, "pts2x")),
                  (QStringList{" NEW NAME FOR PLANT BEING EDITED", "Malus gallica", dashes,
                               " Plus any plants which follow", dashes, "Malus domestica"}));
        EXPECT_EQ(box(m, "genusrem1")->storedText(), "Roses");
        EXPECT_EQ(box(m, "genusrem2")->storedText(), ""); // Malus has no genus row
        click(&m, "gAddEnd");
        click(&m, "gAddEnd");
        // Each click adds a line break and the text again, even when the box was empty or already
        // holds it.
        EXPECT_EQ(box(m, "genusrem2")->storedText(), "\rRoses\rRoses");
        click(&m, "cAddBeg");
        // Drops the first addition. Without it the box would end as "Sun\rSun\r".
        click(&m, "cReset");
        click(&m, "cAddBeg");
        EXPECT_EQ(box(m, "Culture2")->storedText(), "Sun\r");
        click(&m, "pAddEnd");
        click(&m, "gReset"); // that box only
        click(&m, "savechgs");
    });
    EXPECT_TRUE(r.goon);
    EXPECT_EQ(r.genusrem, "");
    EXPECT_EQ(r.culture, "Sun\r");
    EXPECT_EQ(r.proponotes, "\rCuttings");
    EXPECT_EQ(get("SELECT count(*) FROM gendata WHERE genuscd = 7").toInt(), 0);

    const auto aborted = merge([](Screen& m) {
        click(&m, "gAddEnd");
        click(&m, "ESCAPE");
    });
    EXPECT_FALSE(aborted.goon);
}

TEST_F(GenusMerge, ThePlantTheRenameNamesIsShownWhateverPlantIsInHand)
{
    // A plant of the target genus, so a screen that read the session's plant instead of its
    // arguments would show the wrong lists.
    current(3); // Malus domestica
    merge([](Screen& m) {
        EXPECT_EQ(texts(widget<QListWidget>(&m, "pts1x")), QStringList{"Rosa canina (Pink)"});
        EXPECT_EQ(texts(widget<QListWidget>(&m, "pts2x")).last(), "Malus domestica");
        EXPECT_EQ(box(m, "genusrem1")->storedText(), "Roses");
        EXPECT_EQ(box(m, "culture1")->storedText(), "Sun");
        click(&m, "ESCAPE");
    });
    EXPECT_EQ(session.plant("plantno").toLongLong(), 3);
}

TEST_F(GenusMerge, TheOnlyPlantOfItsGenusLeavesNone)
{
    // The rows stay in the table but count as gone. The second list loses "Malus domestica" and
    // keeps its five fixed rows.
    db().exec("UPDATE plants SET deleted = 1 WHERE plantno IN (2, 3)");
    merge([](Screen& m) {
        EXPECT_EQ(texts(widget<QListWidget>(&m, "pts1x")), QStringList{"None"});
        EXPECT_EQ(widget<QListWidget>(&m, "pts2x")->count(), 5);
        click(&m, "ESCAPE");
    });
}

} // namespace
} // namespace mb::test
