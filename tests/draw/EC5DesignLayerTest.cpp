// The design layer over Eurocode 5 timber members: recoloured by the
// verdict and labelled with the governing check's code and utilisation, read
// back as recorded primitives and rendered to an image.

#include "DesignLayerFixture.h"

#include "design/ec5/EC5Design.h"
#include "design/ec5/IQEC5MR1.h"
#include "platform/ui/PainterBackend.h"

#include <QString>

namespace
{
struct EC5DesignLayer : DesignLayerFixture
{
    CMaterial* c24 = nullptr;

    // Registration comes first, then the timber material, then the base set-up.
    void SetUp() override
    {
        RegisterEC5Design();
        c24 = new CMaterial(&s.sys, static_cast<int>(s.sys.GetMaterialCount()), "Holz: Nadel", "C24", "Eurocode",
                            "EC5", 1.1e7, 6.9e5, 5e-6, 5.0);
        // C24 values in the units of the modulus 1.1e7: 24000 is the 24 N/mm² bending strength
        // that the expected label further down divides by.
        c24->SetE05(7.4e6);
        c24->SetG05(464200.0);
        c24->SetSigB(24000.0);
        c24->SetSigZPar(14500.0);
        c24->SetSigDPar(21000.0);
        c24->SetTauQ(4000.0);
        s.sys.AddMaterial(c24);
        DesignLayerFixture::SetUp();
    }
    // Sets the EC5 design back to null after each test.
    void TearDown() override { SetEC5Design(nullptr); }

    CMember* Span(double z, CCrossSection* cs, double q, CMaterial* material = nullptr)
    {
        // Beams here are 4 long. A null material falls back to C24.
        CMember* m = s.Span(z, cs, 4.0, q);
        m->SetMaterial(material ? material : c24);
        return m;
    }
    // A passing beam, a failing one, and one of a material the design does
    // not take as timber.
    void ThreeBeams()
    {
        Span(0.0, s.Section("Kantholz", "10/20"), 2.5);
        Span(-2.0, s.Section("Kantholz", " 8/16"), 2.5);
        // Although it is filed under EC5, this steel is reported as kEC5NotTimber and labelled "!"
        // in the failed colour.
        auto* steel = new CMaterial(&s.sys, static_cast<int>(s.sys.GetMaterialCount()), "S 235", "S 235",
                                    "Eurocode", "EC5", 2.1e8, 8.1e7, 1.2e-5, 78.5);
        s.sys.AddMaterial(steel);
        Span(-4.0, s.Section("Kantholz", "10/20"), 2.5, steel);
    }
};
} // namespace

TEST_F(EC5DesignLayer, MembersShowTheGoverningCheckInTheColourOfTheVerdict)
{
    ThreeBeams();
    const IQEC5MR1* ok = s.lc->GetEC5MR1(0);
    const IQEC5MR1* failed = s.lc->GetEC5MR1(1);
    ASSERT_EQ(ok->GetStatus(), kEC5Designed);
    ASSERT_EQ(failed->GetStatus(), kEC5Designed);
    ASSERT_GT(failed->GetMaxUtilisation(), 1.0);
    ASSERT_EQ(s.lc->GetEC5MR1(2)->GetStatus(), kEC5NotTimber);
    DrawLoadCase();
    const auto texts = Texts();
    // There is one label per member, in the order the spans were added. With q 2.5 over 4, M = 2.5
    // × 16 / 8 = 5 and W = 0.1 × 0.2² / 6 = 6.67e-4, giving 7.5 N/mm². Then 0.6 × 24 / 1.3 =
    // 11.08, and 7.5 / 11.08 = 0.677.
    ASSERT_EQ(texts.size(), 3u);
    // 7.5 N/mm2 against 0.6 x 24 / 1.3: the load case's group is permanent.
    EXPECT_EQ(texts[0].text, QString("SIG 0.677"));
    EXPECT_EQ(texts[0].color, kOk);
    EXPECT_EQ(texts[1].text, QString::fromUtf8(failed->GetGoverningCheckCode().GetString()) +
                                 QString(" %1").arg(failed->GetMaxUtilisation(), 0, 'f', 3));
    EXPECT_EQ(texts[1].color, kFailed);
    EXPECT_EQ(texts[2].text, QString("!"));
    EXPECT_EQ(texts[2].color, kFailed);

    // Without labels the members are only recoloured.
    rec.options.bDesignValues = false;
    DrawLoadCase();
    EXPECT_TRUE(Texts().empty());
}

TEST_F(EC5DesignLayer, InactiveMemberIsLeftAsTheStructureDrewIt)
{
    CMember* m = Span(0.0, s.Section("Kantholz", "10/20"), 2.5);
    Span(-2.0, s.Section("Kantholz", "10/20"), 2.5);
    // GetActive returns a reference, so this switches the first span off. Only the second span is
    // then labelled.
    m->GetActive() = false;
    DrawLoadCase();
    EXPECT_EQ(Texts().size(), 1u);
}

TEST_F(EC5DesignLayer, Rendered)
{
    EnsureApplication();
    ThreeBeams();
    // Ten logical units per pixel (12800 by 8000 on 1280 by 800), which matches the zoom 0.1
    // passed to the drawing.
    CImageDC dc(1280, 800);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(12800, 8000);
    dc.SetViewportExt(1280, 800);
    dc.SetBkMode(TRANSPARENT);
    CTKDraw2D draw;
    draw.SetWorldAndDeviceRects(CdRect(-1.0, -6.0, 5.0, 2.0), CdRect(0, 0, 12800, 8000));
    SDisplayOptions o;
    o.bDesign = true;
    o.bDesignValues = true;
    // Index 4 is the symbol factor, 0.1 as in the view.
    double scale[8] = {1, 1, 1, 1, 0.1, 20.0, 15.0, 1};
    draw.DrawLoadCase(&dc, s.lc, scale, &o, 0.1, CTKDraw2D::IsMappingUnflipped(&dc));
    // The picture is only saved for review; no pixels are counted in it.
    ASSERT_TRUE(dc.SavePng("ec5-design-layer.png"));
}
