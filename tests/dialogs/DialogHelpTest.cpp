// F1 in the section dialogs asks for the help of the dialog's template.

#include "dialogs/DialogHelp.h"
#include "DialogsTestSupport.h"
#include "dialogs/CS_Dlg.h"
#include "dialogs/CS_ShapeDlgs.h"
#include "dialogs/DesignSPG_Dlg.h"
#include "dialogs/Material_Dlg.h"
#include "loads/System.h"

#include <QApplication>
#include <QKeyEvent>

namespace
{
// Focusing first gives the control the focus a user would give it, and sendEvent delivers the key
// synchronously, so the help request is recorded before the next scripted step runs.
void PressF1(CDialogDriver& d, int id)
{
    d.Focus(id);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(d.Control(id), &press);
}
} // namespace

class DialogHelpTest : public DialogsTest
{
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        // Runs after the base set-up. The new handler only records the template ids asked for, and
        // the handler it replaces is kept so that TearDown can put it back before the base
        // tear-down.
        m_previous = SetDialogHelpHandler([this](UINT id) { m_asked.push_back(id); });
    }
    void TearDown() override
    {
        SetDialogHelpHandler(m_previous);
        DialogsTest::TearDown();
    }
    std::vector<UINT> m_asked;
    DialogHelpHandler m_previous;
};

TEST_F(DialogHelpTest, F1AsksForTheTopicOfTheDialogWithTheFocus)
{
    CCS_Dlg dlg;
    // An empty row script gives a database of the program's schema that holds no rows.
    dlg.m_strDatabasePath = MakeDatabase("").c_str();
    dlg.m_nKind = kKindRV;
    CUiScript script;
    // Handlers are queued in the order the dialogs are expected to open. This one runs in the
    // selection dialog, and its click on IDC_CS_NEW opens a second dialog that takes the next
    // handler before the selection dialog is cancelled.
    script.OnDialog(
        [](CDialogDriver& d)
        {
            PressF1(d, IDC_CS_CLASS_LIST);
            d.Click(IDC_CS_NEW);
            d.Click(IDCANCEL);
        });
    script.OnDialog(
        [](CDialogDriver& d)
        {
            PressF1(d, IDC_CS_IN_B);
            d.Click(IDCANCEL);
        });
    dlg.DoModal();
    CSystem sys;
    CDesignSPG_Dlg spg;
    spg.m_pSystem = &sys;
    script.OnDialog(
        [](CDialogDriver& d)
        {
            PressF1(d, IDC_SPG_ULS_TOTAL);
            d.Click(IDCANCEL);
        });
    spg.DoModal();
    // One request per F1 press, in the order pressed: the selection dialog, the dialog opened by
    // New, then the SPG design dialog.
    EXPECT_EQ(m_asked, (std::vector<UINT>{IDD_CS_SELECTION, 256, IDD_DESIGN_SPG}));
    EXPECT_TRUE(script.Problems().isEmpty());
}

// The material choice has help for its lists and values; elsewhere F1 asks for the dialog's.
TEST_F(DialogHelpTest, F1OnAControlWithAContextAsksForThatContext)
{
    std::vector<std::pair<UINT, int>> controls;
    const ControlHelpHandler previous =
        SetControlHelpHandler([&](UINT id, int control) { controls.emplace_back(id, control); });
    CMaterial_Dlg dlg;
    dlg.m_strDatabasePath = CatalogueCopy().c_str();
    CUiScript script;
    script.OnDialog(
        [](CDialogDriver& d)
        {
            PressF1(d, IDC_MAT_QUALITY_LIST);
            PressF1(d, IDC_MAT_CLASS);
            PressF1(d, IDOK);
            d.Click(IDCANCEL);
        });
    dlg.DoModal();
    SetControlHelpHandler(previous);
    EXPECT_EQ(controls, (std::vector<std::pair<UINT, int>>{{IDD_MATERIAL, IDC_MAT_QUALITY_LIST},
                                                           {IDD_MATERIAL, IDC_MAT_CLASS}}));
    // F1 on IDOK has no context of its own, so only that press reaches the dialog-level handler.
    EXPECT_EQ(m_asked, std::vector<UINT>{IDD_MATERIAL});
    EXPECT_TRUE(script.Problems().isEmpty());
}
