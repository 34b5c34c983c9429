// The design pages of a group in the report: the members' group protocols
// under one heading with rules between them, nothing for a standard that
// has no group protocol yet, and one status line for a member whose design
// did not run; the pages rendered in German and English.

#include "app/TKGrView.h"
#include "app/TKGrViewPrintCommon.h"

#include "AppTestSupport.h"
#include "design/din18800/Din18800Design.h"
#include "design/din18800/IQDin18800MR1.h"
#include "design/ec3/EC3Design.h"
#include "design/ec3/IQEC3MR1.h"
#include "document/PrintOptions.h"
#include "loads/ConNL.h"
#include "loads/IQDin18800Design.h"
#include "loads/IQEC3Design.h"
#include "model/EC3MProp.h"
#include "platform/core/ScriptedUiServices.h"
#include "platform/ui/PainterBackend.h"
#include "print/PrintTexts.h"
#include "print/ui/PrintDeviceDC.h"
#include "print/ui/RECtrlFrame.h"
#include "print/ui/TKGrFrames.h"
#include "draw/GraphicConstants.h"
#include "tests/design/din18800/DinFixture.h"
#include "tests/app/ReportTestSupport.h"
#include "tests/print/RecordingPrintDC.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using trabecon_report::PrintText;

namespace
{
// The cantilever document with four steel members in a row: DIN 18800,
// ÖNORM B 4300, Eurocode 3 and one whose section is turned by 45 degrees,
// which the DIN design cannot treat.
class GroupDesignReportTest : public ReportTestBase
{
protected:
    // Registers the DIN 18800 and Eurocode 3 designs before the structure is built, then hangs
    // three more members off the cantilever tip so the group holds four. TearDown clears both
    // registrations with nullptr so they do not outlast the test.
    void SetUp() override
    {
        RegisterDin18800Design();
        RegisterEC3Design();
        ASSERT_TRUE(UseOrdinaryLoadCase());
        // The index passed is the current section count, so the new section takes the next free
        // index; release() lets go of the smart pointer so the raw pointer can be added to the
        // system.
        CCrossSection* heb = dintest::CatalogueSection(&d.sys, d.sys.GetCrossSectionCount(), "HE-B", " 200").release();
        d.sys.AddCrossSection(heb);
        // 0.25 * M_PI is 45 degrees: this turned HE-B 200 goes to member 4, the one the DIN design
        // is expected to fail on.
        CCrossSection* turned =
            dintest::CatalogueSection(&d.sys, d.sys.GetCrossSectionCount(), "HE-B", " 200", 0.25 * M_PI).release();
        d.sys.AddCrossSection(turned);
        CMember* first = d.sys.GetMemberAt(0);
        first->SetStartCrossSection(heb);
        first->SetEndCrossSection(heb);
        // Gives the first member's material the same yield value that Material() sets on each new
        // material.
        first->GetMaterial()->SetFy(240000.0);
        CNode* a = d.AddNode(8.0, 0.0);
        CNode* b = d.AddNode(12.0, 0.0);
        CNode* c = d.AddNode(16.0, 0.0);
        // The members form a chain tip → a → b → c at x = 8, 12 and 16. Member 4 (index 3) shares
        // the first member's material, so the standard it is designed by follows that material.
        AddMember("2", d.tip, a, heb, Material("OeNORM", "B4300"));
        AddMember("3", a, b, heb, Material("Eurocode", "EC3"));
        AddMember("4", b, c, turned, first->GetMaterial());
        // The point load sits at the far end c; its index is the current count, so it is appended
        // after any existing point loads.
        lc->AddConNL(new CConNL(lc, lc->GetConNLCount(), "P", c, 0.0, 2.0, 0.0));
        doc = OpenA4Report(view, d.doc, dc);
        ASSERT_NE(doc, nullptr);
        // Turns the group design section on; OptionOffPrintsNothing switches it off again to check
        // that the section then stays empty.
        d.doc.GetPrintOptions().m_bSPDesign = 1;
    }
    void TearDown() override
    {
        ReportTestBase::TearDown();
        SetDin18800Design(nullptr);
        SetEC3Design(nullptr);
    }
    // Each call appends a new S235 material at the next free index. The norm class and norm name
    // pick the standard whose design the member gets, and the yield value matches the first
    // member's.
    CMaterial* Material(const char* normClass, const char* normName)
    {
        auto* m = new CMaterial(&d.sys, d.sys.GetMaterialCount(), "S235", "S235", normClass, normName, 2.1e8, 8.1e7,
                                1.2e-5, 78.5);
        m->SetFy(240000.0);
        d.sys.AddMaterial(m);
        return m;
    }
    // Puts the same section at both ends, so each added member is prismatic.
    void AddMember(const char* name, CNode* a, CNode* b, CCrossSection* section, CMaterial* material)
    {
        AddReportMember(d.sys, name, a, b, section, section, material);
    }

    // 'H' a text line, 'P' the first piece of a protocol, 'R' a rule.
    std::string Order(std::vector<CString>* texts = nullptr) const { return ReportOrder(*doc, texts); }
};
} // namespace

// Index 3 is member "4" with the turned section, whose DIN result must carry a non-zero status
// before the section is printed.
TEST_F(GroupDesignReportTest, ProtocolsOfEachStandardAndTheStatusLineOfAFailedDesign)
{
    const IQDin18800MR1* failed = group->GetDin18800MR1(3);
    ASSERT_NE(failed, nullptr);
    ASSERT_NE(failed->GetStatus(), 0);
    ASSERT_TRUE(view.PrintGroupDesignSection(group, nullptr));
    std::vector<CString> texts;
    const std::string order = Order(&texts);
    // One heading, the three steel protocols (DIN 18800, ÖNORM B 4300,
    // Eurocode 3) with a rule after the first (a rule needs room left on the
    // page, so the others' depend on where they end), the status line last.
    std::string withoutRules = order;
    // Rules are dropped before comparing, because only the rule after the first protocol is
    // certain; the others depend on how much room is left where each protocol ends.
    withoutRules.erase(std::remove(withoutRules.begin(), withoutRules.end(), 'R'), withoutRules.end());
    EXPECT_EQ(withoutRules, "HPPPH") << order;
    EXPECT_EQ(order.substr(0, 3), "HPR") << order;
    // Only the heading and the status line are text frames; the protocols and rules add no entries
    // to texts.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], PrintText("PR_LF_HDL_DEST"));
    CString line;
    // Builds the expected status line from the same print text, with the member name "4" and the
    // failed result's status code.
    line.Format(PrintText("PR_LF_DES_STATUS").GetString(), CString("4"), failed->GetStatus());
    EXPECT_EQ(texts[1], line);
}

// Index 2 is member "3", the Eurocode 3 one; its group result must have status 0 before the first
// part runs.
TEST_F(GroupDesignReportTest, EurocodeThreeMemberPrintsItsProtocolOrItsStatus)
{
    const IQEC3MR1* steel = group->GetEC3MR1(2);
    ASSERT_NE(steel, nullptr);
    ASSERT_EQ(steel->GetStatus(), 0);
    std::vector<CString> texts;
    std::string order;

    // The design section of a load case: DIN 18800, ÖNORM B 4300 and
    // Eurocode 3 protocols, then the status line.
    CLoadCase* lc = nullptr;
    // Takes the first load case of the group that is not self weight; the loop stops as soon as lc
    // is set.
    for (int i = 0; i < group->GetLoadCaseCount() && !lc; ++i)
        if (!group->GetLoadCasePtr(i)->IsSelfWeight())
            lc = group->GetLoadCasePtr(i);
    ASSERT_NE(lc, nullptr);
    ASSERT_NE(lc->GetEC3MR1(2), nullptr);
    ASSERT_EQ(lc->GetEC3MR1(2)->GetStatus(), 0);
    d.doc.GetPrintOptions().m_bLCDesign = 1;
    // Clear and NewPage empty the report, so Order sees only the load-case design section.
    doc->Clear();
    doc->NewPage();
    ASSERT_TRUE(view.PrintDesignSection(lc));
    order = Order();
    order.erase(std::remove(order.begin(), order.end(), 'R'), order.end());
    EXPECT_EQ(order, "HPPPH");

    // A Eurocode 3 member whose input the design refuses (gamma-M 0) gets
    // its status line, not the protocol of its last design.
    CEC3MProp* input = group->GetEC3MPropAuto(2);
    // Both flags are cleared before gamma-M is set to 0, so the member's own value of 0 is the one
    // the design receives.
    input->SetGammaMFromStandard(false);
    input->SetGammaMFromMember(false);
    input->SetGammaM(0.0);
    // Fetched again after the input change; the non-zero status shows the result now reflects
    // gamma-M 0.
    const IQEC3MR1* refused = group->GetEC3MR1(2);
    ASSERT_NE(refused, nullptr);
    ASSERT_NE(refused->GetStatus(), 0);
    doc->Clear();
    doc->NewPage();
    ASSERT_TRUE(view.PrintGroupDesignSection(group, nullptr));
    texts.clear();
    order = Order(&texts);
    order.erase(std::remove(order.begin(), order.end(), 'R'), order.end());
    // Heading, DIN and ÖNORM protocols, then two status lines: member "3" (refused) and member "4"
    // (the turned section). texts therefore holds the heading and both lines, and texts[1] is
    // member "3"'s.
    EXPECT_EQ(order, "HPPHH");
    CString line;
    line.Format(PrintText("PR_LF_DES_STATUS").GetString(), CString("3"), refused->GetStatus());
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], line);
}

TEST_F(GroupDesignReportTest, OptionOffPrintsNothing)
{
    // With the option off the call still returns true, but it places no frame on the current page.
    d.doc.GetPrintOptions().m_bSPDesign = 0;
    ASSERT_TRUE(view.PrintGroupDesignSection(group, nullptr));
    EXPECT_EQ(doc->GetCurrentPage()->GetFrameCount(), 0);
}

TEST_F(GroupDesignReportTest, GroupDesignPagesRendered)
{
    d.doc.GetPrintOptions().m_bSPDesignShort = 0;
    for (const char* language : {"Deutsch", "English"})
    {
        CPrLangSingleton::GetInstance()->GetLangTable()->SetLanguage(CString(language));
        // 1280 by 1810 pixels keeps the A4 proportion: 1280 × 1.414 ≈ 1810.
        CImageDC image(1280, 1810, 155);
        CPrintDeviceDC printer(&image);
        // Lays the report out again on this printer, so the page geometry and the newly set
        // language both apply.
        RestartReport(*doc, printer);
        ASSERT_TRUE(view.PrintGroupDesignSection(group, nullptr));
        ASSERT_GE(doc->GetPageCount(), 1);
        // Only page 1 is drawn; the two saved crops are its top 800 rows and its bottom 800 rows.
        doc->GetPage(1)->DrawPage(&printer);
        QDir().mkpath("screens");
        const QImage page = image.GetImage();
        ASSERT_TRUE(page.copy(0, 0, 1280, 800).save(QString("screens/report_group_design_%1_top.png").arg(language)));
        ASSERT_TRUE(page.copy(0, page.height() - 800, 1280, 800)
                        .save(QString("screens/report_group_design_%1_bottom.png").arg(language)));
    }
}

namespace
{
// Gathers every table frame in page order, pages counted from 1; frames of any other type are
// skipped.
std::vector<CTableFrame*> GraphicTables(CPrDoc& doc)
{
    std::vector<CTableFrame*> out;
    for (int p = 1; p <= doc.GetPageCount(); ++p)
    {
        CPrDocPg* page = doc.GetPage(static_cast<unsigned>(p));
        for (int i = 0; i < page->GetFrameCount(); ++i)
            if (auto* t = dynamic_cast<CTableFrame*>(page->GetFrame(i)))
                out.push_back(t);
    }
    return out;
}
// Reads the first-column cell of a row. A cell that is not a text frame yields "<no text>", so a
// comparison fails with a readable value instead of dereferencing null.
CString CellText(CTableFrame* t, int row)
{
    auto* cell = dynamic_cast<CTxtFrame*>(t->GetCell(row, 0));
    return cell ? cell->GetText() : CString("<no text>");
}
} // namespace

// N, Q and M diagrams are on with no combined pairs, deformation off, and only H and V reactions.
// That gives three tables: N carries H with V as the companion, Q carries V with H, and M carries
// none. Each component thus leads exactly one title.
TEST_F(GroupDesignReportTest, DiagramPageCarriesEachReactionComponentOnce)
{
    CPrintOptions& o = d.doc.GetPrintOptions();
    o.m_bSPGraphic = 1;
    o.m_bSPGrN = o.m_bSPGrQ = o.m_bSPGrM = 1;
    o.m_bSPGrNQ = o.m_bSPGrNM = o.m_bSPGrQN = o.m_bSPGrQM = o.m_bSPGrMN = o.m_bSPGrMQ = 0;
    o.m_bSPGrDeformW = 0;
    o.m_bSPGrReactH = o.m_bSPGrReactV = 1;
    o.m_bSPGrReactM = 0;
    CTKGrConsts consts;
    ASSERT_TRUE(view.PrintGroupGraphics(&consts, group, nullptr, false));
    const std::vector<CTableFrame*> tables = GraphicTables(*doc);
    ASSERT_EQ(tables.size(), 3u);
    const CString reactions = PrintText("PR_GR_ALT") + ": " + PrintText("PR_GR_ALFT") + " ";
    const CString with = PrintText("PR_GR_ZGT");
    EXPECT_EQ(CellText(tables[0], 0), PrintText("PR_GR_FT") + " " + PrintText("PR_GR_FNT") + " & " + reactions +
                                          PrintText("PR_GR_ALFHT") + ", " + with + " " + PrintText("PR_GR_ALFVT") +
                                          ", " + PrintText("PR_GR_ALFMT"));
    EXPECT_EQ(CellText(tables[1], 0), PrintText("PR_GR_FT") + " " + PrintText("PR_GR_FQT") + " & " + reactions +
                                          PrintText("PR_GR_ALFVT") + ", " + with + " " + PrintText("PR_GR_ALFHT") +
                                          ", " + PrintText("PR_GR_ALFMT"));
    EXPECT_EQ(CellText(tables[2], 0), PrintText("PR_GR_FT") + " " + PrintText("PR_GR_FMT"));
    // Every picture is a group frame of the load-case group.
    for (CTableFrame* t : tables)
    {
        // Row 3 of each four-row table holds the picture, which must belong to the test's
        // load-case group.
        ASSERT_EQ(t->GetRowCount(), 4);
        auto* frame = dynamic_cast<CTKLCGGrFrame*>(t->GetCell(3, 0));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetLCGroup(), group);
    }
}

// First case: graphics option off, nothing placed. Second case: a fresh device only 900 high with
// 20/10/10/10 page areas; the call must still succeed but place no table.
TEST_F(GroupDesignReportTest, DiagramPageNothingWithoutRoomOrOption)
{
    CPrintOptions& o = d.doc.GetPrintOptions();
    o.m_bSPGraphic = 0;
    CTKGrConsts consts;
    ASSERT_TRUE(view.PrintGroupGraphics(&consts, group, nullptr, false));
    EXPECT_EQ(doc->GetCurrentPage()->GetFrameCount(), 0);
    // A print area too low for a picture: no zero scale, no frame.
    o.m_bSPGraphic = 1;
    CRecordingPrintDC low;
    low.offsetX = low.offsetY = 0;
    low.physX = 2100;
    low.physY = 900;
    doc->Clear();
    doc->SetupPrintDevice(&low);
    doc->SetPageAreas(20, 10, 10, 10);
    doc->NewPage();
    ASSERT_TRUE(view.PrintGroupGraphics(&consts, group, nullptr, false));
    EXPECT_TRUE(GraphicTables(*doc).empty());
}

TEST_F(GroupDesignReportTest, DiagramPagesRendered)
{
    CPrintOptions& o = d.doc.GetPrintOptions();
    o.m_bSPGraphic = 1;
    // Layout 1 plus the deformation and design graphics give the richest page set; each page is
    // then drawn onto its own image, apart from the one the report was laid out on.
    o.m_nDiagramLayout = 1;
    o.m_bSPGrN = o.m_bSPGrQ = o.m_bSPGrM = 1;
    o.m_bSPGrDeformW = 1;
    o.m_bSPGrDesign = 1;
    for (const char* language : {"Deutsch", "English"})
    {
        CPrLangSingleton::GetInstance()->GetLangTable()->SetLanguage(CString(language));
        CImageDC image(1280, 1810, 155);
        CPrintDeviceDC printer(&image);
        RestartReport(*doc, printer);
        CTKGrConsts consts;
        consts.SetPrintDefaultsForColours(-1);
        ASSERT_TRUE(view.PrintGroupGraphics(&consts, group, nullptr, false));
        ASSERT_TRUE(view.PrintGroupDesignGraphic(&consts, group, nullptr));
        QDir().mkpath("screens");
        for (int p = 1; p <= doc->GetPageCount(); ++p)
        {
            CImageDC pageImage(1280, 1810, 155);
            CPrintDeviceDC pagePrinter(&pageImage);
            doc->GetPage(static_cast<unsigned>(p))->DrawPage(&pagePrinter);
            const QImage page = pageImage.GetImage();
            ASSERT_TRUE(page.copy(0, 0, 1280, 800)
                            .save(QString("screens/report_group_diagrams_%1_p%2_top.png").arg(language).arg(p)));
            ASSERT_TRUE(page.copy(0, page.height() - 800, 1280, 800)
                            .save(QString("screens/report_group_diagrams_%1_p%2_bottom.png").arg(language).arg(p)));
        }
    }
}
