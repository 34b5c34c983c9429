#pragma once
// What the tests of values that are no numbers share across the standards:
// whether a text shows such a value, and what a refused design's protocol
// must not show.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "design/common/RtfText.h"
#include "platform/core/String.h"

// The text shows "nan", "-nan", "inf" or "-inf" as printf writes a value that
// is no finite number; a word holding the letters ("informativ") does not
// count.
inline bool ShowsNoNumber(const std::string& text)
{
    static const std::regex pattern("(^|[^A-Za-z])(nan|inf)([^A-Za-z]|$)", std::regex::icase);
    return std::regex_search(text, pattern);
}

inline bool ShowsNoNumber(const CString& text)
{
    return ShowsNoNumber(text.ToStdString());
}

// A protocol of a design refused with a status: no value that is not a
// number, no green verdict, and the status named by its own text rather
// than by the fallback for a status without one.
inline void ExpectRefusedProtocol(const char* what, const CString& text)
{
    EXPECT_FALSE(ShowsNoNumber(text)) << what << "\n" << text.GetString();
    EXPECT_EQ(text.Find(RtfGreen), -1) << what << ": a refused design shows no verdict";
    EXPECT_EQ(text.Find("Keine Bemessung (Status"), -1) << what << ": the status has its own text";
}
