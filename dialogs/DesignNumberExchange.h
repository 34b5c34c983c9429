#pragma once
// The number fields of the steel design sheets. A document can hold an input
// value that is no finite number; the design refuses it with a status, and
// the sheet shows such a value as an empty field (which it then asks to be
// filled before the value is taken), never as "nan" or "inf".

class CDataExchange;

// DDX_DoubleReq (`required`) or DDX_Double, except that a value that is no
// finite number is shown as an empty field.
void DDX_DesignNumber(CDataExchange* pDX, int id, double& value, bool required = true);
