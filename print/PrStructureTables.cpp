/*
 * Describes the six structure tables as SBlockTable values: a title, a row count, columns whose
 * headings come from the language table, and callbacks that format one cell from the system's
 * object at a row index. The callbacks keep the system pointer and read it only when the table is
 * printed, so the system must outlive the table. The support and linkage tables have three
 * restraint columns layered over their basic cellText by SetRestraintColumns, which also sets
 * those cells' alignment and marks spring cells for the table remark. Number formats switch to
 * exponent notation outside 0.1 .. 1e6.
 */
#include "print/PrStructureTables.h"

#include <numbers>

#include "model/CrossSection.h"
#include "model/IQMember.h"
#include "model/IQLinkage.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"
#include "model/IQSystem.h"
#include "model/Material.h"
#include "print/PrintTexts.h"

namespace
{
CString Formatted(const char* format, double value)
{
    CString text;
    text.Format(format, value);
    return text;
}

CString Number(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

// Object IDs print one-based: ID 0 prints as "1". A null object gives an empty cell instead of a
// number.
template <class T>
CString IdNumber(const T* object)
{
    return object == nullptr ? CString() : Number(object->GetID() + 1);
}

CString NodeName(const IQNode* node) { return node == nullptr ? CString() : node->GetName(); }

// Degrees of an angle in radians.
CString Degrees(const char* format, double radians) { return Formatted(format, radians * 180.0 / std::numbers::pi); }

// The restraint of one degree of freedom, as the support and linkage tables
// print it: a word for free and fixed, the stiffness for a spring.
struct SRestraintCell
{
    SupportRestraintKind kind;
    // Only read when kind is elastic; it is the stiffness printed in place of a word.
    double spring;
};

CString RestraintText(const SRestraintCell& cell, const CString& freeText, const CString& fixedText)
{
    // An elastic restraint prints its stiffness. Fixed prints the fixed word, and every other kind
    // prints the free word.
    if (cell.kind == kRestraintElastic)
        return FormatSpring(cell.spring);
    return cell.kind == kRestraintFixed ? fixedText : freeText;
}

void RestraintAlign(const SRestraintCell& cell, EBlockAlign& align, int& inset)
{
    // Stiffness values sit right-aligned with a 10-unit inset like other numbers, while the free
    // and fixed words are centred.
    align = cell.kind == kRestraintElastic ? EBlockAlign::Right : EBlockAlign::Center;
    inset = cell.kind == kRestraintElastic ? 10 : 0;
}

template <class T>
SRestraintCell RestraintOf(const T* object, int dof)
{
    // Column offset 0 is X, 1 is Z, and any other value is PhiY. cellOf only passes 0 to 2.
    switch (dof)
    {
    case 0: return {object->GetRestraintX(), object->GetSpringX()};
    case 1: return {object->GetRestraintZ(), object->GetSpringZ()};
    default: return {object->GetRestraintPhiY(), object->GetSpringPhiY()};
    }
}

// Columns firstRestraint .. firstRestraint + 2 of a table of T (supports or
// linkages) are restraint cells.
template <class T>
void SetRestraintColumns(SBlockTable& table, std::function<const T*(int)> object, int firstRestraint,
                         const CString& freeText, const CString& fixedText)
{
    // Returns true and fills `cell` only for an existing object and one of the three restraint
    // columns. The three callbacks below share this test.
    auto cellOf = [object, firstRestraint](int i, int column, SRestraintCell& cell) {
        const T* item = object(i);
        if (item == nullptr || column < firstRestraint || column > firstRestraint + 2)
            return false;
        cell = RestraintOf(item, column - firstRestraint);
        return true;
    };
    // The earlier cellText is copied before it is replaced, so columns outside the restraint range
    // still print as before. The table's cellText must therefore be set before this is called.
    const auto previous = table.cellText;
    table.cellText = [cellOf, previous, freeText, fixedText](int i, int column) {
        SRestraintCell cell{};
        return cellOf(i, column, cell) ? RestraintText(cell, freeText, fixedText) : previous(i, column);
    };
    // Outside the restraint columns, align and inset are left as they were passed in.
    table.cellAlign = [cellOf](int i, int column, EBlockAlign& align, int& inset) {
        SRestraintCell cell{};
        if (cellOf(i, column, cell))
            RestraintAlign(cell, align, inset);
    };
    // Only spring cells mark the remark, so free and fixed cells never refer to it.
    table.cellMarksRemark = [cellOf](int i, int column) {
        SRestraintCell cell{};
        return cellOf(i, column, cell) && cell.kind == kRestraintElastic;
    };
}

SBlockColumn Column(const CPrLangTable& texts, const char* key, int width, EBlockAlign align, int inset)
{
    // Builds the column in SBlockColumn's field order: heading, width, alignment, inset.
    return {texts.GetPrintText(CString(key)), width, align, inset};
}
} // namespace

CString FormatTableLength(double length)
{
    // Example: 6.0 prints "6.000" and 0.05 prints "5.0000e-02". Zero and negative lengths also
    // take the exponent form.
    return Formatted(length >= 0.1 && length < 1000000.0 ? "%.3f" : "%.4e", length);
}

SBlockTable MakeNodeTable(IQSystem* system, const CPrLangTable& texts)
{
    SBlockTable table;
    table.title = texts.GetPrintText(CString("PR_TBL_KK_HDL"));
    // cellText is called with row indexes below this count. A missing node gives a row of empty
    // cells.
    table.count = static_cast<int>(system->GetNodeCount());
    table.columns = {Column(texts, "PR_TBL_KK_KT", 150, EBlockAlign::Center, 0),
                     Column(texts, "PR_TBL_KK_XT", 150, EBlockAlign::Right, 10),
                     Column(texts, "PR_TBL_KK_ZT", 150, EBlockAlign::Right, 10)};
    table.cellText = [system](int i, int column) {
        const IQNode* node = system->GetNode(i);
        if (node == nullptr)
            return CString();
        switch (column)
        {
        case 0: return node->GetName();
        case 1: return Formatted("%.3f", node->GetX());
        default: return Formatted("%.3f", node->GetZ());
        }
    };
    return table;
}

SBlockTable MakeMemberTable(IQSystem* system, const CPrLangTable& texts)
{
    SBlockTable table;
    table.title = texts.GetPrintText(CString("PR_TBL_SE_HDL"));
    table.count = static_cast<int>(system->GetMemberCount());
    table.columns = {Column(texts, "PR_TBL_SE_ST", 70, EBlockAlign::Right, 15),
                     Column(texts, "PR_TBL_SE_VT", 70, EBlockAlign::Right, 15),
                     Column(texts, "PR_TBL_SE_NT", 70, EBlockAlign::Right, 15),
                     Column(texts, "PR_TBL_SE_AQT", 80, EBlockAlign::Right, 15),
                     Column(texts, "PR_TBL_SE_EQT", 80, EBlockAlign::Right, 15),
                     Column(texts, "PR_TBL_SE_MT", 70, EBlockAlign::Right, 15),
                     Column(texts, "PR_TBL_SE_TT", 70, EBlockAlign::Right, 10),
                     Column(texts, "PR_TBL_SE_AT", 150, EBlockAlign::Right, 10),
                     Column(texts, "PR_TBL_SE_LT", 150, EBlockAlign::Right, 10)};
    // Columns 3 to 5 print the one-based IDs of the start and end cross-sections and the material.
    // Column 7 is the member angle in degrees. Any index from 8 up prints the length.
    table.cellText = [system](int i, int column) {
        const IQMember* member = system->GetMember(i);
        if (member == nullptr)
            return CString();
        switch (column)
        {
        case 0: return member->GetName();
        case 1: return NodeName(member->GetStartNode());
        case 2: return NodeName(member->GetEndNode());
        case 3: return IdNumber(member->GetStartCrossSection());
        case 4: return IdNumber(member->GetEndCrossSection());
        case 5: return IdNumber(member->GetMaterial());
        case 6: return Number(member->GetPartsNumber());
        case 7: return Formatted("%.2f", member->GetAlphaY() * 180.0 / std::numbers::pi);
        default: return FormatTableLength(member->GetLength());
        }
    };
    return table;
}

// Springs use the same limits as lengths with four mantissa digits. Section values use three, so
// 0.00012 prints "1.200e-04".
CString FormatSpring(double value) { return Formatted(value >= 0.1 && value < 1000000.0 ? "%.3f" : "%.4e", value); }

CString FormatSectionValue(double value) { return Formatted(value >= 0.1 && value < 1000000.0 ? "%.3f" : "%.3e", value); }

SBlockTable MakeSupportTable(IQSystem* system, const CPrLangTable& texts)
{
    SBlockTable table;
    table.title = texts.GetPrintText(CString("PR_TBL_LA_HDL"));
    table.count = static_cast<int>(system->GetSupportCount());
    // Columns 2 to 4 are replaced by restraint cells (firstRestraint 2), so the default branch of
    // the base cellText only prints for column 5, the support angle.
    table.columns = {Column(texts, "PR_TBL_LA_LT", 100, EBlockAlign::Right, 10),
                     Column(texts, "PR_TBL_LA_KT", 100, EBlockAlign::Right, 10),
                     Column(texts, "PR_TBL_LA_UT", 160, EBlockAlign::Center, 0),
                     Column(texts, "PR_TBL_LA_WT", 160, EBlockAlign::Center, 0),
                     Column(texts, "PR_TBL_LA_PHIT", 160, EBlockAlign::Center, 0),
                     Column(texts, "PR_TBL_LA_AT", 150, EBlockAlign::Right, 10)};
    table.remark = texts.GetPrintText(CString("PR_TBL_LA_ANM"));
    table.cellText = [system](int i, int column) {
        const IQSupport* support = system->GetSupport(i);
        if (support == nullptr)
            return CString();
        switch (column)
        {
        case 0: return support->GetName();
        case 1: return NodeName(support->GetNode());
        default: return Degrees("%.2f", support->GetAlphaY());
        }
    };
    // The explicit return type lets the lambda convert to std::function<const IQSupport*(int)>. T
    // is given explicitly because it cannot be deduced from a lambda.
    SetRestraintColumns<IQSupport>(table, [system](int i) -> const IQSupport* { return system->GetSupport(i); }, 2,
                                   texts.GetPrintText(CString("PR_TBL_LA_FREI")),
                                   texts.GetPrintText(CString("PR_TBL_LA_GESP")));
    return table;
}

SBlockTable MakeLinkageTable(IQSystem* system, const CPrLangTable& texts)
{
    SBlockTable table;
    table.title = texts.GetPrintText(CString("PR_TBL_KO_HDL"));
    table.count = static_cast<int>(system->GetLinkageCount());
    // Column 0 names both nodes, columns 1 to 3 are restraints (firstRestraint 1), and column 4 is
    // the angle.
    table.columns = {Column(texts, "PR_TBL_KO_KT", 200, EBlockAlign::Center, 10),
                     Column(texts, "PR_TBL_KO_UT", 160, EBlockAlign::Center, 0),
                     Column(texts, "PR_TBL_KO_WT", 160, EBlockAlign::Center, 0),
                     Column(texts, "PR_TBL_KO_PHIT", 160, EBlockAlign::Center, 0),
                     Column(texts, "PR_TBL_KO_AT", 150, EBlockAlign::Right, 10)};
    table.remark = texts.GetPrintText(CString("PR_TBL_KO_ANM"));
    table.cellText = [system](int i, int column) {
        const IQLinkage* linkage = system->GetLinkage(i);
        if (linkage == nullptr)
            return CString();
        if (column == 0)
            return NodeName(linkage->GetNode0()) + CString(" - ") + NodeName(linkage->GetNode1());
        return Degrees("%.2f", linkage->GetAlphaY());
    };
    SetRestraintColumns<IQLinkage>(table, [system](int i) -> const IQLinkage* { return system->GetLinkage(i); }, 1,
                                   texts.GetPrintText(CString("PR_TBL_KO_FREI")),
                                   texts.GetPrintText(CString("PR_TBL_KO_GESP")));
    return table;
}

SBlockTable MakeCrossSectionTable(IQSystem* system, const CPrLangTable& texts)
{
    SBlockTable table;
    table.title = texts.GetPrintText(CString("PR_TBL_QU_HDL"));
    table.count = static_cast<int>(system->GetCrossSectionCount());
    table.columns = {Column(texts, "PR_TBL_QU_QT", 100, EBlockAlign::Right, 30),
                     Column(texts, "PR_TBL_QU_AT", 160, EBlockAlign::Right, 10),
                     Column(texts, "PR_TBL_QU_IT", 160, EBlockAlign::Right, 10),
                     Column(texts, "PR_TBL_QU_ALT", 110, EBlockAlign::Right, 10),
                     Column(texts, "PR_TBL_QU_BT", 400, EBlockAlign::Left, 10)};
    table.cellText = [system](int i, int column) {
        const IQCrossSection* section = system->GetCrossSection(i);
        if (section == nullptr)
            return CString();
        switch (column)
        {
        case 0: return Number(section->GetID() + 1);
        case 1: return FormatSectionValue(section->GetA());
        case 2: return FormatSectionValue(section->GetIy());
        // Cross-section angles print in whole degrees.
        case 3: return Degrees("%.0f", section->GetAngle());
        // Profile class and name are joined without a separator.
        default: return section->GetProfileClass() + section->GetProfileName();
        }
    };
    return table;
}

SBlockTable MakeMaterialTable(IQSystem* system, const CPrLangTable& texts)
{
    SBlockTable table;
    table.title = texts.GetPrintText(CString("PR_TBL_MA_HDL"));
    table.count = static_cast<int>(system->GetMaterialCount());
    // Columns 1 to 4 print in exponent form with three mantissa digits whatever their size.
    // Columns 5 and 6 join two texts with a space.
    table.columns = {Column(texts, "PR_TBL_MA_MT", 100, EBlockAlign::Right, 30),
                     Column(texts, "PR_TBL_MA_ET", 200, EBlockAlign::Right, 10),
                     Column(texts, "PR_TBL_MA_GT", 200, EBlockAlign::Right, 10),
                     Column(texts, "PR_TBL_MA_ALFAT", 150, EBlockAlign::Right, 10),
                     Column(texts, "PR_TBL_MA_GAMT", 200, EBlockAlign::Right, 10),
                     Column(texts, "PR_TBL_MA_NT", 250, EBlockAlign::Left, 10),
                     Column(texts, "PR_TBL_MA_BT", 500, EBlockAlign::Left, 10)};
    table.cellText = [system](int i, int column) {
        const IQMaterial* material = system->GetMaterial(i);
        if (material == nullptr)
            return CString();
        switch (column)
        {
        case 0: return Number(material->GetID() + 1);
        case 1: return Formatted("%.3e", material->GetE());
        case 2: return Formatted("%.3e", material->GetG());
        case 3: return Formatted("%.3e", material->GetAlphaT());
        case 4: return Formatted("%.3e", material->GetGamma());
        case 5: return material->GetNormClass() + CString(" ") + material->GetNormName();
        default: return material->GetName() + CString(" ") + material->GetQuality();
        }
    };
    return table;
}
