// The main of every test binary. It fixes the environment before any test
// runs, so that tests never read or write the user's own settings and widget
// tests need no display, also when a binary is started by hand.

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TRABECON_CONFIG_DIR", TRABECON_TEST_CONFIG_DIR, 1);
    setenv("TRABECON_SOURCE_DIR", TRABECON_SOURCE_DIR, 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
