// Design of one member from the view: the sheet of the member's standard,
// bound to the owner the view shows, as one undo step.

#include "app/TKGrView.h"

#include "app/ViewManager.h"
#include "dialogs/Din18800PropSheet.h"
#include "dialogs/EC3PropSheet.h"
#include "dialogs/EC5PropSheet.h"
#include "dialogs/OENB4200PropSheet.h"
#include "dialogs/OENB4100PropSheet.h"
#include "document/TKDoc.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/Member.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "platform/core/UiServices.h"

#include <memory>
#include <vector>

namespace
{
// The message resource shown when a member's material matches none of the known norm pairs.
constexpr UINT IDS_DESIGN_NOT_POSSIBLE = 2633;

// The codes returned by DesignStandardOf. DesignMember picks the property sheet by them, and
// kStandardNone means no design.
enum EDesignStandard
{
    kStandardNone = 0,
    kStandardDin18800 = 1,
    kStandardEC3 = 2,
    kStandardEC5 = 3,
    kStandardB4100 = 4,
    kStandardB4300 = 5,
    kStandardB4700 = 6
};

} // namespace

// Norm class and name are compared exactly and case by case. The pairs exclude one another, so at
// most one test matches. For example, ("OeNORM", "B4100") gives 4. A DIN name other than "18800",
// or any unknown pair, gives kStandardNone.
int CTKGrView::DesignStandardOf(const CString& normClass, const CString& normName)
{
    int code = kStandardNone;
    if (normClass == CString("DIN"))
        code = normName == CString("18800") ? kStandardDin18800 : kStandardNone;
    if (normClass == CString("Eurocode") && normName == CString("EC3"))
        code = kStandardEC3;
    if (normClass == CString("Eurocode") && normName == CString("EC5"))
        code = kStandardEC5;
    if (normClass == CString("OeNORM") && normName == CString("B4300"))
        code = kStandardB4300;
    if (normClass == CString("OeNORM") && normName == CString("B4100"))
        code = kStandardB4100;
    if (normClass == CString("OeNORM") && normName == CString("B4700"))
        code = kStandardB4700;
    return code;
}

void CTKGrView::DesignMember(int member)
{
    // Without a load owner, results cannot be bound, so the structure view does not design. An
    // out-of-range member index returns silently.
    if (m_nContent == contentSystem || !m_pDocument)
        return;
    CSystem& sys = m_pDocument->GetSystem();
    if (member < 0 || static_cast<UINT>(member) >= sys.GetMemberCount())
        return;
    CMember* m = sys.GetMemberAt(member);
    const CMaterial* material = m->GetMaterial();
    // A member without a material counts as having no standard and gets the message.
    const int code = material ? DesignStandardOf(material->GetNormClass(), material->GetNormName()) : 0;
    if (code == kStandardNone)
    {
        AfxMessageBox(IDS_DESIGN_NOT_POSSIBLE, MB_OK);
        return;
    }
    // The caption's prefix is chosen by the code. The member's name is appended after it.
    const char* literal = code == kStandardDin18800 ? "Bemessung nach Din18800 f\xc3\xbcr Stab "
                          : code == kStandardB4300  ? "Bemessung nach \xc3\x96Norm B4300 f\xc3\xbcr Stab "
                          : code == kStandardB4100  ? "Bemessung nach \xc3\x96Norm B4100 f\xc3\xbcr Stab "
                          : code == kStandardEC3    ? "Bemessung nach Eurocode 3 f\xc3\xbcr Stab "
                          : code == kStandardEC5    ? "Bemessung nach Eurocode 5 f\xc3\xbcr Stab "
                                                    : "Bemessung nach \xc3\x96Norm B4700 f\xc3\xbcr Stab ";
    const CString caption = CString(literal) + m->GetName();

    // The state at opening: rejecting the sheet returns to it, whatever was
    // changed since the last undo step (a selection) included.
    const auto opening = std::make_unique<CSystem>(static_cast<const IQSystem&>(sys));
    // This view comes first and the other views follow. defaults is filled in the same order, so
    // defaults[i] belongs to views[i] when the values are written back.
    std::vector<CTKGrView*> views{this};
    if (CViewManager* vm = GetViewManager())
        for (int i = 0; i < vm->GetViewCount(); ++i)
            if (CTKGrView* v = vm->GetView(i); v && v != this)
                views.push_back(v);
    std::vector<SMemberDefaults> defaults;
    for (CTKGrView* v : views)
        defaults.push_back(v->GetMemberDefaults());
    // The pointers point into defaults. defaults is not resized after this, so they stay valid
    // while the sheet runs.
    std::vector<SMemberDefaults*> pointers;
    for (SMemberDefaults& d : defaults)
        pointers.push_back(&d);

    // Every sheet belongs to this view, as every other dialog the view opens:
    // when it closes, the view's window is active again and the keyboard
    // (Ctrl+Z for the step just taken) is back in the view.
    CWnd* const parent = this;

    // Binds the sheet to the owner the view shows and runs it.
    const auto run = [&](auto& sheet) {
        sheet.SetMemberDefaults(pointers);
        switch (m_nContent)
        {
        case contentLCGroup:
        case contentLCGEntry:
            sheet.SetLoadCaseGroup(dynamic_cast<CLCGroup*>(ContentLCGroup()), member, m_pDocument);
            break;
        case contentSPGroup:
        case contentSPGEntry:
            sheet.SetSPGroup(dynamic_cast<CSPGroup*>(ContentSPGroup()), member, m_pDocument);
            break;
        case contentLoadCase:
            sheet.SetLoadCase(dynamic_cast<CLoadCase*>(ContentLoadCase()), member, m_pDocument);
            break;
        default:
            break;
        }
        // The edit is opened after binding and before the sheet runs. On OK it is closed by
        // CheckpointUndo. On any other result, the state is restored from opening instead.
        m_pDocument->BeginEdit();
        return sheet.DoModalIfResults();
    };
    INT_PTR result = IDCANCEL;
    // B4700 opens the COENB4200PropSheet, B4100 the timber sheet, EC3 and EC5 their own sheets.
    // B4300 falls to the last branch and opens the DIN 18800 sheet.
    if (code == kStandardB4700)
    {
        COENB4200PropSheet sheet(caption, parent, 0);
        result = run(sheet);
    }
    else if (code == kStandardB4100)
    {
        // The timber sheet is bound by its own entry points and always opens.
        COENB4100PropSheet sheet(caption, parent, 0);
        // This sheet is bound like run binds the others, but with its Init… calls, and it runs
        // through DoModal.
        sheet.SetMemberDefaults(pointers);
        switch (m_nContent)
        {
        case contentLCGroup:
        case contentLCGEntry:
            sheet.InitForLCGroup(dynamic_cast<CLCGroup*>(ContentLCGroup()), member, m_pDocument);
            break;
        case contentSPGroup:
        case contentSPGEntry:
            sheet.InitForSPGroup(dynamic_cast<CSPGroup*>(ContentSPGroup()), member, m_pDocument);
            break;
        case contentLoadCase:
            sheet.InitForLoadCase(dynamic_cast<CLoadCase*>(ContentLoadCase()), member, m_pDocument);
            break;
        default:
            break;
        }
        m_pDocument->BeginEdit();
        result = sheet.DoModal();
    }
    else if (code == kStandardEC3)
    {
        CEC3PropSheet sheet(caption, parent, 0);
        result = run(sheet);
    }
    else if (code == kStandardEC5)
    {
        CEC5PropSheet sheet(caption, parent, 0);
        result = run(sheet);
    }
    else
    {
        CDin18800PropSheet sheet(caption, parent, 0);
        result = run(sheet);
    }
    // Only OK keeps the result. The view defaults the sheet edited are written back to their
    // views, and one undo step is taken.
    if (result == IDOK)
    {
        for (std::size_t i = 0; i < views.size(); ++i)
            views[i]->SetMemberDefaults(defaults[i]);
        m_pDocument->CheckpointUndo(TRUE);
        return;
    }
    // Any other result copies the opening state back into the document's structure, which drops
    // every change since opening, and redraws all views without an undo step.
    sys = *opening;
    m_pDocument->UpdateAllViews();
}
