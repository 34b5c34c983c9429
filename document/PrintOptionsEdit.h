#pragma once
// Editing the document's print options: what the print sheet shows when it
// opens and what is taken over when the user confirms it, kept apart from
// the sheet's pages so that both halves work (and are tested) without a
// window. Besides, the folder of print settings files that the file dialogs
// start in.
//
// The sheet edits copies: every option value, the load cases of the
// structure with a selection mark each, and the load-case groups followed by
// the superposition groups with a selection mark each. The selections are
// matched by name when the sheet opens, and a group's mark selects only
// elements of its own kind, so a load-case group and a superposition group
// of the same name stay apart.

#include "document/PrintOptions.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <vector>

class CTKDoc;

// Message when the heading text cannot be stored for the next session.
inline constexpr UINT IDS_HEAD_TEXT_NOT_SAVED = 2503;

struct SPrintSheetValues
{
    struct SLoadCase
    {
        CString strName; // "<group> / <load case>"
        int nLCGroup = 0;
        int nLoadCase = 0;
        bool bSelected = false;
    };
    struct SGroup
    {
        CString strName;
        // Load-case groups: their index; superposition groups: the number
        // of load-case groups plus their index.
        int nIndex = 0;
        bool bSelected = false;
    };

    // The pages' copies of every option value; its lists are not used.
    CPrintOptions values;
    std::vector<SLoadCase> loadCases;
    // The element shown as current on the load-case page, -1 for none.
    int nCurrentLoadCase = -1;
    std::vector<SGroup> groups;
    int nLCGroup = -1; // the load-case group the sheet was opened for
    int nSPGroup = -1; // the superposition group the sheet was opened for
    int nLCGroupCount = 0;
};

// What the sheet shows for the item (loadCase, lcGroup, spGroup) the user
// opened it from; -1 means none.
SPrintSheetValues BuildPrintSheetValues(const CTKDoc& doc, int loadCase, int lcGroup, int spGroup);

// The user confirmed the sheet: marks the document modified, stores the
// heading text for the next session (a failure is reported with message
// 2503, the text is used all the same), takes over every value, the print
// language included, and replaces the three selection lists by the selected
// elements. No undo step: the print options are not part of the structure.
void ApplyPrintSheetValues(CTKDoc& doc, const SPrintSheetValues& sheet);

// The folder of print settings files: the machine's setting when there is
// one, else the user's; empty when neither is stored.
CString GetPrintTemplatePath();
// Stores the folder in the machine's settings, or in the user's when the
// machine's cannot be written; nothing is reported when neither can.
void SetPrintTemplatePath(const char* folder);
