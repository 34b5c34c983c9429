// The design layer (members coloured and labelled by their DIN 18800
// result) and the stress layer (fibre stresses of the general stress
// analysis), read back as recorded primitives.

#include "DesignLayerFixture.h"

#include "design/din18800/Din18800MR1.h"
#include "design/oenb4700/IQOENB4200Results.h"
#include "design/oenb4700/OENB4200Design.h"
#include "loads/IQOENB4200Design.h"

#include <QString>

#include <algorithm>
#include <limits>

namespace
{
struct DesignLayer : DesignLayerFixture
{
    // The text records containing `part`.
    std::vector<SDrawRecord> TextsWith(const QString& part) const
    {
        std::vector<SDrawRecord> out;
        for (const SDrawRecord& r : rec.OfKind(SDrawRecord::Text))
            if (r.text.contains(part))
                out.push_back(r);
        return out;
    }

    // Colours of the member lines drawn over the member from a to b.
    std::vector<COLORREF> LineColours(const CMember* m) const
    {
        CdPoint a, b;
        rec.draw.WorldToDevice(&a, m->GetStartNode()->GetX(), m->GetStartNode()->GetZ());
        rec.draw.WorldToDevice(&b, m->GetEndNode()->GetX(), m->GetEndNode()->GetZ());
        std::vector<COLORREF> out;
        for (const SDrawRecord& r : rec.OfKind(SDrawRecord::Polyline))
            if (r.points.size() == 2 && r.points[0] == a.ToCPoint() && r.points[1] == b.ToCPoint())
                out.push_back(r.pen.color);
        return out;
    }
};

const COLORREF kSelected = RGB(255, 162, 29);
} // namespace

TEST_F(DesignLayer, TiesAreColouredAndLabelledByTheirUtilisation)
{
    CMember* ipe140 = s.Tie(0.0, s.Section("IPE", " 140"), 300.0);
    CMember* ipe120 = s.Tie(-2.0, s.Section("IPE", " 120"), 300.0);
    const IQDin18800MR1* r140 = s.lc->GetDin18800MR1(0);
    const IQDin18800MR1* r120 = s.lc->GetDin18800MR1(1);
    ASSERT_EQ(r140->GetStatus(), 0);
    ASSERT_EQ(r120->GetStatus(), 0);
    // N / (A fy / gamma-M): 300 / (16.43 * 24 / 1.1) and 300 / (13.21 * 24 / 1.1).
    EXPECT_NEAR(r140->GetMaxUtilisation(), 300.0 / (16.43 * 24.0 / 1.1), 0.0005);
    EXPECT_NEAR(r120->GetMaxUtilisation(), 300.0 / (13.21 * 24.0 / 1.1), 0.0005);

    DrawLoadCase();
    const QString code140 = QString::fromUtf8(r140->GetCheckCode().GetString());
    const auto label140 = TextsWith(code140 + " 0.837");
    ASSERT_EQ(label140.size(), 1u);
    EXPECT_EQ(label140[0].color, kOk);
    const auto label120 = TextsWith(" 1.041");
    ASSERT_EQ(label120.size(), 1u);
    EXPECT_EQ(label120[0].color, kFailed);
    EXPECT_EQ(LineColours(ipe140).back(), kOk);
    EXPECT_EQ(LineColours(ipe120).back(), kFailed);

    // Selected members take the selection colour, a failing one too.
    ipe120->GetSelected() = true;
    DrawLoadCase();
    EXPECT_EQ(TextsWith(" 1.041").at(0).color, kSelected);
    EXPECT_EQ(LineColours(ipe120).back(), kSelected);
    EXPECT_EQ(LineColours(ipe140).back(), kOk);

    // Only the selected members, when asked to.
    rec.options.bSelectedOnly = true;
    DrawLoadCase();
    EXPECT_TRUE(TextsWith(" 0.837").empty());
    EXPECT_EQ(TextsWith(" 1.041").size(), 1u);
}

TEST_F(DesignLayer, WithoutLabelsTheMembersAreOnlyRecoloured)
{
    CMember* ipe140 = s.Tie(0.0, s.Section("IPE", " 140"), 300.0);
    rec.options.bDesignValues = false;
    DrawLoadCase();
    EXPECT_TRUE(TextsWith(" 0.837").empty());
    EXPECT_EQ(LineColours(ipe140).back(), kOk);
    // Without the design switch the layer draws nothing at all.
    rec.options.bDesign = false;
    DrawLoadCase();
    EXPECT_TRUE(LineColours(ipe140).size() <= 1u) << "only the structure layer's line";
    EXPECT_TRUE(rec.OfKind(SDrawRecord::Text).empty());
}

TEST_F(DesignLayer, ADesignThatDidNotRunIsRedWithAnExclamationMark)
{
    // A section entered by value: the design lacks its values (status != 0).
    auto* bare = new CCrossSection(&s.sys, 0, 16.43e-4, 541.2e-8, "", "by value", CS_KIND_I, 0.0);
    s.sys.AddCrossSection(bare);
    CMember* m = s.Tie(0.0, bare, 10.0);
    const IQDin18800MR1* r = s.lc->GetDin18800MR1(0);
    ASSERT_NE(r->GetStatus(), 0);
    ASSERT_EQ(r->GetMaxUtilisation(), 0.0);
    DrawLoadCase();
    const auto texts = rec.OfKind(SDrawRecord::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QString("!"));
    EXPECT_EQ(texts[0].color, kFailed);
    EXPECT_EQ(LineColours(m).back(), kFailed);
}

TEST_F(DesignLayer, InactiveMembersAreNotFailedAndOtherStandardsKeepTheirLine)
{
    // The inactive member lies beside an active tie, which carries the load.
    CMember* tie = s.Tie(0.0, s.Section("IPE", " 140"), 300.0);
    CMember* inactive = s.Member(s.sys.GetNodeAt(0), s.sys.GetNodeAt(1), tie->GetStartCrossSection(), s.steel);
    auto* ec3 = new CMaterial(&s.sys, 1, "S235", "S235", "Eurocode", "EC3", 2.1e8, 8.1e7, 1.2e-5, 78.5);
    s.sys.AddMaterial(ec3);
    auto* lower = new CMaterial(&s.sys, 2, "St 37", "St 37", "din", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5);
    s.sys.AddMaterial(lower);
    CMember* eurocode = s.Tie(-2.0, s.Section("IPE", " 140"), 300.0, ec3);
    CMember* lowerCase = s.Tie(-4.0, s.Section("IPE", " 140"), 300.0, lower);
    inactive->SetActive(false);
    ASSERT_EQ(s.lc->GetDin18800MR1(1)->GetStatus(), 1);

    DrawLoadCase();
    // Only the active tie is labelled.
    ASSERT_EQ(rec.OfKind(SDrawRecord::Text).size(), 1u);
    EXPECT_TRUE(rec.OfKind(SDrawRecord::Text)[0].text.endsWith(" 0.837"));
    for (const CMember* m : {eurocode, lowerCase})
        for (COLORREF c : LineColours(m))
            EXPECT_TRUE(c != kOk && c != kFailed) << m->GetName().GetString();
    // The inactive member lies under the tie: no red line is drawn there.
    for (COLORREF c : LineColours(inactive))
        EXPECT_NE(c, kFailed);
    // Nothing was asked of the members of other standards.
    EXPECT_FALSE(s.lc->HasDin18800MProp(2));
    EXPECT_FALSE(s.lc->HasDin18800MProp(3));
}

TEST_F(DesignLayer, StateRuleAtTheLimitAndForEachStatus)
{
    // The rule on results as the design module hands them out.
    struct Case
    {
        int status;
        double utilisation;
        CTKDraw2D::EDesignState state;
    };
    const Case cases[] = {
        {0, 0.5, CTKDraw2D::designHolds},    {0, 1.0, CTKDraw2D::designHolds},
        {0, 1.0001, CTKDraw2D::designFailed}, {0, 0.0, CTKDraw2D::designHolds},
        {2, 0.5, CTKDraw2D::designFailed},    {3, 0.0, CTKDraw2D::designFailed},
        {13, 0.2, CTKDraw2D::designFailed},   {1, 0.0, CTKDraw2D::designNotApplicable},
        {0, std::numeric_limits<double>::quiet_NaN(), CTKDraw2D::designFailed},
    };
    for (const Case& c : cases)
    {
        CDin18800MR1 r;
        r.SetStatus(c.status);
        r.SetMaxUtilisation(c.utilisation);
        EXPECT_EQ(CTKDraw2D::Din18800State(r), c.state) << c.status << " " << c.utilisation;
    }
}

TEST_F(DesignLayer, GroupsDrawTheirOwnResults)
{
    s.Tie(0.0, s.Section("IPE", " 140"), 300.0);
    rec.backend.Clear();
    rec.draw.DrawLoadCaseGroup(&rec.dc, s.group, rec.scale, &rec.options, 1.0, TRUE);
    EXPECT_EQ(TextsWith(" 0.837").size(), 1u);
}

// --- stress layer --------------------------------------------------------------------------------

TEST_F(DesignLayer, StressLayerWritesTheExtremeFibreStresses)
{
    s.Span(0.0, s.Section("IPE", " 200"), 4.0, 10.0);
    rec.options = SDisplayOptions();
    rec.options.bStresses = true;
    rec.options.bMinMaxStresses = true;
    rec.options.bEndValueStresses = true;
    rec.scale[CTKDraw2D::scaleStress] = 5.0;
    DrawLoadCase();
    std::vector<QString> texts = rec.Texts();
    // M = q L^2 / 8 = 20 kNm over Wy = 194.3 cm3.
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString("Sig o: -10.29 kN/cm2")), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString("Sig u: 10.29 kN/cm2")), texts.end());
    // The ends carry no moment: no end values.
    EXPECT_EQ(texts.size(), 2u);
    // Two diagrams, solid and dashed, from node to node.
    int solid = 0, dashed = 0;
    for (const SDrawRecord& r : rec.OfKind(SDrawRecord::Polyline))
    {
        if (r.pen.color != RGB(128, 128, 128))
            continue;
        if (r.pen.style == PS_DASH)
            ++dashed;
        else
            ++solid;
    }
    EXPECT_GT(solid, 0);
    EXPECT_GT(dashed, 0);

    rec.options.bStresses = false;
    DrawLoadCase();
    EXPECT_TRUE(rec.Texts().empty());
}

TEST_F(DesignLayer, StressEndValuesStandOnTheSideOfTheirSign)
{
    // A cantilever: hogging moment at the clamped start, none at the free end.
    CNode* a = s.Node(0.0, 0.0);
    CNode* b = s.Node(2.0, 0.0);
    CMember* m = s.Member(a, b, s.Section("IPE", " 200"), s.steel);
    s.Support(a, 1, 1, 1);
    s.lc->AddConNL(new CConNL(s.lc, 0, "", b, 0.0, 10.0, 0.0));
    rec.options = SDisplayOptions();
    rec.options.bStresses = true;
    rec.options.bEndValueStresses = true;
    DrawLoadCase();
    const IQGDMemberR1* r = s.lc->GetGeneralDesignR1()->GetGDMemberR1(m->GetIndex());
    ASSERT_NE(r, nullptr);
    const double top = r->GetSample(0)->GetSigmaXo().value;
    const double bottom = r->GetSample(0)->GetSigmaXu().value;
    ASSERT_GT(top, 0.0);
    ASSERT_LT(bottom, 0.0);
    const auto texts = rec.OfKind(SDrawRecord::Text);
    ASSERT_EQ(texts.size(), 2u) << "two values at the start, none at the free end";
    const QString topText = QString::number(top, 'f', 2);
    const QString bottomText = QString::number(bottom, 'f', 2);
    bool seenTop = false, seenBottom = false;
    for (const SDrawRecord& t : texts)
    {
        seenTop |= t.text == topText;
        seenBottom |= t.text == bottomText;
    }
    EXPECT_TRUE(seenTop);
    EXPECT_TRUE(seenBottom);
}

// Concrete members are drawn by their reinforcement: a load case by the
// result of the member's theory order, a group by its top- and
// bottom-governing pair; steel members beside them keep their labels.
TEST_F(DesignLayer, ConcreteMembersShowTheirReinforcement)
{
    RegisterOENB4200Design();
    auto* concrete = new CMaterial(&s.sys, static_cast<int>(s.sys.GetMaterialCount()), "C25", "C25/30", "OeNORM",
                                   "B4700", 3.0e7, 1.25e7, 1.0e-5, 25.0);
    concrete->SetFck(25000.0);
    concrete->SetFctm(2600.0);
    s.sys.AddMaterial(concrete);
    auto* rect = new CCrossSection(&s.sys, static_cast<int>(s.sys.GetCrossSectionCount()), 0.18, 0.0054, "* RV",
                                   "30/60", 8, 0.0);
    rect->SetIz(0.00135);
    rect->SetIT(0.0037);
    rect->SetWplY(0.027);
    rect->SetWplZ(0.0135);
    rect->SetH(0.6);
    rect->SetB(0.3);
    s.sys.AddCrossSection(rect);
    s.Tie(0.0, s.Section("IPE", " 140"), 300.0);
    CMember* tie = s.Tie(-2.0, rect, 300.0, concrete);
    const IQOENB4200MR1* result = s.lc->GetOENB4200MR1(tie->GetIndex());
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->GetStatus(), 0);

    rec.options.bLongitudinalReinforcement = true;
    DrawLoadCase();
    EXPECT_EQ(TextsWith(" 0.837").size(), 1u);
    EXPECT_FALSE(TextsWith("cm2").empty());

    // Second order asks the second-order result.
    tie->GetOENB4200MPropObj().SetTheoryOrder(1);
    DrawLoadCase();
    EXPECT_FALSE(TextsWith("cm2").empty());
    EXPECT_NE(s.lc->GetOENB4200MR2(tie->GetIndex()), nullptr);

    tie->GetOENB4200MPropObj().SetTheoryOrder(0);
    rec.backend.Clear();
    rec.draw.DrawLoadCaseGroup(&rec.dc, s.group, rec.scale, &rec.options, 1.0, TRUE);
    EXPECT_FALSE(TextsWith("cm2").empty());
    EXPECT_EQ(TextsWith(" 0.837").size(), 1u);

    // Without the design layer nothing of it is drawn.
    rec.options.bDesign = false;
    DrawLoadCase();
    EXPECT_TRUE(TextsWith("cm2").empty());
    SetOENB4200Design(nullptr);
}
