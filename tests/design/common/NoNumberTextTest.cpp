// The check the hostile-input tests of every standard lean on: a value that
// printf wrote as no finite number is found wherever it stands, a word that
// holds the letters is not.

#include <gtest/gtest.h>

#include "tests/design/common/NoNumberText.h"

TEST(NoNumberText, FindsEveryWayPrintfWritesNoNumber)
{
    for (const char* text : {"nan", "-nan", "inf", "-inf", "INF", "N = nan kN", "\\b -nan\\b0 ",
                             "\\cf1 inf > 1.0", "M=-inf;", "(nan)"})
        EXPECT_TRUE(ShowsNoNumber(CString(text))) << text;
    for (const char* text :
         {"", "informativ", "Spannung", "Finanz", "\\info", "0.500 < 1.0", "Infinity-free"})
        EXPECT_FALSE(ShowsNoNumber(CString(text))) << text;
}
