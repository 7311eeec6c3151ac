/*
 * Checks the arithmetic of scaling a form to a wider display and of placing a window against its
 * parent. scaleToDisplay() takes the ratio of target width to form width and applies it to the
 * form's widgets, column widths and tab pages, while the contents of a container on a page stay as
 * they are. The form ends up as wide as the target, so a second call changes nothing.
 */
#include "frame/screens/Scaling.h"

#include "support/screen/ScreenTest.h"

#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

using namespace mb;
using namespace mb::test;

namespace {

// Fixes the font size, so that the expected sizes do not depend on the platform's default font.
QLabel* label(QWidget* parent, const QRect& g, int points = 9)
{
    auto* l = new QLabel("x", parent);
    l->setGeometry(g);
    QFont f = l->font();
    f.setPointSize(points);
    l->setFont(f);
    return l;
}

} // namespace

TEST_F(ScreenTest, ANarrowFormIsStretchedToTheTargetDisplay)
{
    QWidget form;
    form.setGeometry(200, 100, 600, 400);
    QLabel* l = label(&form, QRect(100, 50, 200, 20));
    auto* list = new QTreeWidget(&form);
    list->setColumnCount(2);
    // The minimum width and the stretched last column are switched off because either could
    // override the 10 and 20 set below.
    list->header()->setMinimumSectionSize(1);
    list->header()->setStretchLastSection(false);
    list->setColumnWidth(0, 10);
    list->setColumnWidth(1, 20);
    auto* grid = new QTableView(&form);
    auto* model = new QStandardItemModel(2, 2, grid);
    grid->setModel(model);
    grid->setColumnWidth(0, 40);
    grid->setColumnWidth(1, 60);
    QFont gf = grid->font();
    gf.setPointSize(9);
    grid->setFont(gf);
    auto* tabs = new QTabWidget(&form);
    auto* page = new QWidget;
    tabs->addTab(page, "p");
    auto* box = new QFrame(page);
    box->setGeometry(10, 10, 100, 100);
    QLabel* inner = label(box, QRect(5, 6, 50, 10));

    // The ratio is 900 / 600 = 1.5, so 100,50,200,20 becomes 150,75,300,30. Label fonts gain the 2
    // points instead, 9 + 2 = 11, while the grid's font is multiplied: 9 * 1.5 = 13.5, kept as 13.
    scaleToDisplay(form, 900, 600, 2);

    EXPECT_EQ(form.geometry(), QRect(0, 0, 900, 600));
    EXPECT_EQ(l->geometry(), QRect(150, 75, 300, 30));
    EXPECT_EQ(l->font().pointSize(), 11);
    EXPECT_EQ(list->columnWidth(0), 15);
    EXPECT_EQ(list->columnWidth(1), 30);
    EXPECT_EQ(grid->font().pointSize(), 13) << "a grid's font is scaled, not added to";
    EXPECT_EQ(grid->columnWidth(0), 60);
    EXPECT_EQ(grid->columnWidth(1), 90);
    EXPECT_EQ(box->geometry(), QRect(15, 15, 150, 150));
    EXPECT_EQ(inner->geometry(), QRect(5, 6, 50, 10)) << "inside a container on a page nothing changes";
    EXPECT_EQ(inner->font().pointSize(), 9);

    // Scaled once: the form is now as wide as the target.
    scaleToDisplay(form, 900, 600, 2);
    EXPECT_EQ(l->geometry(), QRect(150, 75, 300, 30));
}

TEST_F(ScreenTest, AFormAsWideAsTheTargetIsLeftAlone)
{
    QWidget form;
    form.setGeometry(20, 30, 900, 400);
    QLabel* l = label(&form, QRect(1, 2, 3, 4));
    scaleToDisplay(form, 900, 700);
    EXPECT_EQ(form.geometry(), QRect(20, 30, 900, 400));
    EXPECT_EQ(l->font().pointSize(), 9);

    QLabel* added = label(&form, QRect(1, 2, 3, 4));
    // Makes the form narrower than the target again, so that this time the scaling takes effect.
    form.resize(600, 400);
    scaleToDisplay(form, 900, 600);
    EXPECT_EQ(added->font().pointSize(), 10) << "one point more when none is given";
}

TEST_F(ScreenTest, PlacingFromTheDesignSize)
{
    QWidget parent;
    parent.setGeometry(100, 50, 1000, 700);
    QWidget child;
    child.resize(765, 484);
    setTOPandLEFT(parent, child, 1530, 968);
    EXPECT_EQ(child.size(), QSize(1530, 968));
    // Keeps 5 pixels from the parent's right and bottom edges. The child is larger than the parent
    // here, so the position is negative: -435, -223.
    EXPECT_EQ(child.pos(), QPoint(100 + 1000 - 1530 - 5, 50 + 700 - 968 - 5));

    QWidget small;
    small.resize(300, 200);
    setCentreofParent(parent, small, 700, 500); // the target is narrower than the design: not scaled
    EXPECT_EQ(small.size(), QSize(300, 200));
    // Half of what is left over: (1000 - 300) / 2 = 350 and (700 - 200) / 2 = 250. The parent's
    // own position, 100,50, is not added.
    EXPECT_EQ(small.pos(), QPoint(350, 250));
}
