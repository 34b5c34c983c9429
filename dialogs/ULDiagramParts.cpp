#include "dialogs/ULDiagramParts.h"

#include "model/IQMember.h"
#include "model/IQNode.h"
#include "platform/ui/DC.h"

#include <cstring>

// Drawing and listing helpers shared by the ultimate-load diagrams. The frame and axes select
// their own pen (and brush) and put back the previous ones, so the caller's device context keeps
// its objects; the legend leaves the text colour black.
LOGFONT ULLabelFont()
{
    LOGFONT lf;
    lf.lfHeight = 14;
    lf.lfWeight = 100;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfQuality = PROOF_QUALITY;
    lf.lfPitchAndFamily = FF_SWISS;
    std::strncpy(lf.lfFaceName, "Arial", LF_FACESIZE - 1);
    return lf;
}

int ULCountedSteps(const SULRun& run, bool dropOnStability20)
{
    // Example: a run with 5 records in state 10 counts 4; state 20 drops the last record only when
    // the flag is set. The n > 0 guard keeps an empty run at 0.
    int n = run.StepCount();
    if (n > 0 && (run.state == 10 || (dropOnStability20 && run.state == 20)))
        --n;
    return n;
}

void ULDrawDiagramFrame(CDC& dc, int W, int H)
{
    CPen frame(PS_SOLID, 1, kULBlack);
    CBrush white(RGB(255, 255, 255));
    // The pen and brush die with this function: the device context must not
    // keep them selected.
    CPen* oldPen = dc.SelectObject(&frame);
    CBrush* oldBrush = dc.SelectObject(&white);
    dc.Rectangle(0, 0, W, H);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

void ULDrawAxes(CDC& dc, int ox, int oy, int xEnd, int yTop)
{
    CPen black(PS_SOLID, 1, kULBlack);
    CPen* oldPen = dc.SelectObject(&black);
    // The horizontal arrow head is a triangle between xEnd ± 2 with its tip 6 px past xEnd; the
    // vertical one has its base at yTop + 6, where the axis line ends.
    dc.MoveTo(ox, oy);
    dc.LineTo(xEnd, oy);
    dc.LineTo(xEnd, oy + 2);
    dc.LineTo(xEnd + 6, oy);
    dc.LineTo(xEnd, oy - 2);
    dc.LineTo(xEnd, oy);
    dc.MoveTo(ox, yTop);
    dc.LineTo(ox - 2, yTop + 6);
    dc.LineTo(ox + 2, yTop + 6);
    dc.LineTo(ox, yTop);
    dc.MoveTo(ox, yTop + 6);
    dc.LineTo(ox, oy);
    dc.SelectObject(oldPen);
}

void ULDrawOrderLegend(CDC& dc, int x, int secondY, bool first, bool second)
{
    if (first)
    {
        dc.SetTextColor(kULFirstOrderColor);
        dc.TextOut(x, 4, "Theorie 1.Ordnung");
    }
    if (second)
    {
        dc.SetTextColor(kULSecondOrderColor);
        dc.TextOut(x, first ? secondY : 4, "Theorie 2.Ordnung");
    }
    dc.SetTextColor(kULBlack);
}

void ULFillNameBox(CComboBox& box, const SULRun& first, const SULRun& second, bool members, int selection)
{
    // The second order's structure is preferred when that run is present; with no structure the
    // box is left empty.
    IQSystem* system = second.present ? second.ListedSystem() : first.ListedSystem();
    box.ResetContent();
    const int count =
        !system ? 0 : static_cast<int>(members ? system->GetMemberCount() : system->GetNodeCount());
    for (int i = 0; i < count; ++i)
        box.AddString(members ? system->GetMember(i)->GetName() : system->GetNode(i)->GetName());
    box.SetCurSel(selection);
}
