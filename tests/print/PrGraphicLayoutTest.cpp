// Layout arithmetic of the report's pictures: pictures per row, the fitted
// length scale, picture sizes and row positions, and the value scales.

#include <gtest/gtest.h>

#include "model/Geometry.h"
#include "print/PrGraphicLayout.h"

namespace
{
// The print area of an A4 page with margins 20/10/10/10 mm.
constexpr int kAreaWidth = 1794;
constexpr int kAreaHeight = 2647;

SPrGraphicRequest A4Request(int pictures, int layout, int mode = prScaleMaximum, double defined = 100.0)
{
    SPrGraphicRequest r;
    r.areaWidth = kAreaWidth;
    r.areaHeight = kAreaHeight;
    r.pictures = pictures;
    r.layout = layout;
    r.textBlocks = true;
    r.lengthMode = mode;
    r.lengthScale = defined;
    return r;
}
} // namespace

TEST(PrGraphicLayout, PicturesPerRowFollowLayoutAndAreaWidth)
{
    struct Case
    {
        int layout, pictures, areaWidth, expected;
    };
    const Case cases[] = {
        {0, 5, 1800, 1}, {1, 5, 1800, 2}, {1, 1, 1800, 1}, {2, 5, 1800, 4}, {2, 3, 1800, 3},
        {2, 5, 459, 0},  {0, 1, 459, 0},  {0, 1, 460, 1},  {2, 5, -100, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrGraphicsPerRow(c.layout, c.pictures, c.areaWidth), c.expected)
            << c.layout << " " << c.pictures << " " << c.areaWidth;
}

TEST(PrGraphicLayout, FrameOf12By4MetresOnePerRow)
{
    const CdRect extent(0.0, -4.0, 12.0, 0.0);
    const SPrGraphicLayout maxi = PrLayoutGraphics(A4Request(1, 0), extent);
    EXPECT_EQ(maxi.perRow, 1);
    EXPECT_EQ(maxi.boxHeight, 2027);
    EXPECT_EQ(maxi.boxWidth, 1334);
    EXPECT_NEAR(maxi.ScaleDenominator(), 89.96, 0.005);
    EXPECT_EQ(maxi.height, 844);
    EXPECT_EQ(maxi.width, 1734);

    const SPrGraphicLayout opt = PrLayoutGraphics(A4Request(1, 0, prScaleOptimum), extent);
    EXPECT_NEAR(opt.ScaleDenominator(), 100.0, 1e-9);
    EXPECT_EQ(opt.width, 1600);
    EXPECT_EQ(opt.height, 800);
    EXPECT_EQ(opt.x0, 97);
    EXPECT_EQ(opt.gap, 0);
    EXPECT_EQ(opt.TableHeight(), 990);
    EXPECT_DOUBLE_EQ(opt.device.GetMin().x, 200.0);
    EXPECT_DOUBLE_EQ(opt.device.GetMin().y, 200.0);
    EXPECT_NEAR(opt.device.GetMax().x, 1400.0, 1e-9);
    EXPECT_NEAR(opt.device.GetMax().y, 600.0, 1e-9);
}

TEST(PrGraphicLayout, TwoPerRowShareTheWidth)
{
    SPrGraphicRequest r = A4Request(3, 1);
    r.areaWidth = 1800;
    r.areaHeight = 2700;
    const SPrGraphicLayout l = PrLayoutGraphics(r, CdRect(0.0, 0.0, 10.0, 5.0));
    EXPECT_EQ(l.perRow, 2);
    EXPECT_EQ(l.boxWidth, 465);
    EXPECT_EQ(l.width, 865);
    EXPECT_EQ(l.height, 632);
    EXPECT_EQ(l.gap, 10);
    EXPECT_EQ(l.x0, 30);
    // Three pictures: rows start with the first and the third.
    EXPECT_TRUE(l.IsRowStart(1));
    EXPECT_FALSE(l.IsRowStart(2));
    EXPECT_TRUE(l.IsRowStart(3));
    EXPECT_TRUE(l.IsRowEnd(2));
    EXPECT_FALSE(l.IsRowEnd(3));
}

TEST(PrGraphicLayout, ReservedHeightDependsOnTextBlocks)
{
    SPrGraphicRequest r = A4Request(1, 0);
    r.textBlocks = false;
    EXPECT_EQ(PrLayoutGraphics(r, CdRect(0.0, 0.0, 1.0, 1.0)).boxHeight, kAreaHeight - 120 - 590);
}

TEST(PrGraphicLayout, FlatExtentsAreWidenedAboutTheirMiddle)
{
    CdRect line(0.0, 2.0, 6.0, 2.0);
    PrWidenFlatExtent(line);
    EXPECT_EQ(line, CdRect(0.0, 1.5, 6.0, 2.5));
    CdRect point(3.0, 1.0, 3.0, 1.0);
    PrWidenFlatExtent(point);
    EXPECT_EQ(point, CdRect(2.5, 0.5, 3.5, 1.5));
    CdRect plain(0.0, 0.0, 2.0, 1.0);
    PrWidenFlatExtent(plain);
    EXPECT_EQ(plain, CdRect(0.0, 0.0, 2.0, 1.0));
}

TEST(PrGraphicLayout, DefinedScaleTooLargeCropsAboutTheCentre)
{
    // 20 m wide at 1 : 10 needs 20000 units; the box holds 1334.
    const SPrGraphicLayout l = PrLayoutGraphics(A4Request(1, 0, prScaleDefined, 10.0), CdRect(0.0, 0.0, 20.0, 1.0));
    EXPECT_NEAR(l.ScaleDenominator(), 10.0, 1e-12);
    const double held = 1334.0 / 1000.0;
    EXPECT_NEAR(l.world.GetMax().x - l.world.GetMin().x, held, 1e-9);
    EXPECT_NEAR((l.world.GetMax().x + l.world.GetMin().x) / 2.0, 10.0, 1e-9);
    // The height fits at 1 : 10 and stays.
    EXPECT_DOUBLE_EQ(l.world.GetMin().y, 0.0);
    EXPECT_DOUBLE_EQ(l.world.GetMax().y, 1.0);
    // The cropped width is the box's again, up to the truncation of the picture size.
    EXPECT_NEAR(l.width, 1334 + 400, 1);
}

TEST(PrGraphicLayout, DefinedScaleThatFitsKeepsTheExtent)
{
    const SPrGraphicLayout l = PrLayoutGraphics(A4Request(1, 0, prScaleDefined, 200.0), CdRect(0.0, 0.0, 12.0, 4.0));
    EXPECT_NEAR(l.ScaleDenominator(), 200.0, 1e-9);
    EXPECT_EQ(l.world, CdRect(0.0, 0.0, 12.0, 4.0));
    EXPECT_EQ(l.width, 1000);
}

TEST(PrGraphicLayout, OptimumOfAnExactStandardScaleGoesOneStepDown)
{
    // A box 1000 wide for 10 m: exactly 1 : 100.
    SPrGraphicRequest r = A4Request(1, 0, prScaleOptimum);
    r.areaWidth = 1000 + 460;
    const SPrGraphicLayout l = PrLayoutGraphics(r, CdRect(0.0, 0.0, 10.0, 1.0));
    EXPECT_NEAR(1.0 / l.maxScale, 100.0, 1e-9);
    EXPECT_NEAR(l.ScaleDenominator(), 150.0, 1e-9);
}

TEST(PrGraphicLayout, AreaWithoutRoomPrintsNothing)
{
    SPrGraphicRequest narrow = A4Request(1, 0);
    narrow.areaWidth = 459;
    EXPECT_EQ(PrLayoutGraphics(narrow, CdRect(0.0, 0.0, 1.0, 1.0)).perRow, 0);
    // Exactly 460 wide leaves a box of width 0: no scale can be had.
    narrow.areaWidth = 460;
    EXPECT_EQ(PrLayoutGraphics(narrow, CdRect(0.0, 0.0, 1.0, 1.0)).perRow, 0);
    SPrGraphicRequest low = A4Request(1, 0);
    low.areaHeight = 620;
    EXPECT_EQ(PrLayoutGraphics(low, CdRect(0.0, 0.0, 1.0, 1.0)).perRow, 0);
}

TEST(PrGraphicLayout, ValueScalesByMode)
{
    // M max 90 kNm: 2.0 per kNm, 1 cm = 50 kNm; optimum 75.
    const double a = PrAutomaticScale(90.0, 1e-7, 0.01);
    EXPECT_NEAR(a * 100.0, 2.0, 1e-12);
    EXPECT_NEAR(100.0 / (a * 100.0), 50.0, 1e-9);
    EXPECT_NEAR(100.0 / (PrScaleByMode(a, prScaleOptimum, 100.0, false) * 100.0), 75.0, 1e-9);

    // N max 500 kN with a defined 200: first order takes it as it is, the
    // capped variant keeps the smaller automatic value.
    const double n = PrAutomaticScale(500.0, 1e-7, 0.01);
    EXPECT_NEAR(n * 100.0, 0.36, 1e-12);
    EXPECT_NEAR(100.0 / (PrScaleByMode(n, prScaleDefined, 200.0, false) * 100.0), 200.0, 1e-9);
    EXPECT_NEAR(100.0 / (PrScaleByMode(n, prScaleDefined, 200.0, true) * 100.0), 277.777777, 1e-5);
    EXPECT_NEAR(100.0 / (PrScaleByMode(n, prScaleOptimum, 200.0, true) * 100.0), 300.0, 1e-9);

    // Nothing above the tolerance: 1 before the unit factor.
    EXPECT_DOUBLE_EQ(PrAutomaticScale(1e-8, 1e-7, 1e-4), 1e-4);
    EXPECT_DOUBLE_EQ(PrAutomaticScale(0.0, 1e-20, 0.01), 0.01);

    // A defined value that is no scale falls back to the automatic one.
    EXPECT_DOUBLE_EQ(PrScaleByMode(n, prScaleDefined, 0.0, false), n);
    EXPECT_DOUBLE_EQ(PrScaleByMode(n, prScaleDefined, -5.0, true), n);
}

TEST(PrGraphicLayout, CaptionsAndScaleTexts)
{
    const CString sel("selected"), zoom("zoom");
    EXPECT_EQ(PrGraphicCaption(CString("Loads"), CString(), 0, sel, zoom), CString("Loads"));
    EXPECT_EQ(PrGraphicCaption(CString("Loads"), CString("reactions"), 0, sel, zoom), CString("Loads & reactions"));
    EXPECT_EQ(PrGraphicCaption(CString("M"), CString(), 1, sel, zoom), CString("M ( selected )"));
    EXPECT_EQ(PrGraphicCaption(CString("M"), CString("R"), 2, sel, zoom), CString("M & R ( zoom )"));
    EXPECT_EQ(PrScaleText(CString("1 : %.0f"), 100.0), CString("1 : 100"));
}
