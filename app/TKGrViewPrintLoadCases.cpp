// The load-case section of the report and the tables of a load case: the
// view hands its document's print document, print options and structure to
// the builders of the page model and ties the blocks of other files (result
// pictures, mode pictures, design) into the section's order.
#include "app/TKGrView.h"

#include "document/TKDoc.h"
#include "loads/LoadCase.h"
#include "print/DocPrintDocument.h"
#include "print/PrDoc.h"
#include "print/PrLoadCaseSection.h"
#include "print/PrLoadTable.h"
#include "print/PrResultTables.h"
#include "print/PrintTexts.h"

namespace
{
// Each table builder of a load case reads its texts from the table the print-text singleton
// currently holds.
const CPrLangTable& PrintTexts() { return *CPrLangSingleton::GetInstance()->GetLangTable(); }
} // namespace

// The builder PrintLoadCaseSectionBlocks decides the order and calls these blocks per load case.
// With no document, nothing is printed and the result is true, so the later group section still
// runs.
bool CTKGrView::PrintLoadCaseSection(CTKGrConsts* consts)
{
    CTKDoc* doc = GetDocument();
    if (doc == nullptr)
        return true;
    SLoadCaseBlocks blocks;
    // Table blocks need only the load case; the picture, mode and design-graphic blocks also
    // receive consts.
    blocks.loads = [this](CLoadCase* lc) { return PrintLoadTable(lc); };
    blocks.results1 = [this](CLoadCase* lc) { return PrintResults1(lc); };
    blocks.graphics1 = [this, consts](CLoadCase* lc) { return PrintGraphics1(consts, lc); };
    blocks.results2 = [this](CLoadCase* lc) { return PrintResults2(lc); };
    blocks.graphics2 = [this, consts](CLoadCase* lc) { return PrintGraphics2(consts, lc); };
    blocks.results2Lin = [this](CLoadCase* lc) { return PrintResults2Lin(lc); };
    blocks.graphics2Lin = [this, consts](CLoadCase* lc) { return PrintGraphics2Lin(consts, lc); };
    blocks.stability = [this, consts](CLoadCase* lc) { return PrintResultsStab(consts, lc); };
    blocks.dynamics = [this, consts](CLoadCase* lc) { return PrintResultsDyn(consts, lc); };
    blocks.design = [this](CLoadCase* lc) { return PrintDesignSection(lc); };
    blocks.designGraphic = [this, consts](CLoadCase* lc) { return PrintDesignGraphic(consts, lc); };
    return PrintLoadCaseSectionBlocks(PrintDocumentOf(*doc), doc->GetPrintOptions(), PrintTexts(), doc->GetSystem(), blocks);
}

// Short-circuit: no document gives true without printing, otherwise the builder's result is
// returned. The next three methods follow the same rule.
bool CTKGrView::PrintLoadTable(CLoadCase* loadCase)
{
    CTKDoc* doc = GetDocument();
    return doc == nullptr || PrintLoadCaseLoads(PrintDocumentOf(*doc), doc->GetPrintOptions(), PrintTexts(), loadCase);
}

bool CTKGrView::PrintResults1(CLoadCase* loadCase)
{
    CTKDoc* doc = GetDocument();
    return doc == nullptr || PrintLoadCaseResults1(PrintDocumentOf(*doc), doc->GetPrintOptions(), PrintTexts(), loadCase);
}

bool CTKGrView::PrintResults2(CLoadCase* loadCase)
{
    CTKDoc* doc = GetDocument();
    return doc == nullptr || PrintLoadCaseResults2(PrintDocumentOf(*doc), doc->GetPrintOptions(), PrintTexts(), loadCase);
}

bool CTKGrView::PrintResults2Lin(CLoadCase* loadCase)
{
    CTKDoc* doc = GetDocument();
    return doc == nullptr || PrintLoadCaseResults2Lin(PrintDocumentOf(*doc), doc->GetPrintOptions(), PrintTexts(), loadCase);
}

bool CTKGrView::PrintResultsDyn(CTKGrConsts* consts, CLoadCase* loadCase)
{
    CTKDoc* doc = GetDocument();
    if (doc == nullptr)
        return true;
    // The builder calls back once per mode number it prints. The lambda captures the load case, so
    // the mode pictures belong to the same load case as the table.
    return PrintLoadCaseResultsDyn(PrintDocumentOf(*doc), doc->GetPrintOptions(), PrintTexts(), loadCase,
                                   [this, consts, loadCase](int mode) { return PrintModeShapesDyn(consts, loadCase, mode); });
}

bool CTKGrView::PrintResultsStab(CTKGrConsts* consts, CLoadCase* loadCase)
{
    CTKDoc* doc = GetDocument();
    if (doc == nullptr)
        return true;
    // The stability builder calls back per buckling mode in the same way as the dynamics one.
    return PrintLoadCaseResultsStab(PrintDocumentOf(*doc), doc->GetPrintOptions(), PrintTexts(), loadCase,
                                    [this, consts, loadCase](int mode) { return PrintModeShapesStab(consts, loadCase, mode); });
}
