/*
 * Builds the structure section's drawing objects, scales the structure sketch to the space left on
 * the page, writes the structure check text and prints the six structure tables in a fixed order.
 * Every pen and font is made through Handed, which hands it to the print document, so the returned
 * style only holds pointers the document keeps. ComputeSketchLayout first widens a flat extent
 * through WidenSketchExtent, then picks a fitting, standard or defined scale. Callers read `fits`
 * before using the other layout fields.
 */
#include "print/PrStructureSection.h"

#include <algorithm>

#include "model/Geometry.h"
#include "model/IQSystem.h"
#include "print/PrDoc.h"
#include "print/PrStructureTables.h"
#include "print/PrintTexts.h"
#include "results/SystemR1.h"

namespace
{
// Allocates T with the given constructor arguments and passes it to AddGdiObject right away, so
// the caller never owns it and only gets a const pointer back.
template <class T, class... Args>
const T* Handed(CPrDoc& doc, Args&&... args)
{
    auto* object = new T(std::forward<Args>(args)...);
    doc.AddGdiObject(object);
    return object;
}

const CPrFont* Arial(CPrDoc& doc, int height, int weight) { return Handed<CPrFont>(doc, CString("Arial"), height, weight); }

constexpr int kBold = 700;
constexpr int kNormal = 400;
constexpr COLORREF kBlack = 0;
} // namespace

SStructureSectionStyle CreateStructureSectionStyle(CPrDoc& doc)
{
    SStructureSectionStyle style;
    style.sectionPen = Handed<CPrPen>(doc, 0, 2, kBlack);
    style.titleFont = Arial(doc, 40, kBold);
    style.textFont = Arial(doc, 30, kNormal);
    style.tables.titleFont = Arial(doc, 30, kBold);
    style.tables.cellFont = Arial(doc, 25, kNormal);
    style.tables.headingFont = Arial(doc, 25, kBold);
    style.tables.tablePen = Handed<CPrPen>(doc, 0, 2, kBlack);
    style.tables.rowPen = Handed<CPrPen>(doc, 0, 0, kBlack);
    style.captionFont = Arial(doc, 30, kBold);
    style.scaleFont = Arial(doc, 20, kNormal);
    return style;
}

CdRect WidenSketchExtent(const CdRect& extent)
{
    CdRect widened = extent;
    // Normalizes first so that max is never below min before the width and height are tested. For
    // example, a horizontal beam from (0, 0) to (6, 0) has height 0, so its y range becomes -0.5
    // .. 0.5.
    widened.Normalize();
    CdPoint min = widened.GetMin();
    CdPoint max = widened.GetMax();
    if (max.x - min.x <= 1e-5)
    {
        min.x -= 0.5;
        max.x += 0.5;
    }
    if (max.y - min.y <= 1e-5)
    {
        min.y -= 0.5;
        max.y += 0.5;
    }
    return CdRect(min, max);
}

SSketchLayout ComputeSketchLayout(const CdRect& extent, int remainingHeight, int remainingWidth, int scaleMode,
                                  int scaleLength)
{
    SSketchLayout layout;
    layout.extent = WidenSketchExtent(extent);
    // The reserved caption, scale and margin space is taken off first. If nothing is left, the
    // layout returns with `fits` false and only the widened extent set.
    const double h = remainingHeight - kSketchReservedHeight;
    const double w = remainingWidth - kSketchReservedWidth;
    if (h <= 0.0 || w <= 0.0)
        return layout;

    CdPoint size = layout.extent.GetSize();
    // k: 0.1 mm of paper per m of structure.
    const double k = h / w > size.y / size.x ? w / size.x : h / size.y;
    const double fitting = k * 1e-4;
    double s = fitting;
    if (scaleMode == 1)
        s = NiceScale(fitting);
    else if (scaleMode == 2 && scaleLength >= 1)
    {
        // A defined scale larger than the fitting one cannot show the whole extent, so the extent
        // is shrunk about its centre. Example: w 1000 at 1 : 50 shows 1000 / 0.02 / 10000 = 5 m; a
        // 10 m wide structure gives dx = -5, and each side loses 2.5 m. A negative dx never grows
        // the extent, because the min clamps it.
        s = 1.0 / scaleLength;
        if (s > fitting)
        {
            const double dx = std::min(0.0, w / s / 10000.0 - size.x);
            const double dz = std::min(0.0, h / s / 10000.0 - size.y);
            CdPoint max = layout.extent.GetMax();
            CdPoint min = layout.extent.GetMin();
            max.x += dx / 2.0;
            max.y += dz / 2.0;
            min.x -= dx / 2.0;
            min.y -= dz / 2.0;
            layout.extent = CdRect(min, max);
            size = layout.extent.GetSize();
        }
    }
    // This also rejects a NaN scale, so `fits` stays false for anything that is not strictly
    // positive.
    if (!(s > 0.0))
        return layout;

    // scaled turns metres of structure into units of 0.1 mm. The 400 adds the 200-unit margin on
    // both sides. Example: 10 m at s = 0.01 gives drawWidth 1000 and width 1400.
    const double scaled = s * 10000.0;
    layout.fits = true;
    layout.scale = s;
    layout.drawWidth = size.x * scaled;
    layout.drawHeight = size.y * scaled;
    layout.width = static_cast<int>(layout.drawWidth + 400.0);
    layout.height = static_cast<int>(layout.drawHeight + 400.0);
    return layout;
}

CString StructureCheckText(IQSystem* system, const CPrLangTable& texts)
{
    // `system` is dereferenced without a check, so it must not be null. The first number formatted
    // is nodes minus linkages.
    const int nodes = static_cast<int>(system->GetNodeCount());
    const int members = static_cast<int>(system->GetMemberCount());
    const int supports = static_cast<int>(system->GetSupportCount());
    const int linkages = static_cast<int>(system->GetLinkageCount());
    const IQSystemR1* results = system->GetSystemR1();
    CString text;
    // The valid text gets eight integers and the other text five, so each format string in the
    // language table must expect exactly that many arguments in this order.
    if (results != nullptr && results->GetStatus() == 0)
        text.Format(texts.GetPrintText(CString("PR_TXT_SYSBEST_VALID")).GetString(), nodes - linkages, nodes, members,
                    supports, linkages, static_cast<int>(results->GetDofCount()),
                    static_cast<int>(results->GetRestrainedDofCount()), static_cast<int>(results->GetFreeDofCount()));
    else
        text.Format(texts.GetPrintText(CString("PR_TXT_SYSBEST_NOVALID")).GetString(), nodes - linkages, nodes,
                    members, supports, linkages);
    return text + texts.GetPrintText(CString("PR_TXT_SYSBEST1"));
}

void PrintStructureTables(CPrDoc& doc, IQSystem* system, const CPrLangTable& texts, const SBlockTableStyle& style)
{
    // Each table is built and printed before the next one, in this order, with the same style.
    PrintBlockTable(doc, MakeNodeTable(system, texts), style);
    PrintBlockTable(doc, MakeMemberTable(system, texts), style);
    PrintBlockTable(doc, MakeSupportTable(system, texts), style);
    PrintBlockTable(doc, MakeLinkageTable(system, texts), style);
    PrintBlockTable(doc, MakeCrossSectionTable(system, texts), style);
    PrintBlockTable(doc, MakeMaterialTable(system, texts), style);
}
