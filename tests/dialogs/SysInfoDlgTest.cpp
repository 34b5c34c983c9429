// The structure information: numbers, degrees of freedom and the six tables.

#include "DialogsTestSupport.h"
#include "FrameFixture.h"
#include "dialogs/SysInfoDlg.h"

namespace
{
QString LangOf(const char* set)
{
    // Any resource set other than the German one maps to "en", so the suffix is always either "de"
    // or "en" and slots into the screenshot file name.
    return std::string(set) == RESOURCE_SET_GERMAN ? "de" : "en";
}
} // namespace

// Adds nothing to DialogsTest; it only groups the dialog's tests under one name.
class SysInfoDlgTest : public DialogsTest
{
};

TEST_F(SysInfoDlgTest, ConstrainedAndFreeDegreesOfFreedom)
{
    // Beam: 9 DOFs, pinned (2) and roller (1) leave 6 free. Portal: 12 DOFs,
    // two fixed feet take 6.
    const struct
    {
        bool portal;
        // Read as "constrained / free": the beam's pinned and roller supports take 3 and leave 6,
        // giving "3 / 6"; the portal's fixed feet take 6 of 12, giving "6 / 6".
        const char* dofs;
        const char* nodes;
        const char* members;
    } cases[] = {{false, "3 / 6", "3", "2"}, {true, "6 / 6", "4", "3"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.dofs);
        // A new Frame each pass keeps the beam's objects out of the portal case.
        Frame f;
        c.portal ? f.Portal() : f.Beam();
        CSysInfoDlg dlg(&f.sys);
        CUiScript script;
        // The callback runs while the modal dialog is open; DoModal returns only after the
        // callback clicks OK.
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                EXPECT_EQ(d.Text(IDC_INFO_DOFS), c.dofs);
                EXPECT_EQ(d.Text(IDC_INFO_NODES), c.nodes);
                EXPECT_EQ(d.Text(IDC_INFO_MEMBERS), c.members);
                // Both shapes have two supports, no linkage, one material and one section, so
                // these expectations hold for both cases.
                EXPECT_EQ(d.Text(IDC_INFO_SUPPORTS), "2");
                EXPECT_EQ(d.Text(IDC_INFO_LINKAGES), "0");
                EXPECT_EQ(d.Text(IDC_INFO_MATERIALS), "1");
                EXPECT_EQ(d.Text(IDC_INFO_SECTIONS), "1");
                d.Click(IDOK);
            });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        // Problems collects whatever the script could not carry out; joining them puts the reasons
        // into the failure text.
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    }
}

TEST_F(SysInfoDlgTest, TablesShowEveryObjectInIndexOrder)
{
    Frame f;
    f.Beam();
    // A spring support and a linkage with a rotational spring.
    f.Support("S3", f.sys.GetNodeAt(1), 2, 0, 1);
    // D is a fourth node at (4, -1), so the node list grows to four rows, and its y appears in row
    // 3, column 2, printed with three decimals.
    CNode* d0 = f.b.Node("D", 4, -1);
    f.b.Linkage(f.sys.GetNodeAt(1), d0, 1, 1, 2);
    CSysInfoDlg dlg(&f.sys);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // The list controls are read through the dialog's members, so the test checks cell
            // text rather than the painted window.
            CListCtrl& nodes = dlg.m_listNodes;
            // The ASSERT leaves the callback before GetItemText could read rows that do not exist.
            ASSERT_EQ(nodes.GetItemCount(), 4);
            EXPECT_EQ(nodes.GetItemText(1, 0), "B");
            EXPECT_EQ(nodes.GetItemText(1, 1), "4.000");
            EXPECT_EQ(nodes.GetItemText(3, 2), "-1.000");
            CListCtrl& members = dlg.m_listMembers;
            ASSERT_EQ(members.GetItemCount(), 2);
            // Row 1 is member 2, from B to C; the streamed index names the failing column.
            const char* row1[] = {"2", "B", "C", "1", "1", "1", "1", "0.000", "4.000"};
            for (int c = 0; c < 9; ++c)
                EXPECT_EQ(members.GetItemText(1, c), row1[c]) << c;
            CListCtrl& supports = dlg.m_listSupports;
            ASSERT_EQ(supports.GetItemCount(), 3);
            // Rows 0 and 1 are the beam's own supports, with one direction read as "constrained"
            // and the other as "free"; row 2 is the spring support added at B, whose value carries
            // its unit.
            EXPECT_EQ(supports.GetItemText(0, 2), "constrained");
            EXPECT_EQ(supports.GetItemText(1, 2), "free");
            EXPECT_EQ(supports.GetItemText(2, 1), "B");
            EXPECT_EQ(supports.GetItemText(2, 2), "5000.000 kN");
            CListCtrl& linkages = dlg.m_listLinkages;
            ASSERT_EQ(linkages.GetItemCount(), 1);
            EXPECT_EQ(linkages.GetItemText(0, 1), "D");
            EXPECT_EQ(linkages.GetItemText(0, 4), "0.000 kNm");
            CListCtrl& materials = dlg.m_listMaterials;
            ASSERT_EQ(materials.GetItemCount(), 1);
            EXPECT_EQ(materials.GetItemText(0, 0), "1");
            // Large values are written out in full with three decimals, not in exponent form.
            EXPECT_EQ(materials.GetItemText(0, 5), "210000000.000");
            EXPECT_EQ(materials.GetItemText(0, 7), "0.000"); // alphaT 1.2e-5 at three decimals
            CListCtrl& sections = dlg.m_listSections;
            ASSERT_EQ(sections.GetItemCount(), 1);
            EXPECT_EQ(sections.GetItemText(0, 3), "53.800");
            EXPECT_EQ(sections.GetItemText(0, 4), "8356.000");
            d.Click(IDOK);
        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

// Both values of the flag make the installed analyses throw; each must end with the same single
// message.
TEST_F(SysInfoDlgTest, FailedNumberingShowsTheMessageEmptyTextAndFullTables)
{
    for (bool numeric : {false, true})
    {
        SCOPED_TRACE(numeric);
        Frame f;
        f.Beam();
        // Declared before the dialog in the same scope, so the throwing analyses outlive every use
        // the dialog makes of them.
        CThrowingAnalyses throwing(numeric);
        f.sys.SetAnalyses(&throwing);
        CSysInfoDlg dlg(&f.sys);
        CUiScript script;
        // The reply is queued before DoModal because the message box comes up while the dialog
        // opens.
        script.AnswerMessageBox(IDOK);
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                // The DOF field stays empty, but the object tables are still filled with the
                // beam's three nodes and two members.
                EXPECT_EQ(d.Text(IDC_INFO_DOFS), "");
                EXPECT_EQ(dlg.m_listNodes.GetItemCount(), 3);
                EXPECT_EQ(dlg.m_listMembers.GetItemCount(), 2);
                d.Click(IDOK);
            });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        ASSERT_EQ(script.Messages().size(), 1);
        EXPECT_EQ(script.Messages()[0], "The degrees of freedom of the structure could not be numbered.");
    }
}

// A bare Frame has no nodes, members, supports or linkages, but it still carries a material and a
// section.
TEST_F(SysInfoDlgTest, EmptyStructureShowsZerosAndEmptyLists)
{
    Frame f;
    // Removing index 0 until the count is zero empties the list whatever its length.
    while (f.sys.GetMaterialCount() > 0)
        f.sys.RemoveMaterial(0);
    while (f.sys.GetCrossSectionCount() > 0)
        f.sys.RemoveCrossSection(0);
    CSysInfoDlg dlg(&f.sys);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // Each count field must read "0"; the streamed id tells which one failed.
            for (int id : {IDC_INFO_NODES, IDC_INFO_MEMBERS, IDC_INFO_SUPPORTS, IDC_INFO_LINKAGES,
                           IDC_INFO_MATERIALS, IDC_INFO_SECTIONS})
                EXPECT_EQ(d.Text(id), "0") << id;
            for (CListCtrl* l : {&dlg.m_listNodes, &dlg.m_listMembers, &dlg.m_listSupports, &dlg.m_listLinkages,
                                 &dlg.m_listMaterials, &dlg.m_listSections})
                EXPECT_EQ(l->GetItemCount(), 0);
            d.Click(IDOK);
        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

// Parameterised by resource set, so one body renders the dialog in each language.
class SysInfoScreens : public DialogsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(SysInfoScreens, PortalWithSpringAndLinkage)
{
    // The language is set before the dialog is built, so its resources load in that language.
    UseLanguage(GetParam());
    Frame f;
    f.Portal();
    f.Support("S3", f.sys.GetNodeAt(1), 2, 0, 0);
    CSysInfoDlg dlg(&f.sys);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // Produces structure-info-en.png or structure-info-de.png under the screenshot path.
            EXPECT_TRUE(d.GrabPng(ScreenPath(QString("structure-info-%1.png").arg(LangOf(GetParam())))));
            d.Click(IDOK);
        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

// One instance per resource set: English, then German.
INSTANTIATE_TEST_SUITE_P(Languages, SysInfoScreens, ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));
