#include "support/screen/ScreenHarness.h"

#include "frame/screens/Application.h"

#include <QApplication>

#include <gmock/gmock.h>

namespace mb::test {

namespace {

// Qt times some of what a click or a key does on the wall clock: a clicked
// line is scrolled back into view once the double-click time has passed,
// letters typed into a list search together only within the keyboard
// interval, and a held button starts a drag after the drag time. Stretched
// past any test's length, a slow run sees what a quick one does.
void holdInputTimers()
{
    constexpr int kDay = 24 * 3600 * 1000;
    QApplication::setDoubleClickInterval(kDay);
    QApplication::setKeyboardInputInterval(kDay);
    QApplication::setStartDragTime(kDay);
}

} // namespace

int runScreenTests(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleMock(&argc, argv);
    mb::Application app(argc, argv);
    holdInputTimers();
    return RUN_ALL_TESTS();
}

} // namespace mb::test
