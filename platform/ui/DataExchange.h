#pragma once
// The framework's dialog data exchange and validation functions. Each takes
// the exchange context, the control id and the member: while the dialog saves
// (pDX->m_bSaveAndValidate) it reads and checks the control, otherwise it
// fills the control. A refused input shows the framework's prompt and fails
// the exchange (CDataExchange::Fail). Numbers are read and written in the C
// locale; a decimal comma is read as a point.

#include "platform/ui/Dialog.h"

// The framework's own prompts, by their ids.
constexpr UINT AFX_IDP_PARSE_INT = 61712;
constexpr UINT AFX_IDP_PARSE_REAL = 61713;
constexpr UINT AFX_IDP_PARSE_INT_RANGE = 61714;
constexpr UINT AFX_IDP_PARSE_REAL_RANGE = 61715;
constexpr UINT AFX_IDP_PARSE_STRING_SIZE = 61716;
constexpr UINT AFX_IDP_PARSE_UINT = 61719;

// Text of string `id` of the current resource set; for the framework's own
// prompts an English text when the set has none.
CString AfxFrameworkString(UINT id);
// Replaces %1 and %2 in `format` (the framework's prompt placeholders).
CString AfxFormatString2(const CString& format, const CString& arg1, const CString& arg2 = CString());
// Shows `text` with the exclamation icon and OK, then fails the exchange.
[[noreturn]] void AfxFailExchange(CDataExchange* pDX, const CString& text, UINT helpId);

void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, UINT& value);
void DDX_Text(CDataExchange* pDX, int id, double& value);
void DDX_Text(CDataExchange* pDX, int id, float& value);
void DDX_Text(CDataExchange* pDX, int id, CString& value);
void DDX_Check(CDataExchange* pDX, int id, int& value);
// Index of the checked button of the radio group that starts at `id`, in
// template order; -1 when none is checked (and -1 unchecks all).
void DDX_Radio(CDataExchange* pDX, int id, int& value);
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
void DDX_CBString(CDataExchange* pDX, int id, CString& value);
void DDX_CBStringExact(CDataExchange* pDX, int id, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int id, int& index);
void DDX_LBString(CDataExchange* pDX, int id, CString& value);
// Makes `control` stand for the dialog's control `id`.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal);
void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal);
