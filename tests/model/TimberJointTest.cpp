// The timber joint object: where its members meet, the input it takes from
// them, when it recalculates, and which springs it gives the analysis. The
// calculation itself is a stand-in here that records its runs.

#include "TimberJointFixture.h"

#include "model/IQTimberJointCalculation.h"
#include "model/MemberSprings.h"
#include "model/TimberJoint.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
// Absolute tolerance for values derived from the fixture geometry. Those values are exact apart
// from rounding; for example, a section width of 0.12 reads back as 12.0 in the joint data.
constexpr double kTol = 1e-12;
// Converts degrees to radians, since joint angles are held in radians; 45 degrees is 45 * kDeg,
// about 0.7854.
constexpr double kDeg = TimberJointFixture::kPi / 180.0;

// Records each run; type 0 writes N stiffness only, type 1 all three; a
// preset error stops the run before any stiffness, as the real ones do.
class CRecordingCalculation : public IQTimberJointCalculation
{
public:
    // Returns true even when it sets an error. The tests therefore rely on the joint reading the
    // error code, not this return value, to refuse springs after a failed run.
    bool Calculate(int jointType, CTimberJointData& data, CTimberJointR1& results, bool fullValue) override
    {
        ++runs;
        lastType = jointType;
        lastFullValue = fullValue;
        lastAngle = data.GetAngle();
        // Written on every run, so a zero here also clears the code left by an earlier failed run.
        results.SetErrorCode(stopWithError);
        if (stopWithError != 0)
            return true;
        // With no preset value, the N stiffness is 1000 times the run count: 1000 on the first
        // run, 2000 on the second. This shows which run produced the results.
        results.SetStiffnessN(stiffnessN >= 0.0 ? stiffnessN : 1000.0 * runs);
        // Only type 1 writes Q and M. After a type 0 run the type change test expects both to read
        // 0.
        if (jointType == 1)
        {
            results.SetStiffnessQ(stiffnessQ);
            results.SetStiffnessM(stiffnessM);
        }
        return true;
    }

    double stiffnessN = -1.0; // negative: 1000 per run, so runs can be told apart
    double stiffnessQ = 2000.0;
    double stiffnessM = 300.0;

    int runs = 0;
    int lastType = -1;
    bool lastFullValue = false;
    // The angle passed to the last run, in radians; it stays at -1 until the first run.
    double lastAngle = -1.0;
    int stopWithError = 0;
};

// Combines the gtest fixture with the two-member structure, so each test gets fresh nodes, members
// and owner.
class TimberJointTest : public ::testing::Test, public TimberJointFixture
{
protected:
    // Registers the recorder through the free setter. TearDown resets it to null because calc is
    // destroyed together with the test object.
    void SetUp() override { SetTimberJointCalculation(&calc); }
    void TearDown() override { SetTimberJointCalculation(nullptr); }

    // Builds joint index 0 of the given type between member 1 and member 2. Which ends meet
    // depends on the nodes the test joined before calling this.
    CTimberJoint MakeJoint(int type = 1) { return CTimberJoint(&owner, 0, type, member1.get(), member2.get()); }

    CRecordingCalculation calc;
};
} // namespace

TEST(TimberJointRecords, NewRecordsHoldTheirDefaults)
{
    CTimberJointData d;
    EXPECT_EQ(d.GetPieces1(), CTimberJointData::kOnePiece);
    EXPECT_EQ(d.GetPieces2(), CTimberJointData::kTwoPiece);
    EXPECT_DOUBLE_EQ(d.GetDiameter(), 12.0);
    EXPECT_TRUE(d.IsCircleLayout());
    EXPECT_EQ(d.GetOuterCount(), 8);
    EXPECT_EQ(d.GetInnerCount(), 0);
    EXPECT_DOUBLE_EQ(d.GetOuterRadius(), 30.0);
    EXPECT_EQ(d.GetRows(), 1);
    EXPECT_EQ(d.GetColumns(), 3);
    EXPECT_FALSE(d.HasPlate());
    EXPECT_EQ(d.GetAngle(), 0.0);
    EXPECT_EQ(d.GetWidth2(), 0.0);
    EXPECT_EQ(d.GetN(), 0.0);
    // All four text fields start as the string "0".
    for (const CString& s : {d.GetMaterialName1(), d.GetMaterialName2(), d.GetMaterialQuality1(),
                             d.GetMaterialQuality2()})
        EXPECT_STREQ(s.GetString(), "0");

    CTimberJointR1 r;
    EXPECT_EQ(r.GetErrorCode(), 0);
    EXPECT_EQ(r.GetStiffnessN(), 0.0);
    EXPECT_EQ(r.GetStiffnessQ(), 0.0);
    EXPECT_EQ(r.GetStiffnessM(), 0.0);
    EXPECT_EQ(r.GetDowelPositions()->GetRows(), 0u);
    // A new results stamp differs from a new data stamp because each stamp takes its own counter
    // value, so fresh results never count as current.
    EXPECT_FALSE(r.GetStamp()->IsEqual(*d.GetStamp()));
}

TEST(TimberJointRecords, PlateReplacesMemberTwoAndAbsoluteAngleFollowsTheAngle)
{
    CTimberJointData d;
    d.SetWidth2(12.0);
    d.SetHeight2(20.0);
    d.SetPlateWidth(3.0);
    d.SetPlateHeight(25.0);
    EXPECT_EQ(d.GetWidth2(), 12.0);
    EXPECT_EQ(d.GetHeight2(), 20.0);
    // With the plate on, width 2 and height 2 read the plate's 3 x 25 instead of the stored 12 x
    // 20.
    d.SetPlate(true);
    EXPECT_EQ(d.GetWidth2(), 3.0);
    EXPECT_EQ(d.GetHeight2(), 25.0);

    d.SetAngle(-0.5);
    // The absolute angle is the magnitude, so -0.5 reads as 0.5.
    EXPECT_EQ(d.GetAbsAngle(), 0.5);
}

TEST(TimberJointFold, AngleBetweenMembersLiesFromZeroToRightAngle)
{
    struct Case
    {
        double a1, a2, expected;
    };
    // The expected values follow the difference taken modulo 180 degrees, then the smaller of that
    // and its supplement. {170, 0}: 170 gives 10. {179, -179}: 358 becomes 178, which gives 2.
    // {-170, 100}: 270 becomes 90, which stays 90.
    const Case cases[] = {
        {100, 10, 90},  {170, 0, 10},   {0, 170, 10},   // a negative difference folds like its magnitude
        {10, 100, 90},  {45, 0, 45},    {0, -45, 45},   {90, -90, 0},
        {179, -179, 2}, {-170, 100, 90}, {30, 30, 0},   {-120, 30, 30},
    };
    for (const Case& c : cases)
    {
        const double folded = CTimberJoint::FoldAngle(c.a1 * kDeg, c.a2 * kDeg);
        EXPECT_NEAR(folded, c.expected * kDeg, 1e-12) << c.a1 << " and " << c.a2;
        EXPECT_GE(folded, 0.0);
        EXPECT_LE(folded, TimberJointFixture::kPi / 2.0 + 1e-15);
    }
}

TEST_F(TimberJointTest, EndToStartJointTakesMemberOneEndAndMemberTwoStart)
{
    // Node 1 (end of member 1) and node 2 (start of member 2) share a connection point. So the
    // joint node is n1, and the sections are member 1's end (1) and member 2's start (2).
    owner.Join(1, 2);
    CTimberJoint joint = MakeJoint();
    EXPECT_EQ(joint.GetJointNode(), static_cast<IQNode*>(&n1));
    int id1 = -1, id2 = -1;
    EXPECT_TRUE(joint.GetJointCrossSections(id1, id2));
    EXPECT_EQ(id1, 1);
    EXPECT_EQ(id2, 2);

    const CTimberJointData* d = joint.GetJointData();
    EXPECT_EQ(d->GetAngle1(), 0.0);
    EXPECT_NEAR(d->GetAngle(), 45.0 * kDeg, kTol); // member 2 rises at 45 degrees
    EXPECT_NEAR(d->GetWidth1(), 12.0, kTol);
    EXPECT_NEAR(d->GetHeight1(), 18.0, kTol); // member 1's end section
    EXPECT_NEAR(d->GetWidth2(), 12.0, kTol);
    EXPECT_NEAR(d->GetHeight2(), 20.0, kTol);
    EXPECT_STREQ(d->GetMaterialName1().GetString(), "Nadelholz");
    EXPECT_STREQ(d->GetMaterialQuality2().GetString(), "MS7");
}

TEST_F(TimberJointTest, MeetingEndsAreTestedInOrderAndNoMeetingFallsBackToStarts)
{
    {
        // Join(0, 3) maps node 3 onto node 0's connection point, so member 1's start meets member
        // 2's end.
        owner.Join(0, 3); // start of member 1 with end of member 2
        CTimberJoint joint = MakeJoint();
        int id1 = -1, id2 = -1;
        EXPECT_TRUE(joint.GetJointCrossSections(id1, id2));
        EXPECT_EQ(joint.GetJointNode(), static_cast<IQNode*>(&n0));
        EXPECT_EQ(id1, 0);
        EXPECT_EQ(id2, 3);
    }
    // This second fixture has no Join. n1 and n2 share coordinates but not a connection point, so
    // the members do not meet. The joint still reports node n0 and the start sections 0 and 2, but
    // returns false.
    TimberJointFixture apart;
    CTimberJoint joint(&apart.owner, 0, 1, apart.member1.get(), apart.member2.get());
    int id1 = -1, id2 = -1;
    EXPECT_FALSE(joint.GetJointCrossSections(id1, id2));
    EXPECT_EQ(id1, 0);
    EXPECT_EQ(id2, 2);
    EXPECT_EQ(joint.GetJointNode(), static_cast<IQNode*>(&apart.n0));
    MemberSprings springs;
    EXPECT_FALSE(joint.ApplyEndSprings(springs)); // members that do not meet give no springs
    EXPECT_EQ(springs.axialStart, MemberSprings::kNoJoint);
}

TEST_F(TimberJointTest, ResultsAreCalculatedOnceUntilTheStructureChanges)
{
    owner.Join(1, 2);
    CTimberJoint joint = MakeJoint();
    // Set after construction and read by the joint when it calculates, then passed on to the
    // calculation.
    owner.m_fullValue = false;
    joint.GetResults();
    joint.GetResults();
    EXPECT_EQ(calc.runs, 1);
    EXPECT_FALSE(calc.lastFullValue);
    // After a run the results stamp equals the model stamp, which lets a later request see that
    // nothing has changed.
    EXPECT_TRUE(joint.GetResults()->GetStamp()->IsEqual(owner.GetModelStamp()));

    // Turning member 2 to the vertical notifies the structure; the next
    // request refreshes the angle from the members before it calculates.
    n3.SetX(4.0);
    // With n3 at x = 4, member 2 runs from (4, 0) to (4, -3), straight down, which is 90 degrees
    // against the horizontal member 1.
    joint.GetResults();
    EXPECT_EQ(calc.runs, 2);
    EXPECT_NEAR(calc.lastAngle, 90.0 * kDeg, kTol);
}

TEST_F(TimberJointTest, SetJointDataCopiesEveryFieldAndOutdatesTheResults)
{
    owner.Join(1, 2);
    CTimberJoint joint = MakeJoint();
    joint.GetResults();
    // Counts the notifications so far, so exactly one more can be checked after SetJointData.
    const int notified = owner.m_modifiedCount;

    CTimberJointData in;
    in.SetPieces1(2);
    in.SetPieces2(1);
    in.SetCircleLayout(false);
    in.SetEvenSpacing1(true);
    in.SetEvenSpacing2(true);
    in.SetDiameter(16.0);
    in.SetRows(2);
    in.SetColumns(4);
    in.SetOuterCount(6);
    in.SetInnerCount(3);
    in.SetOuterRadius(25.0);
    in.SetInnerRadius(12.0);
    in.SetPlate(true);
    in.SetPlateWidth(2.0);
    in.SetPlateHeight(30.0);
    in.SetN(-12.5);
    in.SetM(3.25);
    in.SetQ(7.5);
    // Copies the input into the joint's data and notifies the owner once. The member-derived
    // fields are taken from the members again rather than from the input.
    joint.SetJointData(in);

    EXPECT_EQ(owner.m_modifiedCount, notified + 1);
    const CTimberJointData* d = joint.GetJointData();
    EXPECT_EQ(d->GetPieces1(), 2);
    EXPECT_EQ(d->GetPieces2(), 1);
    EXPECT_FALSE(d->IsCircleLayout());
    EXPECT_TRUE(d->IsEvenSpacing1());
    EXPECT_TRUE(d->IsEvenSpacing2());
    EXPECT_EQ(d->GetDiameter(), 16.0);
    EXPECT_EQ(d->GetRows(), 2);
    EXPECT_EQ(d->GetColumns(), 4);
    EXPECT_EQ(d->GetOuterCount(), 6);
    EXPECT_EQ(d->GetInnerCount(), 3);
    EXPECT_EQ(d->GetOuterRadius(), 25.0);
    EXPECT_EQ(d->GetInnerRadius(), 12.0);
    EXPECT_TRUE(d->HasPlate());
    // The plate is on, so width 2 and height 2 show the plate's 2 x 30.
    EXPECT_EQ(d->GetWidth2(), 2.0);
    EXPECT_EQ(d->GetHeight2(), 30.0);
    EXPECT_NEAR(d->GetMemberHeight2(), 20.0, kTol); // refreshed from member 2
    EXPECT_EQ(d->GetN(), -12.5);
    EXPECT_EQ(d->GetM(), 3.25);
    EXPECT_EQ(d->GetQ(), 7.5);

    joint.GetResults();
    // SetModified touched the model stamp, so the next request runs the calculation again.
    EXPECT_EQ(calc.runs, 2);
}

TEST_F(TimberJointTest, SpringsGoToMemberOneAtTheJointEnd)
{
    owner.Join(1, 2);
    CTimberJoint joint = MakeJoint(1);
    MemberSprings springs;
    ASSERT_TRUE(joint.ApplyEndSprings(springs));
    // 1000 is the recorder's first-run N; type 1 also gives Q 2000 and M 300. All three land on
    // the end side because the joint sits at member 1's end node.
    EXPECT_EQ(springs.axialEnd, 1000.0);
    EXPECT_EQ(springs.transverseEnd, 2000.0);
    EXPECT_EQ(springs.rotationalEnd, 300.0);
    EXPECT_EQ(springs.axialStart, MemberSprings::kNoJoint);
    EXPECT_EQ(springs.rotationalStart, MemberSprings::kNoJoint);
}

// A stiffness the calculation computes as 0 is a connection without
// stiffness in that direction (a release), never a rigid one; a direction the
// joint type does not compute stays rigid.
TEST_F(TimberJointTest, ComputedZeroStiffnessIsARelease)
{
    struct Case
    {
        int type;
        double n, q, m;
        double axial, transverse, rotational;
    };
    // Each row gives the recorder's N, Q and M and the end springs expected. For example, the
    // first row's M of 0 becomes a rotational spring of 0, not kNoJoint.
    const Case cases[] = {
        {1, 1500.0, 2000.0, 0.0, 1500.0, 2000.0, 0.0},
        {1, 1500.0, 0.0, 300.0, 1500.0, 0.0, 300.0},
        {1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
        {0, 0.0, 2000.0, 300.0, 0.0, MemberSprings::kNoJoint, MemberSprings::kNoJoint},
    };
    owner.Join(1, 2);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " N " << c.n << " Q " << c.q << " M " << c.m);
        calc.stiffnessN = c.n;
        calc.stiffnessQ = c.q;
        calc.stiffnessM = c.m;
        // A new joint for each case, so each case runs the recorder with its own values instead of
        // reusing the previous results.
        CTimberJoint joint = MakeJoint(c.type);
        MemberSprings springs;
        ASSERT_TRUE(joint.ApplyEndSprings(springs));
        EXPECT_EQ(springs.axialEnd, c.axial);
        EXPECT_EQ(springs.transverseEnd, c.transverse);
        EXPECT_EQ(springs.rotationalEnd, c.rotational);
        EXPECT_EQ(springs.axialStart, MemberSprings::kNoJoint);
    }
}

TEST_F(TimberJointTest, ChangeOfTypeLeavesNoStiffnessOfTheOldType)
{
    // Node 0 with node 2 puts the joint at member 1's start, so the springs land on the start
    // side.
    owner.Join(0, 2);
    CTimberJoint joint = MakeJoint(1);
    joint.GetResults();
    const int notified = owner.m_modifiedCount;

    // A type change notifies the owner once; setting the same type again does not.
    joint.SetJointType(0);
    EXPECT_EQ(owner.m_modifiedCount, notified + 1);
    joint.SetJointType(0);
    EXPECT_EQ(owner.m_modifiedCount, notified + 1); // no change, no notification

    MemberSprings springs;
    ASSERT_TRUE(joint.ApplyEndSprings(springs));
    EXPECT_EQ(calc.lastType, 0);
    // Q and M read 0 after the type 0 run, so nothing from the earlier type 1 run remains.
    EXPECT_EQ(joint.GetResults()->GetStiffnessQ(), 0.0);
    EXPECT_EQ(joint.GetResults()->GetStiffnessM(), 0.0);
    // 2000 is the recorder's N on its second run, at 1000 per run.
    EXPECT_EQ(springs.axialStart, 2000.0);
    EXPECT_EQ(springs.transverseStart, MemberSprings::kNoJoint); // not computed by type 0: rigid
    EXPECT_EQ(springs.rotationalStart, MemberSprings::kNoJoint);
}

TEST_F(TimberJointTest, ErroneousRunFeedsNoSpringsAndKeepsNoOldStiffness)
{
    owner.Join(1, 2);
    CTimberJoint joint = MakeJoint(1);
    MemberSprings springs;
    ASSERT_TRUE(joint.ApplyEndSprings(springs));

    // Presets an error and touches the model stamp so that the next request recalculates.
    calc.stopWithError = CTimberJointR1::kOuterRadiusOutOfRange;
    owner.SetModified();
    MemberSprings after;
    EXPECT_FALSE(joint.ApplyEndSprings(after));
    EXPECT_EQ(after.axialEnd, MemberSprings::kNoJoint);
    EXPECT_EQ(after.rotationalEnd, MemberSprings::kNoJoint);
    const CTimberJointR1* r = joint.GetResults();
    EXPECT_EQ(r->GetErrorCode(), CTimberJointR1::kOuterRadiusOutOfRange);
    // The first run's stiffness is not kept: after the failed run the results show 0.
    EXPECT_EQ(r->GetStiffnessN(), 0.0);
    EXPECT_EQ(r->GetStiffnessM(), 0.0);
    EXPECT_EQ(calc.runs, 2); // a failed run is not repeated until the structure changes
}

TEST_F(TimberJointTest, UnknownTypeOrMissingCalculationIsReported)
{
    owner.Join(1, 2);
    // Type 7 is neither 0 nor 1, so ApplyEndSprings returns false without calling the calculation.
    CTimberJoint odd = MakeJoint(7);
    MemberSprings springs;
    EXPECT_FALSE(odd.ApplyEndSprings(springs));
    EXPECT_EQ(calc.runs, 0);

    SetTimberJointCalculation(nullptr);
    CTimberJoint joint = MakeJoint(0);
    // With no calculation registered, a request for results throws std::logic_error.
    EXPECT_THROW(joint.GetResults(), std::logic_error);

    // The constructor already refuses a null second member.
    EXPECT_THROW(CTimberJoint(&owner, 0, 0, member1.get(), nullptr), CInvalidArgException);
}
