// The sample frame rendered offscreen to PNG files in the test's binary
// folder, as a graphic view draws it: the logical area of 12000 units with
// the structure fitted onto (1000, 1000)-(11000, 11000), the zoom factor the
// device pixels per logical unit, the symbol factor 0.1. The pictures are
// for review; the test checks that each layer put ink where it should.

#include "SampleStructure.h"

#include "draw/TKDraw2D.h"
#include "platform/ui/Application.h"
#include "platform/ui/PainterBackend.h"
#include "results/IQResultsR1.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kPixels = 1400;
constexpr double kZoom = kPixels / 12000.0;

struct Render
{
    SampleStructure s;
    double scale[8] = {1, 1, 1, 1, 0.1, 1, 1, 1};

    Render()
    {
        EnsureApplication();
        // Diagrams scaled as the view's automatic scaling would: the largest
        // deflection 250 and the largest force 500 logical units.
        const IQLoadCaseR1* r = s.lc->GetR1(1.0);
        double u = 0, n = 0, q = 0, m = 0;
        for (int i = 0; i < r->GetMemberCount(); ++i)
            if (const IQMemberR1* mr = r->GetMemberR1(i))
            {
                u = std::max({u, std::fabs(mr->GetMaxW()), std::fabs(mr->GetMinW()), std::fabs(mr->GetMaxU()),
                              std::fabs(mr->GetMinU())});
                n = std::max({n, std::fabs(mr->GetMaxN()), std::fabs(mr->GetMinN())});
                q = std::max({q, std::fabs(mr->GetMaxQ()), std::fabs(mr->GetMinQ())});
                m = std::max({m, std::fabs(mr->GetMaxM()), std::fabs(mr->GetMinM())});
            }
        // Each factor is divided by the zoom factor in the drawing.
        scale[0] = 250.0 / u * kZoom;
        scale[1] = 500.0 / n * kZoom;
        scale[2] = 500.0 / q * kZoom;
        scale[3] = 500.0 / m * kZoom;
        scale[4] = 0.1;
    }

    QImage Draw(const SDisplayOptions& options, const char* file,
                const CdRect& world = CdRect(-4.0, -12.0, 13.0, 5.0))
    {
        CImageDC dc(kPixels, kPixels);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(12000, 12000);
        dc.SetViewportExt(kPixels, kPixels);
        dc.SetBkMode(TRANSPARENT);
        CTKDraw2D draw;
        // By default a square of 17 m around the frame (x -3 .. 12, z -7 .. 0).
        draw.SetWorldAndDeviceRects(world, CdRect(1000, 1000, 11000, 11000));
        const BOOL unflipped = CTKDraw2D::IsMappingUnflipped(&dc);
        draw.DrawSystem(&dc, &s.sys, scale, &options, kZoom, unflipped);
        draw.DrawLoadCase(&dc, s.lc, scale, &options, kZoom, unflipped);
        EXPECT_TRUE(dc.SavePng(file));
        return dc.GetImage();
    }
};

int CountColour(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
}

QRgb Rgb(COLORREF c)
{
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

SDisplayOptions StructureOptions()
{
    SDisplayOptions o;
    o.bOrigin = true;
    o.bNodeNumbers = true;
    o.bMemberNames = true;
    o.bSupportNumbers = true;
    o.bReferenceLine = true;
    return o;
}
} // namespace

TEST(DrawRender, SampleFrameWithEveryLoadKind)
{
    Render render;
    SDisplayOptions o = StructureOptions();
    o.bLoads = true;
    o.bLoadValues = true;
    const QImage image = render.Draw(o, "sample-loads.png");
    const CTKGrConsts c;
    EXPECT_GT(CountColour(image, Rgb(c.m_clrSupport)), 500);
    EXPECT_GT(CountColour(image, Rgb(c.m_clrLoad3.crGlobalTrapez)), 200);
    EXPECT_GT(CountColour(image, Rgb(c.m_clrLoad3.crProjectedTrapez)), 100);
    EXPECT_GT(CountColour(image, Rgb(c.m_clrLoad.crLoad)), 200);
    EXPECT_GT(CountColour(image, Rgb(c.m_aDiagramColours.crDeflection)), 50);     // the settled support
}

TEST(DrawRender, SampleFrameWithMomentsReactionsAndEndValues)
{
    Render render;
    ASSERT_EQ(render.s.lc->GetR1(1.0)->GetStatus(), 0);
    SDisplayOptions o = StructureOptions();
    o.bShow1 = true;
    o.bM1 = true;
    o.bReactions1 = true;
    o.bEndValues1 = true;
    o.bMinMax1 = true;
    const QImage image = render.Draw(o, "sample-moments.png");
    const CTKGrConsts c;
    EXPECT_GT(CountColour(image, Rgb(c.m_aDiagramColours.crMoment)), 1000);
}

TEST(DrawRender, SampleFrameWithDeflectionAxialAndShearForces)
{
    Render render;
    SDisplayOptions o = StructureOptions();
    o.bShow1 = true;
    o.bDeflection1 = true;
    o.bN1 = true;
    o.bQ1 = true;
    const QImage image = render.Draw(o, "sample-deflection-n-q.png");
    const CTKGrConsts c;
    EXPECT_GT(CountColour(image, Rgb(c.m_aDiagramColours.crDeflection)), 500);
    EXPECT_GT(CountColour(image, Rgb(c.m_aDiagramColours.crShearForce)), 500);
    EXPECT_GT(CountColour(image, Rgb(c.m_aDiagramColours.crAxialForce)), 500);
}

TEST(DrawRender, SupportsAndSpringsCloseUp)
{
    // The symbols at three times the view's size, around the left part.
    Render render;
    render.scale[4] = 0.3;
    SDisplayOptions o = StructureOptions();
    o.bLoads = true;
    const QImage left = render.Draw(o, "sample-supports-left.png", CdRect(-4.0, -7.0, 7.0, 4.0));
    const QImage right = render.Draw(o, "sample-supports-right.png", CdRect(4.0, -8.0, 14.0, 2.0));
    const CTKGrConsts c;
    EXPECT_GT(CountColour(left, Rgb(c.m_clrSupport)), 2000);
    EXPECT_GT(CountColour(right, Rgb(c.m_clrSupport)), 2000);
}

TEST(DrawRender, SampleFrameEnvelopeOfItsGroup)
{
    // A second load case in the group: a horizontal force at the top left.
    Render render;
    CLoadCase* wind = new CLoadCase(&render.s.sys, render.s.group, "W", 1.0, false, false);
    render.s.group->AddLoadCase(wind);
    wind->AddConNL(new CConNL(wind, 0, "H", render.s.nodes[1], 25.0, 0.0, 0.0));
    ASSERT_EQ(render.s.group->GetR1()->GetStatus(), 0);

    SDisplayOptions o = StructureOptions();
    o.envelope1.bShow = true;
    o.envelope1.abMember[3 * 8] = true;     // maximum M
    o.envelope1.abMember[3 * 11] = true;    // minimum M
    o.envelope1.bReactions = true;
    o.envelope1.abSupport[3 * 1] = true;    // maximum and minimum Q
    o.envelope1.abSupport[9 + 3 * 1] = true;
    o.envelope1.abSupport[3 * 2] = true;    // maximum and minimum M
    o.envelope1.abSupport[9 + 3 * 2] = true;

    CImageDC dc(kPixels, kPixels);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(12000, 12000);
    dc.SetViewportExt(kPixels, kPixels);
    dc.SetBkMode(TRANSPARENT);
    CTKDraw2D draw;
    draw.SetWorldAndDeviceRects(CdRect(-4.0, -12.0, 13.0, 5.0), CdRect(1000, 1000, 11000, 11000));
    draw.DrawSystem(&dc, &render.s.sys, render.scale, &o, kZoom, TRUE);
    draw.DrawLoadCaseGroup(&dc, render.s.group, render.scale, &o, kZoom, TRUE);
    EXPECT_TRUE(dc.SavePng("sample-envelope.png"));
    const CTKGrConsts c;
    EXPECT_GT(CountColour(dc.GetImage(), Rgb(c.m_clrEnvelope.crEnvelopeMoment)), 1000);
}
