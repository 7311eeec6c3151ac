/*
 * Checks supplier catalogues and the buy lists made from them, first the lists and then the single
 * catalogue items. A catalogue is read from catalogs by supplier number, whereas a buy list is an
 * area of gardener 3 found by the supplier's name, with its plants as rows of gardens. The
 * functions take a line number in a list read earlier, so a test reads the list, acts on it and
 * reads it again to see the result. Reading is not free of effects: on a writable database it
 * deletes rows whose plant has gone and tells of each. Expected prompts are therefore queued
 * before a list is read as well as before a write.
 */
#include "GardensFixture.h"
#include "gardens/CatalogueItems.h"
#include "gardens/Catalogues.h"

namespace mb::test {
namespace {

using namespace gardens;

// Suppliers A (20), B (21) and C (22); plants Acer (100), Betula (101) and Cornus (102).
struct Catalogue : ::testing::Test, Gardens {
    Catalogue()
    {
        gardener(20, "A Nursery", "P");
        gardener(21, "B Nursery", "B");
        gardener(22, "C Nursery", "P");
        plant(100, "Acer", "palmatum", "", {{"colour", "red"}});
        plant(101, "Betula", "utilis");
        plant(102, "Cornus", "alba");
        plantdata::fillsupp04(s());
    }
    qint64 item(qint64 supp, qint64 plantno, const QString& ref, qint64 page = 1, double cost = 1,
                const QVariantMap& more = {}) const
    {
        // The named arguments replace entries of the same name in more. For uom it is the other
        // way round: a value in more stays, and "Each" fills in when there is none.
        QVariantMap row = more;
        row.insert("suppno", supp);
        row.insert("plantno", plantno);
        row.insert("catref", ref);
        row.insert("pageno", page);
        row.insert("cost", cost);
        row.insert("uom", row.value("uom", "Each"));
        return add("catalogs", row);
    }
    QStringList lines(qint64 supp, CatalogueOrder order = CatalogueOrder::Name)
    {
        // A fresh counter for each call, so skipped rows of an earlier reading do not add up here.
        OrphanRows orphans;
        QStringList out;
        for (const CatalogueLine& l : catalogueOf(s(), prompter, supp, order, orphans))
            out << l.text;
        return out;
    }
    QStringList buy(const QString& name)
    {
        OrphanRows orphans;
        QStringList out;
        for (const BuyLine& l : buyListOf(s(), prompter, name, orphans).lines)
            out << l.text;
        return out;
    }
};

TEST_F(Catalogue, LinesShowPageReferenceNameCostAndPictureInTheChosenOrder)
{
    // The items go in against the name order, and each order puts a different plant first: Acer by
    // name, Cornus by page (3) and Betula by reference (A1). An order that was ignored would
    // therefore show.
    item(20, 102, "Z9", 3, 4.5, {{"pic", QByteArray("jpeg")}});
    item(20, 100, "B2", 12, 12);
    item(20, 101, "A1", 7, 0.25);
    EXPECT_EQ(lines(20),
              (QStringList{"  12 B2         Acer palmatum 12.00 ", "   7 A1         Betula utilis 0.25 ",
                           "   3 Z9         Cornus alba 4.50  (Has Pic)"}));
    // The page is set right in the first four characters and a blank follows, so the reference
    // starts at position 5.
    EXPECT_EQ(lines(20, CatalogueOrder::Page)[0].left(4), "   3");
    EXPECT_EQ(lines(20, CatalogueOrder::Reference)[0].mid(5, 2), "A1");
    OrphanRows orphans;
    const QVector<CatalogueLine> none = catalogueOf(s(), prompter, 22, CatalogueOrder::Name, orphans);
    // An empty catalogue still gives one line, so callers can't tell it from the size. Its recno
    // is the one that isNoRecord knows.
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none[0].text, "None");
    EXPECT_TRUE(s().isNoRecord(none[0].recno));
}

TEST_F(Catalogue, OrphansAreRemovedWithAMessageEachOrSkippedUnwrittenWhenReadOnly)
{
    item(20, 100, "A1");
    // Plants 555, 556 and 557 are not in the database: two orphans in the catalogue and one on the
    // buy list.
    item(20, 555, "A2");
    item(20, 556, "A3");
    area(3, 1, "A Nursery", 1);
    place(3, 1, 557);
    {
        // A database of its own, so making it read-only leaves the fixture's rows writable for the
        // second half of the test.
        Gardens ro;
        ro.gardener(20, "A Nursery", "P");
        ro.add("catalogs", {{"suppno", 20}, {"plantno", 555}});
        ro.area(3, 1, "A Nursery", 1);
        ro.place(3, 1, 557);
        ro.reopenReadOnly();
        // One counter goes through both readings: one catalogue row and one buy-list row make the
        // 2 in the single message.
        OrphanRows orphans;
        EXPECT_EQ(catalogueOf(ro.s(), ro.prompter, 20, CatalogueOrder::Name, orphans)[0].text, "None");
        EXPECT_EQ(buyListOf(ro.s(), ro.prompter, "A Nursery", orphans).lines[0].text, "None");
        EXPECT_EQ(orphans.skipped, 2);
        ro.prompter.expectMessage(
            "2 catalogue or buy-list rows name plants that are no longer in this database");
        tellSkippedOrphans(ro.prompter, orphans);
        EXPECT_EQ(ro.count("catalogs") + ro.count("gardens"), 2) << "nothing written";
    }
    prompter.expectMessage("ERROR: Plant No: 555 not found in GARDENS\n\nThis orphan record has been deleted")
        .expectMessage("ERROR: Plant No: 556 not found in GARDENS")
        .expectMessage("ERROR: Plant No: 557 not found in GARDENS");
    // This reading deletes 555 and 556 and uses up two messages; the reading of the buy list below
    // takes the third. Swapping the two lines would break the order of the messages.
    EXPECT_EQ(lines(20).size(), 1);
    EXPECT_EQ(buy("A Nursery"), QStringList{"None"});
    EXPECT_EQ(count("catalogs"), 1);
    EXPECT_EQ(count("gardens"), 0);
    EXPECT_EQ(count("gnareas", "grno = 3"), 1) << "the area stays";
}

TEST_F(Catalogue, TheBuyListIsWrittenOnlyWhenTheFirstPlantGoesOnIt)
{
    item(20, 100, "A1");
    item(20, 101, "A2");
    area(3, 4, "Old list", 7);
    OrphanRows orphans;
    const QVector<CatalogueLine> cat = catalogueOf(s(), prompter, 20, CatalogueOrder::Name, orphans);
    BuyList list = buyListOf(s(), prompter, "A Nursery", orphans);
    EXPECT_FALSE(list.exists);
    // The code is the one the list would get, one after Old list's 4. Nothing has been written
    // yet, as the count below shows.
    EXPECT_EQ(list.gnareacd, 5);
    EXPECT_EQ(count("gnareas", "grno = 3"), 1);

    prompter.expectMessage("Select a plant from the list on the left").expectMessage("Quantity required");
    // Lines count from 1 and 0 means none is chosen. A refusal returns 0, a success the code of
    // the buy-list area.
    EXPECT_EQ(addToBuyList(s(), prompter, "A Nursery", cat, 0, 2), 0);
    bool focusQty = false;
    EXPECT_EQ(addToBuyList(s(), prompter, "A Nursery", cat, 1, 0, &focusQty), 0);
    EXPECT_TRUE(focusQty);

    // The first plant creates the area with code 5 and seq 8, one after Old list's 7, and then its
    // own row.
    EXPECT_EQ(addToBuyList(s(), prompter, "A Nursery", cat, 1, 5), 5);
    EXPECT_EQ(areas(3), "4:Old list@7 5:A Nursery@8");
    EXPECT_EQ(buy("A Nursery"), QStringList{"5x Acer palmatum (red)"});
    EXPECT_EQ(get("SELECT active FROM gardens").toInt(), 0);
    // Again with 2: the quantity is replaced, no second row.
    EXPECT_EQ(addToBuyList(s(), prompter, "A Nursery", cat, 1, 2), 5);
    EXPECT_EQ(addToBuyList(s(), prompter, "A Nursery", cat, 2, 12), 5);
    EXPECT_EQ(buy("A Nursery"), (QStringList{"2x Acer palmatum (red)", "12x Betula utilis"}));

    list = buyListOf(s(), prompter, "A Nursery", orphans);
    EXPECT_TRUE(changeBuyQuantity(s(), prompter, list, 2, 3));
    EXPECT_TRUE(removeFromBuyList(s(), prompter, list, 1));
    EXPECT_EQ(buy("A Nursery"), QStringList{"3x Betula utilis"});
    list = buyListOf(s(), prompter, "A Nursery", orphans);
    EXPECT_TRUE(removeFromBuyList(s(), prompter, list, 1));
    EXPECT_EQ(buy("A Nursery"), QStringList{"None"});
    EXPECT_EQ(count("gnareas", "grno = 3 AND areadesc = 'A Nursery'"), 1) << "the empty list stays";

    list = buyListOf(s(), prompter, "A Nursery", orphans);
    prompter.expectMessage("Select a plant from the BUY list").expectMessage("No plants to add to list");
    bool focusList = false;
    EXPECT_FALSE(removeFromBuyList(s(), prompter, list, 0, &focusList));
    EXPECT_TRUE(focusList);
    EXPECT_FALSE(changeBuyQuantity(s(), prompter, list, 1, 4));
}

TEST_F(Catalogue, SuppliersOfOneNameShareOneBuyList)
{
    gardener(23, "A Nursery", "P");
    item(20, 100, "A1");
    OrphanRows orphans;
    const QVector<CatalogueLine> cat = catalogueOf(s(), prompter, 20, CatalogueOrder::Name, orphans);
    // The plant comes from supplier 20's catalogue. Since the area is found by name, supplier 23
    // of the same name would get this very list.
    addToBuyList(s(), prompter, "A Nursery", cat, 1, 1);
    EXPECT_EQ(buy("A Nursery"), QStringList{"1x Acer palmatum (red)"});
    EXPECT_EQ(lines(23), QStringList{"None"}) << "the catalogues stay apart";
}

TEST_F(Catalogue, ANewBuyListAreaAndItsFirstRowAreOneWrite)
{
    item(20, 100, "A1");
    OrphanRows orphans;
    const QVector<CatalogueLine> cat = catalogueOf(s(), prompter, 20, CatalogueOrder::Name, orphans);
    const int writes = failAtEachStep(db(), {"gnareas", "gardens"},
                                      [&] { addToBuyList(s(), prompter, "A Nursery", cat, 1, 3); });
    // The two writes are the area and its first plant. If the area alone could be stored, a
    // failure at the second write would leave an empty list behind.
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(buy("A Nursery"), QStringList{"3x Acer palmatum (red)"});
}

TEST_F(Catalogue, TheOtherSuppliersPricesComeFromTheirFirstItemOfThePlant)
{
    const qint64 a = item(20, 100, "A1", 1, 3);
    item(20, 101, "A2");
    item(22, 100, "C7", 2, 4.5, {{"uom", "9 cm pot"}});
    // The dearer second item of the same supplier must not appear: C Nursery is quoted once, with
    // C7 at 4.50.
    item(22, 100, "C8", 2, 9);
    const auto d = itemDetails(db(), a, s().supp, 20);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->lineDets, "Page:-1  Cat Ref:-A1  Cost:-3.00 per Each");
    // Supplier 20's own item is left out, and B Nursery does not stock the plant, so one line
    // remains.
    EXPECT_EQ(d->others, QStringList{"C Nursery Cat.ref:- C7 Cost:4.50 per 9 cm pot"});
    const auto lone = itemDetails(db(), item(21, 102, "B1"), s().supp, 21);
    EXPECT_EQ(lone->others, QStringList{"Not found in any other catalog"});
}

TEST_F(Catalogue, AWebPageIsUsableWithoutBlanksOrADoubledAddress)
{
    const struct {
        const char* page;
        bool usable;
    } cases[] = {{"https://www.example.com/a", true},
                 {"  www.example.com/a  ", true},
                 {"", false},
                 {"https://www.example.com/a b", false},
                 {"www.example.comwww.example.com", false},
                 {"http://a.example/http://b", false}};
    for (const auto& c : cases)
        EXPECT_EQ(usableWebPage(c.page), c.usable) << c.page;
}

TEST_F(Catalogue, OpeningOnABuyListSelectsItsSupplier)
{
    area(3, 1, "C Nursery", 1);
    area(3, 2, "B Nursery", 2);
    // Takes the code of a buy list and gives the supplier's row, counted from 1. List 2 is B
    // Nursery's, which stands in row 2; list 1 is C Nursery's, in row 3. A code without a list
    // falls back to row 1.
    EXPECT_EQ(supplierRowOfBuyList(db(), s().supp, 2), 2);
    EXPECT_EQ(supplierRowOfBuyList(db(), s().supp, 1), 3);
    EXPECT_EQ(supplierRowOfBuyList(db(), s().supp, 9), 1);
    EXPECT_EQ(supplierRowOfBuyList(db(), s().supp, 0), 1);
}

TEST_F(Catalogue, OnlyTheSupplierJustAddedGetsABuyList)
{
    // initno stands for no supplier having been added. The three suppliers of the fixture have no
    // list either, and the call must not make up for that.
    EXPECT_FALSE(buyListForNewSupplier(s(), prompter, s().initno)) << "a cancelled add";
    EXPECT_EQ(count("gnareas", "grno = 3"), 0) << "older suppliers without a list get none";
    gardener(23, "D Nursery", "P");
    EXPECT_TRUE(buyListForNewSupplier(s(), prompter, 23));
    EXPECT_EQ(areas(3), "1:D Nursery@1");
    EXPECT_FALSE(buyListForNewSupplier(s(), prompter, 23)) << "it has one now";
}

TEST_F(Catalogue, AReadOnlyDatabaseRefusesEveryBuyListWrite)
{
    item(20, 100, "A1");
    area(3, 1, "A Nursery", 1);
    place(3, 1, 100);
    OrphanRows orphans;
    const QVector<CatalogueLine> cat = catalogueOf(s(), prompter, 20, CatalogueOrder::Name, orphans);
    const BuyList list = buyListOf(s(), prompter, "A Nursery", orphans);
    // The lists are read while the database is still writable; the calls below work from those
    // copies.
    reopenReadOnly();
    for (int i = 0; i < 3; ++i)
        prompter.expectMessage("This database is READ ONLY");
    EXPECT_EQ(addToBuyList(s(), prompter, "A Nursery", cat, 0, 0), 0);
    EXPECT_FALSE(removeFromBuyList(s(), prompter, list, 0));
    EXPECT_FALSE(changeBuyQuantity(s(), prompter, list, 1, 0));
    EXPECT_EQ(count("gardens"), 1);
}

// ---- catalogue items

TEST_F(Catalogue, AReferenceIsUniqueWithinItsSupplierAsAWholeAndInItsCase)
{
    item(20, 100, "A1");
    item(20, 100, "A12");
    item(20, 101, "ab");
    CatalogueItem it;
    it.catref = "A1";
    prompter.expectMessage("This Catalog Reference is already recorded");
    const ItemOutcome refused = addCatalogueItem(s(), prompter, 20, 102, it);
    EXPECT_TRUE(refused.flash && refused.focusRef && !refused.done);
    // "A" is the beginning of A1 and A12, and "AB" differs from "ab" in case. Both pass, so
    // neither a partial match nor a match without regard to case counts as taken.
    for (const char* ref : {"A", "AB"}) {
        it.catref = ref;
        EXPECT_TRUE(addCatalogueItem(s(), prompter, 20, 102, it).done) << ref;
    }
    it.catref = "A1";
    EXPECT_TRUE(addCatalogueItem(s(), prompter, 21, 102, it).done) << "another supplier";
    // Three items seeded plus A and AB. The refused A1 was not written, and the one that passed
    // belongs to supplier 21.
    EXPECT_EQ(count("catalogs", "suppno = 20"), 5);
}

TEST_F(Catalogue, AnEmptyReferenceIsKeptOnlyWhenTheUserSaysSo)
{
    CatalogueItem it;
    prompter.answer(Answer::No, "You have not keyed a Catalog reference");
    EXPECT_TRUE(addCatalogueItem(s(), prompter, 20, 100, it).flash);
    // One answer for each of the two adds: the question comes again, but the second empty
    // reference is not held to be a duplicate of the first.
    prompter.answer(Answer::Yes).answer(Answer::Yes);
    EXPECT_TRUE(addCatalogueItem(s(), prompter, 20, 100, it).done);
    EXPECT_TRUE(addCatalogueItem(s(), prompter, 20, 101, it).done) << "empty references are not tested";
    const auto stored = readCatalogueItem(db(), get("SELECT max(recno) FROM catalogs").toLongLong());
    ASSERT_TRUE(stored);
    // The item was left as constructed, so these are the values a row gets when the user fills in
    // nothing.
    EXPECT_EQ(stored->uom, "Packet");
    EXPECT_EQ(stored->pageno, 1);
    EXPECT_EQ(stored->qty, 1);
}

TEST_F(Catalogue, ChangingAReferenceTestsANewOneButNotACaseChange)
{
    const qint64 ab = item(20, 100, "ab");
    item(20, 101, "C3");
    CatalogueItem it = *readCatalogueItem(db(), ab);
    it.catref = "AB";
    EXPECT_TRUE(changeCatalogueItem(s(), prompter, ab, 20, "AB", it).done);
    it.catref = "C3";
    prompter.expectMessage("This Catalog Reference is already recorded");
    // C3 belongs to the supplier's other item. The refused change is not written, so the row still
    // has AB when D4 is tried.
    EXPECT_TRUE(changeCatalogueItem(s(), prompter, ab, 20, "AB", it).flash);
    it.catref = "D4";
    it.cost = 2.5;
    EXPECT_TRUE(changeCatalogueItem(s(), prompter, ab, 20, "AB", it).done);
    EXPECT_EQ(get("SELECT catref || '/' || cost FROM catalogs WHERE recno = ?", {ab}).toString(), "D4/2.5");
    db().markDeleted("catalogs", ab);
    prompter.expectNotice("Original record NOT FOUND in CATALOGS");
    // The reference is unchanged, so no duplicate test stands in the way and the missing row
    // itself is what is reported.
    EXPECT_TRUE(changeCatalogueItem(s(), prompter, ab, 20, "D4", it).flash);
}

TEST_F(Catalogue, DeletingAnItemLeavesTheBuyListAlone)
{
    const qint64 a = item(20, 100, "A1");
    area(3, 1, "A Nursery", 1);
    place(3, 1, 100);
    prompter.answer(Answer::No, "Do you wish to delete this item").expectMessage("Record was NOT deleted");
    EXPECT_FALSE(deleteCatalogueItem(s(), prompter, a).done);
    prompter.answer(Answer::Yes);
    EXPECT_TRUE(deleteCatalogueItem(s(), prompter, a).done);
    EXPECT_EQ(count("catalogs"), 0);
    // The plant stays on A Nursery's buy list although the catalogue no longer offers it.
    EXPECT_EQ(count("gardens"), 1);
}

TEST_F(Catalogue, AReadOnlyDatabaseRefusesItemWritesFirst)
{
    const qint64 a = item(20, 100, "A1");
    reopenReadOnly();
    for (int i = 0; i < 3; ++i)
        prompter.expectMessage("This database is READ ONLY");
    // Its reference is empty, which on a writable database would raise a question in the add. No
    // answer is queued, so the refusal has to come before that.
    CatalogueItem it;
    EXPECT_FALSE(addCatalogueItem(s(), prompter, 20, 100, it).done);
    EXPECT_FALSE(changeCatalogueItem(s(), prompter, a, 20, "A1", it).done);
    EXPECT_FALSE(deleteCatalogueItem(s(), prompter, a).done);
}

} // namespace
} // namespace mb::test
