/*
 * Checks, against the fixture's database, which photo stands for a plant, what a buy list is
 * worth, how the sizes tip reads and where a printed row is cut. The tests start from plant 5 and
 * add the picture, catalogue or garden rows they need. Results are read from return values, the
 * tables and the prompter's texts, so clearShown has to come before a step whose messages are
 * compared as a full list.
 */
#include "plantdata/MainPhoto.h"
#include "specimenwindow/BuyList.h"
#include "specimenwindow/LineTips.h"
#include "specimenwindow/WindowPhotos.h"

#include "events/EventsFixture.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::specimenwindow;
using mb::test::EventsFixture;

namespace {

struct Photos : ::testing::Test, EventsFixture {
    Photos()
    {
        prompter.setMessagesAllowed(true);
        plant(5, "Rosa", "gallica");
    }
    qint64 photo(qint64 picno, const QString& oleflag = "L")
    {
        add("picheads", {{"picno", picno}, {"oleflag", oleflag}, {"picfname", "p"}, {"picftype", "jpg"}});
        return picno;
    }
    // Returns what add gives for the plantpic row; the tests use it as the recno to read back that
    // link's mainpic mark.
    qint64 link(qint64 picno, bool main = false)
    {
        return add("plantpic", {{"plantno", 5}, {"picno", picno}, {"mainpic", main}});
    }
    static SpecimenLine line(qint64 plantno, const QString& text)
    {
        SpecimenLine l;
        l.kind = LineKind::Plant;
        l.plantno = plantno;
        l.text = text;
        return l;
    }
};

} // namespace

TEST_F(Photos, TheMainPhotoIsTheLastMarkedOrTheFirstMarkedOnceWithItsMessage)
{
    EXPECT_FALSE(mainPhotoToShow(s, prompter, 5));
    EXPECT_EQ(prompter.messageTexts(), QStringList{"No photos found for this PLANT"});

    link(photo(30));
    // Photo 20 is linked after photo 30 and still counts as the first, so the order of linking
    // does not decide it.
    const qint64 first = link(photo(20));
    prompter.clearShown();
    ASSERT_TRUE(mainPhotoToShow(s, prompter, 5));
    EXPECT_EQ(prompter.messageTexts(), QStringList{"MAIN photo set to first photo for this PLANT"});
    EXPECT_TRUE(get("SELECT mainpic FROM plantpic WHERE recno = ?", {first}).toBool());
    prompter.clearShown();
    EXPECT_EQ(mainPhotoToShow(s, prompter, 5)->photo.picno, 20);
    EXPECT_TRUE(prompter.messageTexts().isEmpty()) << "the next click says nothing";

    db().exec("UPDATE plantpic SET mainpic = 1");
    EXPECT_EQ(plantdata::mainLink(db(), 5)->picno, 30) << "of two marked, the higher photo number";
    EXPECT_EQ(windowPicture(s, 5)->picno, 30);
    // The W flag only stops the picture in the window: mainPhotoToShow still returns photo 30 with
    // its flag.
    db().exec("UPDATE picheads SET oleflag = 'W' WHERE picno = 30");
    EXPECT_FALSE(windowPicture(s, 5)) << "an internet photo is not pictured";
    EXPECT_EQ(mainPhotoToShow(s, prompter, 5)->photo.oleflag, "W");
    // The marked plantpic link stays behind, so the lookup fails at the missing picheads row and
    // gives a different message from a plant with no links.
    db().exec("DELETE FROM picheads WHERE picno = 30");
    prompter.clearShown();
    EXPECT_FALSE(mainPhotoToShow(s, prompter, 5));
    EXPECT_EQ(prompter.messageTexts(), QStringList{"Record not found in PICHEADS"});
}

TEST_F(Photos, AReadOnlyDatabaseMarksNothingAndSaysNothing)
{
    const qint64 only = link(photo(20));
    // Read-only drops the marking and its message together; the photo itself is still returned.
    s.VQreadonly = true;
    ASSERT_TRUE(mainPhotoToShow(s, prompter, 5));
    EXPECT_TRUE(prompter.messageTexts().isEmpty());
    EXPECT_FALSE(get("SELECT mainpic FROM plantpic WHERE recno = ?", {only}).toBool());
}

TEST_F(Photos, ABuyListIsPricedFromTheSuppliersCatalogueAndSaysWhatIsMissing)
{
    // The supplier is found by name: firstname equals the area's name, and grno 40 is the suppno
    // of the catalogue row below.
    add("gardener", {{"grno", 40}, {"firstname", "Thompson Seeds"}, {"profilecd", "S"}});
    area(kBuyListHolder, 7, "Thompson Seeds");
    for (qint64 p : {6, 7})
        plant(p, "Rosa", "x");
    for (qint64 p : {5, 6, 7})
        place(kBuyListHolder, 7, p, p == 5 ? 4 : 1);
    // Only plant 5 has a price, so the value is 4 x 2.5 = 10.0; plants 6 and 7 add nothing but a
    // message each.
    add("catalogs", {{"suppno", 40}, {"plantno", 5}, {"cost", 2.5}});
    const QVector<SpecimenLine> lines{line(5, "Rosa gallica"), line(6, "Rosa six"), line(7, "Rosa seven")};
    EXPECT_DOUBLE_EQ(buyListValue(s, prompter, 7, "Thompson Seeds", lines), 10.0);
    EXPECT_EQ(prompter.messageTexts(), (QStringList{"Cannot find Catalog record for Rosa six",
                                                    "Cannot find Catalog record for Rosa seven"}));
    prompter.clearShown();
    EXPECT_DOUBLE_EQ(buyListValue(s, prompter, 7, "Nobody", lines), 0);
    EXPECT_EQ(prompter.messageTexts(), QStringList{"Supplier profile not found"});
    EXPECT_DOUBLE_EQ(buyListValue(s, prompter, 7, "Thompson Seeds", {placeholder()}), 0);
}

TEST_F(Photos, TheSizesTipSaysWhatIsNotDefined)
{
    db().exec("UPDATE plants SET height1 = 1, height2 = 2, heightuom = 'M' WHERE plantno = 5");
    const QString tip = sizesTip(s, 5);
    EXPECT_TRUE(tip.startsWith("Height:- ")) << tip.toStdString();
    EXPECT_FALSE(tip.startsWith("Height:- Not defined"));
    EXPECT_TRUE(tip.endsWith("     Spread:- Not defined     Flower size:- Not defined")) << tip.toStdString();
    // A plant that does not exist gives an empty tip, not three parts reading "Not defined".
    EXPECT_TRUE(sizesTip(s, 99).isEmpty());
}

TEST_F(Photos, PrintRowsAreCutTo200Characters)
{
    // The 50 characters over the limit are dropped, not wrapped, so two rows stay two rows.
    EXPECT_EQ(printRows({QString(250, 'x'), "short"}), (QStringList{QString(200, 'x'), "short"}));
}
