/*
 * Drives ZK100S48, which links plant 100 to an area of a gardener's garden. The fixture parks the
 * plant in a Holding Bed, and a test opens the screen with a gardener and an area code, or with 0
 * and 0 to let the screen choose its own start. Placements are read back through placed(), the
 * remembered starting place through readLinkPlace. The session's own rows, grindx and areaindx,
 * belong to the caller and must come through unchanged.
 */
#include "GardensScreenFixture.h"
#include "gardens/GardenAreas.h"
#include "gardens/Placements.h"
#include "plantdata/Settings.h"

#include <QLabel>

namespace mb::test {
namespace {

// Ann (20, the main garden) has a heading, Lawn, Pond and a Holding Bed
// where Acer (100) waits with 5; Bob (21) has a Pond.
struct LinkScreen : GardensScreenTest {
    // Row number returned by pick(20), kept for comparison with session.grindx and with the
    // remembered place.
    int annRow = 0;
    LinkScreen()
    {
        gardener(20, "Ann", "G", {{"surname", "Lee"}, {"maingr", true}});
        gardener(21, "Bob", "G", {{"surname", "Ray"}});
        area(20, 1, gardens::headingText("Front"), 1, true);
        area(20, 2, "Lawn", 2);
        area(20, 3, "Pond", 3);
        area(20, 4, "Holding Bed", 4);
        area(21, 1, "Pond", 1);
        plant(100, "Acer", "palmatum", "Bloodgood");
        place(20, 4, 100, 5);
        session.setPlant("plantno", 100);
        annRow = pick(20);
        session.areaindx = 3;
    }
    ChildResult openLink(qint64 grno, qint64 gnareacd, std::function<void(Screen&)> act)
    {
        return open("ZK100S48", {{"grno", grno}, {"gnareacd", gnareacd}, {"plantno", 100}}, act);
    }
    static QListWidget* locs(Screen& s) { return widget<QListWidget>(&s, "LOCSx"); }
    // Lists the live placements of plant 100 as gardener/area x quantity, oldest record first:
    // 20/4x5 means five in area 4 of gardener 20. Removed placements are filtered out by their
    // deleted flag, so an empty string means the plant stands nowhere.
    QString placed() const
    {
        QStringList out;
        for (const auto& r :
             db().rows("SELECT grno, gnareacd, qty FROM gardens WHERE plantno = 100 AND deleted = 0 "
                       "ORDER BY recno"))
            out << QString("%1/%2x%3").arg(r[0].toInt()).arg(r[1].toInt()).arg(r[2].toInt());
        return out.join(' ');
    }
};

// The move does not carry the quantity along: five leave the Holding Bed and one arrives in Pond,
// hence 20/3x1.
TEST_F(LinkScreen, LinkingMovesThePlantOutOfTheHoldingBedAndCloses)
{
    openLink(20, 3, [&](Screen& s) {
        EXPECT_EQ(widget<QLabel>(&s, "PLname")->text(), "Acer palmatum 'Bloodgood'");
        EXPECT_EQ(widget<QComboBox>(&s, "Areaindx")->currentText(), "Pond");
        EXPECT_EQ(texts(locs(s)), QStringList{"       5 in Holding Bed"});
        prompter.expectNotice("Plant moved from HOLDING bed to selected area");
        click(&s, "AddtoGarden");
    });
    EXPECT_EQ(placed(), "20/3x1");
    EXPECT_EQ(session.grindx, annRow) << "the caller's rows stay as they were";
    EXPECT_EQ(session.areaindx, 3);
    const auto kept = gardens::readLinkPlace(db());
    // Guards the dereference below, as there may be no remembered place.
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->areaRow, 3);
}

// The first link empties the Holding Bed into Lawn, the second is refused as a duplicate in the
// same area. Linking to gardener 21 then adds a placement and leaves Lawn alone, so two remain and
// no further move notice is expected.
TEST_F(LinkScreen, LinkAndStayThenLinkAndClose)
{
    openLink(20, 2, [&](Screen& s) {
        prompter.expectNotice("Plant moved from HOLDING bed");
        click(&s, "ADDandSTAY");
        EXPECT_EQ(texts(locs(s)), QStringList{"       1 in Lawn"});
        prompter.expectMessage("Plant already included in current area");
        click(&s, "ADDandSTAY");
        auto* gr = widget<QComboBox>(&s, "Grindx");
        choose(gr, int(texts(gr).indexOf("Bob Ray")));
        EXPECT_EQ(widget<QComboBox>(&s, "Areaindx")->currentText(), "Pond");
        // The locations listed are those of the chosen gardener, so the plant in Lawn does not
        // show here.
        EXPECT_EQ(texts(locs(s)), QStringList{"None"});
        click(&s, "AddtoGarden");
    });
    EXPECT_EQ(placed(), "20/2x1 21/1x1");
    EXPECT_EQ(session.grindx, annRow) << "choosing another gardener leaves the caller's rows alone";
    EXPECT_EQ(session.areaindx, 3);
}

TEST_F(LinkScreen, AHeadingIsRefusedAndRemoveTakesThePlantOut)
{
    openLink(20, 1, [&](Screen& s) {
        prompter.expectMessage("Cannot add plants to a Garden DIVISION");
        click(&s, "AddtoGarden");
        // TakeOut works on the chosen line of the location list, and none is chosen yet.
        prompter.expectMessage("Select a Garden area and try again");
        click(&s, "TakeOut");
        clickRow(locs(s), 0);
        click(&s, "TakeOut");
        EXPECT_EQ(texts(locs(s)), QStringList{"None"});
        click(&s, "QUIT");
    });
    EXPECT_EQ(placed(), "");
}

TEST_F(LinkScreen, OpenedWithoutAGardenerItStartsFromTheMainGardenAndRemembersThePlace)
{
    // A remembered place would take precedence over the main garden, so the test first makes sure
    // there is none.
    ASSERT_FALSE(plantdata::readSetting(db(), "ZK100S4801"));
    openLink(0, 0, [&](Screen& s) {
        EXPECT_EQ(widget<QComboBox>(&s, "Grindx")->currentText(), "Ann Lee");
        EXPECT_EQ(widget<QComboBox>(&s, "Areaindx")->currentText(), "Lawn")
            << "the first line that is no heading";
        click(&s, "QUIT");
    });
    // Leaving through QUIT is enough to store the place; nothing was linked.
    const auto kept = gardens::readLinkPlace(db());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->grRow, annRow);
    EXPECT_EQ(kept->areaRow, 2);
    // The next opening without a gardener starts there.
    gardens::saveLinkPlace(session, {annRow, 3});
    openLink(0, 0, [&](Screen& s) {
        EXPECT_EQ(widget<QComboBox>(&s, "Areaindx")->currentText(), "Pond");
        click(&s, "QUIT");
    });
}

// The notes editor receives the area's name in datamode and answers with new text and acceptchg
// set. The text must then be stored on area 3 of gardener 20, the area shown, without the plant
// being linked.
TEST_F(LinkScreen, ARightClickOnTheAreaOpensItsNotes)
{
    opener.standIn("ZK100S09", [](const QVariantMap& args, Screen&) {
        EXPECT_EQ(args.value("mode").toString(), "G_AREA_NOTES");
        EXPECT_EQ(args.value("grname").toString(), "Ann Lee");
        EXPECT_EQ(args.value("datamode").toString(), "Pond");
        return ChildResult{1, {{"info", "frogs"}, {"acceptchg", true}}, false};
    });
    openLink(20, 3, [&](Screen& s) {
        rightClick(widget<QComboBox>(&s, "Areaindx"));
        click(&s, "QUIT");
    });
    EXPECT_EQ(get("SELECT areanotes FROM gnareas WHERE grno = 20 AND gnareacd = 3").toString(), "frogs");
}

// QUIT would normally store the place, so the missing setting shows that a read-only database
// stops that write too, and without a second message.
TEST_F(LinkScreen, AReadOnlyDatabaseRefusesLinkingAndKeepsNoPlace)
{
    reopenReadOnly();
    pick(20);
    openLink(20, 3, [&](Screen& s) {
        prompter.expectMessage("This database is READ ONLY");
        click(&s, "AddtoGarden");
        click(&s, "QUIT");
    });
    EXPECT_EQ(placed(), "20/4x5");
    EXPECT_FALSE(plantdata::readSetting(db(), "ZK100S4801"));
}

} // namespace
} // namespace mb::test
