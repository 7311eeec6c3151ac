/*
 * Adds, changes and deletes specimen origins through their screen and checks both the stored rows
 * and the result given to the caller. Each test passes its steps to openOrigin, which returns once
 * the screen has closed. Refusals come first in each lambda, since the successful add, change or
 * delete ends the screen. The fixture's prompter, session and database are shared by the screen
 * and the checks.
 */
#include "EventsScreenFixture.h"

#include <QCheckBox>

using namespace mb;
using namespace mb::test;

namespace {

// Sets up two origins with a gap between codes 1 and 4, so that a new code counted from the
// highest one differs from one based on the number of rows.
struct OriginScreens : EventsScreenTest {
    OriginScreens()
    {
        add("origins", {{"origincd", 1}, {"originde", "Grown from seed"}, {"seeditem", true}});
        add("origins", {{"origincd", 4}, {"originde", "Purchased"}});
    }
    // The steps are registered before openChild, which runs the screen and comes back with its
    // result. code is 0 when adding, as there is no origin yet.
    OriginsContract::Result openOrigin(bool adding, int code, std::function<void(Screen&)> act)
    {
        whenOpen("ZK641S02", std::move(act));
        return host->openChild<OriginsContract>("XXXX", {adding, code});
    }
};

} // namespace

// Tries a blank description, then one already stored, then a new one. Both refusals leave the
// screen open with nothing added.
TEST_F(OriginScreens, AnOriginIsAddedAfterItsRefusals)
{
    const auto r = openOrigin(true, 0, [&](Screen& s) {
        EXPECT_EQ(widget<QLineEdit>(&s, "modemsg")->text(), "Adding a Specimen Origin");
        EXPECT_FALSE(widget(&s, "countpanel")->isVisible());
        EXPECT_FALSE(widget(&s, "cmdDelete")->isEnabled());
        prompter.expectMessage("Origin Description cannot be blank");
        click(&s, "cmdAdd");
        typeText(&s, "originde", "Purchased");
        prompter.expectMessage("This Origin already exists");
        click(&s, "cmdAdd");
        EXPECT_EQ(prompter.last()->title, "Warning:- Cannot Add");
        // Emptied first, because typeText would otherwise add to the refused text still in the
        // box.
        widget<QLineEdit>(&s, "originde")->clear();
        typeText(&s, "originde", "Cutting");
        click(&s, "seeditem");
        click(&s, "cmdAdd");
    });
    EXPECT_EQ(r.optPicked, OriginsContract::Result::Added);
    // The highest code plus one, 4 + 1 = 5; the row count would have given 3.
    EXPECT_EQ(r.newOrigcd, 5);
    // The trailing 1 is the seeditem tick.
    EXPECT_EQ(get("SELECT originde || seeditem FROM origins WHERE origincd = 5").toString(), "Cutting1");
}

TEST_F(OriginScreens, ChangedAndDeletedWithTheirSpecimensCleared)
{
    // Gives the fixture's specimen this origin and a date, so that the usage count is 1 and the
    // delete has something to clear.
    db().exec("UPDATE specimen SET origincd = 4, origindt = '2020-01-01'");
    const auto changed = openOrigin(false, 4, [&](Screen& s) {
        EXPECT_EQ(widget<QLineEdit>(&s, "originde")->text(), "Purchased");
        EXPECT_FALSE(widget(&s, "NOP")->isVisible());
        // The usage count stays hidden until it is asked for.
        click(&s, "cmdcalc");
        EXPECT_EQ(widget<QLineEdit>(&s, "NOP")->text(), "1");
        whenOpen("ZK641S03", [&](Screen& usage) {
            EXPECT_EQ(texts(widget<QListWidget>(&usage, "SPECSx")).size(), 1);
            EXPECT_EQ(widget<QLineEdit>(&usage, "NOP")->text(), "1");
            click(&usage, "cmdClose");
        });
        click(&s, "NOPshow");
        widget<QLineEdit>(&s, "originde")->clear();
        // This text belongs to origin 1, so origin 4 may not take it. The duplicate check applies
        // to changes as well as to adds.
        typeText(&s, "originde", "Grown from seed");
        prompter.expectMessage("This Origin Description already exists");
        click(&s, "cmdChange");
        widget<QLineEdit>(&s, "originde")->clear();
        typeText(&s, "originde", "Bought");
        click(&s, "cmdChange");
    });
    EXPECT_EQ(changed.optPicked, OriginsContract::Result::Changed);
    EXPECT_EQ(get("SELECT originde FROM origins WHERE origincd = 4").toString(), "Bought");

    const auto deleted = openOrigin(false, 4, [&](Screen& s) {
        // An unsaved edit blocks the delete before the question about specimens is reached.
        typeText(&s, "originde", "x");
        prompter.expectMessage("Do NOT change a profile before attempting to delete a record");
        click(&s, "cmdDelete");
        // Putting the stored text back lifts that refusal, so the next delete gets as far as its
        // question.
        widget<QLineEdit>(&s, "originde")->setText("Bought");
        // Answering No keeps the origin and the screen, and leaves the usage count showing. Only
        // the later Yes deletes.
        prompter.answer(Answer::No, "There are 1 Specimens using this Origin");
        click(&s, "cmdDelete");
        EXPECT_TRUE(widget(&s, "NOP")->isVisible());
        prompter.answer(Answer::Yes, "There are 1 Specimens using this Origin");
        click(&s, "cmdDelete");
    });
    EXPECT_EQ(deleted.optPicked, OriginsContract::Result::Deleted);
    EXPECT_EQ(count("origins", "origincd = 4"), 0);
    // The specimen itself survives: its origin code goes to 0 and its date to an empty string. A
    // NULL in either would make the joined text NULL and fail the match.
    EXPECT_EQ(get("SELECT origincd || ':' || origindt FROM specimen").toString(), "0:");
}

TEST_F(OriginScreens, ReadOnlyWritesNothing)
{
    session.VQreadonly = true;
    const auto r = openOrigin(false, 4, [&](Screen& s) {
        prompter.expectMessage("This database is READ ONLY");
        click(&s, "cmdDelete");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(r.optPicked, OriginsContract::Result::Nothing);
    // The two origins the constructor added are both still there.
    EXPECT_EQ(count("origins"), 2);
}
