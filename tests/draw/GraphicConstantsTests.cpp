// The three sets of graphic constants.

#include "draw/GraphicConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace
{
// Pi from acos(-1), for comparing angles stored in radians.
const double kPi = std::acos(-1.0);
const COLORREF kBlack = RGB(0, 0, 0);
} // namespace

TEST(GraphicConstants, ScreenSetAndTheComputedArrowHeadDirection)
{
    // A freshly constructed object holds the screen set.
    const CTKGrConsts c;
    EXPECT_EQ(c.m_clrLabel.crSelected, RGB(255, 162, 29));
    EXPECT_EQ(c.m_aSupport.dGroundHalfLength, 120.0);
    EXPECT_EQ(c.m_aHinge.nSpringTeeth, 6);
    EXPECT_EQ(c.m_aLinkage.dReleaseHalfLength, 60.0);
    EXPECT_EQ(c.m_aLinkage.dReleaseGap, 40.0);
    EXPECT_EQ(c.m_aLinkage.dHalfHingeRadius, 35.0);
    EXPECT_EQ(c.m_aDiagramValue.dReactionPenWidth, 15.0);
    EXPECT_EQ(c.m_aDiagram.nLabelOffset, 30);
    // -π/4, that is -45 degrees.
    EXPECT_NEAR(c.m_aLabelFrame.dLeaderAngle, -kPi / 4, 1e-15);
    // acos(40 / 150) + 170 degrees - 180 degrees.
    EXPECT_NEAR(c.m_aLoadArc.dMomentHeadAngle, std::acos(40.0 / 150.0) - kPi / 18, 1e-15);
    // acos(40 / 150) = 1.30087, less π / 18 = 0.17453, gives 1.12633. This pins the number as well
    // as the formula.
    EXPECT_NEAR(c.m_aLoadArc.dMomentHeadAngle, 1.12633, 1e-5);
    // Fonts: the face, height and weight given, TrueType precision, proof quality.
    EXPECT_STREQ(c.m_fontDiagramExtreme.lfFaceName, "Arial");
    EXPECT_EQ(c.m_fontDiagramExtreme.lfHeight, 130);
    EXPECT_EQ(c.m_fontDiagramExtreme.lfWeight, 800);
    EXPECT_EQ(c.m_fontLabel.lfOutPrecision, 4);
    EXPECT_EQ(c.m_fontLabel.lfClipPrecision, 32);
    EXPECT_EQ(c.m_fontLabel.lfQuality, 2);
    EXPECT_EQ(c.m_fontLabel.lfPitchAndFamily, 2);
}

TEST(GraphicConstants, ColourPrintSetDiffersInTenMembers)
{
    CTKGrConsts c;
    // Applied to a screen set. The ten checks that follow are the members that change.
    c.SetPrintColour();
    EXPECT_EQ(c.m_clrMember.crMemberInactive, RGB(128, 128, 128));
    EXPECT_EQ(c.m_clrPlasticHinge, RGB(0, 0, 255));
    EXPECT_EQ(c.m_aPlasticHinge.dMomentHingeRadius, 35.0);
    EXPECT_EQ(c.m_aPlasticHinge.dMomentHingeLabelDistance, 80.0);
    EXPECT_EQ(c.m_aPlasticHinge.dNormalHingePenWidth, 10.0);
    EXPECT_EQ(c.m_aPlasticHinge.dNormalHingeHalfLength, 20.0);
    EXPECT_EQ(c.m_aPlasticHinge.dNormalHingeLabelDistance, 80.0);
    EXPECT_EQ(c.m_aDiagramColours.crReinforcement2, RGB(0, 0, 255));
    EXPECT_EQ(c.m_clrStress.crStressTop, RGB(255, 0, 0));
    EXPECT_EQ(c.m_clrStress.crStressBottom, RGB(255, 0, 0));
    // Everything else keeps the screen value.
    EXPECT_EQ(c.m_clrLabel.crSelected, RGB(255, 162, 29));
    EXPECT_EQ(c.m_aDiagramColours.crMoment, RGB(255, 0, 0));
}

TEST(GraphicConstants, MonochromeSetDrawsEveryDiagramBlackAndKeepsFillsAndGreys)
{
    CTKGrConsts c;
    c.SetPrintMonochrome();
    // The diagram colour struct is copied as 21 COLORREFs. The static_assert stops compilation if
    // its size no longer matches, so a member cannot be added or removed without the loop's count
    // being revisited.
    COLORREF diagram[21];
    static_assert(sizeof diagram == sizeof c.m_aDiagramColours);
    std::memcpy(diagram, &c.m_aDiagramColours, sizeof diagram);
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(diagram[i], kBlack) << i;
    COLORREF envelope[9];
    static_assert(sizeof envelope == sizeof c.m_clrEnvelope);
    std::memcpy(envelope, &c.m_clrEnvelope, sizeof envelope);
    // Same approach for the nine envelope colours. Streaming i names the failing index.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(envelope[i], kBlack) << i;
    // A sample from the other colour groups, each of which must turn black.
    for (COLORREF colour : {c.m_clrLabel.crSelected, c.m_clrSupport, c.m_clrPlasticHinge, c.m_clrLoad.crLoad,
                            c.m_clrLoad.crLoadMoment, c.m_clrLoad2, c.m_clrLoad3.crGlobalTrapez,
                            c.m_clrDiagramValue, c.m_clrStructure, c.m_clrDesign.crDesignOk,
                            c.m_clrStress.crStressTop})
        EXPECT_EQ(colour, kBlack);
    // Fills stay white, and the greys of inactive members, cables and the grid keep their values.
    EXPECT_EQ(c.m_aLinkage.crJointFill, RGB(255, 255, 255));
    EXPECT_EQ(c.m_aLinkage.crSquareFill, RGB(255, 255, 255));
    EXPECT_EQ(c.m_aPlasticHinge.crPlasticHingeFill, RGB(255, 255, 255));
    EXPECT_EQ(c.m_clrMember.crMemberInactive, RGB(128, 128, 128));
    EXPECT_EQ(c.m_clrMember.crCable, RGB(100, 100, 200));
    EXPECT_EQ(c.m_clrGrid.crGrid, RGB(16, 16, 16));
    EXPECT_EQ(c.m_clrGrid.crGridOrigin, RGB(8, 8, 16));
}

TEST(GraphicConstants, SettersLeaveExactlyOneSetAndCopiesKeepChanges)
{
    CTKGrConsts a;
    a.SetPrintMonochrome();
    // SetDefaults after the monochrome set must bring back the screen set. The extents are
    // compared byte for byte against a fresh object.
    a.SetDefaults();
    const CTKGrConsts fresh;
    EXPECT_EQ(std::memcmp(&a.m_aExtent, &fresh.m_aExtent, sizeof a.m_aExtent), 0);
    EXPECT_EQ(a.m_clrSupport, fresh.m_clrSupport);
    EXPECT_EQ(a.m_aDiagramColours.crMoment, fresh.m_aDiagramColours.crMoment);

    // Changed values must survive both the copy constructor and assignment.
    a.m_aSupport.dHatchPitch = 12.5;
    a.m_aLoadArc.dMomentRadius = 99.0;
    const CTKGrConsts copy(a);
    CTKGrConsts assigned;
    assigned = a;
    EXPECT_EQ(copy.m_aSupport.dHatchPitch, 12.5);
    EXPECT_EQ(assigned.m_aLoadArc.dMomentRadius, 99.0);
}

TEST(GraphicConstants, PrintSetFollowsThePrintersNumberOfColours)
{
    CTKGrConsts mono, colour;
    mono.SetPrintMonochrome();
    colour.SetPrintColour();
    // 2 colours or fewer: monochrome; more, or -1 (true colour): colour.
    const struct
    {
        int colours;
        bool monochrome;
    } cases[] = {{0, true}, {2, true}, {3, false}, {256, false}, {-1, false}};
    for (const auto& c : cases)
    {
        CTKGrConsts consts;
        consts.SetPrintDefaultsForColours(c.colours);
        const CTKGrConsts& expected = c.monochrome ? mono : colour;
        // m_clrPlasticHinge, for one, is blue in the colour set and black in the monochrome set,
        // so these comparisons tell which set was applied. The colour count is streamed to name
        // the failing case.
        EXPECT_EQ(consts.m_clrSupport, expected.m_clrSupport) << c.colours;
        EXPECT_EQ(consts.m_clrPlasticHinge, expected.m_clrPlasticHinge) << c.colours;
        EXPECT_EQ(consts.m_aDiagramColours.crDeflection, expected.m_aDiagramColours.crDeflection) << c.colours;
    }
}
