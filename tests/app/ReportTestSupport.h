#pragma once
// Shared set-up of the report tests: the report's print document of a
// graphic view, in English, on an A4 page without unprintable edges (one
// pixel per 0.1 mm), with its first page opened.

#include "app/TKGrView.h"
#include "app/TKGrViewPrintCommon.h"
#include "document/TKDoc.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/Member.h"
#include "print/PrDoc.h"
#include "print/PrFrame.h"
#include "print/PrintTexts.h"
#include "platform/core/ScriptedUiServices.h"
#include "print/ui/RECtrlFrame.h"
#include "tests/app/AppTestSupport.h"
#include "tests/print/RecordingPrintDC.h"

#include <string>
#include <utility>
#include <vector>

// The first load case that is not a self-weight case, as {group, index};
// {-1, -1} when there is none.
inline std::pair<int, int> OrdinaryLoadCase(CSystem& sys)
{
    for (int g = 0; g < static_cast<int>(sys.GetLCGroupCount()); ++g)
        for (int i = 0; i < sys.GetLCGroupAt(g)->GetLoadCaseCount(); ++i)
            if (!sys.GetLCGroupAt(g)->GetLoadCase(i)->IsSelfWeight())
                return {g, i};
    return {-1, -1};
}

// A straight member from `a` to `b` appended to the system.
inline void AddReportMember(CSystem& sys, const char* name, CNode* a, CNode* b, CCrossSection* start,
                            CCrossSection* end, CMaterial* material)
{
    sys.AddMember(new CMember(&sys, static_cast<int>(sys.GetMemberCount()), name, a, b, start, end, material, 4, 1.0,
                              CdPoint(), CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
}

// `visit` with every frame of the report, page by page.
template <class Visit>
void ForEachReportFrame(const CPrDoc& doc, Visit visit)
{
    for (int p = 1; p <= doc.GetPageCount(); ++p)
    {
        CPrDocPg* page = doc.GetPage(static_cast<unsigned>(p));
        for (int i = 0; i < page->GetFrameCount(); ++i)
            visit(page->GetFrame(i));
    }
}

// The frames of the report in order: 'H' a text line, 'P' the first piece of
// a protocol, 'R' a rule; the texts and the length of each protocol's first
// piece on request.
inline std::string ReportOrder(const CPrDoc& doc, std::vector<CString>* texts = nullptr,
                               std::vector<int>* lengths = nullptr)
{
    std::string order;
    ForEachReportFrame(doc, [&](CFrame* f) {
        if (auto* piece = dynamic_cast<CRECtrlFrame*>(f))
        {
            if (piece->GetStartChar() == 0)
            {
                order += 'P';
                if (lengths)
                    lengths->push_back(piece->GetEndChar());
            }
        }
        else if (auto* text = dynamic_cast<CTxtFrame*>(f))
        {
            order += 'H';
            if (texts)
                texts->push_back(text->GetText());
        }
        else if (dynamic_cast<CBTxtFrame*>(f))
            order += 'R';
    });
    return order;
}

// `doc` emptied and set up on `device` with the report's page areas, its
// first page opened.
inline void RestartReport(CPrDoc& doc, IQPrintDC& device)
{
    doc.Clear();
    doc.SetupPrintDevice(&device);
    doc.SetPageAreas(20, 10, 10, 10);
    doc.NewPage();
}

// Null when the view has no report document.
inline CPrDoc* OpenA4Report(CTKGrView& view, CTKDoc& document, CRecordingPrintDC& dc)
{
    view.SetDocument(&document);
    CPrLangSingleton::GetInstance()->GetLangTable()->SetLanguage(CString("English"));
    CPrDoc* doc = trabecon_report::ReportDocument(view);
    if (!doc)
        return nullptr;
    dc.offsetX = 0;
    dc.offsetY = 0;
    dc.physX = 2100;
    dc.physY = 2970;
    RestartReport(*doc, dc);
    return doc;
}

// The cantilever document of the report tests with its graphic view, the
// recording print device and the report's print document, emptied at the
// end of each test.
class ReportTestBase : public ::testing::Test
{
protected:
    CScriptedUiServices ui;
    CUiServicesScope scope{ui};
    CantileverDocument d;
    CTKGrView view;
    CRecordingPrintDC dc;
    CPrDoc* doc = nullptr;
    CLCGroup* group = nullptr;
    CLoadCase* lc = nullptr;

    // `lc` and `group`: the document's first load case that is not a
    // self-weight case; false when there is none.
    bool UseOrdinaryLoadCase()
    {
        const auto [g, i] = OrdinaryLoadCase(d.sys);
        if (g < 0)
            return false;
        lc = d.LoadCase(g, i);
        group = d.Group(g);
        return true;
    }

    void TearDown() override
    {
        if (doc)
            doc->Clear();
    }
};
