// The timber-joint wizard driven page by page: the axial-force joint of two
// spruce members in line (the numbers follow the joint calculation by hand),
// the path through the choice page, the coupling of the build-up radios, the
// copy the pages edit (Cancel keeps the joint, Finish commits it), refused
// entries that stop the handlers, and the pages rendered for review.

#include "DialogsTestSupport.h"

#include "design/oenb4100/TimberJointCalculation.h"
#include "dialogs/TimberJointPropSheet.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/IQTimberJointCalculation.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/TimberJoint.h"

#include <QImage>
#include <QPainter>

namespace
{
// Control identifiers on the wizard pages that the driver addresses; the tests use them only under
// these names.
enum
{
    kKindN = 1700,
    kKindMNQ = 1194,
    kPlate = 1735,
    kPlateHeight = 1155,
    kOnePiece1 = 1004,
    kTwoPiece1 = 1005,
    kThreePiece1 = 1006,
    kOnePiece2 = 1018,
    kTwoPiece2 = 1042,
    kThreePiece2 = 1043,
    kDiameter = 1019,
    kPermissible = 1020,
    kDowelStiffness = 1021,
    kRows = 1023,
    kColumns = 1024,
    kProvided = 1025,
    kJointStiffness = 1026,
    kRequired = 1027,
    kMaxRows = 1036,
    kMaxColumns = 1037,
    kCalculate = 1058,
    kEvenColumns = 1059,
    kUtilisation = 1060,
    kCircle = 1073,
    kRectangle = 1074,
    kOuterCount = 1081,
    kOuterRadius = 1635
};

// Two members of spruce S10, 12/20 cm, in line from (0, 0) over (4, 0) to
// (8, 0), and a joint between them that is not yet part of the structure.
class TimberJointWizardTest : public DialogsTest
{
protected:
    // Once the nodes, section, material and members are added, the structure holds them; the tests
    // keep only pointers.
    CSystem sys;
    CMember* m1 = nullptr;
    CMember* m2 = nullptr;
    // Owned by the test until AddJoint hands it to the structure.
    std::unique_ptr<CTimberJoint> joint;

    void SetUp() override
    {
        DialogsTest::SetUp();
        // TearDown clears the registered calculation, so later tests do not find it still
        // installed.
        RegisterTimberJointCalculation();
        CNode* a = new CNode(&sys, 0, "1", 0.0, 0.0);
        CNode* b = new CNode(&sys, 1, "2", 4.0, 0.0);
        CNode* c = new CNode(&sys, 2, "3", 8.0, 0.0);
        for (CNode* n : {a, b, c})
            sys.AddNode(n);
        // The area 0.024 = 0.12 × 0.20 and the second moment 8.0e-5 = 0.12 × 0.20³ / 12 match the
        // width and height set just below.
        auto* cs = new CCrossSection(&sys, 0, 0.024, 8.0e-5, "Kantholz", "12/20", CS_KIND_RV, 0.0);
        cs->SetB(0.12);
        cs->SetH(0.20);
        sys.AddCrossSection(cs);
        auto* wood = new CMaterial(&sys, 0, "Holz: Nadel", "S10", "OeNORM", "B4100", 1.0e7, 5.0e5, 5.0e-6, 6.0);
        sys.AddMaterial(wood);
        m1 = new CMember(&sys, 0, "1", a, b, cs, cs, wood, 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0, false, 0,
                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        m2 = new CMember(&sys, 1, "2", b, c, cs, cs, wood, 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0, false, 0,
                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(m1);
        sys.AddMember(m2);
        joint = std::make_unique<CTimberJoint>(&sys, 0, IQTimberJoint::kNormalForceJoint, m1, m2);
    }
    void TearDown() override
    {
        // A joint count above zero means AddJoint handed this joint to the structure, so release
        // gives up ownership without deleting, and the structure is the only owner.
        if (joint && sys.GetTimberJointCount() > 0)
            joint.release();   // the structure owns it
        SetTimberJointCalculation(nullptr);
        DialogsTest::TearDown();
    }
    // Makes the joint part of the structure (which then owns it).
    CTimberJoint* AddJoint()
    {
        // The raw pointer stays valid while the structure holds the joint; the unique_ptr still
        // refers to it until TearDown releases it.
        CTimberJoint* j = joint.get();
        sys.AddTimberJoint(j);
        return j;
    }

    // The axial-force page with the joint of the check: one-piece member 1,
    // two-piece member 2, d = 16 mm, `rows` x `columns`, then "Berechnen".
    static void FillNPage(CDialogDriver& d, const char* rows, const char* columns)
    {
        d.Click(kOnePiece1);
        d.Click(kTwoPiece2);
        d.Type(kDiameter, "16");
        d.Type(kRows, rows);
        d.Type(kColumns, columns);
        // Calculate comes last, so the results reflect all four entries.
        d.Click(kCalculate);
    }
};
} // namespace

TEST_F(TimberJointWizardTest, AxialForceJointOfTwoSpruceMembersInLine)
{
    struct Case
    {
        bool fullValue;
        // The reduced value is 0.8 of the full one: 10137.6 / 12672 = 0.8.
        double dowelStiffness;   // kN/m
    };
    for (const Case c : {Case{true, 12672.0}, Case{false, 10137.6}})
    {
        SCOPED_TRACE(c.fullValue ? "full value" : "reduced");
        // The option is set before the joint and the wizard are made on each pass.
        sys.GetCalcOptionsObj().SetTimberJointFullValue(c.fullValue);
        joint = std::make_unique<CTimberJoint>(&sys, 0, IQTimberJoint::kNormalForceJoint, m1, m2);
        // With false, the wizard opens on the choice page, index 0, as the first expectation
        // checks.
        CTimberJointWizard w(*joint, false);
        // N = 80 is set on the wizard's working data and appears as "80" on the axial-force page.
        w.GetData().SetN(80.0);
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            EXPECT_EQ(w.GetSheet().GetActiveIndex(), 0);
            d.Click(kKindN);
            d.Click(ID_WIZNEXT);
            ASSERT_EQ(w.GetSheet().GetActiveIndex(), 1);
            EXPECT_EQ(w.GetNPage().GetDlgItem(1044)->GetWindowText(), CString("12/20"));
            EXPECT_EQ(w.GetNPage().GetDlgItem(1155)->GetWindowText(), CString("80"));
            FillNPage(d, "2", "3");
            // 2 x 3 dowels are fewer than the 8 required: error 8, and Finish
            // stays on the page.
            EXPECT_EQ(w.GetResults().GetErrorCode(), CTimberJointR1::kTooFewDowels);
            // 80 kN over a permissible 10560 N per dowel is 7.58, rounded up to 8 required; 2 × 3
            // provides only 6.
            EXPECT_EQ(d.Text(kPermissible), "10560");
            EXPECT_EQ(d.Text(kRequired), "8");
            EXPECT_EQ(d.Text(kProvided), "6");
            EXPECT_EQ(d.Text(kMaxRows), "max. 3");
            EXPECT_EQ(d.Text(kMaxColumns), "max. 12");
            // Finish with an error raises the warning and leaves the wizard open on the same page.
            d.Click(ID_WIZFINISH);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(w.GetSheet().GetActiveIndex(), 1);
            // Four columns give 2 × 4 = 8 dowels, which meets the 8 required.
            d.Type(kColumns, "4");
            d.Click(kCalculate);
            EXPECT_EQ(w.GetResults().GetErrorCode(), CTimberJointR1::kNoError);
            // Each dowel carries 80000 / 8 = 10000 N, and 10000 / 10560 is shown as 0.94697.
            EXPECT_EQ(d.Text(kUtilisation), "0.94697");
            // NumberText is the page's own formatter, so the text matches whatever rounding the
            // page uses; the joint stiffness is 8 times the dowel stiffness.
            EXPECT_EQ(d.Text(kDowelStiffness), CTimberJointDesignPage::NumberText(c.dowelStiffness));
            EXPECT_EQ(d.Text(kJointStiffness), CTimberJointDesignPage::NumberText(8.0 * c.dowelStiffness));
            d.Click(ID_WIZFINISH);
        });
        // Two replies are queued, one for each of the two warnings the test expects.
        for (int i = 0; i < 2; ++i)
            script.AnswerMessageBox(IDOK);
        EXPECT_EQ(w.Run(), ID_WIZFINISH);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
        ASSERT_EQ(script.Messages().size(), 2);
        EXPECT_EQ(script.Messages()[0], "Fewer dowels entered than required!");
        EXPECT_EQ(script.Messages()[1], "Fewer dowels entered than required!");

        // Finish wrote the record into the joint; its own calculation agrees.
        EXPECT_EQ(joint->GetJointType(), IQTimberJoint::kNormalForceJoint);
        // These results come from the joint itself after Finish, not from the wizard, so they show
        // what was committed.
        const CTimberJointR1* r = joint->CalcResults();
        ASSERT_EQ(r->GetErrorCode(), CTimberJointR1::kNoError);
        EXPECT_DOUBLE_EQ(r->GetPermissibleLoad(), 10560.0);
        EXPECT_EQ(r->GetMaxCount1(), 3);
        EXPECT_EQ(r->GetMaxCount2(), 12);
        EXPECT_EQ(r->GetRequiredCount(), 8);
        EXPECT_EQ(r->GetDowelCount(), 8);
        EXPECT_DOUBLE_EQ(r->GetDowelLoad(), 10000.0);
        EXPECT_NEAR(r->GetUtilisation(), 10000.0 / 10560.0, 1e-12);
        EXPECT_NEAR(r->GetDowelStiffness(), c.dowelStiffness, 1e-9 * c.dowelStiffness);
        EXPECT_NEAR(r->GetStiffnessN(), 8.0 * c.dowelStiffness, 1e-9 * c.dowelStiffness);
        EXPECT_DOUBLE_EQ(joint->GetJointData()->GetDiameter(), 16.0);
        // The committed record keeps the 16 mm diameter and a layout that is not a circle.
        EXPECT_FALSE(joint->GetJointData()->IsCircleLayout());
    }
}

TEST_F(TimberJointWizardTest, CancelKeepsAnExistingJointAsItWas)
{
    CTimberJoint* j = AddJoint();
    // Taken before the wizard runs, so any change Cancel made to the model would show as a new
    // stamp.
    const CVTimeStamp before = sys.GetModelStamp();
    // With true, the wizard treats the joint as existing and opens on the page of its type.
    CTimberJointWizard w(*j, true);
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // An existing joint opens on the page of its type.
        EXPECT_EQ(w.GetSheet().GetActiveIndex(), 1);
        FillNPage(d, "2", "4");
        // The edits reach the wizard's working data at once, while the joint itself stays
        // unchanged until Finish.
        EXPECT_DOUBLE_EQ(w.GetData().GetDiameter(), 16.0);
        // The test switches to the M-N-Q kind before cancelling, so Cancel must also leave the
        // joint's type alone.
        d.Click(ID_WIZBACK);
        d.Click(kKindMNQ);
        d.Click(ID_WIZNEXT);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(w.Run(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(j->GetJointType(), IQTimberJoint::kNormalForceJoint);
    // 12 mm and the circle layout are the values the joint had before the wizard ran.
    EXPECT_DOUBLE_EQ(j->GetJointData()->GetDiameter(), 12.0);
    EXPECT_TRUE(j->GetJointData()->IsCircleLayout());
    EXPECT_TRUE(sys.GetModelStamp().IsEqual(before));
}

TEST_F(TimberJointWizardTest, FinishCommitsTheKindAndTheRecordWithNewStamps)
{
    CTimberJoint* j = AddJoint();
    const CVTimeStamp before = sys.GetModelStamp();
    CTimberJointWizard w(*j, true);
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // Back leads from the axial-force page to the choice page.
        d.Click(ID_WIZBACK);
        EXPECT_EQ(w.GetSheet().GetActiveIndex(), 0);
        // M-N-Q, Next, Back, axial force, Next: the M-N-Q page is disabled
        // again and the axial-force page shows.
        d.Click(kKindMNQ);
        d.Click(ID_WIZNEXT);
        EXPECT_EQ(w.GetSheet().GetActiveIndex(), 2);
        d.Click(ID_WIZBACK);
        // After going Back, the M-N-Q page that was just visited is no longer enabled.
        EXPECT_FALSE(w.GetMNQPage().IsEnabled());
        d.Click(kKindN);
        d.Click(ID_WIZNEXT);
        EXPECT_EQ(w.GetSheet().GetActiveIndex(), 1);
        d.Click(ID_WIZBACK);
        d.Click(kKindMNQ);
        d.Click(ID_WIZNEXT);
        ASSERT_EQ(w.GetSheet().GetActiveIndex(), 2);
        // A rectangle of 2 × 2 gives the 4 dowels checked after Finish.
        d.Click(kRectangle);
        d.Type(kRows, "2");
        d.Type(kColumns, "2");
        d.Click(ID_WIZFINISH);
    });
    EXPECT_EQ(w.Run(), ID_WIZFINISH);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    // Finish commits the M-N-Q kind as a moment joint and gives the model a new stamp.
    EXPECT_EQ(j->GetJointType(), IQTimberJoint::kMomentJoint);
    EXPECT_FALSE(j->GetJointData()->IsCircleLayout());
    EXPECT_FALSE(sys.GetModelStamp().IsEqual(before));
    EXPECT_EQ(j->CalcResults()->GetErrorCode(), CTimberJointR1::kNoError);
    EXPECT_EQ(j->CalcResults()->GetDowelCount(), 4);
}

TEST_F(TimberJointWizardTest, BuildUpOfMemberOneLimitsMemberTwo)
{
    struct Case
    {
        int before1, before2;  // the build-ups set first
        int member1;           // then member 1's radio clicked
        int checked2;          // member 2's radio after the click
        bool enabled[3];       // 1018, 1042, 1043
    };
    // First case: with member 1 two-piece and member 2 three-piece, clicking one-piece for member
    // 1 moves member 2 to one-piece and leaves its three-piece radio disabled.
    const Case cases[] = {{kTwoPiece1, kThreePiece2, kOnePiece1, kOnePiece2, {true, true, false}},
                          {kOnePiece1, kTwoPiece2, kTwoPiece1, kOnePiece2, {true, false, true}},
                          {kOnePiece1, kOnePiece2, kThreePiece1, kTwoPiece2, {false, true, false}}};
    CTimberJointWizard w(*joint, false);
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // Next leads from the choice page to the page with the build-up radios.
        d.Click(ID_WIZNEXT);
        for (const Case& c : cases)
        {
            d.Click(c.before1);
            d.Click(c.before2);
            // Checks that the starting state was set before the click under test.
            ASSERT_EQ(d.GetCheck(c.before2), 1);
            d.Click(c.member1);
            EXPECT_EQ(d.GetCheck(c.checked2), 1) << c.member1;
            const int ids[] = {kOnePiece2, kTwoPiece2, kThreePiece2};
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(d.IsEnabled(ids[i]), c.enabled[i]) << c.member1 << " " << ids[i];
        }
        d.Click(IDCANCEL);
    });
    w.Run();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

TEST_F(TimberJointWizardTest, RefusedEntriesStopTheCalculation)
{
    struct Case
    {
        int id;
        const char* text;
    };
    // Counts are whole numbers from 0 to 10000 on the M-N-Q page as on the
    // axial-force page; the outer radius is required.
    for (const Case c : {Case{kOuterCount, "-1"}, Case{kOuterCount, "10001"}, Case{kOuterRadius, "abc"},
                         Case{kOuterRadius, ""}})
    {
        SCOPED_TRACE(std::string(c.text));
        // A new moment joint and wizard on each pass, so no refused value from an earlier pass is
        // carried over.
        joint = std::make_unique<CTimberJoint>(&sys, 0, IQTimberJoint::kMomentJoint, m1, m2);
        CTimberJointWizard w(*joint, false);
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            d.Click(kKindMNQ);
            d.Click(ID_WIZNEXT);
            // A valid circle of 4 dowels is calculated first, as the baseline the refused entry
            // must not change.
            d.Click(kCircle);
            d.Type(kDiameter, "8");
            d.Type(kOuterRadius, "5");
            d.Type(kOuterCount, "4");
            d.Click(kCalculate);
            ASSERT_EQ(w.GetResults().GetErrorCode(), CTimberJointR1::kNoError);
            EXPECT_EQ(w.GetResults().GetDowelCount(), 4);
            d.Type(c.id, c.text);
            d.Click(kCalculate);
            // Nothing was calculated with the values read so far.
            EXPECT_EQ(w.GetData().GetOuterCount(), 4);
            EXPECT_DOUBLE_EQ(w.GetData().GetOuterRadius(), 5.0);
            EXPECT_EQ(w.GetResults().GetDowelCount(), 4);
            // Finish is refused as well, and the wizard stays open.
            d.Click(ID_WIZFINISH);
            EXPECT_TRUE(d.IsOpen());
            d.Click(IDCANCEL);
        });
        // Two replies are queued, one for each of the two messages counted after the run.
        for (int i = 0; i < 2; ++i)
            script.AnswerMessageBox(IDOK);
        EXPECT_EQ(w.Run(), IDCANCEL);
        EXPECT_EQ(script.Messages().size(), 2);
        // Cancel left the joint's own outer count, 8, untouched by the wizard's 4.
        EXPECT_EQ(joint->GetJointData()->GetOuterCount(), 8);
    }
}

TEST_F(TimberJointWizardTest, OddColumnCountSpreadsTheColumnsEvenly)
{
    CTimberJointWizard w(*joint, false);
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.Click(kKindMNQ);
        d.Click(ID_WIZNEXT);
        d.Click(kRectangle);
        // The rectangle layout shows the column field and hides the outer radius.
        EXPECT_TRUE(d.IsVisible(kColumns));
        EXPECT_FALSE(d.IsVisible(kOuterRadius));
        d.Type(kColumns, "3");
        // With 3 columns, the even-spread box is checked and cannot be changed; at 4 it stays
        // checked but can be changed again.
        EXPECT_EQ(d.GetCheck(kEvenColumns), 1);
        EXPECT_FALSE(d.IsEnabled(kEvenColumns));
        d.Type(kColumns, "4");
        EXPECT_EQ(d.GetCheck(kEvenColumns), 1);
        EXPECT_TRUE(d.IsEnabled(kEvenColumns));
        d.Click(IDCANCEL);
    });
    w.Run();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

TEST_F(TimberJointWizardTest, PagesRenderedForReview)
{
    for (const char* set : {RESOURCE_SET_GERMAN, RESOURCE_SET_ENGLISH})
    {
        UseLanguage(set);
        const QString lang = std::string(set) == RESOURCE_SET_GERMAN ? "de" : "en";
        joint = std::make_unique<CTimberJoint>(&sys, 0, IQTimberJoint::kNormalForceJoint, m1, m2);
        CTimberJointWizard w(*joint, false);
        w.GetData().SetN(80.0);
        w.GetData().SetM(12.5);
        w.GetData().SetQ(-4.0);
        w.GetData().SetOuterRadius(6.0);
        w.GetData().SetOuterCount(6);
        CUiScript script;
        // Each grab is drawn onto a white 1280 × 800 canvas, so every saved image has the same
        // size whatever the page's size.
        auto shot = [&](CDialogDriver& d, const char* name) {
            QImage canvas(1280, 800, QImage::Format_ARGB32);
            canvas.fill(Qt::white);
            QPainter painter(&canvas);
            painter.drawPixmap(0, 0, d.Dialog().GetWidget()->grab());
            painter.end();
            EXPECT_TRUE(canvas.save(ScreenPath(QString("timber-joint-%1-%2.png").arg(name, lang))));
        };
        script.OnDialog([&](CDialogDriver& d) {
            // Plate is clicked and its height entered for the choice screenshot, then clicked
            // again before Next.
            d.Click(kPlate);
            d.Type(kPlateHeight, "20");
            shot(d, "532-choice");
            d.Click(kPlate);
            d.Click(ID_WIZNEXT);
            FillNPage(d, "2", "4");
            shot(d, "130-axial");
            d.Click(ID_WIZBACK);
            d.Click(kKindMNQ);
            d.Click(ID_WIZNEXT);
            d.Click(kCircle);
            d.Type(kDiameter, "8");
            d.Type(kOuterRadius, "5");
            d.Type(kOuterCount, "6");
            d.Click(kCalculate);
            EXPECT_EQ(w.GetResults().GetErrorCode(), CTimberJointR1::kNoError);
            shot(d, "530-circle");
            d.Click(kRectangle);
            d.Type(kDiameter, "12");
            d.Type(kRows, "2");
            d.Type(kColumns, "3");
            d.Click(kCalculate);
            shot(d, "530-rectangle");
            d.Click(IDCANCEL);
        });
        // Four replies are queued for the message boxes the pages may raise along the way.
        for (int i = 0; i < 4; ++i)
            script.AnswerMessageBox(IDOK);
        w.Run();
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
}

TEST_F(TimberJointWizardTest, DiameterOutOfRangeOnTheMNQPage)
{
    CTimberJointWizard w(*joint, false);
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.Click(kKindMNQ);
        d.Click(ID_WIZNEXT);
        // 32 mm lies outside the 8 to 30 mm range that the message names.
        d.Type(kDiameter, "32");
        // Leaving the field calculates and names the range.
        // (No circle fits the 20 cm members: the page shows the rectangle.)
        d.Type(kRows, "2");
        EXPECT_EQ(script.Messages().size(), 1);
        EXPECT_EQ(w.GetResults().GetErrorCode(), CTimberJointR1::kDiameterOutOfRange);
        // "Berechnen" says nothing of it, and Finish stays blocked.
        d.Click(kCalculate);
        EXPECT_EQ(script.Messages().size(), 1);
        d.Click(ID_WIZFINISH);
        EXPECT_TRUE(d.IsOpen());
        d.Click(IDCANCEL);
    });
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(w.Run(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    ASSERT_EQ(script.Messages().size(), 1);
    // The one message of the run names the accepted diameter range.
    EXPECT_EQ(script.Messages()[0], "Dowel diameter only from 8 to 30 mm!");
}
