// The document's command that edits its print options through the sheet.
#include "document/PrintOptionsSheet.h"
#include "document/TKDoc.h"

namespace
{
// Set only through RegisterPrintOptionsSheet; while it is null, EditPrintOptions returns at once
// and nothing is shown.
IQPrintOptionsSheet* g_printOptionsSheet = nullptr;
} // namespace

void RegisterPrintOptionsSheet(IQPrintOptionsSheet* sheet) { g_printOptionsSheet = sheet; }

IQPrintOptionsSheet* GetPrintOptionsSheet() { return g_printOptionsSheet; }

void CTKDoc::EditPrintOptions(int loadCase, int lcGroup, int spGroup)
{
    IQPrintOptionsSheet* sheet = GetPrintOptionsSheet();
    if (sheet == nullptr)
        return;
    SPrintSheetValues values = BuildPrintSheetValues(*this, loadCase, lcGroup, spGroup);
    // Accepted values are applied to the document before the sheet learns the chosen language; a
    // cancelled sheet only updates the views.
    if (sheet->Run(values))
    {
        ApplyPrintSheetValues(*this, values);
        sheet->LanguageChosen(GetPrintOptions().m_strLanguage);
    }
    else
        UpdateAllViews();
}
