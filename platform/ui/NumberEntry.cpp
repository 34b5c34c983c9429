/*
 * Reads and writes the numeric edit fields of dialogs. Exchange shows a value through FormatNumber
 * when loading; when saving, it checks the length, parses with Parse and stores the result into
 * the float or double member. The DDV_ checks compare the stored value and fail through Fail only
 * while saving, formatting a string-table message with FormatWithDoubles and falling back to
 * built-in English text.
 */
#include "platform/ui/NumberEntry.h"

#include "platform/core/NumberFormat.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

namespace
{
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool Parse(const CString& text, double& value, bool emptyIsZero)
{
    std::string s = text.ToStdString();
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    s.erase(0, i);
    // An empty or all-blank field is 0 for an optional field and is refused for a required one.
    if (s.empty())
    {
        if (!emptyIsZero)
            return false;
        value = 0.0;
        return true;
    }
    // Both separators are the decimal point; the C locale's is '.'.
    for (char& c : s)
        if (c == ',')
            c = '.';
    // The first character tells a written zero from a failed read: "0" and "0.0" pass, "0abc" is
    // refused below by its trailing text, and "abc" reads as 0 with first "a" and is refused.
    const char first = s[0];
    const char* end = nullptr;
    // Because the commas became points, "1,5" reads as 1.5 and "1,000" reads as 1, not as a
    // thousand.
    const double v = StringToDouble(s.c_str(), &end);
    if (v == 0.0 && first != '0')
        return false;               // no number, or a zero not written as one
    if (!std::isfinite(v))
        return false;               // overflow to infinity
    // Only spaces and tabs may follow the number; any other character, a newline too, refuses the
    // text, so "12 mm" is refused.
    while (*end && IsBlank(*end))
        ++end;
    if (*end)
        return false;
    value = v;
    return true;
}

// A value that is not a number shows as an empty field, never as "nan" or
// "inf": the field then asks for a number, as an empty one does.
CString FormatNumber(double value, int digits)
{
    if (!std::isfinite(value))
        return CString();
    // Example: 1.0/3 with 6 digits gives "0.333333", and 1e20 gives "1e+20".
    return CString(FormatCLocale("%.*g", digits, value));
}

void Store(NumberMember member, double value)
{
    // A float member receives the parsed double rounded to float, so it may not hold exactly the
    // typed value.
    if (auto* f = std::get_if<float*>(&member))
        **f = static_cast<float>(value);
    else
        *std::get<double*>(member) = value;
}

void Exchange(CDataExchange* pDX, int id, NumberMember member, double value, int digits, bool emptyIsZero)
{
    pDX->PrepareEditCtrl(id);
    CWnd* edit = pDX->m_pDlgWnd->GetDlgItem(id);
    if (!pDX->m_bSaveAndValidate)
    {
        if (edit)
            edit->SetWindowText(FormatNumber(value, digits));
        return;
    }
    // When saving, a missing edit control reads as empty text, which an optional field takes as 0.
    const CString text = edit ? edit->GetWindowText() : CString();
    // A longer text would be cut and then read as something else: refuse it.
    if (text.GetLength() > kNumberFieldMaxChars)
        AfxFailExchange(pDX,
                        AfxFormatString2(AfxFrameworkString(AFX_IDP_PARSE_STRING_SIZE),
                                         CString(FormatCLocale("%d", kNumberFieldMaxChars))),
                        AFX_IDP_PARSE_STRING_SIZE);
    double parsed = 0.0;
    if (!Parse(text, parsed, emptyIsZero))
        AfxFailExchange(pDX, AfxFrameworkString(AFX_IDP_PARSE_REAL), AFX_IDP_PARSE_REAL);
    Store(member, parsed);
}

CString RangeString(UINT id)
{
    // A string-table entry wins. The default branch serves IDS_RANGE_ABOVE and any other id.
    CString text = LoadResString(id);
    if (!text.IsEmpty())
        return text;
    switch (id)
    {
    case IDS_RANGE_BETWEEN: return "Please enter a value between %g and %g.";
    case IDS_RANGE_BELOW: return "The value is too large; it must stay below %g.";
    default: return "The value is too small; the limit is %g.";
    }
}

void Fail(CDataExchange* pDX, UINT id, std::initializer_list<double> values)
{
    // On load a range check does nothing, so the DDV_ calls never fail then.
    if (!pDX->m_bSaveAndValidate)
        return;
    AfxFailExchange(pDX, FormatWithDoubles(RangeString(id), values), AFX_IDP_PARSE_REAL_RANGE);
}
} // namespace

namespace
{
// One checked floating conversion through the C-locale formatter.
std::string FormatOne(const char* spec, ...)
{
    va_list args;
    va_start(args, spec);
    std::string text = FormatCLocaleV(spec, args);
    va_end(args);
    return text;
}
} // namespace

CString FormatWithDoubles(const CString& format, std::initializer_list<double> values)
{
    const std::string& f = format.ToStdString();
    std::string out;
    auto next = values.begin();
    std::size_t i = 0;
    // Walks the format once: "%%" gives "%", and a floating conversion consumes the next double.
    // Any other "%" is copied as a plain character, and scanning goes on after it, so the rest of
    // that conversion is copied as text too.
    while (i < f.size())
    {
        if (f[i] != '%')
        {
            out += f[i++];
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == '%')
        {
            out += '%';
            i += 2;
            continue;
        }
        // Flags, width and precision of a floating conversion, digits only.
        std::size_t j = i + 1;
        while (j < f.size() && std::string_view("-+ #0").find(f[j]) != std::string_view::npos)
            ++j;
        while (j < f.size() && f[j] >= '0' && f[j] <= '9')
            ++j;
        if (j < f.size() && f[j] == '.')
        {
            ++j;
            while (j < f.size() && f[j] >= '0' && f[j] <= '9')
                ++j;
        }
        if (j < f.size() && f[j] == 'l')
            ++j;
        // Example: "between %g and %.2f" with {1, 2.5} gives "between 1 and 2.50". A "%d", "%s" or
        // "%*g", or a conversion after the values run out, stays as written.
        if (j < f.size() && std::string_view("eEfFgG").find(f[j]) != std::string_view::npos && next != values.end())
        {
            std::string spec = f.substr(i, j + 1 - i);
            // The length modifier is dropped, so "%lf" formats as "%f".
            spec.erase(std::remove(spec.begin(), spec.end(), 'l'), spec.end());
            out += FormatOne(spec.c_str(), *next++);
            i = j + 1;
            continue;
        }
        out += f[i++];
    }
    return CString(out);
}

bool ParseNumber(const CString& text, double& value)
{
    return Parse(text, value, true);
}

bool ParseNumberRequired(const CString& text, double& value)
{
    return Parse(text, value, false);
}

void DDX_Number(CDataExchange* pDX, int id, NumberMember member, double value, int digits)
{
    Exchange(pDX, id, member, value, digits, true);
}

void DDX_NumberRequired(CDataExchange* pDX, int id, NumberMember member, double value, int digits)
{
    Exchange(pDX, id, member, value, digits, false);
}

void DDX_Float(CDataExchange* pDX, int id, float& value)
{
    DDX_Number(pDX, id, &value, value, 6);
}

void DDX_Double(CDataExchange* pDX, int id, double& value)
{
    DDX_Number(pDX, id, &value, value, 15);
}

void DDX_FloatReq(CDataExchange* pDX, int id, float& value)
{
    DDX_NumberRequired(pDX, id, &value, value, 6);
}

void DDX_DoubleReq(CDataExchange* pDX, int id, double& value)
{
    DDX_NumberRequired(pDX, id, &value, value, 15);
}

void DDV_FailRange(CDataExchange* pDX, double minVal, double maxVal)
{
    Fail(pDX, IDS_RANGE_BETWEEN, {minVal, maxVal});
}

void DDV_FailBelow(CDataExchange* pDX, double limit)
{
    Fail(pDX, IDS_RANGE_BELOW, {limit});
}

void DDV_FailAbove(CDataExchange* pDX, double limit)
{
    Fail(pDX, IDS_RANGE_ABOVE, {limit});
}

void DDV_AtLeast(CDataExchange* pDX, double& value, double limit)
{
    // Fails below the limit and shows the IDS_RANGE_ABOVE text with the limit.
    if (pDX->m_bSaveAndValidate && value < limit)
        DDV_FailAbove(pDX, limit);
}

void DDV_AtLeastFloat(CDataExchange* pDX, float& value, float limit)
{
    if (pDX->m_bSaveAndValidate && value < limit)
        DDV_FailAbove(pDX, limit);
}

void DDV_AtLeastNoResult(CDataExchange* pDX, double& value, double limit)
{
    DDV_AtLeast(pDX, value, limit);
}

void DDV_Above(CDataExchange* pDX, double& value, double limit)
{
    // Also rejects a value equal to the limit: with limit 0, a value of 0 fails.
    if (pDX->m_bSaveAndValidate && value <= limit)
        DDV_FailAbove(pDX, limit);
}

void DDV_AboveFloat(CDataExchange* pDX, float& value, float limit)
{
    if (pDX->m_bSaveAndValidate && value <= limit)
        DDV_FailAbove(pDX, limit);
}

void DDV_Below(CDataExchange* pDX, double& value, double limit)
{
    // Rejects the limit itself: with limit 100, a value of 100 fails.
    if (pDX->m_bSaveAndValidate && value >= limit)
        DDV_FailBelow(pDX, limit);
}

void DDV_BelowFloat(CDataExchange* pDX, float& value, float limit)
{
    if (pDX->m_bSaveAndValidate && value >= limit)
        DDV_FailBelow(pDX, limit);
}

void DDV_Between(CDataExchange* pDX, double& value, double minVal, double maxVal)
{
    // Both ends are allowed: with 0 and 1, the values 0 and 1 pass and 1.5 fails.
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal))
        DDV_FailRange(pDX, minVal, maxVal);
}

void DDV_AboveUpTo(CDataExchange* pDX, double& value, double minVal, double maxVal)
{
    // The lower end is excluded and the upper allowed: with 0 and 1, the value 0 fails and 1
    // passes.
    if (pDX->m_bSaveAndValidate && (value <= minVal || value > maxVal))
        DDV_FailRange(pDX, minVal, maxVal);
}

void DDV_AboveUpToFloat(CDataExchange* pDX, float& value, float minVal, float maxVal)
{
    if (pDX->m_bSaveAndValidate && (value <= minVal || value > maxVal))
        DDV_FailRange(pDX, minVal, maxVal);
}

void DDV_Inside(CDataExchange* pDX, double& value, double minVal, double maxVal)
{
    // Both ends are excluded: with 0 and 1, the values 0 and 1 fail and 0.5 passes.
    if (pDX->m_bSaveAndValidate && (value <= minVal || value >= maxVal))
        DDV_FailRange(pDX, minVal, maxVal);
}

void DDV_InsideFloat(CDataExchange* pDX, float& value, float minVal, float maxVal)
{
    if (pDX->m_bSaveAndValidate && (value <= minVal || value >= maxVal))
        DDV_FailRange(pDX, minVal, maxVal);
}
