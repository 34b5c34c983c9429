// Editing the loads of a load case with the mouse, on the model side: the
// distance of a click along a member, and per mode what a click, a box and
// the right button do, with the dialogs scripted.

#include "LoadEditFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Absolute tolerance, as the snapped and clamped distances should come out exactly.
constexpr double kTol = 1e-12;

// ---- the distance of a click -------------------------------------------------------

struct SnapCase
{
    // Member length along x, number of parts, x of the click's foot, whether to snap, and the
    // distance ClickDistance must return.
    double length;
    int parts;
    double click;
    bool snap;
    double expected;
};

class ClickDistanceTest : public ::testing::TestWithParam<SnapCase>
{
};

TEST_P(ClickDistanceTest, FootOfThePerpendicularSnappedToTheDivisionPoints)
{
    const SnapCase c = GetParam();
    LoadEditFixture f;
    // The beam runs along x from 0, so the foot's x equals its distance along the member.
    CMember* m = f.Beam("1", 0.0, 0.0, c.length, 0.0, c.parts);
    // The click lies a little beside the member; its foot is at `click`.
    EXPECT_NEAR(ClickDistance(*m, CdPoint(c.click, 0.03), c.snap), c.expected, kTol);
}

// Snapping takes the nearest division point. 8 m in 5 parts gives points every 1.6 m: 2.5 goes to
// 3.2 (0.7 away, against 0.9 to 1.6) and 2.39 goes to 1.6 (0.79 against 0.81). 6 m in 4 parts
// gives 1.5 m steps, and 2.25, exactly halfway, goes to the higher point 3.0. 5 m in 2 parts sends
// 1.3 to 2.5 and 1.2 to 0. Unsnapped feet stay put, except beyond an end, where they are clamped
// to 0 or the length.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClickDistanceTest,
    ::testing::Values(SnapCase{8.0, 5, 2.5, true, 3.2}, SnapCase{8.0, 5, 2.39, true, 1.6},
                      SnapCase{8.0, 5, 7.9, true, 8.0}, SnapCase{6.0, 4, 2.2, true, 1.5},
                      SnapCase{6.0, 4, 2.25, true, 3.0}, SnapCase{5.0, 2, 1.3, true, 2.5},
                      SnapCase{5.0, 2, 1.2, true, 0.0}, SnapCase{6.0, 3, 2.8, true, 2.0},
                      SnapCase{6.0, 4, 2.2, false, 2.2}, SnapCase{6.0, 4, -0.04, false, 0.0},
                      SnapCase{6.0, 4, 6.04, false, 6.0}));

TEST(ClickDistance, FollowsAnInclinedMemberAndItsNearerEnd)
{
    LoadEditFixture f;
    CMember* m = f.Beam("1", 0.0, 0.0, 3.0, 4.0, 10); // length 5
    // A point on the perpendicular through the point at 2.5 m.
    const CdPoint mid = MemberPointAt(*m, 2.5);
    // The offset (0.4, −0.3) is perpendicular to the member direction (0.6, 0.8), since 0.4·0.6 −
    // 0.3·0.8 = 0, so the foot stays at 2.5.
    EXPECT_NEAR(ClickDistance(*m, CdPoint(mid.x + 0.4, mid.y - 0.3), false), 2.5, 1e-12);
    // Beyond the end node the end node is taken.
    EXPECT_NEAR(ClickDistance(*m, CdPoint(3.1, 4.1), false), 5.0, 1e-12);
}

// ---- loads at a point of a member, modes 11, 17 and 21 ---------------------------------

struct PointModeCase
{
    // The point mode under test and a function counting the loads that mode creates, so one test
    // body serves all three modes.
    EPointKind kind;
    int (*count)(const CLoadCase&);
};

int CountConML(const CLoadCase& lc)
{
    // Sums local and global lists, because a concentrated member load goes into one or the other
    // depending on the reference system.
    return lc.GetLConMLCount() + lc.GetGConMLCount();
}
int CountLack(const CLoadCase& lc)
{
    return lc.GetFLackMLCount();
}
int CountConMass(const CLoadCase& lc)
{
    return lc.GetConMassMLCount();
}

class PointModeTest : public ::testing::TestWithParam<PointModeCase>
{
};

TEST_P(PointModeTest, ClickPlacesSecondClickRemovesBoxSelectsClickOnSelectionRemovesAll)
{
    const PointModeCase c = GetParam();
    LoadEditFixture f;
    f.Beam("1", 0.0, 0.0, 6.0, 0.0, 6);
    CLoadEditor e = f.Editor();
    int steps = 0;
    // Each outcome's checkpoint flag is added to steps, counting the clicks that reported one.
    auto click = [&](double x, bool modifier = false)
    {
        const SLoadEditOutcome o =
            e.PointClick(c.kind, LoadEditFixture::Pick(x, 0.02), CdPoint(x, 0.02), modifier, true);
        steps += o.checkpoint;
        return o;
    };

    // On a 6 m member in 6 parts the click at 4.4 snaps to 4 m.
    EXPECT_TRUE(click(4.4).checkpoint);
    ASSERT_EQ(c.count(*f.lc), 1);
    EXPECT_TRUE(click(4.0).checkpoint); // the load sits at 4 m and is hit
    EXPECT_EQ(c.count(*f.lc), 0);
    // These snap to 1, 3 and 5 m. With the two clicks above, five outcomes have reported a
    // checkpoint.
    click(1.1);
    click(2.9);
    click(5.1);
    ASSERT_EQ(c.count(*f.lc), 3);
    EXPECT_EQ(steps, 5);

    // A box around the first two selects them; the press on one keeps it.
    EXPECT_TRUE(e.PointBox(c.kind, LoadEditFixture::Box(0.5, -1.0, 3.5, 1.0)).selection);
    EXPECT_FALSE(e.PointPress(c.kind, LoadEditFixture::Pick(1.0, 0.0), false).selection);
    // A modifier click on the third adds it to the selection.
    EXPECT_TRUE(click(5.0, true).selection);
    // A click on a selected one removes all three in one step.
    EXPECT_TRUE(click(3.0).checkpoint);
    EXPECT_EQ(c.count(*f.lc), 0);
    // Removing three selected loads reports a single checkpoint, taking steps from 5 to 6.
    EXPECT_EQ(steps, 6);
}

TEST_P(PointModeTest, ClickOffTheSelectionOnlyClearsItAndSameDistanceIsRefusedSilently)
{
    const PointModeCase c = GetParam();
    LoadEditFixture f;
    f.Beam("1", 0.0, 0.0, 6.0, 0.0, 6);
    CLoadEditor e = f.Editor();
    // One load at 2 m; the box from 1.5 to 2.5 then selects it.
    e.PointClick(c.kind, LoadEditFixture::Pick(2.0, 0.0), CdPoint(2.0, 0.0), false, true);
    e.PointBox(c.kind, LoadEditFixture::Box(1.5, -1.0, 2.5, 1.0));
    // The press in empty space clears the selection.
    EXPECT_TRUE(e.PointPress(c.kind, LoadEditFixture::Pick(4.0, 0.0), false).selection);
    // The selection is restored so the next click meets a selected load.
    e.PointBox(c.kind, LoadEditFixture::Box(1.5, -1.0, 2.5, 1.0));
    // A click on the member while a load is selected only deselects.
    const SLoadEditOutcome o =
        e.PointClick(c.kind, LoadEditFixture::Pick(4.0, 0.0), CdPoint(4.0, 0.0), false, true);
    EXPECT_TRUE(o.selection);
    // Only the selection changed: no checkpoint, and the load remains.
    EXPECT_FALSE(o.checkpoint);
    EXPECT_EQ(c.count(*f.lc), 1);
    // A snapped distance equal to that of the load, whose pick box misses
    // it, places nothing.
    const SLoadEditOutcome same =
        e.PointClick(c.kind, LoadEditFixture::Pick(2.3, 0.0, 0.1), CdPoint(2.3, 0.0), false, true);
    EXPECT_FALSE(same.checkpoint);
    EXPECT_EQ(c.count(*f.lc), 1);
}

// Each parameterised test runs for concentrated loads, lack of fit and concentrated masses, each
// with its own counter.
INSTANTIATE_TEST_SUITE_P(Modes, PointModeTest,
                         ::testing::Values(PointModeCase{EPointKind::conMemberLoad, CountConML},
                                           PointModeCase{EPointKind::lackOfFit, CountLack},
                                           PointModeCase{EPointKind::conMemberMass, CountConMass}));

TEST(PointMode, NewLoadsTakeTheDefaultsAndTheReferenceSystem)
{
    LoadEditFixture f;
    CMember* m = f.Beam("1", 0.0, 0.0, 6.0, 0.0, 6);
    CLoadEditor e = f.Editor();
    // The defaults are changed after the editor was made and still take effect at the click.
    f.defaults.conML[0] = 1.0;
    f.defaults.conML[1] = 12.0;
    // Direction 1 makes the click create a global load, counted by GetGConMLCount.
    f.defaults.conMLDirection = 1;
    e.PointClick(EPointKind::conMemberLoad, LoadEditFixture::Pick(4.4, 0.0), CdPoint(4.4, 0.0), false, true);
    ASSERT_EQ(f.lc->GetGConMLCount(), 1);
    CGConML* g = f.lc->GetGConMLPtr(0);
    EXPECT_EQ(g->GetObject(), m);
    // 4.4 snapped to 4 m. Fx and Fz come from conML[0] and conML[1], and the new load is not
    // selected.
    EXPECT_EQ(g->GetDist(), 4.0);
    EXPECT_EQ(g->GetFx(), 1.0);
    EXPECT_EQ(g->GetFz(), 12.0);
    EXPECT_FALSE(g->GetSelected());
    e.PointClick(EPointKind::lackOfFit, LoadEditFixture::Pick(2.0, 0.0), CdPoint(2.0, 0.0), false, false);
    ASSERT_EQ(f.lc->GetFLackMLCount(), 1);
    // A lack-of-fit click with the defaults untouched gives dPhi 1.0.
    EXPECT_EQ(f.lc->GetFLackMLPtr(0)->GetDPhi(), 1.0);
}

// ---- right button on concentrated member loads and masses --------------------------------

TEST(PointRight, NewLoadThroughTheDialogAndDuplicateReopensWithTypedValues)
{
    LoadEditFixture f;
    f.Beam("1", 0.0, 0.0, 6.0, 0.0, 6);
    CLoadEditor e = f.Editor();
    // A load at 2 m for the duplicate check below.
    e.PointClick(EPointKind::conMemberLoad, LoadEditFixture::Pick(2.0, 0.0), CdPoint(2.0, 0.0), false, true);
    // A right click at 3.3 m proposes a load there; the user types 2 m, the
    // place of the first load: the message, then the dialog again with 2 m
    // and Fz 7; the user moves it to 5 m.
    f.answers.push_back(LoadEditFixture::Ok(
        [](SLoadDialogData& d)
        {
            d.dist = 2.0;
            d.v[1] = 7.0;
        }));
    // Answers are taken in order from the front of the deque, so this one serves the reopened
    // dialog.
    f.answers.push_back(LoadEditFixture::Ok([](SLoadDialogData& d) { d.dist = 5.0; }));
    const SLoadEditOutcome o =
        e.PointRight(EPointKind::conMemberLoad, LoadEditFixture::Pick(3.3, 0.0), CdPoint(3.3, 0.0));
    EXPECT_TRUE(o.checkpoint);
    ASSERT_EQ(f.shown.size(), 2u);
    // The right-click dialog proposes the unsnapped 3.3, the default Fz 10, and kind 1, which here
    // yields a local load.
    EXPECT_NEAR(f.shown[0].dist, 3.3, 1e-12);
    EXPECT_EQ(f.shown[0].v[1], 10.0);
    EXPECT_EQ(f.shown[0].kind, 1);
    // After the message the dialog shows the values the user typed, not the defaults.
    EXPECT_EQ(f.shown[1].dist, 2.0);
    EXPECT_EQ(f.shown[1].v[1], 7.0);
    EXPECT_EQ(f.messages, std::vector<UINT>{LoadEditIds::kConLoadThere});
    ASSERT_EQ(f.lc->GetLConMLCount(), 2);
    EXPECT_EQ(f.lc->GetLConMLPtr(1)->GetDist(), 5.0);
    EXPECT_EQ(f.lc->GetLConMLPtr(1)->GetFz(), 7.0);
    // A single new load made through the dialog writes its Fz back to the defaults.
    EXPECT_EQ(f.defaults.conML[1], 7.0);
}

TEST(PointRight, SingleEditSwitchesTheReferenceSystemAndZeroRemoves)
{
    LoadEditFixture f;
    f.Beam("1", 0.0, 0.0, 6.0, 0.0, 6);
    CLoadEditor e = f.Editor();
    e.PointClick(EPointKind::conMemberLoad, LoadEditFixture::Pick(2.0, 0.0), CdPoint(2.0, 0.0), false, true);
    f.answers.push_back(LoadEditFixture::Ok(
        [](SLoadDialogData& d)
        {
            // Kind 0 moves the local load into the global list, with the typed name and Fx.
            d.kind = 0;
            d.v[0] = 3.0;
            d.name = "P";
        }));
    EXPECT_TRUE(e.PointRight(EPointKind::conMemberLoad, LoadEditFixture::Pick(2.0, 0.0), CdPoint(2.0, 0.0))
                    .checkpoint);
    EXPECT_EQ(f.lc->GetLConMLCount(), 0);
    ASSERT_EQ(f.lc->GetGConMLCount(), 1);
    EXPECT_EQ(*f.lc->GetGConMLPtr(0)->GetName(), CString("P"));
    EXPECT_EQ(f.lc->GetGConMLPtr(0)->GetFx(), 3.0);
    // The switch is stored as direction 1, the value that makes clicks create global loads.
    EXPECT_EQ(f.defaults.conMLDirection, 1);
    // All values 0: removed.
    f.answers.push_back(LoadEditFixture::Ok([](SLoadDialogData& d) { d.v[0] = d.v[1] = d.v[2] = 0.0; }));
    EXPECT_TRUE(e.PointRight(EPointKind::conMemberLoad, LoadEditFixture::Pick(2.0, 0.0), CdPoint(2.0, 0.0))
                    .checkpoint);
    EXPECT_EQ(f.lc->GetGConMLCount(), 0);
}

TEST(PointRight, SeveralLoadsKeepEmptyFieldsAndChangeKindTogether)
{
    LoadEditFixture f;
    f.Beam("1", 0.0, 0.0, 6.0, 0.0, 6);
    CLoadEditor e = f.Editor();
    for (double x : {1.0, 2.0, 3.0})
        e.PointClick(EPointKind::conMemberLoad, LoadEditFixture::Pick(x, 0.0), CdPoint(x, 0.0), false, true);
    // The first two loads get different Fx, so that field opens empty. Both keep Fz 10, so that
    // field opens filled.
    f.lc->GetLConMLPtr(0)->SetFx(1.0);
    f.lc->GetLConMLPtr(1)->SetFx(2.0);
    f.lc->GetLConMLPtr(2)->SetFz(0.0); // all zero: it will vanish after the edit
    // Only the first two are selected. The right click at 1 m hits a selected load, so one dialog
    // edits both.
    f.lc->GetLConMLPtr(0)->SetSelected(true);
    f.lc->GetLConMLPtr(1)->SetSelected(true);
    f.answers.push_back(LoadEditFixture::Ok(
        [](SLoadDialogData& d)
        {
            d.has[0] = false; // Fx left empty
            d.v[1] = 5.0;
            d.kind = 0;
            // kindChosen applies the picked kind to both loads together.
            d.kindChosen = true;
        }));
    EXPECT_TRUE(e.PointRight(EPointKind::conMemberLoad, LoadEditFixture::Pick(1.0, 0.0), CdPoint(1.0, 0.0))
                    .checkpoint);
    ASSERT_EQ(f.shown.size(), 1u);
    EXPECT_FALSE(f.shown[0].has[0]);
    EXPECT_TRUE(f.shown[0].has[1]);
    // Kind 1 is proposed for the two selected local loads.
    EXPECT_EQ(f.shown[0].kind, 1);
    // The unselected all-zero load at 3 m is gone too, and the two edited loads now sit in the
    // global list.
    EXPECT_EQ(f.lc->GetLConMLCount(), 0);
    ASSERT_EQ(f.lc->GetGConMLCount(), 2);
    // The empty Fx field keeps each load's own value, 1 and 2. Their sum is 3 whatever order they
    // were moved in.
    EXPECT_EQ(f.lc->GetGConMLPtr(0)->GetFx() + f.lc->GetGConMLPtr(1)->GetFx(), 3.0);
    EXPECT_EQ(f.lc->GetGConMLPtr(0)->GetFz(), 5.0);
    // The edited loads stay selected.
    EXPECT_TRUE(f.lc->GetGConMLPtr(1)->GetSelected());
    // The multi edit never changes the defaults.
    EXPECT_EQ(f.defaults.conML[1], 10.0);
}

TEST(PointRight, ConcentratedMassDuplicateAndNewAtTheMemberEnd)
{
    LoadEditFixture f;
    f.Beam("1", 0.0, 0.0, 5.0, 0.0, 2);
    CLoadEditor e = f.Editor();
    f.answers.push_back(LoadEditFixture::Ok(
        [](SLoadDialogData& d)
        {
            // endOfMember places the mass at the member end, 5 m, whatever distance the dialog
            // held.
            d.endOfMember = true;
            d.v[0] = 2.0;
        }));
    EXPECT_TRUE(e.PointRight(EPointKind::conMemberMass, LoadEditFixture::Pick(1.0, 0.0), CdPoint(1.0, 0.0))
                    .checkpoint);
    ASSERT_EQ(f.lc->GetConMassMLCount(), 1);
    EXPECT_EQ(f.lc->GetConMassMLPtr(0)->GetDist(), 5.0);
    EXPECT_EQ(f.defaults.conMass, 2.0);
    // A new mass typed onto the occupied end: message, dialog again, cancel.
    f.answers.push_back(LoadEditFixture::Ok([](SLoadDialogData& d) { d.dist = 5.0; }));
    // Cancel in the reopened dialog ends the right click with no new mass and no checkpoint.
    f.answers.push_back(LoadEditFixture::Cancel());
    EXPECT_FALSE(e.PointRight(EPointKind::conMemberMass, LoadEditFixture::Pick(1.0, 0.0), CdPoint(1.0, 0.0))
                     .checkpoint);
    EXPECT_EQ(f.messages, std::vector<UINT>{LoadEditIds::kConMassThere});
    EXPECT_EQ(f.lc->GetConMassMLCount(), 1);
}

// ---- node loads and node masses at hinges ---------------------------------------------------

struct HingeFixture : LoadEditFixture
{
    // a and c are the free ends, and h1 and h2 are the two coincident hinge nodes at x = 3.
    CNode* a = nullptr;
    CNode* h1 = nullptr;
    CNode* h2 = nullptr;
    CNode* c = nullptr;
    // Two members meeting at a hinge of two coincident nodes joined by a
    // linkage with the given restraints.
    HingeFixture(SupportRestraintKind x, SupportRestraintKind z, SupportRestraintKind phi)
    {
        a = b.Node("A", 0.0, 0.0);
        h1 = b.Node("H1", 3.0, 0.0);
        h2 = b.Node("H2", 3.0, 0.0);
        c = b.Node("C", 6.0, 0.0);
        b.Member("1", a, h1, cs, cs, mat);
        b.Member("2", h2, c, cs, cs, mat);
        // In the linkage, 1 holds a direction and 0 releases it, as the test names below use these
        // values.
        b.Linkage(h1, h2, x, z, phi);
    }
};

TEST(NodeMode, LinkageFreeInXSendsAForceToTheNodeDialog)
{
    HingeFixture f(0, 1, 0);
    CLoadEditor e = f.Editor();
    f.answers.push_back(LoadEditFixture::Ok([&](SLoadDialogData& d) { d.chosenNode = f.h2->GetIndex(); }));
    EXPECT_TRUE(e.NodeClick(ENodeKind::nodeLoad, LoadEditFixture::Pick(3.0, 0.0), false).checkpoint);
    // Only the node-load dialog opened. It listed h1 and h2 and proposed h1; the answer chose h2.
    ASSERT_EQ(f.dialogs, std::vector<UINT>{LoadEditIds::dlgConNL});
    EXPECT_EQ(f.shown[0].nodes, (std::vector<int>{f.h1->GetIndex(), f.h2->GetIndex()}));
    EXPECT_EQ(f.shown[0].chosenNode, f.h1->GetIndex());
    // Node names are shown while the dialog is open and hidden again afterwards.
    EXPECT_EQ(f.nodeNameCalls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(f.questions.empty());
    ASSERT_EQ(f.lc->GetConNLCount(), 1);
    EXPECT_EQ(f.lc->GetConNLPtr(0)->GetNode(), f.h2);
}

TEST(NodeMode, HingeFreeInRotationTakesAForceAtOnceAndAMomentThroughTheDialog)
{
    // Rigid in x and z, the hinge takes the default force on h1 at once, with no dialog.
    HingeFixture f(1, 1, 0);
    CLoadEditor e = f.Editor();
    EXPECT_TRUE(e.NodeClick(ENodeKind::nodeLoad, LoadEditFixture::Pick(3.0, 0.0), false).checkpoint);
    EXPECT_TRUE(f.dialogs.empty());
    ASSERT_EQ(f.lc->GetConNLCount(), 1);
    EXPECT_EQ(f.lc->GetConNLPtr(0)->GetNode(), f.h1);
    // The second click removes it; with a moment the dialog opens.
    e.NodeClick(ENodeKind::nodeLoad, LoadEditFixture::Pick(3.0, 0.0), false);
    EXPECT_EQ(f.lc->GetConNLCount(), 0);
    // With Fz 0 and a moment of 5 as last-used values, the click on this hinge, which releases
    // rotation, opens the dialog. Cancel leaves no load and no checkpoint.
    f.defaults.conNL[1] = 0.0;
    f.defaults.conNL[2] = 5.0;
    f.answers.push_back(LoadEditFixture::Cancel());
    EXPECT_FALSE(e.NodeClick(ENodeKind::nodeLoad, LoadEditFixture::Pick(3.0, 0.0), false).checkpoint);
    EXPECT_EQ(f.dialogs, std::vector<UINT>{LoadEditIds::dlgConNL});
    EXPECT_EQ(f.lc->GetConNLCount(), 0);
}

TEST(NodeMode, ChosenNodeIsTakenAmongThePointsNodesDespiteEqualNames)
{
    HingeFixture f(0, 1, 0);
    // An unrelated node earlier in the list carries the name of the hinge's
    // second node.
    f.a->SetName("H2");
    CLoadEditor e = f.Editor();
    // The answer picks h2 by index. a, now also named H2, comes earlier in the node list but is
    // not one of the clicked point's nodes.
    f.answers.push_back(LoadEditFixture::Ok([&](SLoadDialogData& d) { d.chosenNode = f.h2->GetIndex(); }));
    e.NodeClick(ENodeKind::nodeLoad, LoadEditFixture::Pick(3.0, 0.0), false);
    ASSERT_EQ(f.lc->GetConNLCount(), 1);
    EXPECT_EQ(f.lc->GetConNLPtr(0)->GetNode(), f.h2);
    // A choice outside the point falls back to the point's first node.
    f.answers.push_back(LoadEditFixture::Ok([&](SLoadDialogData& d) { d.chosenNode = f.a->GetIndex(); }));
    f.lc->GetConNLPtr(0)->SetSelected(false);
    e.NodeRight(ENodeKind::nodeLoad, LoadEditFixture::Pick(3.0, 0.0));
    ASSERT_EQ(f.lc->GetConNLCount(), 1);
    // a is not at the point, so the load falls back to h1.
    EXPECT_EQ(f.lc->GetConNLPtr(0)->GetNode(), f.h1);
}

TEST(NodeMode, QuestionOnlyAfterAPlacementOnSelectedNodes)
{
    // Runs once with only h1 selected and once with the free node c selected as well.
    for (const bool withFreeNode : {false, true})
    {
        HingeFixture f(0, 1, 0);
        f.h1->SetSelected(true);
        if (withFreeNode)
            f.c->SetSelected(true);
        CLoadEditor e = f.Editor();
        f.answers.push_back(LoadEditFixture::Ok());
        e.NodeClick(ENodeKind::nodeLoad, LoadEditFixture::Pick(3.0, 0.0), false);
        // The question appears only when the selection also holds a node away from the hinge. With
        // c there are two loads and one question; without it, one load and none.
        EXPECT_EQ(f.questions.size(), withFreeNode ? 1u : 0u);
        EXPECT_EQ(f.dialogs.size(), 1u);
        EXPECT_EQ(f.lc->GetConNLCount(), withFreeNode ? 2 : 1);
        // Both nodes of the hinge were selected together, the new loads too.
        EXPECT_TRUE(f.h2->GetSelected());
        for (int i = 0; i < f.lc->GetConNLCount(); ++i)
            EXPECT_TRUE(f.lc->GetConNLPtr(i)->GetSelected());
    }
}

TEST(NodeMode, MassAtAHingeRigidInXAndZGoesOntoTheFirstNode)
{
    // Rigid in x and z, the mass goes straight onto h1 with the default mass 1.0.
    HingeFixture f(1, 1, 0);
    CLoadEditor e = f.Editor();
    e.NodeClick(ENodeKind::nodeMass, LoadEditFixture::Pick(3.0, 0.0), false);
    ASSERT_EQ(f.lc->GetMassNLCount(), 1);
    EXPECT_EQ(f.lc->GetMassNLPtr(0)->GetNode(), f.h1);
    EXPECT_EQ(f.lc->GetMassNLPtr(0)->GetMass(), 1.0);
    // Free in z, the hinge needs the mass dialog, and the typed 2.5 becomes the default.
    HingeFixture g(1, 0, 1);
    CLoadEditor e2 = g.Editor();
    g.answers.push_back(LoadEditFixture::Ok([](SLoadDialogData& d) { d.v[0] = 2.5; }));
    e2.NodeClick(ENodeKind::nodeMass, LoadEditFixture::Pick(3.0, 0.0), false);
    EXPECT_EQ(g.dialogs, std::vector<UINT>{LoadEditIds::dlgNodeMass});
    ASSERT_EQ(g.lc->GetMassNLCount(), 1);
    EXPECT_EQ(g.defaults.nodeMass, 2.5);
}

TEST(NodeRight, SeveralLoadsOnSelectedNodesPlaceAndAskAndDropZeros)
{
    HingeFixture f(1, 1, 0);
    // a, c and h1 are selected, and the right click at a opens the multi dialog for all of them.
    f.a->SetSelected(true);
    f.c->SetSelected(true);
    f.h1->SetSelected(true);
    CLoadEditor e = f.Editor();
    // Only My: the free nodes take it, the hinge releasing rotation is asked.
    f.answers.push_back(LoadEditFixture::Ok(
        [](SLoadDialogData& d)
        {
            d.v[0] = 0.0;
            d.v[1] = 0.0;
            d.v[2] = 4.0;
        }));
    // The hinge releases rotation, so the question is asked and the single node dialog then puts
    // its moment on h2.
    f.answers.push_back(LoadEditFixture::Ok([&](SLoadDialogData& d) { d.chosenNode = f.h2->GetIndex(); }));
    EXPECT_TRUE(e.NodeRight(ENodeKind::nodeLoad, LoadEditFixture::Pick(0.0, 0.0)).checkpoint);
    EXPECT_EQ(f.dialogs, (std::vector<UINT>{LoadEditIds::dlgConNLMulti, LoadEditIds::dlgConNL}));
    EXPECT_EQ(f.questions, std::vector<UINT>{LoadEditIds::kHingeQuestion});
    ASSERT_EQ(f.lc->GetConNLCount(), 3);
    EXPECT_EQ(f.lc->GetConNLPtr(2)->GetNode(), f.h2);
    // All three last-used values 0 would leave Fz 10.
    f.defaults.conNL[0] = f.defaults.conNL[1] = f.defaults.conNL[2] = 0.0;
    // The answer clears My too. Every load is then zero and removed, and the all-zero last-used
    // values are replaced by Fz 10.
    f.answers.push_back(LoadEditFixture::Ok([](SLoadDialogData& d) { d.v[2] = 0.0; }));
    e.NodeRight(ENodeKind::nodeLoad, LoadEditFixture::Pick(0.0, 0.0));
    EXPECT_EQ(f.defaults.conNL[1], 10.0);
    EXPECT_EQ(f.lc->GetConNLCount(), 0);
}

TEST(NodeRight, EmptiedFieldsOverValuesThatWereAllZeroMakeNoNewLoads)
{
    HingeFixture f(1, 1, 0);
    // Two loads, on a and c, with Fx 1 and 2 and no Fz or My.
    f.lc->AddConNL(new CConNL(f.lc, 0, "", f.a, 1.0, 0.0, 0.0));
    f.lc->AddConNL(new CConNL(f.lc, 1, "", f.c, 2.0, 0.0, 0.0));
    f.lc->GetConNLPtr(0)->SetSelected(true);
    f.lc->GetConNLPtr(1)->SetSelected(true);
    f.h1->SetSelected(true);
    // With Fz at 0 as well, every last-used value is zero.
    f.defaults.conNL[1] = 0.0;
    CLoadEditor e = f.Editor();
    f.answers.push_back(
        LoadEditFixture::Ok([](SLoadDialogData& d) { d.has[0] = d.has[1] = d.has[2] = false; }));
    // All three fields were emptied, so no value changes, nothing is placed on the selected hinge,
    // and no checkpoint is reported.
    EXPECT_FALSE(e.NodeRight(ENodeKind::nodeLoad, LoadEditFixture::Pick(0.0, 0.0)).checkpoint);
    // Fx differs: its field opened empty over the last-used 0.
    ASSERT_EQ(f.shown.size(), 1u);
    EXPECT_FALSE(f.shown[0].has[0]);
    EXPECT_EQ(f.shown[0].v[0], 0.0);
    EXPECT_TRUE(f.shown[0].has[1]);
    // Both loads keep their Fx, and no second dialog opened for the hinge.
    ASSERT_EQ(f.lc->GetConNLCount(), 2);
    EXPECT_EQ(f.lc->GetConNLPtr(0)->GetFx(), 1.0);
    EXPECT_EQ(f.lc->GetConNLPtr(1)->GetFx(), 2.0);
    EXPECT_EQ(f.dialogs.size(), 1u);
    // Three last-used values of 0 leave Fz at 10.
    EXPECT_EQ(f.defaults.conNL[1], 10.0);
}

// ---- distributed member loads -----------------------------------------------------------------

TEST(TrapezMode, ClickCreatesTheWholeMemberLoadAndTooShortIsRefused)
{
    LoadEditFixture f;
    // A 2.5 m member, shorter than the a + c = 3 set below.
    CMember* m = f.Beam("1", 0.0, 0.0, 2.5, 0.0);
    CLoadEditor e = f.Editor();
    // A click places a global whole-member load with the default value 10 and angle π/2.
    e.TrapezClick(ETrapezKind::global, LoadEditFixture::Pick(1.0, 0.0), false);
    ASSERT_EQ(f.lc->GetGTrapezMLCount(), 1);
    CTrapezML* t = f.lc->GetGTrapezMLPtr(0);
    EXPECT_TRUE(t->IsWholeMember());
    EXPECT_EQ(t->GetF1(), 10.0);
    EXPECT_NEAR(t->GetAlphaY(), std::acos(0.0), 1e-15);
    // A second click hits the load and removes it.
    EXPECT_TRUE(e.TrapezClick(ETrapezKind::global, LoadEditFixture::Pick(1.0, 0.0), false).checkpoint);
    EXPECT_EQ(f.lc->GetGTrapezMLCount(), 0);
    // a + c longer than the unselected member: the mode's too-short message.
    for (const ETrapezKind k : {ETrapezKind::local, ETrapezKind::projected})
    {
        // Indices 5 and 7 of a kind's defaults hold a and c, here 2 m and 1 m.
        f.defaults.trapez[static_cast<int>(k)][5] = 2.0;
        f.defaults.trapez[static_cast<int>(k)][7] = 1.0;
        f.messages.clear();
        // Local and projected loads report different messages, neither with a checkpoint.
        EXPECT_FALSE(e.TrapezClick(k, LoadEditFixture::Pick(1.0, 0.0), false).checkpoint);
        EXPECT_EQ(f.messages, std::vector<UINT>{k == ETrapezKind::local ? LoadEditIds::kTooShortLocal
                                                                        : LoadEditIds::kTooShortOther});
    }
    EXPECT_EQ(f.lc->GetLTrapezMLCount() + f.lc->GetPTrapezMLCount(), 0);
    (void)m;
}

TEST(TrapezMode, SelectedMembersGetLoadsTogetherOrAMessage)
{
    LoadEditFixture f;
    CMember* m1 = f.Beam("1", 0.0, 0.0, 3.0, 0.0);
    CMember* m2 = f.Beam("2", 0.0, 2.0, 3.0, 2.0);
    CMember* m3 = f.Beam("3", 0.0, 4.0, 3.0, 4.0);
    CLoadEditor e = f.Editor();
    // m3 is loaded first, so the selection contains a member that already carries a load.
    e.TrapezClick(ETrapezKind::local, LoadEditFixture::Pick(1.0, 4.0), false);
    for (CMember* m : {m1, m2, m3})
        m->SetSelected(true);
    // One loaded member in the selection refuses the whole placement with kAlreadyOnMember.
    EXPECT_FALSE(
        e.TrapezClick(ETrapezKind::local, LoadEditFixture::Box(-1.0, -1.0, 4.0, 1.0), false).checkpoint);
    EXPECT_EQ(f.messages, std::vector<UINT>{LoadEditIds::kAlreadyOnMember});
    f.lc->RemoveLTrapezML(0);
    EXPECT_TRUE(
        e.TrapezClick(ETrapezKind::local, LoadEditFixture::Box(-1.0, -1.0, 4.0, 1.0), false).checkpoint);
    // With that load removed, all three members get a load, each selected.
    ASSERT_EQ(f.lc->GetLTrapezMLCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(f.lc->GetLTrapezMLPtr(i)->GetSelected());
    // a = 2, c = 1 on 3 m members: loaded length 0 passes.
    for (int i = 2; i >= 0; --i)
        f.lc->RemoveLTrapezML(i);
    // a = 2 and c = 1 on 3 m members leave 0 m loaded, and a + c equal to the length is accepted.
    f.defaults.trapez[0][5] = 2.0;
    f.defaults.trapez[0][7] = 1.0;
    EXPECT_TRUE(
        e.TrapezClick(ETrapezKind::local, LoadEditFixture::Box(-1.0, -1.0, 4.0, 1.0), false).checkpoint);
    EXPECT_EQ(f.lc->GetLTrapezMLPtr(0)->GetL1(), 0.0);
}

TEST(TrapezMode, BoxCrossingOrEnclosing)
{
    LoadEditFixture f;
    CMember* m = f.Beam("1", 0.0, 0.0, 4.0, 0.0);
    CLoadEditor e = f.Editor();
    // The box from x 1 to 5 crosses the 0 to 4 m member but does not enclose it.
    const CdRect box = LoadEditFixture::Box(1.0, -1.0, 5.0, 1.0);
    // With false this crossing box selects nothing; with true it selects the member.
    EXPECT_FALSE(e.TrapezBox(ETrapezKind::local, box, false).selection);
    EXPECT_TRUE(e.TrapezBox(ETrapezKind::local, box, true).selection);
    EXPECT_TRUE(m->GetSelected());
}

TEST(TrapezRight, TouchingStretchesOverlapAndTheDialogComesBackWithTheTypedValues)
{
    LoadEditFixture f;
    f.Beam("1", 0.0, 0.0, 6.0, 0.0);
    CLoadEditor e = f.Editor();
    // A global load from 0 to 2 m.
    f.answers.push_back(LoadEditFixture::Ok(
        [](SLoadDialogData& d)
        {
            d.dist = 0.0;
            d.v[6] = 2.0;
        }));
    EXPECT_TRUE(
        e.TrapezRight(ETrapezKind::global, LoadEditFixture::Pick(5.0, 0.0), CdPoint(5.0, 0.0)).checkpoint);
    ASSERT_EQ(f.shown.size(), 1u);
    // The right click at 5 m proposes distance 5, angle 90 and length 1. The answer turns this
    // into a global load from 0 over 2 m.
    EXPECT_DOUBLE_EQ(f.shown[0].v[4], 90.0);
    EXPECT_EQ(f.shown[0].v[6], 1.0);
    EXPECT_NEAR(f.shown[0].dist, 5.0, 1e-12);
    // A second at dL 2 touches it: message and the dialog again with dL 2.
    f.answers.push_back(LoadEditFixture::Ok(
        [](SLoadDialogData& d)
        {
            d.dist = 2.0;
            d.v[0] = 3.0;
        }));
    f.answers.push_back(LoadEditFixture::Ok([](SLoadDialogData& d) { d.dist = 2.5; }));
    EXPECT_TRUE(
        e.TrapezRight(ETrapezKind::global, LoadEditFixture::Pick(5.0, 0.0), CdPoint(5.0, 0.0)).checkpoint);
    EXPECT_EQ(f.messages, std::vector<UINT>{LoadEditIds::kLoadExists});
    ASSERT_EQ(f.shown.size(), 3u);
    // The reopened dialog shows the typed dL 2 and first value 3 before the user moves the load to
    // 2.5.
    EXPECT_EQ(f.shown[2].dist, 2.0);
    EXPECT_EQ(f.shown[2].v[0], 3.0);
    ASSERT_EQ(f.lc->GetGTrapezMLCount(), 2);
    EXPECT_EQ(f.lc->GetGTrapezMLPtr(1)->GetDist(), 2.5);
    // A local load at 2 m is accepted: only loads of the kind count.
    EXPECT_FALSE(e.TrapezOverlaps(ETrapezKind::local, 0, 2.0, 3.0, -1));
    EXPECT_TRUE(e.TrapezOverlaps(ETrapezKind::global, 0, 2.0, 2.0, -1));
}

TEST(TrapezRight, SingleEditToTheWholeMemberAndUnchangedValuesTakeNoStep)
{
    LoadEditFixture f;
    f.Beam("1", 0.0, 0.0, 6.0, 0.0);
    CLoadEditor e = f.Editor();
    f.answers.push_back(LoadEditFixture::Ok([](SLoadDialogData& d) { d.dist = 1.0; }));
    e.TrapezRight(ETrapezKind::local, LoadEditFixture::Pick(1.0, 0.0), CdPoint(1.0, 0.0));
    ASSERT_EQ(f.lc->GetLTrapezMLCount(), 1);
    f.answers.push_back(LoadEditFixture::Ok());
    // Confirming the dialog unchanged reports no checkpoint.
    EXPECT_FALSE(
        e.TrapezRight(ETrapezKind::local, LoadEditFixture::Pick(1.5, 0.0), CdPoint(1.5, 0.0)).checkpoint);
    f.answers.push_back(LoadEditFixture::Ok(
        [](SLoadDialogData& d)
        {
            // dL 0 with length 6 on a 6 m member is stored as a whole-member load.
            d.dist = 0.0;
            d.v[6] = 6.0;
        }));
    EXPECT_TRUE(
        e.TrapezRight(ETrapezKind::local, LoadEditFixture::Pick(1.5, 0.0), CdPoint(1.5, 0.0)).checkpoint);
    EXPECT_TRUE(f.lc->GetLTrapezMLPtr(0)->IsWholeMember());
}

// ---- distributed masses, temperature, lack of fit, settlement --------------------------------------

TEST(MemberMassMode, ClickAddsAndRemovesAndSelectionGetsMassesTogether)
{
    LoadEditFixture f;
    CMember* m1 = f.Beam("1", 0.0, 0.0, 3.0, 0.0);
    CMember* m2 = f.Beam("2", 0.0, 2.0, 3.0, 2.0);
    CLoadEditor e = f.Editor();
    // Clicks toggle: the first adds a mass, and the second on the same member removes it.
    EXPECT_TRUE(e.MemberMassClick(LoadEditFixture::Pick(1.0, 0.0)).checkpoint);
    EXPECT_EQ(f.lc->GetMassMLCount(), 1);
    EXPECT_TRUE(e.MemberMassClick(LoadEditFixture::Pick(1.0, 0.0)).checkpoint);
    EXPECT_EQ(f.lc->GetMassMLCount(), 0);
    m1->SetSelected(true);
    m2->SetSelected(true);
    // With both members selected, a click on one without a mass gives masses to both. The next
    // click, on a member with a mass, removes both.
    e.MemberMassClick(LoadEditFixture::Pick(1.0, 0.0));
    EXPECT_EQ(f.lc->GetMassMLCount(), 2);
    e.MemberMassClick(LoadEditFixture::Pick(1.0, 2.0));
    EXPECT_EQ(f.lc->GetMassMLCount(), 0);
    // Right button on the selection: a mass typed once goes onto both.
    f.answers.push_back(LoadEditFixture::Ok([](SLoadDialogData& d) { d.v[0] = 0.8; }));
    // One dialog on the selection puts its 0.8 onto both members and into the defaults.
    e.MemberMassRight(LoadEditFixture::Pick(1.0, 2.0));
    ASSERT_EQ(f.lc->GetMassMLCount(), 2);
    EXPECT_EQ(f.lc->GetMassMLPtr(1)->GetMass(), 0.8);
    EXPECT_EQ(f.defaults.memberMass, 0.8);
}

TEST(TemperatureMode, ClickTogglesAndSelectedMembersAreReplaced)
{
    LoadEditFixture f;
    CMember* m1 = f.Beam("1", 0.0, 0.0, 3.0, 0.0);
    CMember* m2 = f.Beam("2", 0.0, 2.0, 3.0, 2.0);
    CLoadEditor e = f.Editor();
    e.TempClick(LoadEditFixture::Pick(1.0, 0.0));
    ASSERT_EQ(f.lc->GetTempMLCount(), 1);
    // A click places the default temperature, 20.
    EXPECT_EQ(f.lc->GetTempMLPtr(0)->GetT(), 20.0);
    // Set to 5 so the replacement below is visible.
    f.lc->GetTempMLPtr(0)->SetT(5.0);
    m1->SetSelected(true);
    m2->SetSelected(true);
    // On a selected member without a load: all selected replaced.
    e.TempClick(LoadEditFixture::Pick(1.0, 2.0));
    ASSERT_EQ(f.lc->GetTempMLCount(), 2);
    // m1's old load is replaced with the default 20, not kept at 5.
    EXPECT_EQ(f.lc->GetTempMLPtr(0)->GetT(), 20.0);
    EXPECT_EQ(f.lc->GetTempMLPtr(1)->GetT(), 20.0);
    // A click on a selected member that now has a load removes the loads of all selected members.
    e.TempClick(LoadEditFixture::Pick(1.0, 2.0));
    EXPECT_EQ(f.lc->GetTempMLCount(), 0);
}

TEST(LackOfFitRight, SeveralLoadsTakeAllThreeValuesOrGoTogether)
{
    LoadEditFixture f;
    // 6 m in 3 parts gives division points at 0, 2, 4 and 6 m.
    f.Beam("1", 0.0, 0.0, 6.0, 0.0, 3);
    CLoadEditor e = f.Editor();
    e.PointClick(EPointKind::lackOfFit, LoadEditFixture::Pick(2.0, 0.0), CdPoint(2.0, 0.0), false, true);
    e.PointClick(EPointKind::lackOfFit, LoadEditFixture::Pick(4.0, 0.0), CdPoint(4.0, 0.0), false, true);
    // The box from −1 to 7 selects both loads.
    e.PointBox(EPointKind::lackOfFit, LoadEditFixture::Box(-1.0, -1.0, 7.0, 1.0));
    f.answers.push_back(LoadEditFixture::Ok(
        [](SLoadDialogData& d)
        {
            d.v[0] = 0.01;
            d.v[2] = 0.0;
        }));
    EXPECT_TRUE(
        e.PointRight(EPointKind::lackOfFit, LoadEditFixture::Pick(2.0, 0.0), CdPoint(2.0, 0.0)).checkpoint);
    // The second load also took dX 0.01 and dPhi 0, and the dX became the default.
    EXPECT_EQ(f.lc->GetFLackMLPtr(1)->GetDX(), 0.01);
    EXPECT_EQ(f.lc->GetFLackMLPtr(1)->GetDPhi(), 0.0);
    EXPECT_EQ(f.defaults.lack[0], 0.01);
    // All three values zero removes both loads.
    f.answers.push_back(LoadEditFixture::Ok([](SLoadDialogData& d) { d.v[0] = d.v[1] = d.v[2] = 0.0; }));
    e.PointRight(EPointKind::lackOfFit, LoadEditFixture::Pick(2.0, 0.0), CdPoint(2.0, 0.0));
    EXPECT_EQ(f.lc->GetFLackMLCount(), 0);
}

TEST(SettlementMode, ClickAddsAtOnceOrThroughTheDialogByTheRestraints)
{
    LoadEditFixture f;
    CMember* m = f.Beam("1", 0.0, 0.0, 5.0, 0.0);
    CSupport* fixedZ = f.b.Support("A", f.sys.GetNodeAt(0));
    // Restraints x 1, z 0, phi 0: only x is held at the second node.
    auto* freeZ = new CSupport(&f.sys, 1, "B", f.sys.GetNodeAt(1), 1, 0, 0, 0.0, 0.0, 0.0, 0.0);
    f.sys.AddSupport(freeZ);
    CLoadEditor e = f.Editor();
    // The builder's support at the first node takes a settlement at once, with dZ 0.05 and no
    // dialog.
    EXPECT_TRUE(e.SettleClick(LoadEditFixture::Pick(0.0, 0.0), false).checkpoint);
    ASSERT_EQ(f.lc->GetSuppSettlementSLCount(), 1);
    EXPECT_EQ(f.lc->GetSuppSettlementSLPtr(0)->GetDZ(), 0.05);
    EXPECT_TRUE(f.dialogs.empty());
    f.answers.push_back(LoadEditFixture::Ok([](SLoadDialogData& d) { d.v[0] = 0.02; }));
    // This support leaves z free, so the dialog opens with the z field disabled. The typed dX 0.02
    // is stored, and dZ stays 0.
    e.SettleClick(LoadEditFixture::Pick(5.0, 0.0), false);
    ASSERT_EQ(f.dialogs, std::vector<UINT>{LoadEditIds::dlgSettle});
    EXPECT_FALSE(f.shown[0].enable[1]);
    ASSERT_EQ(f.lc->GetSuppSettlementSLCount(), 2);
    EXPECT_EQ(f.lc->GetSuppSettlementSLPtr(1)->GetDZ(), 0.0);
    EXPECT_EQ(f.lc->GetSuppSettlementSLPtr(1)->GetDX(), 0.02);
    // Both selected: only X is fixed in both, so only X is offered; the
    // two settlements differ in X, so the field starts empty.
    fixedZ->SetSelected(true);
    freeZ->SetSelected(true);
    f.answers.push_back(LoadEditFixture::Ok(
        [](SLoadDialogData& d)
        {
            d.v[0] = 0.03;
            d.has[0] = true;
        }));
    // With both supports selected, the dialog offers x only and opens empty because dX differs.
    // The typed 0.03 goes onto both; the first keeps its dZ 0.05 and its selection.
    e.SettleRight(LoadEditFixture::Pick(0.0, 0.0));
    EXPECT_FALSE(f.shown.back().enable[1]);
    EXPECT_FALSE(f.shown.back().has[0]);
    EXPECT_EQ(f.lc->GetSuppSettlementSLPtr(0)->GetDX(), 0.03);
    EXPECT_EQ(f.lc->GetSuppSettlementSLPtr(1)->GetDX(), 0.03);
    EXPECT_EQ(f.lc->GetSuppSettlementSLPtr(0)->GetDZ(), 0.05);
    EXPECT_TRUE(f.lc->GetSuppSettlementSLPtr(0)->GetSelected());
    (void)m;
}

} // namespace
