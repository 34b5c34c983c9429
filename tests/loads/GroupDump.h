#pragma once
// A text picture of the groups of a structure, for comparing whole states:
// every load-case group (kind, rule, class, combination values, whether a
// superposition group names it) and every superposition group (rule,
// contains flags as the tree shows them, its entries with their factors and
// the positions of the groups they name), then the six design choices.
//
// TouchedBy records how a change travels upwards: the groups whose stamps
// the change renewed, each with the position of its last renewal in the
// sequence of renewals, so that both the set and the order are pinned.

#include "loads/LCGEntry.h"
#include "loads/LCGroup.h"
#include "loads/SPGEntry.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/VTimeStamp.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

inline std::string FormatGroupNumber(double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

inline std::string GroupFlags(const IQSPGroup& group)
{
    std::string flags = "[";
    if (group.GetTypeFlag(0))
        flags += 'G';
    if (group.GetTypeFlag(1))
        flags += 'Q';
    if (group.GetTypeFlag(2))
        flags += 'A';
    return flags + "]";
}

inline std::string DumpGroups(const CSystem& sys)
{
    std::string out;
    for (int i = 0; i < static_cast<int>(sys.GetLCGroupCount()); ++i)
    {
        const CLCGroup& g = *sys.GetLCGroupAt(i);
        out += "L" + std::to_string(i) + " \"" + g.GetName()->GetString() + "\" type " + std::to_string(g.GetType()) +
               " rule " + std::to_string(g.GetSuperpositionRule()) + " kled " + std::to_string(g.GetKLED()) +
               " psi " + FormatGroupNumber(g.GetPsi0()) + " " + FormatGroupNumber(g.GetPsi1()) + " " +
               FormatGroupNumber(g.GetPsi2()) + (g.IsReferenced() ? " referenced" : "") + "\n";
    }
    for (int i = 0; i < static_cast<int>(sys.GetSPGroupCount()); ++i)
    {
        const CSPGroup& g = *sys.GetSPGroupAt(i);
        out += "S" + std::to_string(i) + " " + GroupFlags(g) + " \"" + g.GetName()->GetString() + "\" rule " +
               std::to_string(g.GetSuperpositionRule()) + (g.IsReferenced() ? " referenced" : "") + "\n";
        for (int e = 0; e < g.GetLCGEntryCount(); ++e)
        {
            const CLCGEntry& entry = *g.GetLCGEntryPtr(e);
            out += "  L" + std::to_string(sys.FindLCGroup(entry.GetLCGroupPtr())) + " " +
                   FormatGroupNumber(entry.GetFactor1()) + " " + FormatGroupNumber(entry.GetFactor2()) + "\n";
        }
        for (int e = 0; e < g.GetSPGEntryCount(); ++e)
        {
            const CSPGEntry& entry = *g.GetSPGEntryPtr(e);
            out += "  S" + std::to_string(sys.FindSPGroup(entry.GetSPGroupPtr())) + " " +
                   FormatGroupNumber(entry.GetFactor()) + "\n";
        }
    }
    out += "choices " + std::to_string(sys.GetSLSCharacteristicNoPermSPG()) + " " +
           std::to_string(sys.GetSLSFrequentSPG()) + " " + std::to_string(sys.GetSLSCharacteristicSPG()) + " " +
           std::to_string(sys.GetSLSQuasiPermanentSPG()) + " " + std::to_string(sys.GetULSTotalSPG()) + " " +
           std::to_string(sys.GetULSEC5TotalSPG()) + "\n";
    return out;
}

inline std::string TouchedBy(const CSystem& sys, const std::function<void()>& change)
{
    std::vector<DWORD> before;
    for (int i = 0; i < static_cast<int>(sys.GetSPGroupCount()); ++i)
        before.push_back(sys.GetSPGroupAt(i)->GetTimeStamp().GetNumber());
    const CVTimeStamp start;
    change();
    std::string out = "touched";
    for (int i = 0; i < static_cast<int>(sys.GetSPGroupCount()); ++i)
    {
        const DWORD now = sys.GetSPGroupAt(i)->GetTimeStamp().GetNumber();
        if (now != before[static_cast<size_t>(i)])
            out += " S" + std::to_string(i) + "@" + std::to_string(now - start.GetNumber());
    }
    return out + "\n";
}
