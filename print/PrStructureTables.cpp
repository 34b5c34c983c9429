#include "print/PrStructureTables.h"

#include <numbers>

#include "model/CrossSection.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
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

template <class T>
CString IdNumber(const T* object)
{
    return object == nullptr ? CString() : Number(object->GetID() + 1);
}

CString NodeName(const IQNode* node) { return node == nullptr ? CString() : node->GetName(); }

SBlockColumn Column(const CPrLangTable& texts, const char* key, int width, EBlockAlign align, int inset)
{
    return {texts.GetPrintText(CString(key)), width, align, inset};
}
} // namespace

CString FormatTableLength(double length)
{
    return Formatted(length >= 0.1 && length < 1000000.0 ? "%.3f" : "%.4e", length);
}

SBlockTable MakeNodeTable(IQSystem* system, const CPrLangTable& texts)
{
    SBlockTable table;
    table.title = texts.GetPrintText(CString("PR_TBL_KK_HDL"));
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
        // + 0.0: a horizontal member's angle is -0 and prints as 0.00.
        case 7: return Formatted("%.2f", member->GetAlphaY() * 180.0 / std::numbers::pi + 0.0);
        default: return FormatTableLength(member->GetLength());
        }
    };
    return table;
}
