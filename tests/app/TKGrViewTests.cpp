// The graphic view without a window: fitting, automatic scaling, display
// commands, the drawing dispatch into a recording device context, content
// fall-back and picking.

#include "app/TKGrView.h"

#include "AppTestSupport.h"
#include "platform/core/ScriptedUiServices.h"
#include "platform/ui/RecordingBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr double kTol = 1e-9;

// Installs a process-wide environment whose automatic-calculation callback reads the flag `on`
// live, so a test can switch automatic calculation mid-test by assigning to it. The destructor
// restores a default environment so the callback, which captures this object, is not left behind
// after the test.
struct AutoCalcSwitch
{
    // Starts on, so every fixture begins with automatic calculation enabled.
    bool on = true;
    AutoCalcSwitch()
    {
        CTKGrView::SEnvironment env;
        env.isAutoCalc = [this] { return on; };
        CTKGrView::SetEnvironment(env);
    }
    ~AutoCalcSwitch() { CTKGrView::SetEnvironment({}); }
};

// Index of the first load case that is not a self-weight case.
std::pair<int, int> OrdinaryLoadCase(CSystem& sys)
{
    // Scans groups in order and cases within each group, so the first ordinary case wins;
    // self-weight cases are skipped.
    for (int g = 0; g < static_cast<int>(sys.GetLCGroupCount()); ++g)
        for (int i = 0; i < sys.GetLCGroupAt(g)->GetLoadCaseCount(); ++i)
            if (!sys.GetLCGroupAt(g)->GetLoadCase(i)->IsSelfWeight())
                return {g, i};
    // The {-1, -1} pair signals that no ordinary case exists; SetUp asserts on it.
    return {-1, -1};
}

class GrViewTest : public ::testing::Test
{
protected:
    // Member order matters: the document is built first and destroyed last, and the environment
    // switch outlives the view that queries it during teardown.
    CantileverDocument d;
    AutoCalcSwitch autoCalc;
    CTKGrView view;
    int group = 0, lcIndex = 0;
    CLoadCase* lc = nullptr;

    void SetUp() override
    {
        // Every test runs against this ordinary case, so loads added through `lc` are always
        // editable ones.
        std::tie(group, lcIndex) = OrdinaryLoadCase(d.sys);
        ASSERT_GE(group, 0);
        lc = d.LoadCase(group, lcIndex);
        view.SetDocument(&d.doc);
    }

    SDisplayOptions& Options() { return *view.GetDisplayOptions(); }
    double Scale(int i) const { return view.GetScaleArray()[i]; }
    // The id is streamed into the failure message so a rejected command names itself; the
    // assertion only aborts this helper, not the calling test.
    void Command(UINT id) { ASSERT_TRUE(view.OnCommand(id, 0)) << id; }
    // Returns the command state after the view has filled in its enabled and check fields, so
    // tests can read both from a copy.
    CCmdUI Update(UINT id)
    {
        CCmdUI ui(id);
        view.OnUpdateCommandUI(&ui);
        return ui;
    }
};
} // namespace

// --- construction and fitting ----------------------------------------------------------

TEST_F(GrViewTest, NewViewDrawsMembersOnlyWithUncomputedScales)
{
    EXPECT_TRUE(Options().bMembersOnly);
    EXPECT_TRUE(Options().bShow1);
    EXPECT_TRUE(Options().envelope1.bShow);
    EXPECT_FALSE(Options().bLoads);
    // Index 4 is excluded because it starts at 0.1, not at the uncomputed marker -1.
    for (int i : {0, 1, 2, 3, 5, 6, 7})
        EXPECT_EQ(Scale(i), -1.0);
    EXPECT_EQ(Scale(4), 0.1);
    EXPECT_EQ(view.GetTotalLogSize(), CSize(12000, 12000));
    EXPECT_EQ(view.GetContent(), CTKGrView::contentSystem);
    EXPECT_TRUE(view.AreLoadsEditable());
}

TEST(GrViewWorldSquare, SquareAroundTheExtentNeverSmallerThanTheDefault)
{
    CTKGrConsts consts;
    // Each case gives node coordinates and the expected square; with no nodes the default square
    // (0, 0)-(10, 10) is returned.
    struct Case
    {
        std::vector<CdPoint> nodes;
        CdRect expected;
    } cases[] = {
        {{}, CdRect(0, 0, 10, 10)},
        {{CdPoint(3, 4)}, CdRect(-2, -1, 8, 9)},
        {{CdPoint(0, 0), CdPoint(40, -2)}, CdRect(0, -21, 40, 19)},
        {{CdPoint(0, 0), CdPoint(4, 3)}, CdRect(-3, -3.5, 7, 6.5)},
    };
    // Worked numbers: one node (3, 4) is centred in a side-10 square, (-2, -1)-(8, 9); the extent
    // 40 x 2 takes side 40 around (20, -1), giving y from -21 to 19; the extent 4 x 3 is smaller
    // than the default, so side 10 is centred on (2, 1.5).
    for (const Case& c : cases)
    {
        // A fresh system per case keeps nodes from one case out of the next.
        CSystem sys;
        for (size_t i = 0; i < c.nodes.size(); ++i)
            sys.AddNode(new CNode(&sys, static_cast<int>(i), "n", c.nodes[i].x, c.nodes[i].y));
        const CdRect r = CTKGrView::ComputeWorldSquare(&sys, consts);
        EXPECT_NEAR(r.GetMin().x, c.expected.GetMin().x, kTol);
        EXPECT_NEAR(r.GetMin().y, c.expected.GetMin().y, kTol);
        EXPECT_NEAR(r.GetMax().x, c.expected.GetMax().x, kTol);
        EXPECT_NEAR(r.GetMax().y, c.expected.GetMax().y, kTol);
    }
}

TEST_F(GrViewTest, HiddenViewRecordsContentAndFitsOnceShown)
{
    // While the window is hidden the view only records the content; fitting waits until it is
    // shown, so a second call is needed.
    view.ShowSystem(&d.sys, true);
    EXPECT_FALSE(view.IsFitted());
    view.OnShowWindow(TRUE);
    view.ShowSystem(&d.sys, true);
    ASSERT_TRUE(view.IsFitted());
    // Cantilever 4 m x 0: square of the default side 10 centred on (2, 0).
    EXPECT_EQ(view.GetWorldRect(), CdRect(-3, -5, 7, 5));
    // The world square maps onto the logical square (1000..11000).
    CdPoint p;
    // Both corners are mapped because the y axis may be flipped; taking min and max checks the
    // mapped square without assuming the orientation.
    view.GetDraw().WorldToDevice(&p, -3, -5);
    CdPoint q;
    view.GetDraw().WorldToDevice(&q, 7, 5);
    EXPECT_NEAR(std::min(p.x, q.x), 1000, 1e-6);
    EXPECT_NEAR(std::max(p.x, q.x), 11000, 1e-6);
    EXPECT_NEAR(std::min(p.y, q.y), 1000, 1e-6);
    EXPECT_NEAR(std::max(p.y, q.y), 11000, 1e-6);
}

// --- content --------------------------------------------------------------------------------

TEST_F(GrViewTest, SelfWeightLoadCaseIsNeverEditable)
{
    // The new case is appended to the group, so its index is the count minus one.
    auto* sw = new CLoadCase(&d.sys, d.Group(group), "Eigengewicht", 1.0, false, true);
    d.Group(group)->AddLoadCase(sw);
    const int swIndex = d.Group(group)->GetLoadCaseCount() - 1;
    // The last argument of ShowLoadCase gates editability: the self-weight case stays read-only
    // even when editing is requested, and the ordinary case becomes read-only when it is passed as
    // false.
    view.ShowLoadCase(&d.sys, group, swIndex, true);
    EXPECT_FALSE(view.AreLoadsEditable());
    view.ShowLoadCase(&d.sys, group, lcIndex, true);
    EXPECT_TRUE(view.AreLoadsEditable());
    view.ShowLoadCase(&d.sys, group, lcIndex, false);
    EXPECT_FALSE(view.AreLoadsEditable());
    EXPECT_EQ(view.GetContent(), CTKGrView::contentLoadCase);
    EXPECT_EQ(view.GetLCGroupIndex(), group);
    EXPECT_EQ(view.GetLoadCaseIndex(), lcIndex);
}

TEST_F(GrViewTest, StaleIndexesFallBackToTheStructure)
{
    view.ShowLoadCase(&d.sys, group, lcIndex, true);
    // Removing the group leaves the view holding indexes that no longer exist; OnUpdate must
    // notice this and fall back to showing the structure.
    d.sys.RemoveLCGroup(group);
    view.OnUpdate();
    EXPECT_EQ(view.GetContent(), CTKGrView::contentSystem);

    // Index 57 is out of range, so the view falls back at once, and drawing afterwards must not
    // throw.
    view.ShowSPGEntry(&d.sys, 0, 57, true);
    EXPECT_EQ(view.GetContent(), CTKGrView::contentSystem);
    CRecordingBackend backend(1000, 1000);
    CDC dc(&backend);
    EXPECT_NO_THROW(view.DrawContents(&dc));
}

// --- automatic scaling ------------------------------------------------------------------------

TEST_F(GrViewTest, LoadCaseFactorsFollowTheLargestFirstOrderValues)
{
    const double F = 10.0, L = CantileverDocument::kLength;
    d.AddTipLoad(lc, F);
    view.ShowLoadCase(&d.sys, group, lcIndex, true);
    // Factors follow |N|, |Q| and |M| of the results even though no diagram
    // is switched on.
    EXPECT_NEAR(Scale(3), 50.0 / (F * L), 1e-9);
    EXPECT_NEAR(Scale(2), 50.0 / F, 1e-9);
    EXPECT_EQ(Scale(1), 1.0);   // no axial force
    const double w = F * L * L * L / (3 * CantileverDocument::kE * CantileverDocument::kI);
    EXPECT_NEAR(Scale(0), 25.0 / w, 1e-6 * 25.0 / w);
    EXPECT_EQ(Scale(4), 0.1);
    EXPECT_EQ(Scale(5), 1.0);
    EXPECT_EQ(Scale(7), 1.0);
}

TEST_F(GrViewTest, SettlementCountsAsDeformationAndEmptyLoadCaseGivesOne)
{
    view.ShowLoadCase(&d.sys, group, lcIndex, true);
    // Without any load every result is zero and each factor falls back to 1 rather than dividing
    // by zero.
    for (int i : {0, 1, 2, 3, 5, 6, 7})
        EXPECT_EQ(Scale(i), 1.0) << i;

    // A settlement of 0.05 in the second component drives the deformation factor: 25 / 0.05 = 500.
    lc->AddSuppSettlementSL(new CSuppSettlementSL(lc, 0, "s", d.support, 0.0, 0.05, 0.0));
    view.AutoScaleResults();
    EXPECT_NEAR(Scale(0), 25.0 / 0.05, 1e-9);
}

TEST_F(GrViewTest, NoRescalingWithoutAutomaticCalculationOrAutoScale)
{
    d.AddTipLoad(lc, 10.0);
    // With automatic calculation off no results are computed, so the moment factor keeps the
    // uncomputed marker -1.
    autoCalc.on = false;
    view.ShowLoadCase(&d.sys, group, lcIndex, true);
    EXPECT_EQ(Scale(3), -1.0);

    autoCalc.on = true;
    const double fixed[8] = {2, 2, 2, 2, 0.1, 2, 2, 2};
    // The first argument false turns automatic scaling off, so the next AutoScaleResults must keep
    // the fixed value 2 for the moment factor.
    view.SetScales(false, fixed);
    view.AutoScaleResults();
    EXPECT_EQ(Scale(3), 2.0);
    double out[8];
    // GetScales reports automatic scaling as off through its return value and still copies the
    // current factors out.
    EXPECT_FALSE(view.GetScales(out));
    EXPECT_EQ(out[0], 2.0);
}

TEST_F(GrViewTest, StructureAloneScalesToOne)
{
    view.ShowSystem(&d.sys, true);
    // Showing the structure alone has no results, so every result factor is 1 and index 4 keeps
    // 0.1.
    for (int i : {0, 1, 2, 3, 5, 6, 7})
        EXPECT_EQ(Scale(i), 1.0) << i;
    EXPECT_EQ(Scale(4), 0.1);
}

TEST_F(GrViewTest, GroupEnvelopeScalesOnlyTheSwitchedDiagrams)
{
    const double F = 10.0, L = CantileverDocument::kLength;
    d.AddTipLoad(lc, F);
    Options().envelope1.bShow = true;
    // All member switches of the first-order envelope are cleared, then only the two moment
    // extremes are set, so only the moment factor may be computed.
    std::fill(std::begin(Options().envelope1.abMember), std::end(Options().envelope1.abMember), false);
    Options().envelope1.abMember[24] = Options().envelope1.abMember[33] = true;   // max M, min M
    view.ShowLoadCaseGroup(&d.sys, group, true);
    EXPECT_NEAR(Scale(3), 50.0 / (F * L), 1e-9);
    // Axial force, shear and deformation are not switched on, so their factors stay at 1 even
    // though results exist.
    EXPECT_EQ(Scale(1), 1.0);
    EXPECT_EQ(Scale(2), 1.0);
    EXPECT_EQ(Scale(0), 1.0);
}

// --- display commands -------------------------------------------------------------------------

TEST_F(GrViewTest, MinMaxAndLabelSwitchesExcludeEachOther)
{
    // Angles are set as well to show that the min/max switch clears names, numbers and lengths but
    // keeps the angle labels.
    Options().bMemberNames = Options().bMemberNumbers = Options().bMemberLength = Options().bMemberAngle = true;
    Command(TKGrCmd::MinMax);
    EXPECT_TRUE(Options().bMinMax1);
    EXPECT_TRUE(Options().bMinMaxStability);
    EXPECT_TRUE(Options().envelope2L.bMinMax);
    EXPECT_TRUE(Options().bMinMaxStresses);
    EXPECT_FALSE(Options().bMemberNames);
    EXPECT_FALSE(Options().bMemberNumbers);
    EXPECT_FALSE(Options().bMemberLength);
    EXPECT_TRUE(Options().bMemberAngle);   // angles stay

    // Turning member names back on clears min/max again, so the two label kinds never show
    // together here.
    Command(TKGrCmd::MemberNames);
    EXPECT_TRUE(Options().bMemberNames);
    EXPECT_FALSE(Options().bMinMax1);

    Command(TKGrCmd::MemberNames);   // off
    Command(TKGrCmd::MinMax);
    // With material labels on, turning on member names leaves min/max set, unlike the case above.
    Options().bMaterial = true;
    Command(TKGrCmd::MemberNames);   // on, with material labels: min/max stays
    EXPECT_TRUE(Options().bMinMax1);
}

TEST_F(GrViewTest, TheoriesTogetherClearLabelsAndDisableReactions)
{
    view.ShowLoadCase(&d.sys, group, lcIndex, true);
    // Labels and reactions are set first so the second-order command has something to clear.
    Options().bMinMax1 = Options().bReactions1 = true;
    EXPECT_TRUE(Update(TKGrCmd::Reactions).m_enabled);
    Command(TKGrCmd::SecondOrder);
    EXPECT_TRUE(Options().bShow1);
    EXPECT_TRUE(Options().bShow2);
    EXPECT_FALSE(Options().bMinMax1);
    EXPECT_FALSE(Options().bReactions1);
    EXPECT_FALSE(Update(TKGrCmd::Reactions).m_enabled);
    // Turning second order off again leaves only first order, and reactions become available once
    // more.
    Command(TKGrCmd::SecondOrder);
    EXPECT_TRUE(Update(TKGrCmd::Reactions).m_enabled);

    // First order while the linearised envelope is shown clears the labels of
    // both envelopes.
    Command(TKGrCmd::FirstOrder);   // off
    Options().envelope2L.bShow = true;
    Options().envelope1.bMinMax = Options().envelope2L.bReactions = true;
    Command(TKGrCmd::FirstOrder);   // on
    EXPECT_TRUE(Options().envelope1.bShow);
    EXPECT_FALSE(Options().envelope1.bMinMax);
    EXPECT_FALSE(Options().envelope2L.bReactions);
}

TEST_F(GrViewTest, StabilityDisplayTakesTheFirstOrderAwayAndBack)
{
    view.ShowLoadCase(&d.sys, group, lcIndex, true);
    // Stability display replaces first order, so the first-order diagram commands are disabled
    // while the stability-specific ones are enabled.
    Command(TKGrCmd::Stability);
    EXPECT_TRUE(Options().bShowStability);
    EXPECT_FALSE(Options().bShow1);
    for (UINT id : {TKGrCmd::AxialForces, TKGrCmd::ShearForces, TKGrCmd::BendingMoment, TKGrCmd::Deflection})
        EXPECT_FALSE(Update(id).m_enabled) << id;
    EXPECT_TRUE(Update(TKGrCmd::EffectiveLength).m_enabled);
    EXPECT_TRUE(Update(TKGrCmd::EigenvaluePlaceholder).m_enabled);
    // A second stability command restores first order and disables the effective length command
    // again.
    Command(TKGrCmd::Stability);
    EXPECT_FALSE(Options().bShowStability);
    EXPECT_TRUE(Options().bShow1);
    EXPECT_FALSE(Update(TKGrCmd::EffectiveLength).m_enabled);
}

TEST_F(GrViewTest, TheoryCommandsAreEnabledByContent)
{
    struct Case
    {
        int content;
        bool second, linearised, stability, deleteLoads;
    } cases[] = {{0, false, false, false, false}, {1, false, true, false, false}, {5, true, true, true, true}};
    for (const Case& c : cases)
    {
        if (c.content == 0)
            view.ShowSystem(&d.sys, true);
        else if (c.content == 1)
            view.ShowLoadCaseGroup(&d.sys, group, true);
        else
            view.ShowLoadCase(&d.sys, group, lcIndex, true);
        // First order is enabled for every content tested; the other commands depend on the
        // content.
        EXPECT_TRUE(Update(TKGrCmd::FirstOrder).m_enabled);
        EXPECT_EQ(Update(TKGrCmd::SecondOrder).m_enabled, c.second) << c.content;
        EXPECT_EQ(Update(TKGrCmd::Linearised).m_enabled, c.linearised) << c.content;
        EXPECT_EQ(Update(TKGrCmd::Stability).m_enabled, c.stability) << c.content;
        EXPECT_EQ(Update(TKGrCmd::Dynamics).m_enabled, c.stability) << c.content;
        EXPECT_EQ(Update(TKGrCmd::DeleteAllLoads).m_enabled, c.deleteLoads) << c.content;
    }
}

TEST_F(GrViewTest, ForceDiagramSwitchesAllTheoriesAndEnvelopeExtremes)
{
    // One bending moment command switches all three theories and both moment extremes of each
    // envelope.
    Command(TKGrCmd::BendingMoment);
    EXPECT_TRUE(Options().bM1 && Options().bM2 && Options().bM2L);
    EXPECT_TRUE(Options().envelope1.abMember[24] && Options().envelope1.abMember[33]);
    EXPECT_TRUE(Options().envelope2L.abMember[24] && Options().envelope2L.abMember[33]);
    EXPECT_EQ(Update(TKGrCmd::BendingMoment).m_check, 1);
    Command(TKGrCmd::Reactions);
    // Of the 18 support switches, only every third one (indexes 0, 3, ..., 15) is set, six in all.
    for (int k = 0; k < 18; ++k)
        EXPECT_EQ(Options().envelope1.abSupport[k], k % 3 == 0) << k;
    Command(TKGrCmd::Loads);
    EXPECT_TRUE(Options().bLoads && Options().bLoadValues);
}

TEST_F(GrViewTest, EditModeCommandsToggleAndEndZoomModes)
{
    // Entering the current mode a second time toggles it off to 0.
    view.EnterEditMode(TKGrCmd::FullHinges, 6);
    EXPECT_EQ(*view.GetEditModePtr(), 6);
    view.EnterEditMode(TKGrCmd::FullHinges, 6);
    EXPECT_EQ(*view.GetEditModePtr(), 0);

    view.EnterEditMode(TKGrCmd::FullHinges, 6);
    // While a zoom mode is active, entering the same edit mode again ends the zoom instead of
    // toggling the mode off.
    view.ToggleZoomMode(CZoomView::zoomLive);
    EXPECT_EQ(view.GetZoomMode(), CZoomView::zoomLive);
    view.EnterEditMode(TKGrCmd::FullHinges, 6);   // ends the zoom, stays in the mode
    EXPECT_EQ(view.GetZoomMode(), CZoomView::zoomOff);
    EXPECT_EQ(*view.GetEditModePtr(), 6);

    // The mode's check mark shows; the command is live.
    const CCmdUI ui = Update(TKGrCmd::FullHinges);
    EXPECT_EQ(ui.m_check, 1);
    EXPECT_TRUE(ui.m_enabled);
    // Switching to pan hides the edit mode's check mark without leaving the mode; a second pan
    // command turns zoom off.
    view.ToggleZoomMode(CZoomView::zoomPan);
    EXPECT_EQ(Update(TKGrCmd::FullHinges).m_check, 0);
    EXPECT_EQ(Update(TKGrCmd::Pan).m_check, 1);
    view.ToggleZoomMode(CZoomView::zoomPan);
    EXPECT_EQ(view.GetZoomMode(), CZoomView::zoomOff);
}

TEST_F(GrViewTest, DeleteAllLoadsAsksAndRecordsOneUndoStep)
{
    // Undo is reset so the snapshot counts below come only from this test's steps.
    d.doc.ResetUndo();
    d.AddTipLoad(lc, 10.0);
    view.ShowLoadCase(&d.sys, group, lcIndex, true);
    CScriptedUiServices ui;
    CUiServicesScope scope(ui);
    // The scripted services answer the confirmation prompt; declining leaves the load in place.
    ui.AnswerMessageBox(IDNO);
    view.OnDeleteAllLoads();
    EXPECT_EQ(lc->GetConNLCount(), 1);
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 1);
    ui.AnswerMessageBox(IDYES);
    // Accepting removes the load and adds exactly one snapshot, bringing the count from 1 to 2.
    view.OnDeleteAllLoads();
    EXPECT_EQ(lc->GetConNLCount(), 0);
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 2);
    ASSERT_EQ(ui.GetMessages().size(), 2u);
    EXPECT_EQ(ui.GetMessages()[0].text, "Delete all loads?");

    // With only the structure shown there are no loads to delete, so an information message is
    // shown instead of the question.
    view.ShowSystem(&d.sys, true);
    ui.AnswerMessageBox(IDOK);
    view.OnDeleteAllLoads();
    EXPECT_EQ(ui.GetMessages().back().text, "No loads on structure");
}

// --- drawing dispatch -------------------------------------------------------------------------

TEST_F(GrViewTest, PaintWithoutAutomaticCalculationShowsNoResultsAndKeepsOptions)
{
    d.AddTipLoad(lc, 10.0);
    view.OnShowWindow(TRUE);
    view.ShowLoadCase(&d.sys, group, lcIndex, true);
    Options().bM1 = Options().bLoads = true;
    // A full copy lets the check below prove that painting without automatic calculation changes
    // no option byte.
    const SDisplayOptions before = Options();

    CRecordingBackend on(2000, 2000), off(2000, 2000);
    CDC dcOn(&on), dcOff(&off);
    view.DrawContents(&dcOn);
    // The expected text is compared exactly, including its trailing spaces.
    EXPECT_EQ(view.GetLastStatusText(), "I:Valid results  ");
    autoCalc.on = false;
    view.DrawContents(&dcOff);
    EXPECT_EQ(view.GetLastStatusText(), "");
    // Without automatic calculation the moment diagram is not drawn, so fewer drawing records are
    // produced.
    EXPECT_LT(off.Records().size(), on.Records().size());   // the moment diagram is gone
    EXPECT_EQ(std::memcmp(&before, &Options(), sizeof before), 0);
}

TEST_F(GrViewTest, EigenvalueStatusTextsNeedCurrentResultsAndNeverStartARun)
{
    d.AddTipLoad(lc, 10.0);
    view.OnShowWindow(TRUE);
    view.ShowLoadCase(&d.sys, group, lcIndex, true);
    CRecordingBackend backend(2000, 2000);
    CDC dc(&backend);

    // Stability results are never computed by a paint, so the status reports invalid results and
    // the case's results stay invalid.
    Options().bShowStability = true;
    view.DrawContents(&dc);
    EXPECT_EQ(view.GetLastStatusText(), "St:Invalid results");
    EXPECT_FALSE(lc->IsRSValid());  // the paint did not run the analysis

    // A tip load across the cantilever gives no axial force to buckle under.
    ASSERT_EQ(lc->GetRS()->GetStatus(), 4);
    // Once the first-order status checked here holds, the stability status reports the missing
    // axial force instead.
    view.DrawContents(&dc);
    EXPECT_EQ(view.GetLastStatusText(), "St:No axial forces existing");

    Options().bShowStability = false;
    // Dynamics follows the same rule: the paint reports invalid results and does not run the
    // analysis.
    Options().bShowDynamics = true;
    view.DrawContents(&dc);
    EXPECT_EQ(view.GetLastStatusText(), "Dyn:Invalid results");
    EXPECT_FALSE(lc->IsRDynValid());
}

TEST_F(GrViewTest, StructureStatusAndKinematicFallBackAfterThePaint)
{
    CRecordingBackend backend(2000, 2000);
    CDC dc(&backend);
    view.ShowSystem(&d.sys, true);
    view.DrawContents(&dc);
    EXPECT_EQ(view.GetLastStatusText(), "structure is valid");

    // Free in rotation: the cantilever becomes a mechanism.
    d.sys.RemoveSupport(0);
    // The replacement support is built on the fixed-end type with the new component values listed
    // in the call.
    d.sys.AddSupport(new CSupport(&d.sys, 0, "S1", d.fixed, 1, 1, 0, 0, 0, 0, 0));
    view.ShowLoadCase(&d.sys, group, lcIndex, true);
    view.DrawContents(&dc);
    // A mechanism found during the paint is only queued; the content switch happens later in
    // RunDeferredWork.
    EXPECT_TRUE(view.HasDeferredWork());
    EXPECT_EQ(view.GetContent(), CTKGrView::contentLoadCase);   // the paint changed nothing
    view.RunDeferredWork();
    EXPECT_FALSE(view.HasDeferredWork());
    EXPECT_EQ(view.GetContent(), CTKGrView::contentSystem);
    view.DrawContents(&dc);
    // After the fall-back the structure status reports the kinematic instability.
    EXPECT_EQ(view.GetLastStatusText(), "structure is kinematically unstable");
}

// --- picking --------------------------------------------------------------------------------------

TEST_F(GrViewTest, NodesAndSupportsInRectInAnyCornerOrder)
{
    // The extra node lies on the border of every rectangle below, so border points must count as
    // inside.
    d.AddNode(2, -1);
    // The three rectangles cover the same area with their corners given in different orders, which
    // must not change the result.
    for (const CdRect& r : {CdRect(-1, -2, 2, 1), CdRect(2, 1, -1, -2), CdRect(2, -2, -1, 1)})
    {
        CList<UINT> nodes, supports;
        CTKGrView::CollectNodesInRect(nodes, &d.sys, r);
        CTKGrView::CollectSupportsInRect(supports, &d.sys, r);
        ASSERT_EQ(nodes.GetCount(), 2);   // node 0 and node 2 on the border
        EXPECT_EQ(nodes.GetHead(), 0u);
        EXPECT_EQ(nodes.GetTail(), 2u);
        ASSERT_EQ(supports.GetCount(), 1);
        EXPECT_EQ(supports.GetHead(), 0u);
    }
}

TEST_F(GrViewTest, StressDisplayTogglesAndLeavesTheDesignMode)
{
    // Design mode is entered first so the stress command has a mode to leave.
    view.ToggleDesignMode();
    ASSERT_EQ(*view.GetEditModePtr(), CTKGrView::modeDesign);
    // Stress display sets select mode and clears the design, design value and cross-section flags.
    Command(TKGrCmd::StressAnalysis);
    EXPECT_TRUE(Options().bStresses);
    EXPECT_EQ(*view.GetEditModePtr(), CTKGrView::modeSelect);
    EXPECT_FALSE(Options().bDesign || Options().bDesignValues || Options().bCrossSections);
    const CCmdUI ui = Update(TKGrCmd::StressAnalysis);
    EXPECT_TRUE(ui.m_enabled);
    EXPECT_EQ(ui.m_check, 1);
    // A second command turns the stress display off.
    Command(TKGrCmd::StressAnalysis);
    EXPECT_FALSE(Options().bStresses);
}

TEST_F(GrViewTest, MembersToDivideAreDividedAfterThePaintAsOneUndoStep)
{
    // A long member on a stiff foundation: its transfer relation loses
    // accuracy and the first-order state asks for it to be divided.
    CNode* far = d.AddNode(CantileverDocument::kLength + 60, 0);
    CCrossSection* section = d.sys.GetCrossSectionAt(d.sys.GetCrossSectionCount() - 1);
    CMaterial* material = d.sys.GetMaterialAt(d.sys.GetMaterialCount() - 1);
    // The new member runs 60 beyond the tip, with a foundation stiffness of 1e6 given twice in the
    // argument list.
    auto* m = new CMember(&d.sys, 1, "2", d.tip, far, section, section, material, 4, 1.0, CdPoint(), CdPoint(), true,
                          false, 0.0, true, 0, 1e6, 0, 0, 0.3, 0, 0, 1e6, 0, 0, 0.3, 0);
    d.sys.AddMember(m);
    // The test only goes on when the first-order status checked here holds.
    ASSERT_EQ(d.sys.GetSystemR1()->GetStatus(), 4);
    d.doc.ResetUndo();
    const UINT members = d.sys.GetMemberCount();
    view.ShowSystem(&d.sys, true);
    CRecordingBackend backend(2000, 2000);
    CDC dc(&backend);
    // The paint draws nothing and leaves the member count unchanged; the division is queued as
    // deferred work.
    view.DrawContents(&dc);
    EXPECT_TRUE(backend.Records().empty());
    EXPECT_EQ(d.sys.GetMemberCount(), members);   // the paint changed nothing
    EXPECT_TRUE(view.HasDeferredWork());
    // Running the deferred work adds members, and the undo count checked below is exactly 2.
    view.RunDeferredWork();
    EXPECT_GT(d.sys.GetMemberCount(), members);
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 2);
}

TEST_F(GrViewTest, GroupStatusTextsFollowTheEnvelopeSwitches)
{
    d.AddTipLoad(lc, 10.0);
    auto* sp = new CSPGroup(&d.sys, "Komb", 0);
    d.sys.AddSPGroup(sp);
    // The combination uses the load case group with factors 1.35 and 1.0, so its single entry
    // refers to the same results.
    sp->AddLCGroup(1.35, 1.0, d.Group(group));
    const int spIndex = d.sys.GetSPGroupCount() - 1;
    CRecordingBackend backend(2000, 2000);
    CDC dc(&backend);

    view.ShowLoadCaseGroup(&d.sys, group, true);
    view.DrawContents(&dc);
    // The group status text ends with one space, unlike the load case text above.
    EXPECT_EQ(view.GetLastStatusText(), "I:Valid results ");
    view.ShowLCGEntry(&d.sys, spIndex, 0, true);
    view.DrawContents(&dc);
    EXPECT_EQ(view.GetLastStatusText(), "I:Valid results ");
    Options().envelope1.bShow = false;
    // With the first-order envelope switched off, the combination status has no result part and is
    // a single space.
    view.ShowSPGroup(&d.sys, spIndex, true);
    view.DrawContents(&dc);
    EXPECT_EQ(view.GetLastStatusText(), " ");
}
