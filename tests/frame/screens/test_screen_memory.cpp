/*
 * Checks how a screen's stored place, the user's fonts and colours, and the size of the display
 * shape a window when it opens. Places travel through the formposn table, keyed by user and form
 * name: a screen closed by one test object is read back by a second one at init(). Fonts and
 * colours come from session fields and the mycolors table, and rescale() applies them to widgets
 * picked by object name. The last test hands fitOnScreen() a display rectangle of its own, so the
 * outcome does not hang on the real monitor.
 */
#include "ProbeScreen.h"

#include "frame/Session.h"
#include "frame/WindowMemory.h"
#include "frame/screens/ScreenFit.h"
#include "frame/screens/ScreenStyle.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>

using namespace mb;
using namespace mb::test;

// The place used, 320x210 at an offset of 40,30 from the free area, differs from the designed
// 300x200, so a restored size cannot be mistaken for the default. Both halves of the key are then
// varied one at a time: another form name under the same user, and another user with the same form
// name.
TEST_F(ProtocolTest, APlaceIsRestoredPerUserAndScreen)
{
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    {
        ProbeScreen s(context, "ZK100S36");
        s.init();
        s.show();
        s.move(avail.left() + 40, avail.top() + 30);
        s.resize(320, 210);
        s.close();
    }
    // An assert, because without a stored row the checks on the second screen would fail for a
    // reason that has nothing to do with restoring.
    ASSERT_TRUE(findFormposn(session.system(), session.puUsercd, "ZK100S36"));

    ProbeScreen again(context, "ZK100S36");
    again.init();
    EXPECT_EQ(again.pos(), QPoint(avail.left() + 40, avail.top() + 30));
    EXPECT_EQ(again.size(), QSize(320, 210));

    ProbeScreen other(context, "ZK100S37");
    other.init();
    EXPECT_EQ(other.size(), QSize(300, 200)) << "another screen keeps its designed size";

    // The user has to change before the next screen is built and initialised, since the place is
    // looked up with the session's current user code.
    session.puUsercd += 1;
    ProbeScreen otherUser(context, "ZK100S36");
    otherUser.init();
    EXPECT_EQ(otherUser.size(), QSize(300, 200)) << "another user keeps the designed size";
}

TEST_F(ProtocolTest, APlaceSavedOffEveryDisplayOpensOnScreen)
{
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // The row is written by hand because it must point past the right and bottom edges. The size,
    // 250x150, is sound and has to survive; only the position may be corrected.
    session.system().insert("formposn", {{"usercd", session.puUsercd},
                                         {"formname", "ZK100S36"},
                                         {"t", avail.bottom() + 2000},
                                         {"l", avail.right() + 3000},
                                         {"w", 250},
                                         {"h", 150}});
    ProbeScreen s(context, "ZK100S36");
    s.init();
    s.show();
    processEvents();
    EXPECT_EQ(s.size(), QSize(250, 150));
    EXPECT_TRUE(avail.contains(QRect(s.pos(), s.size()))) << "at " << s.pos().x() << "," << s.pos().y();
    s.close();
}

TEST_F(ProtocolTest, TheUsersFontAndColoursFollowTheControlNames)
{
    session.puuserfont = "DejaVu Sans";
    session.pufontsize = 14;
    session.pufontbold = true;
    session.pudocolors = true;
    // Each triple has its own values so that a mixed-up role shows in the checks: 70,80,90 is the
    // label background and the disabled edit box, 40,50,60 the list's base, 100,110,120 the tab
    // page.
    session.system().insert("mycolors", {{"schemeno", 1},
                                         {"r1", 10},
                                         {"g1", 20},
                                         {"b1", 30},
                                         {"r2", 40},
                                         {"g2", 50},
                                         {"b2", 60},
                                         {"r3", 70},
                                         {"g3", 80},
                                         {"b3", 90},
                                         {"r4", 100},
                                         {"g4", 110},
                                         {"b4", 120}});
    QWidget form;
    // Every label starts at 9 points, not bold, in a family other than the user's. With the user's
    // 14 bold DejaVu Sans, size, weight and family each show separately whether they were taken
    // over.
    auto label = [&](QWidget* parent, const QString& name, const QString& family = "DejaVu Serif") {
        auto* l = new QLabel(name, parent);
        l->setObjectName(name);
        QFont f(family, 9);
        l->setFont(f);
        return l;
    };
    QLabel* lower = label(&form, "lb_genus");
    QLabel* upper = label(&form, "LB_genus");
    QLabel* head = label(&form, "lblFormHead");
    QLabel* courier = label(&form, "lblCode", "Courier New");
    QLabel* picker = label(&form, "Fsizesx");
    auto* list = new QListWidget(&form);
    list->setObjectName("lstPlants");
    auto* tb = new QLineEdit(&form);
    tb->setObjectName("tb_total");
    auto* tabs = new QTabWidget(&form);
    tabs->setObjectName("pgfMain");
    // Made without a parent because addTab() gives the page to the tab widget, which then owns it.
    auto* page = new QWidget;
    page->setObjectName("pgeOne");
    tabs->addTab(page, "One");
    QLabel* pageHead = label(page, "LBLFORMHEADx");
    auto* box = new QFrame(page);
    QLabel* inBox = label(box, "lblInside");

    rescale(form, "ZK100S36", session);

    struct Case {
        const char* what;
        QLabel* l;
        int size;
        bool bold;
        const char* family;
    };
    const Case cases[] = {
        {"lb_ keeps size and bold, takes the name", lower, 9, false, "DejaVu Sans"},
        {"LB_ takes size and bold too", upper, 14, true, "DejaVu Sans"},
        {"a form heading keeps its size", head, 9, false, "DejaVu Sans"},
        {"Courier New keeps its name", courier, 14, true, "Courier New"},
        {"the font pickers are left alone", picker, 9, false, "DejaVu Serif"},
        {"a heading on a page is not exempt", pageHead, 14, true, "DejaVu Sans"},
        {"inside a container nothing changes", inBox, 9, false, "DejaVu Serif"},
    };
    // The table pairs names that differ only in case, lb_genus and LB_genus: the first takes the
    // family alone and stays 9 and not bold, the second becomes 14 and bold.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.l->font().pointSize(), c.size);
        EXPECT_EQ(c.l->font().bold(), c.bold);
        EXPECT_EQ(c.l->font().family(), c.family);
    }
    EXPECT_EQ(lower->palette().color(QPalette::Window), QColor(70, 80, 90));
    EXPECT_TRUE(lower->autoFillBackground());
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(40, 50, 60));
    EXPECT_EQ(tb->palette().color(QPalette::Disabled, QPalette::Base), QColor(70, 80, 90));
    EXPECT_EQ(page->palette().color(QPalette::Window), QColor(100, 110, 120));
}

// Colours are switched on and a colour is stored, yet with no font name and size 0 the label keeps
// both its font and its background. The second half adds a font to the screen's own row, which is
// enough to change the label.
TEST_F(ProtocolTest, NoFontSetLeavesFontsAndColoursAlone)
{
    session.puuserfont = "";
    session.pufontsize = 0;
    session.pudocolors = true;
    session.system().insert("mycolors", {{"schemeno", 1}, {"r3", 70}});
    QWidget form;
    auto* l = new QLabel("x", &form);
    l->setObjectName("LB_genus");
    const QFont before = l->font();
    rescale(form, "ZK100S36", session);
    EXPECT_EQ(l->font(), before);
    EXPECT_FALSE(l->autoFillBackground());

    // The screen's own font from its row.
    session.system().insert(
        "formposn",
        {{"usercd", session.puUsercd}, {"formname", "ZK100S36"}, {"userfont", "Arial"}, {"userfontsz", 12}});
    rescale(form, "ZK100S36", session);
    EXPECT_EQ(l->font().family(), "Arial");
    EXPECT_EQ(l->font().pointSize(), 12);
    // The 12 points from the row apply to this screen only and are not written back to the
    // session, where they would reach other screens.
    EXPECT_EQ(session.pufontsize, 0);
}

TEST_F(ProtocolTest, AWindowOpensWholeOnADisplaySmallerThanItsDesign)
{
    // A design of long labels in a grid, wider and taller than a small display.
    ProbeScreen s(context, "ZK100S36");
    auto* grid = new QGridLayout;
    QList<QLabel*> labels;
    for (int r = 0; r < 18; ++r)
        for (int c = 0; c < 4; ++c) {
            // Numbers run from 0 to 17 * 4 + 3 = 71, giving 72 labels. The screen owns them, and
            // the list only keeps pointers for the width check.
            auto* l = new QLabel(QStringLiteral("Gardener and garden area %1").arg(r * 4 + c), &s);
            grid->addWidget(l, r, c);
            labels << l;
        }
    // The cast relies on the probe's outer layout being a QVBoxLayout; with another layout type
    // this would be undefined behaviour.
    static_cast<QVBoxLayout*>(s.layout())->addLayout(grid);
    s.resize(s.sizeHint());
    const QRect small(0, 20, 640, 420);
    // Guards the premise: if the design already fitted in 640x420, the checks below would pass
    // without any scaling.
    ASSERT_GT(s.minimumSizeHint().height(), small.height()) << "the design does not fit";
    ASSERT_GT(s.minimumSizeHint().width(), small.width());
    const int points = s.font().pointSize();

    s.move(-50, -40); // as a window centred on a display too small for it would be
    fitOnScreen(s, small);
    const int titleBar = s.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // The title bar lies outside size(), so its height is added before asking whether the whole
    // window is within the display.
    EXPECT_TRUE(small.contains(QRect(s.pos(), s.size() + QSize(0, titleBar))))
        << s.pos().x() << "," << s.pos().y() << " " << s.width() << "x" << s.height() << " + " << titleBar;
    // Compared as a fraction, so that a reduction of less than one point still counts.
    EXPECT_LT(s.font().pointSizeF(), points) << "scaled down";
    s.show();
    processEvents();
    // Widths are read only after show() and the event loop, when the layout has given each label
    // its real size.
    for (QLabel* l : labels)
        ASSERT_GE(l->width(), l->sizeHint().width()) << "no label is cut: " << l->text().toStdString();

    // A window that fits stays as it is.
    ProbeScreen fits(context, "ZK100S37");
    fits.move(30, 40);
    fitOnScreen(fits, small);
    EXPECT_EQ(QRect(fits.pos(), fits.size()), QRect(30, 40, 300, 200));
    EXPECT_EQ(fits.font().pointSize(), points);
}
