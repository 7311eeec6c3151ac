/*
 * Works the accession style, specimen split, batch split, new cultivar and plant move screens
 * through their widgets, then reads the database back to see what was written. A test either runs
 * a screen directly by its contract, with a lambda that plays the user, or opens a specimen
 * profile and reaches the child screen from there. Expected messages and answers are given to the
 * prompter before the click that raises them, so the order of those two lines matters. Refusals
 * are provoked one after another in a single run, and the last click is the one that succeeds or
 * closes the screen.
 */
#include "ProfileFixture.h"

#include "frame/HelpTexts.h"
#include "specimens/Accession.h"
#include "specimens/SpecimenRecord.h"
#include "specimens/screens/AccessionStyleScreen.h"
#include "specimens/screens/BatchSplitScreen.h"
#include "specimens/screens/NewCultivarScreen.h"
#include "specimens/screens/PlantMoveScreen.h"
#include "specimens/screens/SpecimenSplitScreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>

using namespace mb;
using namespace mb::specimens;
using namespace mb::test;

namespace {

struct SpecimenScreens : ProfileTest {
    SpecimenScreens()
    {
        opener.runReal(AccessionStyleScreen::kName, AccessionStyleScreen::factory());
        opener.runReal(SpecimenSplitScreen::kName, SpecimenSplitScreen::factory());
        opener.runReal(BatchSplitScreen::kName, BatchSplitScreen::factory());
        opener.runReal(NewCultivarScreen::kName, NewCultivarScreen::factory());
        opener.runReal(PlantMoveScreen::kName, PlantMoveScreen::factory());
    }
    // A profile opened on `recno` whose `act` opens a child: `child` drives it.
    void throughProfile(qint64 recno, const std::function<void(Screen&)>& act, const QString& childName,
                        const std::function<void(Screen&)>& child)
    {
        // This handler meets both the profile and its child, and the form name decides which
        // driver runs. The drivers are captured by value because the handler is stored in the
        // opener.
        opener.onOpen([=](Screen& screen) {
            const std::function<void(Screen&)> drive = screen.formName() == childName ? child : act;
            if (screen.formName() != childName && screen.formName() != SpecimenProfileScreen::kName)
                return;
            // The driver waits for the event loop, so it runs once the screen is up and not inside
            // the opening call. It is copied into the timer's lambda because the handler's local
            // is gone by then.
            QTimer::singleShot(0, &screen, [&screen, drive] {
                drive(screen);
                // A driver is expected to close its screen. One left open is recorded as a failure
                // and then ended by force, so that the test can go on to its remaining checks.
                if (screen.isVisible()) {
                    ADD_FAILURE() << screen.formName().toStdString() << " stayed open";
                    screen.setProperty("leaving", true);
                    screen.done(0);
                }
            });
        });
        SpecimenProfileContract::Args a;
        a.specimen = recno;
        caller.openChild<SpecimenProfileContract>(QStringLiteral("XXXX"), a);
        // An empty handler keeps these drivers from acting on screens opened later in the same
        // test.
        opener.onOpen({});
    }
    // Setting the index from code does not make Qt emit activated, which it keeps for a user's
    // choice, so the signal is sent by hand. An unknown text fails the assertion and leaves this
    // helper, but the calling lambda carries on.
    static void chooseRow(QWidget* root, const QString& name, const QString& text)
    {
        auto* box = widget<QComboBox>(root, name);
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        Q_EMIT box->activated(i);
    }
    // Types over the selected old value instead of calling setValue, so the box handles real key
    // presses. Typing 9 where a screen allows 4 therefore tests the limit as a user would meet it.
    static void setSpin(QWidget* root, const QString& name, int v)
    {
        auto* b = widget<QSpinBox>(root, name);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, QString::number(v));
    }
};

// ---- ZK100S22

TEST_F(SpecimenScreens, TheStyleScreenShowsTheRowAndAppliesOnlyWhatTheStyleUses)
{
    auto r = run<AccessionStyleContract>({}, [&](Screen& w) {
        EXPECT_EQ(widget<QComboBox>(&w, "STYLEx")->currentText(), "Marrowby Style");
        EXPECT_EQ(text(&w, "Example"), "2015-123456-003");
        EXPECT_FALSE(shown(&w, "ELT1"));
        chooseRow(&w, "STYLEx", "Botanical Garden Style");
        EXPECT_TRUE(shown(&w, "ELT1"));
        chooseRow(&w, "ELT1", "Acquisition No");
        EXPECT_EQ(widget<QComboBox>(&w, "ELT3")->currentText(), "CCYY");
        // The recommendation replaces the element choice made just above: the example now starts
        // with 2024, and elt1 is stored as Y.
        click(&w, "cmdRecommend");
        EXPECT_EQ(text(&w, "Example"), "2024-0123-003");
        // Alpha changes just the specimen part of the example: the third specimen goes from 003 to
        // C.
        chooseRow(&w, "ELT5", "Alpha");
        EXPECT_EQ(text(&w, "Example"), "2024-0123-C");
        click(&w, "cmdApply");
    });
    EXPECT_TRUE(r.stylechgd);
    AccessionStyle st = readAccessionStyle(db());
    EXPECT_EQ(st.accstyleno, 2);
    EXPECT_TRUE(st.alphasmncd);
    EXPECT_EQ(st.elt1, "Y");

    // Freestyle writes the style alone; Cancel writes nothing.
    r = run<AccessionStyleContract>({}, [&](Screen& w) {
        chooseRow(&w, "STYLEx", "Freestyle");
        EXPECT_EQ(text(&w, "Example"), "YouDecide-003");
        click(&w, "cmdApply");
    });
    st = readAccessionStyle(db());
    EXPECT_EQ(st.accstyleno, 3);
    // Still true from the Botanical Garden Style applied before, although the Freestyle example
    // showed 003 in digits. This is what shows that the other style settings were left as they
    // were.
    EXPECT_TRUE(st.alphasmncd);
    r = run<AccessionStyleContract>({}, [&](Screen& w) {
        chooseRow(&w, "STYLEx", "Marrowby Style");
        click(&w, "cmdCancel");
    });
    EXPECT_FALSE(r.stylechgd);
    EXPECT_EQ(readAccessionStyle(db()).accstyleno, 3);
}

// One handler serves two screens. The profile opens first and takes the lower path; its
// cmdGetStyle opens the style screen, which comes back through the same handler and takes the
// upper branch.
TEST_F(SpecimenScreens, AStyleAppliedFromTheProfileSuggestsANumberInIt)
{
    opener.onOpen([&](Screen& screen) {
        QTimer::singleShot(0, &screen, [&] {
            if (screen.formName() == AccessionStyleScreen::kName) {
                chooseRow(&screen, "STYLEx", "Botanical Garden Style");
                click(&screen, "cmdRecommend");
                chooseRow(&screen, "ELT5", "Alpha");
                click(&screen, "cmdApply");
                return;
            }
            QWidget* d = page(screen, 1);
            EXPECT_EQ(text(d, "GARDREF"), "2024-57-1");
            EXPECT_FALSE(shown(d, "AcqNo"));
            // The click returns after the style screen has been applied and closed, so the new
            // number can be read on the next line. The first specimen's suggestion goes from
            // 2024-57-1 to 2024-0001-A.
            click(d, "cmdGetStyle");
            EXPECT_EQ(text(d, "GARDREF"), "2024-0001-A");
            EXPECT_TRUE(shown(d, "AcqNo"));
            EXPECT_TRUE(shown(d, "smnSeqCd"));
            screen.setProperty("leaving", true);
            screen.done(0);
        });
    });
    SpecimenProfileContract::Args a;
    a.adding = true;
    a.plantno = 57;
    const auto r = caller.openChild<SpecimenProfileContract>(QStringLiteral("XXXX"), a);
    opener.onOpen({});
    // The profile was left without a click on any save button, yet it still reports the style
    // change, because the style screen had already stored it.
    EXPECT_TRUE(r.stylechgd);
}

// ---- ZK100S85

TEST_F(SpecimenScreens, SplitFromTheProfileCopiesPartOfTheSpecimenAndClosesIt)
{
    // Garden 20, area 1 holds 5 of plant 57, the same quantity as the specimen about to be split.
    fx.place(20, 1, 57, 5);
    const qint64 rec = fx.specimen(57, 1, "2024-57-1",
                                   {{"grno", 20},
                                    {"gnareacd", 1},
                                    {"smnsqty", 5},
                                    {"origincd", 4},
                                    {"showfrom", 2024},
                                    {"purchasedt", QDate(2024, 3, 1)}});
    throughProfile(
        rec, [&](Screen& p) { click(page(p, 1), "SPLIT"); }, SpecimenSplitScreen::kName,
        [&](Screen& w) {
            EXPECT_EQ(text(&w, "Gardref"), "2024-57-2");
            EXPECT_TRUE(widget<QLineEdit>(&w, "Gardref")->isReadOnly());
            EXPECT_TRUE(
                widget<QPlainTextEdit>(&w, "osmnDetails")->toPlainText().contains("Current Quantity: 5"));
            retype(&w, "qty2", "2");
            prompter.answer(Answer::Yes, "Quantity will be reduced from: 5 to 3");
            click(&w, "cmdAddSMN");
        });
    // The split takes 2 of 5 and leaves 3. Their sum is still the 5 recorded for the garden, so
    // that quantity must not move.
    EXPECT_EQ(readSpecimen(db(), rec)->smnsqty, 3);
    const qint64 added = fx.get("SELECT recno FROM specimen WHERE gardref = '2024-57-2'").toLongLong();
    ASSERT_GT(added, 0);
    EXPECT_EQ(readSpecimen(db(), added)->smnsqty, 2);
    EXPECT_EQ(fx.qtyIn(20, 1, 57), 5);
}

// The refusals come in the order of the checks: quantity, blank number, then duplicate number.
// Each step mends one fault and leaves the next, so changing the order of the checks changes the
// messages expected here.
TEST_F(SpecimenScreens, TheSpecimenSplitTestsItsNumberAndRaisesTheGardenToTheSum)
{
    fx.place(20, 1, 57, 5);
    const qint64 rec = fx.specimen(57, 1, "ACER-1", {{"grno", 20}, {"gnareacd", 1}, {"smnsqty", 5}});
    fx.specimen(60, 1, "PINE-1");
    const auto r = run<SpecimenSplitContract>({"Acer", "", rec}, [&](Screen& w) {
        // Under the free style the number comes empty: it is typed here.
        EXPECT_FALSE(widget<QLineEdit>(&w, "Gardref")->isReadOnly());
        retype(&w, "qty2", "0");
        prompter.expectMessage("Split Quantity must be 1 or more");
        click(&w, "cmdAddSMN");
        retype(&w, "qty2", "5");
        prompter.expectMessage("Reference cannot be blank");
        click(&w, "cmdAddSMN");
        // The lower-case pine-1 collides with PINE-1 of plant 60, so numbers are compared without
        // regard to case and across plants.
        retype(&w, "Gardref", "pine-1");
        prompter.expectMessage("This Accession No already already exists in this database");
        click(&w, "cmdAddSMN");
        retype(&w, "Gardref", "ACER-2");
        prompter.answer(Answer::Yes, "WARNING: Split quantity is SAME as original quantity");
        click(&w, "cmdAddSMN");
    });
    EXPECT_GT(r.splitRecno, 0);
    // Splitting off all 5 of 5 leaves the original at 1, not 0. The two specimens then add up to 1
    // + 5 = 6, more than the 5 recorded, and the garden quantity is raised to 6.
    EXPECT_EQ(readSpecimen(db(), rec)->smnsqty, 1);
    EXPECT_EQ(readSpecimen(db(), r.splitRecno)->smnsqty, 5);
    EXPECT_EQ(fx.qtyIn(20, 1, 57), 6);
}

TEST_F(SpecimenScreens, TheSplitHelpTextIsSavedInTheLanguageShownAndOnlyByADeveloper)
{
    const qint64 rec = fx.specimen(57, 1, "ACER-1", {{"smnsqty", 3}});
    // The message row is created first and then given a text for each language; the flag true
    // selects the second one, kept in omesage.
    help::createMessage(s().system(), SpecimenSplitScreen::kHelpCode, 1);
    help::saveText(s().system(), SpecimenSplitScreen::kHelpCode, "English help", false, {});
    help::saveText(s().system(), SpecimenSplitScreen::kHelpCode, "Autre aide", true, {});
    run<SpecimenSplitContract>({"Acer", "ACER-2", rec}, [&](Screen& w) {
        typeText(&w, "mesage", " more");
        EXPECT_FALSE(shown(&w, "cmdSaveHelp"));
        click(&w, "cmdClose");
    });
    // The same screen is run again with this flag set, so the missing save button in the first run
    // can be put down to the flag and not to the edit.
    s().hollisfernguy = true;
    run<SpecimenSplitContract>({"Acer", "ACER-2", rec}, [&](Screen& w) {
        // The words typed in the first run were never saved, so the stored text comes back
        // unchanged.
        EXPECT_EQ(widget<QPlainTextEdit>(&w, "mesage")->toPlainText(), "English help");
        // Shown in the other language, the text saved is that language's.
        w.switchLanguage();
        ASSERT_TRUE(w.altlang());
        typeText(&w, "mesage", "Nouvelle ");
        ASSERT_TRUE(shown(&w, "cmdSaveHelp"));
        // Read back from the widget, so the check does not depend on where in the old text the
        // typed word landed.
        const QString typed = widget<QPlainTextEdit>(&w, "mesage")->toPlainText();
        prompter.expectNotice("Help text has been saved");
        click(&w, "cmdSaveHelp");
        const auto row = help::findMessage(s().system(), SpecimenSplitScreen::kHelpCode);
        EXPECT_EQ(row->mesage, "English help");
        EXPECT_EQ(row->omesage, typed);
        EXPECT_FALSE(shown(&w, "cmdSaveHelp"));
        click(&w, "cmdClose");
    });
}

// ---- ZK604S10

struct BatchSplitting : SpecimenScreens {
    qint64 source = 0;
    BatchSplitting()
    {
        // The split screen lists this event by its culturedea text, so the tests look for "Split
        // off". The code S is what the recorded event is counted by.
        fx.add("cultures", {{"culturecd", "S"}, {"culturede", "Split"}, {"culturedea", "Split off"}});
        fx.add("batches", {{"batchno", 4}, {"batchref", "MAPLES24"}, {"batchqty", 5}, {"plantno", 57}});
        fx.place(20, 1, 57, 5);
        source = fx.specimen(
            57, 1, "2024-57-1",
            {{"grno", 20}, {"gnareacd", 1}, {"smnsqty", 5}, {"batchno", 4}, {"specimende", "Red"}});
        // Belongs to another plant and holds a number in plant 57's pattern, so that a typed
        // number can collide with it. It also makes the starting count of specimens two.
        fx.specimen(60, 1, "2024-57-9");
    }
    // The values are filled in by position and have to agree with the rows seeded in the
    // constructor: garden 20, area 1 and a quantity of 5.
    BatchSplitContract::Args args() { return {20, 1, 5, source, "Acer", "MAPLES24", 5}; }
};

TEST_F(BatchSplitting, ABatchSplitElsewhereMovesTheGardenQuantityAfterItsChecks)
{
    run<BatchSplitContract>(args(), [&](Screen& w) {
        // It opens on the source area with a number of the event's year.
        EXPECT_EQ(text(&w, "Grindx"), "Ann Lee");
        EXPECT_EQ(text(&w, "Areaindx"), "Front");
        EXPECT_EQ(widget<QComboBox>(&w, "Ngrindx")->currentText(), "Ann Lee");
        EXPECT_EQ(widget<QListWidget>(&w, "nAreaindx")->currentItem()->text(), "Front");
        EXPECT_EQ(text(&w, "NewGardref"), "2024-57-2");
        EXPECT_EQ(text(&w, "PresentQty"), "5");
        // While the target is the source area itself, a split leaves its total at 5. Once an area
        // without this plant is chosen and 2 are split off, NewQty becomes 2.
        EXPECT_EQ(text(&w, "NewQty"), "5");
        EXPECT_EQ(widget<QLineEdit>(&w, "NewGardref")->maxLength(), 15);
        EXPECT_EQ(widget<QLineEdit>(&w, "NewName")->maxLength(), 40);
        // With 5 present the most that can be split off is 4, so the source specimen keeps at
        // least one.
        setSpin(&w, "SplitQty", 9);
        EXPECT_EQ(widget<QSpinBox>(&w, "SplitQty")->value(), 4);
        prompter.expectMessage("Select an Event for the reason for the Split");
        click(&w, "Apply");
        clickRow(&w, "SplitEvent", int(rows(&w, "SplitEvent").indexOf("Split off")));
        clickRow(&w, "nAreaindx", 1);
        EXPECT_FALSE(widget<QPushButton>(&w, "Apply")->isEnabled()); // a heading
        // A list row is not an area code: row 2 is stored as area 3, since the heading takes up a
        // row as well.
        clickRow(&w, "nAreaindx", 2);
        setSpin(&w, "SplitQty", 2);
        EXPECT_EQ(text(&w, "NewQty"), "2");
        retype(&w, "NewGardref", "2024-57-9");
        prompter.expectMessage("This Accession No already already exists in this database");
        click(&w, "Apply");
        retype(&w, "NewGardref", "2024-57-5");
        // The source specimen is named Red, so red is refused: names are compared without regard
        // to case.
        retype(&w, "NewName", "red");
        prompter.expectMessage("This Specimen Name already exists");
        click(&w, "Apply");
        retype(&w, "NewName", "Blue");
        click(&w, "Apply");
    });
    // The 5 become 3 and 2, both in the specimens and in the two garden areas. The new specimen
    // keeps batch 4, and the refused attempts before it left no event behind, so one is counted.
    EXPECT_EQ(readSpecimen(db(), source)->smnsqty, 3);
    const qint64 added = fx.get("SELECT recno FROM specimen WHERE gardref = '2024-57-5'").toLongLong();
    ASSERT_GT(added, 0);
    EXPECT_EQ(readSpecimen(db(), added)->gnareacd, 3);
    EXPECT_EQ(readSpecimen(db(), added)->batchno, 4);
    EXPECT_EQ(fx.qtyIn(20, 3, 57), 2);
    EXPECT_EQ(fx.qtyIn(20, 1, 57), 3);
    EXPECT_EQ(fx.count("spevents", "culturecd = 'S' AND deleted = 0"), 1);
}

TEST_F(BatchSplitting, AMissingSourceRowKeepsTheSplitAndSaysSo)
{
    // The source's garden row is taken away before the screen opens, so there is nothing to reduce
    // when the split is applied.
    fx.deleted("gardens", fx.get("SELECT recno FROM gardens WHERE grno = 20 AND gnareacd = 1").toLongLong());
    run<BatchSplitContract>(args(), [&](Screen& w) {
        clickRow(&w, "SplitEvent", int(rows(&w, "SplitEvent").indexOf("Split off")));
        clickRow(&w, "nAreaindx", 2);
        prompter.expectMessage("its garden quantity was not reduced");
        click(&w, "Apply");
    });
    // Two seeded specimens and the new one make three: the message reports what was left undone
    // and does not take the split back. SplitQty was not touched, so its opening value of 1
    // reached the new area.
    EXPECT_EQ(fx.count("specimen"), 3);
    EXPECT_EQ(fx.qtyIn(20, 3, 57), 1);
}

// ---- ZK100S89

TEST_F(SpecimenScreens, ANewCultivarIsRefusedUntilItsNameAndPlaceAreSound)
{
    // Dawn is filed under rubrum, and its name is still refused for the new cultivar, because the
    // clash is looked for in the whole genus.
    fx.plant(61, "Acer", "rubrum", "Dawn");
    fx.place(20, 1, 57, 2);
    const qint64 rec = fx.specimen(57, 1, "ACER-1", {{"grno", 20}, {"gnareacd", 1}, {"smnsqty", 2}});
    const qint64 plantRec = fx.get("SELECT recno FROM plants WHERE plantno = 57").toLongLong();
    const auto r = run<NewCultivarContract>({plantRec, rec, 20, 1, 57}, [&](Screen& w) {
        EXPECT_TRUE(widget<QLabel>(&w, "lb_plname")->text().contains("Osakazuki"));
        EXPECT_EQ(widget<QComboBox>(&w, "Grindx")->currentText(), "Ann Lee");
        EXPECT_EQ(widget<QComboBox>(&w, "Areaindx")->currentText(), "Front");
        // Leading blanks and the quote mark are dropped from the field, so the duplicate check
        // sees the bare name.
        typeText(&w, "CultName", "  'Dawn");
        EXPECT_EQ(text(&w, "CultName"), "Dawn");
        prompter.expectMessage("A cultivar of this name already exists in the Genus: Acer");
        click(&w, "cmdOverWrite");
        retype(&w, "CultName", "Sunrise");
        chooseRow(&w, "Areaindx", "Shrubs");
        prompter.expectMessage("Cannot add plants to a Garden DIVISION");
        click(&w, "cmdOverWrite");
        // Choosing another garden replaces the refused division with an area of the new garden, so
        // Apply works without a further choice of area.
        chooseRow(&w, "Grindx", "Bob Day");
        EXPECT_EQ(widget<QComboBox>(&w, "Areaindx")->currentText(), "Pond");
        click(&w, "cmdOverWrite");
    });
    // The same specimen row is read again: it keeps its number ACER-1 but belongs to a newly made
    // plant. That plant's number is not known beforehand, so the checks below take it from this
    // row.
    const auto moved = readSpecimen(db(), rec);
    EXPECT_NE(moved->plantno, 57);
    EXPECT_EQ(moved->specimenno, 1);
    EXPECT_EQ(moved->gardref, "ACER-1");
    EXPECT_EQ(fx.get("SELECT cultivar FROM plants WHERE plantno = ?", {moved->plantno}).toString(),
              "Sunrise");
    EXPECT_EQ(fx.qtyIn(21, 1, moved->plantno), 2);
    EXPECT_EQ(r.grno, 21);
    EXPECT_EQ(r.gnareacd, 1);
}

// ---- ZK604S09

TEST_F(SpecimenScreens, MovingAPlantRefusesANegativeQuantityAndTheSamePlace)
{
    fx.place(20, 1, 57, 4);
    fx.place(21, 1, 57, 1);
    run<MovePlantContract>({"Acer", 20, 1, 4, "red", 57, "Shrub"}, [&](Screen& w) {
        EXPECT_EQ(w.formName(), "ZK004S09");
        EXPECT_EQ(widget<QComboBox>(&w, "Grindx")->currentText(), "Ann Lee");
        EXPECT_EQ(widget<QComboBox>(&w, "Areaindx")->currentText(), "Front");
        EXPECT_EQ(widget<QComboBox>(&w, "cboGrpsindx")->currentText(), "Shrub");
        EXPECT_EQ(widget<QComboBox>(&w, "Ngrindx")->currentText(), "Ann Lee");
        // No target area is chosen yet. Apply stays disabled until a row is clicked, even though
        // both garden boxes are filled.
        EXPECT_FALSE(widget<QPushButton>(&w, "Apply")->isEnabled());
        clickRow(&w, "nAreaindx", 0);
        prompter.expectMessage("Details 1 are the same as Details 2");
        click(&w, "Apply");
        chooseRow(&w, "Ngrindx", "Bob Day");
        clickRow(&w, "nAreaindx", 0);
        EXPECT_EQ(text(&w, "cIN2"), "Yes");
        EXPECT_EQ(text(&w, "PresentQty"), "1");
        // All 4 may be moved, so 9 ends at 4; the batch split, by contrast, holds one back.
        setSpin(&w, "moveqty", 9);
        EXPECT_EQ(widget<QSpinBox>(&w, "moveqty")->value(), 4);
        auto* qty = widget<QSpinBox>(&w, "moveqty");
        qty->setFocus();
        qty->selectAll();
        // The box accepts a negative number while it is typed, so the refusal comes from Apply.
        // The quantity is read while the screen is still open to show that nothing was moved.
        QTest::keyClicks(qty, "-3");
        prompter.expectMessage("Quantity to move cannot be less than zero");
        click(&w, "Apply");
        EXPECT_EQ(fx.qtyIn(21, 1, 57), 1);
        setSpin(&w, "moveqty", 3);
        // The target already holds 1, so moving 3 gives 4 there and leaves 4 - 3 = 1 at the
        // source.
        EXPECT_EQ(text(&w, "newqty"), "4");
        prompter.expectMessage("Added to existing quantity in new area");
        click(&w, "Apply");
    });
    EXPECT_EQ(fx.qtyIn(20, 1, 57), 1);
    EXPECT_EQ(fx.qtyIn(21, 1, 57), 4);
}

TEST_F(SpecimenScreens, EveryWriteOfTheSmallerScreensRefusesAReadOnlyDatabaseFirst)
{
    fx.place(20, 1, 57, 4);
    const qint64 rec = fx.specimen(57, 1, "ACER-1", {{"grno", 20}, {"gnareacd", 1}, {"smnsqty", 4}});
    s().VQreadonly = true;
    const qint64 plantRec = fx.get("SELECT recno FROM plants WHERE plantno = 57").toLongLong();
    run<AccessionStyleContract>({}, [&](Screen& w) {
        prompter.expectMessage("This database is READ ONLY");
        click(&w, "cmdApply");
        click(&w, "cmdCancel");
    });
    // The number is blank here, no event is chosen in the batch split and the cultivar has no
    // name. Each would bring its own message, so expecting the read-only one shows that it is
    // tested before the others.
    run<SpecimenSplitContract>({"Acer", "", rec}, [&](Screen& w) {
        prompter.expectMessage("This database is READ ONLY");
        click(&w, "cmdAddSMN");
        click(&w, "cmdClose");
    });
    run<BatchSplitContract>({20, 1, 4, rec, "Acer", "B", 4}, [&](Screen& w) {
        prompter.expectMessage("This database is READ ONLY");
        click(&w, "Apply");
        click(&w, "cmdClose");
    });
    run<NewCultivarContract>({plantRec, rec, 20, 1, 57}, [&](Screen& w) {
        prompter.expectMessage("This database is READ ONLY");
        click(&w, "cmdOverWrite");
        click(&w, "Close");
    });
    run<MovePlantContract>({"Acer", 20, 1, 4, "", 57}, [&](Screen& w) {
        // A target has to be chosen first, because this screen's Apply is disabled without one and
        // the click would do nothing.
        chooseRow(&w, "Ngrindx", "Bob Day");
        clickRow(&w, "nAreaindx", 0);
        prompter.expectMessage("This database is READ ONLY");
        click(&w, "Apply");
        click(&w, "cmdClose");
    });
    // The specimen's plant, the number of specimens and the garden quantity are as seeded, so none
    // of the refused clicks changed them.
    EXPECT_EQ(readSpecimen(db(), rec)->plantno, 57);
    EXPECT_EQ(fx.count("specimen"), 1);
    EXPECT_EQ(fx.qtyIn(20, 1, 57), 4);
}

} // namespace
