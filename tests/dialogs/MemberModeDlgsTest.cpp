// The member-mode dialogs: the number of subdivisions (1 to 1000), the
// member's stiffness matrix worked by hand, and the rename prefix.

#include "DialogsTestSupport.h"
#include "dialogs/MemberModeDlgs.h"
#include "tests/loads/StructureFixture.h"

#include <cmath>

namespace
{
// Cells are shown with three decimals.
constexpr double kCellTolerance = 0.0005;

// A 5 m member of E 2.1e8 kN/m², A 53.8 cm², Iy 8356 cm⁴ from (0, 0) to `end`.
struct OneMember
{
    CSystem sys{"Test"};
    CMember* member = nullptr;
    // The area defaults to the one in the comment above. Passing 0 gives a member without area,
    // which the stiffness dialog refuses.
    explicit OneMember(double endX, double endZ, double area = 53.8e-4)
    {
        StructureBuilder b{sys};
        CNode* a = b.Node("1", 0.0, 0.0);
        CNode* e = b.Node("2", endX, endZ);
        CCrossSection* s = b.Section(area, 8.356e-5);
        // Both ends share one section. The member is named "M7", which the stiffness dialog shows
        // as its name.
        member = b.Member("M7", a, e, s, s, b.Material());
    }
};

// Raw column 0 is the hidden column of width 0, so `col` counts the six value columns from 0 and
// reads raw column col + 1. std::stod throws if a cell holds no number.
double Cell(CListCtrl& list, int row, int col)
{
    return std::stod(list.GetItemText(row, col + 1).GetString());
}
// Only the German resource set maps to "de". Every other set maps to "en", which becomes part of
// the screenshot file names.
QString LangOf(const char* set)
{
    return std::string(set) == RESOURCE_SET_GERMAN ? "de" : "en";
}
} // namespace

class MemberModeDlgsTest : public DialogsTest
{
};

TEST_F(MemberModeDlgsTest, SubdivisionsFromOneToThousandAreTakenOthersRefused)
{
    // The cases are the two bounds, the values just outside them, a negative value, and a
    // non-integer. `value` matters only for cases that are taken.
    const struct
    {
        const char* typed;
        bool taken;
        int value;
    } cases[] = {{"1", true, 1}, {"1000", true, 1000}, {"0", false, 0}, {"1001", false, 0}, {"-3", false, 0},
                 {"2.5", false, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        CMemberSplit_PropDlg dlg;
        // Starting from 4 shows two things: the edit is filled from the field on open, and the
        // field is left untouched when the entry is refused and the dialog cancelled.
        dlg.m_nSubdivisions = 4;
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                EXPECT_EQ(d.Text(IDC_MEMBER_SPLIT_PARTS), "4");
                d.Type(IDC_MEMBER_SPLIT_PARTS, c.typed);
                d.Click(IDOK);
                // A refused entry keeps the dialog open and puts focus back on the edit, so the
                // handler must close it with Cancel itself.
                if (!c.taken)
                {
                    EXPECT_TRUE(d.IsOpen());
                    EXPECT_EQ(d.FocusedId(), IDC_MEMBER_SPLIT_PARTS);
                    d.Click(IDCANCEL);
                }
            });
        // A refused entry raises one message box. The answer is queued before DoModal so the
        // script can dismiss it while the dialog runs.
        if (!c.taken)
            script.AnswerMessageBox(IDOK);
        EXPECT_EQ(dlg.DoModal(), c.taken ? IDOK : IDCANCEL);
        EXPECT_EQ(dlg.m_nSubdivisions, c.taken ? c.value : 4);
        EXPECT_EQ(script.Messages().size(), c.taken ? 0 : 1);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    }
}

TEST_F(MemberModeDlgsTest, LocalMatrixOfHorizontalMemberHasTheBeamCoefficients)
{
    OneMember m(5.0, 0.0);
    // 2.1e8 · 53.8e-4 = 1 129 800, and divided by L = 5 this gives EA/L = 225 960.
    const double ea = 2.1e8 * 53.8e-4 / 5.0;     // 225960
    const double ei = 2.1e8 * 8.356e-5;          // 17547.6
    CMemberStiffDlg dlg;
    dlg.m_pMember = m.member;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(d.Text(IDC_MEMBER_STIFF_NUMBER), "1");
            EXPECT_EQ(d.Text(IDC_MEMBER_STIFF_NAME), "M7");
            EXPECT_NEAR(d.Text(IDC_MEMBER_STIFF_LENGTH).toDouble(), 5.0, 1e-12);
            EXPECT_NEAR(d.Text(IDC_MEMBER_STIFF_ANGLE).toDouble(), 0.0, 1e-12);
            CListCtrl& k = dlg.m_listLocal;
            ASSERT_EQ(k.GetItemCount(), 6);
            // Raw column c + 1 holds value column c, so these cells are the diagonal terms. EA/L =
            // 225960. 12EI/L³ = 12 · 17547.6 / 125 = 1684.5696. 4EI/L = 14038.08. The coupling
            // term 2EI/L = 7019.04 sits in value column 5.
            EXPECT_EQ(k.GetItemText(0, 1), "225960.000");
            EXPECT_EQ(k.GetItemText(1, 2), "1684.570");
            EXPECT_EQ(k.GetItemText(2, 3), "14038.080");
            EXPECT_EQ(k.GetItemText(2, 6), "7019.040");
            // The value 6EI/L² = 6 · 17547.6 / 25 = 4211.424. Only its magnitude is checked, so
            // either sign convention passes.
            EXPECT_NEAR(std::fabs(Cell(k, 1, 2)), 4211.424, kCellTolerance);
            EXPECT_NEAR(Cell(k, 0, 3), -ea, kCellTolerance);
            // These are the coupling terms between the two ends: -EA/L on the axial pair and
            // -12EI/L³ on the transverse pair.
            EXPECT_NEAR(Cell(k, 1, 4), -12.0 * ei / 125.0, kCellTolerance);
            // The first column is hidden, six value columns of 90 pixels follow.
            EXPECT_EQ(k.GetColumnWidth(0), 0);
            // Column 6 is the last of the six value columns.
            EXPECT_EQ(k.GetColumnWidth(6), 90);
            // A horizontal member: the global matrix is the local one.
            for (int r = 0; r < 6; ++r)
                for (int c = 0; c < 6; ++c)
                    EXPECT_NEAR(Cell(dlg.m_listGlobal, r, c), Cell(k, r, c), kCellTolerance) << r << "," << c;
            d.Click(IDOK);
        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

TEST_F(MemberModeDlgsTest, VerticalMemberCarriesAxialStiffnessOnTheZRows)
{
    // z points downwards: upwards and downwards give opposite quarter turns.
    for (double endZ : {-5.0, 5.0})
    {
        SCOPED_TRACE(endZ);
        // Both cases give a 5 m member, so EA/L stays 225960. In the global matrix it moves from
        // the x rows to the z rows (1 and 4), and 12EI/L³ moves to row 0.
        OneMember m(0.0, endZ);
        CMemberStiffDlg dlg;
        dlg.m_pMember = m.member;
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                EXPECT_NEAR(std::fabs(d.Text(IDC_MEMBER_STIFF_ANGLE).toDouble()), 90.0, 1e-9);
                CListCtrl& g = dlg.m_listGlobal;
                EXPECT_NEAR(Cell(g, 1, 1), 225960.0, kCellTolerance);
                EXPECT_NEAR(Cell(g, 4, 4), 225960.0, kCellTolerance);
                EXPECT_NEAR(Cell(g, 1, 4), -225960.0, kCellTolerance);
                EXPECT_NEAR(Cell(g, 0, 0), 1684.570, kCellTolerance);
                d.Click(IDOK);
            });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_NEAR(std::fabs(dlg.m_dAngle), 90.0, 1e-9);
        // The sign of the shown angle follows the sign of the member's own angle, whichever way
        // the member points.
        EXPECT_EQ(dlg.m_dAngle > 0.0, m.member->GetAlphaY() > 0.0);
    }
}

TEST_F(MemberModeDlgsTest, MemberWithoutAreaShowsTheMessageAndEmptyLists)
{
    // With A = 0 the axial stiffness is 0. The dialog still opens, shows the name, reports one
    // message and fills neither list.
    OneMember m(5.0, 0.0, 0.0);
    CMemberStiffDlg dlg;
    dlg.m_pMember = m.member;
    CUiScript script;
    script.AnswerMessageBox(IDOK);
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(dlg.m_listLocal.GetItemCount(), 0);
            EXPECT_EQ(dlg.m_listGlobal.GetItemCount(), 0);
            EXPECT_EQ(d.Text(IDC_MEMBER_STIFF_NAME), "M7");
            d.Click(IDOK);
        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages()[0].startsWith("The stiffness matrix"));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

TEST_F(MemberModeDlgsTest, BeddedMemberAskingForDivisionShowsTheMessageAndEmptyLists)
{
    // A stiff foundation on a long member: the transfer relation loses its
    // accuracy and the member asks to be divided.
    CSystem sys{"Test"};
    StructureBuilder b{sys};
    CNode* a = b.Node("1", 0.0, 0.0);
    CNode* e = b.Node("2", 50.0, 0.0);
    CCrossSection* s = b.Section(53.8e-4, 8.356e-5);
    // The 50 m member is ten times the length used elsewhere. It is built directly so its
    // foundation can be given.
    auto* member = new CMember(&sys, 0, "B1", a, e, s, s, b.Material(), 1, 1.0, CdPoint(), CdPoint(), true, false,
                               0.0, true, 0, 1e9, 0, 0, 1.0, 0, 0, 1e9, 0, 0, 1.0, 0);
    sys.AddMember(member);
    CMemberStiffDlg dlg;
    dlg.m_pMember = member;
    CUiScript script;
    script.AnswerMessageBox(IDOK);
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(dlg.m_listLocal.GetItemCount(), 0);
            EXPECT_EQ(dlg.m_listGlobal.GetItemCount(), 0);
            d.Click(IDOK);
        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The division request gives exactly one message, answered by the queued IDOK.
    EXPECT_EQ(script.Messages().size(), 1);
}

TEST_F(MemberModeDlgsTest, RenameTakesPrefixAndStartNumberOnlyOnOk)
{
    // The same typing is done for both buttons. Only OK may copy the edits into the fields.
    for (int button : {IDOK, IDCANCEL})
    {
        CRenameMember_Dlg dlg;
        dlg.m_strPrefix = "S";
        dlg.m_nStartNumber = 1;
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                EXPECT_EQ(d.Text(IDC_RENAME_PREFIX), "S");
                // The trailing space checks that the prefix is taken as typed, without trimming.
                d.Type(IDC_RENAME_PREFIX, "Riegel ");
                d.Type(IDC_RENAME_START, "12");
                d.Click(button);
            });
        EXPECT_EQ(dlg.DoModal(), button);
        EXPECT_EQ(dlg.m_strPrefix, button == IDOK ? "Riegel " : "S");
        EXPECT_EQ(dlg.m_nStartNumber, button == IDOK ? 12 : 1);
    }
}

class MemberModeScreens : public DialogsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(MemberModeScreens, AllThreeDialogs)
{
    UseLanguage(GetParam());
    const QString lang = LangOf(GetParam());
    // The 3-4 legs give a 5 m member at an oblique angle, so the global matrix in the screenshot
    // differs from the local one.
    OneMember m(3.0, -4.0);
    CMemberSplit_PropDlg split;
    split.m_nSubdivisions = 4;
    CMemberStiffDlg stiff;
    stiff.m_pMember = m.member;
    CRenameMember_Dlg rename;
    rename.m_strPrefix = "R";
    rename.m_nStartNumber = 1;
    CUiScript script;
    // The inner handler copies `name`, because the outer lambda's parameter is gone once shot
    // returns. If Cancel leaves a dialog open, OK closes it.
    const auto shot = [&](const char* name)
    {
        return [&, name](CDialogDriver& d)
        {
            EXPECT_TRUE(d.GrabPng(ScreenPath(QString("%1-%2.png").arg(name, lang))));
            d.Click(IDCANCEL);
            if (d.IsOpen())
                d.Click(IDOK);
        };
    };
    // The handlers are registered in the same order as the three DoModal calls below.
    script.OnDialog(shot("member-split"));
    script.OnDialog(shot("member-stiffness"));
    script.OnDialog(shot("member-rename"));
    // The return codes are not checked. The test relies on the grabbed images and on the script's
    // problem list.
    split.DoModal();
    stiff.DoModal();
    rename.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, MemberModeScreens,
                         ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));
