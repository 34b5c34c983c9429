/*
 * Declares the Eurocode 3 sheet and its result page. The sheet owns its three pages as members and
 * answers the base class's questions about results and about the accept and discard texts. Member
 * defaults are forwarded to the system-data page, which also decides whether a result exists.
 */
#pragma once
// The Eurocode 3 design sheet of one member: the system-data page
// (dialogs/EC3ShortDlg.h), the moment-coefficient page
// (dialogs/EC3MomentDlg.h) and the result page with the long protocol
// (template 576).

#include "dialogs/DesignPropSheet.h"
#include "dialogs/EC3Binding.h"
#include "dialogs/EC3MomentDlg.h"
#include "dialogs/EC3ShortDlg.h"

class CTKDoc;

inline constexpr UINT IDS_EC3_NO_RESULTS = 2924;
inline constexpr UINT IDS_EC3_ACCEPT = 2925;
inline constexpr UINT IDS_EC3_DISCARD = 2926;

// Result page; only the protocol writing is its own.
class CEC3ResultDlg : public CDesignResultPageOf<SEC3Binding>
{
public:
    static constexpr UINT IDD = 576;

    CEC3ResultDlg() : CDesignResultPageOf(IDD) {}

protected:
    void WriteProtocolTo(IQRtfSink& sink) override;
};

// The page members are added in the order short, moment, result, which gives the indices
// DefaultButtonOf uses.
class CEC3PropSheet : public CDesignPropSheetOf<SEC3Binding>
{
public:
    explicit CEC3PropSheet(const CString& caption, CWnd* parent = nullptr, UINT selectPage = 0);

    void SetMemberDefaults(std::vector<SMemberDefaults*> defaults) { m_short.SetMemberDefaults(std::move(defaults)); }

    UINT DefaultButtonOf(int page) const override;

    CEC3ShortDlg& ShortPage() { return m_short; }
    CEC3MomentDlg& MomentPage() { return m_moment; }
    CEC3ResultDlg& ResultPage() { return m_result; }

protected:
    void BindPages(const SEC3Binding& binding, CTKDoc* document) override;
    // The system-data page alone decides whether the sheet has a result.
    bool HasResults() const override { return m_short.HasMemberResult(); }
    UINT NoResultsMessage() const override { return IDS_EC3_NO_RESULTS; }
    UINT AcceptText() const override { return IDS_EC3_ACCEPT; }
    UINT DiscardText() const override { return IDS_EC3_DISCARD; }

private:
    CEC3ShortDlg m_short;
    CEC3MomentDlg m_moment;
    CEC3ResultDlg m_result;
};
