/*
 * Help balloons are tested here by hovering: entering a watched control brings up a balloon as a
 * child of the screen, leaving or pressing the control takes it away, and the session's switch
 * decides whether one comes. The fixture stores the help messages first, then a test builds its
 * own screen from the shared context. The hover events are sent straight to the control, so no
 * real pointer has to move. The tests read the current balloon through balloonOf, which gives null
 * when there is none.
 */
#include "frame/screens/Balloon.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"

#include "platform/db/Database.h"
#include "support/screen/ScreenTest.h"

#include <QCheckBox>
#include <QEnterEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace mb;
using mb::test::click;
using mb::test::widget;

namespace {

// A screen with balloons: chkBalloons on the screen, and a list on the second
// page of a page frame, inside a further container, well away from every corner.
class BalloonScreen : public Screen {
public:
    explicit BalloonScreen(ScreenContext& c) : Screen(c, QStringLiteral("ZK605S04"))
    {
        chk = new QCheckBox(QStringLiteral("Show Help Balloons"), this);
        chk->setObjectName(QStringLiteral("chkBalloons"));
        chk->setGeometry(10, 10, 160, 24);
        pages = new QTabWidget(this);
        pages->setObjectName(QStringLiteral("PageFrame1"));
        pages->setGeometry(220, 150, 420, 300);
        pages->addTab(new QWidget, QStringLiteral("Page1"));
        auto* page2 = new QWidget;
        pages->addTab(page2, QStringLiteral("Page2"));
        auto* inner = new QWidget(page2);
        inner->setGeometry(30, 40, 300, 200);
        list = new QPushButton(QStringLiteral("list"), inner);
        list->setObjectName(QStringLiteral("plxyindx"));
        // The list is at (50, 60) in its container, (80, 100) on the page and at least (300, 250)
        // on the screen, so a balloon placed by the list's own position would land visibly
        // elsewhere.
        list->setGeometry(50, 60, 120, 40);
        resize(700, 500);
        // Ties the check box to the session both ways: it starts as the session's choice, and a
        // click on it is written back to pShowBalloons.
        setupBalloonSwitch(*this, chk);
        watchBalloon(*this, list, QStringLiteral("BL605S0402"), QStringLiteral("TRT"));
        watchBalloon(*this, chk, QStringLiteral("BLBALLOONS"), QStringLiteral("BL"));
    }
    QCheckBox* chk;
    QTabWidget* pages;
    QPushButton* list;
};

class Balloons : public test::SessionTest {
protected:
    Balloons()
    {
        session.useresize = false;
        // The blanks around the text matter: the first test expects the balloon to show it
        // trimmed.
        session.system().insert("messages", {{"callcode", "BL605S0402"},
                                             {"mesage", "  Drag a plant onto the photo  "},
                                             {"omesage", "Faites glisser"}});
        // The empty translation is what the second test needs, to show that it does not fall back
        // to the first language.
        session.system().insert("messages",
                                {{"callcode", "BLBALLOONS"}, {"mesage", "Switch balloons"}, {"omesage", ""}});
    }
    static void enter(QWidget* w)
    {
        // One point, (2, 2) in the control, given in control, window and screen coordinates.
        // sendEvent delivers at once, so the balloon can be looked for on the next line.
        QEnterEvent e(QPointF(2, 2), w->mapTo(w->window(), QPointF(2, 2)), w->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(w, &e);
    }
    static void leave(QWidget* w)
    {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(w, &e);
    }
    ScriptedOpener opener;
    // Must stay below opener, since members are built in the order they are declared and the
    // context is made from it.
    ScreenContext context{session, prompter, opener};
};

} // namespace

TEST_F(Balloons, ABalloonBesideAControlOnAPageSitsAtTheControlInWindowCoordinates)
{
    BalloonScreen form(context);
    form.show();
    // The list is on the second page, which is hidden until it is chosen; the event pass then lets
    // the layout settle before positions are compared.
    form.pages->setCurrentIndex(1);
    test::processEvents();
    EXPECT_TRUE(form.chk->isChecked()) << "balloons start as the session's choice";

    enter(form.list);
    HelpBalloon* b = balloonOf(form);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->objectName(), "BGimg");
    EXPECT_EQ(b->parentWidget(), &form);
    EXPECT_EQ(form.property("objBalloon").toString(), "BGimg");
    EXPECT_EQ(b->text(), "Drag a plant onto the photo");
    EXPECT_EQ(b->pointer(), balloon::Pointer::TopRight);
    // "TRT": to the left of the control, tops level, wherever the control is nested.
    const QPoint control = form.list->mapToGlobal(QPoint(0, 0));
    // Right edge of the balloon against left edge of the control: with the control at (400, 300)
    // and a balloon 120 wide, the balloon starts at (280, 300).
    EXPECT_EQ(b->mapToGlobal(QPoint(0, 0)), control - QPoint(b->width(), 0));
    EXPECT_NE(b->pos(), form.list->pos() - QPoint(b->width(), 0)) << "not in the page's own coordinates";
    EXPECT_TRUE(b->isVisible());

    enter(form.list); // one balloon at a time
    EXPECT_EQ(form.findChildren<HelpBalloon*>().size(), 1);

    leave(form.list);
    // After a leave the event loop gets a turn before the check, whereas the mouse press further
    // down must have removed the balloon by the time it returns.
    test::processEvents();
    EXPECT_EQ(balloonOf(form), nullptr);
    EXPECT_EQ(form.property("objBalloon").toString(), "");

    enter(form.list);
    ASSERT_NE(balloonOf(form), nullptr);
    QTest::mousePress(form.list, Qt::LeftButton);
    EXPECT_EQ(balloonOf(form), nullptr) << "a click bursts the balloon";
    QTest::mouseRelease(form.list, Qt::LeftButton);
}

TEST_F(Balloons, TheSwitchAndTheLanguageDecide)
{
    // Selects omesage instead of mesage as the balloon's text.
    session.PA_altlang = true;
    BalloonScreen form(context);
    form.show();
    test::processEvents();
    enter(form.chk);
    ASSERT_NE(balloonOf(form), nullptr);
    EXPECT_EQ(balloonOf(form)->text(), "") << "an empty translation gives an empty balloon";
    EXPECT_EQ(balloonOf(form)->pointer(), balloon::Pointer::BottomLeft);
    leave(form.chk);

    click(&form, "chkBalloons");
    EXPECT_FALSE(form.chk->isChecked());
    EXPECT_FALSE(session.pShowBalloons);
    form.pages->setCurrentIndex(1);
    enter(form.list);
    EXPECT_EQ(balloonOf(form), nullptr) << "with the switch off no balloon comes";

    // The second click switches balloons on again for the direct call below.
    click(&form, "chkBalloons");
    // BLNOSUCH has no row in messages; a balloon still comes, with a fixed text in place of the
    // help.
    showHelpballoon(form, form.list, QStringLiteral("BLNOSUCH"), true, QStringLiteral("XX"));
    ASSERT_NE(balloonOf(form), nullptr);
    EXPECT_EQ(balloonOf(form)->text(), "Help message not found");
    burstBalloon(form);
    burstBalloon(form); // nothing left to burst
    EXPECT_EQ(balloonOf(form), nullptr);
    form.close();
}
