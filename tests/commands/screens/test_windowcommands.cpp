#include "commands/screens/CommandsFixture.h"

#include <QTabWidget>

namespace mb::test {
namespace {

using WindowCommandsTest = CommandsTest;

TEST_F(WindowCommandsTest, WindowHasSpreesTabAndDispatcher)
{
    MainWindow& w = startWithCommands();
    EXPECT_NE(commands::commandsOf(w), nullptr);
    ASSERT_NE(w.spreesPage(), nullptr);
    EXPECT_EQ(w.pageFrame()->tabText(MainWindow::PGSpre), QStringLiteral("Sprees"));
}

} // namespace
} // namespace mb::test
