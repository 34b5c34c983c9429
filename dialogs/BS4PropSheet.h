#pragma once
// The BS4 design sheet of one member: the input page (template 557,
// "Angaben") with the profile choice, thirteen design values that nothing
// outside the page reads, and the short protocol; the result page
// (template 556, "Ergebnis") with the long protocol and "Speichern". The
// module gives no utilisation, so "Opti" has no verdict to stop at: it
// designs the member with every profile of the name list by increasing area
// and leaves it with the largest; the lists keep their selection. No
// command opens the sheet: a caller builds it with a caption, calls one
// InitFor… with the owner, the member index and the document, and DoModal.

#include "dialogs/DesignBinding.h"
#include "dialogs/DesignInputPage.h"
#include "dialogs/DesignPropSheet.h"
#include "dialogs/OENB4100ShortDlg.h"

#include <vector>

class CBS4MProp;
class CLCGroup;
class CLoadCase;
class CMember;
class CSPGroup;
class CSystem;
class CTKDoc;
class IQBS4MR1;
class IQMemberR1;
class IQSPMemberR1;

// One member and exactly one owner of its BS4 result.
struct SBS4Binding : SDesignBindingOf<SBS4Binding>
{
    CBS4MProp* Input() const;
    // The member's BS4 result through the owner, refreshed when outdated.
    const IQBS4MR1* Result() const;
};

// The fields are those of the ÖNORM B 4100 page (SOenInputFields); all
// start at 0.
class CBS4ShortDlg : public CDesignInputPageOf<SBS4Binding>, public SOenInputFields
{
public:
    static constexpr UINT IDD = 557;
    enum : int
    {
        IDC_DEFLECTION = 1389,
        IDC_PICTURE = 1783,
        IDC_OPTI = 1210,
        IDC_AREA_RATIO_1 = 1773,
        IDC_AREA_RATIO_2 = 1774,
        IDC_MODULUS_RATIO_1 = 1775,
        IDC_MODULUS_RATIO_2 = 1776,
        IDC_RESTRAINT = 1779,
        IDC_MZ = 1780,
        IDC_BETA_Y = 1781,
        IDC_BETA_Z = 1782,
        IDC_LK_Y = 1195,
        IDC_LK_Z = 1189,
        IDC_BETA_L = 1155,
        IDC_REF_LENGTH = 1366,
        IDC_LOAD_SAFETY = 1367,
        IDC_DESIGN = 1778,
        IDC_PROTOCOL = 1777,
    };

    CBS4ShortDlg();

    bool HasMemberResult() const { return m_binding.HasMemberResult(); }

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // Refreshes the BS4 result through the owner and rewrites the short
    // protocol.
    void Recalculate() override;
    void ShowSectionPicture() override;
    void OnOptimise();

protected:
    void InitLists() override;
    SProfileTrial DesignOutcome() const override;
    // The input belongs to the member: binding completes nothing.
    void OnBound() override {}
};

class CBS4ResultDlg : public CDesignResultPageOf<SBS4Binding>
{
public:
    static constexpr UINT IDD = 556;
    static constexpr int IDC_PROTOCOL = 1246;
    static constexpr int IDC_SAVE = 1209;

    CBS4ResultDlg() : CDesignResultPageOf(IDD, IDC_PROTOCOL, IDC_SAVE) {}

protected:
    void WriteProtocolTo(IQRtfSink& sink) override;
};

class CBS4PropSheet : public CDesignPropSheetOf<SBS4Binding>
{
public:
    explicit CBS4PropSheet(const CString& caption, CWnd* parent = nullptr, UINT selectPage = 0);

    // The owner setters under the names a caller uses.
    void InitForLoadCase(CLoadCase* loadCase, int member, CTKDoc* document) { SetLoadCase(loadCase, member, document); }
    void InitForLCGroup(CLCGroup* group, int member, CTKDoc* document) { SetLoadCaseGroup(group, member, document); }
    void InitForSPGroup(CSPGroup* group, int member, CTKDoc* document) { SetSPGroup(group, member, document); }
    void SetMemberDefaults(std::vector<SMemberDefaults*> defaults) { m_short.SetMemberDefaults(std::move(defaults)); }

    // 3 without showing the sheet when the member has no section forces.
    INT_PTR DoModal() override;
    UINT DefaultButtonOf(int page) const override;

    CBS4ShortDlg& ShortPage() { return m_short; }
    CBS4ResultDlg& ResultPage() { return m_result; }

protected:
    void BindPages(const SBS4Binding& binding, CTKDoc* document) override;
    bool HasResults() const override { return m_short.HasMemberResult(); }
    UINT NoResultsMessage() const override { return 2670; }

private:
    CBS4ShortDlg m_short;
    CBS4ResultDlg m_result;
};
