/*
 * Runs the real events report screen over a list of plant numbers and checks its lines, its
 * printing and its links to the photo screens. The photo screens are stood in for, so the tests
 * see that they were opened and, in one case, with what arguments. Printing goes to a file in the
 * fixture's temporary directory. Steps are registered with whenOpen before the host opens the
 * report, and cmdDone ends them.
 */
#include "EventsScreenFixture.h"
#include "events/screens/EventsReportScreen.h"
#include "plantdata/Settings.h"
#include "plantphotos/screens/PlantPhotosContract.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QRadioButton>

using namespace mb;
using namespace mb::test;

namespace {

// Adds to the fixture's specimen a second one with quantity 2, an event for the first, and a plant
// without specimens.
struct ReportScreen : EventsScreenTest {
    ReportScreen()
    {
        // Registers the report's own factory with the opener, so that opening it by name builds
        // the real screen.
        opener.runReal(events::EventsReportScreen::kName, events::EventsReportScreen::factory());
        add("specimen", {{"plantno", 5}, {"specimenno", 2}, {"gardref", "A-2"}, {"smnsqty", 2}});
        add("spevents", {{"plantno", 5},
                         {"specimenno", 1},
                         {"culturecd", "P"},
                         {"statuscd", "D"},
                         {"eventdt", QDate(2024, 5, 1)}});
        add("plants", {{"plantno", 6}, {"genuscd", 1}, {"genus", "Betula"}});
    }
    // Asks for plants 6 and 5. Plant 6 has no specimens and gets no line, so the list starts with
    // plant 5.
    void openReport(std::function<void(Screen&)> act)
    {
        whenOpen("ZK629S02", std::move(act));
        host->openPlain<EventsReportContract>({{6, 5}});
    }
};

} // namespace

TEST_F(ReportScreen, LinesAreMarkedAndPrintedToAFile)
{
    const QString pdf = tmp.path() + "/events.pdf";
    openReport([&](Screen& s) {
        auto* list = widget<QListWidget>(&s, "lstPlants");
        // Row 0 is the plant and rows 1 and 2 are its specimens; the tests below pick lines by
        // these positions.
        EXPECT_EQ(texts(list),
                  (QStringList{"       Acer palmatum", "          1x A-1No More Info :Location: Not defined",
                               "          2x A-2No More Info :Location: Not defined"}));
        list->item(2)->setSelected(true);
        click(&s, "cmdExclIncl");
        // The mark takes the place of leading blanks: its 6 characters plus 4 blanks fill the same
        // 10 columns, so the quantity does not shift.
        EXPECT_EQ(texts(list)[2], "*EXCL*    2x A-2No More Info :Location: Not defined");
        click(&s, "optIncluded");
        // The excluded line is hidden, leaving 3 - 1 = 2; optAll brings it back.
        EXPECT_EQ(texts(list).size(), 2);
        click(&s, "optAll");
        EXPECT_FALSE(widget(&s, "EventsFrom")->isVisible());
        // The box starts ticked. Unticking it reveals the date from which events are taken.
        click(&s, "chkAllEvents");
        EXPECT_TRUE(widget(&s, "EventsFrom")->isVisible());
        prompter.answerPrint(true, pdf);
        click(&s, "cmdPrint");
        click(&s, "cmdDone");
    });
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
    const auto row = plantdata::readSetting(db(), "ZK629S0201", session.puUsercd);
    // The row is read under the user's code and must exist before l1 is dereferenced.
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->l1); // "All Events" unticked is remembered
}

// The plant has a photo but none marked as main, so asking for the main photo marks the first one
// and then opens it.
TEST_F(ReportScreen, TheMainPhotoOfThePlant)
{
    add("plantpic", {{"plantno", 5}, {"picno", 9}});
    add("picheads", {{"picno", 9}, {"oleflag", "L"}});
    opener.standIn("ZK100S07", ChildResult{});
    openReport([&](Screen& s) {
        auto* list = widget<QListWidget>(&s, "lstPlants");
        list->setCurrentRow(1);
        prompter.expectMessage("MAIN photo set to first photo for this PLANT");
        click(&s, "cmdMainPhoto");
        // Lets events still queued from the click run before the report is closed.
        processEvents();
        click(&s, "cmdDone");
    });
    EXPECT_EQ(get("SELECT mainpic FROM plantpic WHERE picno = 9").toInt(), 1);
    EXPECT_TRUE(opener.openedNames().contains("ZK100S07"));
}

// The photo manager opens on the chosen line's plant and the caller's place.
TEST_F(ReportScreen, PhotosOpenOnTheLinesPlantAndTheCallersPlace)
{
    QVariantMap photoArgs;
    qint64 inHand = 0;
    // The caller's plant in hand, which the photos do not need.
    session.setPlant("plantno", 6);
    // The lambda runs at the moment the photo screen is opened, so it catches the arguments and
    // the session's plant as that screen would find them.
    opener.standIn("ZK604S15", [&](const QVariantMap& args, Screen&) {
        photoArgs = args;
        inHand = session.plant("plantno").toLongLong();
        return ChildResult{};
    });
    // Opened directly and not through openReport, because this test also passes the caller's grno
    // 20 and gnareacd 1.
    whenOpen("ZK629S02", [&](Screen& s) {
        // Row 2 is a specimen line, yet the photos are asked for plant 5 with specimen 0.
        widget<QListWidget>(&s, "lstPlants")->setCurrentRow(2);
        click(&s, "cmdPhotos");
        click(&s, "cmdDone");
    });
    host->openPlain<EventsReportContract>({{6, 5}, 20, 1});
    const PlantPhotosContract::Args opened = PlantPhotosContract::Args::fromMap(photoArgs);
    EXPECT_EQ(opened.plantno, 5);
    EXPECT_EQ(opened.specimenno, 0) << "the whole plant";
    EXPECT_EQ(opened.grno, 20);
    EXPECT_EQ(opened.gnareacd, 1);
    // Still the caller's plant 6: opening photos for plant 5 does not replace the plant held in
    // the session.
    EXPECT_EQ(inHand, 6);
}
