/*
 * Prints the load-case section by first resolving the print selection to group and load-case
 * indexes, then walking those indexes in selection order. For each load case it may add a boxed
 * title. It then runs the caller's blocks, each gated by its print options, and stops at the first
 * block that returns false. Pens and fonts are made once per call and handed to the document. Each
 * title frame stays in a unique_ptr until the document takes it, so it is freed if an allocation
 * fails first.
 */
#include "print/PrLoadCaseSection.h"

#include <memory>
#include <new>

#include "document/PrintOptions.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "platform/core/UiServices.h"
#include "print/PrDoc.h"
#include "print/PrReportTable.h"
#include "print/PrintTexts.h"

namespace
{
// Room the titles need before they may stand on the current page.
constexpr int kSectionTitleBreak = 550;
constexpr int kLoadCaseTitleBreak = 290;

// Non-owning pointers: after AddGdiObject the document holds each pen and font.
struct SSectionStyle
{
    const CPrPen* heavy = nullptr;
    const CPrFont* section = nullptr;
    const CPrFont* loadCase = nullptr;
    const CPrPen* light = nullptr;
};

// Each object is registered with the document right after it is made, so everything made before a
// failed allocation is already held there. The pens differ in width (2 for the section frame, 1
// for the load-case frames) and the fonts in height (40 and 35, both weight 700).
SSectionStyle MakeSectionStyle(CPrDoc& doc)
{
    SSectionStyle style;
    auto* heavy = new CPrPen(0, 2, RGB(0, 0, 0));
    doc.AddGdiObject(heavy);
    auto* section = new CPrFont(CString("Arial"), 40, 700);
    doc.AddGdiObject(section);
    auto* loadCase = new CPrFont(CString("Arial"), 35, 700);
    doc.AddGdiObject(loadCase);
    auto* light = new CPrPen(0, 1, RGB(0, 0, 0));
    doc.AddGdiObject(light);
    style.heavy = heavy;
    style.section = section;
    style.loadCase = loadCase;
    style.light = light;
    return style;
}

// A group without a name yields an empty text, both for matching the selection and in titles.
CString GroupName(const CLCGroup* group)
{
    const CString* name = group->GetName();
    return name == nullptr ? CString() : *name;
}

// Titles are printed only when one of these six flags is set. With only m_bLCFirstOrder set, for
// example, the blocks run without a section title or load-case titles.
bool AnyTitleFlag(const CPrintOptions& o)
{
    return o.m_bLCData || o.m_bLCMemberResults || o.m_bLCReactions || o.m_bLCNodeDisplacements || o.m_bLCDesign || o.m_bLCGraphic;
}

// Returns true without a call when the block is empty, else the block's own result.
bool Run(const SLoadCaseBlocks::Block& block, CLoadCase* loadCase) { return !block || block(loadCase); }
} // namespace

// Each selection entry is matched by name against every load case, group by group. The first match
// wins and stops both loops. An entry without a match is dropped, and an entry listed twice yields
// two results.
std::vector<SSelectedLoadCase> FindSelectedLoadCases(const CPrintOptions& options, const CSystem& system)
{
    std::vector<SSelectedLoadCase> found;
    for (POSITION p = options.m_listLC.GetHeadPosition(); p != nullptr;)
    {
        const CPrintOptions::SLC_INDEX& entry = options.m_listLC.GetNext(p);
        bool matched = false;
        for (int g = 0; g < static_cast<int>(system.GetLCGroupCount()) && !matched; ++g)
        {
            const CLCGroup* group = system.GetLCGroupAt(g);
            for (int l = 0; l < group->GetLoadCaseCount() && !matched; ++l)
            {
                const CString& loadCaseName = group->GetLoadCasePtr(l)->GetName();
                if (CPrintOptions::IsLoadCaseSelectionName(entry.strName, GroupName(group), loadCaseName))
                {
                    // The stored name is rebuilt from the current group and load-case names rather
                    // than copied from the entry.
                    found.push_back({CPrintOptions::LoadCaseSelectionName(GroupName(group), loadCaseName), g, l});
                    matched = true;
                }
            }
        }
    }
    return found;
}

bool PrintLoadCaseSectionBlocks(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, CSystem& system,
                                const SLoadCaseBlocks& blocks)
{
    CWaitCursor wait;
    SSectionStyle style;
    std::vector<SSelectedLoadCase> selected;
    const bool titles = AnyTitleFlag(options);
    try
    {
        // The style is made before the selection is checked, so its pens and fonts go to the
        // document even when nothing is selected.
        style = MakeSectionStyle(doc);
        selected = FindSelectedLoadCases(options, system);
        if (selected.empty())
            return true;
        if (titles)
        {
            if (doc.RemainingHeight() < kSectionTitleBreak)
                doc.NewPage();
            // On an empty page the title stands at the top, else 7 mm below the last line.
            const int gap = doc.RemainingHeight() == doc.GetAreaHeight() ? 0 : 70;
            // The frame spans the full area width with heavy lines only above and below, since the
            // left and right pens are null. The unique_ptr frees it if anything throws before
            // AddFrame takes it.
            auto frame = std::make_unique<CBTxtFrame>();
            frame->SetRect(0, gap, doc.GetAreaWidth(), 80);
            frame->m_border.SetPens(nullptr, style.heavy, nullptr, style.heavy);
            frame->m_text.SetText(texts.GetPrintText(CString("PR_SEC_LF")));
            frame->m_text.SetFormat(kReportFormatBoxTitle);
            frame->m_text.SetFont(style.section);
            doc.AddFrame(frame.release());
            doc.NewLine();
        }
    }
    catch (const std::bad_alloc&)
    {
        return ReportOutOfMemory(texts);
    }

    for (const SSelectedLoadCase& entry : selected)
    {
        // These indexes come straight from FindSelectedLoadCases, so the structure must not change
        // between the two steps.
        CLCGroup* group = system.GetLCGroupAt(entry.group);
        CLoadCase* loadCase = group->GetLoadCasePtr(entry.loadCase);
        if (titles)
        {
            try
            {
                if (doc.RemainingHeight() < kLoadCaseTitleBreak)
                    doc.NewPage();
                // Title text: the PR_LF_T text, the group name, " , " and the load-case name.
                CString text = texts.GetPrintText(CString("PR_LF_T"));
                text += GroupName(group);
                text += " , ";
                text += loadCase->GetName();
                auto frame = std::make_unique<CBTxtFrame>();
                frame->SetRect(30, 40, doc.GetAreaWidth() - 60, 50);
                frame->m_border.SetPens(style.light, style.light, style.light, style.light);
                frame->m_text.SetText(text);
                frame->m_text.SetFormat(kReportFormatBoxTitle);
                frame->m_text.SetFont(style.loadCase);
                doc.AddFrame(frame.release());
                doc.NewLine();
            }
            catch (const std::bad_alloc&)
            {
                return ReportOutOfMemory(texts);
            }
        }

        // Loads come first, then each result stage with its pictures. Within a stage the picture
        // block runs only after its table block returned true. The loads block runs with no option
        // check in this function.
        if (!Run(blocks.loads, loadCase))
            return false;
        if (options.m_bLCFirstOrder && (!Run(blocks.results1, loadCase) || !Run(blocks.graphics1, loadCase)))
            return false;
        if (options.m_bLCSecondOrder && (!Run(blocks.results2, loadCase) || !Run(blocks.graphics2, loadCase)))
            return false;
        if (options.m_bLCSecondOrderLin && (!Run(blocks.results2Lin, loadCase) || !Run(blocks.graphics2Lin, loadCase)))
            return false;
        // Stability and dynamics each run once when either their text flag or their graphic flag
        // is set.
        if ((options.m_bLCStabText || options.m_bLCStabGraphic) && !Run(blocks.stability, loadCase))
            return false;
        if ((options.m_bLCDynText || options.m_bLCDynGraphic) && !Run(blocks.dynamics, loadCase))
            return false;
        // Both design blocks run when either design flag is set.
        if ((options.m_bLCDesign || options.m_bLCGrDesign) && (!Run(blocks.design, loadCase) || !Run(blocks.designGraphic, loadCase)))
            return false;
    }
    return true;
}
