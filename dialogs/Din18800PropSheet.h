#pragma once
// The DIN 18800 / ÖNORM B 4300 design sheet of one member: the input page
// (dialogs/Din18800ShortDlg.h), the moment-coefficient page
// (dialogs/Din18800MomentDlg.h) and the result page with the long protocol.
// The same sheet serves both standards; only the caption differs.

#include "dialogs/DesignPropSheet.h"
#include "dialogs/Din18800Binding.h"
#include "dialogs/Din18800MomentDlg.h"
#include "dialogs/Din18800ShortDlg.h"

class CTKDoc;

inline constexpr UINT IDS_DIN_NO_RESULTS = 2469;

class CDin18800ResultDlg : public CDesignResultPageOf<SDin18800Binding>
{
protected:
    void WriteProtocolTo(IQRtfSink& sink) override;
};

class CDin18800PropSheet : public CDesignPropSheetOf<SDin18800Binding>
{
public:
    explicit CDin18800PropSheet(const CString& caption, CWnd* parent = nullptr, UINT selectPage = 0);

    void SetMemberDefaults(std::vector<SMemberDefaults*> defaults) { m_short.SetMemberDefaults(std::move(defaults)); }

    UINT DefaultButtonOf(int page) const override;

    CDin18800ShortDlg& ShortPage() { return m_short; }
    CDin18800MomentDlg& MomentPage() { return m_moment; }
    CDin18800ResultDlg& ResultPage() { return m_result; }

protected:
    void BindPages(const SDin18800Binding& binding, CTKDoc* document) override;
    bool HasResults() const override { return m_short.HasMemberResult(); }
    UINT NoResultsMessage() const override { return IDS_DIN_NO_RESULTS; }

private:
    CDin18800ShortDlg m_short;
    CDin18800MomentDlg m_moment;
    CDin18800ResultDlg m_result;
};
