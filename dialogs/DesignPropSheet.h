#pragma once
// The frame of every design property sheet and its shared result page.
//
// A design sheet edits the live model: its pages write each change at once
// into the member's design input or the structure and design the member
// again; the caller takes one undo step when the sheet is accepted
// ("Übernehmen") and puts the structure back as it was at opening when it is
// rejected ("Verwerfen"). The sheet has no Apply button, opens only when its
// owner has valid section forces (else it says so), and makes the default
// button of the shown page the sheet's default button.
//
// The result page shows the long check protocol of the member, written anew
// every time the page is shown, and saves it as an RTF file under a proposed
// name (dialogs/ProtocolRichEdit.h). A standard supplies the protocol.

#include "design/common/RtfSink.h"
#include "dialogs/DesignBinding.h"
#include "platform/core/UiServices.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/RichEdit.h"

class CTKDoc;

inline constexpr UINT IDS_DESIGN_ACCEPT = 2470;  // "Übernehmen"
inline constexpr UINT IDS_DESIGN_DISCARD = 2471; // "Verwerfen"

class CDesignPropSheet : public CPropertySheet
{
public:
    CDesignPropSheet(const CString& caption, CWnd* parent, UINT selectPage);

    // Shows the sheet when the pages received an owner with valid section
    // forces and returns its result; otherwise shows message `noResultsId`
    // and returns 3, which is not IDOK.
    INT_PTR DoModalIfResults();

    BOOL OnInitDialog() override;
    // The default button of page `page`; 0 for none.
    virtual UINT DefaultButtonOf(int page) const = 0;
    // Called by the pages when they are shown.
    void PageActivated();
    // Tells `page`'s design sheet, if it has one, that the page is shown.
    static void PageShown(const CPropertyPage& page);

protected:
    virtual bool HasResults() const = 0;
    virtual UINT NoResultsMessage() const = 0;
    // The texts of the OK and Cancel buttons.
    virtual UINT AcceptText() const { return IDS_DESIGN_ACCEPT; }
    virtual UINT DiscardText() const { return IDS_DESIGN_DISCARD; }
};

// The page of the long protocol: by default template 277 with the rich edit
// 1232 and the button 1233 "Save"; a standard may give its own template and
// the ids of its two controls.
class CDesignResultPage : public CPropertyPage
{
public:
    static constexpr UINT IDD = 277;
    static constexpr int IDC_PROTOCOL = 1232;
    static constexpr int IDC_SAVE = 1233;

    explicit CDesignResultPage(UINT templateId = IDD, int protocolId = IDC_PROTOCOL, int saveId = IDC_SAVE);
    void SetDocument(CTKDoc* document) { m_pDocument = document; }

    BOOL OnSetActive() override;
    // Writes the protocol into the rich edit again.
    void WriteProtocol();
    // The Save button: true when a file was written.
    bool OnSave();
    // The name Save proposes.
    CString ProposedFileName() const;
    CRichEditCtrl* RichEdit() const;

protected:
    // The standard's long protocol of the bound member, into `sink`.
    virtual void WriteProtocolTo(IQRtfSink& sink) = 0;
    virtual CString MemberName() const = 0;
    // The name of `binding`'s member; empty when nothing is bound.
    static CString MemberNameOf(const SDesignBinding& binding);

private:
    CTKDoc* m_pDocument = nullptr;
    int m_protocolId = IDC_PROTOCOL;
    int m_saveId = IDC_SAVE;
};

// The result page of a standard with binding `BindingT`.
template <class BindingT>
class CDesignResultPageOf : public CDesignResultPage
{
public:
    using CDesignResultPage::CDesignResultPage;

    void Bind(const BindingT& binding, CTKDoc* document)
    {
        m_binding = binding;
        OnBound();
        SetDocument(document);
    }
    const BindingT& Binding() const { return m_binding; }

protected:
    CString MemberName() const override { return MemberNameOf(m_binding); }
    // Called when the page has been bound.
    virtual void OnBound() {}

    BindingT m_binding;
};

// A standard's sheet with binding `BindingT`: the owner setters bind the
// pages (BindPages) when the owner's first-order results are valid (status
// 0); otherwise nothing is bound.
template <class BindingT>
class CDesignPropSheetOf : public CDesignPropSheet
{
public:
    using CDesignPropSheet::CDesignPropSheet;

    void SetLoadCase(CLoadCase* loadCase, int member, CTKDoc* document)
    {
        BindIfResults(BindingT::ForLoadCase(loadCase, member), document);
    }
    void SetLoadCaseGroup(CLCGroup* group, int member, CTKDoc* document)
    {
        BindIfResults(BindingT::ForLoadCaseGroup(group, member), document);
    }
    void SetSPGroup(CSPGroup* group, int member, CTKDoc* document)
    {
        BindIfResults(BindingT::ForSPGroup(group, member), document);
    }

protected:
    virtual void BindPages(const BindingT& binding, CTKDoc* document) = 0;

private:
    void BindIfResults(const BindingT& binding, CTKDoc* document)
    {
        CWaitCursor wait;
        if (binding.ResultStatus() == 0)
            BindPages(binding, document);
    }
};
