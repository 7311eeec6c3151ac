/*
 * Covers what is remembered about a screen's window for each user: place and size, balloon and
 * prediction switches, and font, all kept in formposn rows. Most tests save or insert a row
 * through a session, then restore it and check the returned rectangle together with the session
 * fields that restoring changes. The remaining tests cover bringing a window back onto a display,
 * reading the colour scheme, and the shutdown step that stores the application window. The session
 * carries state between calls, so the order of steps within a test matters.
 */
#include "frame/WindowMemory.h"

#include "frame/Session.h"
#include "platform/db/Database.h"
#include "support/TempFolder.h"

#include "support/TestPrompter.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

class WindowMemoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.setSystem(db::Database::open(tmp.file("system.sqlite"), db::Location::Program, {.create = true}));
        s.puUsercd = 7;
    }
    const db::Database& sys() { return s.system(); }
    // Inserts a row directly, bypassing savePosition and its adjustments. Values in the extra map
    // replace the basic ones when the keys are equal.
    void row(int user, const QString& name, int t, int l, int w, int h, const QVariantMap& more = {})
    {
        QVariantMap v{{"usercd", user}, {"formname", name}, {"t", t}, {"l", l}, {"w", w}, {"h", h}};
        for (auto it = more.begin(); it != more.end(); ++it)
            v.insert(it.key(), it.value());
        sys().insert("formposn", v);
    }
    test::TempFolder tmp;
    Session s;
    test::TestPrompter prompter;
};

} // namespace

TEST_F(WindowMemoryTest, APlaceIsSavedPerUserAndScreenAndComesBackCapped)
{
    s.pShowBalloons = false;
    s.usepredict = true;
    savePosition(s, "ZK100S36", QRect(-5, -20, 1600, 1000));
    s.puUsercd = 8;
    savePosition(s, "ZK100S36", QRect(10, 20, 300, 200));

    const auto mine = findFormposn(sys(), 7, "ZK100S36");
    ASSERT_TRUE(mine);
    EXPECT_EQ(QRect(mine->l, mine->t, mine->w, mine->h), QRect(0, 0, 1600, 1000))
        << "negative top and left kept as 0";
    EXPECT_FALSE(mine->balloons);

    // Both switches are set opposite to what was saved, so the checks after restoring can pass
    // only if the values really come from the row.
    s.puUsercd = 7;
    s.pShowBalloons = true;
    s.usepredict = false;
    // The saved 1600 x 1000 is larger than the available 1280 x 870, so the size is cut on both
    // sides; the stored row keeps the full size.
    const auto place = restorePosition(s, prompter, "ZK100S36", QSize(1280, 900 - 30));
    ASSERT_TRUE(place);
    EXPECT_EQ(*place, QRect(0, 0, 1280, 870));
    EXPECT_FALSE(s.pShowBalloons) << "the screen's balloon switch travels with it";
    EXPECT_TRUE(s.usepredict);

    s.puUsercd = 8;
    EXPECT_EQ(*restorePosition(s, prompter, "ZK100S36", QSize(1280, 870)), QRect(10, 20, 300, 200));

    // A second close overwrites the row.
    savePosition(s, "ZK100S36", QRect(40, 50, 320, 210));
    EXPECT_EQ(sys().scalar("SELECT count(*) FROM formposn WHERE usercd = 8").toInt(), 1);
    EXPECT_EQ(findFormposn(sys(), 8, "ZK100S36")->l, 40);
}

TEST_F(WindowMemoryTest, APlaceSavedUnderAnotherScaleFactorIsConverted)
{
    // Closed at scale factor 2 on a 1366 x 768 display: 1198 x 625 of its pixels are the display's 2396 x
    // 1250.
    savePosition(s, "ZK604S01", QRect(40, 30, 1198, 625), 2);
    const auto kept = findFormposn(sys(), 7, "ZK604S01");
    ASSERT_TRUE(kept);
    EXPECT_EQ(QRect(kept->l, kept->t, kept->w, kept->h), QRect(80, 60, 2396, 1250));
    // The row holds display pixels, the saved values times the factor, and restoring divides by
    // the current factor before capping. At 1.5 the left edge 80 becomes 53.3, so 53, and the top
    // 60 becomes 40; the width 2396 becomes about 1597 and is cut to 911.
    const struct {
        double scale;
        QSize available;
        QRect place;
    } cases[] = {
        {2, QSize(683, 370), QRect(40, 30, 683, 370)},   // back at 2: capped to its display
        {1, QSize(1366, 740), QRect(80, 60, 1366, 740)}, // a normal start: not 1198 x 625
        {1.5, QSize(911, 493), QRect(53, 40, 911, 493)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(*restorePosition(s, prompter, "ZK604S01", c.available, c.scale), c.place);
    }
    // The same factor both ways gives back what was saved.
    savePosition(s, "ZK100S36", QRect(11, 13, 301, 199), 1.5);
    EXPECT_EQ(*restorePosition(s, prompter, "ZK100S36", QSize(2000, 2000), 1.5), QRect(11, 13, 301, 199));
}

// Names ending in PC, PD or PE after ZK100S30 are stored under ZK100S30, so a place saved by one
// of the three is restored for the others as well.
TEST_F(WindowMemoryTest, TheThreeScreensOfTheSetShareOneRow)
{
    savePosition(s, "ZK100S30PC", QRect(11, 12, 500, 400));
    EXPECT_TRUE(findFormposn(sys(), 7, "ZK100S30"));
    EXPECT_FALSE(findFormposn(sys(), 7, "ZK100S30PC"));
    for (const char* name : {"ZK100S30PC", "ZK100S30PD", "ZK100S30PE"})
        EXPECT_EQ(*restorePosition(s, prompter, name, QSize(2000, 2000)), QRect(11, 12, 500, 400)) << name;
}

// With useresize off the row is not applied at all: no place is returned, and the balloon switch
// stays on although the row says off.
TEST_F(WindowMemoryTest, WithoutWindowMemoryNothingIsRestoredButClosingStillSaves)
{
    row(7, "ZK100S36", 5, 5, 300, 200, {{"balloons", false}});
    s.useresize = false;
    s.pShowBalloons = true;
    EXPECT_FALSE(restorePosition(s, prompter, "ZK100S36", QSize(2000, 2000)));
    EXPECT_TRUE(s.pShowBalloons);
    savePosition(s, "ZK100S37", QRect(1, 2, 3, 4));
    EXPECT_TRUE(findFormposn(sys(), 7, "ZK100S37"));
}

TEST_F(WindowMemoryTest, TheResizeHintComesForFirstScreensAtMostThreeTimes)
{
    s.puNagger = true;
    s.pShowBalloons = false;
    s.usepredict = false;
    // No row exists for this screen, so there is no place to return, and both switches are turned
    // on as the default.
    EXPECT_FALSE(restorePosition(s, prompter, "ZK100S36", QSize(800, 600)));
    EXPECT_TRUE(s.pShowBalloons);
    EXPECT_TRUE(s.usepredict);
    EXPECT_TRUE(prompter.messageTexts().isEmpty()) << "only a program's first screen gets the hint";

    // Four screens qualify, the one with a lower-case s included, but the hint stops after three;
    // puNagCount in the session keeps the count.
    for (const char* name : {"ZK604S01", "ZK629s01", "ZK605S01", "ZK641S01"})
        restorePosition(s, prompter, name, QSize(800, 600));
    ASSERT_EQ(prompter.messageTexts().size(), 3);
    for (const auto& p : prompter.shown())
        if (p.kind == ScriptedPrompter::Kind::Message) {
            EXPECT_EQ(p.title, "Information");
            EXPECT_EQ(p.icon, Icon::Information);
        }
    EXPECT_TRUE(prompter.messageTexts()[0].startsWith("Windows in Ostriven are resizable"));
    EXPECT_TRUE(prompter.messageTexts()[1].startsWith("REMEMBER:\n\nWindows in Ostriven"));
    EXPECT_TRUE(prompter.messageTexts()[0].endsWith("You can set this message OFF in User Preferences"));
    EXPECT_EQ(s.puNagCount, 3);
    EXPECT_EQ(sys().scalar("SELECT count(*) FROM formposn").toInt(), 0) << "the row is made at the close";

    // This screen's hint ends differently, since the checkbox that turns it off is on the screen
    // itself.
    EXPECT_TRUE(
        resizeHint("XJ498S01", false)
            .endsWith("UN-CHECK the checkbox on this screen which says: -Show Screen Resize messages"));
}

TEST_F(WindowMemoryTest, AReadOnlyProgramFolderKeepsTheOldPlace)
{
    row(7, "ZK100S36", 5, 5, 300, 200);
    // The old database is released first. In a single call the argument would be evaluated before
    // the replacement, opening the file while the writable database was still held.
    s.setSystem(nullptr);
    s.setSystem(db::Database::open(tmp.file("system.sqlite"), db::Location::Program, {.readOnly = true}));
    savePosition(s, "ZK100S36", QRect(50, 50, 100, 100));
    EXPECT_EQ(findFormposn(sys(), 7, "ZK100S36")->l, 5);
}

TEST(KeepOnScreen, APlaceOffEveryDisplayIsBroughtBack)
{
    const QVector<QRect> one{QRect(0, 0, 1280, 1000)};
    const QVector<QRect> two{QRect(0, 0, 1280, 1000), QRect(1280, 0, 1920, 1080)};
    struct Case {
        const char* what;
        QRect window;
        QVector<QRect> screens;
        QRect want;
    };
    // A window past an edge is moved just far enough to fit, keeping its size: with a display 1280
    // wide and a window 400 wide, the left edge becomes 880. The straddling window has 80 pixels
    // of its width on the first display and 320 on the second, so it moves to 1280. One larger
    // than the display shrinks to it.
    const Case cases[] = {
        {"on screen stays", QRect(100, 100, 400, 300), one, QRect(100, 100, 400, 300)},
        {"far right of a removed display", QRect(2500, 300, 400, 300), one, QRect(880, 300, 400, 300)},
        {"below the bottom", QRect(100, 1500, 400, 300), one, QRect(100, 700, 400, 300)},
        {"half off the left", QRect(-200, 50, 400, 300), one, QRect(0, 50, 400, 300)},
        {"on the second display stays", QRect(2000, 100, 400, 300), two, QRect(2000, 100, 400, 300)},
        {"straddling goes to the display it overlaps most", QRect(1200, 100, 400, 300), two,
         QRect(1280, 100, 400, 300)},
        {"larger than the display fits it", QRect(50, 50, 1600, 1200), one, QRect(0, 0, 1280, 1000)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keepOnScreen(c.window, c.screens), c.want) << c.what;
}

TEST_F(WindowMemoryTest, AScreensOwnFontWinsOverTheUsersGeneralFont)
{
    s.pufontsize = 0;
    s.puuserfont = "";
    EXPECT_TRUE(userFontFor(s, "ZK100S36").leavesAlone());
    row(7, "ZK100S36", 0, 0, 10, 10, {{"userfont", "Arial"}, {"userfontsz", 12}, {"userfontbo", true}});
    const UserFont f = userFontFor(s, "ZK100S36");
    EXPECT_EQ(f.name, "Arial");
    EXPECT_EQ(f.size, 12);
    EXPECT_TRUE(f.bold);
    // The screen's font is returned only to the caller; the general font in the session stays as
    // it was, so it does not spread to other screens.
    EXPECT_EQ(s.pufontsize, 0);
    EXPECT_EQ(s.puuserfont, "");

    // The font is looked up under the screen's own name, not the set's.
    row(7, "ZK100S30", 0, 0, 10, 10, {{"userfont", "Arial"}, {"userfontsz", 12}});
    EXPECT_TRUE(userFontFor(s, "ZK100S30PC").leavesAlone());
}

TEST_F(WindowMemoryTest, OnlySchemeOneColoursAndAMissingSchemeColoursNothing)
{
    EXPECT_FALSE(colourScheme(sys()));
    // Every number is different, so a swapped colour channel or a mix-up between the four groups
    // would show.
    sys().insert("mycolors", {{"schemeno", 1},
                              {"r1", 10},
                              {"g1", 20},
                              {"b1", 30},
                              {"r2", 1},
                              {"g2", 2},
                              {"b2", 3},
                              {"r3", 4},
                              {"g3", 5},
                              {"b3", 6},
                              {"r4", 7},
                              {"g4", 8},
                              {"b4", 9}});
    const auto c = colourScheme(sys());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->screen, QColor(10, 20, 30));
    EXPECT_EQ(c->listItems, QColor(1, 2, 3));
    EXPECT_EQ(c->headings, QColor(4, 5, 6));
    EXPECT_EQ(c->pages, QColor(7, 8, 9));
}

TEST_F(WindowMemoryTest, TheShutdownStepKeepsTheApplicationWindowAsItIs)
{
    // While puDoShutCode is off the step returns false and writes nothing.
    s.puDoShutCode = false;
    EXPECT_FALSE(MYshutdown(s, QRect(-8, -8, 1296, 1000)));
    EXPECT_FALSE(findFormposn(sys(), 7, "MENUSIZE"));

    s.puDoShutCode = true;
    EXPECT_TRUE(MYshutdown(s, QRect(-8, -8, 1296, 1000)));
    EXPECT_TRUE(MYshutdown(s, QRect(-4, -6, 1200, 900)));
    const auto row = findFormposn(sys(), 7, "MENUSIZE");
    ASSERT_TRUE(row);
    EXPECT_EQ(QRect(row->l, row->t, row->w, row->h), QRect(-4, -6, 1200, 900)) << "negative values are kept";
    EXPECT_EQ(sys().scalar("SELECT count(*) FROM formposn").toInt(), 1);

    // Without permission to use files the step still reports true, but the stored width stays at
    // 1200, so the result does not tell whether a row was written.
    s.pucanusefiles = false;
    EXPECT_TRUE(MYshutdown(s, QRect(0, 0, 10, 10)));
    EXPECT_EQ(findFormposn(sys(), 7, "MENUSIZE")->w, 1200);
}
