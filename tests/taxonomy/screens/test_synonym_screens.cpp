/*
 * Drives the synonyms screen and the screen for typing a synonym name as a user would, and
 * compares what they show with what they write to plants and synonyms. The tests queue menu
 * choices, prompt answers and the plant finder's result before a screen opens, because the clicks
 * that need them happen inside the callback that runs while it is open. A link is seen in three
 * places: the list on the screen, the state kind with its check boxes, and the synonym flag of the
 * plant that counts as the synonym. The result a closed screen hands back is checked last.
 */
#include "TaxonomyScreenFixture.h"
#include "plantdata/CurrentPlant.h"
#include "taxonomy/screens/SynonymScreens.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace mb::test {
namespace {

using taxonomy::SynonymNameScreen;
using taxonomy::SynonymsScreen;
using Kind = taxonomy::SynonymState::Kind;

// Plants 1 (palmatum) and 2 (polymorphum) share genus 10, so either can be linked to the other.
// Only palmatum has a specdata row, which is why the typing screen offers it alone.
struct SynonymScreens : TaxonomyScreenTest {
    SynonymScreens()
    {
        add("gendata", {{"genuscd", 10}, {"genus", "Acer"}});
        add("specdata", {{"genuscd", 10}, {"speciescd", 2}, {"species", "palmatum"}});
        add("plants",
            {{"plantno", 1}, {"genuscd", 10}, {"genus", "Acer"}, {"speciescd", 2}, {"species", "palmatum"}});
        add("plants", {{"plantno", 2},
                       {"genuscd", 10},
                       {"genus", "Acer"},
                       {"speciescd", 3},
                       {"species", "polymorphum"}});
    }
    // The plant finder hands back `plantno`.
    void finderGives(qint64 plantno)
    {
        // The chosen plant goes back twice, as a one-element list in tempPlants and as newplantno,
        // with code 1. The arguments are ignored, so the same plant comes back whatever the screen
        // asked for.
        opener.standIn("ZK100S00", [plantno](const QVariantMap&, Screen&) {
            ChildResult r;
            r.code = 1;
            r.values.insert("tempPlants", QVariantList{plantno});
            r.values.insert("newplantno", plantno);
            return r;
        });
    }
    // Runs act while the screen is open and returns what the screen handed back on closing, so
    // checks on widgets belong inside act and checks on the result after it.
    ChildResult synonyms(qint64 plantno, std::function<void(Screen&)> act)
    {
        return open(SynonymsScreen::kName, {{"plantno", plantno}}, std::move(act));
    }
    // The cast is unchecked: pass only the screen that synonyms() opened, not the typing screen.
    static Kind state(Screen& s) { return static_cast<SynonymsScreen&>(s).state(); }
    // Reads the stored flag rather than the screen, so it shows what was really written.
    bool flagged(qint64 plantno) const
    {
        return get("SELECT synonym FROM plants WHERE plantno = ?", {plantno}).toBool();
    }
};

TEST_F(SynonymScreens, AFoundSynonymAndATypedOneAreListedAndRemoved)
{
    finderGives(2);
    // The choices are used up in order: the first click on cmdAddSyn goes to the finder, the
    // second to the typing screen.
    menu.choose("Find in MY Database or Master Database").choose("Type a Synonym name");
    prompter.answer(Answer::Yes, "Remove the selected Synonym ?");
    // Set up before the synonyms screen opens, since the typing screen appears nested inside the
    // second click on cmdAddSyn.
    whenOpen(SynonymNameScreen::kName, [&](Screen& t) {
        EXPECT_EQ(widget<QLineEdit>(&t, "PLname")->text(), "Acer");
        // Capitals still find palmatum, so the match ignores case. The list ends with an extra row
        // that closes it and is not a species.
        typeText(&t, "Species", "PA");
        auto* arx = widget<QListWidget>(&t, "arx");
        ASSERT_TRUE(arx->isVisible());
        EXPECT_EQ(texts(arx), (QStringList{"palmatum", "   ( Click to close this window )"}));
        clickRow(arx, 0);
        EXPECT_EQ(widget<QLineEdit>(&t, "PLname")->text(), "Acer palmatum");
        // Overwrites the picked name with one that no plant here carries, so the link made by
        // cmdUse rests on the typed text alone.
        widget<QLineEdit>(&t, "PLname")->setText("Acer dissectum");
        click(&t, "cmdUse");
    });
    const ChildResult r = synonyms(1, [&](Screen& s) {
        EXPECT_EQ(state(s), Kind::Neither);
        EXPECT_FALSE(widget<QListWidget>(&s, "SYNSx")->isVisible());
        click(&s, "chkHasSyn");
        ASSERT_TRUE(widget<QPushButton>(&s, "cmdAddSyn")->isVisible());
        click(&s, "cmdAddSyn");
        EXPECT_EQ(state(s), Kind::HasSynonyms);
        // The flag goes on the linked plant, not on plant 1, whose screen is open.
        EXPECT_TRUE(flagged(2));
        click(&s, "cmdAddSyn");
        auto* list = widget<QListWidget>(&s, "SYNSx");
        EXPECT_EQ(texts(list), (QStringList{"Acer polymorphum", "Acer dissectum"}));
        EXPECT_TRUE(widget<QLabel>(&s, "lblAccepted")->isVisible());
        // Row 0 is the link to plant 2. Removing it must clear that plant's flag again and leave
        // the typed name in the list.
        clickRow(list, 0);
        click(&s, "cmdRemSyn");
        EXPECT_FALSE(flagged(2));
        EXPECT_EQ(texts(list), QStringList{"Acer dissectum"});
        // Leaving by cmdOK gives goon true; leaving by cmdClose gives false, as
        // TheCheckBoxesKeepTheStoredState shows.
        click(&s, "cmdOK");
    });
    EXPECT_TRUE(resultOf<SynonymsContract>(r, session).goon);
}

// Plant 3 (Betula) is the session's current plant while the screen shows plant 1 (Acer). What the
// finder is given has to come from the plant shown, for synonyms and accepted names alike.
TEST_F(SynonymScreens, TheFinderStartsOnTheGenusOfThePlantShownNotTheOneInHand)
{
    add("gendata", {{"genuscd", 11}, {"genus", "Betula"}});
    add("plants", {{"plantno", 3}, {"genuscd", 11}, {"genus", "Betula"}, {"speciescd", 1}});
    // Another screen's plant in hand.
    plantdata::makePlantCurrent(session, 3);
    const struct {
        const char* tick;
        const char* button;
        const char* menuLine; // the line chosen first; none goes straight to the finder
    } cases[] = {{"chkHasSyn", "cmdAddSyn", "Find in MY Database or Master Database"},
                 {"chkIsSyn", "cmdAddAcc", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Neither starting value is one the screen would send, so a finder that never opened fails
        // the checks below.
        QString genus = QStringLiteral("none");
        qint64 sizes = -1;
        opener.standIn("ZK100S00", [&](const QVariantMap& args, Screen&) {
            genus = args.value("genus").toString();
            sizes = args.value("sizesPlantno").toLongLong();
            // An empty result picks no plant, so no link is made and the second case starts from
            // the same data as the first.
            return ChildResult{};
        });
        // Queued just for the button that brings up the menu; cmdAddAcc goes straight to the
        // finder and would leave the choice unused.
        if (c.menuLine)
            menu.choose(c.menuLine);
        synonyms(1, [&](Screen& s) {
            click(&s, c.tick);
            click(&s, c.button);
            click(&s, "cmdClose");
        });
        EXPECT_EQ(genus, "Acer");
        EXPECT_EQ(sizes, 1) << "a species added there takes the shown plant's sizes";
    }
    // Opening the screen for plant 1 must not replace the plant the session holds.
    EXPECT_EQ(session.plant("plantno").toLongLong(), 3);
}

TEST_F(SynonymScreens, TheCheckBoxesKeepTheStoredState)
{
    // One stored row is enough to make plant 1 a plant with synonyms, which fixes the boxes until
    // that row goes.
    add("synonyms", {{"plantno", 1}, {"synplantno", 2}});
    prompter.expectMessage("When Synonyms are removed, this checkbox can be checked")
        .expectMessage("When Synonyms are removed, this checkbox will be un-checked automatically");
    const ChildResult r = synonyms(1, [&](Screen& s) {
        // The click would tick this box, but the screen explains itself and puts both boxes back
        // to match the stored link.
        click(&s, "chkIsSyn");
        EXPECT_TRUE(widget<QCheckBox>(&s, "chkHasSyn")->isChecked());
        EXPECT_FALSE(widget<QCheckBox>(&s, "chkIsSyn")->isChecked());
        click(&s, "chkHasSyn");
        EXPECT_TRUE(widget<QCheckBox>(&s, "chkHasSyn")->isChecked());
        click(&s, "cmdClose");
    });
    EXPECT_FALSE(resultOf<SynonymsContract>(r, session).goon);
}

// The reverse direction: plant 2 is on the screen and the finder supplies plant 1 as its accepted
// name, so this time the flag lands on the plant shown.
TEST_F(SynonymScreens, AnAcceptedNameTurnsThePlantIntoASynonymAndBack)
{
    finderGives(1);
    prompter.answer(Answer::Yes, "Remove this Accepted Name?");
    synonyms(2, [&](Screen& s) {
        click(&s, "chkIsSyn");
        ASSERT_TRUE(widget<QPushButton>(&s, "cmdAddAcc")->isEnabled());
        click(&s, "cmdAddAcc");
        EXPECT_EQ(state(s), Kind::IsSynonym);
        EXPECT_EQ(texts(widget<QListWidget>(&s, "SYNSx")), QStringList{"Acer palmatum"});
        EXPECT_TRUE(flagged(2));
        // While the plant is itself a synonym, it cannot be given synonyms of its own.
        EXPECT_FALSE(widget<QPushButton>(&s, "cmdAddSyn")->isEnabled());
        click(&s, "cmdRemAcc");
        EXPECT_EQ(state(s), Kind::Neither);
        // With its one accepted name gone, the plant falls back to neither kind, and the flag
        // checked at the end is cleared too.
        EXPECT_TRUE(widget<QCheckBox>(&s, "chkNeither")->isChecked());
        click(&s, "cmdClose");
    });
    EXPECT_FALSE(flagged(2));
}

TEST_F(SynonymScreens, SelfLinksAreRefusedAndAnIncompleteDefinitionIsShown)
{
    finderGives(1);
    // The flag is set without a row in synonyms, which is the incomplete definition reported when
    // the screen opens. The plant still counts as a synonym, so cmdAddAcc is enabled to complete
    // it.
    db().exec("UPDATE plants SET synonym = 1 WHERE plantno = 1");
    menu.choose("Find in MY Database or Master Database");
    prompter.expectMessage("Definition is incomplete").expectMessage("A plant cannot be a synonym of itself");
    synonyms(1, [&](Screen& s) {
        EXPECT_TRUE(widget<QCheckBox>(&s, "chkIsSyn")->isChecked());
        EXPECT_TRUE(widget<QPushButton>(&s, "cmdAddAcc")->isEnabled());
        click(&s, "chkHasSyn");
        // The finder gives back plant 1, the plant on the screen, so the link is refused and no
        // row is written.
        click(&s, "cmdAddSyn");
        EXPECT_EQ(get("SELECT count(*) FROM synonyms").toInt(), 0);
        click(&s, "cmdClose");
    });
}

TEST_F(SynonymScreens, TheTypingScreenAsksBeforeClosingUnsavedAndRefusesABlankName)
{
    // The replies follow the steps below: the blank name is refused at cmdUse, No answers the quit
    // chain, and Yes answers the final close.
    prompter.expectMessage("Synonym name cannot be blank")
        .answer(Answer::No, "Your changes have not been saved")
        .answer(Answer::Yes, "Your changes have not been saved");
    const ChildResult r = open(SynonymNameScreen::kName, {{"plantno", 1}}, [&](Screen& t) {
        // Emptying the box that was filled with the genus is what counts as the unsaved change.
        widget<QLineEdit>(&t, "PLname")->clear();
        click(&t, "cmdUse");
        t.quitChain(QuitChain::program); // asked while the program's chain runs
        EXPECT_TRUE(t.isVisible());
        // Answering No must also reset the quitting state, or the screen would still act as part
        // of a chain that has been stopped.
        EXPECT_EQ(t.quitting(), QuitChain::none);
        t.close();
    });
    EXPECT_EQ(r.code, QDialog::Rejected);
    EXPECT_EQ(get("SELECT count(*) FROM synonyms").toInt(), 0);
    // Nothing was edited this time, so cmdDone closes the screen without a question, and no answer
    // is queued for one.
    open(SynonymNameScreen::kName, {{"plantno", 1}}, [&](Screen& t) { click(&t, "cmdDone"); });
}

} // namespace
} // namespace mb::test
