/*
 * The sheet owns both pages as members, and the base sheet learns what it needs through the
 * overrides: the default button of each page, whether there are results (taken from the input
 * page's member result), and the string resources for no results, accept and discard. Member
 * defaults go only to the input page; the result page takes none.
 */
#pragma once
// The Eurocode 5 design sheet of one timber member: the input page
// (dialogs/EC5ShortDlg.h) and the result page with the long protocol
// (template 580).

#include "dialogs/DesignPropSheet.h"
#include "dialogs/EC5Binding.h"
#include "dialogs/EC5ShortDlg.h"

class CTKDoc;

// String resource ids handed to the base sheet by NoResultsMessage, AcceptText and DiscardText.
inline constexpr UINT IDS_EC5_NO_RESULTS = 2946;
inline constexpr UINT IDS_EC5_ACCEPT = 2947;
inline constexpr UINT IDS_EC5_DISCARD = 2948;

class CEC5ResultDlg : public CDesignResultPageOf<SEC5Binding>
{
public:
    static constexpr UINT IDD = 580;
    static constexpr int IDC_PROTOCOL = 1855;
    static constexpr int IDC_SAVE = 1856;

    // The protocol and save control ids are given to the base page so that it can find its own
    // controls.
    CEC5ResultDlg() : CDesignResultPageOf(IDD, IDC_PROTOCOL, IDC_SAVE) {}

protected:
    void WriteProtocolTo(IQRtfSink& sink) override;
};

class CEC5PropSheet : public CDesignPropSheetOf<SEC5Binding>
{
public:
    explicit CEC5PropSheet(const CString& caption, CWnd* parent = nullptr, UINT selectPage = 0);

    void SetMemberDefaults(std::vector<SMemberDefaults*> defaults) { m_short.SetMemberDefaults(std::move(defaults)); }

    UINT DefaultButtonOf(int page) const override;

    CEC5ShortDlg& ShortPage() { return m_short; }
    CEC5ResultDlg& ResultPage() { return m_result; }

protected:
    void BindPages(const SEC5Binding& binding, CTKDoc* document) override;
    bool HasResults() const override { return m_short.HasMemberResult(); }
    UINT NoResultsMessage() const override { return IDS_EC5_NO_RESULTS; }
    UINT AcceptText() const override { return IDS_EC5_ACCEPT; }
    UINT DiscardText() const override { return IDS_EC5_DISCARD; }

private:
    CEC5ShortDlg m_short;
    CEC5ResultDlg m_result;
};
