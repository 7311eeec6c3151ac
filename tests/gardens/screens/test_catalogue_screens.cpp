#include "GardensScreenFixture.h"
#include "gardens/screens/CataloguesContract.h"
#include "plantadd/screens/PlantFinderContract.h"
#include "plantdata/CurrentPlant.h"

#include <QDoubleSpinBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace mb::test {
namespace {

// Suppliers Alder (20, with a web site) and Birch (21, no buy list yet); plants Acer (100) and Betula (101).
struct CatalogueScreens : GardensScreenTest {
    qint64 acerAtAlder = 0;
    // A buy list is an area of gardener 3 that bears the supplier's name; the area row holds no
    // supplier number. Alder has area 1 with two Betula in it, and Birch has none.
    CatalogueScreens()
    {
        gardener(20, "Alder Nursery", "P", {{"webaddr", "https://alder.example"}});
        gardener(21, "Birch Nursery", "P");
        gardener(3, "Plants to Buy", "G", {{"sysitem", true}});
        plant(100, "Acer", "palmatum");
        plant(101, "Betula", "utilis");
        acerAtAlder = item(20, 100, "A7", 3, 12.5, "https://alder.example/acer");
        item(20, 101, "B2", 1, 4);
        item(21, 100, "X1", 9, 10);
        area(3, 1, "Alder Nursery", 1);
        place(3, 1, 101, 2);
    }
    // The unit is fixed at "Each", which tells these rows from items added on screen, where the
    // editor starts with "Packet".
    qint64 item(qint64 supp, qint64 plantno, const QString& ref, qint64 page, double cost,
                const QString& webpage = {}) const
    {
        return add("catalogs", {{"suppno", supp},
                                {"plantno", plantno},
                                {"catref", ref},
                                {"pageno", page},
                                {"cost", cost},
                                {"uom", "Each"},
                                {"webpage", webpage}});
    }
    // `buyList` is an area code of gardener 3, not a supplier number, and 0 opens without one. The
    // other two arguments describe the caller's plant for the plant finder. The steps must be
    // registered first, because openChild returns only after the screen has closed.
    CataloguesContract::Result openCatalogues(qint64 buyList, std::function<void(Screen&)> act,
                                              const QString& finderGenus = {}, qint64 sizesPlantno = 0)
    {
        whenOpen("ZK604S20", std::move(act));
        return host->openChild<CataloguesContract>("XXXX", {buyList, finderGenus, sizesPlantno});
    }
    static QListWidget* catalogue(Screen& s) { return widget<QListWidget>(&s, "CATPindx"); }
    static QListWidget* buyList(Screen& s) { return widget<QListWidget>(&s, "pltsindx"); }
};

TEST_F(CatalogueScreens, TheCatalogueSortsAndAnItemShowsTheOtherSuppliersPrices)
{
    const auto r = openCatalogues(0, [&](Screen& s) {
        // With no buy list given, the first supplier by name is shown.
        EXPECT_EQ(widget<QLineEdit>(&s, "catHeading")->text(), "Listing of items in Alder Nursery catalog");
        // The list opens in name order, so Acer on page 3 stands before Betula on page 1.
        EXPECT_EQ(texts(catalogue(s)), (QStringList{"   3 A7         Acer palmatum 12.50 ",
                                                    "   1 B2         Betula utilis 4.00 "}));
        // The first row is already chosen on opening, so its details and the other supplier's
        // price show without a click.
        EXPECT_EQ(widget<QLineEdit>(&s, "LineDets")->text(), "Page:-3  Cat Ref:-A7  Cost:-12.50 per Each");
        EXPECT_EQ(texts(widget<QListWidget>(&s, "OTHRindx")),
                  QStringList{"Birch Nursery Cat.ref:- X1 Cost:10.00 per Each"});
        EXPECT_TRUE(widget<QPushButton>(&s, "hyperbutWP")->isEnabled());
        // Sorting by page turns the order round: page 1, Betula, is now on top.
        click(&s, "lblPAGE");
        EXPECT_EQ(texts(catalogue(s))[0].left(4), "   1");
        clickRow(catalogue(s), 0);
        EXPECT_EQ(texts(widget<QListWidget>(&s, "OTHRindx")), QStringList{"Not found in any other catalog"});
        // Betula's item has no web page of its own, so the button for it is off, though the
        // supplier does have a web site.
        EXPECT_FALSE(widget<QPushButton>(&s, "hyperbutWP")->isEnabled());
        // Back in name order, row 0 is Acer again, whose item has a web page.
        click(&s, "lblNAME");
        clickRow(catalogue(s), 0);
        click(&s, "hyperbutWP");
        click(&s, "hyperbutWS");
        EXPECT_EQ(texts(buyList(s)), QStringList{"2x Betula utilis"});
        click(&s, "cmdClose");
    });
    EXPECT_EQ(r.suppno, 0) << "only looked at the supplier chosen at opening";
    ASSERT_EQ(links.opened.size(), 2);
    // The item's page comes first and the supplier's site second, in the order of the clicks.
    EXPECT_EQ(links.opened[0].toString(), "https://alder.example/acer");
    EXPECT_EQ(links.opened[1].toString(), "https://alder.example");
}

TEST_F(CatalogueScreens, ThePlantGoesOnTheBuyListAndTheAreaIsReportedBack)
{
    const auto r = openCatalogues(0, [&](Screen& s) {
        auto* supp = widget<QComboBox>(&s, "suppindx");
        // Row 1 is Birch, the supplier without a buy list.
        choose(supp, 1);
        EXPECT_EQ(texts(buyList(s)), QStringList{"None"});
        EXPECT_EQ(count("gnareas", "grno = 3"), 1) << "nothing written for a look";
        clickRow(catalogue(s), 0);
        // The quantity has not been set yet, and the click must add nothing.
        prompter.expectMessage("Quantity required");
        click(&s, "addtoBUY");
        widget<QSpinBox>(&s, "QTY")->setValue(5);
        click(&s, "addtoBUY");
        EXPECT_EQ(texts(buyList(s)), QStringList{"5x Acer palmatum"});
        widget<QSpinBox>(&s, "QTY")->setValue(7);
        // Adding a plant leaves no row of the buy list chosen, so a change of quantity has nothing
        // to work on until a row is clicked.
        prompter.expectMessage("Select a plant from the BUY list");
        click(&s, "ChgQTY");
        clickRow(buyList(s), 0);
        click(&s, "ChgQTY");
        EXPECT_EQ(texts(buyList(s)), QStringList{"7x Acer palmatum"});
        clickRow(buyList(s), 0);
        click(&s, "Remove");
        // Removing the last plant empties the list, but the area made for it stays, as the check
        // after closing shows.
        EXPECT_EQ(texts(buyList(s)), QStringList{"None"});
        click(&s, "cmdClose");
    });
    // The result is the area code in the buy list, 2, and not Birch's supplier number, 21.
    EXPECT_EQ(r.suppno, 2) << "Birch's new buy-list area, as the main window reads it";
    // The new area takes the next code and the next place after Alder's, 2 and 2.
    EXPECT_EQ(areas(3), "1:Alder Nursery@1 2:Birch Nursery@2");
}

TEST_F(CatalogueScreens, OpeningOnABuyListChoosesItsSupplier)
{
    // Birch needs an area before the screen can be opened on code 2.
    area(3, 2, "Birch Nursery", 2);
    const auto r = openCatalogues(2, [&](Screen& s) {
        EXPECT_EQ(widget<QComboBox>(&s, "suppindx")->currentText(), "Birch Nursery");
        choose(widget<QComboBox>(&s, "suppindx"), 0);
        click(&s, "cmdClose");
    });
    // The screen was opened on area 2, but the supplier chosen last counts, so Alder's area 1
    // comes back.
    EXPECT_EQ(r.suppno, 1);
}

TEST_F(CatalogueScreens, AnItemIsChangedByDoubleClickAndANewOneAddedForAFoundPlant)
{
    // One handler serves both openings of the editor and tells them apart by the mode text: the
    // first changes Acer's item, the second adds one.
    whenOpen("ZK604S21", [&](Screen& e) {
        auto* mode = widget<QLineEdit>(&e, "modemsg");
        if (mode->text() == "Changing a Catalog Item") {
            EXPECT_EQ(widget<QLineEdit>(&e, "catref")->text(), "A7");
            // The button stays off until something has been edited.
            EXPECT_FALSE(widget<QPushButton>(&e, "CHANGE")->isEnabled());
            auto* cost = widget<QDoubleSpinBox>(&e, "cost");
            cost->setFocus();
            cost->selectAll();
            QTest::keyClicks(cost, "14.25");
            EXPECT_TRUE(widget<QPushButton>(&e, "CHANGE")->isEnabled());
            // Answering No keeps the editor open with the new cost in it, so the CHANGE click
            // below can still save it.
            prompter.answer(Answer::No, "Changes have not been saved");
            click(&e, "cmdClose");
            click(&e, "CHANGE");
            return;
        }
        EXPECT_EQ(widget<QLineEdit>(&e, "UOM")->text(), "Packet");
        EXPECT_EQ(widget<QSpinBox>(&e, "pageno")->value(), 1);
        // B2 is already used in Alder's catalogue. The refusal leaves the editor open and flashes
        // the mode text.
        typeText(&e, "catref", "B2");
        prompter.expectMessage("This Catalog Reference is already recorded");
        click(&e, "ADD");
        EXPECT_EQ(mode->font().pointSize(), 11) << "the flash has begun";
        // The flash runs on the test's clock, so it is over at once: the size goes from 11 back to
        // 10.
        clock.runUntilIdle();
        EXPECT_EQ(mode->font().pointSize(), 10);
        EXPECT_TRUE(mode->font().bold());
        setText(widget<QLineEdit>(&e, "catref"), "C3");
        click(&e, "ADD");
    });
    QStringList finderGenera;
    opener.standIn("ZK100S00", [&](const QVariantMap& args, Screen&) {
        EXPECT_EQ(args.value("mode").toString(), "A");
        // The genus handed over is noted at each opening, to be compared at the end.
        finderGenera << PlantFinderContract::Args::fromMap(args).genus;
        // The second time no plant is handed back, so no item is added.
        if (finderGenera.size() > 1)
            return ChildResult{1, {}, false};
        // The finder's part is played here: the plant is written first and then named in the
        // result.
        plant(102, "Cornus", "alba");
        return ChildResult{1, {{"newplantno", 102}}, false};
    });
    // The caller's plant in hand is Betula; the screen keeps the plants it works on to itself.
    plantdata::makePlantCurrent(session, 101);
    openCatalogues(0, [&](Screen& s) {
        doubleClickRow(catalogue(s), 0);
        // The list shows the new cost without being opened again.
        EXPECT_EQ(texts(catalogue(s))[0], "   3 A7         Acer palmatum 14.25 ");
        click(&s, "GetaPlant");
        // The new item becomes the chosen row, and its cost is 0.00 because none was typed.
        EXPECT_EQ(catalogue(s)->currentItem()->text(), "   1 C3         Cornus alba 0.00 ");
        click(&s, "GetaPlant");
        click(&s, "cmdClose");
    });
    // The new row belongs to Alder, the supplier on screen, and keeps the unit the editor started
    // with.
    EXPECT_EQ(get("SELECT suppno || '/' || uom FROM catalogs WHERE catref = 'C3'").toString(), "20/Packet");
    // The finder starts on the genus of the plant whose item was opened last.
    EXPECT_EQ(finderGenera, (QStringList{"Acer", "Cornus"}));
    // The screen has worked on plants 100 and 102 by now, yet the session must still hold Betula.
    EXPECT_EQ(session.plant("plantno").toLongLong(), 101);
    EXPECT_EQ(session.plant("genus").toString(), "Betula");
}

TEST_F(CatalogueScreens, APlantAlreadyInTheCatalogueIsShownNotAddedAgain)
{
    // Neither start value can come from the call below, so the checks fail if the finder is never
    // opened.
    QString finderGenus = "none";
    qint64 sizes = -1;
    opener.standIn("ZK100S00", [&](const QVariantMap& args, Screen&) {
        finderGenus = PlantFinderContract::Args::fromMap(args).genus;
        sizes = PlantFinderContract::Args::fromMap(args).sizesPlantno;
        // Betula is in Alder's catalogue already, on the second row by name.
        return ChildResult{1, {{"newplantno", 101}}, false};
    });
    // The caller's plant is Acer palmatum (100).
    openCatalogues(
        0,
        [&](Screen& s) {
            prompter.expectMessage("Selected plant is already included in the Catalog List");
            click(&s, "GetaPlant");
            // The existing row is chosen for the user, counted from 0.
            EXPECT_EQ(catalogue(s)->currentRow(), 1);
            click(&s, "cmdClose");
        },
        "Acer", 100);
    EXPECT_EQ(finderGenus, "Acer") << "no item opened yet: the caller's plant's genus";
    EXPECT_EQ(sizes, 100) << "a species added there takes the caller's plant's sizes";
}

TEST_F(CatalogueScreens, NewGivesABuyListOnlyToTheSupplierJustAdded)
{
    gardener(19, "Aaron Seeds", "P"); // sorts first, has no buy list
    // Counts the openings, since the same profile screen is completed once and cancelled once.
    int opened = 0;
    whenOpen("ZK100S11", [&](Screen& p) {
        if (++opened == 1) {
            typeText(&p, "Firstname", "Cedar Plants");
            click(&p, "ADD");
            return;
        }
        click(&p, "cmdClose"); // the second add is cancelled
    });
    openCatalogues(0, [&](Screen& s) {
        click(&s, "NewGr");
        EXPECT_EQ(widget<QComboBox>(&s, "suppindx")->currentText(), "Cedar Plants");
        click(&s, "NewGr");
        // After the cancelled add the choice falls to the first supplier by name. That is a mere
        // look, so it must not write an area for Aaron.
        EXPECT_EQ(widget<QComboBox>(&s, "suppindx")->currentText(), "Aaron Seeds");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(areas(3), "1:Alder Nursery@1 2:Cedar Plants@2") << "Aaron keeps none after the cancelled add";
}

TEST_F(CatalogueScreens, EditOpensTheChosenSuppliersProfileAndKeepsItChosen)
{
    QString edited;
    whenOpen("ZK100S11", [&](Screen& p) {
        edited = widget<QLineEdit>(&p, "Firstname")->text().trimmed();
        click(&p, "cmdClose");
    });
    openCatalogues(0, [&](Screen& s) {
        auto* supp = widget<QComboBox>(&s, "suppindx");
        // The last row is used because a list that fell back to its first row after the edit would
        // show Alder.
        choose(supp, 1); // the last supplier
        click(&s, "EditGr");
        EXPECT_EQ(edited, "Birch Nursery");
        EXPECT_EQ(supp->currentText(), "Birch Nursery");
        click(&s, "cmdClose");
    });
}

TEST_F(CatalogueScreens, ReadOnlyOrphansAreSkippedWithOneNotice)
{
    // Neither 555 nor 556 has a row in plants. Both must be written before the database is opened
    // again read-only.
    item(20, 555, "Z1", 1, 1);
    place(3, 1, 556);
    reopenReadOnly();
    // One catalogue row and one buy-list row add up to the 2 in a single notice, which comes while
    // the screen opens.
    prompter.expectMessage("2 catalogue or buy-list rows name plants that are no longer in this database");
    openCatalogues(0, [&](Screen& s) {
        // Of Alder's three items the orphan is left out, and the other two still show.
        EXPECT_EQ(texts(catalogue(s)).size(), 2);
        EXPECT_EQ(texts(buyList(s)), QStringList{"2x Betula utilis"});
        prompter.expectMessage("This database is READ ONLY");
        clickRow(catalogue(s), 0);
        widget<QSpinBox>(&s, "QTY")->setValue(1);
        click(&s, "addtoBUY");
        click(&s, "cmdClose");
    });
    // `count` looks at live rows only, so 1 + 1 shows that both orphans were skipped on screen and
    // not deleted.
    EXPECT_EQ(count("catalogs", "plantno = 555") + count("gardens", "plantno = 556"), 2);
}

} // namespace
} // namespace mb::test
