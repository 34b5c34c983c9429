/*
 * These tests cover parsing numbers from text, formatting doubles into translated texts, and the
 * DDV range checks of numeric dialog fields. ParseNumber and ParseNumberRequired are run against
 * one table of inputs, and they differ only on empty or blank text. The range checks run on a
 * window without controls while scripted UI services are installed by a scope object, so a failed
 * check records its message and throws CUserException. The last test switches between the language
 * resource sets and checks that the same failures give each set's own text.
 */
#include "platform/core/ScriptedUiServices.h"
#include "platform/ui/NumberEntry.h"

#include "UiTestSupport.h"

#include <cmath>

namespace
{
// One parse input with its expected acceptance and the value expected when it is accepted.
struct ParseCase
{
    const char* text;
    bool accepted;
    double value;
};
} // namespace

TEST(NumberEntryParse, DecimalCommaBlanksZeroRuleAndTrailingText)
{
    // A result of zero is accepted only when the text starts with the digit 0. So "00", "0,0" and
    // "0e5" pass, while "-0", "+0", ".0", ",0" and "1e-400" are refused even though they convert
    // to zero.
    const ParseCase cases[] = {
        {"1,5", true, 1.5},
        {"1.5", true, 1.5},
        {" \t2,50 \t", true, 2.5},
        {"1.000,5", false, 0},   // two decimal points: text left behind the number
        {"0", true, 0},
        {"00", true, 0},
        {"0,0", true, 0},
        {"0e5", true, 0},
        {"-0", false, 0},
        {"+0", false, 0},
        {"-0.0", false, 0},
        {".0", false, 0},
        {",0", false, 0},
        {"-,5", true, -0.5},
        {".25", true, 0.25},
        {"1e3", true, 1000},
        {"1,5E-3", true, 0.0015},
        {"300 kN", false, 0},
        {"300kN", false, 0},
        {"1e-400", false, 0},    // converts to zero without beginning with 0
        {"abc", false, 0},
        {"inf", false, 0},       // infinity and not-a-number are refused
        {"-infinity", false, 0},
        {"nan", false, 0},
        {"1e400", false, 0},     // overflows to infinity
        {"0x10", false, 0},
    };
    for (const ParseCase& c : cases)
    {
        // The sentinel is compared only for accepted cases; a refused parse may leave it at any
        // value.
        double v = -99.0;
        EXPECT_EQ(ParseNumberRequired(c.text, v), c.accepted) << c.text;
        if (c.accepted)
        {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
        double w = -99.0;
        // ParseNumber must agree with the required form on every non-blank case; its value is not
        // compared here.
        EXPECT_EQ(ParseNumber(c.text, w), c.accepted) << c.text;
    }
    double v = -1;
    // Empty or blank text is accepted by ParseNumber with the value 0, but refused by
    // ParseNumberRequired.
    EXPECT_TRUE(ParseNumber("", v));
    EXPECT_EQ(v, 0.0);
    EXPECT_TRUE(ParseNumber(" \t ", v));
    EXPECT_FALSE(ParseNumberRequired("", v));
    EXPECT_FALSE(ParseNumberRequired("  ", v));
}

TEST(NumberEntryFormat, FloatingConversionsOnlyInTranslatedTexts)
{
    // Only floating conversions take arguments: 3 under %.2f becomes "3.00", %s and %d are copied
    // as they stand, and %% becomes %.
    EXPECT_EQ(FormatWithDoubles("between %g and %.2f", {0.5, 3}), CString("between 0.5 and 3.00"));
    EXPECT_EQ(FormatWithDoubles("%s %d %g 100%%", {1.5}), CString("%s %d 1.5 100%"));
    // Only one value is given for two %g, so the second stays as literal text.
    EXPECT_EQ(FormatWithDoubles("%g %g", {2}), CString("2 %g"));   // no argument left
}

// Range checks run on a window without controls: the failure shows its
// message through the UI services and ends the exchange.
class RangeCheck : public ::testing::Test
{
protected:
    void SetUp() override { LoadTestResources(); }
    // Keeps every message shown during the fixture; cases count messages against a snapshot, not
    // from zero.
    CScriptedUiServices m_ui;
    // Declared after m_ui, so the scope is built once m_ui exists and ends before m_ui is
    // destroyed.
    CUiServicesScope m_scope{m_ui};
    CWnd m_wnd;
};

TEST_F(RangeCheck, EachCheckFailsExactlyOnItsComparison)
{
    using Check = std::function<void(CDataExchange*, double&)>;
    struct Case
    {
        const char* name;
        Check check;
        double value;
        bool fails;
        const char* message;
    };
    // Limits as the cases show them: AtLeast and Between include their limits, Above and Below
    // exclude theirs, AboveUpTo excludes its minimum and includes its maximum, and Inside excludes
    // both. A limit of 1e7 appears in the message as "1e+07".
    const Case cases[] = {
        {"AtLeast 0 with 0", [](CDataExchange* d, double& v) { DDV_AtLeast(d, v, 0.0); }, 0.0, false, ""},
        {"AtLeast 0 with -1e-300", [](CDataExchange* d, double& v) { DDV_AtLeast(d, v, 0.0); }, -1e-300, true, "Value too small, limit 0."},
        {"AtLeastNoResult", [](CDataExchange* d, double& v) { DDV_AtLeastNoResult(d, v, 1.0); }, 0.5, true, "Value too small, limit 1."},
        {"Above 0 with 0", [](CDataExchange* d, double& v) { DDV_Above(d, v, 0.0); }, 0.0, true, "Value too small, limit 0."},
        {"Above 0 with 1e-9", [](CDataExchange* d, double& v) { DDV_Above(d, v, 0.0); }, 1e-9, false, ""},
        {"Below 1 with 1", [](CDataExchange* d, double& v) { DDV_Below(d, v, 1.0); }, 1.0, true, "Value must be below 1."},
        {"Below 1 with 0.99", [](CDataExchange* d, double& v) { DDV_Below(d, v, 1.0); }, 0.99, false, ""},
        {"Between at max", [](CDataExchange* d, double& v) { DDV_Between(d, v, -1.0, 1.0); }, 1.0, false, ""},
        {"Between above max", [](CDataExchange* d, double& v) { DDV_Between(d, v, -1.0, 1.0); }, 1.5, true, "Value must lie between -1 and 1."},
        {"AboveUpTo at min", [](CDataExchange* d, double& v) { DDV_AboveUpTo(d, v, 0.1, 1000.0); }, 0.1, true, "Value must lie between 0.1 and 1000."},
        {"AboveUpTo at max", [](CDataExchange* d, double& v) { DDV_AboveUpTo(d, v, 0.1, 1000.0); }, 1000.0, false, ""},
        {"Inside at max", [](CDataExchange* d, double& v) { DDV_Inside(d, v, 0.0, 1e7); }, 1e7, true, "Value must lie between 0 and 1e+07."},
        {"Inside within", [](CDataExchange* d, double& v) { DDV_Inside(d, v, 0.0, 1e7); }, 5.0, false, ""},
    };
    for (const Case& c : cases)
    {
        // Each case counts only the messages it adds, since m_ui keeps growing across cases.
        const std::size_t before = m_ui.GetMessages().size();
        double v = c.value;
        // The TRUE direction saves controls into members, and only that direction runs the checks.
        CDataExchange save(&m_wnd, TRUE);
        if (c.fails)
        {
            EXPECT_THROW(c.check(&save, v), CUserException) << c.name;
            ASSERT_EQ(m_ui.GetMessages().size(), before + 1) << c.name;
            EXPECT_EQ(m_ui.GetMessages().back().text, CString(c.message)) << c.name;
            EXPECT_EQ(m_ui.GetMessages().back().type, MB_OK | MB_ICONEXCLAMATION);
            // Every failed range check uses an OK box with an exclamation icon and help id 61715.
            EXPECT_EQ(m_ui.GetMessages().back().helpId, 61715u);
        }
        else
            EXPECT_NO_THROW(c.check(&save, v)) << c.name;
        // Filling the controls never checks.
        CDataExchange fill(&m_wnd, FALSE);
        double out = c.value;
        EXPECT_NO_THROW(c.check(&fill, out)) << c.name;
        EXPECT_EQ(m_ui.GetMessages().size(), before + (c.fails ? 1 : 0)) << c.name;
    }
}

TEST_F(RangeCheck, FloatFormsCompareTheFloatMember)
{
    CDataExchange save(&m_wnd, TRUE);
    float f = 0.1f;
    // f equals the 0.1f limit, so Above, Below and AboveUpTo fail at that bound and AtLeast
    // passes. Inside fails when 0.1f is its upper bound and passes with 0.2f.
    EXPECT_THROW(DDV_AboveFloat(&save, f, 0.1f), CUserException);
    EXPECT_NO_THROW(DDV_AtLeastFloat(&save, f, 0.1f));
    EXPECT_THROW(DDV_BelowFloat(&save, f, 0.1f), CUserException);
    EXPECT_THROW(DDV_AboveUpToFloat(&save, f, 0.1f, 1.0f), CUserException);
    EXPECT_THROW(DDV_InsideFloat(&save, f, 0.0f, 0.1f), CUserException);
    EXPECT_NO_THROW(DDV_InsideFloat(&save, f, 0.0f, 0.2f));
}

// The messages of the number entry come from the string table of the set the
// program runs in.
TEST(NumberEntryMessages, AreTheTextsOfTheLanguageSet)
{
    EnsureApplication();
    // The resource sets are looked up under the source tree's resources folder; the value 1
    // overwrites any existing setting.
    setenv("TRABECON_RESOURCE_DIR", (std::filesystem::path(TRABECON_SOURCE_DIR) / "resources").c_str(), 1);
    struct Case
    {
        const char* set;
        const char* integerRange;
        const char* valueRange;
    };
    const Case cases[] = {
        {RESOURCE_SET_GERMAN, "Geben Sie eine ganze Zahl zwischen 1 und 5 ein.",
         "Geben Sie einen Wert zwischen -1 und 1 ein."},
        {RESOURCE_SET_ENGLISH, "Please enter an integer between 1 and 5.", "Please enter a value between -1 and 1."},
        {RESOURCE_SET_CHINESE, "请输入一个介于 1 和 5 之间的整数。", "Please enter a value between -1 and 1."},
    };
    for (const Case& c : cases)
    {
        std::string error;
        ASSERT_TRUE(LoadResourceSet(c.set, &error)) << error;
        // Every listed message id must give non-empty text in every set.
        for (UINT id : {AFX_IDP_PARSE_INT, AFX_IDP_PARSE_REAL, AFX_IDP_PARSE_INT_RANGE, AFX_IDP_PARSE_REAL_RANGE,
                        AFX_IDP_PARSE_STRING_SIZE, AFX_IDP_PARSE_UINT, IDS_RANGE_BETWEEN, IDS_RANGE_BELOW,
                        IDS_RANGE_ABOVE})
            EXPECT_FALSE(LoadResString(id).IsEmpty()) << c.set << " " << id;
        // A new recorder for each set, so exactly the two failures below are counted.
        CScriptedUiServices ui;
        CUiServicesScope scope{ui};
        CWnd wnd;
        CDataExchange save(&wnd, TRUE);
        EXPECT_THROW(DDV_MinMaxInt(&save, 7, 1, 5), CUserException);
        double value = 1.5;
        EXPECT_THROW(DDV_Between(&save, value, -1.0, 1.0), CUserException);
        ASSERT_EQ(ui.GetMessages().size(), 2u);
        EXPECT_EQ(ui.GetMessages()[0].text, CString(c.integerRange)) << c.set;
        EXPECT_EQ(ui.GetMessages()[1].text, CString(c.valueRange)) << c.set;
    }
    // The set loaded last is unloaded so later tests don't inherit it.
    UnloadResourceSet();
}
