#include "support/screen/ScreenHarness.h"

// main() of every screen test that does not define its own.
int main(int argc, char** argv)
{
    return mb::test::runScreenTests(argc, argv);
}
