/*
 * Moves values between dialog controls and program variables in either direction, as chosen by
 * pDX->m_bSaveAndValidate. When it is set, text, checks or selections are read from the control
 * and validated; otherwise the variable is written into the control. Controls are looked up in the
 * dialog window by id after PrepareCtrl or PrepareEditCtrl. Failed validation goes through
 * AfxFailExchange, which shows a message and then calls pDX->Fail(). The DDV checks act only when
 * saving, except DDV_MaxChars, which when loading limits the line edit of pDX->m_idLastControl and
 * so belongs after the DDX call for that control.
 */
#include "platform/ui/DataExchange.h"

#include "platform/core/NumberFormat.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/NumberEntry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <cerrno>
#include <climits>
#include <cstdlib>

CString AfxFrameworkString(UINT id)
{
    // A string from the resource table takes precedence; the built-in English texts below are used
    // only when it is empty, and an unknown id then yields that empty string.
    CString text = LoadResString(id);
    if (!text.IsEmpty())
        return text;
    switch (id)
    {
    case AFX_IDP_PARSE_INT: return "Please enter an integer.";
    case AFX_IDP_PARSE_REAL: return "Please enter a number.";
    case AFX_IDP_PARSE_INT_RANGE: return "Please enter an integer between %1 and %2.";
    case AFX_IDP_PARSE_REAL_RANGE: return "Please enter a number between %1 and %2.";
    case AFX_IDP_PARSE_STRING_SIZE: return "Please enter no more than %1 characters.";
    case AFX_IDP_PARSE_UINT: return "Please enter a positive integer.";
    default: return text;
    }
}

CString AfxFormatString2(const CString& format, const CString& arg1, const CString& arg2)
{
    // Each placeholder is replaced at every occurrence, %1 first. For example, "between %1 and %2"
    // with "0" and "10" gives "between 0 and 10"; a "%2" inside arg1 would be replaced in the
    // second step too.
    CString out = format;
    out.Replace("%1", arg1);
    out.Replace("%2", arg2);
    return out;
}

void AfxFailExchange(CDataExchange* pDX, const CString& text, UINT helpId)
{
    // The message is shown before the exchange is marked failed.
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION, helpId);
    pDX->Fail();
}

namespace
{
CWnd* Control(CDataExchange* pDX, int id)
{
    return pDX->m_pDlgWnd->GetDlgItem(id);
}

CString ControlText(CDataExchange* pDX, int id)
{
    pDX->PrepareEditCtrl(id);
    const CWnd* c = Control(pDX, id);
    // A missing control reads as an empty string, which the integer exchanges then reject as not a
    // number.
    return c ? c->GetWindowText() : CString();
}

void SetControlText(CDataExchange* pDX, int id, const CString& text)
{
    pDX->PrepareEditCtrl(id);
    if (CWnd* c = Control(pDX, id))
        c->SetWindowText(text);
}

// An integer with optional sign and blanks around it; `value` may exceed 32
// bits only a little, the callers check the range.
bool ParseInteger(const CString& text, bool allowMinus, long long& value)
{
    const std::string& s = text.ToStdString();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
    {
        negative = s[i] == '-';
        // A minus sign is refused outright for unsigned targets, while a plus sign is always
        // accepted.
        if (negative && !allowMinus)
            return false;
        ++i;
    }
    const std::size_t digits = i;
    long long v = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
    {
        v = v * 10 + (s[i] - '0');
        // The cap of 2^33 (8589934592) lies above UINT_MAX, so v * 10 cannot overflow long long.
        // Longer inputs, such as "99999999999", fail here and never reach the caller's range
        // check.
        if (v > (1LL << 33))
            return false;
        ++i;
    }
    // A sign or blanks with no digits, such as "-" or "  ", are rejected.
    if (i == digits)
        return false;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    // Anything after the trailing blanks, as in "12a" or "1 2", rejects the whole text.
    if (i != s.size())
        return false;
    value = negative ? -v : v;
    return true;
}
} // namespace

void DDX_Text(CDataExchange* pDX, int id, int& value)
{
    if (pDX->m_bSaveAndValidate)
    {
        long long v = 0;
        // "-5" passes; "2147483648" parses but exceeds INT_MAX and fails.
        if (!ParseInteger(ControlText(pDX, id), true, v) || v < INT_MIN || v > INT_MAX)
            AfxFailExchange(pDX, AfxFrameworkString(AFX_IDP_PARSE_INT), AFX_IDP_PARSE_INT);
        value = static_cast<int>(v);
    }
    else
        SetControlText(pDX, id, CString(FormatCLocale("%d", value)));
}

void DDX_Text(CDataExchange* pDX, int id, UINT& value)
{
    if (pDX->m_bSaveAndValidate)
    {
        long long v = 0;
        // "-1" is already refused by ParseInteger, while "4294967295" is accepted as UINT_MAX.
        if (!ParseInteger(ControlText(pDX, id), false, v) || v > UINT_MAX)
            AfxFailExchange(pDX, AfxFrameworkString(AFX_IDP_PARSE_UINT), AFX_IDP_PARSE_UINT);
        value = static_cast<UINT>(v);
    }
    else
        SetControlText(pDX, id, CString(FormatCLocale("%u", value)));
}

void DDX_Text(CDataExchange* pDX, int id, double& value)
{
    DDX_NumberRequired(pDX, id, &value, value, 15);
}

void DDX_Text(CDataExchange* pDX, int id, float& value)
{
    DDX_NumberRequired(pDX, id, &value, value, 6);
}

void DDX_Text(CDataExchange* pDX, int id, CString& value)
{
    if (pDX->m_bSaveAndValidate)
        value = ControlText(pDX, id);
    else
        SetControlText(pDX, id, value);
}

void DDX_Check(CDataExchange* pDX, int id, int& value)
{
    pDX->PrepareCtrl(id);
    // A missing control, or one that is not a button, leaves both the variable and the control
    // unchanged.
    auto* b = dynamic_cast<CButton*>(Control(pDX, id));
    if (!b)
        return;
    if (pDX->m_bSaveAndValidate)
        value = b->GetCheck();
    else
        b->SetCheck(value);
}

void DDX_Radio(CDataExchange* pDX, int id, int& value)
{
    QWidget* first = pDX->PrepareCtrl(id);
    if (!first)
        return;
    // The group is made of the direct children of the dialog, in child order, starting at the
    // control for id. It ends at the next widget flagged as a group start, and non-radio widgets
    // inside it are skipped without taking an index.
    const QList<QWidget*> all = pDX->m_pDlgWnd->GetWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    qsizetype i = all.indexOf(first);
    if (i < 0)
        return;
    // -1 remains when no radio is checked. Otherwise the first checked radio wins: with three
    // radios and the second checked, value becomes 1.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (; i < all.size(); ++i)
    {
        QWidget* w = all[i];
        if (w != first && w->property("trabeconGroupStart").toBool())
            break;
        if (w->property(kControlKindProperty).toString() != u"radio")
            continue;
        CButton b(w);
        if (pDX->m_bSaveAndValidate)
        {
            if (b.GetCheck() == BST_CHECKED && value == -1)
                value = index;
        }
        else
            b.SetCheck(index == value ? BST_CHECKED : BST_UNCHECKED);
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index)
{
    pDX->PrepareCtrl(id);
    auto* c = dynamic_cast<CComboBox*>(Control(pDX, id));
    if (!c)
        return;
    if (pDX->m_bSaveAndValidate)
        index = c->GetCurSel();
    else
        c->SetCurSel(index);
}

namespace
{
void ComboString(CDataExchange* pDX, int id, CString& value, bool exact)
{
    pDX->PrepareCtrl(id);
    auto* c = dynamic_cast<CComboBox*>(Control(pDX, id));
    if (!c)
        return;
    auto* qc = qobject_cast<QComboBox*>(c->GetWidget());
    if (pDX->m_bSaveAndValidate)
    {
        value = c->GetWindowText();
        return;
    }
    // A non-editable combo takes only the selection, and value is not applied when it matches no
    // item.
    if (qc->isEditable())
    {
        // An editable combo shows the text itself and selects a matching item.
        const int i = exact ? c->FindStringExact(-1, value) : c->FindString(-1, value);
        // When no item matches, -1 clears the selection. The edit text is set afterwards because
        // changing the current index would replace it with the item's text.
        qc->setCurrentIndex(i);
        qc->setEditText(ToQString(value));
    }
    else
        c->SetCurSel(exact ? c->FindStringExact(-1, value) : c->FindString(-1, value));
}
} // namespace

void DDX_CBString(CDataExchange* pDX, int id, CString& value)
{
    ComboString(pDX, id, value, false);
}

void DDX_CBStringExact(CDataExchange* pDX, int id, CString& value)
{
    ComboString(pDX, id, value, true);
}

void DDX_LBIndex(CDataExchange* pDX, int id, int& index)
{
    pDX->PrepareCtrl(id);
    auto* l = dynamic_cast<CListBox*>(Control(pDX, id));
    if (!l)
        return;
    if (pDX->m_bSaveAndValidate)
        index = l->GetCurSel();
    else
        l->SetCurSel(index);
}

void DDX_LBString(CDataExchange* pDX, int id, CString& value)
{
    pDX->PrepareCtrl(id);
    auto* l = dynamic_cast<CListBox*>(Control(pDX, id));
    if (!l)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        const int i = l->GetCurSel();
        // No selection gives an empty string rather than keeping the old value.
        value.Empty();
        if (i >= 0)
            l->GetText(i, value);
    }
    else
        l->SelectString(-1, value);
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control)
{
    QWidget* w = pDX->PrepareCtrl(id);
    // Attaching happens only when the wrapper is not already bound to this widget, so repeated
    // exchanges do not attach again.
    if (w && control.GetWidget() != w)
        control.Attach(w);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars)
{
    if (pDX->m_bSaveAndValidate)
    {
        if (value.GetLength() > maxChars)
            AfxFailExchange(pDX,
                            AfxFormatString2(AfxFrameworkString(AFX_IDP_PARSE_STRING_SIZE), CString(FormatCLocale("%d", maxChars))),
                            AFX_IDP_PARSE_STRING_SIZE);
    }
    else if (auto* e = qobject_cast<QLineEdit*>(FindControl(pDX->m_pDlgWnd->GetWidget(), pDX->m_idLastControl)))
        e->setMaxLength(maxChars);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    // Both bounds are inclusive: with 0 and 100, 100 passes and 101 fails.
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal))
        AfxFailExchange(pDX,
                        AfxFormatString2(AfxFrameworkString(AFX_IDP_PARSE_INT_RANGE), CString(FormatCLocale("%d", minVal)),
                                         CString(FormatCLocale("%d", maxVal))),
                        AFX_IDP_PARSE_INT_RANGE);
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal))
        AfxFailExchange(pDX,
                        AfxFormatString2(AfxFrameworkString(AFX_IDP_PARSE_INT_RANGE), CString(FormatCLocale("%u", minVal)),
                                         CString(FormatCLocale("%u", maxVal))),
                        AFX_IDP_PARSE_INT_RANGE);
}

void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal)
{
    // Bounds appear in the message with up to 15 significant digits, and with 6 for float below,
    // matching the type's precision.
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal))
        AfxFailExchange(pDX,
                        AfxFormatString2(AfxFrameworkString(AFX_IDP_PARSE_REAL_RANGE), CString(FormatCLocale("%.15g", minVal)),
                                         CString(FormatCLocale("%.15g", maxVal))),
                        AFX_IDP_PARSE_REAL_RANGE);
}

void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal)
{
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal))
        AfxFailExchange(pDX,
                        AfxFormatString2(AfxFrameworkString(AFX_IDP_PARSE_REAL_RANGE), CString(FormatCLocale("%.6g", minVal)),
                                         CString(FormatCLocale("%.6g", maxVal))),
                        AFX_IDP_PARSE_REAL_RANGE);
}
