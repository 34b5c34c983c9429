/*
 * Implements the load-train generator dialog. SetLoadCase records the system and the indices of
 * the shown load case. OnInitDialog rebuilds the member chain, collects the train from that load
 * case, shows both, and enables load selection and OK by what it found. The two selection buttons
 * validate and end the dialog with their own id, so the caller can let the user pick in the view
 * and reopen it. OnOK checks the step, the name and the number of positions before ending with
 * IDOK, after which the caller runs GenerateLoadCases with the same object, whose m_train carries
 * over between openings.
 */
#include "dialogs/LoadTrainDlg.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/Member.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"

namespace {

constexpr UINT IDS_NO_MEMBERS = 2704;
constexpr UINT IDS_DISTANCE = 2711;
constexpr UINT IDS_LOAD = 2712;
constexpr UINT IDS_DEFAULT_NAME = 2874;
constexpr UINT IDS_GLOBAL_CON = 2912, IDS_LOCAL_CON = 2913;
constexpr UINT IDS_GLOBAL_TRAPEZ = 2914, IDS_LOCAL_TRAPEZ = 2915, IDS_PROJECTED_TRAPEZ = 2916;
constexpr UINT IDS_STEP_POSITIVE = 2490;
constexpr UINT IDS_NAME_REQUIRED = 2491;
constexpr UINT IDS_NAME_USED = 2492;
constexpr UINT IDS_MANY_CASES = 2493;
constexpr UINT IDS_TRAIN_KEPT = 2955;

// From this many load cases on the user is asked first.
constexpr long long kAskFromPositions = 100;

// Used only to turn alphaY from radians into degrees in the load descriptions.
constexpr double kPi = 3.14159265358979323846;

// The format must take exactly one double. For example, ", Fz = %.2f kN" with 1.5 appends ", Fz =
// 1.50 kN".
CString Append(const CString& text, const char* format, double value)
{
    CString more;
    more.Format(format, value);
    return text + more;
}

} // namespace

CLoadTrain_Dlg::CLoadTrain_Dlg(CWnd* parent) : CDialog(IDD_LOAD_TRAIN, parent)
{
    // Set only at construction, so a name typed at an earlier opening is kept when the dialog is
    // reopened.
    m_strName = LoadResString(IDS_DEFAULT_NAME);
    MapCommand(IDC_LT_MEMBER_SELECTION, BN_CLICKED, [this] { OnSelectionButton(IDC_LT_MEMBER_SELECTION); });
    MapCommand(IDC_LT_LOAD_SELECTION, BN_CLICKED, [this] { OnSelectionButton(IDC_LT_LOAD_SELECTION); });
}

// Nothing is checked here; OnInitDialog ignores indices that are out of range.
void CLoadTrain_Dlg::SetLoadCase(CSystem* system, int lcGroup, int loadCase)
{
    m_pSystem = system;
    m_nLCGroup = lcGroup;
    m_nLoadCase = loadCase;
}

void CLoadTrain_Dlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_LT_LOADS, m_list);
    DDX_Text(pDX, IDC_LT_NAME, m_strName);
    DDX_Radio(pDX, IDC_LT_KIND, m_nKind);
    DDX_Radio(pDX, IDC_LT_RULE, m_nRule);
    DDX_Radio(pDX, IDC_LT_KLED, m_nKled);
    DDX_DoubleReq(pDX, IDC_LT_STEP, m_dStep);
}

BOOL CLoadTrain_Dlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const IQLoadCase* loadCase = nullptr;
    if (m_pSystem)
    {
        m_train.BuildMemberChain(*m_pSystem);
        // An out-of-range group or load case leaves loadCase null, so no new train is collected
        // and the earlier one stays.
        if (m_nLCGroup >= 0 && m_nLCGroup < static_cast<int>(m_pSystem->GetLCGroupCount()))
        {
            const CLCGroup* group = m_pSystem->GetLCGroupAt(m_nLCGroup);
            if (m_nLoadCase >= 0 && m_nLoadCase < group->GetLoadCaseCount())
                loadCase = group->GetLoadCasePtr(m_nLoadCase);
        }
    }
    CString chain;
    for (int m : m_train.GetChain())
    {
        if (!chain.IsEmpty())
            chain += " -> ";
        chain += m_pSystem->GetMemberAt(m)->GetName();
    }
    if (chain.IsEmpty())
        chain = LoadResString(IDS_NO_MEMBERS);
    GetDlgItem(IDC_LT_CHAIN)->SetWindowText(chain);

    const bool hadTrain = m_train.HasTrain();
    // Collects the train only with a non-empty chain and a valid load case. The message appears
    // only if collecting fails while a train existed before the call.
    if (!m_train.GetChain().empty() && loadCase && !m_train.CollectTrain(*m_pSystem, *loadCase) && hadTrain)
        AfxMessageBox(IDS_TRAIN_KEPT, MB_OK | MB_ICONINFORMATION);
    FillLoadList();

    const bool chainOk = !m_train.GetChain().empty();
    GetDlgItem(IDC_LT_LOAD_SELECTION)->EnableWindow(chainOk ? TRUE : FALSE);
    // OK needs both a chain and a train, so a dialog with no loads can only be left by Cancel or a
    // selection button.
    GetDlgItem(IDOK)->EnableWindow(chainOk && m_train.HasTrain() ? TRUE : FALSE);
    return TRUE;
}

CString CLoadTrain_Dlg::DescribeConML(UINT startId, const SConML& load)
{
    CString text;
    // The resource string formats the first value (Fx or F1), and the remaining values are
    // appended in fixed English text.
    text.Format(startId, load.fx);
    text = Append(text, ", Fz = %.2f kN", load.fz);
    return Append(text, ", My = %.2f kNm", load.my);
}

CString CLoadTrain_Dlg::DescribeTrapezML(UINT startId, const STrapezML& load)
{
    CString text;
    text.Format(startId, load.f1);
    text = Append(text, ", F2 = %.2f kN", load.f2);
    text = Append(text, ", My1 = %.2f kNm", load.my1);
    text = Append(text, ", My2 = %.2f kNm", load.my2);
    text = Append(text, ", l0 = %.2f m", load.l0);
    text = Append(text, ", l1 = %.2f m", load.l1);
    text = Append(text, ", l2 = %.2f m", load.l2);
    // For example, alphaY 0.5236 rad is shown as ", AlphaY = 30.00 °".
    return Append(text, ", AlphaY = %.2f °", load.alphaY * 180.0 / kPi);
}

void CLoadTrain_Dlg::FillLoadList()
{
    // The window is new at every opening, so are its columns.
    m_list.DeleteAllItems();
    m_list.InsertColumn(0, LoadResString(IDS_DISTANCE), LVCFMT_RIGHT, 80);
    m_list.InsertColumn(1, LoadResString(IDS_LOAD), LVCFMT_LEFT, 800);
    struct SRow
    {
        double x;
        CString text;
    };
    // Rows from all five load lists are gathered before sorting, so loads of different kinds
    // interleave by distance, and stable_sort keeps loads at equal distances in list order.
    std::vector<SRow> rows;
    const CLoadTrain& t = m_train;
    for (const SConML& l : t.m_gConML)
        rows.push_back({l.x, DescribeConML(IDS_GLOBAL_CON, l)});
    for (const SConML& l : t.m_lConML)
        rows.push_back({l.x, DescribeConML(IDS_LOCAL_CON, l)});
    for (const STrapezML& l : t.m_gTrapezML)
        rows.push_back({l.x, DescribeTrapezML(IDS_GLOBAL_TRAPEZ, l)});
    for (const STrapezML& l : t.m_lTrapezML)
        rows.push_back({l.x, DescribeTrapezML(IDS_LOCAL_TRAPEZ, l)});
    for (const STrapezML& l : t.m_pTrapezML)
        rows.push_back({l.x, DescribeTrapezML(IDS_PROJECTED_TRAPEZ, l)});
    // Ascending by distance, as the list sorts by its first column.
    std::stable_sort(rows.begin(), rows.end(), [](const SRow& a, const SRow& b) { return a.x < b.x; });
    for (const SRow& r : rows)
    {
        CString distance;
        // Right-aligned in ten characters, so 2.5 shows as "     2.500".
        distance.Format("%10.3f", r.x);
        const int at = m_list.InsertItem(m_list.GetItemCount(), distance);
        m_list.SetItemText(at, 1, r.text);
    }
}

// If validation fails the dialog stays open. Otherwise the button's id becomes the result, so the
// caller knows whether members or loads are to be picked.
void CLoadTrain_Dlg::OnSelectionButton(int result)
{
    if (UpdateData(TRUE))
        EndDialog(result);
}

void CLoadTrain_Dlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // Written as a negated comparison so that NaN is rejected as well as zero and negative steps.
    if (!(m_dStep > 0.0))
    {
        AfxMessageBox(IDS_STEP_POSITIVE, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (m_strName.IsEmpty())
    {
        AfxMessageBox(IDS_NAME_REQUIRED, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (m_pSystem)
    {
        // Unique among load-case and superposition groups alike.
        bool used = false;
        // Both loops stop at the first group whose name matches.
        for (UINT i = 0; i < m_pSystem->GetLCGroupCount() && !used; ++i)
            used = *m_pSystem->GetLCGroupAt(static_cast<int>(i))->GetName() == m_strName;
        for (UINT i = 0; i < m_pSystem->GetSPGroupCount() && !used; ++i)
            used = *m_pSystem->GetSPGroupAt(static_cast<int>(i))->GetName() == m_strName;
        if (used)
        {
            AfxMessageBox(IDS_NAME_USED, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    const long long n = m_train.CountPositions(m_dStep);
    if (n >= kAskFromPositions)
    {
        CString question;
        // The count is clamped to the int range for the message; for example, 3,000,000,000
        // positions are shown as 2147483647.
        question.Format(IDS_MANY_CASES, static_cast<int>(std::min<long long>(n, 2147483647LL)));
        if (AfxMessageBox(question.GetString(), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
    }
    EndDialog(IDOK);
}

void CLoadTrain_Dlg::GenerateLoadCases(CSystem& system)
{
    // The wait cursor shows while the load cases are generated and is restored when this method
    // returns.
    CWaitCursor wait;
    m_train.GenerateLoadCases(system, m_strName, m_nKind, m_nRule, m_nKled, m_dStep);
}
