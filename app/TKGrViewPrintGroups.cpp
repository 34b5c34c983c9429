// The group section of the report: the view hands its document's print
// document, print options and structure to the builders of the page model,
// and builds the groups' envelope diagram pages from its graphic frames.
#include "app/TKGrView.h"

#include <algorithm>
#include <vector>

#include "app/TKGrViewPrintCommon.h"
#include "document/PrintOptions.h"
#include "document/TKDoc.h"
#include "draw/DisplayOptions.h"
#include "draw/GraphicConstants.h"
#include "loads/LCGroup.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "platform/core/UiServices.h"
#include "print/DocPrintDocument.h"
#include "print/PrDoc.h"
#include "print/PrGraphicLayout.h"
#include "print/PrGroupReport.h"
#include "print/PrintTexts.h"
#include "print/ui/TKGrFrames.h"
#include "results/SPGroupR1.h"
#include "results/SPGroupR2.h"

using namespace trabecon_report;

namespace
{
// Every print text of the group pictures comes from this table, the one the print-text singleton
// currently holds; the table pointer is dereferenced without a check.
const CPrLangTable& PrintTexts() { return *CPrLangSingleton::GetInstance()->GetLangTable(); }

// The slots of SEnvelopeDisplay::abMember and abSupport.
constexpr int kMemberMaxW = 3, kMemberMinW = 12;
// In abMember each max or min slot is followed by the two values of the same combination. For N,
// +1 is Q and +2 is M; for Q, +1 is N and +2 is M; for M, +1 is N and +2 is Q. kDiagrams picks its
// curves by these offsets, so slot 19 is Q at max N.
constexpr int kMemberMaxN = 18, kMemberMaxQ = 21, kMemberMaxM = 24;
constexpr int kMemberMinN = 27, kMemberMinQ = 30, kMemberMinM = 33;

// The value of a diagram's scale kind is used directly as the index into the local scales array of
// PrintGroupGraphics, so it must stay within that array's eight entries.
enum EDiagramScale
{
    scaleDeformation = 0,
    scaleAxial = 1,
    scaleShear = 2,
    scaleMoment = 3
};

// One result picture of the diagram page: what it draws and how it is scaled.
struct SDiagram
{
    // The picture number as listed by GroupDiagramPictures. Number 1, the support reactions, has
    // no entry here and is handled by the picture loop itself.
    int number;
    const char* lead;        // print text of the leading quantity
    const char* associated;  // print text of the associated one, or null
    int slotA, slotB;        // envelope values that set the scale
    // True exactly for the rows with an associated quantity. Their curve holds values taken at
    // another quantity's extreme, so the largest one is searched over every sample rather than
    // over the members' own extremes.
    bool everySample;        // the scale searches every sample, not the members' extremes
    int curveMax, curveMin;  // abMember slots of the two curves
    EDiagramScale scale;
};

// Ten diagrams, numbered 2 to 11. The scale kind follows the curve that is drawn, not the lead
// quantity. For example, diagram 3 leads with N but draws Q at max N (slot 19) and so is scaled as
// shear. A picture number with no row here is skipped.
const SDiagram kDiagrams[] = {
    {2, "PR_GR_FNT", nullptr, kSlotGetMaxN, kSlotGetMinN, false, kMemberMaxN, kMemberMinN, scaleAxial},
    {3, "PR_GR_FNT", "PR_GR_FQT", kSlotGetQAtMaxN, kSlotGetQAtMinN, true, kMemberMaxN + 1, kMemberMinN + 1, scaleShear},
    {4, "PR_GR_FNT", "PR_GR_FMT", kSlotGetMAtMaxN, kSlotGetMAtMinN, true, kMemberMaxN + 2, kMemberMinN + 2, scaleMoment},
    {5, "PR_GR_FQT", nullptr, kSlotGetMaxQ, kSlotGetMinQ, false, kMemberMaxQ, kMemberMinQ, scaleShear},
    {6, "PR_GR_FQT", "PR_GR_FNT", kSlotGetNAtMaxQ, kSlotGetNAtMinQ, true, kMemberMaxQ + 1, kMemberMinQ + 1, scaleAxial},
    {7, "PR_GR_FQT", "PR_GR_FMT", kSlotGetMAtMaxQ, kSlotGetMAtMinQ, true, kMemberMaxQ + 2, kMemberMinQ + 2, scaleMoment},
    {8, "PR_GR_FMT", nullptr, kSlotGetMaxM, kSlotGetMinM, false, kMemberMaxM, kMemberMinM, scaleMoment},
    {9, "PR_GR_FMT", "PR_GR_FNT", kSlotGetNAtMaxM, kSlotGetNAtMinM, true, kMemberMaxM + 1, kMemberMinM + 1, scaleAxial},
    {10, "PR_GR_FMT", "PR_GR_FQT", kSlotGetQAtMaxM, kSlotGetQAtMinM, true, kMemberMaxM + 2, kMemberMinM + 2, scaleShear},
    {11, "PR_GR_FWT", nullptr, kSlotGetMaxW, kSlotGetMinW, false, kMemberMaxW, kMemberMinW, scaleDeformation},
};

// The support values a picture shows by TakeReactions: the six extremes, or
// one component's extremes with the two values of the same combination.
void SetSupportValues(SEnvelopeDisplay& envelope, int taken)
{
    // The first slot of each of the six triples of abSupport.
    static const int kExtremes[6] = {0, 3, 6, 9, 12, 15};
    // Value 1 sets only the first slot of all six triples.
    if (taken == 1)
    {
        for (int slot : kExtremes)
            envelope.abSupport[slot] = true;
        return;
    }
    // Zero or negative values set nothing.
    if (taken < 2)
        return;
    // Values 2, 3 and 4 give first = 0, 3 and 6. For example, 3 sets slots 3, 4, 5 and 12, 13, 14:
    // a max triple and the triple nine slots further on.
    const int first = 3 * (taken - 2); // max N, max Q or max M triple
    for (int i = 0; i < 3; ++i)
        envelope.abSupport[first + i] = envelope.abSupport[first + 9 + i] = true;
}
} // namespace

// The builder PrintGroupSectionBlocks decides the order and calls the blocks. With no document,
// nothing is printed and the result is true, so the section chain in BuildPrintDocument goes on.
bool CTKGrView::PrintGroupSection(CTKGrConsts* consts)
{
    CTKDoc* doc = GetDocument();
    if (doc == nullptr)
        return true;
    CPrDoc& printDoc = PrintDocumentOf(*doc);
    const CPrintOptions& options = doc->GetPrintOptions();
    const CPrLangTable& texts = PrintTexts();
    CSystem& system = doc->GetSystem();
    SGroupBlocks blocks;
    // The table blocks capture printDoc, options, texts and system by reference. The blocks are
    // therefore valid only while PrintGroupSectionBlocks runs and must not be stored beyond this
    // call.
    blocks.summary = [&](const SGroupRef& group) { return PrintGroupSummary(printDoc, options, texts, group); };
    blocks.results1 = [&](IQSPGroupR1* r) { return PrintGroupResults1(printDoc, options, texts, &system, r); };
    // The first-order blocks pass second = false, so the pictures use the R1 envelope and
    // display.envelope1.
    blocks.graphics1 = [this, consts](const SGroupRef& group) {
        return PrintGroupGraphics(consts, group.lcGroup, group.spGroup, false);
    };
    // The second-order table takes its system from the builder's owner argument, not from the
    // document's system captured above.
    blocks.results2 = [&](IQSPGroupR2* r, IQSystem* owner) {
        return PrintGroupResults2(printDoc, options, texts, owner, r);
    };
    // second = true selects the R2 envelope and display.envelope2L.
    blocks.graphics2 = [this, consts](const SGroupRef& group) {
        return PrintGroupGraphics(consts, group.lcGroup, group.spGroup, true);
    };
    blocks.design = [this](const SGroupRef& group) { return PrintGroupDesignSection(group.lcGroup, group.spGroup); };
    blocks.designGraphic = [this, consts](const SGroupRef& group) {
        return PrintGroupDesignGraphic(consts, group.lcGroup, group.spGroup);
    };
    return PrintGroupSectionBlocks(printDoc, options, texts, system, blocks);
}

// False only when memory runs out or a table cannot be placed. Every other reason to print
// nothing, such as a switched-off option, no pictures, no room, or missing or failed results,
// returns true so the report goes on.
bool CTKGrView::PrintGroupGraphics(CTKGrConsts* consts, CLCGroup* lcGroup, CSPGroup* spGroup, bool second)
{
    CWaitCursor wait;
    CPrDoc* doc = ReportDocument(*this);
    // At least one group is needed. Where both are given, the load-combination group wins for the
    // system, the results and the frame type.
    if (!doc || (!lcGroup && !spGroup))
        return true;
    SGraphicFonts fonts;
    // The memory message is reported, and its false return stops the printout.
    if (!MakeGraphicFonts(*doc, fonts))
        return ReportMemoryError();
    const CPrintOptions& o = GetDocument()->GetPrintOptions();
    if (!o.m_bSPGraphic)
        return true;

    const std::vector<int> pictures = GroupDiagramPictures(o);
    if (pictures.empty())
        return true;
    // The reaction flags depend on how many pictures are printed, so they are taken after the list
    // is known.
    SReactionFlags reactions = GroupReactionFlags(o, static_cast<int>(pictures.size()));

    IQSystem* system = lcGroup ? lcGroup->GetSystem() : spGroup->GetSystem();
    const SPrGraphicLayout layout = PrLayoutGraphics(GraphicRequest(*this, *doc, static_cast<int>(pictures.size())),
                                                     DisplayExtent(*this, system, o.m_nGraphicRange));
    // No room for a picture (a narrow or low print area): nothing rather
    // than a zero scale or frame.
    if (layout.perRow == 0 || layout.scale <= 0.0)
        return true;

    // Only the envelope of the chosen order is fetched. A status other than 0 means no usable
    // results and ends the block quietly.
    IQSPGroupR1* r1 = nullptr;
    IQSPGroupR2* r2 = nullptr;
    if (second)
    {
        r2 = lcGroup ? lcGroup->GetR2() : spGroup->GetR2();
        if (!r2 || r2->GetStatus() != 0)
            return true;
    }
    else
    {
        r1 = lcGroup ? lcGroup->GetR1() : spGroup->GetR1();
        if (!r1 || r1->GetStatus() != 0)
            return true;
    }
    // With no system the member count is 0, so the largest magnitude is searched over no members.
    const int members = system ? static_cast<int>(system->GetMemberCount()) : 0;
    const CTKGrConsts fallback;
    // Default constants stand in when the caller passes none; every frame below points at this
    // choice.
    const CTKGrConsts& graphicConsts = consts ? *consts : fallback;

    const CPrLangTable& texts = PrintTexts();
    auto caption = [&](const CString& text, const CString& reaction) {
        return PrGraphicCaption(text, reaction, o.m_nGraphicRange, PrintText("PR_GR_MARKT"), PrintText("PR_GR_ZOOMT"));
    };
    // When no reaction component is listed, the caption carries no reaction part at all rather
    // than an empty one.
    auto reactionPart = [&]() {
        const CString list = ReactionComponentList(reactions, texts);
        if (list.IsEmpty())
            return CString();
        return PrintText("PR_GR_ALT") + ": " + PrintText("PR_GR_ALFT") + " " + list;
    };
    // The length scale is the same for every picture of the block, since all of them share one
    // layout.
    const CString lengthLine = PrScaleText(PrintText("PR_GR_SCLT"), layout.ScaleDenominator());
    // The frames get this array. Before each diagram is placed, the loop overwrites the entry of
    // its scale kind (indices 0 to 3); the other entries stay as given.
    double scales[8] = {1.0, 1.0, 1.0, 1.0, 0.2, -1.0, -1.0, -1.0};

    // The table number starts at 1 and rises only after a table is placed, so skipped picture
    // numbers leave no gap.
    int k = 1;
    // Each picture is a four-row table: caption, length scale, quantity scale, and the drawing.
    // The frame is 10 units taller than the layout's picture height.
    auto place = [&](const CString& captionText, const CString& scaleText, const SDisplayOptions& display) {
        CTableFrame* table = BuildGraphicTable({{SGraphicRow::Caption, captionText},
                                                {SGraphicRow::Scale, lengthLine},
                                                {SGraphicRow::Scale, scaleText},
                                                {SGraphicRow::Picture, CString()}},
                                               layout, k, fonts, [&](const CdRect& drawing) -> CFrame* {
                                                   if (lcGroup)
                                                       return new CTKLCGGrFrame(0, 0, layout.width, layout.height + 10,
                                                                                layout.world, drawing, scales, &display,
                                                                                &graphicConsts, lcGroup);
                                                   return new CTKSPGGrFrame(0, 0, layout.width, layout.height + 10,
                                                                            layout.world, drawing, scales, &display,
                                                                            &graphicConsts, spGroup);
                                               });
        // A table that could not be built reports the memory error and ends the whole block with
        // false.
        if (!table)
            return ReportMemoryError();
        PlaceGraphicTable(*doc, table, layout, k);
        ++k;
        return true;
    };
    // Each picture starts from a fresh display. Only the envelope of the current order is shown,
    // and with graphic range 1 only the selected members are drawn.
    auto baseDisplay = [&]() {
        SDisplayOptions display;
        display.bOrigin = true;
        display.bSelectedOnly = o.m_nGraphicRange == 1;
        SEnvelopeDisplay& envelope = second ? display.envelope2L : display.envelope1;
        envelope.bShow = true;
        envelope.bReactions = true;
        return display;
    };

    for (int number : pictures)
    {
        // Picture 1 shows the support values only: no member curve and no quantity scale, so its
        // scale row is empty.
        if (number == 1)
        {
            // The support reactions alone.
            const CString text = PrintText("PR_GR_ALT") + ": " + PrintText("PR_GR_ALFT") + " " +
                                 ReactionComponentList(reactions, texts);
            SDisplayOptions display = baseDisplay();
            SetSupportValues(second ? display.envelope2L : display.envelope1, TakeReactions(reactions));
            if (!place(caption(text, CString()), CString(), display))
                return false;
            continue;
        }
        // A linear search over the ten rows; numbers outside 2 to 11 are skipped without a table.
        const auto it = std::find_if(std::begin(kDiagrams), std::end(kDiagrams),
                                     [number](const SDiagram& d) { return d.number == number; });
        if (it == std::end(kDiagrams))
            continue;
        const SDiagram& d = *it;

        // The largest magnitude comes from the same envelope slots that the curves show, so the
        // scale fits the values drawn.
        const double largest = second ? EnvelopeLargestMagnitude(r2, members, d.slotA, d.slotB, d.everySample)
                                      : EnvelopeLargestMagnitude(r1, members, d.slotA, d.slotB, d.everySample);
        const CTKGrConsts::SAutoScaleMin& eps = graphicConsts.m_aAutoScaleMin;
        double entry = 0.0;
        CString scaleText;
        switch (d.scale)
        {
        case scaleAxial:
            // PrScaleByMode chooses between the automatic and the user's N scale. The printed text
            // shows the reciprocal: a result of 0.5 gives entry 50 and prints 100 / 50 = 2.
            entry = 100.0 * PrScaleByMode(PrAutomaticScale(largest, eps.dEpsAxialForce, 0.01), o.m_nScaleModeN,
                                          o.m_nScaleN, true);
            scaleText = PrScaleText(PrintText("PR_GR_SCNT"), 100.0 / entry);
            break;
        case scaleShear:
            entry = 100.0 * PrScaleByMode(PrAutomaticScale(largest, eps.dEpsShearForce, 0.01), o.m_nScaleModeQ,
                                          o.m_nScaleQ, true);
            scaleText = PrScaleText(PrintText("PR_GR_SCQT"), 100.0 / entry);
            break;
        case scaleMoment:
            // A defined moment scale holds whatever the automatic one would be.
            entry = 100.0 * PrScaleByMode(PrAutomaticScale(largest, eps.dEpsMoment, 0.01), o.m_nScaleModeM,
                                          o.m_nScaleM, false);
            scaleText = PrScaleText(PrintText("PR_GR_SCMT"), 100.0 / entry);
            break;
        case scaleDeformation:
            // Deformations use 10000 and a 1e-4 step where forces use 100 and 0.01. A result of
            // 0.0002 gives entry 2 and prints 10000 / 2 = 5000.
            entry = 10000.0 * PrScaleByMode(PrAutomaticScale(largest, eps.dEpsDeflection, 1e-4),
                                            o.m_nScaleModeDeform, o.m_nScaleDeform, true);
            scaleText = PrScaleText(PrintText("PR_GR_SCDT"), 10000.0 / entry);
            break;
        }
        // Later diagrams of the same kind overwrite the entry, so each picture must be placed
        // before the next diagram sets its scale.
        scales[d.scale] = entry;

        // The caption joins the lead quantity's text and, when there is one, the associated
        // quantity's text after a dash.
        CString text = PrintText("PR_GR_FT") + " " + PrintText(d.lead);
        if (d.associated)
            text += CString(" - ") + PrintText("PR_GR_ZGT") + " " + PrintText(d.associated);
        const CString reaction = reactionPart();
        SDisplayOptions display = baseDisplay();
        SEnvelopeDisplay& envelope = second ? display.envelope2L : display.envelope1;
        // Exactly two curves are drawn, the max and the min of one envelope value; every other
        // member slot stays off.
        envelope.abMember[d.curveMax] = envelope.abMember[d.curveMin] = true;
        envelope.bMinMax = o.m_bSPGrMinMaxLabels != 0;
        // The support values follow the same TakeReactions result as picture 1, so reactions
        // appear on every diagram as well.
        SetSupportValues(envelope, TakeReactions(reactions));
        if (!place(caption(text, reaction), scaleText, display))
            return false;
    }
    // Closes the row of pictures, so the next block starts on a fresh line.
    doc->NewLine();
    return true;
}
