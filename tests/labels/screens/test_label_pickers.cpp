/*
 * Drives the four label pickers through their contracts: common name, label text, colour and
 * previous labels. Each test opens a picker for a plant, edits or chooses inside the callback, and
 * checks what is handed back once the screen has closed. The result is a code and a text: 0 means
 * nothing was chosen, 1 comes from the start and use buttons, and 2 from the end button. Saving to
 * the plants table and handing a text back are separate actions, and several checks depend on
 * that.
 */
#include "labels/screens/LabelPickerContracts.h"
#include "labels/screens/LabelsScreenTest.h"

using namespace mb;
using namespace mb::test;

namespace {

using Pickers = LabelsScreenTest;

TEST_F(Pickers, ClosingWithoutChoosingHandsNothingBack)
{
    // The colour picker's closing button has another name than the others, hence the second
    // column.
    const struct {
        const char* screen;
        const char* close;
    } cases[] = {{"ZK648S04", "cmdClose"},
                 {"ZK648S05", "cmdClose"},
                 {"ZK648S06", "cmdBack"},
                 {"ZK648S07", "cmdClose"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        const ChildResult r = open(QString::fromLatin1(c.screen), {{"plantno", 7}}, [&](Screen& s) {
            EXPECT_EQ(widget<QLineEdit>(&s, "PLname")->text(), "Rosa canina");
            EXPECT_TRUE(widget(&s, "cmdTutorial")->isHidden());
            click(&s, QString::fromLatin1(c.close));
        });
        // Decodes the untyped result of a picker, here one that closed without a choice, into code
        // 0 and an empty text.
        const LabelPick pick = LabelPick::from(r, session);
        EXPECT_EQ(pick.inscode, 0);
        EXPECT_TRUE(pick.instext.isEmpty());
    }
}

TEST_F(Pickers, TheCommonNameIsCorrectedSavedWithoutLeadingBlanksAndHandedToTheEnd)
{
    const auto r = open<CommonNamePickerContract>({7}, [&](Screen& s) {
        EXPECT_EQ(s.windowTitle(), "ZK648S04 - Common Name");
        auto* box = widget<QLineEdit>(&s, "Comname");
        EXPECT_EQ(box->text(), "Dog Rose");
        EXPECT_EQ(box->maxLength(), 30);
        // Save is off until the text is edited and goes off again after a successful save.
        EXPECT_FALSE(widget(&s, "cmdSave")->isEnabled());
        box->clear();
        typeText(&s, "Comname", "   Briar Rose");
        EXPECT_TRUE(widget(&s, "cmdSave")->isEnabled());
        click(&s, "cmdSave");
        EXPECT_EQ(get("SELECT comname FROM plants WHERE plantno = 7").toString(), "Briar Rose");
        // The save must reach the session's copy of the current plant as well as the table, or the
        // host would go on showing the old name.
        EXPECT_EQ(session.plant("comname").toString(), "Briar Rose");
        EXPECT_FALSE(widget(&s, "cmdSave")->isEnabled());
        click(&s, "cmdEnd");
    });
    EXPECT_EQ(r.inscode, 2);
    EXPECT_EQ(r.instext, "Briar Rose");
}

TEST_F(Pickers, TheColourKeepsToItsFieldAndSaveWaitsForTheNextEdit)
{
    const auto r = open<ColourPickerContract>({7}, [&](Screen& s) {
        auto* box = widget<QPlainTextEdit>(&s, "Colour");
        box->clear();
        // Types 60 characters to show that the box stops at 50.
        typeText(&s, "Colour", QString(60, QLatin1Char('x')));
        EXPECT_EQ(box->toPlainText().size(), 50);
        click(&s, "cmdSave");
        EXPECT_EQ(get("SELECT colour FROM plants WHERE plantno = 7").toString(),
                  QString(50, QLatin1Char('x')));
        EXPECT_FALSE(widget(&s, "cmdSave")->isEnabled());
        box->clear();
        typeText(&s, "Colour", "  Deep pink ");
        EXPECT_TRUE(widget(&s, "cmdSave")->isEnabled());
        // Leaves without Save, so the edited text goes to the caller while the table keeps the 50
        // characters saved before.
        click(&s, "cmdStart");
    });
    EXPECT_EQ(r.inscode, 1);
    EXPECT_EQ(r.instext, "Deep pink") << "handed over trimmed, and not saved";
    EXPECT_EQ(get("SELECT colour FROM plants WHERE plantno = 7").toString(), QString(50, QLatin1Char('x')));
}

TEST_F(Pickers, RefreshLabelBuildsTheDefaultOnlyWhenNoneIsStoredAndASaveRefusesAReadOnlyDatabase)
{
    // The values are chosen to show how a default is built: the common name loses its blanks, the
    // group code becomes its name, and months 6 and 8 become June to August. Parts without a value
    // leave no line.
    plant(8, {{"comname", "  Lavender "}, {"group", "SHR"}, {"flowerfrom", 6}, {"flowerto", 8}});
    const auto r = open<LabelDataPickerContract>({8}, [&](Screen& s) {
        EXPECT_EQ(boxText(s, "Labeldata"), "");
        EXPECT_FALSE(widget(&s, "cmdSave")->isEnabled());
        click(&s, "cmdRefresh");
        EXPECT_EQ(boxText(s, "Labeldata"), "Lavender\nShrub\nFlowering Time: June to August");
        EXPECT_TRUE(widget(&s, "cmdSave")->isEnabled());
        // The flag is set while the screen is open, so this shows that it is looked at when Save
        // is clicked and not just on opening.
        session.VQreadonly = true;
        prompter.expectMessage("This database is READ ONLY");
        click(&s, "cmdSave");
        EXPECT_TRUE(get("SELECT labeldata FROM plants WHERE plantno = 8").toString().isEmpty());
        session.VQreadonly = false;
        // The refused save kept both the text and the enabled button, so a second click is enough.
        click(&s, "cmdSave");
        // Lines are parted by a carriage return in the table and by a newline in the box; the text
        // handed back uses the table's form.
        EXPECT_EQ(get("SELECT labeldata FROM plants WHERE plantno = 8").toString(),
                  "Lavender\rShrub\rFlowering Time: June to August");
        // A stored text comes back as it is.
        widget<QPlainTextEdit>(&s, "Labeldata")->clear();
        click(&s, "cmdRefresh");
        EXPECT_EQ(boxText(s, "Labeldata"), "Lavender\nShrub\nFlowering Time: June to August");
        click(&s, "cmdUse");
    });
    EXPECT_EQ(r.inscode, 1);
    EXPECT_EQ(r.instext, "Lavender\rShrub\rFlowering Time: June to August");
}

TEST_F(Pickers, PreviousLabelsListTheSavedTextsAndHandOneOver)
{
    // With no saved labels the list holds a single notice row. Using it still returns code 1, with
    // an empty text, so a caller cannot take the code as proof of a text.
    const auto none = open<PreviousLabelsContract>({7}, [&](Screen& s) {
        EXPECT_EQ(texts(widget<QListWidget>(&s, "OLindx")), QStringList{"No other labels"});
        EXPECT_EQ(boxText(s, "Labeldata"), "");
        click(&s, "cmdUse");
    });
    EXPECT_EQ(none.inscode, 1);
    EXPECT_TRUE(none.instext.isEmpty());

    saved("9-40-A", "Rosa\rPink");
    // Saved without text, so it must not appear: three rows are stored and two are listed.
    saved("9-50-A", "");
    saved("12-40-A", "Rosa canina", 12);
    const auto r = open<PreviousLabelsContract>({7}, [&](Screen& s) {
        auto* list = widget<QListWidget>(&s, "OLindx");
        // The description is padded to 30 characters and the tape size is right-aligned, so 9mm
        // and 12mm line up.
        const QString kind = QStringLiteral("Tape label").leftJustified(30);
        EXPECT_EQ(texts(list).join("|").toStdString(),
                  (kind + "  9mm tape (9-40-A) Data ONLY      Rosa canina|" + kind +
                   " 12mm tape (12-40-A) Data ONLY      Rosa canina")
                      .toStdString());
        // The first row is already chosen on opening, so its text shows before any click.
        EXPECT_EQ(boxText(s, "Labeldata"), "Rosa\nPink");
        clickRow(list, 1);
        EXPECT_EQ(boxText(s, "Labeldata"), "Rosa canina");
        click(&s, "cmdUse");
    });
    EXPECT_EQ(r.instext, "Rosa canina");

    // A kind no longer listed stops the list where it stands.
    saved("", "Old pot label", 0, 99, 7);
    // Only kinds 1 and 16 are seeded, so the label of kind 99 has no description. The message is
    // announced before opening because the list is filled while the screen opens; the two rows
    // read before it remain.
    prompter.expectMessage("Label details not found in LABELS");
    open<PreviousLabelsContract>({7}, [&](Screen& s) {
        EXPECT_EQ(widget<QListWidget>(&s, "OLindx")->count(), 2);
        click(&s, "cmdClose");
    });
}

} // namespace
