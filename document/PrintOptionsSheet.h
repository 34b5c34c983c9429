#pragma once
// The print property sheet as the document reaches it. The sheet is a window
// of the dialogs layer; the program registers it at start, and
// CTKDoc::EditPrintOptions runs it on the values of document/PrintOptionsEdit.h.

#include "document/PrintOptionsEdit.h"

class IQPrintOptionsSheet
{
public:
    virtual ~IQPrintOptionsSheet() = default;
    // Shows the sheet modally on `sheet`; true when the user confirmed (the
    // values then hold the user's choice), false on Cancel.
    virtual bool Run(SPrintSheetValues& sheet) = 0;
    // After OK, with the confirmed print language: makes it the language of
    // the printout's texts.
    virtual void LanguageChosen(const CString& language) = 0;
};

// The sheet EditPrintOptions runs; null (the default): the command does nothing.
void RegisterPrintOptionsSheet(IQPrintOptionsSheet* sheet);
IQPrintOptionsSheet* GetPrintOptionsSheet();
