// The design layer over Eurocode 3 members: recoloured by the design's own
// verdict and labelled with the short name of the governing check and its
// utilisation, read back as recorded primitives.

#include "DesignLayerFixture.h"

#include "design/ec3/EC3Design.h"
#include "design/ec3/IQEC3MR1.h"

#include <QString>

namespace
{
// Each test adds its own spans to the sample's load case on top of the fixture's set-up, then
// reads the EC3 results back through the load case by member index.
struct EC3DesignLayer : DesignLayerFixture
{
    CMaterial* ec3 = nullptr;

    void SetUp() override
    {
        RegisterEC3Design();
        // Appended at the next free index. Strengths below are in the units of the modulus 2.1e8,
        // so 235000 is 235 N/mm².
        ec3 = new CMaterial(&s.sys, static_cast<int>(s.sys.GetMaterialCount()), "S 235", "S 235", "Eurocode", "EC3",
                            2.1e8, 8.1e7, 1.2e-5, 78.5);
        ec3->SetFy(235000.0);
        ec3->SetFu(360000.0);
        s.sys.AddMaterial(ec3);
        DesignLayerFixture::SetUp();
    }
    // Pairs with the registration in SetUp by setting the EC3 design back to null after each test.
    void TearDown() override { SetEC3Design(nullptr); }

    CMember* Span(double z, CCrossSection* cs, double q)
    {
        // Each beam is 6 long at height z and carries q. It takes the EC3 material so that its
        // results come from the EC3 design.
        CMember* m = s.Span(z, cs, 6.0, q);
        m->SetMaterial(ec3);
        return m;
    }
};
} // namespace

TEST_F(EC3DesignLayer, MembersShowTheGoverningCheckInTheColourOfTheVerdict)
{
    Span(0.0, s.Section("IPE", " 270"), 12.0);
    Span(-2.0, s.Section("IPE", " 220"), 12.0);
    const IQEC3MR1* r270 = s.lc->GetEC3MR1(0);
    const IQEC3MR1* r220 = s.lc->GetEC3MR1(1);
    ASSERT_EQ(r270->GetStatus(), 0);
    ASSERT_EQ(r220->GetStatus(), 0);
    // The smaller section must fail so that the second label's colour can be checked against
    // kFailed.
    ASSERT_GT(r220->GetMaxUtilisation(), 1.0);
    DrawLoadCase();
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QString("BDK 0.849"));
    EXPECT_EQ(texts[0].color, kOk);
    CString name;
    const double u = r220->GetGoverningCheck(name, true);
    // Built the way the layer builds its label: the governing check's name, a space, and the
    // utilisation to three decimals, so 1.2346 reads "1.235".
    EXPECT_EQ(texts[1].text, QString::fromUtf8(name.GetString()) + QString(" %1").arg(u, 0, 'f', 3));
    EXPECT_EQ(texts[1].color, kFailed);

    // Without labels the members are only recoloured.
    rec.options.bDesignValues = false;
    // Redrawn with the same results but with labels switched off.
    DrawLoadCase();
    EXPECT_TRUE(Texts().empty());
}

TEST_F(EC3DesignLayer, AMemberWithoutForcesIsLabelledKSkAndOneThatCannotBeDesignedWithAnExclamationMark)
{
    Span(0.0, s.Section("IPE", " 270"), 0.0);
    // A section entered by value lacks what the design needs.
    auto* bare = new CCrossSection(&s.sys, static_cast<int>(s.sys.GetCrossSectionCount()), 45.9e-4, 5790e-8, "",
                                   "by value", CS_KIND_I, 0.0);
    s.sys.AddCrossSection(bare);
    Span(-2.0, bare, 12.0);
    // With q 0 the member has no forces, yet it is still labelled, with zero utilisation and in
    // the failed colour.
    ASSERT_EQ(s.lc->GetEC3MR1(0)->GetStatus(), kEC3Unloaded);
    ASSERT_NE(s.lc->GetEC3MR1(1)->GetStatus(), kEC3Designed);
    DrawLoadCase();
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QString("kSk 0.000"));
    EXPECT_EQ(texts[0].color, kFailed);
    EXPECT_EQ(texts[1].text, QString("!"));
    EXPECT_EQ(texts[1].color, kFailed);
}
