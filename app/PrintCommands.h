#pragma once
// The print commands of a document window: Print (57607) with the print
// dialog, Print preview (57609), both printing the window's first graphic
// view, and Printer Setup (57606) of the application.

#include "platform/core/Types.h"

class CChildFrame;
class QWidget;

namespace PrintCmd
{
constexpr UINT Print = 57607;
constexpr UINT Preview = 57609;
constexpr UINT Setup = 57606;
} // namespace PrintCmd

// Returns the pages printed (0 on Cancel or with nothing to print).
int PrintDocumentOfFrame(CChildFrame& frame);
void PreviewDocumentOfFrame(CChildFrame& frame);
bool CanPrintFrame(CChildFrame& frame);
