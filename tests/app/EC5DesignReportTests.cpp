// Eurocode 5 members in the report: the design section of a load case and
// the design pages of a load-case or superposition group print the member's
// protocol (long or short), and a member the design could not treat gets its
// status line; the pages rendered in German and English.

#include "app/TKGrView.h"
#include "app/TKGrViewPrintCommon.h"

#include "AppTestSupport.h"
#include "design/ec5/EC5Design.h"
#include "design/ec5/IQEC5MR1.h"
#include "document/PrintOptions.h"
#include "loads/ConNL.h"
#include "loads/IQEC5Design.h"
#include "loads/SPGroup.h"
#include "platform/core/ScriptedUiServices.h"
#include "platform/ui/PainterBackend.h"
#include "print/PrintTexts.h"
#include "print/ui/PrintDeviceDC.h"
#include "print/ui/RECtrlFrame.h"
#include "print/ui/TKGrFrames.h"
#include "tests/design/din18800/DinFixture.h"
#include "tests/app/ReportTestSupport.h"
#include "tests/print/RecordingPrintDC.h"

#include <QDir>

#include <algorithm>
#include <string>
#include <vector>

using trabecon_report::PrintText;

namespace
{
// The cantilever document (its first member steel under no design standard)
// continued by two timber members to Eurocode 5: "2", C24 10/20, designed;
// "3" of an I section, which the design refuses.
class EC5DesignReportTest : public ReportTestBase
{
protected:
    // The superposition group built in SetUp. It holds the load-case group with factor 1.35.
    CSPGroup* spGroup = nullptr;

    void SetUp() override
    {
        // The design is registered before the members are built and the report opened.
        RegisterEC5Design();
        ASSERT_TRUE(UseOrdinaryLoadCase());
        // Timber values in the same units as the steel's 2.1e8 below, e.g. E = 11.0e6.
        auto* timber = new CMaterial(&d.sys, d.sys.GetMaterialCount(), "Holz: Nadel", "C24", "Eurocode", "EC5",
                                     11.0e6, 690000.0, 5e-6, 5.0);
        timber->SetE05(7.4e6);
        timber->SetG05(464200.0);
        timber->SetSigB(24000.0);
        timber->SetSigZPar(14500.0);
        timber->SetSigDPar(21000.0);
        timber->SetTauQ(4000.0);
        d.sys.AddMaterial(timber);
        CCrossSection* beam =
            dintest::CatalogueSection(&d.sys, d.sys.GetCrossSectionCount(), "Kantholz", "10/20").release();
        d.sys.AddCrossSection(beam);
        // The steel member under no standard: whatever design another test
        // left registered, it prints nothing here.
        CMember* first = d.sys.GetMemberAt(0);
        auto* plain = new CMaterial(&d.sys, d.sys.GetMaterialCount(), "S235", "S235", "", "", 2.1e8, 8.1e7, 1.2e-5,
                                    78.5);
        d.sys.AddMaterial(plain);
        first->SetMaterial(plain);
        // Member "2" runs from the tip to x = 6 and member "3" from 6 to 8.
        CNode* a = d.AddNode(6.0, 0.0);
        CNode* b = d.AddNode(8.0, 0.0);
        AddMember("2", d.tip, a, beam, timber);
        // Member "3" takes the first member's section, which the design refuses.
        AddMember("3", a, b, first->GetStartCrossSection(), timber);
        // The point load sits on the free end, so both timber members carry it.
        lc->AddConNL(new CConNL(lc, lc->GetConNLCount(), "P", b, 0.0, 0.5, 0.0));
        spGroup = new CSPGroup(&d.sys, "ULS", 0);
        d.sys.AddSPGroup(spGroup);
        spGroup->AddLCGroup(1.35, 0.0, group);

        // The report is opened after the structure is complete. The design print options are
        // switched on afterwards.
        doc = OpenA4Report(view, d.doc, dc);
        ASSERT_NE(doc, nullptr);
        d.doc.GetPrintOptions().m_bLCDesign = 1;
        d.doc.GetPrintOptions().m_bSPDesign = 1;
    }
    void TearDown() override
    {
        ReportTestBase::TearDown();
        // Clears the design registered in SetUp after the base class has finished.
        SetEC5Design(nullptr);
    }
    void AddMember(const char* name, CNode* a, CNode* b, CCrossSection* section, CMaterial* material)
    {
        AddReportMember(d.sys, name, a, b, section, section, material);
    }

    // The report's frames in order without its rules ('H' a text line, 'P'
    // the first piece of a protocol).
    std::string Order(std::vector<CString>* texts = nullptr, std::vector<int>* lengths = nullptr) const
    {
        // Rule frames ('R') are removed, so only text lines and protocols are compared.
        std::string order = ReportOrder(*doc, texts, lengths);
        order.erase(std::remove(order.begin(), order.end(), 'R'), order.end());
        return order;
    }
    CString StatusLine(const IQEC5MR1* result) const
    {
        // Built from the same format text as the report, with name "3" and the result's own
        // status.
        CString line;
        line.Format(PrintText("PR_LF_DES_STATUS").GetString(), CString("3"), result->GetStatus());
        return line;
    }
};
} // namespace

TEST_F(EC5DesignReportTest, LoadCasePrintsTheProtocolOrTheStatusLine)
{
    // Result index 1 is member "2" and index 2 is member "3".
    ASSERT_NE(lc->GetEC5MR1(1), nullptr);
    ASSERT_EQ(lc->GetEC5MR1(1)->GetStatus(), kEC5Designed);
    const IQEC5MR1* refused = lc->GetEC5MR1(2);
    ASSERT_NE(refused, nullptr);
    ASSERT_EQ(refused->GetStatus(), kEC5NotRectangle);
    std::vector<int> lengths;
    // Short comes first, then long, so lengths[0] is the short protocol and lengths[1] the long
    // one.
    for (int shortForm : {1, 0})
    {
        d.doc.GetPrintOptions().m_bLCDesignShort = shortForm;
        // Each pass starts from an empty report with one page.
        doc->Clear();
        doc->NewPage();
        ASSERT_TRUE(view.PrintDesignSection(lc));
        std::vector<CString> texts;
        // The heading, the timber protocol, the refused member's line.
        EXPECT_EQ(Order(&texts, &lengths), "HPH") << shortForm;
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0], PrintText("PR_LF_HDL_DEST"));
        EXPECT_EQ(texts[1], StatusLine(refused));
    }
    ASSERT_EQ(lengths.size(), 2u);
    EXPECT_LT(lengths[0], lengths[1]) << "the short protocol is the shorter one";
}

TEST_F(EC5DesignReportTest, GroupsPrintTheirProtocols)
{
    for (int shortForm : {0, 1})
    {
        d.doc.GetPrintOptions().m_bSPDesignShort = shortForm;
        for (bool superposition : {false, true})
        {
            // The same indices apply to the load-case group and the superposition group.
            const IQEC5MR1* designed = superposition ? spGroup->GetEC5MR1(1) : group->GetEC5MR1(1);
            const IQEC5MR1* refused = superposition ? spGroup->GetEC5MR1(2) : group->GetEC5MR1(2);
            ASSERT_NE(designed, nullptr);
            ASSERT_EQ(designed->GetStatus(), kEC5Designed);
            ASSERT_NE(refused, nullptr);
            doc->Clear();
            doc->NewPage();
            ASSERT_TRUE(superposition ? view.PrintGroupDesignSection(nullptr, spGroup)
                                      : view.PrintGroupDesignSection(group, nullptr));
            std::vector<CString> texts;
            EXPECT_EQ(Order(&texts), "HPH") << shortForm << superposition;
            ASSERT_EQ(texts.size(), 2u);
            EXPECT_EQ(texts[1], StatusLine(refused));
        }
    }
    // Nothing without the option.
    d.doc.GetPrintOptions().m_bSPDesign = 0;
    doc->Clear();
    doc->NewPage();
    ASSERT_TRUE(view.PrintGroupDesignSection(group, nullptr));
    EXPECT_EQ(Order(), "");
}

TEST_F(EC5DesignReportTest, DesignPagesRendered)
{
    d.doc.GetPrintOptions().m_bLCDesignShort = 0;
    d.doc.GetPrintOptions().m_bSPDesignShort = 1;
    for (const char* language : {"Deutsch", "English"})
    {
        // The print language is switched before each page is drawn.
        CPrLangSingleton::GetInstance()->GetLangTable()->SetLanguage(CString(language));
        for (bool groupPage : {false, true})
        {
            CImageDC image(1280, 1810, 155);
            CPrintDeviceDC printer(&image);
            // The report is restarted on the image printer so the page is laid out and drawn at
            // its size.
            RestartReport(*doc, printer);
            ASSERT_TRUE(groupPage ? view.PrintGroupDesignSection(nullptr, spGroup) : view.PrintDesignSection(lc));
            ASSERT_GE(doc->GetPageCount(), 1);
            doc->GetPage(1)->DrawPage(&printer);
            QDir().mkpath("screens");
            const QImage page = image.GetImage();
            const QString name = QString("screens/report_ec5_%1_%2").arg(groupPage ? "group_short" : "long", language);
            // Two 800-pixel strips, the top and the middle of the 1810-pixel page, are saved.
            ASSERT_TRUE(page.copy(0, 0, 1280, 800).save(name + "_top.png"));
            ASSERT_TRUE(page.copy(0, 800, 1280, 800).save(name + "_middle.png"));
        }
    }
}
