// The concrete members in the report's design pages: the first-order
// protocol of a load case and of a group, and the status line of a member
// whose design did not run (for a group the worse of its two results).

#include "app/TKGrView.h"
#include "app/TKGrViewPrintCommon.h"

#include "AppTestSupport.h"
#include "design/oenb4700/IQOENB4200Results.h"
#include "design/oenb4700/OENB4200Design.h"
#include "design/oenb4700/OENB4200Protocol.h"
#include "document/PrintOptions.h"
#include "loads/ConNL.h"
#include "loads/IQOENB4200Design.h"
#include "platform/core/ScriptedUiServices.h"
#include "platform/ui/PainterBackend.h"
#include "print/PrintTexts.h"
#include "print/ui/PrintDeviceDC.h"
#include "print/ui/RECtrlFrame.h"
#include "print/ui/TKGrFrames.h"
#include "tests/app/ReportTestSupport.h"
#include "tests/print/RecordingPrintDC.h"

#include <QDir>

#include <cmath>
#include <string>
#include <vector>

using trabecon_report::PrintText;

namespace
{
// The cantilever made a 30/60 concrete member (B 30), with a tip load.
class ConcreteReportTest : public ReportTestBase
{
protected:
    // ASSERT_TRUE inside SetUp is fatal, so if no ordinary load case can be chosen the test body
    // is skipped rather than run on a fixture with no load case.
    void SetUp() override
    {
        // The design is registered before any result is asked for; TearDown clears it again with
        // SetOENB4200Design(nullptr) so it does not carry over into other tests.
        RegisterOENB4200Design();
        ASSERT_TRUE(UseOrdinaryLoadCase());
        CMember* m = d.sys.GetMemberAt(0);
        // Both ends share one section object, so the member has a constant section; angle 0.0
        // gives status 0, while the tests pass 0.5 * M_PI to get kOenR1Rotated.
        m->SetStartCrossSection(Rectangle(0.0));
        m->SetEndCrossSection(m->GetStartCrossSection());
        // The index passed is the current material count, which is the slot AddMaterial then
        // fills; Rectangle builds its sections the same way.
        auto* mat = new CMaterial(&d.sys, d.sys.GetMaterialCount(), "Beton", "B 30", "OeNORM", "B4700", 3.0e7,
                                  1.25e7, 1e-5, 25.0);
        mat->SetFck(30000.0);
        mat->SetFctm(2900.0);
        d.sys.AddMaterial(mat);
        m->SetMaterial(mat);
        // A single nodal load named "P" at the tip, with only its middle component non-zero
        // (40.0).
        lc->AddConNL(new CConNL(lc, lc->GetConNLCount(), "P", d.tip, 0.0, 40.0, 0.0));
        // Every test dereferences doc, so a failed open stops the fixture here.
        doc = OpenA4Report(view, d.doc, dc);
        ASSERT_NE(doc, nullptr);
        // Both design sections are switched on once; the tests change only the short-form flags.
        d.doc.GetPrintOptions().m_bLCDesign = 1;
        d.doc.GetPrintOptions().m_bSPDesign = 1;
    }
    void TearDown() override
    {
        // The base class is torn down first, and only then is the design removed.
        ReportTestBase::TearDown();
        SetOENB4200Design(nullptr);
    }

    // Builds a 0.3 x 0.6 rectangle: A = 0.18, Iy = 0.3*0.6^3/12 = 0.0054, Iz = 0.6*0.3^3/12 =
    // 0.00135, IT = 0.229*0.6*0.3^3 ≈ 0.00371, WplY = 0.3*0.36/4 = 0.027 and WplZ = 0.6*0.09/4 =
    // 0.0135.
    CCrossSection* Rectangle(double angle)
    {
        const double b = 0.3, h = 0.6;
        auto* cs = new CCrossSection(&d.sys, d.sys.GetCrossSectionCount(), b * h, b * h * h * h / 12.0, "* RV",
                                     "30/60", CS_KIND_RV, angle);
        cs->SetIz(h * b * b * b / 12.0);
        cs->SetIT(0.229 * h * b * b * b);
        cs->SetWplY(b * h * h / 4);
        cs->SetWplZ(h * b * b / 4);
        cs->SetH(h);
        cs->SetB(b);
        d.sys.AddCrossSection(cs);
        return cs;
    }

    // 'H' a text line, 'P' the first piece of a protocol, 'R' a rule.
    std::string Order(std::vector<CString>* texts = nullptr) const { return ReportOrder(*doc, texts); }
};
} // namespace

TEST_F(ConcreteReportTest, LoadCasePrintsTheFirstOrderProtocol)
{
    IQOENB4200MR1* result = lc->GetOENB4200MR1(0);
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->GetStatus(), 0);
    // Each pass clears the report and opens a fresh page, so the short form is checked without the
    // long form's output still in it.
    for (int shortForm : {0, 1})
    {
        d.doc.GetPrintOptions().m_bLCDesignShort = shortForm;
        doc->Clear();
        doc->NewPage();
        ASSERT_TRUE(view.PrintDesignSection(lc));
        std::vector<CString> texts;
        // One header line followed by one protocol, in both forms; the header is the only plain
        // text collected.
        EXPECT_EQ(Order(&texts), "HP") << shortForm;
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0], PrintText("PR_LF_HDL_DEST"));
    }
}

TEST_F(ConcreteReportTest, LoadCaseMemberWithoutDesignGetsItsStatusLine)
{
    CMember* m = d.sys.GetMemberAt(0);
    // A quarter-turn rotation of the section makes the first-order result report kOenR1Rotated
    // instead of running the design.
    m->SetStartCrossSection(Rectangle(0.5 * M_PI));
    m->SetEndCrossSection(m->GetStartCrossSection());
    IQOENB4200MR1* result = lc->GetOENB4200MR1(0);
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->GetStatus(), kOenR1Rotated);
    ASSERT_TRUE(view.PrintDesignSection(lc));
    std::vector<CString> texts;
    // With no design, the member gets a second text line and no protocol.
    EXPECT_EQ(Order(&texts), "HH");
    ASSERT_EQ(texts.size(), 2u);
    CString line;
    // The expected line fills the status template with the member number "1" (member index 0) and
    // the status code.
    line.Format(PrintText("PR_LF_DES_STATUS").GetString(), CString("1"), kOenR1Rotated);
    EXPECT_EQ(texts[1], line);
}

TEST_F(ConcreteReportTest, GroupPrintsItsProtocolOrTheWorseStatus)
{
    // A group has two first-order results, the top one from GetOENB4200MR1 and the bottom one from
    // GetOENB4200MR1B; the report uses the worse of the two.
    IQOENB4200MR1* top = group->GetOENB4200MR1(0);
    IQOENB4200MR1* bottom = group->GetOENB4200MR1B(0);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    // The protocol is only expected when the combined status is 0.
    ASSERT_EQ(COENB4200Utility::WorseStatus(top->GetStatus(), bottom->GetStatus()), 0);
    for (int shortForm : {0, 1})
    {
        d.doc.GetPrintOptions().m_bSPDesignShort = shortForm;
        doc->Clear();
        doc->NewPage();
        ASSERT_TRUE(view.PrintGroupDesignSection(group, nullptr));
        EXPECT_EQ(Order(), "HP") << shortForm;
    }

    CMember* m = d.sys.GetMemberAt(0);
    m->SetStartCrossSection(Rectangle(0.5 * M_PI));
    m->SetEndCrossSection(m->GetStartCrossSection());
    // The worse status is read again after the section change and must be non-zero; the expected
    // status line is built from that value.
    const int worse = COENB4200Utility::WorseStatus(group->GetOENB4200MR1(0)->GetStatus(),
                                                    group->GetOENB4200MR1B(0)->GetStatus());
    ASSERT_NE(worse, 0);
    doc->Clear();
    doc->NewPage();
    ASSERT_TRUE(view.PrintGroupDesignSection(group, nullptr));
    std::vector<CString> texts;
    EXPECT_EQ(Order(&texts), "HH");
    ASSERT_EQ(texts.size(), 2u);
    CString line;
    line.Format(PrintText("PR_LF_DES_STATUS").GetString(), CString("1"), worse);
    EXPECT_EQ(texts[1], line);
}

TEST_F(ConcreteReportTest, ConcreteDesignPagesRendered)
{
    for (int shortForm : {0, 1})
    {
        d.doc.GetPrintOptions().m_bLCDesignShort = shortForm;
        // RestartReport binds the report to this printer before printing, so page 1 is laid out
        // for the image and can then be drawn into it.
        CImageDC image(1050, 1485, 127);
        CPrintDeviceDC printer(&image);
        RestartReport(*doc, printer);
        ASSERT_TRUE(view.PrintDesignSection(lc));
        ASSERT_GE(doc->GetPageCount(), 1);
        doc->GetPage(1)->DrawPage(&printer);
        // mkpath creates the folder if it is missing; one PNG is saved per form, with the suffix
        // "long" or "short".
        QDir().mkpath("screens");
        ASSERT_TRUE(image.SavePng(QString("screens/report_design_b4700_%1.png").arg(shortForm ? "short" : "long")));
    }
}
