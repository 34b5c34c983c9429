#pragma once
// Number entry of the program's dialogs: every numeric edit field exchanges
// its value through these helpers instead of the framework's DDX_Text. A
// decimal comma and a decimal point are both read as the decimal point, an
// optional field may be left empty (meaning 0), and the range checks take
// their messages from the program's string table (2672, 2673, 2674).
//
// Reading a field: at most 31 characters (a longer text is refused with the
// framework's length prompt rather than cut), blanks and tabs skipped at
// both ends, one number in the C locale; a value of exactly 0 must be
// written beginning with the digit 0 ("-0", ".0" and "1e-400" are refused);
// infinity and not-a-number are refused. A refused text shows the
// framework's number prompt (61713), the exchange fails, the member keeps
// its value. Writing a field: "%.*g" with 6 (float) or 15 (double)
// significant digits.

#include "platform/ui/DataExchange.h"

#include <variant>

constexpr UINT IDS_RANGE_BETWEEN = 2672;   // two doubles: lower, upper limit
constexpr UINT IDS_RANGE_BELOW = 2673;     // one double: the value must stay below it
constexpr UINT IDS_RANGE_ABOVE = 2674;     // one double: the value must exceed or reach it
constexpr int kNumberFieldMaxChars = 31;

// True with the value when `text` is a number or (ParseNumber only) empty.
bool ParseNumber(const CString& text, double& value);
bool ParseNumberRequired(const CString& text, double& value);

// The workers: `member` is a float or double member; `value` is the value to
// show; `digits` the significant digits (6 float, 15 double).
using NumberMember = std::variant<float*, double*>;
void DDX_Number(CDataExchange* pDX, int id, NumberMember member, double value, int digits);
void DDX_NumberRequired(CDataExchange* pDX, int id, NumberMember member, double value, int digits);

void DDX_Float(CDataExchange* pDX, int id, float& value);
void DDX_Double(CDataExchange* pDX, int id, double& value);
void DDX_FloatReq(CDataExchange* pDX, int id, float& value);
void DDX_DoubleReq(CDataExchange* pDX, int id, double& value);

// Range checks: act only while the dialog saves; compare exactly.
void DDV_AtLeast(CDataExchange* pDX, double& value, double limit);        // fails when value < limit
void DDV_AtLeastFloat(CDataExchange* pDX, float& value, float limit);
void DDV_AtLeastNoResult(CDataExchange* pDX, double& value, double limit);
void DDV_Above(CDataExchange* pDX, double& value, double limit);          // fails when value <= limit
void DDV_AboveFloat(CDataExchange* pDX, float& value, float limit);
void DDV_Below(CDataExchange* pDX, double& value, double limit);          // fails when value >= limit
void DDV_BelowFloat(CDataExchange* pDX, float& value, float limit);
void DDV_Between(CDataExchange* pDX, double& value, double minVal, double maxVal);   // < min or > max
void DDV_AboveUpTo(CDataExchange* pDX, double& value, double minVal, double maxVal); // <= min or > max
void DDV_AboveUpToFloat(CDataExchange* pDX, float& value, float minVal, float maxVal);
void DDV_Inside(CDataExchange* pDX, double& value, double minVal, double maxVal);    // <= min or >= max
void DDV_InsideFloat(CDataExchange* pDX, float& value, float minVal, float maxVal);

// Show 2672 / 2673 / 2674 with the limits and fail the exchange (saving only).
void DDV_FailRange(CDataExchange* pDX, double minVal, double maxVal);
void DDV_FailBelow(CDataExchange* pDX, double limit);
void DDV_FailAbove(CDataExchange* pDX, double limit);

// Formats `format` with the doubles, accepting only floating conversions
// (%g, %.3f, %e, …) and %%; any other conversion is left as text, so a
// translated string cannot misuse its arguments.
CString FormatWithDoubles(const CString& format, std::initializer_list<double> values);
