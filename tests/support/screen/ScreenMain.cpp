#include "frame/screens/Application.h"

#include <gmock/gmock.h>

// main() of every screen test: one application on the offscreen platform.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleMock(&argc, argv);
    mb::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
