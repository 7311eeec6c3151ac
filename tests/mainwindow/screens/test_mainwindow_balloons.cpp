/*
 * Drives the main window with synthetic hover events and mouse clicks, then checks which balloon
 * it shows and which guide pages it opens. The balloon texts and page names come from rows
 * inserted into the system tables, while the session supplies the online base address and the
 * on/off state of the balloons. Each test calls prepare(), sets session.pShowBalloons and only
 * then calls open(), so the window is built on that data.
 */
#include "MainWindowFixture.h"

#include "frame/screens/Balloon.h"

#include <QCheckBox>
#include <QEnterEvent>
#include <QPushButton>
#include <QTest>

using namespace mb;
using namespace mb::test;

namespace {

// The window's help balloons and its user-guide link, on balloon texts and
// guide pages written here.
class MainWindowBalloons : public MainWindowTest {
protected:
    // Initialised after the base fixture, so tmp already exists here.
    QString guide = tmp.mkdir(QStringLiteral("guide"));

    // Returns void because ASSERT_TRUE cannot be used in a function that returns a value.
    void prepare()
    {
        ASSERT_TRUE(start().ok);
        system().insert("messages",
                        {{"callcode", "BLBALLOONS"}, {"mesage", "Switch the balloons"}, {"omesage", ""}});
        system().insert("messages",
                        {{"callcode", "BLOPTIONS"}, {"mesage", "Open the guide"}, {"omesage", ""}});
        system().insert(
            "uglinks",
            {{"callcode", "UG604S0101"}, {"ugremurl", "main.html#window"}, {"uglocurl", "main.htm"}});
        system().insert(
            "uglinks",
            {{"callcode", "chkBALLOON"}, {"ugremurl", "balloons.html"}, {"uglocurl", "balloons.htm"}});
        // Clears existing rows so that the temporary guide folder is the only local path.
        system().exec(QStringLiteral("DELETE FROM syspaths"));
        system().insert("syspaths", {{"uglocpath", guide + "/"}});
        session.ugrempath = QStringLiteral("https://guide.example.org/");
        // With this value a plain left click on the link is expected to open the online page.
        session.puUserGuid = QStringLiteral("R");
    }

    QWidget* control(const QString& name) { return widget(widget(window.get(), "windowButtons"), name); }

    // sendEvent delivers synchronously, so callers can check the balloon at once without
    // processEvents().
    void enter(QWidget* w)
    {
        QEnterEvent e(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(w, &e);
    }
    void leave(QWidget* w)
    {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(w, &e);
    }
    // Gives a null string when no balloon is up, so a comparison with an expected text fails
    // instead of dereferencing null.
    QString balloonText() const
    {
        const HelpBalloon* b = balloonOf(*window);
        return b ? b->text() : QString();
    }
};

} // namespace

TEST_F(MainWindowBalloons, HoveringTheSwitchOrTheGuideLinkShowsItsBalloonOnlyWhenBalloonsAreOn)
{
    const struct {
        const char* control;
        const char* text;
    } cases[] = {
        {"chkBalloons", "Switch the balloons"},
        {"UGlink", "Open the guide"},
    };
    prepare();
    session.pShowBalloons = true;
    open();
    auto* box = widget<QCheckBox>(window.get(), "chkBalloons");
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isChecked()) << "the switch starts from the session's choice";

    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        QWidget* w = control(c.control);
        ASSERT_TRUE(w);
        enter(w);
        EXPECT_EQ(balloonText(), c.text);
        leave(w);
        EXPECT_FALSE(balloonOf(*window)) << "leaving the control bursts its balloon";
    }

    // One click must both uncheck the box and write the choice back to the session.
    QTest::mouseClick(box, Qt::LeftButton);
    processEvents();
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(session.pShowBalloons);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        enter(control(c.control));
        EXPECT_FALSE(balloonOf(*window)) << "balloons are off";
    }
}

TEST_F(MainWindowBalloons, TheGuideLinkBurstsTheBalloonAndOpensTheWindowsPageInTheChosenForm)
{
    prepare();
    session.pShowBalloons = true;
    open();
    QWidget* ug = control("UGlink");
    ASSERT_TRUE(ug);
    enter(ug);
    ASSERT_TRUE(balloonOf(*window));

    QTest::mouseClick(ug, Qt::LeftButton);
    processEvents();
    EXPECT_FALSE(balloonOf(*window));
    // Stops the test before opened[0] is read from an empty list.
    ASSERT_EQ(links.opened.size(), 1);
    EXPECT_EQ(links.opened[0].toString(), "https://guide.example.org/main.html#window");
}

TEST_F(MainWindowBalloons, TheRightClickMenusOpenTheOnlineOrLocalGuidePage)
{
    const struct {
        const char* control;
        const char* line;
        const char* url; // the page opened: on line, else the local file's name
    } cases[] = {
        {"UGlink", "User Guide-Online", "https://guide.example.org/main.html#window"},
        {"UGlink", "User Guide-Local", "main.htm"},
        {"chkBalloons", "User Guide-Online", "https://guide.example.org/balloons.html"},
        {"chkBalloons", "User Guide-Local", "balloons.htm"},
    };
    prepare();
    session.pShowBalloons = true;
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.line);
        QWidget* w = control(c.control);
        ASSERT_TRUE(w);
        // Drops the previous case's page, so the count of one below belongs to this click alone.
        links.opened.clear();
        enter(w);
        // The choice is queued before the right click that brings up the menu.
        menu.choose(QString::fromLatin1(c.line));
        QTest::mouseClick(w, Qt::RightButton);
        processEvents();
        EXPECT_FALSE(balloonOf(*window));
        ASSERT_EQ(links.opened.size(), 1);
        const QUrl& u = links.opened[0];
        // A local page is compared as a full path, "main.htm" inside the guide folder, and an
        // online one as the whole address.
        if (u.isLocalFile())
            EXPECT_EQ(u.toLocalFile(), QDir(guide).filePath(c.url));
        else
            EXPECT_EQ(u.toString(), c.url);
    }
    ASSERT_FALSE(menu.shown().isEmpty());
    // back() is the switch's menu because the chkBalloons cases come last in the table; keep that
    // order.
    EXPECT_EQ(menu.shown().back().size(), 2) << "the switch's menu has only the two guide lines";
    EXPECT_TRUE(menu.verifyDone());
}
