#pragma once
// The ultimate-load sheet of a load case: the options page and the results
// page. While the results page runs a calculation the sheet neither closes
// (OK, Cancel, Escape) nor lets its page go.

#include "platform/ui/PropertySheet.h"

class CULPropPageResults;
class CTKGrView;

class CULPropSheet : public CPropertySheet
{
public:
    explicit CULPropSheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);
    explicit CULPropSheet(const CString& caption, CWnd* parent = nullptr, UINT selectPage = 0);

    // The results page whose runs hold the sheet open.
    void SetResultsPage(CULPropPageResults* page) { m_pResults = page; }

protected:
    void OnOkButton() override;
    void OnCancelButton() override;

private:
    bool IsBusy() const;
    CULPropPageResults* m_pResults = nullptr;
};

// Opens the sheet for the load case the view shows (message 2622 for any
// other content) and shows that load case again afterwards.
void RunUltimateLoadSheet(CTKGrView& view);
