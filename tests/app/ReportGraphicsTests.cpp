// The report's picture blocks of a load case on the graphic view: result
// graphics of the three theories, mode shapes, the design graphic and the
// design protocols, built into the document's print document.

#include "app/TKGrView.h"
#include "app/TKGrViewPrintCommon.h"

#include "AppTestSupport.h"
#include "document/PrintOptions.h"
#include "platform/core/ScriptedUiServices.h"
#include "platform/ui/PainterBackend.h"
#include "model/Geometry.h"
#include "print/PrintTexts.h"
#include "print/ui/PrintDeviceDC.h"
#include "print/ui/RECtrlFrame.h"
#include "print/ui/TKGrFrames.h"
#include "design/din18800/Din18800Protocol.h"
#include "dialogs/ProtocolRichEdit.h"
#include "platform/ui/RichEdit.h"
#include "tests/design/din18800/DinFixture.h"
#include "tests/app/ReportTestSupport.h"
#include "tests/print/RecordingPrintDC.h"
#include "design/din18800/Din18800Design.h"
#include "design/oenb4700/IQOENB4200Results.h"
#include "design/oenb4700/OENB4200Design.h"
#include "loads/IQDin18800Design.h"
#include "design/oenb4100/OENB4100Design.h"
#include "design/oenb4100/IQOENB4100MR1.h"
#include "loads/IQOENB4100Design.h"

#include <QDir>

#include "results/IQResultsDyn.h"

#include <cmath>
#include <string>
#include <vector>

using trabecon_report::PrintText;

namespace
{
// A frame 12 m wide and 4 m high: the cantilever of the support document
// lengthened to 12 m with a 4 m column on the clamped node. A tip force of
// 7.5 kN at 12 m gives M max = 90 kNm.
class ReportGraphicsTest : public ReportTestBase
{
protected:
    // Graphic constants handed to every print call. SetPrintColour is called on them only in the
    // rendered-page test, so the other tests print with their defaults.
    CTKGrConsts consts;
    // Node at x = 12 m on the beam's axis. Member "2" runs to it, and the 7.5 kN load acts on it.
    CNode* far = nullptr;
    // Node 4 m from the clamped node, at y = -4. Member "3", the column, ends here, and the
    // horizontal load of the reinforcement test acts on it.
    CNode* top = nullptr;

    void SetUp() override
    {
        // The rest of the set-up needs the ordinary load case, so it stops here if that load case
        // cannot be used.
        ASSERT_TRUE(UseOrdinaryLoadCase());
        // Steel members the DIN 18800 design can treat.
        RegisterDin18800Design();
        // The OENB 4200 design is registered as well, so that members given a concrete material in
        // later tests get reinforcement results.
        RegisterOENB4200Design();
        // CatalogueSection hands the section over by a smart pointer. release() passes ownership
        // on to the system in the next call, so the section is not freed twice.
        CCrossSection* heb = dintest::CatalogueSection(&d.sys, d.sys.GetCrossSectionCount(), "HE-B", " 200").release();
        d.sys.AddCrossSection(heb);
        d.sys.GetMemberAt(0)->SetStartCrossSection(heb);
        d.sys.GetMemberAt(0)->SetEndCrossSection(heb);
        // Member 0 keeps its own material, with Fy set to 240000. The added members share this
        // material through AddMember, so they share this Fy too.
        d.sys.GetMemberAt(0)->GetMaterial()->SetFy(240000.0);
        far = d.AddNode(12.0, 0.0);
        top = d.AddNode(0.0, -4.0);
        CMember* first = d.sys.GetMemberAt(0);
        // Members "2" and "3" take the cross sections and the material of member 0. This gives
        // three members that all use the HE-B 200 section, and the design tests count on that.
        AddMember("2", d.tip, far, first);
        AddMember("3", d.fixed, top, first);
        // The load is added as the next concentrated load of the load case. It is named "P" and
        // has 7.5 as its second component, at the far node.
        lc->AddConNL(new CConNL(lc, lc->GetConNLCount(), "P", far, 0.0, 7.5, 0.0));
        // The report is opened only after the structure is complete.
        doc = OpenA4Report(view, d.doc, dc);
        ASSERT_NE(doc, nullptr);
        // Loads and reactions are switched off, so each test only gets the pictures it switches on
        // itself.
        Options().m_bLCGrLoads = 0;
        Options().m_bLCGrReactions = 0;
    }
    void TearDown() override
    {
        // The base class is torn down first. Then both registered designs are cleared, so no later
        // test sees a design it did not register.
        ReportTestBase::TearDown();
        SetDin18800Design(nullptr);
        SetOENB4200Design(nullptr);
    }

    void AddMember(const char* name, CNode* a, CNode* b, CMember* like)
    {
        // The new member takes its cross sections and material from the template member `like`.
        AddReportMember(d.sys, name, a, b, like->GetStartCrossSection(), like->GetEndCrossSection(), like->GetMaterial());
    }

    CPrintOptions& Options() { return d.doc.GetPrintOptions(); }

    // The graphic tables of every page, in order.
    std::vector<CTableFrame*> Tables() const
    {
        std::vector<CTableFrame*> out;
        // Pages are counted from 1, up to and including GetPageCount().
        for (int p = 1; p <= doc->GetPageCount(); ++p)
        {
            CPrDocPg* page = doc->GetPage(static_cast<unsigned>(p));
            for (int i = 0; i < page->GetFrameCount(); ++i)
                if (auto* t = dynamic_cast<CTableFrame*>(page->GetFrame(i)))
                    out.push_back(t);
        }
        return out;
    }
    static CString Text(CTableFrame* t, int row)
    {
        auto* cell = dynamic_cast<CTxtFrame*>(t->GetCell(row, 0));
        // If cell 0 of the row is not a text frame, the method returns a marker text instead of
        // dereferencing null. A wrong layout then shows up as a failed comparison rather than a
        // crash.
        return cell ? cell->GetText() : CString("<no text>");
    }
    static CTKLCGrFrame* Picture(CTableFrame* t, int row)
    {
        // Returns null when the cell is not a load-case graphic frame. Callers assert or
        // dereference it; in these tests the picture sits in row 3, or in row 4 where a table has
        // an extra heading row.
        return dynamic_cast<CTKLCGrFrame*>(t->GetCell(row, 0));
    }
    // Formats a scale line the same way the report does: the translated caption together with the
    // value.
    static CString Scale(const char* key, double value) { return PrScaleText(PrintText(key), value); }
};
} // namespace

TEST_F(ReportGraphicsTest, FrameOfTwelveByFourAtTheOptimumScale)
{
    // Only the moment picture is switched on, so exactly one table is expected.
    Options().m_bLCGrM = 1;
    Options().m_nScaleModeLength = 1;
    ASSERT_TRUE(view.PrintGraphics1(&consts, lc));
    const std::vector<CTableFrame*> tables = Tables();
    ASSERT_EQ(tables.size(), 1u);
    CTableFrame* t = tables[0];
    // With length scale mode 1, the table comes out 1600 wide and 990 high. It is placed 97 units
    // right of the area's left edge.
    EXPECT_EQ(t->GetWidth(), 1600);
    EXPECT_EQ(t->GetHeight(), 990);
    EXPECT_EQ(t->GetX(), doc->GetAreaLeft() + 97);
    // The rows of the table, from the top: title in row 0, length scale in row 1, result scale in
    // row 2, and the picture in row 3.
    EXPECT_EQ(Text(t, 0), PrintText("PR_GR_MT"));
    EXPECT_EQ(Text(t, 1), Scale("PR_GR_SCLT", 100.0));
    CTKLCGrFrame* picture = Picture(t, 3);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetLoadCase(), lc);
    // M max 90 kNm drawn 18 mm long: 2.0 per kNm, 1 cm = 50 kNm.
    IQLoadCaseR1* r1 = lc->GetR1(1.0);
    ASSERT_EQ(r1->GetStatus(), 0);
    ASSERT_NEAR(std::max(std::fabs(r1->GetMaxM()), std::fabs(r1->GetMinM())), 90.0, 1e-6);
    // The scale is stored in drawing units per kNm. 90 kNm times 2.0 gives 180 units, that is 18
    // mm, so 100 units make 1 cm. The caption below shows 100 / 2.0 = 50 kNm per cm.
    EXPECT_NEAR(picture->GetScales()[3], 2.0, 1e-9);
    EXPECT_EQ(Text(t, 2), Scale("PR_GR_SCMT", 50.0));
    // bM1 and bShow1 are set, and bReactions1 is not, because the fixture switched reactions off.
    EXPECT_TRUE(picture->GetDisplayOptions().bM1);
    EXPECT_TRUE(picture->GetDisplayOptions().bShow1);
    EXPECT_FALSE(picture->GetDisplayOptions().bReactions1);
    // The drawing keeps its 20 mm margin below the 10 above it.
    EXPECT_DOUBLE_EQ(picture->GetDrawingRect().GetMin().y, 210.0);
    EXPECT_NEAR(picture->GetDrawingRect().GetMax().x, 1400.0, 1e-9);

    // "Optimum standard scale" of the moments: the next standard scale of
    // the largest (exactly 90 kNm gives 75 kNm per cm; the computed moment
    // may lie a rounding below 90, where 50 is the next one).
    doc->Clear();
    doc->NewPage();
    Options().m_nScaleModeM = 1;
    ASSERT_TRUE(view.PrintGraphics1(&consts, lc));
    const double mMax = std::max(std::fabs(r1->GetMaxM()), std::fabs(r1->GetMinM()));
    // The text scale is worked back from the stored one: 100 units per cm divided by the units per
    // kNm.
    const double perCm = 100.0 / Picture(Tables()[0], 3)->GetScales()[3];
    // 1.8 is the 18 mm target in cm, so 1.8 / mMax is cm per kNm. NiceScale rounds this to a
    // standard scale, and its inverse is the kNm per cm shown in the caption.
    EXPECT_NEAR(perCm, 1.0 / NiceScale(1.8 / mMax), 1e-9);
    EXPECT_EQ(Text(Tables()[0], 2), Scale("PR_GR_SCMT", perCm));
}

TEST_F(ReportGraphicsTest, NothingWithoutResultsSwitchOrPictures)
{
    // Two cases are checked. In variant 0 the graphics switch is off while the moment picture is
    // on. In variant 1 the switch is on while no picture is selected.
    for (int variant = 0; variant < 2; ++variant)
    {
        doc->Clear();
        doc->NewPage();
        Options().m_bLCGraphic = variant == 0 ? 0 : 1;
        Options().m_bLCGrM = variant == 0 ? 1 : 0;
        // The line top is read before printing. This shows that nothing was printed and that no
        // vertical space was used up.
        const int line = doc->GetCurrentPage()->GetLineTop();
        ASSERT_TRUE(view.PrintGraphics1(&consts, lc));
        EXPECT_EQ(doc->GetCurrentPage()->GetFrameCount(), 0) << variant;
        // The GDI object count stays at 2 in both variants, so printing nothing also creates
        // nothing.
        EXPECT_EQ(doc->GetGdiObjectCount(), 2) << variant;
        EXPECT_EQ(doc->GetCurrentPage()->GetLineTop(), line) << variant;
    }
}

TEST_F(ReportGraphicsTest, ReactionsGoWithTheFirstPictureOnly)
{
    // Reactions, deflection and normal force are switched on. The first two share one picture, and
    // the normal force gets a second table.
    Options().m_bLCGrReactions = 1;
    Options().m_bLCGrDeflection = 1;
    Options().m_bLCGrN = 1;
    ASSERT_TRUE(view.PrintGraphics1(&consts, lc));
    const std::vector<CTableFrame*> tables = Tables();
    ASSERT_EQ(tables.size(), 2u);
    // Deflection and reactions share one title, the two captions joined by " & ".
    EXPECT_EQ(Text(tables[0], 0), PrintText("PR_GR_BLT") + " & " + PrintText("PR_GR_ALT"));
    EXPECT_EQ(Text(tables[1], 0), PrintText("PR_GR_NT"));
    EXPECT_TRUE(Picture(tables[0], 3)->GetDisplayOptions().bReactions1);
    EXPECT_TRUE(Picture(tables[0], 3)->GetDisplayOptions().bDeflection1);
    // The normal-force picture leaves reactions out, so they are drawn only once.
    EXPECT_FALSE(Picture(tables[1], 3)->GetDisplayOptions().bReactions1);
    EXPECT_TRUE(Picture(tables[1], 3)->GetDisplayOptions().bN1);
}

TEST_F(ReportGraphicsTest, LoadPictureWithTheFirstTheoryPrinted)
{
    // Which theory's pictures carry the load picture (-1: none), when the
    // load-case section calls each printed theory in turn.
    struct Case
    {
        bool first, second, linearised;
        int theoryWithLoads;
    };
    // Each row lists which theories are printed, and the theory whose call should draw the load
    // picture. In the last row the second order and the linearised second order are printed
    // without the first, and no call draws it.
    const Case cases[] = {
        {true, true, true, 0},
        {true, false, false, 0},
        {false, true, false, 1},
        {false, false, true, 2},
        {false, true, true, -1},
    };
    // Only loads are switched on, because the fixture switched off loads and reactions and no
    // result picture is selected. Any table found is therefore the load picture.
    Options().m_bLCGrLoads = 1;
    for (const Case& c : cases)
    {
        Options().m_bLCFirstOrder = c.first;
        Options().m_bLCSecondOrder = c.second;
        Options().m_bLCSecondOrderLin = c.linearised;
        const bool printed[3] = {c.first, c.second, c.linearised};
        int loadPictures = 0;
        for (int theory = 0; theory < 3; ++theory)
        {
            if (!printed[theory])
                continue;
            SCOPED_TRACE(::testing::Message() << "first " << c.first << " second " << c.second << " linearised "
                                              << c.linearised << " theory " << theory);
            // Each theory is printed into an emptied document, so the table count belongs to that
            // call alone.
            doc->Clear();
            doc->NewPage();
            const bool ok = theory == 0   ? view.PrintGraphics1(&consts, lc)
                            : theory == 1 ? view.PrintGraphics2(&consts, lc)
                                          : view.PrintGraphics2Lin(&consts, lc);
            ASSERT_TRUE(ok);
            const std::vector<CTableFrame*> tables = Tables();
            EXPECT_EQ(tables.size(), theory == c.theoryWithLoads ? 1u : 0u);
            // The tables are summed over the theories, to check that the load picture appears at
            // most once per case.
            loadPictures += static_cast<int>(tables.size());
            if (!tables.empty())
            {
                const SDisplayOptions& o = Picture(tables[0], 3)->GetDisplayOptions();
                EXPECT_TRUE(o.bLoads);
                EXPECT_TRUE(o.bLoadValues);
                EXPECT_EQ(Text(tables[0], 0), PrintText("PR_GR_LFT"));
                // The load picture has no result scale, so its row 2 holds an empty text.
                EXPECT_EQ(Text(tables[0], 2), CString());
            }
        }
        EXPECT_EQ(loadPictures, c.theoryWithLoads >= 0 ? 1 : 0);
    }
}

TEST_F(ReportGraphicsTest, TwoPerRowBreakTheRowAfterTheSecond)
{
    // Layout 1 puts two pictures in a row. Three pictures then fill a full row of two, followed by
    // a row holding the third.
    Options().m_nDiagramLayout = 1;
    Options().m_bLCGrN = 1;
    Options().m_bLCGrQ = 1;
    Options().m_bLCGrM = 1;
    ASSERT_TRUE(view.PrintGraphics1(&consts, lc));
    const std::vector<CTableFrame*> tables = Tables();
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[0]->GetY(), tables[1]->GetY());
    EXPECT_GT(tables[2]->GetY(), tables[0]->GetY());
    // The single picture of the last row starts where the full row did.
    EXPECT_EQ(tables[2]->GetX(), tables[0]->GetX());
    // The second table starts to the right of the first table's right edge, so the two do not
    // overlap.
    EXPECT_GT(tables[1]->GetX(), tables[0]->GetX() + tables[0]->GetWidth());
}

TEST_F(ReportGraphicsTest, SelectedMembersAndZoomNameTheirArea)
{
    Options().m_bLCGrM = 1;
    // Range 1 limits the picture to the selected members.
    Options().m_nGraphicRange = 1;
    // The column runs from (0, 0) to (0, -4). Its zero width is widened to -0.5 … 0.5 in the world
    // rectangle, while y reaches down to -4.
    d.sys.GetMemberAt(2)->SetSelected(true);   // the column only: 0 wide, 4 high
    ASSERT_TRUE(view.PrintGraphics1(&consts, lc));
    CTableFrame* t = Tables().at(0);
    EXPECT_EQ(Text(t, 0), PrintText("PR_GR_MT") + " ( " + PrintText("PR_GR_MARKT") + " )");
    const CTKLCGrFrame* picture = Picture(t, 3);
    EXPECT_TRUE(picture->GetDisplayOptions().bSelectedOnly);
    EXPECT_NEAR(picture->GetWorldRect().GetMin().x, -0.5, 1e-12);
    EXPECT_NEAR(picture->GetWorldRect().GetMax().x, 0.5, 1e-12);
    EXPECT_NEAR(picture->GetWorldRect().GetMin().y, -4.0, 1e-12);

    doc->Clear();
    doc->NewPage();
    // Range 2 is checked only by its title, which names the zoomed area.
    Options().m_nGraphicRange = 2;
    ASSERT_TRUE(view.PrintGraphics1(&consts, lc));
    EXPECT_EQ(Text(Tables().at(0), 0), PrintText("PR_GR_MT") + " ( " + PrintText("PR_GR_ZOOMT") + " )");
}

TEST_F(ReportGraphicsTest, TableThatDoesNotFitStartsANewPage)
{
    Options().m_bLCGrM = 1;
    Options().m_nScaleModeLength = 1;
    auto* filler = new CTxtFrame;
    // The filler leaves 1019 units on the page, and the table does not fit. The second run leaves
    // 1020, and it does. So the table with its spacing needs more than 1019 units, although the
    // table itself is 990 high.
    filler->SetRect(0, 0, 10, doc->RemainingHeight() - 1019);
    doc->AddFrame(filler);
    // NewLine moves the line position below the filler. The graphic's check for room then starts
    // from there.
    doc->NewLine();
    ASSERT_TRUE(view.PrintGraphics1(&consts, lc));
    EXPECT_EQ(doc->GetPageCount(), 2);

    doc->Clear();
    doc->NewPage();
    filler = new CTxtFrame;
    filler->SetRect(0, 0, 10, doc->RemainingHeight() - 1020);
    doc->AddFrame(filler);
    doc->NewLine();
    ASSERT_TRUE(view.PrintGraphics1(&consts, lc));
    EXPECT_EQ(doc->GetPageCount(), 1);
}

TEST_F(ReportGraphicsTest, ModeShapesOnePerRowCentred)
{
    // Layout 2 puts one picture in a row, centred in the print area.
    Options().m_nDiagramLayout = 2;
    // With the dynamics graphic off, the dynamic mode shape call succeeds but adds no table.
    Options().m_bLCDynGraphic = 0;
    ASSERT_TRUE(view.PrintModeShapesDyn(&consts, lc, 0));
    EXPECT_TRUE(Tables().empty());

    Options().m_bLCDynGraphic = 1;
    Options().m_bLCStabGraphic = 1;
    ASSERT_TRUE(view.PrintModeShapesDyn(&consts, lc, 0));
    // A mode the results do not hold: nothing to scale, the automatic value 1.
    ASSERT_TRUE(view.PrintModeShapesStab(&consts, lc, 1000));
    const std::vector<CTableFrame*> tables = Tables();
    ASSERT_EQ(tables.size(), 2u);
    for (CTableFrame* t : tables)
    {
        EXPECT_EQ(Text(t, 0), PrintText("PR_GR_LFT"));
        // The displacement caption uses 10000 divided by the stored scale. When the stored scale
        // is 1, the caption shows 10000.
        EXPECT_EQ(Text(t, 2), Scale("PR_GR_SCDT", 10000.0 / Picture(t, 3)->GetScales()[0]));
        // The table is centred: left edge = area left + (area width − table width) / 2, with
        // integer division.
        EXPECT_EQ(t->GetX(), doc->GetAreaLeft() + (doc->GetAreaWidth() - t->GetWidth()) / 2);
    }
    // With one picture per row, the stability table comes below the dynamic one.
    EXPECT_GT(tables[1]->GetY(), tables[0]->GetY());

    // The largest ordinate of the mode is drawn 18 mm long.
    const IQLoadCaseRDyn* dyn = lc->GetRDyn();
    ASSERT_NE(dyn, nullptr);
    // Whether the results hold an eigenvalue decides which scale is expected. Without one, the
    // automatic value 1 is used, as for the missing stability mode.
    if (dyn->GetStatus() == 0 && dyn->GetEigenValueCount() > 0)
    {
        const IQEigenValueRDyn* mode = dyn->GetEigenValueRDyn(0);
        const double largest = std::max({std::fabs(mode->GetMaxU()), std::fabs(mode->GetMaxW()),
                                         std::fabs(mode->GetMinU()), std::fabs(mode->GetMinW())});
        // The largest absolute value among the u and w extremes is drawn 180 units long. With
        // largest = 0.05, for example, the scale would be 3600.
        EXPECT_NEAR(Picture(tables[0], 3)->GetScales()[0] * largest, 180.0, 1e-9);
    }
    else
    {
        EXPECT_DOUBLE_EQ(Picture(tables[0], 3)->GetScales()[0], 1.0);
    }
    EXPECT_DOUBLE_EQ(Picture(tables[1], 3)->GetScales()[0], 1.0);
    EXPECT_EQ(Text(tables[1], 2), Scale("PR_GR_SCDT", 10000.0));

    const SDisplayOptions& dynOptions = Picture(tables[0], 3)->GetDisplayOptions();
    EXPECT_TRUE(dynOptions.bShowDynamics);
    EXPECT_EQ(dynOptions.nDynamicsEigenvalue, 0);
    const SDisplayOptions& stab = Picture(tables[1], 3)->GetDisplayOptions();
    EXPECT_TRUE(stab.bShowStability);
    EXPECT_TRUE(stab.bEffectiveLength);
    // The requested mode number 1000 is kept in the options, even though the results hold no such
    // mode.
    EXPECT_EQ(stab.nStabilityEigenvalue, 1000);
    EXPECT_FALSE(stab.bOrigin);
}

TEST_F(ReportGraphicsTest, DesignGraphicOfSteelAndOfConcreteMembers)
{
    // With the design graphic off, the call succeeds and adds no table.
    Options().m_bLCGrDesign = 0;
    ASSERT_TRUE(view.PrintDesignGraphic(&consts, lc));
    EXPECT_TRUE(Tables().empty());

    Options().m_bLCGrDesign = 1;
    ASSERT_TRUE(view.PrintDesignGraphic(&consts, lc));
    std::vector<CTableFrame*> tables = Tables();
    ASSERT_EQ(tables.size(), 1u);
    // A steel-only structure gives one table of four rows: title, an unused row, an empty scale
    // row, and the picture.
    EXPECT_EQ(tables[0]->GetRowCount(), 4);
    EXPECT_EQ(Text(tables[0], 0), PrintText("PR_GR_LFDEST"));
    EXPECT_EQ(Text(tables[0], 2), CString());
    const SDisplayOptions& steel = Picture(tables[0], 3)->GetDisplayOptions();
    EXPECT_TRUE(steel.bDesign);
    EXPECT_TRUE(steel.bDesignValues);
    // No member is of concrete yet, so no longitudinal reinforcement is shown.
    EXPECT_FALSE(steel.bLongitudinalReinforcement);

    // One concrete member: longitudinal and shear pictures side by side.
    auto* concrete = new CMaterial(&d.sys, d.sys.GetMaterialCount(), "C25", "C25/30", "OeNORM", "B4700", 3.0e7,
                                   1.25e7, 1.0e-5, 25.0);
    d.sys.AddMaterial(concrete);
    // Only the column becomes concrete. The two beam members stay steel.
    d.sys.GetMemberAt(2)->SetMaterial(concrete);
    Options().m_nDiagramLayout = 1;
    doc->Clear();
    doc->NewPage();
    ASSERT_TRUE(view.PrintDesignGraphic(&consts, lc));
    tables = Tables();
    ASSERT_EQ(tables.size(), 2u);
    // The longitudinal table has five rows, with its picture in row 4. The shear table keeps the
    // picture in row 3 and is 15 units higher.
    EXPECT_EQ(tables[0]->GetRowCount(), 5);
    EXPECT_EQ(Text(tables[0], 1), PrintText("PR_GR_LFDESLAET"));
    EXPECT_EQ(Text(tables[1], 0), PrintText("PR_GR_LFDESBUET"));
    EXPECT_EQ(tables[1]->GetHeight(), tables[0]->GetHeight() + 15);
    EXPECT_EQ(tables[0]->GetY(), tables[1]->GetY());
    EXPECT_TRUE(Picture(tables[0], 4)->GetDisplayOptions().bLongitudinalReinforcement);
    EXPECT_TRUE(Picture(tables[1], 3)->GetDisplayOptions().bShearReinforcement);
    // Without reinforcement results the scale is the automatic 1e30 x 0.01
    // rounded to the next standard scale.
    EXPECT_EQ(Text(tables[0], 3), Scale("PR_GR_SCASLT", 100.0 / Picture(tables[0], 4)->GetScales()[5]));
}

TEST_F(ReportGraphicsTest, ReinforcementScalesFollowTheLargestDesignedAreas)
{
    // Member 3 in concrete, a 30/60 rectangle the concrete design can treat.
    auto* concrete = new CMaterial(&d.sys, d.sys.GetMaterialCount(), "C25", "C25/30", "OeNORM", "B4700", 3.0e7,
                                   1.25e7, 1.0e-5, 25.0);
    // The strength values the concrete design reads are set.
    concrete->SetFck(25000.0);
    concrete->SetFctm(2600.0);
    d.sys.AddMaterial(concrete);
    // The 30/60 rectangle is given its area 0.18 and second moment 0.0054 in the constructor. The
    // further properties are set by the calls below.
    auto* rect = new CCrossSection(&d.sys, d.sys.GetCrossSectionCount(), 0.18, 0.0054, "* RV", "30/60", 8, 0.0);
    rect->SetIz(0.00135);
    rect->SetIT(0.0037);
    rect->SetWplY(0.027);
    rect->SetWplZ(0.0135);
    rect->SetH(0.6);
    rect->SetB(0.3);
    d.sys.AddCrossSection(rect);
    CMember* member = d.sys.GetMemberAt(2);
    member->SetMaterial(concrete);
    member->SetStartCrossSection(rect);
    member->SetEndCrossSection(rect);
    // A horizontal load of 40 at the top node bends the column, so the design yields reinforcement
    // areas that are not zero.
    lc->AddConNL(new CConNL(lc, lc->GetConNLCount(), "H", top, 40.0, 0.0, 0.0));

    const IQOENB4200MR1* result = lc->GetOENB4200MR1(2);
    ASSERT_EQ(result->GetStatus(), 0);
    // The longitudinal scale is driven by the larger of the top and bottom maxima.
    const double longMax = std::max(result->GetMaxAsTop(), result->GetMaxAsBottom());
    ASSERT_GT(longMax, 0.0);
    ASSERT_GT(result->GetMaxAsShear(), 0.0);

    Options().m_bLCGrDesign = 1;
    Options().m_nDiagramLayout = 1;
    ASSERT_TRUE(view.PrintDesignGraphic(&consts, lc));
    const std::vector<CTableFrame*> tables = Tables();
    ASSERT_EQ(tables.size(), 2u);
    const CPrintOptions& o = Options();
    const double longScale =
        PrScaleByMode(PrAutomaticScale(longMax, 1e-20, 0.01), o.m_nScaleModeAsl, o.m_nScaleAsl, true);
    const double shearScale = PrScaleByMode(PrAutomaticScale(result->GetMaxAsShear(), 1e-20, 0.01),
                                            o.m_nScaleModeAsw, o.m_nScaleAsw, true);
    EXPECT_DOUBLE_EQ(Picture(tables[0], 4)->GetScales()[5], longScale * 100.0);
    EXPECT_DOUBLE_EQ(Picture(tables[1], 3)->GetScales()[6], shearScale * 100.0);
    // A result of 0 would give the default scale, so a different value shows that the designed
    // areas were used.
    EXPECT_NE(longScale, PrScaleByMode(PrAutomaticScale(0.0, 1e-20, 0.01), o.m_nScaleModeAsl, o.m_nScaleAsl, true))
        << "the designed areas, not the empty default, size the scale";
}

TEST_F(ReportGraphicsTest, PageWithGraphicsRendered)
{
    Options().m_bLCGrLoads = 1;
    Options().m_bLCGrReactions = 1;
    Options().m_bLCGrM = 1;
    Options().m_bLCGrNumbers = 1;
    Options().m_nDiagramLayout = 1;
    // Printing in colour is turned on for the rendered page only.
    consts.SetPrintColour();
    for (const char* language : {"Deutsch", "English"})
    {
        // The language is set before each run, so the captions are translated into it.
        CPrLangSingleton::GetInstance()->GetLangTable()->SetLanguage(CString(language));
        // The report is re-opened on an image of 1050 by 1485 pixels at 127, so the first page can
        // be saved as a PNG.
        CImageDC image(1050, 1485, 127);
        CPrintDeviceDC printer(&image);
        // RestartReport binds the report to the image-backed printer before anything is printed.
        RestartReport(*doc, printer);
        ASSERT_TRUE(view.PrintGraphics1(&consts, lc));
        ASSERT_EQ(Tables().size(), 2u);
        doc->GetPage(1)->DrawPage(&printer);
        // The output folder is created if missing, and the PNG name carries the language.
        QDir().mkpath("screens");
        ASSERT_TRUE(image.SavePng(QString("screens/report_graphics_%1.png").arg(language)));
    }
}

namespace
{
// What the design section added, in order.
struct SDesignItems
{
    // Every text frame in document order is recorded, not only the headings and status lines.
    std::vector<CString> texts;              // headings and status lines
    // A new group starts at each piece whose start character is 0. The later pieces of the same
    // protocol follow in it.
    std::vector<std::vector<CRECtrlFrame*>> protocols;  // pieces, grouped by protocol
    // Counts the CBTxtFrame frames, which these tests take as the rules between protocols.
    int rules = 0;
    // One letter per frame, in the order the frames appear.
    std::vector<char> order;                 // 'H' text, 'P' piece, 'R' rule
    std::vector<const CPrFont*> fonts;       // of the texts
};

SDesignItems DesignItems(const CPrDoc& doc)
{
    SDesignItems items;
    // The frames are visited in report order. The class tests come in a fixed order: rich edit
    // piece, then text, then CBTxtFrame.
    ForEachReportFrame(doc, [&](CFrame* f) {
        if (auto* piece = dynamic_cast<CRECtrlFrame*>(f))
        {
            // A piece starting at character 0 opens a new protocol group. Later pieces are
            // appended to the last group.
            if (piece->GetStartChar() == 0)
                items.protocols.emplace_back();
            items.protocols.back().push_back(piece);
            items.order.push_back('P');
        }
        else if (auto* text = dynamic_cast<CTxtFrame*>(f))
        {
            items.fonts.push_back(text->GetFont());
            items.texts.push_back(text->GetText());
            items.order.push_back('H');
        }
        else if (dynamic_cast<CBTxtFrame*>(f))
        {
            ++items.rules;
            items.order.push_back('R');
        }
    });
    return items;
}

// Characters of the member's long protocol as the rich edit control lays it out.
int LongProtocolLength(CLoadCase* lc, int member)
{
    // A rich edit control is created to receive the protocol through an RTF sink, the same way as
    // the report, so its text length can be compared.
    CRichEditCtrl ctrl;
    ctrl.Create(nullptr, 0);
    CRichEditRtfSink sink(ctrl);
    CDin18800Protocol protocol;
    IQLoadCaseR1* r1 = lc->GetR1(1.0);
    // The long protocol is written from the same inputs: the first-theory member results with
    // factor 1.0, the DIN 18800 result and the automatic member properties.
    protocol.WriteLoadCaseProtocol(lc->GetName(), lc->GetSystem()->GetMember(member), r1->GetMemberR1(member),
                                   lc->GetDin18800MR1(member), lc->GetDin18800MPropAuto(member), sink);
    const int length = static_cast<int>(ctrl.GetTextLength());
    // The control is detached and deleted here, after the length has been read.
    delete ctrl.Detach();
    return length;
}
} // namespace

TEST_F(ReportGraphicsTest, DesignSectionOffPrintsNothing)
{
    // With the design section off, nothing is printed, and the GDI count stays at 2 as for empty
    // graphics.
    Options().m_bLCDesign = 0;
    ASSERT_TRUE(view.PrintDesignSection(lc));
    EXPECT_EQ(doc->GetCurrentPage()->GetFrameCount(), 0);
    EXPECT_EQ(doc->GetGdiObjectCount(), 2);
}

TEST_F(ReportGraphicsTest, DesignProtocolsUnderOneHeadingWithRulesBetween)
{
    Options().m_bLCDesign = 1;
    ASSERT_TRUE(view.PrintDesignSection(lc));
    const SDesignItems items = DesignItems(*doc);
    ASSERT_EQ(items.texts.size(), 1u);
    // All three steel members are designed, so the only text is the heading, printed at height 35,
    // weight 700 and italic.
    EXPECT_EQ(items.texts[0], PrintText("PR_LF_HDL_DEST"));
    ASSERT_NE(items.fonts[0], nullptr);
    EXPECT_EQ(items.fonts[0]->m_nHeight, 35);
    EXPECT_EQ(items.fonts[0]->m_nWeight, 700);
    EXPECT_TRUE(items.fonts[0]->m_bItalic);
    ASSERT_EQ(items.protocols.size(), 3u);
    // A rule follows a protocol when the page has room left for it.
    EXPECT_GE(items.rules, 1);
    EXPECT_EQ(items.order.front(), 'H');
    EXPECT_NE(items.order.back(), 'R');
    for (const auto& pieces : items.protocols)
        EXPECT_GT(pieces.back()->GetEndChar(), 0);
}

TEST_F(ReportGraphicsTest, SelectedMembersOnlyAndTheirRule)
{
    Options().m_bLCDesign = 1;
    // Text range 1 limits the section to the selected members, here members 0 and 2.
    Options().m_nTextRange = 1;
    d.sys.GetMemberAt(0)->SetSelected(true);
    d.sys.GetMemberAt(2)->SetSelected(true);
    ASSERT_TRUE(view.PrintDesignSection(lc));
    const SDesignItems items = DesignItems(*doc);
    EXPECT_EQ(items.protocols.size(), 2u);
    // Two protocols get exactly one rule between them.
    EXPECT_EQ(items.rules, 1);
}

TEST_F(ReportGraphicsTest, LongProtocolCutOverPagesLosesAndRepeatsNothing)
{
    Options().m_bLCDesign = 1;
    // The long protocol form is used, because it is the one that spreads over pages.
    Options().m_bLCDesignShort = 0;
    Options().m_nTextRange = 1;
    d.sys.GetMemberAt(0)->SetSelected(true);
    // Only a little more than a piece needs is left on the first page.
    auto* filler = new CTxtFrame;
    // The filler leaves 700 units, so the protocol has to be cut into pieces across pages.
    filler->SetRect(0, 0, 10, doc->RemainingHeight() - 700);
    doc->AddFrame(filler);
    doc->NewLine();
    ASSERT_TRUE(view.PrintDesignSection(lc));
    const SDesignItems items = DesignItems(*doc);
    ASSERT_EQ(items.protocols.size(), 1u);
    const std::vector<CRECtrlFrame*>& pieces = items.protocols[0];
    ASSERT_GE(pieces.size(), 2u);
    EXPECT_GE(doc->GetPageCount(), 2);
    for (size_t i = 1; i < pieces.size(); ++i)
        EXPECT_EQ(pieces[i]->GetStartChar(), pieces[i - 1]->GetEndChar()) << i;
    // The last piece ends at the full length that LongProtocolLength computes for member 0.
    EXPECT_EQ(pieces.back()->GetEndChar(), LongProtocolLength(lc, 0));
}

TEST_F(ReportGraphicsTest, MemberWithoutDesignGetsItsStatusLine)
{
    Options().m_bLCDesign = 1;
    // A section turned by 45 degrees cannot be designed.
    CCrossSection* turned =
        dintest::CatalogueSection(&d.sys, d.sys.GetCrossSectionCount(), "HE-B", " 200", 0.25 * M_PI).release();
    d.sys.AddCrossSection(turned);
    d.sys.GetMemberAt(1)->SetStartCrossSection(turned);
    d.sys.GetMemberAt(1)->SetEndCrossSection(turned);
    const IQDin18800MR1* result = lc->GetDin18800MR1(1);
    ASSERT_NE(result, nullptr);
    // The design refuses the member, so its status is not 0.
    ASSERT_NE(result->GetStatus(), 0);
    ASSERT_TRUE(view.PrintDesignSection(lc));
    const SDesignItems items = DesignItems(*doc);
    // Only the other two members print a protocol.
    EXPECT_EQ(items.protocols.size(), 2u);
    CString line;
    // The status line names member "2", the second member, and shows the design's status code in
    // the PR_LF_DES_STATUS format.
    line.Format(PrintText("PR_LF_DES_STATUS").GetString(), CString("2"), result->GetStatus());
    // There are two texts: the heading, then the status line.
    ASSERT_EQ(items.texts.size(), 2u);
    EXPECT_EQ(items.texts[1], line);
}

TEST_F(ReportGraphicsTest, DesignPagesRendered)
{
    Options().m_bLCDesign = 1;
    Options().m_bLCDesignShort = 0;
    // Only member 0 is printed, in the long form, and page 1 is saved for each language.
    Options().m_nTextRange = 1;
    d.sys.GetMemberAt(0)->SetSelected(true);
    for (const char* language : {"Deutsch", "English"})
    {
        CPrLangSingleton::GetInstance()->GetLangTable()->SetLanguage(CString(language));
        CImageDC image(1050, 1485, 127);
        CPrintDeviceDC printer(&image);
        RestartReport(*doc, printer);
        ASSERT_TRUE(view.PrintDesignSection(lc));
        ASSERT_GE(doc->GetPageCount(), 1);
        doc->GetPage(1)->DrawPage(&printer);
        QDir().mkpath("screens");
        ASSERT_TRUE(image.SavePng(QString("screens/report_design_%1.png").arg(language)));
    }
}

namespace
{
// Member `index` of the structure made a timber member: S10, 12/20 cm.
void MakeTimber(CSystem& sys, int index)
{
    // For b = 0.12 and h = 0.20: area 0.024, Iy = b·h³/12 = 0.00008, Iz = h·b³/12 = 0.0000288.
    const double b = 0.12, h = 0.20;
    auto* cs = new CCrossSection(&sys, sys.GetCrossSectionCount(), b * h, b * h * h * h / 12.0, "Rechteck", "12/20",
                                 CS_KIND_RV, 0.0);
    cs->SetIz(h * b * b * b / 12.0);
    cs->SetH(h);
    cs->SetB(b);
    sys.AddCrossSection(cs);
    // A new material is added to the system, so the steel members keep theirs.
    auto* mat = new CMaterial(&sys, sys.GetMaterialCount(), "Holz: Nadel", "S10", "OeNORM", "B4100", 1e7, 5e5,
                              5e-6, 6.0);
    mat->SetSigB(10000.0);
    mat->SetSigZPar(7000.0);
    mat->SetSigDPar(8500.0);
    mat->SetTauQ(900.0);
    sys.AddMaterial(mat);
    CMember* m = sys.GetMemberAt(index);
    m->SetStartCrossSection(cs);
    m->SetEndCrossSection(cs);
    m->SetMaterial(mat);
}

struct TimberDesignScope
{
    // The timber design is registered for the scope's lifetime and cleared when the scope is
    // destroyed. The fixture's TearDown does not clear it.
    TimberDesignScope() { RegisterOENB4100Design(); }
    ~TimberDesignScope() { SetOENB4100Design(nullptr); }
};
} // namespace

TEST_F(ReportGraphicsTest, TimberMemberPrintsItsB4100Protocol)
{
    TimberDesignScope timber;
    MakeTimber(d.sys, 2);
    Options().m_bLCDesign = 1;
    const IQOENB4100MR1* result = lc->GetOENB4100MR1(2);
    ASSERT_NE(result, nullptr);
    // The member must actually be designed, so that its protocol is printed.
    ASSERT_EQ(result->GetStatus(), kOenDesigned);
    // Both the long and the short forms are printed into an emptied document.
    for (int shortForm : {0, 1})
    {
        Options().m_bLCDesignShort = shortForm;
        doc->Clear();
        doc->NewPage();
        ASSERT_TRUE(view.PrintDesignSection(lc));
        const SDesignItems items = DesignItems(*doc);
        // Two steel members and the timber member, each with its protocol.
        ASSERT_EQ(items.protocols.size(), 3u) << shortForm;
        EXPECT_EQ(items.texts.size(), 1u) << shortForm;
    }
}

TEST_F(ReportGraphicsTest, TimberMemberWithoutDesignGetsItsStatusLine)
{
    TimberDesignScope timber;
    MakeTimber(d.sys, 2);
    // With the permissible tension set to 0, the B4100 design refuses the member.
    d.sys.GetMemberAt(2)->GetMaterial()->SetSigZPar(0.0);   // no permissible tension: refused
    Options().m_bLCDesign = 1;
    const IQOENB4100MR1* result = lc->GetOENB4100MR1(2);
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->GetStatus(), kOenDesigned);
    ASSERT_TRUE(view.PrintDesignSection(lc));
    const SDesignItems items = DesignItems(*doc);
    EXPECT_EQ(items.protocols.size(), 2u);
    CString line;
    // The status line names member "3", the timber member, and shows its status code.
    line.Format(PrintText("PR_LF_DES_STATUS").GetString(), CString("3"), result->GetStatus());
    ASSERT_EQ(items.texts.size(), 2u);
    EXPECT_EQ(items.texts[1], line);
}

TEST_F(ReportGraphicsTest, TimberDesignPagesRendered)
{
    TimberDesignScope timber;
    MakeTimber(d.sys, 2);
    Options().m_bLCDesign = 1;
    // Only member 2, the timber one, is printed. Page 1 is saved once for each form, and the file
    // name ends in "short" or "long".
    Options().m_nTextRange = 1;
    d.sys.GetMemberAt(2)->SetSelected(true);
    for (int shortForm : {0, 1})
    {
        Options().m_bLCDesignShort = shortForm;
        CImageDC image(1050, 1485, 127);
        CPrintDeviceDC printer(&image);
        RestartReport(*doc, printer);
        ASSERT_TRUE(view.PrintDesignSection(lc));
        ASSERT_GE(doc->GetPageCount(), 1);
        doc->GetPage(1)->DrawPage(&printer);
        QDir().mkpath("screens");
        ASSERT_TRUE(image.SavePng(QString("screens/report_design_b4100_%1.png").arg(shortForm ? "short" : "long")));
    }
}
