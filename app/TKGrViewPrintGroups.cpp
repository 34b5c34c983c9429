// The group section of the report: the view hands its document's print
// document, print options and structure to the builders of the page model.
#include "app/TKGrView.h"

#include "document/TKDoc.h"
#include "loads/System.h"
#include "print/DocPrintDocument.h"
#include "print/PrDoc.h"
#include "print/PrGroupReport.h"
#include "print/PrintTexts.h"

namespace
{
const CPrLangTable& PrintTexts() { return *CPrLangSingleton::GetInstance()->GetLangTable(); }
} // namespace

bool CTKGrView::PrintGroupSection(CTKGrConsts* /*consts*/)
{
    CTKDoc* doc = GetDocument();
    if (doc == nullptr)
        return true;
    CPrDoc& printDoc = PrintDocumentOf(*doc);
    const CPrintOptions& options = doc->GetPrintOptions();
    const CPrLangTable& texts = PrintTexts();
    CSystem& system = doc->GetSystem();
    SGroupBlocks blocks;
    blocks.summary = [&](const SGroupRef& group) { return PrintGroupSummary(printDoc, options, texts, group); };
    blocks.results1 = [&](IQSPGroupR1* r) { return PrintGroupResults1(printDoc, options, texts, &system, r); };
    blocks.results2 = [&](IQSPGroupR2* r, IQSystem* owner) {
        return PrintGroupResults2(printDoc, options, texts, owner, r);
    };
    return PrintGroupSectionBlocks(printDoc, options, texts, system, blocks);
}
