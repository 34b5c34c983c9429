/*
 * Runs a sample dialog through the dialog framework with scripted user input. A CUiScript collects
 * steps before DoModal: the OnDialog callback runs while the dialog is up and drives it through a
 * CDialogDriver, and queued message box and file answers are used in the order they are requested.
 * DoDataExchange fills the controls from the members when the dialog opens and reads them back,
 * with validation, on OK or UpdateData(TRUE). Problems() reports windows that no script step
 * handled, and Messages() keeps the text of every message box shown.
 */
#include "platform/ui/Controls.h"
#include "platform/ui/NumberEntry.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UpDownWidget.h"

#include "UiTestSupport.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLocale>

#include <clocale>
#include <limits>

namespace
{
// The sample dialog: numbers through the number entry, an integer with a
// spin, a check box, a radio group and a sorted combo.
class CBeamDlg : public CDialog
{
public:
    // Each handler only records what arrives, so the tests can count notifications and check which
    // spin steps were requested.
    CBeamDlg() : CDialog(IDD_BEAM)
    {
        MapCommand(IDC_LENGTH, EN_CHANGE, [this] { ++m_lengthChanges; });
        MapCommand(IDC_LENGTH, EN_KILLFOCUS, [this] { ++m_lengthKillFocus; });
        // A nonzero result refuses the step, but the delta is recorded anyway. For example, at
        // position 6 a step of +1 gives 7 > 6, so it is refused and 1 is still pushed.
        MapNotify(IDC_SPIN, UDN_DELTAPOS, [this](NMHDR* h, LRESULT* result) {
            auto* nm = reinterpret_cast<NMUPDOWN*>(h);
            m_deltas.push_back(nm->iDelta);
            *result = (nm->iPos + nm->iDelta > 6) ? 1 : 0;   // refuses steps beyond 6
        });
    }

    // With m_endInInit the dialog ends before the combo and spin are set up, and returning FALSE
    // leaves focus alone.
    BOOL OnInitDialog() override
    {
        if (m_endInInit)
        {
            EndDialog(IDABORT);
            return FALSE;
        }
        // The combo is filled before the base OnInitDialog fills the controls, so DDX_CBString can
        // find "hea 2" among the items. The combo is sorted, so the order in which items are added
        // does not matter.
        m_combo.Attach(GetDlgItem(IDC_SECTION)->GetWidget());
        for (const char* s : {"IPE 200", "HEA 200", "hea 100", "UPE 80"})
            m_combo.AddString(s);
        // The range 1..1000 matches the DDV_MinMaxInt limits on the buddy field.
        auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPIN));
        spin->SetRange32(1, 1000);
        spin->SetPos32(m_divisions);
        return CDialog::OnInitDialog();
    }

    // Runs in both directions. When reading back, the fields are exchanged in this order and the
    // first failure stops the exchange: its message is shown and focus goes to that field. Fields
    // read before the failure keep their new values.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_DoubleReq(pDX, IDC_LENGTH, m_length);
        // The limit is exclusive. "0" is stored into m_length first and then refused with "Value
        // too small, limit 0."
        DDV_Above(pDX, m_length, 0.0);
        // This field is optional: an empty text reads as 0. The required DDX_DoubleReq asks for a
        // number instead.
        DDX_Double(pDX, IDC_LOAD, m_load);
        DDX_Text(pDX, IDC_DIVISIONS, m_divisions);
        DDV_MinMaxInt(pDX, m_divisions, 1, 1000);
        DDX_Check(pDX, IDC_SELFWEIGHT, m_selfWeight);
        // The value is the index of the checked button in the group that starts at IDC_HINGED. 1
        // checks IDC_FIXED, and -1 leaves all of them unchecked.
        DDX_Radio(pDX, IDC_HINGED, m_support);
        // On fill, this selects the first item that begins with m_section, ignoring case. On read,
        // it takes the text shown.
        DDX_CBString(pDX, IDC_SECTION, m_section);
    }

    double m_length = 6.0;
    // Shows as "1e-05", which checks the number format used for doubles.
    double m_load = 1e-5;
    int m_divisions = 4;
    int m_selfWeight = BST_CHECKED;
    int m_support = 1;
    // A prefix of an item, not an item itself: it selects "HEA 200".
    CString m_section = "hea 2";
    bool m_endInInit = false;
    int m_lengthChanges = 0;
    int m_lengthKillFocus = 0;
    std::vector<int> m_deltas;
    // Attached in OnInitDialog, so it is only usable while the dialog is open.
    CComboBox m_combo;
};

class DialogTest : public ::testing::Test
{
protected:
    // Loads the test resources before each test, so that IDD_BEAM and its controls can be found.
    void SetUp() override { LoadTestResources(); }
};
} // namespace

TEST_F(DialogTest, FillsControlsWithoutNotifyingAndReadsThemBackOnOk)
{
    CBeamDlg dlg;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_LENGTH), "6");
        EXPECT_EQ(d.Text(IDC_LOAD), "1e-05");
        EXPECT_EQ(d.Text(IDC_DIVISIONS), "4");
        EXPECT_EQ(d.GetCheck(IDC_SELFWEIGHT), BST_CHECKED);
        EXPECT_EQ(d.GetCheck(IDC_HINGED), BST_UNCHECKED);
        EXPECT_EQ(d.GetCheck(IDC_FIXED), BST_CHECKED);
        // "hea 2" selects the first item beginning with it, ignoring case.
        EXPECT_EQ(d.Text(IDC_SECTION), "HEA 200");
        // The fill from OnInitDialog sends no EN_CHANGE. Only the Type below counts.
        EXPECT_EQ(dlg.m_lengthChanges, 0);            // filling is not the user's input
        EXPECT_EQ(d.FocusedId(), IDC_LENGTH);         // first tab stop

        // The comma is read as a decimal point, giving 7.25, and this single edit sends exactly
        // one EN_CHANGE.
        d.Type(IDC_LENGTH, "7,25");
        EXPECT_EQ(dlg.m_lengthChanges, 1);
        // Typing into IDC_LOAD moves focus there, which gives IDC_LENGTH its kill-focus
        // notification.
        d.Type(IDC_LOAD, "");                         // optional: empty means 0
        EXPECT_EQ(dlg.m_lengthKillFocus, 1);
        d.Click(IDC_HINGED);
        d.Click(IDC_SELFWEIGHT);
        // Index 3 in sorted order is "UPE 80".
        d.SelectComboItem(IDC_SECTION, 3);
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_DOUBLE_EQ(dlg.m_length, 7.25);
    EXPECT_EQ(dlg.m_load, 0.0);
    EXPECT_EQ(dlg.m_support, 0);
    EXPECT_EQ(dlg.m_selfWeight, BST_UNCHECKED);
    EXPECT_EQ(dlg.m_section, CString("UPE 80"));
}

TEST_F(DialogTest, RefusedInputKeepsTheDialogOpenWithFocusOnTheField)
{
    CBeamDlg dlg;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.Type(IDC_LENGTH, "abc");
        // Each refused OK raises one message box, which is answered by one of the five IDOK
        // answers queued below.
        d.Click(IDOK);                                // number prompt
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusedId(), IDC_LENGTH);
        EXPECT_EQ(dlg.m_length, 6.0);                 // unchanged

        d.Type(IDC_LENGTH, "0");
        d.Click(IDOK);                                // range message, value already stored
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(dlg.m_length, 0.0);
        EXPECT_EQ(d.FocusedId(), IDC_LENGTH);

        // The text is "1" followed by 31 zeros, which is 32 characters, one over the limit.
        d.Type(IDC_LENGTH, QString("1") + QString(31, u'0'));
        d.Click(IDOK);                                // too long: refused, not cut
        EXPECT_TRUE(d.IsOpen());

        d.Type(IDC_LENGTH, "2.5");
        // The length "2.5" passes and is stored before the divisions field fails. That is why
        // m_length is 2.5 after the dialog is cancelled.
        d.Type(IDC_DIVISIONS, "1001");
        d.Click(IDOK);                                // framework range prompt
        EXPECT_EQ(d.FocusedId(), IDC_DIVISIONS);
        d.Type(IDC_DIVISIONS, "4x");
        d.Click(IDOK);                                // framework integer prompt
        d.PressEscape();
    });
    // One answer for each of the five refusals. They must be queued before DoModal, because the
    // message boxes appear while it runs.
    for (int i = 0; i < 5; ++i)
        script.AnswerMessageBox(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    ASSERT_EQ(script.Messages().size(), 5);
    EXPECT_EQ(script.Messages()[0], "Please enter a number.");
    EXPECT_EQ(script.Messages()[1], "Value too small, limit 0.");
    EXPECT_EQ(script.Messages()[2], "Please enter no more than 31 characters.");
    EXPECT_EQ(script.Messages()[3], "Please enter an integer between 1 and 1000.");
    EXPECT_EQ(script.Messages()[4], "Please enter an integer.");
    // Only the first message's type is checked.
    EXPECT_EQ(script.MessageTypes()[0], MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(dlg.m_length, 2.5);
}

// A float is shown with six significant digits (1234567 becomes "1.23457e+06"). A double is shown
// with fifteen, so 0.1 shows as "0.1".
TEST_F(DialogTest, FloatFieldShowsSixDigitsAndDoubleFifteen)
{
    struct CFloatDlg : CDialog
    {
        CFloatDlg() : CDialog(IDD_BEAM) {}
        void DoDataExchange(CDataExchange* pDX) override
        {
            // IDC_DIVISIONS is used here as a plain text field for a double, not with its integer
            // exchange.
            DDX_FloatReq(pDX, IDC_LENGTH, f);
            DDX_Float(pDX, IDC_LOAD, big);
            DDX_DoubleReq(pDX, IDC_DIVISIONS, d);
        }
        float f = 1.0f;
        float big = 1234567.0f;
        double d = 0.1;
    } dlg;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& drv) {
        EXPECT_EQ(drv.Text(IDC_LOAD), "1.23457e+06");
        EXPECT_EQ(drv.Text(IDC_DIVISIONS), "0.1");
        drv.Type(IDC_LENGTH, "1.23456789");
        EXPECT_TRUE(dlg.UpdateData(TRUE));
        // Compared with a float literal, because the text is rounded to float when read.
        EXPECT_EQ(dlg.f, 1.23456789f);
        EXPECT_TRUE(dlg.UpdateData(FALSE));
        // Writing back shows only six digits of the value that was read.
        EXPECT_EQ(drv.Text(IDC_LENGTH), "1.23457");
        drv.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty());
}

// A value that is not a number (read from a damaged file, say) shows as an
// empty field, never as "nan" or "inf"; a required field then asks for a
// number before the dialog closes.
TEST_F(DialogTest, ValuesThatAreNotNumbersShowAsEmptyFields)
{
    struct CNanDlg : CDialog
    {
        CNanDlg() : CDialog(IDD_BEAM) {}
        void DoDataExchange(CDataExchange* pDX) override
        {
            DDX_DoubleReq(pDX, IDC_LENGTH, length);
            DDX_Double(pDX, IDC_LOAD, load);
            DDX_FloatReq(pDX, IDC_DIVISIONS, divisions);
        }
        // Every initial value is NaN or infinite, and each must show as an empty field.
        double length = std::numeric_limits<double>::quiet_NaN();
        double load = -std::numeric_limits<double>::infinity();
        float divisions = std::numeric_limits<float>::infinity();
    } dlg;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& drv) {
        EXPECT_EQ(drv.Text(IDC_LENGTH), "");
        EXPECT_EQ(drv.Text(IDC_LOAD), "");
        EXPECT_EQ(drv.Text(IDC_DIVISIONS), "");
        // The required length field is empty, so the exchange fails and shows the test's only
        // message.
        EXPECT_FALSE(dlg.UpdateData(TRUE));
        drv.Type(IDC_LENGTH, "2.5");
        drv.Type(IDC_DIVISIONS, "4");
        EXPECT_TRUE(dlg.UpdateData(TRUE));
        drv.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.length, 2.5);
    // The optional load field stayed empty and reads back as 0.
    EXPECT_EQ(dlg.load, 0.0);
    EXPECT_EQ(dlg.divisions, 4.0f);
    EXPECT_EQ(script.Messages().size(), 1u);
}

TEST_F(DialogTest, RadioGroupExchangesItsIndexAndMinusOneUnchecksAll)
{
    CBeamDlg dlg;
    dlg.m_support = -1;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_EQ(d.GetCheck(IDC_HINGED), BST_UNCHECKED);
        EXPECT_EQ(d.GetCheck(IDC_FIXED), BST_UNCHECKED);
        EXPECT_TRUE(dlg.UpdateData(TRUE));
        EXPECT_EQ(dlg.m_support, -1);
        d.Click(IDC_FIXED);
        d.Click(IDC_HINGED);
        // Clicking IDC_HINGED unchecks IDC_FIXED, because they are in the same group.
        EXPECT_EQ(d.GetCheck(IDC_FIXED), BST_UNCHECKED);   // one of a group
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // IDC_HINGED is index 0 of the group.
    EXPECT_EQ(dlg.m_support, 0);
}

// FindString searches from the item after the start index, wraps round to the start index itself,
// and ignores case. An index of -1 searches from the top.
TEST_F(DialogTest, ComboFindStringSearchesBehindTheStartAndWraps)
{
    CBeamDlg dlg;
    CUiScript script;
    script.OnDialog([&](CDialogDriver&) {
        CComboBox& c = dlg.m_combo;                    // sorted: hea 100, HEA 200, IPE 200, UPE 80
        ASSERT_EQ(c.GetCount(), 4);
        EXPECT_EQ(c.GetLBText(0), CString("hea 100"));
        EXPECT_EQ(c.GetLBText(1), CString("HEA 200"));
        EXPECT_EQ(c.FindString(-1, "HEA"), 0);
        // Starting at 0, the search tests items 1, 2 and 3 first, so "HEA 200" at index 1 is
        // found.
        EXPECT_EQ(c.FindString(0, "hea"), 1);          // item 0 is tested last
        EXPECT_EQ(c.FindString(1, "hea"), 0);          // wraps round
        EXPECT_EQ(c.FindString(-1, "ipe 2"), 2);
        // A search text longer than every item matches none of them.
        EXPECT_EQ(c.FindString(-1, "IPE 2000"), CB_ERR);
        EXPECT_EQ(c.FindStringExact(-1, "hea 200"), 1);
        // Selects the first item beginning with "u" and returns its index.
        EXPECT_EQ(c.SelectString(-1, "u"), 3);
        EXPECT_EQ(c.GetCurSel(), 3);
        c.SetItemData(2, 77);
        EXPECT_EQ(c.GetItemData(2), 77u);
        // The list box also sorts without regard to case, so "A" comes before "b". FindStringExact
        // also ignores case, so "C" finds "c" at index 2.
        auto* list = static_cast<CListBox*>(dlg.GetDlgItem(IDC_LIST));
        list->AddString("b");
        list->AddString("A");
        list->AddString("c");
        CString first;
        list->GetText(0, first);
        EXPECT_EQ(first, CString("A"));
        EXPECT_EQ(list->FindStringExact(-1, "C"), 2);
        dlg.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty());
}

// A step of n is sent as n single steps, and each step is first offered to the UDN_DELTAPOS
// handler.
TEST_F(DialogTest, SpinAsksTheDialogBeforeEachStepAndWritesItsBuddy)
{
    CBeamDlg dlg;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        ASSERT_NE(dynamic_cast<CUpDownWidget*>(d.Control(IDC_SPIN)), nullptr);
        // Two steps, 4→5 and 5→6, are both allowed, and the buddy shows 6.
        d.StepSpin(IDC_SPIN, +2);
        EXPECT_EQ(d.Text(IDC_DIVISIONS), "6");
        // 6 + 1 = 7 is refused. The delta is recorded, but the position stays at 6.
        d.StepSpin(IDC_SPIN, +1);                      // refused by the handler
        EXPECT_EQ(d.Text(IDC_DIVISIONS), "6");
        d.StepSpin(IDC_SPIN, -1);
        EXPECT_EQ(static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(IDC_SPIN))->GetPos32(), 5);
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Two deltas come from the +2, one from the refused step and one from the -1.
    EXPECT_EQ(dlg.m_deltas, (std::vector<int>{1, 1, 1, -1}));
    EXPECT_EQ(dlg.m_divisions, 5);
}

// The spin takes its position from the buddy's text before each step.
TEST_F(DialogTest, SpinStepsFromTheNumberTypedIntoItsBuddy)
{
    CBeamDlg dlg;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.Type(IDC_DIVISIONS, "3");
        d.StepSpin(IDC_SPIN, -1);
        // From the typed 3, a step of -1 gives 2.
        EXPECT_EQ(d.Text(IDC_DIVISIONS), "2");
        // "x" is not a number, so the spin keeps the position 2 from the last step, and +1 gives
        // 3.
        d.Type(IDC_DIVISIONS, "x");                    // no number: the position stays
        d.StepSpin(IDC_SPIN, +1);
        EXPECT_EQ(d.Text(IDC_DIVISIONS), "3");
        // -5 is outside 1..1000, so the spin starts from the nearest end, 1, and +1 gives 2.
        d.Type(IDC_DIVISIONS, "-5");                   // outside the range: from its end
        d.StepSpin(IDC_SPIN, +1);
        EXPECT_EQ(d.Text(IDC_DIVISIONS), "2");
        d.Type(IDC_DIVISIONS, "2");
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_deltas, (std::vector<int>{-1, 1, 1}));
    EXPECT_EQ(dlg.m_divisions, 2);
}

TEST_F(DialogTest, EndDialogInInitReturnsWithoutShowingAndMissingTemplateFails)
{
    CBeamDlg dlg;
    dlg.m_endInInit = true;
    CUiScript script;
    // The dialog ends in OnInitDialog and is never shown, so no script step is needed and no
    // problem is reported.
    EXPECT_EQ(dlg.DoModal(), IDABORT);
    EXPECT_TRUE(script.Problems().isEmpty());

    CDialog missing(4711);
    // A template that cannot be found makes DoModal return -1, and the error names the file it
    // looked for.
    EXPECT_EQ(missing.DoModal(), -1);
    EXPECT_TRUE(missing.GetCreateError().contains("4711.dlg"));
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndDisabledControlsStaySo)
{
    CBeamDlg dlg;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // Changes made from the script must stay in place while the dialog runs.
        dlg.GetDlgItem(IDC_LOAD)->EnableWindow(FALSE);
        dlg.GetDlgItem(IDC_LIST)->ShowWindow(SW_HIDE);
        EXPECT_FALSE(d.IsEnabled(IDC_LOAD));
        EXPECT_FALSE(d.IsVisible(IDC_LIST));
        dlg.SetDlgItemText(IDC_LENGTH, "3");
        d.Focus(IDC_LENGTH);
        // Enter, with focus in an edit field, presses the default OK button. The exchange then
        // reads the "3" set from code.
        d.PressEnter();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_length, 3.0);
}

// A text set into an edit control shows from its beginning, as a long
// number does in a narrow field.
TEST_F(DialogTest, EditShowsTheBeginningOfANewText)
{
    CBeamDlg dlg;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        auto* edit = qobject_cast<QLineEdit*>(d.Control(IDC_LENGTH));
        ASSERT_NE(edit, nullptr);
        // Without this rule, a field narrower than its text would show the end of the text instead
        // of the beginning.
        dlg.SetDlgItemText(IDC_LENGTH, "0.123456789012345678901234567890");
        EXPECT_EQ(edit->cursorPosition(), 0);
        d.Click(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty());
}

TEST_F(DialogTest, SampleDialogGrabsToPng)
{
    CBeamDlg dlg;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        ASSERT_TRUE(d.GrabPng("sample-dialog.png"));
        d.Click(IDCANCEL);
    });
    dlg.DoModal();
    QImage img("sample-dialog.png");
    ASSERT_FALSE(img.isNull());
    // The grab covers the dialog itself: its width is 220 horizontal dialog units in pixels.
    EXPECT_EQ(img.width(), DialogUnitsX(220));
}

TEST_F(DialogTest, UnscriptedWindowsAreCancelledAndReported)
{
    CUiScript script;
    // With nothing queued, the message box is answered with IDCANCEL and reported. The unscripted
    // dialog below adds a second problem.
    EXPECT_EQ(AfxMessageBox("Delete?", MB_YESNOCANCEL | MB_ICONQUESTION), IDCANCEL);
    ASSERT_EQ(script.Problems().size(), 1);
    EXPECT_TRUE(script.Problems()[0].contains("Delete?"));
    CBeamDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(script.Problems().size(), 2);
}

TEST_F(DialogTest, MessageBoxAndFileDialogAnswersByScript)
{
    CUiScript script;
    // Answers are kept by kind: the message box takes IDNO, the first file request takes the path
    // and the second is cancelled.
    script.AnswerMessageBox(IDNO);
    script.AnswerFile("/tmp/out.rtf");
    script.CancelFile();
    EXPECT_EQ(AfxMessageBox("Save changes?", MB_YESNOCANCEL), IDNO);
    CFileRequest req;
    req.filter = "Textdatei (*.csv;*.txt)|*.csv; *.txt|";
    CString path;
    EXPECT_TRUE(GetUiServices().GetSaveFileName(req, path));
    EXPECT_EQ(path, CString("/tmp/out.rtf"));
    EXPECT_FALSE(GetUiServices().GetOpenFileName(req, path));
    EXPECT_TRUE(script.Problems().isEmpty());
    // Zero means every queued answer was used.
    EXPECT_EQ(script.PendingSteps(), 0);
}

// Each pattern list shows once: a name that carries its patterns in
// parentheses keeps them in Qt's form, a bare pattern list stays bare.
TEST(FileFilter, ShowsEachPatternListOnce)
{
    // Covered cases: a name that already lists its patterns keeps them in Qt's space-separated
    // form and they are not repeated. A bare pattern used as a name stays bare. A name without
    // parentheses gets its patterns added. A name whose parentheses hold other patterns keeps
    // both.
    const struct
    {
        const char* filter;
        const char* qt;
    } cases[] = {
        {"Textdatei (*.csv;*.txt)|*.csv; *.txt|", "Textdatei (*.csv *.txt)"},
        {"TK Database (*.mdb)|*.mdb|All Files (*.*)|*.*||", "TK Database (*.mdb);;All Files (*.*)"},
        {"Trabecon (*.tkf)|*.tkf|*.*|*.*||", "Trabecon (*.tkf);;*.*"},
        {"Pictures|*.png;*.bmp||", "Pictures (*.png *.bmp)"},
        {"Old (*.tk)|*.tkf||", "Old (*.tk) (*.tkf)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileFilterToQt(c.filter), QString::fromUtf8(c.qt)) << c.filter;
}

TEST(DialogTemplateParse, ReportsTheLineOfAnError)
{
    SDialogTemplate t;
    QString error;
    // Escaped quotes in the caption are unescaped, and a flag such as READONLY is kept on the
    // control.
    EXPECT_TRUE(ParseDialogTemplate("DIALOG 5 10 20\nCAPTION \"A \\\"b\\\"\"\nEDITTEXT 7 1 2 3 4 READONLY\n", t, &error))
        << error.toStdString();
    EXPECT_EQ(t.caption, "A \"b\"");
    ASSERT_EQ(t.controls.size(), 1u);
    EXPECT_TRUE(t.controls[0].Has("READONLY"));
    EXPECT_FALSE(ParseDialogTemplate("DIALOG 5 10 20\nBUTTON 7 1 2 3 4\n", t, &error));
    // Line numbers count from 1 and include the DIALOG line.
    EXPECT_EQ(error, "line 2: unknown keyword 'BUTTON'");
    EXPECT_FALSE(ParseDialogTemplate("DIALOG 5 10 20\nLTEXT -1 1 2 3 \"x\n", t, &error));
    EXPECT_EQ(error, "line 2: unclosed quote");
    // A template that does not begin with DIALOG is refused.
    EXPECT_FALSE(ParseDialogTemplate("EDITTEXT 7 1 2 3 4\n", t, &error));
}

TEST_F(DialogTest, NumbersStayInTheCLocaleOnAGermanDesktop)
{
    // The process locale is saved, so it can be put back after the German run.
    const std::string previous = setlocale(LC_ALL, nullptr);
    if (!setlocale(LC_ALL, "de_DE.utf8"))
        GTEST_SKIP() << "no German locale installed";
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CBeamDlg dlg;
    dlg.m_length = 2.5;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_LENGTH), "2.5");
        // "1.000,5" is refused with one message, answered by the IDOK queued below. The dialog
        // stays open for the next value.
        d.Type(IDC_LENGTH, "1.000,5");                  // no thousands separators
        d.Click(IDOK);
        // A comma on its own is read as the decimal point, giving 0.125.
        d.Type(IDC_LENGTH, "0,125");
        d.Click(IDOK);
    });
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The C locale is restored before the remaining checks, so later tests do not run in German.
    setlocale(LC_ALL, previous.c_str());
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(dlg.m_length, 0.125);
    EXPECT_EQ(script.Messages().size(), 1);
}

// As in the framework, a list box reports only the user's selection: filling
// it, selecting from code and emptying it send no LBN_SELCHANGE.
TEST_F(DialogTest, ListBoxReportsOnlyTheUsersSelection)
{
    CBeamDlg dlg;
    int changes = 0;
    dlg.MapCommand(IDC_LIST, LBN_SELCHANGE, [&] { ++changes; });
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        auto* list = static_cast<CListBox*>(dlg.GetDlgItem(IDC_LIST));
        for (const char* s : {"b", "A", "c"})
            list->AddString(s);
        list->SetCurSel(1);
        list->SelectString(-1, "c");
        EXPECT_EQ(list->GetCurSel(), 2);
        list->ResetContent();
        list->AddString("x");
        list->AddString("y");
        list->SetCurSel(0);
        EXPECT_EQ(changes, 0);
        // Only a selection made by the user, through the driver, sends LBN_SELCHANGE.
        d.SelectListItem(IDC_LIST, 1);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(list->GetCurSel(), 1);
        d.Click(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty());
}
