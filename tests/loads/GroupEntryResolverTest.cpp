// A superposition group's envelope sample names only its entries; the
// groups' resolver leads from such a record to the envelope of the group the
// entry names. (The descent through evaluated envelopes is checked with the
// analyses, in the calculation tests.)

#include "loads/GroupEntryResolver.h"
#include "loads/LCGroup.h"
#include "loads/SPGroup.h"
#include "results/SPSample.h"

#include <gtest/gtest.h>

TEST(GroupEntryResolverInstall, ASuperpositionGroupInstallsTheResolver)
{
    SetSPEntryResolver(nullptr);
    CSPGroup group(nullptr, "S", 0);
    EXPECT_EQ(GetSPEntryResolver(), &CGroupEntryResolver::Instance());
}

TEST(GroupEntryResolver, EntriesOrSamplesThatDoNotExistResolveToNothing)
{
    // Groups outside a structure: no analyses, so their envelopes hold no
    // member and even an existing entry finds no sample.
    CLCGroup g(nullptr, "G", 0, 0, 0, 1.0, 1.0, 1.0);
    CSPGroup inner(nullptr, "inner", 0);
    inner.AddLCGroup(1.35, 1.0, &g);
    const CGroupEntryResolver& resolver = CGroupEntryResolver::Instance();
    EXPECT_EQ(resolver.GetEntrySampleR1(&inner, 1, 0, 0, 0), nullptr);   // envelope without members
    EXPECT_EQ(g.GetR1()->GetStatus(), 1);
    EXPECT_EQ(resolver.GetEntrySampleR1(&inner, 1, 1, 0, 0), nullptr);   // entry index
    EXPECT_EQ(resolver.GetEntrySampleR1(&inner, 1, -1, 0, 0), nullptr);  // entry index
    EXPECT_EQ(resolver.GetEntrySampleR1(&inner, 2, 0, 0, 0), nullptr);   // no nested entry
    EXPECT_EQ(resolver.GetEntrySampleR1(&inner, 3, 0, 0, 0), nullptr);   // kind
    EXPECT_EQ(resolver.GetEntrySampleR1(&inner, 1, 0, -1, 0), nullptr);  // member
    EXPECT_EQ(resolver.GetEntrySampleR1(nullptr, 1, 0, 0, 0), nullptr);
    // Second-order envelopes are not kept yet.
    EXPECT_EQ(resolver.GetEntrySampleR2(&inner, 1, 0, 0, 0), nullptr);
}
