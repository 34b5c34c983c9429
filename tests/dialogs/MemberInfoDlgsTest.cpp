// Member results of a load case, of a group's envelope and of the buckling
// modes: rows, columns and values of the report lists.

#include "DialogsTestSupport.h"
#include "FrameFixture.h"
#include "dialogs/MemberInfoDlgs.h"
#include "loads/ConNL.h"
#include "platform/ui/Controls.h"
#include "results/IQResultsRS.h"
#include "results/SPGroupR1.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTreeWidget>

#include <vector>

namespace
{
// Formats a value with three decimals, the form the tests expect in the list cells, so the
// expected texts are built from the result objects themselves.
CString Num(double v)
{
    return CString::Formatted("%.3f", v);
}

// Column headings in column order, including the unnamed first one.
std::vector<std::string> Headings(CListCtrl* list)
{
    std::vector<std::string> h;
    for (int c = 0; c < list->GetColumnCount(); ++c)
        h.push_back(list->GetColumnHeading(c).ToStdString());
    return h;
}

// Headings of the list's shown columns that do not fit their column: the
// header draws its text inside the header margin on each side and elides
// what does not fit.
std::vector<std::string> CutHeadings(CListCtrl* list)
{
    std::vector<std::string> cut;
    // Only a list backed by a QTreeWidget can be measured; anything else returns a marker entry,
    // which fails the comparison with an empty vector rather than passing.
    auto* tree = qobject_cast<QTreeWidget*>(list->GetWidget());
    if (!tree)
        return {"(no list)"};
    QHeaderView* header = tree->header();
    const QFontMetrics fm(header->font());
    // The margin is asked of the header's style, so the check follows the style in use.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c < list->GetColumnCount(); ++c)
    {
        const QString text = ToQString(list->GetColumnHeading(c));
        const int width = list->GetColumnWidth(c);
        // Hidden columns have width 0 and are skipped. Example: a text 70 px wide with a 4 px
        // margin needs 78 px, so a 76 px column is reported as cut.
        if (width > 0 && fm.horizontalAdvance(text) + 2 * margin > width)
            cut.push_back(text.toStdString() + " in " + std::to_string(width) + " px");
    }
    return cut;
}

// The dialog drawn on a 1280 x 800 picture for review.
void SavePicture(CWnd& dlg, const QString& path)
{
    QImage image(1280, 800, QImage::Format_RGB32);
    // A flat grey backdrop around the dialog, which is drawn 20 px in from the top left corner.
    image.fill(QColor(0x70, 0x80, 0x90));
    QPainter p(&image);
    dlg.GetWidget()->render(&p, QPoint(20, 20));
    p.end();
    EXPECT_TRUE(image.save(path));
}

// Builds the beam frame with group G holding load case LC, which has one nodal load P at node
// index 1, and load case Empty without loads, which the invalid-results test uses.
class MemberInfoTest : public DialogsTest
{
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        f.Beam();
        group = f.b.LCGroup("G");
        lc = f.b.LoadCase(group, "LC");
        lc->AddConNL(new CConNL(lc, 0, "P", f.sys.GetNodeAt(1), 0.0, 10.0, 0.0));
        empty = f.b.LoadCase(group, "Empty");
    }
    Frame f;
    CLCGroup* group = nullptr;
    CLoadCase* lc = nullptr;
    CLoadCase* empty = nullptr;
};

// Stability results of a made-up run: member i of eigenvalue k has epsilon
// k + i, buckling length 2 (i + 1), load 100 (k + 1) and i + 2 parts. Each
// eigenvalue holds three member results, one more than the beam has members.
class CFakeMemberRS : public IQMemberRS
{
public:
    CFakeMemberRS(int k, int i) : m_k(k), m_i(i) {}
    int GetSampleCount() const override { return 0; }
    IQSampleRS* GetSample(int) const override { return nullptr; }
    // Example: eigenvalue k = 1 and member i = 0 give epsilon 1 and load 200, the values the
    // buckling test reads after choosing the second eigenvalue.
    double GetEpsilon() const override { return m_k + m_i; }
    double GetBucklingLength() const override { return 2.0 * (m_i + 1); }
    double GetBucklingLoad() const override { return 100.0 * (m_k + 1); }
    double GetMaxU() const override { return 0; }
    double GetMaxW() const override { return 0; }
    double GetMaxPhi() const override { return 0; }
    double GetMinU() const override { return 0; }
    double GetMinW() const override { return 0; }
    double GetMinPhi() const override { return 0; }
    // Member i = 1 gives 3 parts, the Subdivisions cell of the buckling list's second row.
    int GetSubdivisionCount() const override { return m_i + 2; }

private:
    int m_k, m_i;
};

class CFakeEigenValueRS : public IQEigenValueRS
{
public:
    CFakeEigenValueRS(int k, double value) : m_value(value)
    {
        // Every eigenvalue holds three member results, indices 0 to 2.
        for (int i = 0; i < 3; ++i)
            m_members.emplace_back(k, i);
    }
    // The interface hands out non-const pointers from a const method, hence the cast; at() throws
    // std::out_of_range if the dialog asks for a member beyond the three.
    IQMemberRS* GetMemberRS(int i) const override { return const_cast<CFakeMemberRS*>(&m_members.at(i)); }
    int GetMemberCount() const override { return static_cast<int>(m_members.size()); }
    IQNodeRS* GetNodeRS(int) const override { return nullptr; }
    int GetNodeCount() const override { return 0; }
    double GetEigenValue() const override { return m_value; }
    double GetRelativeChange() const override { return 0; }
    int GetModeNumber() const override { return 0; }
    int GetMultiplicity() const override { return 1; }
    const CMatrix<double>* GetModeVector() const override { return nullptr; }
    double GetMaxEpsilon() const override { return 0; }
    double GetMaxU() const override { return 0; }
    double GetMaxW() const override { return 0; }
    double GetMaxPhi() const override { return 0; }
    double GetMinU() const override { return 0; }
    double GetMinW() const override { return 0; }
    double GetMinPhi() const override { return 0; }

private:
    double m_value;
    std::vector<CFakeMemberRS> m_members;
};

class CFakeLoadCaseRS : public IQLoadCaseRS
{
public:
    // Two eigenvalues, k = 0 with value 3.25 and k = 1 with 7.5; the time stamp and load steps are
    // default objects owned here.
    CFakeLoadCaseRS() : m_values{{0, 3.25}, {1, 7.5}} {}
    int GetEigenValueCount() const override { return 2; }
    IQEigenValueRS* GetEigenValueRS(int i) const override { return const_cast<CFakeEigenValueRS*>(&m_values.at(i)); }
    int GetStatus() const override { return 0; }
    const CVTimeStamp* GetTimeStamp() const override { return &m_stamp; }
    double GetAccuracy() const override { return 0; }
    int GetStabilityMethod() const override { return 0; }
    const CList<sLoadStep>* GetLoadSteps() const override { return &m_steps; }

private:
    std::vector<CFakeEigenValueRS> m_values;
    CVTimeStamp m_stamp;
    CList<sLoadStep> m_steps;
};
} // namespace

// Member 2 of the beam under load case LC: node texts, the node and sample lists against the
// solved results, and the columns of the first and second order tabs.
TEST_F(MemberInfoTest, LoadCaseRowsColumnsAndTheoryTabs)
{
    CMemberInfo_Dlg dlg;
    dlg.m_pLoadCase = lc;
    dlg.m_nMember = 1;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        auto* nodes = static_cast<CListCtrl*>(dlg.GetDlgItem(IDC_MI_NODES));
        auto* points = static_cast<CListCtrl*>(dlg.GetDlgItem(IDC_MI_POINTS));
        EXPECT_EQ(d.Text(IDC_MI_MEMBER), "2");
        EXPECT_EQ(d.Text(IDC_MI_START_NODE), "B");
        EXPECT_EQ(d.Text(IDC_MI_END_NODE), "C");
        const IQLoadCaseR1* r1 = lc->GetR1(1.0);
        ASSERT_EQ(r1->GetStatus(), 0);
        // Node B (start) carries the load: its deflection in mm, then C's.
        ASSERT_EQ(nodes->GetItemCount(), 1);
        // Column 0 of the node list has width 0 and is hidden; cell columns 2 and 6 hold w of node
        // B and phi of node C, each scaled by 1000.
        EXPECT_EQ(nodes->GetColumnWidth(0), 0);
        EXPECT_EQ(nodes->GetItemText(0, 2), Num(r1->GetNodeR1(1)->GetW() * 1000));
        EXPECT_EQ(nodes->GetItemText(0, 6), Num(r1->GetNodeR1(2)->GetPhi() * 1000));
        const IQMemberR1* m = r1->GetMemberR1(1);
        // One point row per sample; the last row's distance and the first row's moment are
        // compared with the member's own samples.
        ASSERT_EQ(points->GetItemCount(), m->GetSampleCount());
        EXPECT_EQ(d.Text(IDC_MI_POINT_COUNT), QString::number(m->GetSampleCount()));
        const int last = m->GetSampleCount() - 1;
        EXPECT_EQ(points->GetItemText(last, 1), Num(m->GetSample(last)->GetX()));
        EXPECT_EQ(points->GetItemText(0, 4), Num(m->GetSample(0)->GetM()));
        EXPECT_EQ(Headings(points), (std::vector<std::string>{"", "Distance", "N [kN]", "Q [kN]", "M [kNm]",
                                                              "u' [mm]", "w' [mm]", "phi' [rad/1000]"}));
        EXPECT_EQ(points->GetColumnWidth(2), 82);

        // Second order adds T and narrows the columns.
        static_cast<CTabCtrl*>(dlg.GetDlgItem(IDC_MI_TAB))->SetCurSel(1);
        // The tab is set from code, so UpdateMemberResults is called to rebuild the lists for it
        // before the checks.
        dlg.UpdateMemberResults();
        EXPECT_EQ(Headings(points), (std::vector<std::string>{"", "Distance", "N [kN]", "Q [kN]", "T [kN]",
                                                              "M [kNm]", "u' [mm]", "w' [mm]", "phi' [rad/1000]"}));
        // With the T column added, column 2 narrows from 82 to 69 px, and the last column, the
        // rotations, is 81 px.
        EXPECT_EQ(points->GetColumnWidth(2), 69);
        EXPECT_EQ(points->GetColumnWidth(8), 81);

        // Another member: its nodes follow.
        d.SelectComboItem(IDC_MI_MEMBER, 0);
        // Choosing member index 0 in the combo updates m_nMember and the node texts right away.
        EXPECT_EQ(d.Text(IDC_MI_START_NODE), "A");
        EXPECT_EQ(dlg.m_nMember, 0);
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

// Every shown column of the results lists, on every tab, in both languages,
// shows its heading whole (the rotations' "phi' [rad/1000]" is the widest).
TEST_F(MemberInfoTest, EveryColumnShowsItsHeadingWhole)
{
    // Both languages in turn; SCOPED_TRACE tags each failure with the resource set in use, and
    // pictures are saved for review.
    for (const char* set : {RESOURCE_SET_GERMAN, RESOURCE_SET_ENGLISH})
    {
        SCOPED_TRACE(set);
        UseLanguage(set);
        const QString lang = std::string(set) == RESOURCE_SET_GERMAN ? "de" : "en";
        {
            CMemberInfo_Dlg dlg;
            dlg.m_pLoadCase = lc;
            dlg.m_nMember = 1;
            CUiScript script;
            script.OnDialog([&](CDialogDriver& d) {
                auto* tab = static_cast<CTabCtrl*>(dlg.GetDlgItem(IDC_MI_TAB));
                // The load-case dialog has three tabs; each is shown, both its lists must have
                // rows, and neither may cut a heading.
                for (int t = 0; t < 3; ++t)
                {
                    tab->SetCurSel(t);
                    dlg.UpdateMemberResults();
                    for (int id : {IDC_MI_NODES, IDC_MI_POINTS})
                    {
                        auto* list = static_cast<CListCtrl*>(dlg.GetDlgItem(id));
                        ASSERT_GT(list->GetItemCount(), 0) << "tab " << t;
                        EXPECT_EQ(CutHeadings(list), std::vector<std::string>{}) << "tab " << t << " list " << id;
                    }
                    SavePicture(dlg, ScreenPath(QString("member-results-tab%1-%2.png").arg(t).arg(lang)));
                }
                d.Click(IDOK);
            });
            dlg.DoModal();
            EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
        }
        // The group envelope dialog has six tabs; its lists are checked on each, and one picture
        // is saved after the last tab.
        CMemberInfoSPGR1Dlg dlg;
        dlg.m_pLCGroup = group;
        dlg.m_pSystem = &f.sys;
        dlg.m_nMember = 0;
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            auto* tab = static_cast<CTabCtrl*>(dlg.GetDlgItem(IDC_MI_TAB));
            for (int t = 0; t < 6; ++t)
            {
                tab->SetCurSel(t);
                dlg.UpdateMemberResults();
                for (int id : {IDC_MI_NODES, IDC_MI_POINTS})
                    EXPECT_EQ(CutHeadings(static_cast<CListCtrl*>(dlg.GetDlgItem(id))), std::vector<std::string>{})
                        << "tab " << t << " list " << id;
            }
            SavePicture(dlg, ScreenPath(QString("member-results-group-%1.png").arg(lang)));
            d.Click(IDOK);
        });
        dlg.DoModal();
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    }
}

// Load case Empty has no valid results: each list falls back to one 200 px column with one row
// saying so, the point count reads 0, and the member's node texts are still filled.
TEST_F(MemberInfoTest, InvalidResultsShowOneRowAndKeepTheCount)
{
    CMemberInfo_Dlg dlg;
    dlg.m_pLoadCase = empty;
    dlg.m_nMember = 0;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        for (int id : {IDC_MI_NODES, IDC_MI_POINTS})
        {
            auto* list = static_cast<CListCtrl*>(dlg.GetDlgItem(id));
            ASSERT_EQ(list->GetColumnCount(), 1);
            EXPECT_EQ(list->GetColumnWidth(0), 200);
            ASSERT_EQ(list->GetItemCount(), 1);
            EXPECT_EQ(list->GetItemText(0, 0), CString("Invalid results"));
        }
        EXPECT_EQ(d.Text(IDC_MI_POINT_COUNT), "0");
        EXPECT_EQ(d.Text(IDC_MI_START_NODE), "A");
        d.Click(IDOK);
    });
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

// GroupOfTab gives the first index of each tab's group in the envelope vector: tabs 0 to 2 start 3
// apart from 0, and tabs 3 to 5 start 3 apart from 18.
TEST_F(MemberInfoTest, TabsMapToTheirGroupOfTheEnvelopeVector)
{
    const int expected[6] = {0, 3, 6, 18, 21, 24};
    for (int t = 0; t < 6; ++t)
        EXPECT_EQ(CMemberInfoSPGR1Dlg::GroupOfTab(t), expected[t]) << t;
}

TEST_F(MemberInfoTest, GroupEnvelopeOpensOnTheShownDeflectionAndFillsNodeRows)
{
    CMemberInfoSPGR1Dlg dlg;
    dlg.m_pLCGroup = group;
    dlg.m_pSystem = &f.sys;
    dlg.m_nMember = 0;
    // With flags set at 3, 12, 24 and 33, the test expects the dialog to open on tab 4 with the
    // first order box checked.
    dlg.m_abMember[3] = dlg.m_abMember[12] = true;   // deflection
    dlg.m_abMember[24] = dlg.m_abMember[33] = true;  // moment
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        auto* tab = static_cast<CTabCtrl*>(dlg.GetDlgItem(IDC_MI_TAB));
        auto* nodes = static_cast<CListCtrl*>(dlg.GetDlgItem(IDC_MI_NODES));
        auto* points = static_cast<CListCtrl*>(dlg.GetDlgItem(IDC_MI_POINTS));
        EXPECT_EQ(tab->GetCurSel(), 4);
        EXPECT_EQ(d.GetCheck(IDC_MI_FIRST_ORDER), 1);
        const IQSPGroupR1* r = group->GetR1();
        ASSERT_EQ(r->GetStatus(), 0);
        // Envelope value vectors of nodes A and B; node cells take rows 4 and 13 and sample cells
        // rows 22 and 31, each scaled by 1000.
        const CMatrix<double>& a = *r->GetSPNodeR1(0)->GetValueVector();
        const CMatrix<double>& b = *r->GetSPNodeR1(1)->GetValueVector();
        ASSERT_EQ(nodes->GetItemCount(), 2);
        EXPECT_EQ(nodes->GetItemText(0, 2), Num(a(4, 0) * 1000));   // max w at A
        EXPECT_EQ(nodes->GetItemText(1, 5), Num(b(13, 0) * 1000));  // min w at B
        const IQSPMemberR1* m = r->GetSPMemberR1(0);
        ASSERT_EQ(points->GetItemCount(), m->GetSampleCount());
        const CMatrix<double>& v = *m->GetSample(1)->GetValueVector();
        EXPECT_EQ(points->GetItemText(1, 3), Num(v(22, 0) * 1000));
        EXPECT_EQ(points->GetItemText(1, 6), Num(v(31, 0) * 1000));
        EXPECT_EQ(points->GetColumnHeading(3), CString("w' [mm]"));

        // Axial forces: the node list keeps its headers and has no rows.
        tab->SetCurSel(0);
        dlg.UpdateMemberResults();
        EXPECT_EQ(nodes->GetItemCount(), 0);
        // The node list still has its 7 columns, and the sample list's N column shows row 0 of the
        // first sample unscaled.
        EXPECT_EQ(nodes->GetColumnCount(), 7);
        EXPECT_EQ(points->GetColumnHeading(2), CString("N [kN]"));
        EXPECT_EQ(points->GetItemText(0, 2), Num((*m->GetSample(0)->GetValueVector())(0, 0)));
        d.Click(IDOK);
    });
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

TEST_F(MemberInfoTest, BucklingListStopsAtTheStructuresMembers)
{
    // The fake stability results give three members per eigenvalue while the beam has two, so the
    // list must end after two rows.
    CFakeLoadCaseRS results;
    CMemberInfoStability_Dlg dlg;
    dlg.m_pSystem = &f.sys;
    dlg.m_pResults = &results;
    dlg.m_nEigenvalue = -1;  // none selected in the calculation dialog
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        auto* list = static_cast<CListCtrl*>(dlg.GetDlgItem(IDC_MIS_LIST));
        // With no eigenvalue chosen, the first one, 3.25, is shown with three decimals.
        EXPECT_EQ(d.Text(IDC_MIS_EIGENVALUE), "3.250");
        ASSERT_EQ(list->GetItemCount(), 2);
        EXPECT_EQ(Headings(list), (std::vector<std::string>{"", "No.", "Epsilon", "Effective length", "Leff/L",
                                                            "N 2.O", "Subdivisions"}));
        // Member "2", 4 m long: buckling length 4, ratio 1.
        EXPECT_EQ(list->GetItemText(1, 1), CString("2"));
        EXPECT_EQ(list->GetItemText(1, 3), CString("4.000"));
        EXPECT_EQ(list->GetItemText(1, 4), CString("1.000"));
        EXPECT_EQ(list->GetItemText(1, 6), CString("3"));
        // Choosing the second eigenvalue (k = 1) refills the list: member 0 then has epsilon 1 + 0
        // = 1 and load 100 * 2 = 200.
        d.SelectComboItem(IDC_MIS_EIGENVALUE, 1);
        EXPECT_EQ(list->GetItemText(0, 2), CString("1.000"));
        EXPECT_EQ(list->GetItemText(0, 5), CString("200.000"));
        d.Click(IDOK);
    });
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

class MemberInfoScreens : public MemberInfoTest, public ::testing::WithParamInterface<const char*>
{
};

// The three member dialogs in turn, each grabbed as a picture named by dialog and language and
// closed with OK.
TEST_P(MemberInfoScreens, ThreeDialogs)
{
    UseLanguage(GetParam());
    const QString lang = std::string(GetParam()) == RESOURCE_SET_GERMAN ? "de" : "en";
    CMemberInfo_Dlg one;
    one.m_pLoadCase = lc;
    one.m_nMember = 0;
    CMemberInfoSPGR1Dlg two;
    two.m_pLCGroup = group;
    two.m_pSystem = &f.sys;
    two.m_abMember[24] = true;
    CFakeLoadCaseRS results;
    CMemberInfoStability_Dlg three;
    three.m_pSystem = &f.sys;
    three.m_pResults = &results;
    CUiScript script;
    // name is captured by value so each queued handler keeps its own text after the loop ends; the
    // handlers are queued in the order the dialogs are opened below.
    for (const char* name : {"member-results", "member-envelope", "member-buckling"})
        script.OnDialog([&, name](CDialogDriver& d) {
            EXPECT_TRUE(d.GrabPng(ScreenPath(QString("%1-%2.png").arg(name, lang))));
            d.Click(IDOK);
        });
    one.DoModal();
    two.DoModal();
    three.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, MemberInfoScreens, ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));
