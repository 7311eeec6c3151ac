#include "frame/Session.h"
#include "labels/screens/LabelsScreenTest.h"
#include "platform/report/PdfReader.h"

#include <QPrintPreviewDialog>

using namespace mb;
using namespace mb::test;

namespace {

struct TapeLabels : LabelsScreenTest {
    ChildResult tape(std::function<void(Screen&)> act)
    {
        return open(QStringLiteral("ZK100S67"), {{"plantno", 7}}, std::move(act));
    }
    static labels::LabelPrintScreen& screen(Screen& s) { return static_cast<labels::LabelPrintScreen&>(s); }
    // Changes a list by a key press, as a user would, so the screen's own handling of the change
    // runs: Down and Up go one row, Home and End to the ends.
    static void pick(Screen& s, const QString& list, Qt::Key key) { pressKey(&s, list, key); }
    // The condition is appended to a WHERE clause that already leaves out deleted rows, so it has
    // to begin with AND. An empty one counts all rows still in use.
    qint64 rows(const QString& where = {}) const
    {
        return get(QStringLiteral("SELECT COUNT(*) FROM labldata WHERE deleted = 0 ") + where).toLongLong();
    }
};

TEST_F(TapeLabels, OpensOnTheNineMillimetreFiftyDesignWithItsSavedTextAndNoQuestion)
{
    // Stored before the screen opens, since the text for the opening design is fetched then.
    saved("9-50-A", "Rosa canina\rPink");
    tape([&](Screen& s) {
        EXPECT_EQ(s.windowTitle(), "ZK100S67 - Print Labels on a Brother PT2730 printer");
        EXPECT_EQ(widget<QComboBox>(&s, "tapehts")->currentText(), " 9mm (0.36ins)");
        EXPECT_EQ(widget<QComboBox>(&s, "Tlengths")->currentText(), "50mm (9-50-A) Helsinki 10pt Regular");
        EXPECT_EQ(boxText(s, "Labeldata"), "Rosa canina\nPink");
        EXPECT_FALSE(screen(s).hasUnsavedChanges());
        auto* quantity = widget<QSpinBox>(&s, "Quantity");
        EXPECT_EQ(quantity->value(), 1);
        EXPECT_EQ(quantity->text(), "01") << "two digits";
        QTest::keyClick(quantity, Qt::Key_Up);
        EXPECT_EQ(quantity->text(), "02");
        EXPECT_TRUE(widget<QCheckBox>(&s, "chkPreview")->isChecked());
        EXPECT_TRUE(widget<QLineEdit>(&s, "FullName")->text().startsWith("Rosa canina"));
        click(&s, "cmdDone");
    });
}

// A design step moves within one tape, while a tape step looks for the same label length on the
// new tape. From 12-55-A the End key leads to 24-55-A; from 9-40-A it leads to 24-50-A, as that
// length is missing there. Saved texts exist for two designs alone, so the other steps leave the
// box as it is.
TEST_F(TapeLabels, TheStepsStopAtTheEndsAndATapeChangeKeepsTheLabelLength)
{
    saved("12-55-A", "Twelve", 12);
    saved("24-55-A", "Twenty-four", 24);
    tape([&](Screen& s) {
        auto& t = screen(s);
        click(&s, "cmdTapePrev");
        EXPECT_EQ(t.tapeDesign(), "9-50-A") << "< on the first tape";
        click(&s, "cmdTapeNext");
        EXPECT_EQ(t.tapeDesign(), "12-50-A");
        click(&s, "cmdDesignNext");
        EXPECT_EQ(t.tapeDesign(), "12-55-A");
        EXPECT_EQ(boxText(s, "Labeldata"), "Twelve") << "an empty text takes the saved one";
        click(&s, "cmdDesignNext");
        EXPECT_EQ(t.tapeDesign(), "12-55-A") << "> on the last design";
        // Another saved text over a text in the box is asked about.
        prompter.answer(Answer::No, "Use this data?");
        pick(s, "tapehts", Qt::Key_End);
        EXPECT_EQ(t.tapeDesign(), "24-55-A");
        EXPECT_EQ(boxText(s, "Labeldata"), "Twelve");
        click(&s, "cmdTapeNext");
        EXPECT_EQ(t.tapeDesign(), "24-55-A") << "> on the 24 mm tape";
        click(&s, "cmdDesignPrev");
        EXPECT_EQ(t.tapeDesign(), "24-50-B");
        pick(s, "tapehts", Qt::Key_Up);
        EXPECT_EQ(t.tapeDesign(), "18-50-A") << "the variant is not carried over";
        click(&s, "cmdDesignNext");
        pick(s, "tapehts", Qt::Key_Home);
        EXPECT_EQ(t.tapeDesign(), "9-50-A");
        click(&s, "cmdDesignPrev");
        click(&s, "cmdDesignPrev");
        EXPECT_EQ(t.tapeDesign(), "9-40-A");
        pick(s, "tapehts", Qt::Key_End);
        EXPECT_EQ(t.tapeDesign(), "24-50-A") << "no 40 mm design on 24 mm tape";
        // One answer serves two clicks: the first goes to 24-50-B, which has no saved text and
        // asks nothing, and the second to 24-55-A, which asks.
        prompter.answer(Answer::Yes, "Use this data?");
        click(&s, "cmdDesignNext");
        click(&s, "cmdDesignNext");
        EXPECT_EQ(boxText(s, "Labeldata"), "Twenty-four");
        EXPECT_FALSE(t.hasUnsavedChanges()) << "a text brought by a design change is not a change";
        click(&s, "cmdDone");
    });
}

TEST_F(TapeLabels, TheSourcesPutTheirTextsInAndPlantDataWritesTheNotesBack)
{
    // Takes the place of the notes editor and returns accepted notes, which the screen has to
    // write to the plant's row.
    opener.standIn("ZK100S09", [&](const QVariantMap& args, Screen&) {
        EXPECT_EQ(args.value("mode").toString(), "Cultivar");
        EXPECT_EQ(args.value("datamode").toString(), "Specific Notes for this Plant/Cultivar");
        return ChildResult{1, {{"acceptchg", true}, {"info", "Prune in March"}}, false};
    });
    // Each handler closes one picker by a different button: the common name goes to the end of the
    // text, the colour to the start, and the label data picker closes without a choice.
    whenOpen("ZK648S04", [](Screen& p) { click(&p, "cmdEnd"); });
    whenOpen("ZK648S06", [](Screen& p) { click(&p, "cmdStart"); });
    whenOpen("ZK648S05", [](Screen& p) { click(&p, "cmdClose"); });
    tape([&](Screen& s) {
        click(&s, "cmdPlantData");
        EXPECT_EQ(get("SELECT pknowledg FROM plants WHERE plantno = 7").toString(), "Prune in March");
        // The notes go to the plant and not to the label, so the box stays empty and there is
        // nothing to save.
        EXPECT_EQ(boxText(s, "Labeldata"), "");
        EXPECT_FALSE(screen(s).hasUnsavedChanges());
        click(&s, "cmdComname");
        EXPECT_EQ(boxText(s, "Labeldata"), "Common Name: Dog Rose")
            << "no line break before it on an empty text";
        EXPECT_TRUE(screen(s).hasUnsavedChanges());
        click(&s, "cmdColour");
        // Put in at the start, the colour gets its line break after it, between it and the text
        // already there.
        EXPECT_EQ(boxText(s, "Labeldata"), "Colour: Pink\nCommon Name: Dog Rose");
        click(&s, "cmdLabelData");
        EXPECT_EQ(boxText(s, "Labeldata"), "Colour: Pink\nCommon Name: Dog Rose") << "nothing chosen";
        click(&s, "cmdNameArrow");
        EXPECT_TRUE(boxText(s, "Labeldata").endsWith("\nColour: Pink\nCommon Name: Dog Rose"));
        EXPECT_TRUE(boxText(s, "Labeldata").startsWith("Rosa canina"));

        // The plant gone: the sources say so.
        db().markDeleted("plants", get("SELECT recno FROM plants WHERE plantno = 7").toLongLong());
        prompter.expectMessage("ERROR: Not found in PLANTS");
        click(&s, "cmdColour");
        prompter.answer(Answer::Yes, "Changes have not been saved");
        click(&s, "cmdDone");
    });
}

TEST_F(TapeLabels, SaveKeepsOneRowPerDesignAndRefusesBlankTextAndAReadOnlyDatabase)
{
    tape([&](Screen& s) {
        // Three spaces count as blank text, so Save refuses them. They are cleared afterwards so
        // that they do not lead the text typed next.
        typeText(&s, "Labeldata", "   ");
        prompter.expectMessage("Enter some Label text and try again");
        click(&s, "cmdSave");
        EXPECT_EQ(rows(), 0);
        widget<QPlainTextEdit>(&s, "Labeldata")->clear();
        typeLines(s, "Labeldata", {" Rosa", "Pink "});
        session.VQreadonly = true;
        prompter.expectMessage("This database is READ ONLY");
        click(&s, "cmdSave");
        EXPECT_EQ(rows(), 0);
        // The refused save leaves the text marked as unsaved, so it can still be saved once the
        // database is writable.
        EXPECT_TRUE(screen(s).hasUnsavedChanges());
        session.VQreadonly = false;
        click(&s, "cmdSave");
        EXPECT_FALSE(screen(s).hasUnsavedChanges());
        typeText(&s, "Labeldata", "!");
        click(&s, "cmdSave");
        // The second save has to update the row of the first. The tape size and design in the key
        // come from the design on the screen, here 9 and 9-50-A.
        EXPECT_EQ(
            rows("AND plantno = 7 AND specimenno = 0 AND labelcd = 16 AND prtoption = 3 AND tapesize = 9 "
                 "AND designcd = '9-50-A'"),
            1);
        // Blanks are cut from the two ends of the stored text, not from the box: "Pink " kept its
        // space there, so the "!" typed after the first save follows it.
        EXPECT_EQ(get("SELECT labeldata FROM labldata").toString(), "Rosa\rPink !");
        EXPECT_TRUE(get("SELECT plname FROM labldata").toString().startsWith("Rosa canina"));
        click(&s, "cmdDone");
    });
}

TEST_F(TapeLabels, PrintingMakesACopyAPageOfTheDesignAndSavesNothing)
{
    const QString pdf = tmp.file("tape.pdf");
    const ChildResult r = tape([&](Screen& s) {
        // Two steps down go from 9 mm over 12 mm to 18 mm, arriving at 18-50-A; the design step
        // then gives the B variant.
        pick(s, "tapehts", Qt::Key_Down);
        pick(s, "tapehts", Qt::Key_Down);
        click(&s, "cmdDesignNext");
        ASSERT_EQ(screen(s).tapeDesign(), "18-50-B");
        typeLines(s, "Labeldata", {"Rosa canina", "Pink"});
        auto* quantity = widget<QSpinBox>(&s, "Quantity");
        quantity->setFocus();
        // With the shown "01" selected, the typed 3 replaces it instead of joining its digits.
        quantity->selectAll();
        QTest::keyClicks(quantity, "3");
        EXPECT_EQ(quantity->value(), 3);
        // The preview is on when the screen opens. Switched off, Print goes straight to the print
        // dialog, which the queued answer points to the PDF file.
        widget<QCheckBox>(&s, "chkPreview")->click();
        prompter.answerPrint(true, pdf);
        click(&s, "cmdPrint");
        PdfReader read(pdf);
        ASSERT_EQ(read.pages(), 3);
        for (int page = 0; page < 3; ++page) {
            EXPECT_NEAR(read.pageSizeMm(page).width(), 50, 0.5);
            EXPECT_NEAR(read.pageSizeMm(page).height(), 18, 0.5);
            EXPECT_TRUE(read.text(page).contains("Pink"));
        }
        EXPECT_EQ(rows(), 0);

        widget<QCheckBox>(&s, "chkPreview")->click();
        // The preview runs its own event loop inside the click, so the handler that closes it has
        // to be in place first.
        whenModal<QPrintPreviewDialog>([](QPrintPreviewDialog* d) { d->reject(); });
        click(&s, "cmdPrint");

        // The unsaved text still asks at Done; No keeps the screen with Save in focus.
        prompter.answer(Answer::No, "Changes have not been saved");
        click(&s, "cmdDone");
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(s.focusWidget(), widget(&s, "cmdSave"));
        prompter.answer(Answer::Yes, "Changes have not been saved");
        // The right button on Done asks about unsaved text as the left one does, but ends with the
        // chain value program.
        click(&s, "cmdDone", Qt::RightButton);
    });
    EXPECT_EQ(r.chain, QuitChain::program);
}

TEST_F(TapeLabels, ATextThatDoesNotFitTheTapeIsSaidSoBeforeItPrints)
{
    const QString pdf = tmp.file("cut.pdf");
    tape([&](Screen& s) {
        ASSERT_EQ(screen(s).tapeDesign(), "9-50-A");
        // Two lines are too high for the 9 mm tape, while the same text passes on 18 mm further
        // down.
        typeLines(s, "Labeldata", {"Acer palmatum", "Japanese maple"});
        widget<QCheckBox>(&s, "chkPreview")->click();
        const QString cut = "The label text does not fit on the tape and will be cut\n\nPrint it anyway?";
        // No print answer is queued for this round, because No has to end it before the print
        // dialog. The second round queues both answers, in the order they are asked for.
        prompter.answer(Answer::No, cut);
        click(&s, "cmdPrint");
        EXPECT_EQ(prompter.last()->title, "Confirmation required");
        prompter.answer(Answer::Yes, cut);
        prompter.answerPrint(true, pdf);
        click(&s, "cmdPrint");
        EXPECT_EQ(PdfReader(pdf).pages(), 1);
        // On the 18 mm tape both lines fit: nothing is asked.
        pick(s, "tapehts", Qt::Key_Down);
        pick(s, "tapehts", Qt::Key_Down);
        ASSERT_EQ(screen(s).tapeDesign(), "18-50-A");
        prompter.answerPrint(true, pdf);
        click(&s, "cmdPrint");
        // The typed text is still unsaved; leaving by the wheel brings no question that would need
        // an answer.
        wheelOver(widget(&s, "cmdDone"));
    });
}

TEST_F(TapeLabels, TheWheelOverDoneGoesHomeWithoutAQuestion)
{
    // No answer is queued although the text is unsaved. The result carries the chain value home,
    // where the right button gives program.
    const ChildResult r = tape([&](Screen& s) {
        typeText(&s, "Labeldata", "Unsaved");
        wheelOver(widget(&s, "cmdDone"));
    });
    EXPECT_EQ(r.chain, QuitChain::home);
    EXPECT_TRUE(r.quitting) << "the caller goes home too";
}

// The small label shares the table with the tape labels but has a key of its own, tape size 0 and
// an empty design code. The tape text saved for the same plant therefore does not appear on
// opening and comes in through the earlier labels picker alone.
TEST_F(TapeLabels, TheSmallLabelStartsEmptySavesUnderNoTapeAndPrintsOne)
{
    saved("9-50-A", "A tape text");
    const QString pdf = tmp.file("dymo.pdf");
    whenOpen("ZK648S07", [](Screen& p) { click(&p, "cmdUse"); });
    open(QStringLiteral("ZK100S79"), {{"plantno", 7}}, [&](Screen& s) {
        EXPECT_EQ(s.windowTitle(), "ZK100S79 - Print Labels on a Dymo printer");
        EXPECT_EQ(boxText(s, "Labeldata"), "");
        EXPECT_EQ(s.findChild<QWidget*>("tapehts"), nullptr);
        EXPECT_EQ(s.findChild<QWidget*>("Quantity"), nullptr);
        click(&s, "cmdPrevLabels");
        EXPECT_EQ(boxText(s, "Labeldata"), "A tape text");
        // The first round adds the row and the second updates it: one row remains, with both
        // exclamation marks.
        for (int save = 0; save < 2; ++save) {
            typeText(&s, "Labeldata", "!");
            prompter.expectNotice("Label data has been saved for this Tape size and Label Design");
            click(&s, "cmdSave");
            EXPECT_FALSE(screen(s).hasUnsavedChanges());
        }
        EXPECT_EQ(rows("AND tapesize = 0 AND designcd = '' AND labelcd = 16 AND prtoption = 3"), 1);
        EXPECT_EQ(get("SELECT labeldata FROM labldata WHERE tapesize = 0").toString(), "A tape text!!");
        widget<QCheckBox>(&s, "chkPreview")->click();
        prompter.answerPrint(true, pdf);
        click(&s, "cmdPrint");
        EXPECT_EQ(PdfReader(pdf).pages(), 1);
        click(&s, "cmdDone");
    });
}

TEST_F(TapeLabels, PlantDataGivesTheNotesEditorThisPlantsGenusMark)
{
    const struct {
        const char* what;
        const char* genusRow; // the mark of plant 7's genus row; nullptr: no row
        const char* mark;     // what the notes editor is given
    } cases[] = {
        {"a genus with a mark", "\u00d7", "\u00d7"},
        {"a genus without one", "", ""},
        {"a genus without a row", nullptr, ""},
    };
    // Links plant 7 to the genus code used in the rows below.
    db().exec("UPDATE plants SET genuscd = 20 WHERE plantno = 7");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the row of the case before, so that the last case really runs without one.
        db().exec("DELETE FROM gendata");
        if (c.genusRow)
            seed("gendata", {{"genuscd", 20}, {"genus", "Rosa"}, {"hybridg", QString::fromUtf8(c.genusRow)}});
        // Starts with a value no case expects, so an editor that was not opened cannot pass for
        // one given an empty mark.
        QString given = "none";
        // Set anew in each round, because it writes to a variable that lives for that round alone.
        opener.standIn("ZK100S09", [&](const QVariantMap& args, Screen&) {
            given = args.value("hybridg").toString();
            return ChildResult{0, {}, false};
        });
        tape([&](Screen& s) {
            click(&s, "cmdPlantData");
            click(&s, "cmdDone");
        });
        EXPECT_EQ(given, QString::fromUtf8(c.mark));
    }
}

// Plant 8 is the session's current plant throughout, while both screens are opened for plant 7.
// Names, notes, saved text and pickers must follow the plant number passed in. The checks after
// the loop confirm that plant 8 kept its notes, its single label row and its place in the session.
TEST_F(TapeLabels, BothLabelsAreForThePlantTheirCallerNamesNotThePlantInHand)
{
    plant(8, {{"genus", "Acer"}, {"species", "palmatum"}, {"comname", "Maple"}, {"colour", "Red"}});
    plantdata::makePlantCurrent(session, 8);
    saved("9-50-A", "Rosa canina\rPink");
    // Same tape and design as the row above but filed under plant 8, so a lookup that followed the
    // session would show this text.
    saved("9-50-A", "An Acer label", 9, 16, 8);
    const struct {
        const char* screen;
        const char* opensWith; // the label text shown as it opens
        const char* savedAs;   // the row the save leaves for plant 7
        const char* notice;    // what the save tells; nullptr: nothing
    } cases[] = {
        {"ZK100S67", "Rosa canina\nPink", "Rosa canina\rPink!", nullptr},
        {"ZK100S79", "", "!", "Label data has been saved"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        opener.standIn("ZK100S09", [&](const QVariantMap& args, Screen&) {
            EXPECT_EQ(args.value("plantno").toLongLong(), 7);
            EXPECT_EQ(args.value("genus").toString(), "Rosa");
            EXPECT_EQ(args.value("species").toString(), "canina");
            EXPECT_EQ(args.value("comname").toString(), "Dog Rose");
            EXPECT_EQ(args.value("colour").toString(), "Pink");
            return ChildResult{1, {{"acceptchg", true}, {"info", QString("Notes of ") + c.screen}}, false};
        });
        // Stands in for the screen that cmdGoogle opens and checks the plant number it is given.
        opener.standIn("ZK100S33", [&](const QVariantMap& args, Screen&) {
            EXPECT_EQ(args.value("plantno").toLongLong(), 7);
            return ChildResult{0, {}, false};
        });
        open(QString::fromLatin1(c.screen), {{"plantno", 7}}, [&](Screen& s) {
            EXPECT_TRUE(widget<QLineEdit>(&s, "FullName")->text().startsWith("Rosa canina"));
            EXPECT_EQ(boxText(s, "Labeldata"), c.opensWith);
            click(&s, "cmdPlantData");
            EXPECT_EQ(get("SELECT pknowledg FROM plants WHERE plantno = 7").toString(),
                      QString("Notes of ") + c.screen);
            click(&s, "cmdGoogle");
            // Puts the cursor behind the loaded text, so the "!" lands at its end: "Rosa
            // canina\rPink" is saved as "Rosa canina\rPink!".
            widget<QPlainTextEdit>(&s, "Labeldata")->moveCursor(QTextCursor::End);
            typeText(&s, "Labeldata", "!");
            if (c.notice)
                prompter.expectNotice(c.notice);
            click(&s, "cmdSave");
            EXPECT_FALSE(screen(s).hasUnsavedChanges());
            // Its pickers are given the label's plant too.
            QString picked;
            // Opened by cmdColour after the save and left by cmdBack without a choice, so that
            // Done has no change to ask about.
            whenOpen("ZK648S06", [&](Screen& p) {
                picked = widget<QLineEdit>(&p, "PLname")->text();
                click(&p, "cmdBack");
            });
            click(&s, "cmdColour");
            EXPECT_TRUE(picked.startsWith("Rosa canina")) << picked.toStdString();
            click(&s, "cmdDone");
        });
        // The newest row of plant 7 is the right one both times: the tape save reuses the only row
        // there is, and the small label then adds one with a higher recno.
        EXPECT_EQ(
            get("SELECT labeldata FROM labldata WHERE plantno = 7 ORDER BY recno DESC LIMIT 1").toString(),
            c.savedAs);
    }
    EXPECT_EQ(get("SELECT pknowledg FROM plants WHERE plantno = 8").toString(), "");
    EXPECT_EQ(rows("AND plantno = 8"), 1);
    EXPECT_EQ(get("SELECT labeldata FROM labldata WHERE plantno = 8").toString(), "An Acer label");
    EXPECT_EQ(session.plant("plantno").toLongLong(), 8) << "the plant in hand stays";
}

} // namespace
