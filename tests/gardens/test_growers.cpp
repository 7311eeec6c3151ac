/*
 * Exercises the lists of who grows and who sells a plant, the notes and web addresses behind a
 * seller line, the saving of an offer and the search for addresses in free text. Every test starts
 * from the profiles and the plant stored by the fixture's constructor and adds the rows its case
 * needs. Seller lists are read through view(), always for plant 100, and mostly compared by their
 * text. A message that a call should raise is handed to the prompter before that call.
 */
#include "GardensFixture.h"
#include "gardens/Growers.h"

namespace mb::test {
namespace {

using namespace gardens;

QStringList textsOf(const QVector<OwnerLine>& lines)
{
    QStringList out;
    for (const OwnerLine& l : lines)
        out << l.text;
    return out;
}

// Plant 100 is grown by Ann and sold by Hilltop (P) and Seedy (S).
struct Growers : ::testing::Test, Gardens {
    // Record number of Hilltop's profile row, not its gardener number 30; seller lines point at a
    // profile by record number.
    qint64 hilltop = 0;
    Growers()
    {
        gardener(20, "Ann", "G", {{"surname", "Lee"}});
        hilltop =
            gardener(30, "Hilltop", "P", {{"addr1", "Mill Lane"}, {"addr4", "England"}, {"country", "UK"}});
        // The spaces around the address are there to be trimmed: profileWebAddress must return it
        // without them.
        gardener(31, "Seedy", "S", {{"webaddr", " https://seedy.example/ "}});
        gardener(32, "Critic", "O");
        area(20, 1, "Lawn", 1);
        plant(100, "Acer", "palmatum");
    }
    QVector<OwnerLine> view(GrowerView v) { return suppliersOf(db(), prompter, 100, v, s().initno); }
};

TEST_F(Growers, TheGardenersViewListsEveryHolderWithItsArea)
{
    // With no placements the list still holds one line, which says so.
    EXPECT_EQ(textsOf(gardenersOf(db(), 100, s().initno)), QStringList{"Nobody has this plant"});
    gardener(3, "Plants to Buy");
    // Quantity 0 does not hide a holder; Ann still gets her line.
    place(20, 1, 100, 0);
    place(3, 4, 100); // on a buy list whose area has gone
    // No profile 55 exists, so neither a name nor an area can be found for this row.
    place(55, 1, 100);
    const QVector<OwnerLine> lines = gardenersOf(db(), 100, s().initno);
    // Stored as 20, 3, 55, the lines come out as 3, 20, 55; sorted by text, Ann would stand first.
    // The plant number is padded to ten characters, and the empty surname of gardener 3 leaves the
    // double space before -in-.
    EXPECT_EQ(textsOf(lines),
              (QStringList{"       100 Plants to Buy  -in- Garden area details not found",
                           "       100 Ann Lee -in- Lawn",
                           "       100 Gardeners name not on file -in- Garden area details not found"}));
    EXPECT_EQ(lines[1].type, "G");
    EXPECT_TRUE(s().isNoRecord(lines[2].profileRecno));
}

TEST_F(Growers, SellersComeFromOffersItemsAndSpecimensSortedByTheirText)
{
    add("reviews", {{"revuer", 30}, {"revucd", 1}, {"plantno", 100}, {"sorpflag", "P"}});
    add("reviews", {{"revuer", 31}, {"revucd", 1}, {"plantno", 100}, {"sorpflag", "S"}});
    add("reviews", {{"revuer", 32}, {"revucd", 1}, {"plantno", 100}, {"sorpflag", ""}}); // a plain review
    add("catalogs", {{"suppno", 31}, {"plantno", 100}, {"uom", "Packet"}});
    add("catalogs", {{"suppno", 30}, {"plantno", 100}, {"uom", "2 L pot"}});
    // Four specimens add only two lines: the three from Hilltop fold into one PLANTS and one SEEDS
    // line, told apart by origincd, and supplier 0 adds none.
    add("specimen", {{"plantno", 100}, {"specimenno", 1}, {"suppliercd", 30}, {"origincd", 2}});
    add("specimen", {{"plantno", 100}, {"specimenno", 2}, {"suppliercd", 30}, {"origincd", 3}});
    add("specimen", {{"plantno", 100}, {"specimenno", 3}, {"suppliercd", 30}, {"origincd", 1}});
    add("specimen", {{"plantno", 100}, {"specimenno", 4}, {"suppliercd", 0}});
    const QStringList both = textsOf(view(GrowerView::Both));
    // The first letter is the source, C for catalogs, R for reviews and S for specimen, so sorting
    // by text also groups by source. A catalog row counts as seed by its unit, a reviews row by
    // its sorpflag. Seedy has no postal address, so its line ends after the name.
    EXPECT_EQ(both, (QStringList{"C PLANTS ** Hilltop , Mill Lane, England, UK", "C SEEDS ** Seedy ",
                                 "R PLANTS ** Hilltop , Mill Lane, England, UK", "R SEEDS ** Seedy ",
                                 "S PLANTS ** Hilltop , Mill Lane, England, UK",
                                 "S SEEDS  ** Hilltop , Mill Lane, England, UK"}));
    EXPECT_EQ(textsOf(view(GrowerView::Seed)), (QStringList{"C SEEDS ** Seedy ", "R SEEDS ** Seedy ",
                                                            "S SEEDS  ** Hilltop , Mill Lane, England, UK"}));
    const QVector<OwnerLine> plants = view(GrowerView::Plants);
    ASSERT_EQ(plants.size(), 3);
    EXPECT_EQ(plants[0].type, "C");
    EXPECT_EQ(plants[0].profileRecno, hilltop);
}

TEST_F(Growers, OnlyPacketExactlyMarksSeed)
{
    // Surrounding spaces are ignored but case is not: " Packet " is seed, "packet" is a plant
    // unit.
    const struct {
        const char* uom;
        bool seed;
    } cases[] = {{"Packet", true},  {" Packet ", true}, {"packet", false},
                 {"PACKET", false}, {"Each", false},    {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(isSeedUnit(c.uom), c.seed) << c.uom;
}

TEST_F(Growers, AViewWithoutSellersShowsItsHeaderAndAGoneSupplierIsToldOnce)
{
    EXPECT_EQ(textsOf(view(GrowerView::Plants)), QStringList{"No PLANT Suppliers identified for this plant"});
    EXPECT_EQ(textsOf(view(GrowerView::Seed)), QStringList{"No SEED Suppliers identified for this plant"});
    add("reviews", {{"revuer", 77}, {"revucd", 1}, {"plantno", 100}, {"sorpflag", "P"}});
    add("catalogs", {{"suppno", 77}, {"plantno", 100}, {"uom", "Each"}});
    // Two specimens name the absent supplier, yet only one specimen message is expected for them.
    add("specimen", {{"plantno", 100}, {"specimenno", 1}, {"suppliercd", 77}});
    add("specimen", {{"plantno", 100}, {"specimenno", 2}, {"suppliercd", 77}});
    prompter.expectMessage("Supplier for a Review item not on file\nA record has been omitted")
        .expectMessage("Supplier for a Catalog Item name not on file")
        .expectMessage("Supplier for a Specimen Item name not on file");
    // Rows whose supplier is gone give no line, so the list falls back to its header as if nothing
    // had been stored.
    EXPECT_EQ(textsOf(view(GrowerView::Both)),
              QStringList{"No SEED OR PLANT Suppliers identified for this plant"});
}

TEST_F(Growers, ALineShowsItsNotesAndAddresses)
{
    const qint64 r = add("reviews", {{"revuer", 31},
                                     {"revucd", 1},
                                     {"plantno", 100},
                                     {"sorpflag", "S"},
                                     {"revunotes", "Fresh seed"},
                                     {"webpage", " https://seedy.example/acer "},
                                     {"webpic", "https://seedy.example/acer.jpg"}});
    // The S flag puts this row in the seed view; sourceDetails then goes back from the line to the
    // reviews row for its notes and pages.
    const QVector<OwnerLine> lines = view(GrowerView::Seed);
    ASSERT_EQ(lines.size(), 1);
    const auto d = sourceDetails(db(), lines[0]);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->notes, "Fresh seed");
    EXPECT_EQ(d->webpage, "https://seedy.example/acer");
    EXPECT_EQ(profileWebAddress(db(), lines[0].profileRecno), "https://seedy.example/");
    // The number belongs to a real reviews row, but type S stands for a specimen line, so the type
    // has to match the table before details are found.
    EXPECT_FALSE(sourceDetails(db(), {"x", 1, r, "S"}));
}

TEST_F(Growers, SavingAnOfferChecksInOrderAndWritesItsFields)
{
    // The offer starts with reviewer 32 and flag P, so the successful save below has to replace
    // both.
    const qint64 offer = add("reviews", {{"revuer", 32}, {"revucd", 1}, {"plantno", 100}, {"sorpflag", "P"}});
    const PickList supp = offerSuppliers(db(), s().initno);
    ASSERT_EQ(supp.size(), 1) << "a seed supplier is not offered";
    // The pick list shows the name and addr4 only, leaving out addr1 and the country.
    EXPECT_EQ(supp[0].text, "Hilltop, England");
    // Each case spoils one value and keeps the others filled, so the message shows which check
    // fired. Rows count from 1: with one supplier listed, 0 means nothing chosen and 2 lies past
    // the end.
    const struct {
        QString flag;
        int row;
        QString notes;
        QString page;
        const char* message;
    } refusals[] = {
        {"", 1, "n", "p", "Type of Supply is required"},
        {"P", 0, "n", "p", "Select a Supplier"},
        {"P", 2, "n", "p", "Select a Supplier"},
        {"P", 1, " ", "p", "Supplier Description is required"},
        {"S", 1, "n", "", "Web page is required"},
    };
    for (const auto& c : refusals) {
        prompter.expectMessage(c.message);
        EXPECT_FALSE(saveOffer(s(), prompter, offer, supp, c.row, c.flag, c.notes, c.page, {})) << c.message;
    }
    // The unnamed Gardens lives until the end of this statement, which is long enough to fill the
    // list.
    const PickList none = offerSuppliers(Gardens().db(), s().initno);
    EXPECT_EQ(none[0].text, "None Defined");
    // Row 1 exists here but is only the "None Defined" placeholder, and it is refused like an
    // empty choice.
    prompter.expectMessage("Select a Supplier");
    EXPECT_FALSE(saveOffer(s(), prompter, offer, none, 1, "P", "n", "p", {}));

    EXPECT_TRUE(saveOffer(s(), prompter, offer, supp, 1, "S", "Good", "https://x.example/buy",
                          "https://x.example/p.jpg"));
    const auto o = readOffer(db(), offer);
    ASSERT_TRUE(o);
    // The supplier is stored by its key from the picked row, 30 for Hilltop.
    EXPECT_EQ(o->revuer, 30);
    EXPECT_EQ(o->flag, "S");
    EXPECT_EQ(o->webpic, "https://x.example/p.jpg");
}

TEST_F(Growers, AddressesInTheNotesAreFoundWithEitherScheme)
{
    // The three addresses end in three ways: at a space, at a line break and at the end of the
    // text.
    const QString notes = "See https://a.example/x for plants\rand http://b.example/y\nor http://c.example/z";
    const FoundAddress first = firstWebAddress(notes);
    EXPECT_EQ(first.address, "https://a.example/x");
    // Positions count from 0: "See " takes places 0 to 3, so the address starts at 4.
    EXPECT_EQ(first.start, 4);
    EXPECT_EQ(first.length, 19);
    EXPECT_EQ(lastWebAddress(notes).address, "http://c.example/z")
        << "an address at the very end runs to the end";
    EXPECT_EQ(lastWebAddress("only https://secure.example/p").address, "https://secure.example/p");
    // The first address is the one that stands earliest in the text, whichever scheme it uses.
    EXPECT_EQ(firstWebAddress("http://b.example/y\rhttps://a.example").address, "http://b.example/y");
    EXPECT_EQ(firstWebAddress("no address here").start, -1);
}

TEST_F(Growers, AReadOnlyDatabaseRefusesTheOfferSave)
{
    // The row must be added before the reopening, since nothing can be written afterwards.
    const qint64 offer = add("reviews", {{"revuer", 30}, {"revucd", 1}, {"plantno", 100}, {"sorpflag", "P"}});
    const PickList supp = offerSuppliers(db(), s().initno);
    reopenReadOnly();
    prompter.expectMessage("This database is READ ONLY");
    // The empty flag, notes and page would each be refused too; the single message shows that the
    // read-only check comes first.
    EXPECT_FALSE(saveOffer(s(), prompter, offer, supp, 1, "", "", "", {}));
}

} // namespace
} // namespace mb::test
