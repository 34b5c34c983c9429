/*
 * Builds the print sheet's values from the document, writes the confirmed sheet back, and reads or
 * stores the folder of print settings files in the profile. BuildPrintSheetValues copies the
 * options and lists every load case of every load-case group. Each load case gets a selection mark
 * found by name among the stored selections. Load-case groups are listed first, then superposition
 * groups, each marked from its own stored list. ApplyPrintSheetValues reverses this: it takes over
 * every value and rebuilds the three stored lists from the marked elements, using nLCGroupCount to
 * turn a group's position back into a load-case or superposition group index. The folder is looked
 * up in the machine's key first, then the user's, and storing tries the same order.
 */
#include "document/PrintOptionsEdit.h"

#include "document/TKDoc.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "platform/core/Profile.h"
#include "platform/core/UiServices.h"

#include <utility>
#include <vector>

namespace
{
// The machine's and the user's keys differ in path. ReadFolder picks one by hive, and
// SetPrintTemplatePath writes to the same pair.
constexpr const char* kTemplateMachineKey = "Software\\Kelvaro\\Trabecon\\6.0\\";
constexpr const char* kTemplateUserKey = "Software\\Kelvaro\\Trabecon6\\";
constexpr const char* kTemplateValue = "PrintTemplatePath";
// The buffer the folder is read into, terminating zero included.
constexpr int kTemplateBufferSize = 1000;

// A string value that fits the buffer; false when there is none.
bool ReadFolder(ProfileHive hive, CString& folder)
{
    CProfileKey key;
    // A key that cannot be opened counts as no setting.
    if (key.Open(hive, hive == ProfileHive::Machine ? kTemplateMachineKey : kTemplateUserKey) != ERROR_SUCCESS)
        return false;
    DWORD type = REG_NONE;
    // Only string types are read. A value of any other type counts as absent, so the caller falls
    // back to the next hive.
    if (key.QueryValueType(kTemplateValue, type) != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return false;
    return key.QueryStringValue(kTemplateValue, folder, kTemplateBufferSize) == ERROR_SUCCESS;
}
}  // namespace

SPrintSheetValues BuildPrintSheetValues(const CTKDoc& doc, int loadCase, int lcGroup, int spGroup)
{
    const CSystem& sys = doc.GetSystem();
    const CPrintOptions& options = doc.GetPrintOptions();
    SPrintSheetValues sheet;
    // Every option is taken over, then the three lists are emptied. The selections live in
    // loadCases and groups instead, and ApplyPrintSheetValues rebuilds the lists from them.
    sheet.values = options;
    sheet.values.m_listLC.RemoveAll();
    sheet.values.m_listLCG.RemoveAll();
    sheet.values.m_listSP.RemoveAll();

    const int lcgCount = static_cast<int>(sys.GetLCGroupCount());
    // Group and load-case name of each load-case entry.
    std::vector<std::pair<CString, CString>> names;
    // Load cases are listed group by group in structure order. For example, with groups of 1 and 2
    // cases the elements are 0, 1 and 2, and group 1's second case is element 2.
    for (int g = 0; g < lcgCount; ++g)
    {
        const CLCGroup* group = sys.GetLCGroupAt(g);
        for (int c = 0; c < group->GetLoadCaseCount(); ++c)
        {
            // The current element's index is the count so far, taken before its push_back. It
            // stays -1 when (lcGroup, loadCase) names no existing case.
            if (g == lcGroup && c == loadCase)
                sheet.nCurrentLoadCase = static_cast<int>(sheet.loadCases.size());
            const CString& name = group->GetLoadCasePtr(c)->GetName();
            // names runs parallel to sheet.loadCases: names[i] describes loadCases[i]. The
            // matching loop below relies on this.
            names.emplace_back(*group->GetName(), name);
            sheet.loadCases.push_back({CPrintOptions::LoadCaseSelectionName(*group->GetName(), name), g, c, false});
        }
    }
    // Only selected stored entries mark anything. Every element whose group and case names match
    // is marked.
    for (POSITION pos = options.m_listLC.GetHeadPosition(); pos;)
    {
        const CPrintOptions::SLC_INDEX& stored = options.m_listLC.GetNext(pos);
        if (!stored.bSelected)
            continue;
        for (size_t i = 0; i < sheet.loadCases.size(); ++i)
            if (CPrintOptions::IsLoadCaseSelectionName(stored.strName, names[i].first, names[i].second))
            {
                auto& element = sheet.loadCases[i];
                // A match takes the stored indices over the structure's, so the element keeps the
                // numbers saved with the selection.
                element.nLCGroup = stored.nLCGroup;
                element.nLoadCase = stored.nLoadCase;
                element.bSelected = true;
            }
    }

    // Load-case groups fill groups[0, lcgCount) with their own index, and superposition groups
    // follow with lcgCount plus their index. With 2 load-case groups, superposition group 0 gets
    // nIndex 2.
    for (int g = 0; g < lcgCount; ++g)
        sheet.groups.push_back({*sys.GetLCGroupAt(g)->GetName(), g, false});
    const int spgCount = static_cast<int>(sys.GetSPGroupCount());
    for (int g = 0; g < spgCount; ++g)
        sheet.groups.push_back({*sys.GetSPGroupAt(g)->GetName(), lcgCount + g, false});
    sheet.nLCGroup = lcGroup;
    sheet.nSPGroup = spGroup;
    sheet.nLCGroupCount = lcgCount;

    // Groups are matched by name only; the stored index is not consulted here.
    for (POSITION pos = options.m_listLCG.GetHeadPosition(); pos;)
    {
        const CPrintOptions::SLCG_INDEX& stored = options.m_listLCG.GetNext(pos);
        if (stored.bSelected)
            for (int i = 0; i < lcgCount; ++i)
                if (sheet.groups[i].strName == stored.strName)
                    sheet.groups[i].bSelected = true;
    }
    for (POSITION pos = options.m_listSP.GetHeadPosition(); pos;)
    {
        const CPrintOptions::SSP_INDEX& stored = options.m_listSP.GetNext(pos);
        if (stored.bSelected)
            for (size_t i = lcgCount; i < sheet.groups.size(); ++i)
                if (sheet.groups[i].strName == stored.strName)
                    sheet.groups[i].bSelected = true;
    }
    return sheet;
}

void ApplyPrintSheetValues(CTKDoc& doc, const SPrintSheetValues& sheet)
{
    // SetModifiedFlag(true) also records an outside change, so undo and redo cannot clear the
    // modified state afterwards.
    doc.SetModifiedFlag(true);

    // A failure to create the key or store the text only shows the message; all later steps still
    // run.
    CProfileKey key;
    if (key.Create(ProfileHive::User, CPrintOptions::kHeadTextKey) != ERROR_SUCCESS
        || key.SetStringValue(CPrintOptions::kHeadTextValue, sheet.values.m_strHeadText.GetString()) != ERROR_SUCCESS)
        AfxMessageBox(IDS_HEAD_TEXT_NOT_SAVED, MB_OK | MB_ICONERROR);
    // Closed whether or not the store succeeded.
    key.Close();

    CPrintOptions& options = doc.GetPrintOptions();
    // The whole copy also brings over the emptied lists of sheet.values; they are refilled right
    // after.
    options = sheet.values;

    options.m_listLC.RemoveAll();
    // Marked load cases are stored in sheet order, with the indices each element carries.
    for (const auto& element : sheet.loadCases)
        if (element.bSelected)
            options.m_listLC.AddTail({element.strName, element.nLCGroup, element.nLoadCase, true});
    options.m_listLCG.RemoveAll();
    options.m_listSP.RemoveAll();
    for (size_t i = 0; i < sheet.groups.size(); ++i)
    {
        const auto& element = sheet.groups[i];
        if (!element.bSelected)
            continue;
        // Position decides the kind. Below nLCGroupCount, a load-case group keeps nIndex; after
        // it, a superposition group gets nIndex minus the count. With 2 load-case groups, nIndex 3
        // becomes superposition group 1.
        if (static_cast<int>(i) < sheet.nLCGroupCount)
            options.m_listLCG.AddTail({element.strName, element.nIndex, true});
        else
            options.m_listSP.AddTail({element.strName, element.nIndex - sheet.nLCGroupCount, true});
    }
    // Views are refreshed only after all three lists are rebuilt.
    doc.UpdateAllViews();
}

CString GetPrintTemplatePath()
{
    CString folder;
    // The machine's setting wins whenever it is readable, even when the user's also exists.
    if (ReadFolder(ProfileHive::Machine, folder))
        return folder;
    // Cleared before the user's hive is read, so nothing from the failed machine read carries
    // over.
    folder.Empty();
    if (ReadFolder(ProfileHive::User, folder))
        return folder;
    return CString();
}

void SetPrintTemplatePath(const char* folder)
{
    // A null folder stores nothing.
    if (!folder)
        return;
    // When the machine's key is written the function ends. Only if that fails is the user's key
    // written, and that result is not checked.
    if (WriteProfileStringValue(ProfileHive::Machine, kTemplateMachineKey, kTemplateValue, folder) == ERROR_SUCCESS)
        return;
    WriteProfileStringValue(ProfileHive::User, kTemplateUserKey, kTemplateValue, folder);
}
