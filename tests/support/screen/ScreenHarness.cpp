#include "support/screen/ScreenHarness.h"

#include "frame/screens/Application.h"

#include <gmock/gmock.h>

namespace mb::test {

int runScreenTests(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleMock(&argc, argv);
    mb::Application app(argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace mb::test
