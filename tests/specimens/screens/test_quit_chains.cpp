#include "commands/screens/CommandsFixture.h"
#include "mainwindow/screens/GardensPage.h"
#include "profile/screens/PlantProfileScreen.h"
#include "specimens/screens/SpecimenProfileScreen.h"
#include "specimenwindow/screens/SpecimenWindow.h"

#include <QListWidget>
#include <QSpinBox>
#include <QWheelEvent>

using namespace mb;
using namespace mb::test;

namespace {

int rowWith(QListWidget* list, const QString& text)
{
    for (int i = 0; list && i < list->count(); ++i)
        if (list->item(i)->text().contains(text))
            return i;
    return -1;
}

// Both main windows over one garden, the real plant profile and specimen
// profile behind them: Acer palmatum grows in Bob's Greenhouse and in
// Anne's Front Border, where its specimen B1 stands.
class QuitChains : public CommandsTest {
protected:
    QuitChains()
    {
        session.today = QDate(2024, 8, 15);
        place(21, 1, 101);
        b1 = specimen(101, "B1", 21, 1);
        opener.runReal(profile::PlantProfileScreen::kName, profile::PlantProfileScreen::factory());
        opener.runReal(specimens::SpecimenProfileScreen::kName,
                       specimens::SpecimenProfileScreen::factory(ProgramServices{&links}));
    }

public:
    // ZK604: a double-click on the plant's line of the Gardens page.
    Screen& profileFromTheGardensPage()
    {
        startWithCommands();
        // Unticked, the first click of the double-click puts no lines under
        // the plant, so the second lands on the same line.
        showSpecimensOn(window->gardensPage(), false);
        clickPlant("GPLTSx", "Acer");
        auto* view = widget<QAbstractItemView>(window.get(), "GPLTSx");
        const QPoint at = view->visualRect(view->model()->index(rowOf("GPLTSx", "Acer"), 0)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        return *window;
    }
    // ZK629: the area's plants, the plant's line chosen, Edit Plant Profile.
    Screen& profileFromTheSpecimenWindow()
    {
        EXPECT_TRUE(start().ok);
        specimenWindow = std::make_unique<specimenwindow::SpecimenWindow>(ctx);
        specimenWindow->show();
        processEvents();
        auto* list = widget<QListWidget>(specimenWindow.get(), "Pltsindx");
        click(specimenWindow.get(), "cmdRefresh"); // the plants of this garden area
        const int row = rowWith(list, "Acer palmatum");
        EXPECT_GE(row, 0) << texts(list).join('|').toStdString();
        clickRow(list, row);
        click(specimenWindow.get(), "cmdEDIT");
        return *specimenWindow;
    }

protected:
    void TearDown() override
    {
        specimenWindow.reset();
        CommandsTest::TearDown();
    }

    std::unique_ptr<specimenwindow::SpecimenWindow> specimenWindow;
    qint64 b1 = 0;
};

TEST_F(QuitChains, TheSpecimenProfileClosesThePlantProfileAndItsMainWindowAsFarAsItsCloseSays)
{
    // Main window -> plant profile -> specimen profile. The specimen profile
    // saves B1 at 3 and closes; the plant profile, when it stays, lists its
    // specimens anew.
    enum Gesture { Click, Wheel, RightClick };
    struct Case {
        const char* what;
        Screen& (QuitChains::*mainWindow)(); // opens the plant profile from a main window
        Gesture how;                         // on the specimen profile's Close
        bool profileStays;
        bool windowStays;
    };
    const Case cases[] = {
        {"ZK604: a click closes only the specimen profile", &QuitChains::profileFromTheGardensPage, Click,
         true, true},
        {"ZK604: the wheel goes back to the main window", &QuitChains::profileFromTheGardensPage, Wheel,
         false, true},
        {"ZK604: a right-click quits the program", &QuitChains::profileFromTheGardensPage, RightClick, false,
         false},
        {"ZK629: a click closes only the specimen profile", &QuitChains::profileFromTheSpecimenWindow, Click,
         true, true},
        {"ZK629: the wheel goes back to the main window", &QuitChains::profileFromTheSpecimenWindow, Wheel,
         false, true},
        {"ZK629: a right-click quits the program", &QuitChains::profileFromTheSpecimenWindow, RightClick,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().update("specimen", b1, {{"smnsqty", 1}});
        const int before = int(opener.calls().size());

        bool specimenClosed = false;
        bool profileOpenAfter = false;
        QStringList linesAfter;
        opener.onOpen([&](Screen& child) {
            QTimer::singleShot(0, &child, [&, s = &child] {
                if (s->formName() == profile::PlantProfileScreen::kName) {
                    click(s, "cmdSpecim");
                    auto* list = widget<QListWidget>(s, "SMNSindx");
                    const int row = rowWith(list, "1 x B1");
                    EXPECT_GE(row, 0) << texts(list).join('|').toStdString();
                    if (row >= 0)
                        doubleClickRow(list, row);
                    // The specimen profile has closed: the plant profile's
                    // own work after it is done by now, or left undone.
                    profileOpenAfter = s->isVisible();
                    linesAfter = texts(list);
                    if (profileOpenAfter)
                        click(s, "cmdClose");
                    return;
                }
                ASSERT_EQ(s->formName(), specimens::SpecimenProfileScreen::kName);
                auto* qty = widget<QSpinBox>(widget(s, "Page1"), "smnsqty");
                qty->setFocus();
                qty->selectAll();
                QTest::keyClicks(qty, "3");
                prompter.expectMessage("Changes have been saved");
                click(s, "SMCHANGE");
                if (c.how == Wheel)
                    wheelOver(widget(s, "cmdClose"));
                else
                    click(s, "cmdClose", c.how == RightClick ? Qt::RightButton : Qt::LeftButton);
                specimenClosed = !s->isVisible();
            });
        });
        Screen& main = (this->*c.mainWindow)();
        // The chain has run to its end inside the user's gesture.
        EXPECT_EQ(main.quitting(), QuitChain::none) << "the chain ends at the main window";
        processEvents();

        EXPECT_EQ(opener.openedNames().mid(before),
                  (QStringList{profile::PlantProfileScreen::kName, specimens::SpecimenProfileScreen::kName}));
        EXPECT_TRUE(specimenClosed);
        EXPECT_EQ(field("specimen", "smnsqty", "recno = ?", {b1}).toInt(), 3) << "the change was saved";
        EXPECT_EQ(profileOpenAfter, c.profileStays);
        const QString line = linesAfter.filter("x B1").value(0);
        EXPECT_TRUE(line.contains(c.profileStays ? "3 x B1" : "1 x B1"))
            << line.toStdString() << ": the plant profile lists its specimens again only when it stays";
        EXPECT_EQ(main.isVisible(), c.windowStays);
        main.hide();
        window.reset();
        specimenWindow.reset();
        processEvents();
    }
}

} // namespace
