// Every status of every analysis that has a text finds it in each shipped
// language, and the statuses of an unstable member, of an unconfirmed
// eigenvalue run, of one that missed lower eigenvalues and of a failed
// subdivided one each read as what they are.

#include "results/IQResultsDyn.h"
#include "results/IQResultsRS.h"
#include "results/StatusText.h"

#include "platform/core/StringTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// One analysis kind as the test sees it: the mapping from a status to a string-table id, and the
// statuses that must have no text. It also holds the kind's unstable-member status with the
// English text expected for it.
struct KindCase
{
    const char* name;
    // A std::function, so that the group kinds can fix their extra second argument inside a
    // lambda.
    std::function<UINT(int)> textId;
    int lastStatus;                    // statuses 0 … lastStatus are looked at
    std::vector<int> withoutText;      // statuses that have no text
    int unstableMember;                // the status of an unstable member
    const char* unstableText;          // its English text
};

// Built once in a function-local static and shared by all three tests.
const std::vector<KindCase>& Kinds()
{
    // Only the system kind has a gap: its status 4 must map to id 0. Both group kinds reuse the
    // first-order and linearised prefixes "I:" and "II':" for their unstable member.
    static const std::vector<KindCase> kinds = {
        {"system", SystemR1StatusTextId, 6, {4}, kSystem1StatusUnstableMember, "Unstable member"},
        {"first order", LoadCaseR1StatusTextId, 7, {}, kLoadCase1StatusUnstableMember, "I:Unstable member"},
        {"second order", LoadCaseR2StatusTextId, 8, {}, kLoadCase2StatusUnstableMember, "II:Unstable member"},
        {"linearised", LoadCaseR2linStatusTextId, 8, {}, kLoadCase2linStatusUnstableMember,
         "II':Unstable member"},
        {"stability", StabilityStatusTextId, 12, {}, kStabilityUnstableMember, "St:Unstable member"},
        {"dynamics", DynamicStatusTextId, 9, {}, TK_DYN_UNSTABLE_MEMBER, "Dyn:Unstable member"},
        {"group, first order", [](int s) { return GroupR1StatusTextId(s, 3); }, 6, {}, kGroup1StatusUnstableMember,
         "I:Unstable member"},
        {"group, second order", [](int s) { return GroupR2linStatusTextId(s, 2); }, 7, {},
         kGroup2StatusUnstableMember, "II':Unstable member"},
    };
    return kinds;
}

// Points the resource folder at the repository's resources.
class StatusText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The current value is kept so that TearDown can put it back. An unset variable is stored
        // as an empty string.
        const char* saved = std::getenv("TRABECON_RESOURCE_DIR");
        m_saved = saved ? saved : "";
        const char* source = std::getenv("TRABECON_SOURCE_DIR");
        // TRABECON_SOURCE_DIR wins when it is set and not empty. Otherwise the root is taken three
        // folders above this source file, from tests/results up to the root.
        const fs::path root =
            source && *source ? fs::path(source) : fs::path(__FILE__).parent_path().parent_path().parent_path();
        // With no resources folder the test is skipped rather than failed, so a build without the
        // tree still passes.
        if (!fs::is_directory(root / "resources"))
            GTEST_SKIP() << "resources not found under " << root;
        // The last argument 1 overwrites any value that is already set, so the tests always read
        // this tree's resources.
        setenv("TRABECON_RESOURCE_DIR", (root / "resources").c_str(), 1);
    }
    void TearDown() override
    {
        // The loaded set is dropped so that the next test starts with none.
        UnloadResourceSet();
        // A variable that was unset and one that was set to an empty string both end up unset
        // here.
        if (m_saved.empty())
            unsetenv("TRABECON_RESOURCE_DIR");
        else
            setenv("TRABECON_RESOURCE_DIR", m_saved.c_str(), 1);
    }
    std::string m_saved;
};
}  // namespace

TEST_F(StatusText, EveryStatusWithATextFindsItInEveryLanguage)
{
    // Each language set is loaded in turn. ASSERT ends the whole test at the first set that fails
    // to load, and the message names that set.
    for (const char* set : {RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN, RESOURCE_SET_CHINESE})
    {
        ASSERT_TRUE(LoadResourceSet(set)) << set;
        for (const KindCase& k : Kinds())
        {
            // Collected afresh for each kind in each language. A failed insert means two statuses
            // of one kind map to the same text.
            std::set<UINT> ids;
            for (int s = 0; s <= k.lastStatus; ++s)
            {
                const UINT id = k.textId(s);
                // A status listed in withoutText must map to id 0, and nothing more is checked for
                // it.
                const bool none = std::find(k.withoutText.begin(), k.withoutText.end(), s) != k.withoutText.end();
                if (none)
                {
                    EXPECT_EQ(id, 0u) << k.name << " status " << s;
                    continue;
                }
                EXPECT_NE(id, 0u) << k.name << " status " << s;
                // A nonzero id is not enough: the loaded set must also hold a non-empty string for
                // it.
                EXPECT_FALSE(LoadResString(id).IsEmpty()) << set << ", " << k.name << " status " << s;
                EXPECT_TRUE(ids.insert(id).second) << k.name << ": status " << s << " shares its text";
            }
            // One status below the range (-1) and one above it (lastStatus + 1) must both map to
            // id 0.
            EXPECT_EQ(k.textId(-1), 0u) << k.name;
            EXPECT_EQ(k.textId(k.lastStatus + 1), 0u) << k.name;
        }
    }
}

TEST_F(StatusText, UnstableMemberHasATextOfItsOwn)
{
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_ENGLISH));
    // Only the English set is loaded, since the expected texts are English.
    for (const KindCase& k : Kinds())
        EXPECT_EQ(std::string(LoadResString(k.textId(k.unstableMember)).GetString()), k.unstableText) << k.name;
}

TEST_F(StatusText, EigenvalueRunsSayWhyTheirResultsAreMissingOrUnconfirmed)
{
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_ENGLISH));
    // Pairs of an id and its exact English text. They cover unconfirmed runs, runs that missed
    // lower modes, a failed subdivision and the unknown error.
    const struct
    {
        UINT id;
        const char* text;
    } cases[] = {
        {StabilityStatusTextId(kStabilityUnconfirmed), "St:Eigenvalues not confirmed"},
        {StabilityStatusTextId(kStabilitySubdivisionFailed), "St:The subdivided structure cannot be calculated"},
        {StabilityStatusTextId(kStabilityUnknownError), "St:unknown error"},
        {DynamicStatusTextId(TK_DYN_UNCONFIRMED), "Dyn:Eigenfrequencies not confirmed"},
        {StabilityStatusTextId(kStabilityModesMissing), "St:Not all lowest eigenvalues found"},
        {DynamicStatusTextId(TK_DYN_MODES_MISSING), "Dyn:Not all lowest eigenfrequencies found"},
    };
    // The loaded string is compared whole, prefix included, as a std::string.
    for (const auto& c : cases)
        EXPECT_EQ(std::string(LoadResString(c.id).GetString()), c.text);
}
