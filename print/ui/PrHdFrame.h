#pragma once
// The page header: a box around the whole page area with a title band at
// its top (head text; project and component; page number, date and time)
// and two lines of text running upwards in the left margin (the copyright
// text, and the document's path with the running page index "[n]"). The
// print document draws it on every page before the page's own frames; it
// reads everything at drawing time, so the time printed is that of
// printing the page.
//
// The header draws on the window layer's device contexts (CPrintDeviceDC):
// it needs rotated fonts and aligned text. On any other page context it
// draws nothing.

#include <functional>

#include "print/PrFrame.h"

class CDC;
class CTKDoc;

// A local date and time as the header prints it.
struct SPrintTime
{
    int year = 0;
    int month = 1; // 1 to 12
    int day = 1;
    int hour = 0;  // 0 to 23
    int minute = 0;
    int second = 0;
};

using PrintClock = std::function<SPrintTime()>;
// The clock the header reads: the local time unless a test set another. An
// empty function restores the local time.
const PrintClock& GetPrintClock();
void SetPrintClock(PrintClock clock);

class CPrHdFrame : public CFrame
{
public:
    // An empty rectangle; the print document gives it the page area.
    CPrHdFrame() = default;
    explicit CPrHdFrame(CTKDoc* doc) : m_pDoc(doc) {}

    void SetDoc(CTKDoc* doc) { m_pDoc = doc; }
    CTKDoc* GetDoc() const { return m_pDoc; }

    void Draw(IQPrintDC* dc) override;
    // The header in the frame's own coordinates on a mapped context.
    void DrawOn(CDC* dc);

private:
    CTKDoc* m_pDoc = nullptr; // not owned
};
