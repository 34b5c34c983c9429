#pragma once
// Shared set-up of the window layer tests: the Qt application and the test
// resource set (tests/platform/ui/resources/tkeng) with the sample dialog.

#include "platform/core/StringTable.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline void LoadTestResources()
{
    EnsureApplication();
    // The source folder from the build (a compiler cache may shorten the
    // source file's own name to a relative one).
    const std::string dir =
        (std::filesystem::path(TRABECON_SOURCE_DIR) / "tests" / "platform" / "ui" / "resources").string();
    setenv("TRABECON_RESOURCE_DIR", dir.c_str(), 1);
    std::string error;
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_ENGLISH, &error)) << error;
}

constexpr int IDD_BEAM = 9001;
constexpr int IDC_LENGTH = 1001;
constexpr int IDC_LOAD = 1002;
constexpr int IDC_DIVISIONS = 1003;
constexpr int IDC_SPIN = 1004;
constexpr int IDC_SELFWEIGHT = 1005;
constexpr int IDC_HINGED = 1006;
constexpr int IDC_FIXED = 1007;
constexpr int IDC_SECTION = 1008;
constexpr int IDC_LIST = 1009;
