/*
 * Checks shortcut menus in three ways: the text rules for a prompt, a real popup driven by
 * simulated input, and a scripted menu that answers from a queue. showMenu does not return until
 * the popup has closed, so a real-menu test starts a polling timer first, and the timer's lambda
 * finds the popup and sends it input while showMenu is still running. The result is a line number
 * counted from 1 over the whole prompt list, or 0 when nothing was chosen.
 */
#include "frame/screens/ShortcutMenu.h"
#include "support/screen/ScreenTest.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace mb;
using namespace mb::test;

namespace {

// Presses `keys` on the shortcut menu once it is up.
void whenMenuUp(QVector<int> keys)
{
    // The timer has no parent, so the lambda frees it on both ways out. It uses deleteLater
    // because it runs from the timer's own signal, where a plain delete would destroy the sender.
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, keys, tries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu && menu->isVisible()) {
            // Stopping before the keys go out keeps a later tick from sending them a second time.
            timer->stop();
            timer->deleteLater();
            for (int k : keys)
                QTest::keyClick(menu, Qt::Key(k));
            return;
        }
        // At one try every 5 ms, the 1001st try without a menu gives up after about five seconds.
        if (++*tries > 1000) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "the shortcut menu never came up";
        }
    });
    timer->start(5);
}

using ShortcutMenuTest = ScreenTest;

// Numbered from 1: Print List, the separator, Export, Save & Close. The mark, a backslash and a
// less-than sign, makes the letter after it the access key: L in the first line, E in the third.
const QStringList kMenu{"Print \\<List", kMenuSeparator, "\\<Export", "Save & Close"};

} // namespace

TEST_F(ShortcutMenuTest, CaptionsMarkTheAccessKeyAndKeepAmpersands)
{
    // The mark turns into Qt's single ampersand. A literal ampersand is doubled, or Qt would take
    // it for a mnemonic. menuText drops the mark and adds nothing.
    EXPECT_EQ(menuCaption("Print \\<List"), "Print &List");
    EXPECT_EQ(menuCaption("Save & Close"), "Save && Close");
    EXPECT_EQ(menuText("Print \\<List"), "Print List");
    EXPECT_TRUE(isMenuSeparator(kMenuSeparator));
    EXPECT_FALSE(isMenuSeparator("\\<Export"));
}

TEST_F(ShortcutMenuTest, AGreyedLineKeepsItsTextAndLosesItsAccessKey)
{
    // The greyed state travels inside the prompt string. Greying twice reads the same as greying
    // once, and passing false leaves the line ungreyed. A greyed caption has no mnemonic, but its
    // literal ampersand is still doubled, as the third case shows.
    const struct {
        QString prompt;
        bool greyed;
        QString text;
        QString caption;
    } cases[] = {
        {greyedPrompt("\\<Insert to Web Project"), true, "Insert to Web Project", "Insert to Web Project"},
        {greyedPrompt("Select from most recently used folder", false), false,
         "Select from most recently used folder", "Select from most recently used folder"},
        {greyedPrompt(greyedPrompt("Save & Close")), true, "Save & Close", "Save && Close"},
        {"\\<Export", false, "Export", "&Export"},
        // A network folder shown at the start of a line is not a greyed mark.
        {"\\\\server\\photos", false, "\\\\server\\photos", "\\\\server\\photos"},
        {greyedPrompt("\\\\server\\photos"), false, "\\\\server\\photos", "\\\\server\\photos"},
        {kMenuSeparator, false, kMenuSeparator, kMenuSeparator},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isMenuGreyed(c.prompt), c.greyed) << c.prompt.toStdString();
        EXPECT_EQ(menuText(c.prompt), c.text) << c.prompt.toStdString();
        EXPECT_EQ(menuCaption(c.prompt), c.caption) << c.prompt.toStdString();
    }
}

TEST_F(ShortcutMenuTest, RealMenuShowsAGreyedLineThatCannotBeChosen)
{
    QWidget host;
    host.show();
    PopupShortcutMenu menu(&host);
    const QStringList prompts{"\\<Find a photo", kMenuSeparator,
                              greyedPrompt("Select from most recently used folder")};
    // Filled by the lambda during showMenu and read after it returns.
    auto enabled = std::make_shared<QVector<bool>>();
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, enabled] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // The popup may not be up at the first tick, so the timer is left running to look again.
        if (!popup)
            return;
        timer->stop();
        timer->deleteLater();
        for (const QAction* a : popup->actions())
            if (!a->isSeparator())
                *enabled << a->isEnabled();
        // A click on the greyed line chooses nothing and leaves the menu up.
        const QList<QAction*> actions = popup->actions();
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(actions.last()).center());
        // The click left the menu open, so Escape has to close it or showMenu would not return.
        QTest::keyClick(popup, Qt::Key_Escape);
    });
    timer->start(5);
    EXPECT_EQ(menu.showMenu(prompts), 0);
    // Three prompts give two entries, as the separator is skipped.
    EXPECT_EQ(*enabled, (QVector<bool>{true, false}));
}

TEST_F(ShortcutMenuTest, RealMenuGivesTheLineChosenCountingSeparators)
{
    QWidget host;
    host.show();
    PopupShortcutMenu menu(&host);
    // Up with no line lit wraps round to the last line, hence 4. The access key chooses at once
    // and needs no Return.
    const struct {
        QVector<int> keys;
        int line;
    } cases[] = {
        {{Qt::Key_Down, Qt::Key_Return}, 1},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, 3}, // the arrow skips the separator; its number counts
        {{Qt::Key_Up, Qt::Key_Return}, 4},
        {{Qt::Key_E}, 3}, // access key
        {{Qt::Key_Escape}, 0},
        {{Qt::Key_Down, Qt::Key_Escape}, 0}, // a line lit but not chosen
    };
    for (const auto& c : cases) {
        // Set up before showMenu, which would otherwise wait with nobody to press a key.
        whenMenuUp(c.keys);
        EXPECT_EQ(menu.showMenu(kMenu), c.line);
        processEvents();
    }
}

TEST_F(ShortcutMenuTest, RealMenuShowsNoLineForAnEmptyPromptAndKeepsItsNumber)
{
    QWidget host;
    host.show();
    PopupShortcutMenu menu(&host);
    // Prompts 4, 5 and 8 are empty and get no action, yet they keep their numbers. Cancel is
    // therefore the fifth line shown but still gives 7.
    const QStringList prompts{
        "Plant name: Acer", kMenuSeparator, "Select a database", "", "", kMenuSeparator, "Cancel", ""};
    auto lines = std::make_shared<QStringList>();
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, lines] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        timer->stop();
        timer->deleteLater();
        for (const QAction* a : popup->actions())
            *lines << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QTest::keyClick(popup, Qt::Key_Up);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    timer->start(5);
    EXPECT_EQ(menu.showMenu(prompts), 7); // the last line shown is Cancel
    EXPECT_EQ(*lines, (QStringList{"Plant name: Acer", "-", "Select a database", "-", "Cancel"}));
}

TEST_F(ShortcutMenuTest, RealMenuClosedByAClickOutsideChoosesNothing)
{
    QWidget host;
    host.show();
    PopupShortcutMenu menu(&host);
    auto* timer = new QTimer;
    // Counts the ticks that found the menu open. The first one clicks outside it; a second one
    // means that the click did not close it.
    auto clicked = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, clicked] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        if (++*clicked == 1) {
            // A press away from the menu reaches the open menu, which closes.
            QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(popup->width() + 30, popup->height() + 30));
            return;
        }
        timer->stop();
        timer->deleteLater();
        ADD_FAILURE() << "a click outside left the menu open";
        popup->close();
    });
    timer->start(5);
    EXPECT_EQ(menu.showMenu(kMenu), 0);
    // If the first click closed the menu, the lambda never reached its own clean-up and the timer
    // is still running. At 2 or more the lambda has already released it, and the pointer must not
    // be used again.
    if (*clicked < 2) {
        timer->stop();
        timer->deleteLater();
    }
    // Without this, a menu that returned 0 before any click was sent would pass.
    EXPECT_GE(*clicked, 1);
}

TEST_F(ShortcutMenuTest, ScriptedMenuAnswersInOrderAndRecordsThePrompts)
{
    ScriptedShortcutMenu menu;
    menu.choose(3).cancel().choose("Print List");
    EXPECT_EQ(menu.showMenu(kMenu), 3);
    EXPECT_EQ(menu.showMenu(kMenu), 0);
    EXPECT_EQ(menu.showMenu(kMenu), 1);
    ASSERT_EQ(menu.shown().size(), 3);
    EXPECT_EQ(menu.shown()[0], kMenu);
    EXPECT_TRUE(menu.verifyDone());
    EXPECT_TRUE(menu.failures().isEmpty());
}

TEST_F(ShortcutMenuTest, ScriptedMenuRefusesLinesAUserCouldNotChoose)
{
    ScriptedShortcutMenu menu;
    const QStringList greyed{"\\<Find a photo", kMenuSeparator, greyedPrompt("Select from a folder")};
    // These five answers are each refused with a 0 and a recorded failure. The sixth call below
    // finds the queue empty and adds one more, which makes 6.
    menu.choose(2).choose(5).choose("Delete").choose(3).choose("Select from a folder");
    EXPECT_EQ(menu.showMenu(kMenu), 0);  // a separator
    EXPECT_EQ(menu.showMenu(kMenu), 0);  // past the end
    EXPECT_EQ(menu.showMenu(kMenu), 0);  // no such line
    EXPECT_EQ(menu.showMenu(greyed), 0); // greyed, by number
    EXPECT_EQ(menu.showMenu(greyed), 0); // greyed, by text
    EXPECT_EQ(menu.showMenu(kMenu), 0);  // nothing scripted
    EXPECT_EQ(menu.failures().size(), 6);
    // An answer that is never used makes verifyDone return false and record the seventh failure.
    menu.choose(1);
    EXPECT_FALSE(menu.verifyDone());
    EXPECT_EQ(menu.failures().size(), 7);
}
