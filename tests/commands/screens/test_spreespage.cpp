#include "commands/screens/CommandsFixture.h"

#include "mainwindow/screens/MatchList.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace mb::test {
namespace {

// Two venues with three sprees: Alpha Nursery on 1 May 2023 (20.00 spent)
// with a maple bought twice at two prices and a rose, Zed Show on 4 July
// 2022 with nothing, and Alpha Nursery again on 1 March 2021.
class SpreesPageTest : public CommandsTest {
protected:
    SpreesPageTest()
    {
        add("sprevens", {{"spreevno", 1}, {"venue", "Alpha Nursery"}});
        add("sprevens", {{"spreevno", 2}, {"venue", "Zed Show"}});
        spree10 = spree(10, 1, QDate(2023, 5, 1), 20);
        spree(11, 2, QDate(2022, 7, 4));
        spree(12, 1, QDate(2021, 3, 1));
        // The purchases on spree 10 cost 1 x 5, 2 x 3 and 1 x 4, which gives the calculated total
        // of 15.00 that several tests rely on. The last specimen is on no spree and serves as the
        // one to be added.
        s1 = bought(10, 101, "S1", 1, 5);
        s2 = bought(10, 101, "S2", 2, 3);
        s3 = bought(10, 102, "S3", 1, 4);
        loose = bought(0, 103, "L1", 1, 2);
    }

    // The one date is used for both start and end. The return value is the record number, which
    // the screens exchange, not the spree number that the page keeps in its state.
    qint64 spree(int no, int vno, const QDate& from, double total = 0) const
    {
        return add("sprees", {{"spreeno", no},
                              {"spreevno", vno},
                              {"spreedtfr", from},
                              {"spreedtto", from},
                              {"totalspent", total}});
    }
    // The base helper creates the specimen and the update then adds the purchase. With costqty
    // fixed at 1, cost is the price of one item, so a specimen adds qty x cost to the total.
    qint64 bought(int spreeno, int plantno, const QString& ref, int qty, double cost) const
    {
        const qint64 r = specimen(plantno, ref, 22, 2);
        data().update("specimen", r,
                      {{"spreeno", spreeno}, {"smnsqty", qty}, {"cost", cost}, {"costqty", 1}});
        return r;
    }
    // Reads the link from the database and not from the page; 0 means the specimen is on no spree.
    qint64 spreenoOf(qint64 specimenRecno) const
    {
        return field("specimen", "spreeno", "recno = ?", {specimenRecno}).toLongLong();
    }

    QWidget* page() { return &sprees(); }
    // Brings the Sprees page to the front. Tests about start-up or about being sent here from
    // elsewhere call startWithCommands directly instead.
    MainWindow& startOnSprees()
    {
        MainWindow& w = startWithCommands();
        w.showPage(MainWindow::PGSpre);
        processEvents();
        return w;
    }
    // Returns the plant lines together with the specimen lines opened under them, in the order
    // shown, so row numbers shift when a plant is opened.
    QStringList listTexts()
    {
        QStringList out;
        for (const mainwindow::ListLine& l : sprees().lines())
            out << l.text;
        return out;
    }
    QStringList comboTexts(const char* name)
    {
        auto* box = widget<QComboBox>(page(), name);
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    QString text(const char* name) { return widget<QLineEdit>(page(), name)->text(); }
    void pageClick(const char* name)
    {
        click(page(), name);
        processEvents();
    }
    void clickSpree(const QString& lineText) { clickPlant("SPREx", lineText); }
    // A line click leaves a timer code waiting for the window's timer. Stopping it after the code
    // has been checked keeps the waiting action from running in the middle of the test.
    void stopTimer()
    {
        window->pictimer()->stop();
        window->holdToolbars();
    }
    // The menu choice must be queued first, because this click is what brings the menu up. It goes
    // to the viewport, where a QPlainTextEdit receives its mouse events.
    void clickPending()
    {
        auto* box = widget<QPlainTextEdit>(page(), "SpreAddMsg");
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        processEvents();
    }

    // These are record numbers: spree10 is the record of the spree numbered 10, not the number 10
    // itself.
    qint64 spree10 = 0;
    qint64 s1 = 0, s2 = 0, s3 = 0, loose = 0;
};

TEST_F(SpreesPageTest, StartListsEverySpreeNewestFirstWithTheNewestShown)
{
    // The page is never brought to the front here, so what it shows must have been filled in at
    // start-up.
    MainWindow& w = startWithCommands();
    EXPECT_EQ(comboTexts("SPREYERSx"), (QStringList{"ALL", "2023", "2022", "2021"}));
    EXPECT_EQ(comboTexts("SPREDETSx"),
              (QStringList{"01/05/2023 Alpha Nursery", "04/07/2022 Zed Show", "01/03/2021 Alpha Nursery"}));
    EXPECT_TRUE(widget<QRadioButton>(widget(page(), "OGSpreOpts"), "Option2")->isChecked());
    EXPECT_EQ(w.state().spreeno(), 10);
    EXPECT_EQ(text("venue"), "Alpha Nursery");
    EXPECT_EQ(text("totalspent"), "20.00");
    // Worked out from the purchases, 5 + 6 + 4 = 15, and independent of the 20.00 entered as
    // spent.
    EXPECT_EQ(text("calctotal"), "Calculated Total: 15.00");
    // Counts specimen records; the quantities would add up to 1 + 2 + 1 = 4.
    EXPECT_EQ(text("itemcount"), "3");
    EXPECT_EQ(text("pltsinSPREE"), "3");
    const QStringList lines = listTexts();
    // Three specimens give two lines because the two maples are gathered under their plant.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Acer palmatum 'Bloodgood'"));
    // The maple line adds up both purchases: quantity 1 + 2 = 3 and cost 5 + 6 = 11.
    EXPECT_TRUE(lines[0].endsWith("   3     11.00")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith("   1      4.00")) << lines[1].toStdString();
    EXPECT_EQ(w.activePage(), MainWindow::PgG) << "the window still opens on the Gardens page";
}

TEST_F(SpreesPageTest, SteppingThroughSpreesAndYears)
{
    MainWindow& w = startOnSprees();
    pageClick("NextSpre");
    EXPECT_EQ(w.state().spreeno(), 11);
    EXPECT_EQ(text("venue"), "Zed Show");
    // A spent amount of 0 is shown as a hint to edit and not as 0.00.
    EXPECT_EQ(text("totalspent"), "Click Edit");
    // A spree without items: "None", no total, no counts from the spree before.
    EXPECT_EQ(listTexts(), QStringList{"None"});
    EXPECT_EQ(text("calctotal"), "");
    EXPECT_EQ(text("itemcount"), "0");
    pageClick("NextSpre");
    EXPECT_EQ(w.state().spreeno(), 12);
    // Stepping past either end does not wrap round; it gives a notice and keeps the spree shown.
    prompter.expectNotice("Last Spree in this Venue is displayed");
    pageClick("NextSpre");
    EXPECT_EQ(w.state().spreeno(), 12);
    pageClick("PrevSpre");
    pageClick("PrevSpre");
    EXPECT_EQ(w.state().spreeno(), 10);
    prompter.expectNotice("First Spree in this Venue is displayed");
    pageClick("PrevSpre");

    pageClick("GoNewerYear"); // on "ALL": nothing
    EXPECT_EQ(widget<QComboBox>(page(), "SPREYERSx")->currentIndex(), 0);
    // From "ALL" one step lands on 2023, the newest year, and two more steps reach 2021.
    pageClick("GoOlderYear");
    EXPECT_EQ(comboTexts("SPREDETSx"), QStringList{"01/05/2023 Alpha Nursery"});
    pageClick("GoOlderYear");
    pageClick("GoOlderYear");
    EXPECT_EQ(comboTexts("SPREDETSx"), QStringList{"01/03/2021 Alpha Nursery"});
    // Changing the year also moves the chosen spree, so the state must follow the list.
    EXPECT_EQ(w.state().spreeno(), 12);
    prompter.expectNotice("Beginning of Years that can be analysed");
    pageClick("GoOlderYear");
    EXPECT_TRUE(prompter.verifyDone());
}

TEST_F(SpreesPageTest, OneVenueListsTheChosenSpreesVenue)
{
    MainWindow& w = startOnSprees();
    pageClick("NextSpre"); // Zed Show
    click(widget(page(), "OGSpreOpts"), "Option1");
    processEvents();
    // The venue is taken from the spree on show, number 11 at Zed Show. Option2 sets it back to 0,
    // which stands for all venues.
    EXPECT_EQ(w.state().oSpreeVno(), 2);
    EXPECT_EQ(comboTexts("SPREDETSx"), QStringList{"04/07/2022 Zed Show"});
    click(widget(page(), "OGSpreOpts"), "Option2");
    processEvents();
    EXPECT_EQ(w.state().oSpreeVno(), 0);
    EXPECT_EQ(comboTexts("SPREDETSx").size(), 3);
}

TEST_F(SpreesPageTest, ADatabaseWithoutSpreesShowsItsPlaceholders)
{
    // Deleted before the window starts. The venues stay, and so do the specimens that carry spree
    // number 10, yet the counts must still be 0.
    data().exec("DELETE FROM sprees");
    MainWindow& w = startOnSprees();
    EXPECT_EQ(comboTexts("SPREYERSx"), QStringList{"ALL"});
    EXPECT_EQ(comboTexts("SPREDETSx"), QStringList{"No sprees at this venue yet"});
    EXPECT_EQ(listTexts(), QStringList{"None"});
    EXPECT_EQ(text("calctotal"), "");
    EXPECT_EQ(text("itemcount"), "0");
    EXPECT_EQ(text("pltsinSPREE"), "0");
    EXPECT_EQ(w.state().spreeno(), 0);
    click(widget(page(), "OGSpreOpts"), "Option1");
    processEvents();
    EXPECT_EQ(comboTexts("SPREDETSx"), QStringList{"No sprees at this venue yet"});
    click(widget(page(), "OGSpreOpts"), "Option2");
    processEvents();
    // This wording appears once Option2 is clicked; the check after start-up expects the one-venue
    // text.
    EXPECT_EQ(comboTexts("SPREDETSx"), QStringList{"No sprees yet"});

    // Without a spree, printing, typing in the plant box and editing each stop at a message of
    // their own.
    prompter.expectMessage("Add or Select a Venue and try again");
    pageClick("cmdPrint");
    prompter.expectMessage("Add or Select a Venue and try again");
    typeText(page(), "TC", "B");
    prompter.expectMessage("Select a Venue and try again");
    pageClick("cmdEditSpree");
    EXPECT_TRUE(prompter.verifyDone());
}

TEST_F(SpreesPageTest, APlantLineClickListsItsSpecimensUnderItAndArmsTheToolbars)
{
    MainWindow& w = startOnSprees();
    session.puShowS6970 = true;
    clickSpree("Rosa");
    // A click on a plant line puts the plant's record in both the window state and the toolbar
    // channel, and leaves the plant toolbar's code with the timer.
    EXPECT_EQ(w.state().editrecno(), recnoOf(102));
    EXPECT_EQ(w.timercode(), "DoZK100S70");
    EXPECT_EQ(w.state().wf604().wfPLTrecno, recnoOf(102));
    stopTimer();
    QStringList lines = listTexts();
    // The two plant lines plus S3, which opens under the rose.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[2], "  1x S3: No More Info: Greenhouse");
    // The rose keeps the selection at row 1 although a line was added beneath it.
    EXPECT_EQ(sprees().selectedRow(), 1);

    // Another plant closes the rose's lines.
    clickSpree("Acer");
    stopTimer();
    lines = listTexts();
    // Maple, its two specimens, then the rose, whose own specimen line has gone.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], "  1x S1: No More Info: Greenhouse");
    EXPECT_EQ(lines[2], "  2x S2: No More Info: Greenhouse");
    EXPECT_TRUE(lines[3].startsWith("Rosa"));

    // Set beforehand so that the blank value checked after the click can be put down to the click.
    w.state().setAddToSpree("Y");
    clickSpree("S2");
    EXPECT_EQ(w.timercode(), "DoZK100S69");
    // For a specimen line the channel carries the specimen and the plant is zeroed, the reverse of
    // a plant line.
    EXPECT_EQ(w.state().wf604().wfSMNrecno, s2);
    EXPECT_EQ(w.state().wf604().wfPLTrecno, 0);
    EXPECT_EQ(w.state().wf604().addtospree, "") << "a line click blanks the channel";
    EXPECT_EQ(w.selectedLine(MainWindow::PGSpre).specimen, s2);
    stopTimer();
}

TEST_F(SpreesPageTest, RemovingASpecimenKeepsItsRecord)
{
    MainWindow& w = startOnSprees();
    // No specimen line is chosen yet, so there is nothing to remove and no question is asked.
    prompter.expectNotice("Click on a specimen line and try again");
    pageClick("cmdSpreRemove");

    // The maple has to be opened first, since the line for S2 exists only beneath it.
    clickSpree("Acer");
    clickSpree("S2");
    // The two answers each match a different piece of text, so between them both the removal and
    // the promise to keep the record are checked.
    prompter.answer(Answer::No, "Specimen will simply be removed from this spree");
    pageClick("cmdSpreRemove");
    EXPECT_EQ(spreenoOf(s2), 10);

    prompter.answer(Answer::Yes, "i.e. Specimen RECORD will NOT be deleted");
    pageClick("cmdSpreRemove");
    EXPECT_EQ(spreenoOf(s2), 0);
    EXPECT_EQ(field("specimen", "count(*)", "recno = ? AND deleted = 0", {s2}).toInt(), 1);
    EXPECT_EQ(text("itemcount"), "2");
    // S2 took 2 x 3 = 6 with it, and 15 - 6 leaves 9.
    EXPECT_EQ(text("calctotal"), "Calculated Total: 9.00");
    EXPECT_EQ(w.state().spreeno(), 10);
    EXPECT_TRUE(prompter.verifyDone());
}

TEST_F(SpreesPageTest, ThePendingBoxAddsTheSpecimenSentByTheToolbar)
{
    MainWindow& w = startWithCommands();
    auto* box = widget<QPlainTextEdit>(page(), "SpreAddMsg");
    EXPECT_FALSE(box->isVisible());
    // Starts from an empty channel and then fills in the plant, the specimen and the "Y" that asks
    // for the add, as the toolbar would.
    w.state().setToolbarChannel(Wf604{});
    w.state().setToolbarPlant(recnoOf(103));
    w.state().setToolbarSpecimen(loose);
    w.state().setAddToSpree("Y");
    prompter.expectMessage("Specimen has been shown in the PENDING window in Sprees page");
    // Moves the window from the Gardens page to Sprees and puts the specimen in the pending box;
    // nothing is linked until the box's menu is used.
    sprees().muspreeadd();
    EXPECT_EQ(w.activePage(), MainWindow::PGSpre);
    ASSERT_TRUE(box->isVisible());
    EXPECT_TRUE(box->toPlainText().contains("Accession No:- L1"));
    EXPECT_EQ(sprees().pendingSpecimen(), loose);

    // Another spree and a line click before the add: the pending specimen is still the one added.
    pageClick("NextSpre");
    pageClick("PrevSpre");
    // A line click blanks the toolbar channel, so the page must keep its own note of the pending
    // specimen for the add to work.
    clickSpree("Rosa");
    menu.choose("Add this specimen to the selected spree");
    prompter.expectNotice("This specimen has been added to this spree");
    clickPending();
    EXPECT_EQ(spreenoOf(loose), 10);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(w.state().wf604().addtospree, "");
    // The three seeded specimens plus the added one.
    EXPECT_EQ(text("itemcount"), "4");
    EXPECT_TRUE(listTexts().join('|').contains("Lavender"));

    // Already on this spree.
    w.state().setAddToSpree("Y");
    w.state().setToolbarSpecimen(s3);
    prompter.expectMessage("Specimen has been shown in the PENDING window");
    sprees().muspreeadd();
    menu.choose("Add this specimen to the selected spree");
    prompter.expectMessage("This specimen was already linked to this spree");
    clickPending();
    EXPECT_FALSE(box->isVisible());

    // Cancel clears the box; a line click and another activation hide it.
    w.state().setAddToSpree("Y");
    w.state().setToolbarSpecimen(s3);
    prompter.expectMessage("Specimen has been shown in the PENDING window");
    sprees().muspreeadd();
    menu.choose("Cancel and Clear this window");
    clickPending();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(w.state().wf604().addtospree, "");
    // (The Gardens tab clicks a line of its own: the Options tab is used.)
    w.state().setAddToSpree("Y");
    // Leaving and returning is needed because the page decides whether to show the box when it is
    // activated. The "Y" brings it up without another call to muspreeadd.
    w.showPage(MainWindow::PgO);
    w.showPage(MainWindow::PGSpre);
    EXPECT_TRUE(box->isVisible());
    clickSpree("Rosa");
    // The click on the rose blanked the channel, so the next activation finds no request and hides
    // the box.
    w.showPage(MainWindow::PgO);
    w.showPage(MainWindow::PGSpre);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(prompter.verifyDone());
    EXPECT_TRUE(menu.verifyDone());
}

TEST_F(SpreesPageTest, WritesAreRefusedOnAReadOnlyDatabase)
{
    MainWindow& w = startOnSprees();
    // Set once the window is up, so the page has to check the flag when it writes and not just
    // when it starts.
    session.VQreadonly = true;
    clickSpree("Acer");
    clickSpree("S1");
    prompter.expectNotice("Not permitted. This database is read only");
    pageClick("cmdSpreRemove");
    EXPECT_EQ(spreenoOf(s1), 10);

    w.state().setAddToSpree("Y");
    w.state().setToolbarSpecimen(loose);
    // Showing the pending box writes nothing and is still allowed; the refusal comes when the add
    // is chosen.
    prompter.expectMessage("PENDING window");
    sprees().muspreeadd();
    menu.choose("Add this specimen to the selected spree");
    prompter.expectNotice("Not permitted. This database is read only");
    clickPending();
    EXPECT_EQ(spreenoOf(loose), 0);

    // Typing a total opens no spree screen.
    prompter.expectMessage("This database is READ ONLY");
    typeText(page(), "totalspent", "9");
    // The typed 9 must not remain in the box, which goes on showing the stored amount.
    EXPECT_EQ(text("totalspent"), "20.00");

    prompter.expectNotice("Not permitted. This database is read only");
    pageClick("cmdGetaPlant");
    // The refusal has to come before any screen is opened, not after the user has picked a plant.
    EXPECT_TRUE(opener.calls().isEmpty());
    EXPECT_TRUE(prompter.verifyDone());
}

TEST_F(SpreesPageTest, PrintingListsEachPlantWithItsSpecimens)
{
    startOnSprees();
    // Builds the report as data, so its rows can be checked without a printer.
    const Report rep = sprees().printReport();
    EXPECT_EQ(rep.layout, "ZK604R06");
    EXPECT_EQ(rep.title, "On 01/05/2023 at Alpha Nursery");
    // Two plant rows, three specimen rows and two closing rows for the totals. The page itself has
    // no plant opened here, but the report lists the specimens anyway.
    ASSERT_EQ(rep.rows.size(), 7);
    EXPECT_EQ(rep.rows[0], (QStringList{"Acer palmatum 'Bloodgood'", "11.00"}));
    EXPECT_EQ(rep.rows[1], (QStringList{"  1x S1: No More Info: Greenhouse", ""}));
    EXPECT_EQ(rep.rows[2], (QStringList{"  2x S2: No More Info: Greenhouse", ""}));
    EXPECT_EQ(rep.rows[3].value(1), "4.00");
    EXPECT_EQ(rep.rows[5].value(0), "Calculated Total: 15.00");
    EXPECT_EQ(rep.rows[6].value(0), "Actual Spend: 20.00");

    menu.choose("Print Preview");
    bool previewed = false;
    // Registered before the click because the preview is modal: pageClick returns only after this
    // callback has closed the dialog.
    whenModal([&previewed](QWidget* dialog) {
        previewed = qobject_cast<QPrintPreviewDialog*>(dialog) != nullptr;
        dialog->close();
    });
    pageClick("cmdPrint");
    EXPECT_TRUE(previewed);
    // The second click dismisses the menu, and with no handler waiting for a dialog none may
    // appear.
    menu.cancel();
    pageClick("cmdPrint");
    EXPECT_TRUE(menu.verifyDone());
}

TEST_F(SpreesPageTest, TheVenueFinderHoldsThePickedVenue)
{
    MainWindow& w = startOnSprees();
    MatchList& arx = MatchList::of(&w);
    // One letter is not enough to bring up the list; it opens on the second. The mixed "zE" also
    // shows that the match ignores case.
    typeText(page(), "LokupTxt", "z");
    EXPECT_FALSE(arx.isVisible());
    typeText(page(), "LokupTxt", "E");
    ASSERT_TRUE(arx.isVisible());
    EXPECT_EQ(w.state().ctrlInUse(), "E");
    ASSERT_EQ(arx.rows().size(), 1);
    EXPECT_EQ(arx.rows()[0].text, "Zed Show");
    arx.pick(0);
    processEvents();
    // A pick narrows the page to that venue, switches the option to match, clears the search text
    // and moves to the venue's spree.
    EXPECT_EQ(w.state().oSpreeVno(), 2);
    EXPECT_EQ(text("venue"), "Zed Show");
    EXPECT_EQ(text("LokupTxt"), "");
    EXPECT_TRUE(widget<QRadioButton>(widget(page(), "OGSpreOpts"), "Option1")->isChecked());
    EXPECT_EQ(comboTexts("SPREDETSx"), QStringList{"04/07/2022 Zed Show"});
    EXPECT_EQ(w.state().spreeno(), 11);
}

TEST_F(SpreesPageTest, AddingAndEditingSpreesAndVenuesFollowTheirScreens)
{
    MainWindow& w = startOnSprees();
    qint64 added = 0;
    opener.standIn("ZK604S29", [&](const QVariantMap& args, Screen&) {
        EXPECT_TRUE(args.value("adding").toBool());
        EXPECT_EQ(args.value("spreeVno").toLongLong(), 1);
        added = spree(13, 1, QDate(2024, 2, 2));
        return ChildResult{1, {{"newVRecno", added}, {"wasDeleted", false}}};
    });
    pageClick("cmdNewSpree");
    // The result names a record, and the page has to turn that into spree number 13.
    EXPECT_EQ(w.state().spreeno(), 13);
    EXPECT_TRUE(widget<QRadioButton>(widget(page(), "OGSpreOpts"), "Option1")->isChecked());
    // 2024 is newer than the seeded sprees of the same venue, so the new one heads the list.
    EXPECT_EQ(comboTexts("SPREDETSx").first(), "02/02/2024 Alpha Nursery");

    // Deleting the spree lists every spree again.
    opener.standIn("ZK604S29", [&](const QVariantMap& args, Screen&) {
        EXPECT_FALSE(args.value("adding").toBool());
        EXPECT_EQ(args.value("spreeRecno").toLongLong(), added);
        data().markDeleted("sprees", added);
        return ChildResult{1, {{"newVRecno", 0}, {"wasDeleted", true}}};
    });
    pageClick("cmdEditSpree");
    EXPECT_TRUE(widget<QRadioButton>(widget(page(), "OGSpreOpts"), "Option2")->isChecked());
    // With the added spree gone the page falls back to the newest one left, number 10.
    EXPECT_EQ(w.state().spreeno(), 10);
    EXPECT_EQ(comboTexts("SPREDETSx").size(), 3);

    // A new venue comes with its default spree.
    opener.standIn("ZK604S28", [&](const QVariantMap& args, Screen&) {
        EXPECT_TRUE(args.value("adding").toBool());
        const qint64 v = add("sprevens", {{"spreevno", 3}, {"venue", "Fair"}});
        spree(14, 3, QDate(2024, 6, 6));
        return ChildResult{1, {{"newVRecno", v}, {"wasDeleted", false}}};
    });
    pageClick("cmdNewVenue");
    EXPECT_EQ(w.state().oSpreeVno(), 3);
    EXPECT_EQ(w.state().spreeno(), 14);
    EXPECT_EQ(text("venue"), "Fair");
    EXPECT_EQ(listTexts(), QStringList{"None"});

    opener.standIn("ZK604S28", [&](const QVariantMap& args, Screen&) {
        EXPECT_FALSE(args.value("adding").toBool());
        EXPECT_EQ(args.value("spreeVno").toLongLong(), 3);
        // A code of 0 and unchanged values stand for a screen that was closed, and the page must
        // keep its place.
        return ChildResult{0, {{"newVRecno", 0}, {"wasDeleted", false}}};
    });
    pageClick("cmdEditVenue");
    EXPECT_EQ(w.state().spreeno(), 14) << "closed without a change";
}

TEST_F(SpreesPageTest, APickedCultivarIsBoughtOnTheChosenSpree)
{
    MainWindow& w = startOnSprees();
    qint64 made = 0;
    opener.standIn("ZK100S23", [&](const QVariantMap& args, Screen&) {
        EXPECT_TRUE(args.value("adding").toBool());
        EXPECT_EQ(args.value("page").toInt(), 99);
        // The specimen is created without a spree; linking it to spree 10 is the page's job once
        // the screen reports success.
        made = specimen(102, "NEW", 22, 2);
        return ChildResult{1, {{"smnRecno", made}, {"wasadded", true}}};
    });
    typeText(page(), "TC", "Pe");
    MatchList& arx = MatchList::of(&w);
    ASSERT_TRUE(arx.isVisible());
    EXPECT_EQ(w.state().ctrlInUse(), "P");
    EXPECT_TRUE(arx.rows()[0].text.startsWith(" 'Peace' (in ")) << arx.rows()[0].text.toStdString();
    arx.pick(0);
    processEvents();
    EXPECT_EQ(spreenoOf(made), 10);
    // The new specimen is also the chosen line, so its plant must have been opened in the list.
    EXPECT_EQ(w.selectedLine(MainWindow::PGSpre).specimen, made);
    EXPECT_EQ(text("itemcount"), "4");
}

TEST_F(SpreesPageTest, FindAnExistingItemLinksTheChosenSpecimen)
{
    startOnSprees();
    // Two screens run one after the other: the first supplies plant 103, and the second is then
    // asked for that plant's specimens.
    opener.standIn("ZK100S00", ChildResult{1, {{"newplantno", 103}}});
    opener.standIn("ZK604S27", [&](const QVariantMap& args, Screen&) {
        EXPECT_EQ(args.value("plantno").toLongLong(), 103);
        EXPECT_EQ(args.value("plname").toString(), "Lavender");
        EXPECT_EQ(args.value("grno").toLongLong(), session.flow().grno) << "the window's own gardener";
        return ChildResult{1, {{"smnRecno", loose}, {"cancelled", false}}};
    });
    pageClick("cmdFindExist");
    EXPECT_EQ(spreenoOf(loose), 10);
    // The flag is raised for the length of the search and must be down again afterwards.
    EXPECT_FALSE(sprees().addingExisting());

    prompter.expectMessage("This specimen is already linked to this spree");
    pageClick("cmdFindExist");
    EXPECT_TRUE(prompter.verifyDone());
}

} // namespace
} // namespace mb::test
