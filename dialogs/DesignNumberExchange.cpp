/*
 * Exchanges a design number with edit `id`: when showing, a value that is no finite number empties
 * the field, and every other case goes to the required or optional double exchange.
 */
#include "dialogs/DesignNumberExchange.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/NumberEntry.h"

#include <cmath>

void DDX_DesignNumber(CDataExchange* pDX, int id, double& value, bool required)
{
    if (!pDX->m_bSaveAndValidate && !std::isfinite(value))
    {
        pDX->PrepareEditCtrl(id);
        if (CWnd* edit = pDX->m_pDlgWnd->GetDlgItem(id))
            edit->SetWindowText(CString());
        return;
    }
    if (required)
        DDX_DoubleReq(pDX, id, value);
    else
        DDX_Double(pDX, id, value);
}
