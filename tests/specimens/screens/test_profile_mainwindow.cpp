/*
 * Runs the main window's gardens page together with the real specimen profile and checks that the
 * lines under a plant follow what the profile did. One specimen goes through an add, a change of
 * quantity and a delete, and each step finds its line by the text the step before left there. For
 * each step the script is set with whenProfile before the click that opens the profile; afterwards
 * the test clock is advanced and events are handled before the lines are read.
 */
#include "commands/screens/CommandsFixture.h"
#include "mainwindow/screens/GardensPage.h"
#include "specimens/screens/SpecimenProfileScreen.h"

#include <QLineEdit>
#include <QSpinBox>

using namespace mb;
using namespace mb::test;

namespace {

// The main window with the real profile behind its specimen lines.
class ProfileFromTheWindow : public CommandsTest {
protected:
    ProfileFromTheWindow()
    {
        session.today = QDate(2024, 8, 15);
        opener.runReal(specimens::SpecimenProfileScreen::kName,
                       specimens::SpecimenProfileScreen::factory(ProgramServices{&links}));
    }
    QStringList texts() const
    {
        QStringList out;
        for (const mainwindow::ListLine& l : window->state().gPLTS().lines)
            out << l.text;
        return out;
    }
    // The profile that opens next is driven by `act`.
    void whenProfile(std::function<void(Screen&)> act)
    {
        opener.onOpen([act](Screen& child) {
            // The zero timer puts the script off until an event loop runs, so it works on the
            // opened profile and not in the middle of its opening.
            QTimer::singleShot(0, &child, [&child, act] {
                act(child);
                if (child.isVisible()) {
                    ADD_FAILURE() << "the profile stayed open";
                    // Lets the profile close without a question, so a script that stopped early
                    // ends as a reported failure and not as a screen waiting for a click.
                    child.setProperty("leaving", true);
                    child.done(0);
                }
            });
        });
    }
    static void retype(QWidget* root, const char* name, const QString& value)
    {
        auto* b = widget<QLineEdit>(root, name);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, value);
        QTest::keyClick(b, Qt::Key_Tab);
    }
};

TEST_F(ProfileFromTheWindow, TheGardensLinesFollowAnAddAChangeAndADelete)
{
    startWithCommands();
    showSpecimensOn(window->gardensPage(), true);
    clickPlant("GPLTSx", "Acer");

    // Add from the add line: the new specimen stands under its plant.
    whenProfile([&](Screen& p) {
        QWidget* d = widget(&p, "Page1");
        EXPECT_EQ(widget<QLineEdit>(d, "Areaname")->text(), "Greenhouse");
        retype(d, "GARDREF", "MAPLE-1");
        retype(d, "showFrom", "2024");
        // ADD closes the profile by itself; no close click follows.
        click(&p, "ADD");
    });
    clickPlant("GPLTSx", "Click to ADD a specimen");
    clock.advance(150); // the window reads the profile's result on its timer
    processEvents();
    EXPECT_TRUE(texts().join('|').contains("  MAPLE-1 x 1")) << texts().join('|').toStdString();

    // A change of quantity shows on its line.
    whenProfile([&](Screen& p) {
        auto* qty = widget<QSpinBox>(widget(&p, "Page1"), "smnsqty");
        qty->setFocus();
        // With the old text selected, the typed 3 replaces the 1 instead of joining it.
        qty->selectAll();
        QTest::keyClicks(qty, "3");
        click(&p, "SMCHANGE");
        // Saving a change leaves the profile open, so the script has to close it.
        click(&p, "cmdClose2");
    });
    {
        auto* view = widget<QAbstractItemView>(window.get(), "GPLTSx");
        const QModelIndex i = view->model()->index(rowOf("GPLTSx", "  MAPLE-1 x 1"), 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(i).center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(i).center());
    }
    clock.advance(150);
    processEvents();
    EXPECT_TRUE(texts().join('|').contains("  MAPLE-1 x 3")) << texts().join('|').toStdString();

    // Deleted, it leaves the list.
    whenProfile([&](Screen& p) {
        // The answer is queued first because the question comes up while the click is still being
        // handled.
        prompter.answer(Answer::Yes, "Do you wish to delete this Specimen?");
        click(&p, "DELETE");
    });
    {
        auto* view = widget<QAbstractItemView>(window.get(), "GPLTSx");
        const QModelIndex i = view->model()->index(rowOf("GPLTSx", "  MAPLE-1 x 3"), 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(i).center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(i).center());
    }
    clock.advance(150);
    processEvents();
    // Looks for the bare number, so a line left behind with another quantity would fail as well.
    EXPECT_FALSE(texts().join('|').contains("MAPLE-1")) << texts().join('|').toStdString();
}

} // namespace
