/*
 * Tests two option screens: one for where the user guide is read from, one for the text shown with
 * a photo's date. Both work on the userpref row of the session's user, while the guide folder goes
 * to syspaths. A test clicks widgets by name and then compares the screen, the session and the
 * stored row. Messages and folder answers are queued on the prompter before the click that needs
 * them.
 */
#include "frame/Session.h"
#include "frame/screens/HelpContract.h"
#include "frame/screens/PhotoDateScreen.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/UserGuideOptions.h"
#include "support/screen/ScreenTest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace mb;
using namespace mb::test;

namespace {

// Two users; the one at work is not the first row of userpref.
struct UserPrefTest : SessionTest {
    ScriptedOpener opener;
    ScreenContext ctx{session, prompter, opener};

    UserPrefTest()
    {
        // User 1 goes in first so that a save which hit the first row, instead of the row of user
        // 4, would be noticed.
        session.system().insert("userpref",
                                {{"usercd", 1}, {"userguid", "R"}, {"dttakentxt", "Date taken:-"}});
        session.system().insert("userpref", {{"usercd", 4}, {"userguid", "R"}, {"dttakentxt", "Shot on"}});
        session.puUsercd = 4;
        session.puUserGuid = "R";
        session.DEFDIR43 = programFolder;
        // The screen shows this relative path as the program folder with a slash after it.
        session.uglocpath = ".\\";
    }
    QString pref(int user, const char* field)
    {
        // A column name cannot be bound as a parameter, so it is put into the text; the user
        // number is bound.
        return session.system()
            .scalar(QString("SELECT %1 FROM userpref WHERE usercd = ?").arg(field), {user})
            .toString();
    }
    QString savedGuideFolder()
    {
        return session.system().scalar("SELECT uglocpath FROM syspaths ORDER BY recno LIMIT 1").toString();
    }
};

} // namespace

TEST_F(UserPrefTest, GuideOptionsOpenOnTheSessionsChoice)
{
    // R selects the online option and L the local one. Saving the location stays disabled until
    // the folder button has been used.
    for (const char* letter : {"R", "L"}) {
        session.puUserGuid = letter;
        UserGuideOptions options(ctx);
        options.show();
        EXPECT_EQ(widget<QRadioButton>(&options, "optOnline")->isChecked(), QString(letter) == "R");
        EXPECT_EQ(widget<QRadioButton>(&options, "optLocal")->isChecked(), QString(letter) == "L");
        EXPECT_EQ(widget<QLineEdit>(&options, "txtUGlocpath")->text(), programFolder + "/");
        EXPECT_TRUE(widget<QLineEdit>(&options, "txtUGlocpath")->isReadOnly());
        EXPECT_FALSE(widget<QPushButton>(&options, "cmdSaveLocation")->isEnabled());
        options.close();
    }
}

TEST_F(UserPrefTest, GuideSettingIsSavedInTheUsersOwnRow)
{
    UserGuideOptions options(ctx);
    options.show();
    // Choosing an option changes nothing stored; the session and the row follow when
    // cmdSaveSetting is clicked.
    click(&options, "optLocal");
    prompter.expectMessage("Your preferences have been saved");
    click(&options, "cmdSaveSetting");
    EXPECT_EQ(prompter.last()->title, "Warning");
    EXPECT_EQ(prompter.last()->icon, Icon::Question);
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(session.puUserGuid, "L");
    EXPECT_EQ(pref(4, "userguid"), "L");
    EXPECT_EQ(pref(1, "userguid"), "R");
}

TEST_F(UserPrefTest, GuideSettingOfAUserWithoutARowLastsForTheSession)
{
    // No row exists for user 9. The save still reports success and updates the session, and the
    // rows of the other two users stay as they were.
    session.puUsercd = 9;
    UserGuideOptions options(ctx);
    options.show();
    click(&options, "optLocal");
    prompter.expectMessage("Your preferences have been saved");
    click(&options, "cmdSaveSetting");
    EXPECT_EQ(session.puUserGuid, "L");
    EXPECT_EQ(pref(1, "userguid"), "R");
    EXPECT_EQ(pref(4, "userguid"), "R");
}

TEST_F(UserPrefTest, GuideCancelSavesNothing)
{
    UserGuideOptions options(ctx);
    options.show();
    click(&options, "optLocal");
    click(&options, "cmdCancel");
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(session.puUserGuid, "R");
    EXPECT_EQ(pref(4, "userguid"), "R");
    // Cancelling drops the changed option without asking.
    EXPECT_TRUE(prompter.messageTexts().isEmpty());
}

TEST_F(UserPrefTest, GuideFolderPickedOrNotCanBeSaved)
{
    // An empty pick stands for a cancelled folder dialog. It still enables the save button, and
    // the folder already shown is what gets saved. A picked folder is stored as it is, with no
    // slash added.
    const struct {
        std::optional<QString> picked;
        QString saved;
    } cases[] = {
        {std::nullopt, programFolder + "/"},
        {QString("/opt/marrowby/guide"), "/opt/marrowby/guide"},
    };
    for (const auto& c : cases) {
        UserGuideOptions options(ctx);
        options.show();
        prompter.answerFolder(c.picked, "Select a folder");
        click(&options, "cmdGetFolder");
        EXPECT_TRUE(widget<QPushButton>(&options, "cmdSaveLocation")->isEnabled());
        click(&options, "cmdSaveLocation");
        EXPECT_FALSE(options.isVisible());
        EXPECT_EQ(savedGuideFolder(), c.saved);
        EXPECT_EQ(session.uglocpath, c.saved);
        // The save has just changed the session, so it is put back for the next case to start from
        // the same place.
        session.uglocpath = ".\\";
    }
    // Two saves leave one row: the first creates it and the second overwrites it.
    EXPECT_EQ(session.system().scalar("SELECT count(*) FROM syspaths").toInt(), 1);
}

TEST_F(UserPrefTest, GuideFolderLeftBlankIsRefused)
{
    // With no path in the session and a cancelled dialog, the box stays empty. The button is
    // enabled all the same, so the refusal comes from the save itself.
    session.uglocpath = "";
    UserGuideOptions options(ctx);
    options.show();
    prompter.answerFolder(std::nullopt);
    click(&options, "cmdGetFolder");
    prompter.expectMessage("Invalid Folder Name");
    click(&options, "cmdSaveLocation");
    EXPECT_TRUE(options.isVisible());
    EXPECT_EQ(session.system().scalar("SELECT count(*) FROM syspaths").toInt(), 0);
    options.close();
}

TEST_F(UserPrefTest, GuideLabelsOpenTheAboutPageAndHelpItsText)
{
    // Declared before options, because the callback given to options holds it by reference.
    QStringList pages;
    UserGuideOptions options(ctx);
    options.setGuidePageOpener(
        [&](const QString& code, const QString& where) { pages << code + " " + where; });
    options.show();
    click(&options, "lblAboutOnline");
    click(&options, "lblAboutLocal");
    EXPECT_EQ(pages, (QStringList{"UG100S6801 R", "UG100S6801 L"}));

    opener.standIn("ZK000S01", ChildResult{});
    click(&options, "cmdHelp");
    ASSERT_EQ(opener.calls().size(), 1);
    EXPECT_EQ(opener.calls()[0].name, "ZK000S01");
    EXPECT_EQ(HelpContract::Args::fromMap(opener.calls()[0].args).callcode, "ZK100S6802");
    EXPECT_TRUE(options.isVisible());
    options.close();
}

TEST_F(UserPrefTest, PhotoDateTextIsEditedInTheUsersOwnRow)
{
    PhotoDateScreen screen(ctx);
    screen.show();
    auto* box = widget<QLineEdit>(&screen, "txtDtTakenTxt");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), "Shot on");
    // Emptied first, so the saved value is the typed text alone.
    box->clear();
    typeText(&screen, "txtDtTakenTxt", "  Taken on");
    click(&screen, "cmdSave");
    EXPECT_FALSE(screen.isVisible());
    // Leading blanks are part of the text and are stored as typed; text made up of blanks alone is
    // refused in the next test.
    EXPECT_EQ(pref(4, "dttakentxt"), "  Taken on");
    EXPECT_EQ(pref(1, "dttakentxt"), "Date taken:-");
}

TEST_F(UserPrefTest, PhotoDateTextOfBlanksIsRefused)
{
    PhotoDateScreen screen(ctx);
    screen.show();
    widget<QLineEdit>(&screen, "txtDtTakenTxt")->clear();
    typeText(&screen, "txtDtTakenTxt", "   ");
    prompter.expectMessage("Description cannot be blank");
    click(&screen, "cmdSave");
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(pref(4, "dttakentxt"), "Shot on");
    // Closing after a refused save must not store anything either.
    click(&screen, "cmdClose");
    EXPECT_EQ(pref(4, "dttakentxt"), "Shot on");
}

TEST_F(UserPrefTest, PhotoDateTextTakesFiftyCharacters)
{
    PhotoDateScreen screen(ctx);
    screen.show();
    widget<QLineEdit>(&screen, "txtDtTakenTxt")->clear();
    // Sixty characters are typed and the last ten are dropped.
    typeText(&screen, "txtDtTakenTxt", QString(60, 'x'));
    EXPECT_EQ(widget<QLineEdit>(&screen, "txtDtTakenTxt")->text().size(), 50);
    screen.close();
}

TEST_F(UserPrefTest, PhotoDateForAUserWithoutARowCannotBeSaved)
{
    session.puUsercd = 9;
    // Queued before the screen is built, since the missing row is reported on opening and not on a
    // click.
    prompter.expectMessage("ERROR: Not found in USERPREF");
    PhotoDateScreen screen(ctx);
    screen.show();
    EXPECT_EQ(widget<QLineEdit>(&screen, "txtDtTakenTxt")->text(), "");
    EXPECT_FALSE(widget<QPushButton>(&screen, "cmdSave")->isEnabled());
    screen.close();
}
