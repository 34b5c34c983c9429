// The property dialogs of concentrated loads, masses, temperature, lack of
// fit and settlement: what they show for the values the caller sets, what
// they hand back, and which inputs they refuse.

#include "DialogsTestSupport.h"
#include "dialogs/LoadDlgs.h"
#include "platform/ui/Controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
// Wraps the control in a CStatic and returns the resource id of the picture it shows, 0 for none.
UINT PictureOf(CDialogDriver& d, int id)
{
    return CStatic(d.Control(id)).GetPictureId();
}

// Puts every problem the script recorded on its own line for a failure message.
QString AllProblems(const CUiScript& script)
{
    return script.Problems().join("\n");
}
} // namespace

class LoadDlgsTest : public DialogsTest
{
};

// ---- concentrated load on a member ----

TEST_F(LoadDlgsTest, NewMemberLoadFocusesFzAndLocalSwitchesIconsAndTextsOnly)
{
    CConML_PropDlg dlg;
    dlg.m_dFz = 10.0;
    // Kind 0 is the global direction: its label reads "hor. direction" and its Fx icon is 203.
    dlg.m_nKind = 0;
    dlg.m_strMember = "S3";
    dlg.m_dLength = 6.0;
    dlg.m_dDist = 2.5;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // A new load opens on Fz with its text selected, so typing replaces the value.
            EXPECT_EQ(d.FocusedId(), IDC_LOAD_FZ);
            const auto* fz = qobject_cast<QLineEdit*>(d.Control(IDC_LOAD_FZ));
            ASSERT_NE(fz, nullptr);
            EXPECT_EQ(fz->selectedText(), "10");
            EXPECT_EQ(d.Text(IDC_LOAD_LABEL_FX), "hor. direction");
            EXPECT_EQ(PictureOf(d, IDC_LOAD_ICON_FX), 203u);
            // the program's icons are drawn at the size of their place
            const auto* icon = qobject_cast<QLabel*>(d.Control(IDC_LOAD_ICON_FX));
            ASSERT_NE(icon, nullptr);
            // The icon is scaled to the smaller side of its label.
            EXPECT_EQ(icon->pixmap().width(), std::min(icon->width(), icon->height()));
            // Switching to local changes only the icons, the labels and the primed symbols; the Fz
            // and distance fields keep their text.
            d.Click(IDC_LOAD_LOCAL);
            const struct
            {
                int icon;
                UINT picture;
                int label;
                const char* text;
                int symbol;
                const char* sign;
            } rows[] = {{IDC_LOAD_ICON_FX, 208, IDC_LOAD_LABEL_FX, "par. direction", IDC_LOAD_SYMBOL_FX, "Fx'"},
                        {IDC_LOAD_ICON_FZ, 207, IDC_LOAD_LABEL_FZ, "perp. direction", IDC_LOAD_SYMBOL_FZ, "Fz'"},
                        {IDC_LOAD_ICON_MY, 206, IDC_LOAD_LABEL_MY, "Bending moment", IDC_LOAD_SYMBOL_MY, "My"}};
            for (const auto& r : rows)
            {
                EXPECT_EQ(PictureOf(d, r.icon), r.picture) << r.icon;
                EXPECT_EQ(d.Text(r.label), r.text);
                EXPECT_EQ(d.Text(r.symbol), r.sign);
            }
            EXPECT_EQ(d.Text(IDC_LOAD_FZ), "10");
            EXPECT_EQ(d.Text(IDC_LOAD_DIST), "2.5");
            d.Click(IDOK);
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // OK hands back kind 1 for local, with the values unchanged.
    EXPECT_EQ(dlg.m_nKind, 1);
    EXPECT_EQ(dlg.m_dFz, 10.0);
    EXPECT_EQ(dlg.m_dDist, 2.5);
    EXPECT_TRUE(script.Problems().isEmpty()) << AllProblems(script).toStdString();
}

TEST_F(LoadDlgsTest, MemberLoadDistanceMustLieOnTheMember)
{
    const struct
    {
        const char* distance;
        bool accepted;
    } cases[] = {{"0", true}, {"6", true}, {"3,25", true}, {"-0.01", false}, {"6.001", false}, {"", false}};
    for (const auto& c : cases)
    {
        CConML_PropDlg dlg;
        dlg.m_dLength = 6.0;
        dlg.m_dFz = 1.0;
        CUiScript script;
        bool stayedOpen = false;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                d.Type(IDC_LOAD_DIST, c.distance);
                d.Click(IDOK);
                // Whether OK left the dialog open tells whether the input was refused; Cancel then
                // ends DoModal.
                stayedOpen = d.IsOpen();
                if (stayedOpen)
                    d.Click(IDCANCEL);
            });
        // Only refused input raises a message box, so only then is an answer queued.
        if (!c.accepted)
            script.AnswerMessageBox(IDOK);
        const INT_PTR result = dlg.DoModal();
        EXPECT_EQ(result == IDOK, c.accepted) << c.distance;
        EXPECT_EQ(stayedOpen, !c.accepted) << c.distance;
        EXPECT_EQ(script.Messages().size(), c.accepted ? 0 : 1) << c.distance;
        if (c.accepted)
        {
            // The comma is replaced before std::stod, so "3,25" is compared as 3.25.
            EXPECT_EQ(dlg.m_dDist, std::stod(QString(c.distance).replace(',', '.').toStdString()));
        }
        EXPECT_TRUE(script.Problems().isEmpty()) << AllProblems(script).toStdString();
    }
}

TEST_F(LoadDlgsTest, EndOfMemberShowsTheLengthInTheDisabledDistanceField)
{
    // 0.1 + 0.2 and 0.1 + 0.7 are no 15-digit numbers: the length field and
    // the distance read back the same shown value.
    for (double length : {6.0, 0.1 + 0.2, 0.1 + 0.7, 12.3456789012345})
    {
        CConML_PropDlg dlg;
        dlg.m_dLength = length;
        dlg.m_dDist = 1.0;
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                // The "99" typed first is overwritten: ticking the end disables the distance field
                // and fills it with the length text.
                d.Type(IDC_LOAD_DIST, "99");
                d.Click(IDC_LOAD_END);
                EXPECT_FALSE(d.IsEnabled(IDC_LOAD_DIST));
                EXPECT_EQ(d.Text(IDC_LOAD_DIST), d.Text(IDC_LOAD_LENGTH));
                // Unticking enables the field again but keeps the length text; the third click
                // ticks the end for OK.
                d.Click(IDC_LOAD_END);
                EXPECT_TRUE(d.IsEnabled(IDC_LOAD_DIST));
                EXPECT_EQ(d.Text(IDC_LOAD_DIST), d.Text(IDC_LOAD_LENGTH));
                d.Click(IDC_LOAD_END);
                d.Click(IDOK);
            });
        ASSERT_EQ(dlg.DoModal(), IDOK) << length;
        EXPECT_EQ(dlg.m_bEnd, 1);
        // The distance handed back equals the dialog's length exactly.
        EXPECT_EQ(dlg.m_dDist, dlg.m_dLength);
        // The length is only compared with the value set to within a relative 1e-14, because
        // values such as 0.1 + 0.2 need not come back exactly through the shown text.
        EXPECT_NEAR(dlg.m_dDist, length, 1e-14 * length);
        EXPECT_TRUE(script.Messages().isEmpty());
    }
}

TEST_F(LoadDlgsTest, SeveralMemberLoadsWithMixedKindsAndAnEmptiedField)
{
    // The kind and My differ over the selection, so both direction buttons are unchecked, the Fx
    // icon and label are empty, the moment label is the generic "Moment", and the My field is
    // empty.
    CConML_MultiPropDlg dlg;
    dlg.m_bKindValid = false;
    dlg.m_bMyValid = false;
    dlg.m_dFx = 2.0;
    dlg.m_dFz = 5.0;
    dlg.m_dMy = 7.0;
    dlg.m_strNames = "P1 P2 ";
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(d.GetCheck(IDC_LOAD_GLOBAL), BST_UNCHECKED);
            EXPECT_EQ(d.GetCheck(IDC_LOAD_LOCAL), BST_UNCHECKED);
            EXPECT_EQ(PictureOf(d, IDC_LOAD_ICON_FX), 0u);
            EXPECT_EQ(d.Text(IDC_LOAD_LABEL_FX), "");
            EXPECT_EQ(d.Text(IDC_LOAD_LABEL_MY), "Moment");
            EXPECT_EQ(d.Text(IDC_LOAD_MY), "");
            EXPECT_EQ(d.Text(IDC_LOAD_NAMES), "P1 P2 ");
            EXPECT_EQ(d.FocusedId(), IDC_LOAD_FX);
            // Emptying Fx withdraws it from the change, while choosing local makes the kind valid
            // for every load.
            d.Type(IDC_LOAD_FX, "");
            d.Click(IDC_LOAD_LOCAL);
            EXPECT_EQ(d.Text(IDC_LOAD_SYMBOL_FX), "Fx'");
            d.Click(IDOK);
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Fx is invalid because it was emptied, Fz stays valid at 5, and My stays invalid because its
    // field was left empty.
    EXPECT_FALSE(dlg.m_bFxValid);
    EXPECT_TRUE(dlg.m_bFzValid);
    EXPECT_FALSE(dlg.m_bMyValid);
    EXPECT_TRUE(dlg.m_bKindValid);
    EXPECT_EQ(dlg.m_nKind, 1);
    EXPECT_EQ(dlg.m_dFz, 5.0);
    EXPECT_TRUE(script.Problems().isEmpty()) << AllProblems(script).toStdString();
}

// ---- nodes: loads and masses offer the coincident nodes ----

TEST_F(LoadDlgsTest, NodeDialogsPreselectTheChosenNodeAndTellItsEntry)
{
    const struct
    {
        std::vector<const char*> names;
        const char* chosen;
        int pick; // -1: keep the preselection
        int expected;
    } cases[] = {{{"7"}, "7", -1, 0}, {{"10", "1"}, "1", -1, 1}, {{"A", "A", "B"}, "A", 1, 1}, {{"10", "1"}, "10", 1, 1}};
    for (const auto& c : cases)
    {
        CConNL_PropDlg load;
        CMassNL_PropDlg mass;
        for (const char* n : c.names)
        {
            load.m_lstNodes.AddTail(n);
            mass.m_lstNodes.AddTail(n);
        }
        load.m_strNode = mass.m_strNode = c.chosen;
        load.m_dFz = 10.0;
        mass.m_dMass = 2.0;
        CUiScript script;
        // One step body serves both dialogs; the steps run in the order queued, first for the load
        // dialog, then for the mass dialog.
        const auto step = [&](CDialogDriver& d)
        {
            auto* box = qobject_cast<QComboBox*>(d.Control(IDC_LOAD_NODE));
            ASSERT_NE(box, nullptr);
            ASSERT_EQ(box->count(), static_cast<int>(c.names.size()));
            for (int k = 0; k < box->count(); ++k)
                EXPECT_EQ(box->itemText(k), c.names[k]); // unsorted, in the caller's order
            EXPECT_EQ(box->currentText(), c.chosen);
            if (c.pick >= 0)
                d.SelectComboItem(IDC_LOAD_NODE, c.pick);
            d.Click(IDOK);
        };
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                // The load dialog opens on Fz, the mass dialog on its mass field.
                EXPECT_EQ(d.FocusedId(), IDC_LOAD_FZ);
                step(d);
            });
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                EXPECT_EQ(d.FocusedId(), IDC_LOAD_NODE_MASS);
                step(d);
            });
        ASSERT_EQ(load.DoModal(), IDOK);
        ASSERT_EQ(mass.DoModal(), IDOK);
        EXPECT_EQ(load.m_nNode, c.expected) << c.chosen;
        EXPECT_EQ(mass.m_nNode, c.expected) << c.chosen;
        // OK also sets the node name to the entry at the chosen index.
        EXPECT_EQ(load.m_strNode, c.names[c.expected]);
        EXPECT_EQ(mass.m_strNode, c.names[c.expected]);
        EXPECT_TRUE(script.Problems().isEmpty()) << AllProblems(script).toStdString();
    }
}

// ---- the dialogs for several loads: an empty field keeps each load's value ----

TEST_F(LoadDlgsTest, EmptyFieldOfSeveralLoadsTakesNoPart)
{
    // Each dialog below has one value that differs over the selection; it opens empty, and OK
    // without typing leaves it out of the change without a message.
    CConNL_MultiPropDlg nodeLoads;
    nodeLoads.m_bMyValid = false;
    nodeLoads.m_dFz = 10.0;
    CConMassML_MultiPropDlg memberMasses;
    memberMasses.m_bMassValid = false;
    CMassNL_MultiPropDlg nodeMasses;
    nodeMasses.m_bMassValid = false;
    CSuppSettlementSL_MultiPropDlg settlements;
    settlements.m_bDZValid = false;
    settlements.m_dDX = 0.01;
    const struct
    {
        CDialog* dialog;
        int field;
        std::function<bool()> valid;
    } cases[] = {
        {&nodeLoads, IDC_LOAD_MY, [&] { return nodeLoads.m_bMyValid; }},
        {&memberMasses, IDC_LOAD_MASS, [&] { return memberMasses.m_bMassValid; }},
        {&nodeMasses, IDC_LOAD_NODE_MASS, [&] { return nodeMasses.m_bMassValid; }},
        {&settlements, IDC_LOAD_DZ, [&] { return settlements.m_bDZValid; }},
    };
    for (const auto& c : cases)
    {
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                EXPECT_EQ(d.Text(c.field), "");
                d.Click(IDOK);
            });
        // The template id names the failing dialog.
        EXPECT_EQ(c.dialog->DoModal(), IDOK) << c.dialog->GetTemplateId();
        EXPECT_FALSE(c.valid()) << c.dialog->GetTemplateId();
        EXPECT_TRUE(script.Messages().isEmpty());
        EXPECT_TRUE(script.Problems().isEmpty()) << AllProblems(script).toStdString();
    }
    // Values that were valid stay valid and unchanged.
    EXPECT_TRUE(nodeLoads.m_bFzValid);
    EXPECT_EQ(nodeLoads.m_dFz, 10.0);
    EXPECT_TRUE(settlements.m_bDXValid);
    EXPECT_EQ(settlements.m_dDX, 0.01);
}

// Values that differ over the selection open empty; these dialogs must have
// every value, so OK with an empty field shows the number message and stays
// open rather than writing 0 into every selected load.
TEST_F(LoadDlgsTest, EmptyFieldThatMustBeTypedShowsTheNumberMessage)
{
    // These dialogs cannot leave a value out: the first OK on the empty field gives one message
    // and refocuses the field, and the second OK with a typed value closes the dialog.
    CMTempML_PropDlg temperatures;
    temperatures.m_bTValid = false;
    temperatures.m_dDTh = 3.0;
    CFLackML_MultiPropDlg lacks;
    lacks.m_bDZValid = false;
    lacks.m_dDX = 0.002;
    CMMassML_PropDlg masses;
    masses.m_bMassValid = false;
    masses.m_strNames = "S1 S2 ";
    const struct
    {
        CDialog* dialog;
        int field;
        const char* typed;
    } cases[] = {{&temperatures, IDC_LOAD_T, "25"}, {&lacks, IDC_LOAD_DZ, "0.004"}, {&masses, IDC_LOAD_MASS, "0,6"}};
    for (const auto& c : cases)
    {
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                EXPECT_EQ(d.Text(c.field), "");
                d.Click(IDOK);
                EXPECT_TRUE(d.IsOpen());
                EXPECT_EQ(d.FocusedId(), c.field);
                d.Type(c.field, c.typed);
                d.Click(IDOK);
            });
        script.AnswerMessageBox(IDOK);
        EXPECT_EQ(c.dialog->DoModal(), IDOK) << c.dialog->GetTemplateId();
        ASSERT_EQ(script.Messages().size(), 1);
        EXPECT_EQ(script.Messages()[0], "Please enter a number.");
        EXPECT_TRUE(script.Problems().isEmpty()) << AllProblems(script).toStdString();
    }
    // Only the typed value changes; "0,6" is read as 0.6, and the other values keep what the
    // caller set.
    EXPECT_EQ(temperatures.m_dT, 25.0);
    EXPECT_EQ(temperatures.m_dDTh, 3.0);
    EXPECT_EQ(lacks.m_dDZ, 0.004);
    EXPECT_EQ(lacks.m_dDX, 0.002);
    EXPECT_EQ(masses.m_dMass, 0.6);
}

// ---- masses ----

TEST_F(LoadDlgsTest, NegativeMassesAreRefused)
{
    CConMassML_PropDlg memberMass;
    memberMass.m_dLength = 4.0;
    CConMassML_MultiPropDlg memberMasses;
    CMassNL_PropDlg nodeMass;
    CMassNL_MultiPropDlg nodeMasses;
    CMassML_PropDlg distributed;
    CMMassML_PropDlg distributedSeveral;
    const struct
    {
        CDialog* dialog;
        int field;
        const double* mass;
    } cases[] = {{&memberMass, IDC_LOAD_MASS, &memberMass.m_dMass},
                 {&memberMasses, IDC_LOAD_MASS, &memberMasses.m_dMass},
                 {&nodeMass, IDC_LOAD_NODE_MASS, &nodeMass.m_dMass},
                 {&nodeMasses, IDC_LOAD_NODE_MASS, &nodeMasses.m_dMass},
                 {&distributed, IDC_LOAD_MASS, &distributed.m_dMass},
                 {&distributedSeveral, IDC_LOAD_MASS, &distributedSeveral.m_dMass}};
    for (const auto& c : cases)
    {
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                // -1.5 is refused with one message and the focus returns to the field; 0 is
                // accepted, so only negative masses are refused.
                d.Type(c.field, "-1.5");
                d.Click(IDOK);
                EXPECT_TRUE(d.IsOpen());
                EXPECT_EQ(d.FocusedId(), c.field);
                d.Type(c.field, "0");
                d.Click(IDOK);
            });
        script.AnswerMessageBox(IDOK);
        EXPECT_EQ(c.dialog->DoModal(), IDOK) << c.dialog->GetTemplateId();
        EXPECT_EQ(script.Messages().size(), 1) << c.dialog->GetTemplateId();
        EXPECT_EQ(*c.mass, 0.0);
        EXPECT_TRUE(script.Problems().isEmpty()) << AllProblems(script).toStdString();
    }
}

TEST_F(LoadDlgsTest, MemberMassDistanceLiesOnTheMemberUnlessTheEndIsTicked)
{
    const struct
    {
        const char* distance;
        bool end;
        bool accepted;
    } cases[] = {{"0", false, true}, {"4", false, true}, {"4.5", false, false}, {"-1", false, false}, {"4.5", true, true}};
    for (const auto& c : cases)
    {
        CConMassML_PropDlg dlg;
        dlg.m_dLength = 4.0;
        dlg.m_dMass = 1.0;
        dlg.m_dDist = 1.0;
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                EXPECT_EQ(d.FocusedId(), IDC_LOAD_DIST);
                d.Type(IDC_LOAD_DIST, c.distance);
                if (c.end)
                {
                    d.Click(IDC_LOAD_END);
                    EXPECT_TRUE(d.IsEnabled(IDC_LOAD_DIST));
                    EXPECT_EQ(d.Text(IDC_LOAD_DIST), c.distance);
                }
                d.Click(IDOK);
                // A refused distance keeps the dialog open, and Cancel closes it.
                if (d.IsOpen())
                    d.Click(IDCANCEL);
            });
        if (!c.accepted)
            script.AnswerMessageBox(IDOK);
        EXPECT_EQ(dlg.DoModal() == IDOK, c.accepted) << c.distance;
        EXPECT_EQ(script.Messages().size(), c.accepted ? 0 : 1) << c.distance;
        // m_bEnd reports the tick on both OK and Cancel.
        EXPECT_EQ(dlg.m_bEnd, c.end ? 1 : 0);
        EXPECT_TRUE(script.Problems().isEmpty()) << AllProblems(script).toStdString();
    }
}

// ---- temperature, lack of fit, settlement ----

TEST_F(LoadDlgsTest, FirstNonZeroValueTakesTheFocus)
{
    CTempML_PropDlg temperature;
    temperature.m_dDTh = 4.0;
    CFLackML_PropDlg lack;
    lack.m_dDPhi = 0.01;
    lack.m_dDZ = 0.02;
    CSuppSettlementSL_PropDlg settlement;
    settlement.m_dDPhi = 0.001;
    CConNL_MultiPropDlg nodeLoads;
    nodeLoads.m_dMy = 3.0;
    const struct
    {
        CDialog* dialog;
        int focused;
    } cases[] = {{&temperature, IDC_LOAD_DTH}, {&lack, IDC_LOAD_DZ}, {&settlement, IDC_LOAD_DPHI}, {&nodeLoads, IDC_LOAD_MY}};
    for (const auto& c : cases)
    {
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                EXPECT_EQ(d.FocusedId(), c.focused) << c.dialog->GetTemplateId();
                d.Click(IDCANCEL);
            });
        EXPECT_EQ(c.dialog->DoModal(), IDCANCEL);
        EXPECT_TRUE(script.Problems().isEmpty()) << AllProblems(script).toStdString();
    }
}

TEST_F(LoadDlgsTest, LackOfFitAtTheEndShowsTheLengthWithSixDigits)
{
    CFLackML_PropDlg dlg;
    // With the end ticked, 12.3456789 is shown to six significant digits as "12.3457"; unticking
    // keeps that text.
    dlg.m_dLength = 12.3456789;
    dlg.m_dDist = 3.0;
    dlg.m_dDX = 0.005;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            d.Click(IDC_LOAD_END);
            EXPECT_FALSE(d.IsEnabled(IDC_LOAD_DIST));
            EXPECT_EQ(d.Text(IDC_LOAD_DIST), "12.3457");
            d.Click(IDC_LOAD_END);
            EXPECT_TRUE(d.IsEnabled(IDC_LOAD_DIST));
            EXPECT_EQ(d.Text(IDC_LOAD_DIST), "12.3457");
            d.Click(IDC_LOAD_END);
            d.Click(IDOK);
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_bEnd, 1);
    // The lack of fit value itself is handed back unchanged.
    EXPECT_EQ(dlg.m_dDX, 0.005);
    EXPECT_TRUE(script.Problems().isEmpty()) << AllProblems(script).toStdString();
}

TEST_F(LoadDlgsTest, SettlementOfAComponentThatCannotSettleIsDisabledAndUntouched)
{
    const struct
    {
        bool x, z, phi;
        int focused;
    } cases[] = {{false, true, true, IDC_LOAD_DZ}, {true, false, true, IDC_LOAD_DX}, {false, false, true, IDC_LOAD_DPHI}};
    for (const auto& c : cases)
    {
        CSuppSettlementSL_PropDlg one;
        CSuppSettlementSL_MultiPropDlg several;
        one.m_bSettleX = several.m_bSettleX = c.x;
        one.m_bSettleZ = several.m_bSettleZ = c.z;
        one.m_bSettlePhi = several.m_bSettlePhi = c.phi;
        one.m_dDX = several.m_dDX = 0.03;
        one.m_dDZ = several.m_dDZ = 0.02;
        one.m_dDPhi = several.m_dDPhi = 0.001;
        CUiScript script;
        // The same checks run for the dialog of one settlement and of several.
        const auto step = [&](CDialogDriver& d)
        {
            const struct
            {
                bool settles;
                int edit, first;
            } parts[] = {{c.x, IDC_LOAD_DX, IDC_SETTLE_DX_FIRST},
                         {c.z, IDC_LOAD_DZ, IDC_SETTLE_DZ_FIRST},
                         {c.phi, IDC_LOAD_DPHI, IDC_SETTLE_DPHI_FIRST}};
            for (const auto& p : parts)
            {
                EXPECT_EQ(d.IsEnabled(p.edit), p.settles) << p.edit;
                for (int id = p.first; id < p.first + 4; ++id)
                    EXPECT_EQ(d.IsEnabled(id), p.settles) << id;
                EXPECT_EQ(d.Text(p.edit).isEmpty(), !p.settles) << p.edit;
            }
            EXPECT_EQ(d.FocusedId(), c.focused);
            // Only the focused field gets 0.05.
            d.Type(c.focused, "0.05");
            d.Click(IDOK);
        };
        script.OnDialog(step);
        script.OnDialog(step);
        ASSERT_EQ(one.DoModal(), IDOK);
        ASSERT_EQ(several.DoModal(), IDOK);
        // A disabled component keeps the value the caller set, 0.03 or 0.02.
        for (const auto* v : {&one.m_dDX, &several.m_dDX})
            EXPECT_EQ(*v, c.focused == IDC_LOAD_DX ? 0.05 : 0.03);
        for (const auto* v : {&one.m_dDZ, &several.m_dDZ})
            EXPECT_EQ(*v, c.focused == IDC_LOAD_DZ ? 0.05 : 0.02);
        // In the dialog of several, a component that cannot settle is reported as not valid, so it
        // takes no part in the change.
        EXPECT_EQ(several.m_bDXValid, c.x);
        EXPECT_EQ(several.m_bDZValid, c.z);
        EXPECT_TRUE(script.Problems().isEmpty()) << AllProblems(script).toStdString();
    }
}

// ---- every set: templates, pictures, screens for review ----

#include "dialogs/TrapezMLDlgs.h"
#include "platform/ui/Resources.h"

#include <QImage>
#include <QPainter>

namespace
{
// Holds one of each load property dialog, filled as the load modes fill them; All returns them in
// a fixed order.
struct SLoadDialogs
{
    CConML_PropDlg conML;
    CConML_MultiPropDlg conMLSeveral;
    CConNL_PropDlg conNL;
    CConNL_MultiPropDlg conNLSeveral;
    CConMassML_PropDlg conMassML;
    CConMassML_MultiPropDlg conMassMLSeveral;
    CMassNL_PropDlg massNL;
    CMassNL_MultiPropDlg massNLSeveral;
    CMassML_PropDlg massML;
    CMMassML_PropDlg massMLSeveral;
    CTempML_PropDlg temp;
    CMTempML_PropDlg tempSeveral;
    CFLackML_PropDlg lack;
    CFLackML_MultiPropDlg lackSeveral;
    CSuppSettlementSL_PropDlg settle;
    CSuppSettlementSL_MultiPropDlg settleSeveral;
    CGTrapezML_PropDlg gTrapez;
    CLTrapezML_PropDlg lTrapez;
    CPTrapezML_PropDlg pTrapez;
    CGTrapezML_MultiPropDlg gTrapezSeveral;
    CLTrapezML_MultiPropDlg lTrapezSeveral;
    CPTrapezML_MultiPropDlg pTrapezSeveral;

    // Values as the load modes hand them over.
    SLoadDialogs()
    {
        conML.m_dFz = 10.0;
        conML.m_nKind = 0;
        conML.m_strMember = "S2";
        conML.m_dLength = 6.0;
        conML.m_dDist = 2.4;
        conMLSeveral.m_bKindValid = false;
        conMLSeveral.m_bFxValid = false;
        conMLSeveral.m_dFz = 12.0;
        conMLSeveral.m_strNames = "P1 P2 P3 ";
        conNL.m_lstNodes.AddTail("4");
        conNL.m_lstNodes.AddTail("4a");
        conNL.m_strNode = "4";
        conNL.m_dFz = 10.0;
        conNL.m_dX = 6.0;
        conNL.m_dZ = -3.0;
        conNLSeveral.m_bMyValid = false;
        conNLSeveral.m_dFz = 10.0;
        conNLSeveral.m_strNames = "K1 K2 ";
        conMassML.m_dMass = 1.0;
        conMassML.m_dDist = 1.5;
        conMassML.m_strMember = "S1";
        conMassML.m_dLength = 5.0;
        conMassMLSeveral.m_bMassValid = false;
        conMassMLSeveral.m_strNames = "M1 M2 ";
        massNL.m_lstNodes.AddTail("3");
        massNL.m_strNode = "3";
        massNL.m_dMass = 2.0;
        massNL.m_dX = 0.0;
        massNL.m_dZ = -3.0;
        massNLSeveral.m_dMass = 2.0;
        massNLSeveral.m_strNames = "M1 M2 ";
        massML.m_strMember = "S4";
        massML.m_dMass = 0.25;
        massMLSeveral.m_bMassValid = false;
        massMLSeveral.m_strNames = "S1 S2 ";
        temp.m_strMember = "S1";
        temp.m_dT = 20.0;
        temp.m_dDTh = 5.0;
        tempSeveral.m_bTValid = false;
        tempSeveral.m_dDTh = 5.0;
        tempSeveral.m_strNames = "S1 S2 ";
        lack.m_strMember = "S1";
        lack.m_dLength = 5.0;
        lack.m_dDist = 2.5;
        lack.m_dDPhi = 0.01;
        lackSeveral.m_bDZValid = false;
        lackSeveral.m_dDX = 0.002;
        lackSeveral.m_strNames = "V1 V2 ";
        settle.m_strSupport = "A1";
        settle.m_bSettleX = false;
        settle.m_dDZ = 0.01;
        settleSeveral.m_bDZValid = false;
        settleSeveral.m_bSettlePhi = false;
        settleSeveral.m_strNames = "A1 A2 ";
        // The three trapezoid dialogs share these values through their common base: member length
        // 8, P1 5 and P2 8 at 90 degrees.
        for (CTrapezML_PropDlg* t : {static_cast<CTrapezML_PropDlg*>(&gTrapez), static_cast<CTrapezML_PropDlg*>(&lTrapez),
                                     static_cast<CTrapezML_PropDlg*>(&pTrapez)})
        {
            t->m_strMember = "S3";
            t->m_dLength = 8.0;
            t->m_dDL = 1.0;
            t->m_dA = 1.0;
            t->m_dB = 4.0;
            t->m_dC = 1.0;
            t->m_dP1 = 5.0;
            t->m_dP2 = 8.0;
            t->m_dAlpha = 90.0;
        }
        // the global one over the whole member: uniform, the general tools disabled
        gTrapez.m_dDL = gTrapez.m_dA = gTrapez.m_dC = 0.0;
        // Uniform over the whole member: DL, A and C are 0, B equals the length 8, and P2 equals
        // P1, 5.
        gTrapez.m_dB = gTrapez.m_dLength;
        gTrapez.m_dP2 = gTrapez.m_dP1;
        for (CTrapezML_MultiPropDlg* t :
             {static_cast<CTrapezML_MultiPropDlg*>(&gTrapezSeveral), static_cast<CTrapezML_MultiPropDlg*>(&lTrapezSeveral),
              static_cast<CTrapezML_MultiPropDlg*>(&pTrapezSeveral)})
        {
            // P1 differs over the selection, so its field opens empty.
            t->m_bP1Valid = false;
            t->m_dP2 = 4.0;
            t->m_dAlpha = 90.0;
            t->m_strNames = "q1 q2 q3 ";
        }
    }

    // The steps are queued in this order and the dialogs are run in the same order, so each step
    // meets its own dialog.
    std::vector<CDialog*> All()
    {
        return {&conML,     &conMLSeveral,  &conNL,       &conNLSeveral,  &conMassML,      &conMassMLSeveral,
                &massNL,    &massNLSeveral, &massML,      &massMLSeveral, &temp,           &tempSeveral,
                &lack,      &lackSeveral,   &settle,      &settleSeveral, &gTrapez,        &lTrapez,
                &pTrapez,   &gTrapezSeveral, &lTrapezSeveral, &pTrapezSeveral};
    }
};

// The dialog on a 1280 x 800 page, as the reviewers' other screens.
bool SaveScreen(CDialogDriver& d, const QString& path)
{
    // The dialog is drawn at (40, 40) on a white 1280 × 800 page; the result tells whether saving
    // the file succeeded.
    const QPixmap shot = d.Dialog().GetWidget()->grab();
    QImage page(1280, 800, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.drawPixmap(40, 40, shot);
    painter.end();
    return page.save(path);
}
} // namespace

class LoadDlgsEverySet : public DialogsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(LoadDlgsEverySet, EveryDialogOpensWithItsPictures)
{
    UseLanguage(GetParam());
    // Every listed bitmap and icon id must load in each language set.
    std::vector<UINT> bitmaps = {233, 234, 235, 257, 258, 270, 248, 250, 249, 259, 269};
    for (UINT id : {239u, 240u, 241u, 242u, 243u, 244u, 245u, 246u, 247u, 251u, 252u, 253u, 265u, 266u, 267u, 268u,
                    410u, 411u, 412u, 413u})
        bitmaps.push_back(id);
    for (UINT id : bitmaps)
        EXPECT_FALSE(LoadResourceBitmap(id).isNull()) << id;
    for (UINT id : {192u, 194u, 196u, 197u, 198u, 199u, 200u, 201u, 202u, 203u, 204u, 205u, 206u, 207u, 208u, 210u,
                    211u, 212u, 213u})
        EXPECT_FALSE(LoadResourceIcon(id).isNull()) << id;

    SLoadDialogs dialogs;
    const std::string set = GetParam();
    // Pictures are saved for English and German only; for the Chinese set the dialogs are only
    // opened and checked for a title.
    const QString lang = set == RESOURCE_SET_GERMAN ? "de" : set == RESOURCE_SET_ENGLISH ? "en" : "zh";
    CUiScript script;
    for (CDialog* dlg : dialogs.All())
        script.OnDialog(
            [&, dlg](CDialogDriver& d)
            {
                // An empty title fails the check for that dialog in this set.
                EXPECT_FALSE(d.Dialog().GetWidget()->windowTitle().isEmpty()) << dlg->GetTemplateId();
                if (lang != "zh")
                {
                    EXPECT_TRUE(SaveScreen(d, ScreenPath(QString("load-%1-%2.png").arg(dlg->GetTemplateId()).arg(lang))));
                }
                d.Click(IDCANCEL);
            });
    // A dialog that fails to open reports its creation error next to its template id.
    for (CDialog* dlg : dialogs.All())
        EXPECT_EQ(dlg->DoModal(), IDCANCEL) << dlg->GetTemplateId() << " " << dlg->GetCreateError().toStdString();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, LoadDlgsEverySet,
                         ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN, RESOURCE_SET_CHINESE));
