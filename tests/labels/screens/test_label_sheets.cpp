/*
 * Tests the screen that prints sheets of labels for several plants. The fixture gives three plants
 * a label text and opens the screen modeless, so a test can act on it directly and has to close it
 * itself. Lines are selected, included or left out, and given a quantity by mouse and by the Apply
 * button; the chosen plant's text can be edited and saved. Printing then takes the included lines
 * in list order, asks first if a text is empty or too long, and goes to the printer, the preview
 * or both.
 */
#include "labels/screens/LabelSheetsScreen.h"
#include "labels/screens/LabelsScreenTest.h"
#include "platform/report/PdfReader.h"

#include <QLabel>
#include <QListView>
#include <QPrintPreviewDialog>

using namespace mb;
using namespace mb::test;

namespace {

struct LabelSheets : LabelsScreenTest {
    LabelSheets()
    {
        opener.runReal(labels::LabelSheetsScreen::kName, labels::LabelSheetsScreen::factory());
        // Plant 8 has enough details for a rebuilt label, and a stored text that differs from it,
        // so a refresh can be told from a load.
        plant(8, {{"genus", "Aster"},
                  {"species", "amellus"},
                  {"labeldata", "Aster\rBlue"},
                  {"colour", "Blue"},
                  {"group", "SHR"},
                  {"flowerfrom", 8},
                  {"flowerto", 8},
                  {"spreadtxt", "40cm"}});
        plant(9, {{"genus", "Iris"}, {"labeldata", "Iris"}});
        // Plant 7 was stored by the base constructor, so it is updated here and not inserted a
        // second time.
        db().update("plants", get("SELECT recno FROM plants WHERE plantno = 7").toLongLong(),
                    {{"labeldata", "Rosa"}});
    }
    labels::LabelSheetsScreen* sheets()
    {
        LabelSheetsContract::Args a;
        a.plants = {{"Rosa canina", 7}, {"Aster amellus", 8}, {"Iris", 9}};
        // openModeless returns while the screen is still open; handling the pending events lets it
        // finish showing before it is clicked.
        auto* s = host->openModeless<LabelSheetsContract>(QStringLiteral("XXXX"), a);
        processEvents();
        return static_cast<labels::LabelSheetsScreen*>(s);
    }
    static QStringList shown(Screen* s)
    {
        QStringList out;
        auto* list = widget<QListView>(s, "LABS");
        for (int r = 0; r < list->model()->rowCount(); ++r)
            out << list->model()->index(r, 0).data().toString();
        return out;
    }
    // The row is turned into a point in the viewport, as a user would hit it. The modifier lets a
    // test add a line to the selection.
    static void clickLine(Screen* s, int row, Qt::MouseButton button = Qt::LeftButton,
                          Qt::KeyboardModifiers mods = {})
    {
        auto* list = widget<QListView>(s, "LABS");
        const QRect r = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), button, mods, r.center());
    }
    static void doubleClickLine(Screen* s, int row)
    {
        auto* list = widget<QListView>(s, "LABS");
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        // A real double click begins with a single click, which also selects the line, so both are
        // sent to the same point.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    static QString total(Screen* s) { return widget<QLabel>(s, "TotLabels")->text(); }
};

TEST_F(LabelSheets, OpensWithEveryLineIncludedOnceAndApplyDoubleClickAndRightClickChangeThem)
{
    auto* s = sheets();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), "Plant Labels - ZK100S51");
    EXPECT_FALSE(s->isModal());
    EXPECT_EQ(shown(s), QStringList({"  YES     1 x Rosa canina", "  YES     1 x Aster amellus",
                                     "  YES     1 x Iris"}));
    EXPECT_EQ(total(s), "3");
    // The quantity box starts at 2 while the lines hold 1: its value reaches a line only through
    // Apply.
    EXPECT_EQ(widget<QSpinBox>(s, "LabelQty")->value(), 2);
    EXPECT_EQ(widget<QLabel>(s, "lblPlantName")->text(), "(Plant Name)");

    clickLine(s, 1);
    auto* qty = widget<QSpinBox>(s, "LabelQty");
    // Applying 0 also takes the line out of the print; the double click that follows puts it back
    // with a quantity of 1.
    qty->setValue(0);
    click(s, "cmdApply");
    EXPECT_EQ(shown(s)[1], "**NO**    0 x Aster amellus");
    EXPECT_EQ(total(s), "2");
    doubleClickLine(s, 1);
    EXPECT_EQ(shown(s)[1], "  YES     1 x Aster amellus");

    clickLine(s, 0);
    // Ctrl adds the third line to the selection, so Apply sets both: 2 + 1 + 2 makes 5.
    clickLine(s, 2, Qt::LeftButton, Qt::ControlModifier);
    qty->setValue(2);
    click(s, "cmdApply");
    EXPECT_EQ(total(s), "5");
    clickLine(s, 2, Qt::RightButton);
    EXPECT_EQ(shown(s)[2], "**NO**    2 x Iris");
    // A right click changes the mark and keeps the quantity, and the total adds up quantities
    // whatever the marks say, so it stays at 5.
    EXPECT_EQ(total(s), "5");
    s->close();
}

TEST_F(LabelSheets, ALineChosenIsEditedRefreshedAndSavedButNotOnAReadOnlyDatabase)
{
    auto* s = sheets();
    click(s, "cmdAutoRefresh");
    click(s, "cmdSave");
    EXPECT_EQ(boxText(*s, "Labeldata"), "") << "nothing before a plant is chosen";
    clickLine(s, 1);
    EXPECT_EQ(s->chosenPlant(), 8);
    EXPECT_EQ(widget<QLabel>(s, "lblPlantName")->text(), "Aster amellus");
    EXPECT_EQ(boxText(*s, "Labeldata"), "Aster\nBlue");
    // Here the refresh builds the text anew although one is stored, unlike the label data picker.
    // Flowering from 8 to 8 is written as the single month August.
    click(s, "cmdAutoRefresh");
    EXPECT_EQ(boxText(*s, "Labeldata"),
              "Aster amellus\nColour:- Blue\nShrub\nFlowering Time: August\n  Spread: 40cm");
    EXPECT_EQ(get("SELECT labeldata FROM plants WHERE plantno = 8").toString(), "Aster\rBlue") << "not saved";
    session.VQreadonly = true;
    prompter.expectMessage("This database is READ ONLY");
    click(s, "cmdSave");
    EXPECT_EQ(get("SELECT labeldata FROM plants WHERE plantno = 8").toString(), "Aster\rBlue");
    session.VQreadonly = false;
    // The refused save left the new text in the box, so it can be saved once the flag is off.
    click(s, "cmdSave");
    EXPECT_EQ(get("SELECT labeldata FROM plants WHERE plantno = 8").toString(),
              "Aster amellus\rColour:- Blue\rShrub\rFlowering Time: August\r  Spread: 40cm");

    // A plant gone from the table is said so.
    db().markDeleted("plants", get("SELECT recno FROM plants WHERE plantno = 9").toLongLong());
    prompter.expectMessage("ERROR: Not found in PLANTS");
    clickLine(s, 2);
    // A plant that cannot be found does not become the chosen one; plant 8 stays in place.
    EXPECT_EQ(s->chosenPlant(), 8);
    s->close();
}

TEST_F(LabelSheets, PrintPrintsEachIncludedPlantsLabelsInOrderPrinterFirstThenPreview)
{
    auto* s = sheets();
    auto* qty = widget<QSpinBox>(s, "LabelQty");
    // Three different quantities, so the counts in the printed text show which plant got which
    // number.
    const int quantities[] = {1, 2, 3};
    for (int row = 0; row < 3; ++row) {
        clickLine(s, row);
        qty->setValue(quantities[row]);
        click(s, "cmdApply");
    }
    widget<QCheckBox>(s, "chkPrinter")->click();
    const QString pdf = tmp.file("sheets.pdf");
    prompter.answerPrint(true, pdf);
    bool previewed = false;
    // Set up before the click, because the preview is modal and cmdPrint does not return until it
    // is closed.
    whenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* d) {
        previewed = true;
        EXPECT_TRUE(QFileInfo::exists(pdf)) << "the printer comes first";
        d->reject();
    });
    click(s, "cmdPrint");
    EXPECT_TRUE(previewed);
    PdfReader read(pdf);
    // The 1 + 2 + 3 labels share one page.
    ASSERT_EQ(read.pages(), 1);
    const QString text = read.text(0);
    EXPECT_EQ(text.count("Rosa"), 1);
    EXPECT_EQ(text.count("Aster"), 2);
    EXPECT_EQ(text.count("Iris"), 3);
    EXPECT_LT(text.indexOf("Rosa"), text.indexOf("Aster"));
    // The last Aster must come before the first Iris, which also shows that the copies of a plant
    // stay together.
    EXPECT_LT(text.lastIndexOf("Aster"), text.indexOf("Iris"));
    EXPECT_EQ(QDir(QDir::currentPath()).entryList({"workfile*"}).size(), 0)
        << "nothing written to the folder";

    for (int row = 0; row < 3; ++row)
        clickLine(s, row, Qt::RightButton);
    // With the three lines marked out there is nothing to print, even though their quantities are
    // still 1, 2 and 3.
    prompter.expectMessage("No labels to print");
    click(s, "cmdPrint");
    s->close();
}

TEST_F(LabelSheets, PrintSaysHowManyLabelsAreEmptyAndWhichPlantsTextIsCutFirst)
{
    // An empty text for plant 8 and ten lines for plant 9 cause one warning each, and both are put
    // into the same question.
    db().update("plants", get("SELECT recno FROM plants WHERE plantno = 8").toLongLong(),
                {{"labeldata", ""}});
    db().update("plants", get("SELECT recno FROM plants WHERE plantno = 9").toLongLong(),
                {{"labeldata", "Iris\r2\r3\r4\r5\r6\r7\r8\r9\r10"}});
    auto* s = sheets();
    // No ends the print before the preview; Yes goes on with the same labels.
    const struct {
        Answer answer;
        bool printed;
    } cases[] = {{Answer::No, false}, {Answer::Yes, true}};
    for (const auto& c : cases) {
        prompter.answer(c.answer, "1 of the 3 labels has no label text and will print empty\n\n"
                                  "The label text of these plants does not fit on a label and will be cut:\n"
                                  "Iris\n\nPrint the labels anyway?");
        bool previewed = false;
        if (c.printed)
            whenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* d) {
                previewed = true;
                d->reject();
            });
        click(s, "cmdPrint");
        EXPECT_EQ(prompter.last()->title, "Confirmation required");
        EXPECT_EQ(previewed, c.printed);
    }
    // Nothing wrong: nothing asked.
    for (int row : {1, 2})
        clickLine(s, row, Qt::RightButton);
    // Only plant 7 is still included. Its text is neither empty nor too long, so the faults of the
    // lines left out are not reported.
    whenModal<QPrintPreviewDialog>([](QPrintPreviewDialog* d) { d->reject(); });
    click(s, "cmdPrint");
    s->close();
}

TEST_F(LabelSheets, TheSheetsCloseWhenTheMainWindowRegainsFocus)
{
    // The screen may be deleted as it closes, and a QPointer then turns null. Either outcome,
    // deleted or just hidden, counts as closed.
    QPointer<Screen> s = sheets();
    ASSERT_TRUE(s);
    host->gotFocus();
    processEvents();
    EXPECT_TRUE(!s || !s->isVisible());
}

} // namespace
