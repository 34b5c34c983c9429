/*
 * These tests drive property sheets and wizards through a CUiScript. They cover pages created only
 * when first shown, validation that keeps a page active, a default button sent to a page, a sheet
 * ended from a page's init, and wizard Next, Back and Finish. CLogPage appends "name:event"
 * entries to one shared Log in call order, and each test compares the whole log with an exact
 * list, so the order of the sheet's callbacks is what is checked.
 */
#include "platform/ui/NumberEntry.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/TestDriver.h"

#include "UiTestSupport.h"

#include <string>
#include <vector>

namespace
{
// Resource ids of the three page templates and their controls in the test resources.
constexpr int IDD_GENERAL = 9101;
constexpr int IDD_BUCKLING = 9102;
constexpr int IDD_RESULT = 9103;
constexpr int IDC_FACTOR = 1101;
constexpr int IDC_DESIGN = 1102;
constexpr int IDC_BETA = 1201;

using Log = std::vector<std::string>;

// A page with one required number; it logs its life cycle.
class CLogPage : public CPropertyPage
{
public:
    CLogPage(UINT id, int field, Log& log, const char* name) : CPropertyPage(id), m_field(field), m_log(log), m_name(name)
    {
        MapCommand(IDC_DESIGN, BN_CLICKED, [this] { m_log.push_back(m_name + ":design"); });
    }
    BOOL OnInitDialog() override
    {
        m_log.push_back(m_name + ":init");
        // Ends with IDABORT and returns FALSE before the base init runs, so the sheet closes
        // without being shown.
        if (m_endInInit)
        {
            EndDialog(IDABORT);
            return FALSE;
        }
        return CPropertyPage::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        // A field of 0 means no exchange at all, so the result page never validates and keeps the
        // caller's value.
        if (m_field)
        {
            DDX_DoubleReq(pDX, m_field, m_value);
            // A typed "-1" fails here with "Value too small, limit 0.", and that failure keeps the
            // page active.
            DDV_Above(pDX, m_value, 0.0);
        }
    }
    BOOL OnSetActive() override
    {
        m_log.push_back(m_name + ":setactive");
        // In wizard mode each activation sets this page's buttons; Back plus Finish shows Finish
        // and hides Next.
        if (GetSheet()->IsWizard())
            GetSheet()->SetWizardButtons(m_wizardButtons);
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override
    {
        m_log.push_back(m_name + ":killactive");
        return CPropertyPage::OnKillActive();
    }
    void OnOK() override { m_log.push_back(m_name + ":ok"); }
    LRESULT OnWizardNext() override
    {
        m_log.push_back(m_name + ":next");
        // 0 moves to the next page in order, while a template id jumps to that page, as IDD_RESULT
        // skips buckling.
        return m_next;
    }
    BOOL OnWizardFinish() override
    {
        m_log.push_back(m_name + ":finish");
        // The post-increment makes the first call see 0 and refuse, so only the second Finish
        // reaches the base class.
        return m_finishAllowed++ > 0 && CPropertyPage::OnWizardFinish();
    }

    int m_field;
    Log& m_log;
    std::string m_name;
    double m_value = 1.0;
    bool m_endInInit = false;
    DWORD m_wizardButtons = PSWIZB_BACK | PSWIZB_NEXT;
    LRESULT m_next = 0;
    int m_finishAllowed = 0;
};

class CDesignSheet : public CPropertySheet
{
public:
    CDesignSheet() : CPropertySheet("Design")
    {
        // PSH_NOAPPLYNOW leaves out the Apply button, so the test finds no ID_APPLY_NOW control.
        m_flags |= PSH_NOAPPLYNOW;
    }
    BOOL OnInitDialog() override
    {
        // The buttons are renamed before the base init runs, and the script reads the new texts.
        GetDlgItem(IDOK)->SetWindowText("Apply design");
        GetDlgItem(IDCANCEL)->SetWindowText("Discard");
        return CPropertySheet::OnInitDialog();
    }
};

class PropertySheetTest : public ::testing::Test
{
protected:
    void SetUp() override { LoadTestResources(); }
    Log m_log;
    // Pages hold a reference to m_log, which is declared and therefore built before them.
    CLogPage m_general{IDD_GENERAL, IDC_FACTOR, m_log, "general"};
    CLogPage m_buckling{IDD_BUCKLING, IDC_BETA, m_log, "buckling"};
    CLogPage m_result{IDD_RESULT, 0, m_log, "result"};
};
} // namespace

TEST_F(PropertySheetTest, PagesAreCreatedWhenShownAndOkRunsOnlyCreatedPages)
{
    CDesignSheet sheet;
    sheet.AddPage(&m_general);
    sheet.AddPage(&m_buckling);
    sheet.AddPage(&m_result);
    m_buckling.m_value = 2.5;
    m_result.m_value = 7.0;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_EQ(d.Text(IDOK), "Apply design");
        EXPECT_EQ(d.Text(IDCANCEL), "Discard");
        EXPECT_EQ(d.Control(ID_APPLY_NOW), nullptr);            // no Apply button
        EXPECT_EQ(d.Control(IDC_BETA), nullptr);                // page 2 not created yet
        d.SelectTab(1);
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_EQ(d.Text(IDC_BETA), "2.5");
        d.Type(IDC_BETA, "-1");
        // killactive fails validation, so a second buckling:killactive is logged when OK is
        // clicked.
        d.SelectTab(0);                                         // refused: the page keeps the tab
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_EQ(d.FocusedId(), IDC_BETA);
        d.Type(IDC_BETA, "3");
        d.Click(IDOK);
    });
    // Dismisses the single validation message box shown during the step.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(m_buckling.m_value, 3.0);
    EXPECT_EQ(m_result.m_value, 7.0);                           // never shown: caller's value
    // OK runs killactive on the active page, then OnOK only on pages already created; result never
    // appears.
    const Log expected = {"general:init",       "general:setactive",  "general:killactive", "buckling:init",
                          "buckling:setactive", "buckling:killactive", "buckling:killactive", "general:ok",
                          "buckling:ok"};
    EXPECT_EQ(m_log, expected);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(script.Messages()[0], "Value too small, limit 0.");
}

TEST_F(PropertySheetTest, SheetMovesTheDefaultButtonOntoAPage)
{
    CDesignSheet sheet;
    sheet.AddPage(&m_general);
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // With a page control as the default id, Enter in the factor field clicks Design on the
        // page, not the sheet's OK.
        sheet.SetDefID(IDC_DESIGN);
        d.Focus(IDC_FACTOR);
        d.PressEnter();
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_NE(std::find(m_log.begin(), m_log.end(), "general:design"), m_log.end());
    EXPECT_EQ(std::find(m_log.begin(), m_log.end(), "general:ok"), m_log.end());
}

TEST_F(PropertySheetTest, EndDialogFromAPageInitEndsTheSheetUnshown)
{
    CDesignSheet sheet;
    sheet.AddPage(&m_general);
    m_general.m_endInInit = true;
    CUiScript script;
    // DoModal returns the page's IDABORT, and only the page's init is logged.
    EXPECT_EQ(sheet.DoModal(), IDABORT);
    EXPECT_TRUE(script.Problems().isEmpty());
    EXPECT_EQ(m_log, (Log{"general:init"}));
}

TEST_F(PropertySheetTest, WizardFollowsNextTargetsBackAndFinish)
{
    CPropertySheet wizard("Generator");
    wizard.SetWizardMode();
    wizard.AddPage(&m_general);
    wizard.AddPage(&m_buckling);
    wizard.AddPage(&m_result);
    m_general.m_next = IDD_RESULT;                              // skips the second page
    m_result.m_wizardButtons = PSWIZB_BACK | PSWIZB_FINISH;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_EQ(wizard.GetPageCount(), 3);
        EXPECT_TRUE(d.IsVisible(ID_WIZNEXT));
        EXPECT_FALSE(d.IsVisible(ID_WIZFINISH));
        d.Click(ID_WIZNEXT);
        EXPECT_EQ(wizard.GetActiveIndex(), 2);
        EXPECT_TRUE(d.IsVisible(ID_WIZFINISH));
        EXPECT_FALSE(d.IsVisible(ID_WIZNEXT));
        // Back goes to the previous page in order, index 1, not to the page Next came from.
        d.Click(ID_WIZBACK);                                    // the page before in order
        EXPECT_EQ(wizard.GetActiveIndex(), 1);
        EXPECT_EQ(wizard.GetActivePage(), &m_buckling);
        d.Click(ID_WIZNEXT);
        d.Click(ID_WIZFINISH);                                  // refused the first time
        EXPECT_EQ(wizard.GetActiveIndex(), 2);
        d.Click(ID_WIZFINISH);
    });
    EXPECT_EQ(wizard.DoModal(), ID_WIZFINISH);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    // Leaving result for buckling logs killactive before buckling's init. The first Finish is
    // refused, and the sheet closes with a final killactive.
    const Log expected = {"general:init",       "general:setactive", "general:next",       "general:killactive",
                          "result:init",        "result:setactive",  "result:killactive",  "buckling:init",
                          "buckling:setactive", "buckling:next",     "buckling:killactive", "result:setactive",
                          "result:finish",      "result:finish",     "result:killactive"};
    EXPECT_EQ(m_log, expected);
}
