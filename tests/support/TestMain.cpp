// The main of every test binary. It fixes the environment before any test
// runs, so that tests never read or write the user's own settings and widget
// tests need no display, also when a binary is started by hand. The resource
// sets come from the source tree: the program's own search (up to three
// folders above the executable) misses them when the build folder lies
// elsewhere, and from the deeper test folders even inside the tree.

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TRABECON_CONFIG_DIR", TRABECON_TEST_CONFIG_DIR, 1);
    setenv("TRABECON_SOURCE_DIR", TRABECON_SOURCE_DIR, 0);
    setenv("TRABECON_RESOURCE_DIR", TRABECON_SOURCE_DIR "/resources", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
