// The report's design blocks of a load case: the members' design protocols,
// cut from a hidden rich edit control into page-sized pieces, and the
// design graphic.

#include <algorithm>
#include <memory>
#include <new>

#include "app/TKGrView.h"
#include "app/TKGrViewPrintCommon.h"
#include "design/din18800/Din18800Protocol.h"
#include "design/din18800/IQDin18800MR1.h"
#include "design/ec3/EC3Utility.h"
#include "design/ec3/IQEC3MR1.h"
#include "design/ec5/EC5Protocol.h"
#include "design/ec5/IQEC5MR1.h"
#include "design/oenb4100/IQOENB4100MR1.h"
#include "design/oenb4100/OENB4100Protocol.h"
#include "design/oenb4700/IQOENB4200Results.h"
#include "design/oenb4700/OENB4200Protocol.h"
#include "dialogs/ProtocolRichEdit.h"
#include "document/PrintOptions.h"
#include "document/TKDoc.h"
#include "loads/IQLoadCase.h"
#include "loads/LCGroup.h"
#include "loads/SPGroup.h"
#include "model/IQMaterial.h"
#include "model/Material.h"
#include "model/IQMember.h"
#include "model/IQOENB4200MProp.h"
#include "model/IQSystem.h"
#include "platform/core/UiServices.h"
#include "platform/ui/RichEdit.h"
#include "print/PrDesignLayout.h"
#include "print/ui/RECtrlFrame.h"
#include "print/ui/TKGrFrames.h"
#include "results/IQResultsR1.h"
#include "results/SPGroupR1.h"

using namespace trabecon_report;

namespace
{
// The design standards whose protocols the report prints.
enum EStandard
{
    // Members whose material is missing or carries any other norm map here and print nothing in
    // the design sections.
    standardNone,
    standardDin18800,   // DIN 18800 and ÖNORM B 4300 share one utility
    standardOENB4100,   // ÖNORM B 4100 timber
    standardOENB4700,   // ÖNORM B 4700 reinforced concrete (first order)
    standardEC3,        // Eurocode 3 steel
    standardEC5         // Eurocode 5 timber
};

// The pair of norm class and norm name decides, each compared in full. OeNORM with B4300 falls
// into the DIN 18800 group, so its protocol comes from the DIN 18800 writer.
EStandard StandardOf(IQMember* member)
{
    const CMaterial* material = member ? member->GetMaterial() : nullptr;
    if (!material)
        return standardNone;
    const CString& cls = material->GetNormClass();
    const CString& name = material->GetNormName();
    if ((cls == CString("DIN") && name == CString("18800")) || (cls == CString("OeNORM") && name == CString("B4300")))
        return standardDin18800;
    if (cls == CString("OeNORM") && name == CString("B4100"))
        return standardOENB4100;
    if (cls == CString("OeNORM") && name == CString("B4700"))
        return standardOENB4700;
    if (cls == CString("Eurocode") && name == CString("EC3"))
        return standardEC3;
    if (cls == CString("Eurocode") && name == CString("EC5"))
        return standardEC5;
    return standardNone;
}

// Tests the same norm pair as standardOENB4700. The graphics use it to decide whether the
// reinforcement pictures are needed.
bool IsConcrete(IQMember* member)
{
    const CMaterial* material = member ? member->GetMaterial() : nullptr;
    return material && material->GetNormClass() == CString("OeNORM") && material->GetNormName() == CString("B4700");
}

// Raises the maxima to the largest longitudinal (either face) and shear
// reinforcement of member i's concrete result; a result that was not
// designed (status other than 0) adds nothing.
void ConcreteMaxima(IQLoadCase& loadCase, IQMember& member, int i, double& longMax, double& shearMax)
{
    // Reads the top and bottom longitudinal maxima and the shear maximum of one result; a null
    // result adds nothing either.
    auto raise = [&](const auto* r) {
        if (!r || r->GetStatus() != 0)
            return;
        longMax = std::max({longMax, r->GetMaxAsTop(), r->GetMaxAsBottom()});
        shearMax = std::max(shearMax, r->GetMaxAsShear());
    };
    // Theory order 1 reads the load case's MR2 result, any other order its MR1 result.
    if (member.GetOENB4200MProp()->GetTheoryOrder() == 1)
        raise(loadCase.GetOENB4200MR2(i));
    else
        raise(loadCase.GetOENB4200MR1(i));
}

// The pieces of what the rich edit control holds.
class CRichEditPieces : public IQPrTextPieces
{
public:
    // Holds references only, so the control and the document must outlive it; the sections build
    // one per protocol right before AddProtocol.
    CRichEditPieces(CRichEditCtrl& ctrl, CPrDoc& doc) : m_ctrl(ctrl), m_doc(doc) {}
    int GetLength() const override { return static_cast<int>(m_ctrl.GetTextLength()); }
    // Builds a frame that prints the control's text from character first in the given box and
    // reports through end where that frame stopped, so the layout can start the next piece there.
    // On allocation failure it returns null and leaves end unchanged.
    CFrame* MakePiece(int x, int y, int width, int height, int first, int& end) override
    {
        CRECtrlFrame* frame = nullptr;
        try
        {
            frame = new CRECtrlFrame(&m_ctrl, x, y, width, height, first, &m_doc);
        }
        catch (const std::bad_alloc&)
        {
            return nullptr;
        }
        end = frame->GetEndChar();
        return frame;
    }

private:
    CRichEditCtrl& m_ctrl;
    CPrDoc& m_doc;
};

// Deletes the control's widget with the section.
struct SHiddenRichEdit
{
    CRichEditCtrl ctrl;
    // Detach hands the widget out of the control so it can be deleted here. Because this runs on
    // every return, the early memory-error exits of the sections also remove the widget.
    ~SHiddenRichEdit() { delete ctrl.Detach(); }
};
} // namespace

bool CTKGrView::PrintDesignSection(IQLoadCase* loadCase)
{
    CWaitCursor wait;
    CPrDoc* doc = ReportDocument(*this);
    // Without a document there is nothing to print into, which is not treated as a failure.
    if (!doc)
        return true;
    // Pen and font are made and handed to the document before the options are read, so they exist
    // even when the section prints nothing. Either allocation failing ends the report with false.
    auto* pen = new (std::nothrow) CPrPen(0, 2, RGB(0, 0, 0));
    if (!pen)
        return ReportMemoryError();
    doc->AddGdiObject(pen);
    auto* font = new (std::nothrow) CPrFont(CString("Arial"), 35, 700, true);
    if (!font)
        return ReportMemoryError();
    doc->AddGdiObject(font);
    const CPrintOptions& o = GetDocument()->GetPrintOptions();
    // With the design text off or no load case, the section is done.
    if (!o.m_bLCDesign || !loadCase)
        return true;

    SHiddenRichEdit edit;
    // The control is a child of the view's widget. It serves only as the buffer each member's
    // protocol is written into before the layout cuts it into pieces.
    edit.ctrl.Create(GetWidget(), 0);

    IQSystem* system = loadCase->GetSystem();
    const int members = system ? static_cast<int>(system->GetMemberCount()) : 0;
    // Text range 1 limits the section to selected members. The counting pass and the main loop use
    // the same filter, so count equals the last value k can reach.
    const bool selectedOnly = o.m_nTextRange == 1;
    int count = 0;
    for (int i = 0; i < members; ++i)
    {
        IQMember* member = system->GetMember(i);
        if (member && (!selectedOnly || member->GetSelected()))
            ++count;
    }

    CPrDesignSectionLayout layout(*doc, font, pen, PrintText("PR_LF_HDL_DEST"));
    // The load case results are fetched at most once, and only when some member has a protocol to
    // write. resultsAsked keeps a null answer from being asked again.
    IQLoadCaseR1* results = nullptr;
    bool resultsAsked = false;
    int k = 0;
    for (int i = 0; i < members; ++i)
    {
        IQMember* member = system->GetMember(i);
        if (!member || (selectedOnly && !member->GetSelected()))
            continue;
        // k counts every member in range, including those skipped below, so AddRule gets the
        // member's position out of count even when earlier members printed nothing.
        ++k;
        const EStandard standard = StandardOf(member);
        if (standard == standardNone)
            continue;
        // Only the result of the member's own standard is looked up; the others stay null, so at
        // most one of the five pointers is set.
        const IQDin18800MR1* din = standard == standardDin18800 ? loadCase->GetDin18800MR1(i) : nullptr;
        const IQOENB4100MR1* timber = standard == standardOENB4100 ? loadCase->GetOENB4100MR1(i) : nullptr;
        IQOENB4200MR1* concrete = standard == standardOENB4700 ? loadCase->GetOENB4200MR1(i) : nullptr;
        const IQEC3MR1* steel = standard == standardEC3 ? loadCase->GetEC3MR1(i) : nullptr;
        const IQEC5MR1* ec5 = standard == standardEC5 ? loadCase->GetEC5MR1(i) : nullptr;
        // With no result for that standard, the member is left out without a rule.
        if (!din && !timber && !concrete && !steel && !ec5)
            continue;
        // The chain ends with concrete because the check above leaves it as the only pointer that
        // can still be set.
        const int status = din      ? din->GetStatus()
                           : timber ? timber->GetStatus()
                           : steel  ? steel->GetStatus()
                           : ec5    ? ec5->GetStatus()
                                    : concrete->GetStatus();
        if (status != 0)
        {
            // A member the design could not treat is named, not left out.
            CString line;
            line.Format(PrintText("PR_LF_DES_STATUS").GetString(), member->GetName(), status);
            if (!layout.AddHeadingOnce() || !layout.AddLine(line, font))
                return ReportMemoryError();
        }
        else
        {
            if (!resultsAsked)
            {
                results = loadCase->GetR1(1.0);
                resultsAsked = true;
            }
            // Without results the protocol writers get a null member result.
            const IQMemberR1* memberResults = results ? results->GetMemberR1(i) : nullptr;
            CRichEditRtfSink sink(edit.ctrl);
            if (din)
            {
                IQDin18800MProp* input = loadCase->GetDin18800MPropAuto(i);
                CDin18800Protocol protocol;
                // The short and long writers take the result, input and member results in
                // different orders; keep each call's own order when changing one.
                if (o.m_bLCDesignShort)
                    protocol.WriteShortLoadCaseProtocol(loadCase->GetName(), member, din, input, memberResults,
                                                        sink);
                else
                    protocol.WriteLoadCaseProtocol(loadCase->GetName(), member, memberResults, din, input, sink);
            }
            else if (concrete)
            {
                // First order, with the member's own design input.
                COENB4200Utility protocol;
                if (o.m_bLCDesignShort)
                    protocol.WriteShortLoadCaseProtocol(loadCase->GetName(), member, memberResults, concrete,
                                                        member->GetOENB4200MProp(), sink);
                else
                    protocol.WriteLoadCaseProtocol(loadCase->GetName(), member, memberResults, concrete,
                                                   member->GetOENB4200MProp(), sink);
            }
            else if (steel)
            {
                IQEC3MProp* input = loadCase->GetEC3MPropAuto(i);
                CEC3Utility protocol;
                if (o.m_bLCDesignShort)
                    protocol.WriteShortLoadCaseProtocol(loadCase->GetName(), member, steel, input, memberResults,
                                                        sink);
                else
                    protocol.WriteLoadCaseProtocol(loadCase->GetName(), member, memberResults, steel, input, sink);
            }
            else if (ec5)
            {
                IQEC5MProp* input = loadCase->GetEC5MPropAuto(i);
                CEC5Protocol protocol;
                if (o.m_bLCDesignShort)
                    protocol.WriteShortLoadCaseProtocol(loadCase->GetName(), member, memberResults, ec5, input, sink);
                else
                    protocol.WriteLoadCaseProtocol(loadCase->GetName(), member, memberResults, ec5, input, sink);
            }
            else
            {
                // Only the timber result can be set when the earlier branches fail.
                IQOENB4100MProp* input = loadCase->GetOENB4100MPropAuto(i);
                COENB4100Protocol protocol;
                if (o.m_bLCDesignShort)
                    protocol.WriteShortLoadCaseProtocol(loadCase->GetName(), member, memberResults, timber, input,
                                                        sink);
                else
                    protocol.WriteLoadCaseProtocol(loadCase->GetName(), member, memberResults, timber, input, sink);
            }
            // The pieces read what the protocol just wrote into the control. AddProtocol places
            // them, and any failure there or in the heading ends the report as out of memory.
            CRichEditPieces pieces(edit.ctrl, *doc);
            if (!layout.AddHeadingOnce() || !layout.AddProtocol(pieces))
                return ReportMemoryError();
        }
        // A rule follows each member that printed a status line or a protocol.
        if (!layout.AddRule(k, count))
            return ReportMemoryError();
    }
    return true;
}

bool CTKGrView::PrintGroupDesignSection(CLCGroup* lcGroup, CSPGroup* spGroup)
{
    CWaitCursor wait;
    CPrDoc* doc = ReportDocument(*this);
    if (!doc)
        return true;
    auto* pen = new (std::nothrow) CPrPen(0, 2, RGB(0, 0, 0));
    if (!pen)
        return ReportMemoryError();
    doc->AddGdiObject(pen);
    auto* font = new (std::nothrow) CPrFont(CString("Arial"), 35, 700, true);
    if (!font)
        return ReportMemoryError();
    doc->AddGdiObject(font);
    const CPrintOptions& o = GetDocument()->GetPrintOptions();
    // Group design text must be on and a group given. When both groups are given, lcGroup is used
    // everywhere below.
    if (!o.m_bSPDesign || (!lcGroup && !spGroup))
        return true;

    // The group's operations, whichever kind it is.
    const CString name = lcGroup ? *lcGroup->GetName() : *spGroup->GetName();
    IQSystem* system = lcGroup ? lcGroup->GetSystem() : spGroup->GetSystem();
    // These lambdas pick the group's accessor on each call, so the loop reads DIN 18800 and EC3
    // results and inputs the same way for either group kind.
    auto designResult = [&](int i) { return lcGroup ? lcGroup->GetDin18800MR1(i) : spGroup->GetDin18800MR1(i); };
    auto designInput = [&](int i) {
        return lcGroup ? lcGroup->GetDin18800MPropAuto(i) : spGroup->GetDin18800MPropAuto(i);
    };
    auto steelResult = [&](int i) -> const IQEC3MR1* {
        return lcGroup ? lcGroup->GetEC3MR1(i) : spGroup->GetEC3MR1(i);
    };
    auto steelInput = [&](int i) -> IQEC3MProp* {
        return lcGroup ? lcGroup->GetEC3MPropAuto(i) : spGroup->GetEC3MPropAuto(i);
    };

    SHiddenRichEdit edit;
    edit.ctrl.Create(GetWidget(), 0);

    const int members = system ? static_cast<int>(system->GetMemberCount()) : 0;
    // Here any nonzero text range limits the group section to selected members.
    const bool selectedOnly = o.m_nTextRange != 0;
    int count = 0;
    for (int i = 0; i < members; ++i)
    {
        IQMember* member = system->GetMember(i);
        if (member && (!selectedOnly || member->GetSelected()))
            ++count;
    }

    CPrDesignSectionLayout layout(*doc, font, pen, PrintText("PR_LF_HDL_DEST"));
    IQSPGroupR1* envelope = nullptr;
    bool envelopeAsked = false;
    int k = 0;
    for (int i = 0; i < members; ++i)
    {
        IQMember* member = system->GetMember(i);
        if (!member || (selectedOnly && !member->GetSelected()))
            continue;
        ++k;
        const EStandard standard = StandardOf(member);
        if (standard == standardNone)
            continue;
        const IQDin18800MR1* result = standard == standardDin18800 ? designResult(i) : nullptr;
        const IQEC3MR1* steel = standard == standardEC3 ? steelResult(i) : nullptr;
        const IQEC5MR1* ec5 = nullptr;
        if (standard == standardEC5)
            ec5 = lcGroup ? lcGroup->GetEC5MR1(i) : spGroup->GetEC5MR1(i);
        const IQOENB4100MR1* timber = nullptr;
        if (standard == standardOENB4100)
            timber = lcGroup ? lcGroup->GetOENB4100MR1(i) : spGroup->GetOENB4100MR1(i);
        // A concrete group keeps a top- and a bottom-governing result; the
        // worse of the two decides.
        IQOENB4200MR1* top = nullptr;
        IQOENB4200MR1* bottom = nullptr;
        // Only concrete members look up the pair, and both must be present for the member to
        // print.
        if (standard == standardOENB4700)
        {
            top = lcGroup ? lcGroup->GetOENB4200MR1(i) : spGroup->GetOENB4200MR1(i);
            bottom = lcGroup ? lcGroup->GetOENB4200MR1B(i) : spGroup->GetOENB4200MR1B(i);
        }
        if (!result && !steel && !ec5 && !timber && (!top || !bottom))
            continue;
        const int status = result   ? result->GetStatus()
                           : steel  ? steel->GetStatus()
                           : ec5    ? ec5->GetStatus()
                           : timber ? timber->GetStatus()
                                    : COENB4200Utility::WorseStatus(top->GetStatus(), bottom->GetStatus());
        if (status != 0)
        {
            // A member the design could not treat is named, not left out.
            CString line;
            line.Format(PrintText("PR_LF_DES_STATUS").GetString(), member->GetName(), status);
            if (!layout.AddHeadingOnce() || !layout.AddLine(line, font))
                return ReportMemoryError();
        }
        else
        {
            if (!envelopeAsked)
            {
                // The group's envelope results are fetched once, on the first member that gets a
                // protocol.
                envelope = lcGroup ? lcGroup->GetR1() : spGroup->GetR1();
                envelopeAsked = true;
            }
            // A member index past the envelope's member count gets null member results instead of
            // a lookup.
            const IQSPMemberR1* memberResults =
                envelope && i < envelope->GetMemberCount() ? envelope->GetSPMemberR1(i) : nullptr;
            CRichEditRtfSink sink(edit.ctrl);
            // A set top implies a set bottom here, since a concrete member with either missing was
            // skipped above. The branch order differs from the load case section, with DIN 18800
            // fourth.
            if (top)
            {
                COENB4200Utility protocol;
                if (o.m_bSPDesignShort)
                    protocol.WriteShortGroupProtocol(name, member, memberResults, top, bottom,
                                                     member->GetOENB4200MProp(), sink);
                else
                    protocol.WriteGroupProtocol(name, member, memberResults, top, bottom, member->GetOENB4200MProp(),
                                                sink);
            }
            else if (steel)
            {
                IQEC3MProp* input = steelInput(i);
                CEC3Utility protocol;
                if (o.m_bSPDesignShort)
                    protocol.WriteShortGroupProtocol(name, member, steel, input, memberResults, sink);
                else
                    protocol.WriteGroupProtocol(name, member, memberResults, steel, input, sink);
            }
            else if (ec5)
            {
                IQEC5MProp* input = lcGroup ? lcGroup->GetEC5MPropAuto(i) : spGroup->GetEC5MPropAuto(i);
                CEC5Protocol protocol;
                if (o.m_bSPDesignShort)
                    protocol.WriteShortGroupProtocol(name, member, memberResults, ec5, input, sink);
                else
                    protocol.WriteGroupProtocol(name, member, memberResults, ec5, input, sink);
            }
            else if (result)
            {
                IQDin18800MProp* input = designInput(i);
                CDin18800Protocol protocol;
                if (o.m_bSPDesignShort)
                    protocol.WriteShortGroupProtocol(name, member, result, input, memberResults, sink);
                else
                    protocol.WriteGroupProtocol(name, member, memberResults, result, input, sink);
            }
            else
            {
                // Only timber remains when none of the other results is set.
                IQOENB4100MProp* input =
                    lcGroup ? lcGroup->GetOENB4100MPropAuto(i) : spGroup->GetOENB4100MPropAuto(i);
                COENB4100Protocol protocol;
                if (o.m_bSPDesignShort)
                    protocol.WriteShortGroupProtocol(name, member, memberResults, timber, input, sink);
                else
                    protocol.WriteGroupProtocol(name, member, memberResults, timber, input, sink);
            }
            CRichEditPieces pieces(edit.ctrl, *doc);
            if (!layout.AddHeadingOnce() || !layout.AddProtocol(pieces))
                return ReportMemoryError();
        }
        if (!layout.AddRule(k, count))
            return ReportMemoryError();
    }
    return true;
}

bool CTKGrView::PrintDesignGraphic(CTKGrConsts* consts, IQLoadCase* loadCase)
{
    CWaitCursor wait;
    CPrDoc* doc = ReportDocument(*this);
    if (!doc)
        return true;
    SGraphicFonts fonts;
    if (!MakeGraphicFonts(*doc, fonts))
        return ReportMemoryError();
    const CPrintOptions& o = GetDocument()->GetPrintOptions();
    // The load case graphic must be on; the design picture itself also needs m_bLCGrDesign below.
    if (!o.m_bLCGraphic || !loadCase)
        return true;

    IQSystem* system = loadCase->GetSystem();
    const int members = system ? static_cast<int>(system->GetMemberCount()) : 0;
    // There is normally one picture. Any concrete member in the graphic range asks for two: one
    // with longitudinal and one with shear reinforcement.
    int pictures = 1;
    for (int i = 0; i < members; ++i)
    {
        IQMember* member = system->GetMember(i);
        if (member && (o.m_nGraphicRange != 1 || member->GetSelected()) && IsConcrete(member))
            pictures = 2;
    }
    const int count = o.m_bLCGrDesign ? pictures : 0;
    if (count == 0)
        return true;

    // The extent comes from the document's system, not the load case's, and follows the graphic
    // range. The layout sizes every picture of this block.
    const SPrGraphicLayout layout = PrLayoutGraphics(GraphicRequest(*this, *doc, count),
                                                     DisplayExtent(*this, &GetDocument()->GetSystem(), o.m_nGraphicRange));
    // A layout with no picture per row fits nothing, which ends the block without error.
    if (layout.perRow == 0)
        return true;

    // Largest reinforcement of the concrete members' designed results, in
    // the theory order each member is designed in; they size the two
    // reinforcement scales.
    double longMax = 0.0;
    double shearMax = 0.0;
    for (int i = 0; i < members; ++i)
    {
        IQMember* member = system->GetMember(i);
        if (!member || (o.m_nGraphicRange == 1 && !member->GetSelected()) || !IsConcrete(member))
            continue;
        ConcreteMaxima(*loadCase, *member, i, longMax, shearMax);
    }
    // Each maximum gives an automatic scale, which PrScaleByMode keeps or replaces by the option's
    // mode and value.
    const double longScale = PrScaleByMode(PrAutomaticScale(longMax, 1e-20, 0.01), o.m_nScaleModeAsl, o.m_nScaleAsl, true);
    const double shearScale =
        PrScaleByMode(PrAutomaticScale(shearMax, 1e-20, 0.01), o.m_nScaleModeAsw, o.m_nScaleAsw, true);
    // The reinforcement scales are stored times 100, and the scale lines pass 100 / scales[5] and
    // 100 / scales[6]. A longScale of 0.5 stores 50 and passes 2.
    const double scales[8] = {-1.0, -1.0, -1.0, -1.0, 0.2, longScale * 100.0, shearScale * 100.0, -1.0};

    // Every design picture shows member names, cross sections and design values; a graphic range
    // of 1 restricts it to the selected members.
    SDisplayOptions base;
    base.bMemberNames = true;
    base.bCrossSections = true;
    base.bSelectedOnly = o.m_nGraphicRange == 1;
    base.bDesign = true;
    base.bDesignValues = true;

    auto caption = [&](const char* key) {
        return PrGraphicCaption(PrintText(key), CString(), o.m_nGraphicRange, PrintText("PR_GR_MARKT"),
                                PrintText("PR_GR_ZOOMT"));
    };
    // One length scale line, from the layout's scale denominator, serves every picture of the
    // block.
    const CString lengthLine = PrScaleText(PrintText("PR_GR_SCLT"), layout.ScaleDenominator());
    // Builds and places picture k; a failed table ends the block with the memory error's false.
    auto place = [&](const std::vector<SGraphicRow>& rows, const SDisplayOptions& opts, int k) {
        CTableFrame* table = BuildGraphicTable(rows, layout, k, fonts, scales, opts, consts, loadCase);
        if (!table)
            return ReportMemoryError();
        PlaceGraphicTable(*doc, table, layout, k);
        return true;
    };

    // With one picture the second scale line is empty, keeping the row order caption, scale,
    // scale, picture.
    if (pictures == 1)
    {
        if (!place({{SGraphicRow::Caption, caption("PR_GR_LFDEST")},
                    {SGraphicRow::Scale, lengthLine},
                    {SGraphicRow::Scale, CString()},
                    {SGraphicRow::Picture, CString()}},
                   base, 1))
            return false;
    }
    else
    {
        // The first of two pictures carries the longitudinal reinforcement and its scale line,
        // under the main caption and a second caption.
        SDisplayOptions longOpts = base;
        longOpts.bLongitudinalReinforcement = true;
        if (!place({{SGraphicRow::Caption, caption("PR_GR_LFDEST")},
                    {SGraphicRow::SubCaption, caption("PR_GR_LFDESLAET")},
                    {SGraphicRow::Scale, lengthLine},
                    {SGraphicRow::Scale, PrScaleText(PrintText("PR_GR_SCASLT"), 100.0 / scales[5])},
                    {SGraphicRow::Picture, CString()}},
                   longOpts, 1))
            return false;
        // The second picture shows shear reinforcement under its own caption. Its trailing Empty
        // row adds a row of the table's default height after the picture.
        SDisplayOptions shearOpts = base;
        shearOpts.bShearReinforcement = true;
        if (!place({{SGraphicRow::Caption, caption("PR_GR_LFDESBUET")},
                    {SGraphicRow::Scale, lengthLine},
                    {SGraphicRow::Scale, PrScaleText(PrintText("PR_GR_SCASBT"), 100.0 / scales[6])},
                    {SGraphicRow::Picture, CString()},
                    {SGraphicRow::Empty, CString()}},
                   shearOpts, 2))
            return false;
    }
    // A new line follows the whole block, after any row end that PlaceGraphicTable already added.
    doc->NewLine();
    return true;
}

bool CTKGrView::PrintGroupDesignGraphic(CTKGrConsts* consts, CLCGroup* lcGroup, CSPGroup* spGroup)
{
    CWaitCursor wait;
    CPrDoc* doc = ReportDocument(*this);
    if (!doc)
        return true;
    SGraphicFonts fonts;
    if (!MakeGraphicFonts(*doc, fonts))
        return ReportMemoryError();
    const CPrintOptions& o = GetDocument()->GetPrintOptions();
    // The group graphic option and a group are required; lcGroup is preferred when both are given.
    if (!o.m_bSPGrDesign || (!lcGroup && !spGroup))
        return true;

    IQSystem* system = lcGroup ? lcGroup->GetSystem() : spGroup->GetSystem();
    const int members = system ? static_cast<int>(system->GetMemberCount()) : 0;
    // Unlike the load case graphic, no separate design-picture switch is read, so the count goes
    // straight to the layout.
    int pictures = 1;
    for (int i = 0; i < members; ++i)
    {
        IQMember* member = system->GetMember(i);
        if (member && (o.m_nGraphicRange != 1 || member->GetSelected()) && IsConcrete(member))
            pictures = 2;
    }

    // The extent is taken from the group's system by the graphic range.
    const SPrGraphicLayout layout =
        PrLayoutGraphics(GraphicRequest(*this, *doc, pictures), DisplayExtent(*this, system, o.m_nGraphicRange));
    if (layout.perRow == 0)
        return true;

    // The concrete design's reinforcement maxima are not available yet: both
    // stay 0 and the reinforcement scales take their automatic values.
    const double longScale = PrScaleByMode(PrAutomaticScale(0.0, 1e-20, 0.01), o.m_nScaleModeAsl, o.m_nScaleAsl, true);
    const double shearScale = PrScaleByMode(PrAutomaticScale(0.0, 1e-20, 0.01), o.m_nScaleModeAsw, o.m_nScaleAsw, true);
    const double scales[8] = {-1.0, -1.0, -1.0, -1.0, 0.2, longScale * 100.0, shearScale * 100.0, -1.0};

    SDisplayOptions base;
    base.bMemberNames = true;
    base.bCrossSections = true;
    base.bSelectedOnly = o.m_nGraphicRange == 1;
    base.bDesign = true;
    base.bDesignValues = true;

    auto caption = [&](const char* key) {
        return PrGraphicCaption(PrintText(key), CString(), o.m_nGraphicRange, PrintText("PR_GR_MARKT"),
                                PrintText("PR_GR_ZOOMT"));
    };
    const CString lengthLine = PrScaleText(PrintText("PR_GR_SCLT"), layout.ScaleDenominator());
    auto place = [&](const std::vector<SGraphicRow>& rows, const SDisplayOptions& opts, int k) {
        // The picture frame depends on the group kind, a load case group frame or the other
        // group's, each spanning the picture row.
        CTableFrame* table = BuildGraphicTable(rows, layout, k, fonts, [&](const CdRect& drawing) -> CFrame* {
            if (lcGroup)
                return new CTKLCGGrFrame(0, 0, layout.width, layout.height + 10, layout.world, drawing, scales, &opts,
                                         consts, lcGroup);
            return new CTKSPGGrFrame(0, 0, layout.width, layout.height + 10, layout.world, drawing, scales, &opts,
                                     consts, spGroup);
        });
        if (!table)
            return ReportMemoryError();
        PlaceGraphicTable(*doc, table, layout, k);
        return true;
    };

    // The row sets and picture numbers match the load case graphic, so both blocks look alike in
    // the report.
    if (pictures == 1)
    {
        if (!place({{SGraphicRow::Caption, caption("PR_GR_LFDEST")},
                    {SGraphicRow::Scale, lengthLine},
                    {SGraphicRow::Scale, CString()},
                    {SGraphicRow::Picture, CString()}},
                   base, 1))
            return false;
    }
    else
    {
        SDisplayOptions longOpts = base;
        longOpts.bLongitudinalReinforcement = true;
        if (!place({{SGraphicRow::Caption, caption("PR_GR_LFDEST")},
                    {SGraphicRow::SubCaption, caption("PR_GR_LFDESLAET")},
                    {SGraphicRow::Scale, lengthLine},
                    {SGraphicRow::Scale, PrScaleText(PrintText("PR_GR_SCASLT"), 100.0 / scales[5])},
                    {SGraphicRow::Picture, CString()}},
                   longOpts, 1))
            return false;
        SDisplayOptions shearOpts = base;
        shearOpts.bShearReinforcement = true;
        if (!place({{SGraphicRow::Caption, caption("PR_GR_LFDESBUET")},
                    {SGraphicRow::Scale, lengthLine},
                    {SGraphicRow::Scale, PrScaleText(PrintText("PR_GR_SCASBT"), 100.0 / scales[6])},
                    {SGraphicRow::Picture, CString()},
                    {SGraphicRow::Empty, CString()}},
                   shearOpts, 2))
            return false;
    }
    doc->NewLine();
    return true;
}
