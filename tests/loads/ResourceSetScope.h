#pragma once
// Loads one of the program's language sets from the source tree for a test
// and drops it again afterwards.

#include "platform/core/StringTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class CResourceSetScope
{
public:
    explicit CResourceSetScope(const char* set)
    {
        const std::string dir = (std::filesystem::path(TRABECON_SOURCE_DIR) / "resources").string();
        setenv("TRABECON_RESOURCE_DIR", dir.c_str(), 1);
        std::string error;
        m_loaded = LoadResourceSet(set, &error);
        EXPECT_TRUE(m_loaded) << error;
    }
    ~CResourceSetScope() { UnloadResourceSet(); }
    CResourceSetScope(const CResourceSetScope&) = delete;
    CResourceSetScope& operator=(const CResourceSetScope&) = delete;

private:
    bool m_loaded = false;
};
