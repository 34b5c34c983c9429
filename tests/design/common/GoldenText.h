#pragma once
// Whole protocol documents compared against reviewed golden files kept in
// the source tree; TRABECON_UPDATE_GOLDEN=1 writes them anew (to be reviewed
// before they are committed).

#include "platform/core/String.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace goldentest
{
// `folder` is relative to the source tree, e.g. "tests/design/ec3/golden".
inline void ExpectGolden(const CString& text, const char* folder, const char* file)
{
    const std::filesystem::path path = std::filesystem::path(TRABECON_SOURCE_DIR) / folder / file;
    const std::string actual = text.GetString();
    if (const char* update = std::getenv("TRABECON_UPDATE_GOLDEN"); update && std::string(update) == "1")
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << actual;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(actual, expected.str()) << file;
}
} // namespace goldentest
