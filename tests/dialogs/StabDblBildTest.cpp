// The dowel picture: its drawing rectangle and world window, what it draws
// (each dowel once, the governing one red), the cases that leave only the
// background, and the click that names the nearest dowel.

#include "DialogsTestSupport.h"

#include "design/oenb4100/TimberJointMNQCalc.h"
#include "dialogs/StabDblBild.h"
#include "model/TimberJointData.h"
#include "platform/ui/DC.h"
#include "platform/ui/RecordingBackend.h"

#include <cmath>
#include <numbers>

namespace
{
// Members in line, h1 = h2 = 30 cm, d = 12 mm (s4 = 6 cm), a circle of 8
// dowels on r = 20 cm placed as the calculation places them.
class StabDblBildTest : public DialogsTest
{
protected:
    CTimberJointData data;
    CTimberJointR1 results;
    // Members are built in declaration order, so data and results already exist when calc takes
    // their addresses.
    CTimberJointMNQCalc calc{&data, &results, true};
    CStabDblBild picture;

    void SetUp() override
    {
        DialogsTest::SetUp();
        data.SetAngle(0.0);
        data.SetCircleLayout(true);
        data.SetOuterRadius(20.0);
        data.SetDiameter(12.0);
        data.SetHeight1(30.0);
        data.SetHeight2(30.0);
        PlaceCircle(8, 20.0);
        results.SetGoverningDowel(3);
        // Spacings are computed last, after the data and dowels are set. The "no spacings yet"
        // case below shows the picture draws only its background without them.
        calc.ComputeSpacings();
    }
    // Places n dowels evenly on a circle of radius r, starting on the +x axis and going
    // counter-clockwise, with x in column 0 and z in column 1. With n = 8 and r = 20, dowel 2 lies
    // at (0, 20) and dowel 3 at (−14.14, 14.14).
    void PlaceCircle(UINT n, double r)
    {
        CMatrix<double>& p = *results.GetDowelPositions();
        p.Resize(n, 2);
        for (UINT i = 0; i < n; ++i)
        {
            p(i, 0) = r * std::cos(2.0 * std::numbers::pi * i / n);
            p(i, 1) = r * std::sin(2.0 * std::numbers::pi * i / n);
        }
    }
    // Draws over the whole client rect into a recording backend and returns every recorded call in
    // order.
    std::vector<SDrawRecord> Draw(int width, int height)
    {
        CRecordingBackend rec(width, height);
        CDC dc(&rec);
        picture.Draw(dc, CRect(0, 0, width, height));
        return rec.Records();
    }
    static int Count(const std::vector<SDrawRecord>& records, SDrawRecord::EKind kind)
    {
        int n = 0;
        for (const SDrawRecord& r : records)
            n += r.kind == kind ? 1 : 0;
        return n;
    }
};
} // namespace

TEST_F(StabDblBildTest, WorldWindowOfThe300By200Example)
{
    // Attach returns the dowel position matrix held by results.
    EXPECT_EQ(picture.Attach(&calc), results.GetDowelPositions());
    Draw(300, 200);
    // The insets are 20 px on the left and right, 10 on top and 20 below. So 300 x 200 leaves a
    // 260 x 170 drawing area.
    EXPECT_EQ(picture.GetDrawRect(), CRect(20, 10, 280, 180));
    // L = 2 (20 + 1.5 s4) = 58 cm; x from -29 to 29 and z from -20 to 20,
    // then the width widened to 260 / 170 * 40 = 61.18 cm.
    EXPECT_NEAR(picture.GetMinX(), -260.0 / 170.0 * 20.0, 1e-9);
    EXPECT_NEAR(picture.GetMaxX(), 260.0 / 170.0 * 20.0, 1e-9);
    EXPECT_NEAR(picture.GetMinZ(), -20.0, 1e-9);
    EXPECT_NEAR(picture.GetMaxZ(), 20.0, 1e-9);
    EXPECT_NEAR(picture.GetWorldWidth(), 260.0 / 170.0 * 40.0, 1e-9);
    // The world origin maps to the area's centre: 20 + 260/2 = 150 and 10 + 170/2 = 95.
    EXPECT_EQ(picture.WorldToDevice(0.0, 0.0), CPoint(150, 95));
    // The left end of the window at z = 20 lands on the top-left corner, so z grows upward on
    // screen.
    EXPECT_EQ(picture.WorldToDevice(picture.GetMinX(), 20.0), CPoint(20, 10));
}

TEST_F(StabDblBildTest, EveryDowelOnceTheGoverningOneRed)
{
    picture.Attach(&calc);
    const std::vector<SDrawRecord> records = Draw(300, 200);
    ASSERT_FALSE(records.empty());
    // The first record is the grey background, drawn before any dowel.
    EXPECT_EQ(records.front().kind, SDrawRecord::Rectangle);
    EXPECT_EQ(records.front().brush.color, RGB(192, 192, 192));
    EXPECT_EQ(Count(records, SDrawRecord::Ellipse), 8);
    int red = 0;
    for (const SDrawRecord& r : records)
        if (r.kind == SDrawRecord::Ellipse)
        {
            // Exactly one ellipse may have the governing pen colour, and it must cover dowel 3.
            // Every other ellipse must use the second colour.
            red += r.pen.color == RGB(203, 17, 27) ? 1 : 0;
            if (r.pen.color == RGB(203, 17, 27))
            {
                // Dowel 3 at 135 degrees: (-14.14, 14.14).
                const CPoint c = picture.WorldToDevice(-20.0 * std::sqrt(0.5), 20.0 * std::sqrt(0.5));
                EXPECT_TRUE(r.rect.PtInRect(c));
            }
            else
                EXPECT_EQ(r.pen.color, RGB(212, 117, 27));
        }
    EXPECT_EQ(red, 1);
}

TEST_F(StabDblBildTest, OnlyTheBackgroundWithoutScale)
{
    struct Case
    {
        const char* what;
        int width, height;
        bool noDowels;
        double h1;
        bool spacings;
        bool attach;
    };
    // In each case nothing is drawn to scale: exactly one record, the background, and a click
    // yields empty text. The 40, 31 and 30 sizes sit just at the insets, whose totals are 40 wide
    // and 30 high.
    for (const Case c : {Case{"not attached", 300, 200, false, 30.0, true, false},
                         Case{"no spacings yet", 300, 200, false, 30.0, false, true},
                         Case{"no dowels and h1 = 0", 300, 200, true, 0.0, true, true},
                         Case{"client 40 x 31: no drawing width", 40, 31, false, 30.0, true, true},
                         Case{"client 41 x 30: no drawing height", 41, 30, false, 30.0, true, true},
                         Case{"client 40 x 30: empty drawing area", 40, 30, false, 30.0, true, true}})
    {
        SCOPED_TRACE(c.what);
        // The fixture's data is copied, so the cases do not change it for the tests that follow.
        CTimberJointData d = data;
        d.SetHeight1(c.h1);
        CTimberJointR1 r;
        if (!c.noDowels)
            *r.GetDowelPositions() = *results.GetDowelPositions();
        CTimberJointMNQCalc k(&d, &r, true);
        if (c.spacings)
            k.ComputeSpacings();
        CStabDblBild p;
        if (c.attach)
            p.Attach(&k);
        CRecordingBackend rec(c.width, c.height);
        CDC dc(&rec);
        p.Draw(dc, CRect(0, 0, c.width, c.height));
        ASSERT_EQ(rec.Records().size(), 1u);
        EXPECT_EQ(rec.Records()[0].kind, SDrawRecord::Rectangle);
        EXPECT_TRUE(p.ClickText(CPoint(c.width / 2, c.height / 2)).IsEmpty());
    }
    // The smallest client drawn to scale.
    picture.Attach(&calc);
    // 41 x 31 leaves a 1 x 1 area, the smallest that still draws all 8 dowels.
    EXPECT_EQ(Count(Draw(41, 31), SDrawRecord::Ellipse), 8);
}

TEST_F(StabDblBildTest, ClickNamesTheNearestDowel)
{
    picture.Attach(&calc);
    Draw(300, 200);
    // Beside dowel 2 at (0, 20), a little towards dowel 1.
    const CPoint near2 = picture.WorldToDevice(2.0, 18.0);
    // The point (2, 18) is about 2.83 from dowel 2 at (0, 20) and about 12.7 from dowel 1 at
    // (14.14, 14.14). The text gives x and z with six decimals.
    EXPECT_EQ(picture.ClickText(near2), CString("(0.000000 / 20.000000)"));
    int index = -1;
    double x = 0, z = 0;
    // The point (19, −1) is nearest dowel 0 at (20, 0).
    ASSERT_TRUE(picture.FindNearestDowel(picture.WorldToDevice(19.0, -1.0), index, x, z));
    EXPECT_EQ(index, 0);

    CUiScript script;
    // IDOK is queued for the message box that the click raises, and the recorded message must be
    // the same text ClickText gives.
    script.AnswerMessageBox(IDOK);
    picture.OnLButtonDown(0, near2);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(script.Messages()[0], "(0.000000 / 20.000000)");

    // Without dowels the click names (-1 / -1).
    results.GetDowelPositions()->Resize(0, 2);
    Draw(300, 200);
    EXPECT_EQ(picture.ClickText(near2), CString("(-1.000000 / -1.000000)"));
}
