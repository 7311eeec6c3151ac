#pragma once

namespace mb::test {

// The body of every screen test's main(): one application on the offscreen
// platform, then every test. A program that defines its own main() (to show
// a display of another size first) ends with it.
int runScreenTests(int argc, char** argv);

} // namespace mb::test
