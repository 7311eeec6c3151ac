#include "support/screen/CutTexts.h"
#include "support/screen/ScreenHarness.h"

// The container photo screens open on a laptop's display, where their counts and
// captions must show whole.
int main(int argc, char** argv)
{
    mb::test::useFakeDisplay(QSize(1366, 768));
    return mb::test::runScreenTests(argc, argv);
}
