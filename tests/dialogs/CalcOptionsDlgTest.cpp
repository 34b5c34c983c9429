// The calculation options: fields from the structure's options, the tree of
// axial-force sources, refusals of counts no calculation can use, the
// default buttons, and the write-back with one undo step per change.

#include "DialogsTestSupport.h"
#include "calc/FirstOrderAnalyses.h"
#include "dialogs/CalcOptionsDlg.h"
#include "document/TKDoc.h"
#include "loads/LCGEntry.h"
#include "loads/SPGEntry.h"
#include "tests/loads/StructureFixture.h"

namespace
{
// The fixture is a document with a two-member beam, two load-case groups and two superposition
// groups, with an empty undo history.
class CalcOptionsTest : public DialogsTest
{
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        CSystem& sys = m_doc.GetSystem();
        // m_analyses is declared before m_doc, so it is destroyed after the document that points
        // at it.
        sys.SetAnalyses(&m_analyses);
        // Removes any groups the document starts with, so the groups added below get indices from
        // 0: Dead 0, Wind 1, ULS 0, All 1.
        while (sys.GetSPGroupCount() > 0)
            sys.RemoveSPGroup(0);
        while (sys.GetLCGroupCount() > 0)
            sys.RemoveLCGroup(0);
        StructureBuilder b{sys};
        CCrossSection* s = b.Section();
        CMaterial* m = b.Material();
        // Beam A - B - C, pinned at A, roller at C: 6 free unknowns.
        CNode* n0 = b.Node("A", 0, 0);
        CNode* n1 = b.Node("B", 4, 0);
        CNode* n2 = b.Node("C", 8, 0);
        b.Member("1", n0, n1, s, s, m);
        b.Member("2", n1, n2, s, s, m);
        // There are three nodes with three unknowns each. S1 holds two at A and S2 one at C, so 9
        // − 3 leaves the six free unknowns.
        sys.AddSupport(new CSupport(&sys, 0, "S1", n0, 1, 1, 0, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 1, "S2", n2, 0, 1, 0, 0, 0, 0, 0));
        m_dead = b.LCGroup("Dead");
        m_wind = b.LCGroup("Wind", 1);
        b.LoadCase(m_dead, "Self");
        b.LoadCase(m_wind, "W1");
        b.LoadCase(m_wind, "W2");
        m_uls = b.SPGroup("ULS");
        m_all = b.SPGroup("All");
        // All refers to Wind through a load-case group entry and to ULS through a superposition
        // group entry. Each is entry 0 of its own kind, which the tree cases rely on.
        m_all->AddLCGEntry(new CLCGEntry(m_all, 1.35, 1.0, m_wind));
        m_all->AddSPGEntry(new CSPGEntry(m_all, 1.0, m_uls));
        // Setup changes do not count as undo steps, so each test counts only its own.
        m_doc.ResetUndo();
    }
    CCalcOptions& Options() { return m_doc.GetSystem().GetCalcOptionsObj(); }
    LINEARISED_N_SOURCE Source() { return Options().GetLinearisedNSource(); }

    CFirstOrderAnalyses m_analyses;
    CTKDoc m_doc;
    CLCGroup* m_dead = nullptr;
    CLCGroup* m_wind = nullptr;
    CSPGroup* m_uls = nullptr;
    CSPGroup* m_all = nullptr;
};
} // namespace

TEST_F(CalcOptionsTest, EveryTreeItemGivesTheSourceItShows)
{
    const CSystem& sys = m_doc.GetSystem();
    // Expected kind is −1 for none, 0 for a load-case group, 1 for a superposition group and 2 for
    // a load case. Each case also gives the index fields that kind uses and the name shown.
    const struct
    {
        SCalcTreeItem item;
        LONG kind, lcGroup, spGroup, loadCase;
        const char* name;
    } cases[] = {
        {{0, 0, 0, 0, 0}, -1, 0, 0, 0, "Structure has no axial forces"},
        {{1, 1, 0, 0, 0}, 0, 1, 0, 0, "Wind"},
        {{2, 0, 1, 0, 0}, 1, 0, 1, 0, "All"},
        // Entries stand for the group they refer to: what is shown is stored.
        {{3, 0, 1, 0, 0}, 1, 0, 0, 0, "ULS"},
        {{4, 0, 1, 0, 0}, 0, 1, 0, 0, "Wind"},
        {{5, 1, 0, 1, 0}, 2, 1, 0, 1, "W2"},
        // Indices that name nothing give no source.
        {{1, 2, 0, 0, 0}, -1, 0, 0, 0, "Structure has no axial forces"},
        {{5, 1, 0, 2, 0}, -1, 0, 0, 0, "Structure has no axial forces"},
        {{3, 0, 1, 0, 1}, -1, 0, 0, 0, "Structure has no axial forces"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CString name;
        const LINEARISED_N_SOURCE s = SourceOfTreeItem(sys, c.item, name);
        EXPECT_EQ(s.kind, c.kind);
        // Only the index fields belonging to the expected kind are compared; the rest are left
        // unchecked.
        if (c.kind == 0 || c.kind == 2)
        {
            EXPECT_EQ(s.lcGroupIndex, c.lcGroup);
        }
        if (c.kind == 1)
        {
            EXPECT_EQ(s.spGroupIndex, c.spGroup);
        }
        if (c.kind == 2)
        {
            EXPECT_EQ(s.loadCaseIndex, c.loadCase);
        }
        EXPECT_EQ(name.ToStdString(), c.name);
    }
}

TEST_F(CalcOptionsTest, ShowsTheStoredOptionsAndOkWithoutChangeTakesNoUndoStep)
{
    Options().SetLinearisedNSource(0, 1, 0, 0);
    Options().SetNumEigenvalues(3);
    Options().SetStabilityMethod(1);
    Options().SetEigenvalueSign(-1);
    Options().SetLinearisedNChoice(2);
    // Resets after the options are set, so the count taken below measures only the dialog.
    m_doc.ResetUndo();
    const int steps = m_doc.GetUndoSnapshotCount();
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CO_SOURCE_NAME), "Wind");
        EXPECT_EQ(d.Text(IDC_CO_NUM_EIGENVALUES), "3");
        EXPECT_EQ(d.GetCheck(IDC_CO_METHOD_LOADINC), 1);
        EXPECT_EQ(d.GetCheck(IDC_CO_SIGN_NEGATIVE), 1);
        EXPECT_EQ(d.GetCheck(IDC_CO_CHOICE_MEAN), 1);
        EXPECT_EQ(d.GetCheck(IDC_CO_AUTO_SUBDIVISION), 1);
        EXPECT_FALSE(d.IsVisible(IDC_CO_METHOD_INVERSE));
        d.Click(IDOK);
    });
    // OK with nothing changed returns false, takes no undo step and leaves the document
    // unmodified.
    EXPECT_FALSE(RunCalcOptionsDialog(m_doc));
    EXPECT_EQ(m_doc.GetUndoSnapshotCount(), steps);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(Source().kind, 0);
    EXPECT_EQ(Source().lcGroupIndex, 1);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

TEST_F(CalcOptionsTest, PickedLoadCaseIsStoredAsOneUndoStep)
{
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CO_SOURCE_NAME), "Structure has no axial forces");
        // Tree items show factor and load case name. W2 is load case 1 of group Wind, which has
        // index 1.
        HTREEITEM item = d.FindTreeItem(IDC_CO_TREE, " 1.00 * W2");
        ASSERT_NE(item, nullptr);
        d.SelectTreeItem(IDC_CO_TREE, item);
        EXPECT_EQ(d.Text(IDC_CO_SOURCE_NAME), "W2");
        // Max is stored as choice 1. The undo below restores both choice 0 and no source, which
        // shows both changes went into one step.
        d.Click(IDC_CO_CHOICE_MAX);
        d.Click(IDOK);
    });
    EXPECT_TRUE(RunCalcOptionsDialog(m_doc));
    EXPECT_EQ(Source().kind, 2);
    EXPECT_EQ(Source().lcGroupIndex, 1);
    EXPECT_EQ(Source().loadCaseIndex, 1);
    EXPECT_EQ(Options().GetLinearisedNChoice(), 1);
    EXPECT_TRUE(m_doc.IsModified());
    ASSERT_TRUE(m_doc.CanUndo());
    m_doc.OnEditUndo();
    EXPECT_EQ(Source().kind, -1);
    EXPECT_EQ(Options().GetLinearisedNChoice(), 0);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

TEST_F(CalcOptionsTest, SourceOfARemovedGroupBecomesNoSource)
{
    // Superposition group 5 does not exist, since only 0 and 1 do. The dialog shows no source, and
    // OK stores kind −1.
    Options().SetLinearisedNSource(1, 0, 5, 0);
    m_doc.ResetUndo();
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CO_SOURCE_NAME), "Structure has no axial forces");
        d.Click(IDOK);
    });
    EXPECT_TRUE(RunCalcOptionsDialog(m_doc));
    EXPECT_EQ(Source().kind, -1);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

TEST_F(CalcOptionsTest, MethodAndSignOutsideTheirMappingsAreKept)
{
    // Neither 7 nor 3 matches a radio button, so none is checked. Writing back keeps the stored
    // values instead of a default.
    Options().SetStabilityMethod(7);
    Options().SetEigenvalueSign(3);
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        for (int id : {IDC_CO_METHOD_SUBSPACE, IDC_CO_METHOD_INVERSE, IDC_CO_METHOD_LOADINC, IDC_CO_SIGN_POSITIVE,
                       IDC_CO_SIGN_NEGATIVE})
            EXPECT_EQ(d.GetCheck(id), 0) << id;
        d.Click(IDOK);
    });
    // The dialog and WriteCalcOptions are run separately, so the write-back is checked on its own.
    CCalcOptionsDlg dlg(&m_doc.GetSystem());
    ASSERT_EQ(dlg.DoModal(), IDOK);
    WriteCalcOptions(dlg, m_doc.GetSystem());
    EXPECT_EQ(Options().GetStabilityMethod(), 7);
    EXPECT_EQ(Options().GetEigenvalueSign(), 3);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

TEST_F(CalcOptionsTest, DefaultButtonsSetTheirGroupOnly)
{
    Options().SetStabilityMethod(1);
    Options().SetNumEigenvalues(2);
    Options().SetStartLoadFactor(2.5);
    Options().SetMaxIter2(7);
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // The typed accuracy is undone only by the second-order defaults, which put back 0.01.
        d.Type(IDC_CO_ACCURACY_N2, "0.5");
        // Stability defaults give the subspace method, five eigenvalues and 100 subspace
        // iterations. The second-order limit of 7 stays untouched.
        d.Click(IDC_CO_DEFAULTS_STABILITY);
        EXPECT_EQ(d.GetCheck(IDC_CO_METHOD_SUBSPACE), 1);
        EXPECT_EQ(d.Text(IDC_CO_NUM_EIGENVALUES), "5");
        EXPECT_EQ(d.Text(IDC_CO_SUBSPACE_MAX_ITER), "100");
        EXPECT_EQ(d.Text(IDC_CO_MAX_ITER2), "7");
        d.Click(IDC_CO_DEFAULTS_SECOND_ORDER);
        EXPECT_EQ(d.Text(IDC_CO_MAX_ITER2), "30");
        d.Click(IDOK);
    });
    EXPECT_TRUE(RunCalcOptionsDialog(m_doc));
    EXPECT_EQ(Options().GetStabilityMethod(), 0);
    EXPECT_EQ(Options().GetNumEigenvalues(), 5);
    // Neither default button pressed resets the start load factor.
    EXPECT_DOUBLE_EQ(Options().GetStartLoadFactor(), 2.5);
    EXPECT_DOUBLE_EQ(Options().GetAccuracyN2(), 0.01);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

TEST_F(CalcOptionsTest, CountsNoCalculationCanUseAreRefused)
{
    // (field, text, subdivision on): each refused with the focus on the field.
    const struct
    {
        int id;
        const char* text;
        bool subdivide;
    } refused[] = {{IDC_CO_NUM_EIGENVALUES, "0", true},  {IDC_CO_NUM_EIGENVALUES, "7", false},
                   {IDC_CO_MAX_ITER2, "0", true},        {IDC_CO_SUBSPACE_MAX_ITER, "0", true},
                   {IDC_CO_LOADINC_MAX_ITER, "0", true}, {IDC_CO_ACCURACY_N2, "0", true}};
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.id);
        SCOPED_TRACE(c.text);
        // "7" is refused only without subdivision, where the six free unknowns are the limit.
        Options().SetAutoSubdivision(c.subdivide);
        m_doc.ResetUndo();
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            d.Type(c.id, c.text);
            d.Click(IDOK);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.FocusedId(), c.id);
            // Cancel after the refusal makes the dialog return false. Each refusal shows exactly
            // one message.
            d.Click(IDCANCEL);
        });
        script.AnswerMessageBox(IDOK);
        EXPECT_FALSE(RunCalcOptionsDialog(m_doc));
        EXPECT_EQ(script.Messages().size(), 1);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    }
    // Six free unknowns: six eigenvalues are accepted; with subdivision, more.
    for (const auto& [text, subdivide] : {std::pair{"6", false}, std::pair{"9", true}})
    {
        Options().SetAutoSubdivision(subdivide);
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            d.Type(IDC_CO_NUM_EIGENVALUES, text);
            d.Click(IDOK);
        });
        EXPECT_TRUE(RunCalcOptionsDialog(m_doc));
        // The accepted count is stored exactly as typed.
        EXPECT_EQ(Options().GetNumEigenvalues(), std::atoi(text));
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    }
}

class CalcOptionsScreens : public CalcOptionsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(CalcOptionsScreens, Dialog)
{
    UseLanguage(GetParam());
    // Any set other than German gives the "en" suffix.
    const QString lang = std::string(GetParam()) == RESOURCE_SET_GERMAN ? "de" : "en";
    // The source is a load case, W1 (group 1, case 0), so the screenshot shows a load case name.
    Options().SetLinearisedNSource(2, 1, 0, 0);
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_TRUE(d.GrabPng(ScreenPath("calc-options-" + lang + ".png")));
        d.Click(IDCANCEL);
    });
    // Cancel leaves the options as they were and returns false.
    EXPECT_FALSE(RunCalcOptionsDialog(m_doc));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

// The options screenshot is taken once in English and once in German.
INSTANTIATE_TEST_SUITE_P(Languages, CalcOptionsScreens, ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));
