/*
 * Draws the page header at fixed coordinates in the frame's logical units, reading document
 * options, page numbers and a replaceable clock at drawing time. Draw reaches a real device
 * context only through CPrintDeviceDC::CDCOf. DrawOn saves the context, draws the box, band texts,
 * margin texts and punch mark, then restores it. The clock lives in a function-local static shared
 * by GetPrintClock and SetPrintClock.
 */
#include "print/ui/PrHdFrame.h"

#include <algorithm>
#include <ctime>

#include "document/PrintOptions.h"
#include "document/TKDoc.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "print/PrDoc.h"
#include "print/PrintTexts.h"
#include "print/ui/PrintDeviceDC.h"

namespace
{
SPrintTime LocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    // tm_year counts from 1900 and tm_mon from zero, hence the adjustments below.
    localtime_r(&now, &tm);
    SPrintTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    return t;
}

PrintClock& ClockSlot()
{
    // A function-local static, so it is initialised on first use.
    static PrintClock clock = LocalTime;
    return clock;
}

CString PrintText(const char* key)
{
    return CPrLangSingleton::GetInstance()->GetLangTable()->GetPrintText(CString(key));
}

BOOL MakeFont(CFont& font, int height, int escapement)
{
    // Escapement and orientation are in tenths of a degree: 900 sets text running upwards, 0 sets
    // it horizontal.
    return font.CreateFont(height, 0, escapement, escapement, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                           OUT_TT_PRECIS, CLIP_CHARACTER_PRECIS, PROOF_QUALITY, FF_SWISS, "Arial");
}
} // namespace

const PrintClock& GetPrintClock()
{
    return ClockSlot();
}

void SetPrintClock(PrintClock clock)
{
    // An empty function restores the local time, so GetPrintClock never hands out an empty clock.
    ClockSlot() = clock ? std::move(clock) : PrintClock(LocalTime);
}

void CPrHdFrame::Draw(IQPrintDC* dc)
{
    if (CDC* cdc = CPrintDeviceDC::CDCOf(dc))
        DrawOn(cdc);
}

void CPrHdFrame::DrawOn(CDC* dc)
{
    const int W = m_nWidth;
    const int H = m_nHeight;

    CPen thick;
    // Failing here returns before SaveDC, leaving the context untouched.
    if (!thick.CreatePen(PS_SOLID, 3, RGB(0, 0, 0)))
        return;
    // Saved before our objects are selected; RestoreDC at the end deselects them before they are
    // destroyed.
    const int saved = dc->SaveDC();
    dc->SelectObject(&thick);

    // The box and the title band: head text on the left, project and
    // component in the middle, page number and date on the right.
    dc->MoveTo(28, 3);
    dc->LineTo(W - 3, 3);
    dc->LineTo(W - 3, H - 3);
    dc->LineTo(28, H - 3);
    dc->LineTo(28, 3);
    dc->MoveTo(728, 3);
    dc->LineTo(728, 123);
    dc->MoveTo(W - 350, 3);
    dc->LineTo(W - 350, 123);
    dc->MoveTo(728, 63);
    dc->LineTo(W - 3, 63);
    dc->MoveTo(28, 123);
    dc->LineTo(W - 3, 123);

    CFont band;
    CFont margin;
    MakeFont(band, 30, 0);
    MakeFont(margin, 20, 900);

    // Without a document the options are null and the project, component, date and head texts stay
    // blank.
    const CPrintOptions* options = m_pDoc ? &m_pDoc->GetPrintOptions() : nullptr;
    CPrDocPg* page = GetPage();
    CPrDoc* doc = page ? page->GetDoc() : nullptr;

    dc->SelectObject(&band);
    dc->SetTextAlign(TA_LEFT);
    dc->TextOut(758, 18, PrintText("PR_HD_PROJEKT") + (options ? options->m_strProject : CString()));
    dc->TextOut(758, 78, PrintText("PR_HD_BAUTEIL") + (options ? options->m_strComponent : CString()));
    dc->TextOut(W - 320, 18, PrintText("PR_HD_SEITE"));

    CString number;
    // The page number prints only when m_nPaging is 0; otherwise an empty string is drawn.
    if (page && options && options->m_nPaging == 0)
        number.Format("%5d", page->GetPageNumber());
    dc->SetTextAlign(TA_RIGHT);
    dc->TextOut(W - 30, 18, number);

    if (options && options->m_nDateTime == 0)
    {
        const SPrintTime now = GetPrintClock()();
        CString date;
        date.Format("%d.%d.%d", now.day, now.month, now.year);
        CString time;
        // For example, 9:07:03 prints as "9:07:03", while the date has no zero padding, so day 5
        // of month 3 prints as "5.3." followed by the year.
        time.Format("%d:%02d:%02d", now.hour, now.minute, now.second);
        dc->SetTextAlign(TA_LEFT);
        dc->TextOut(W - 320, 78, date);
        dc->SetTextAlign(TA_RIGHT);
        dc->TextOut(W - 30, 78, time);
    }

    dc->SelectObject(&margin);
    dc->SetTextAlign(TA_LEFT);
    // At 90 degrees, this text starts at the frame's bottom and runs upwards; the right-aligned
    // path below ends at the top.
    dc->TextOut(0, H - 3, PrintText("PR_HD_COPYRIGHT"));
    CString path = m_pDoc ? m_pDoc->GetPathName() : CString();
    if (page && doc)
        path.AppendFormat("    [%d]", page->GetPageNumber() - doc->GetFirstPageNumber() + 1);
    dc->SetTextAlign(TA_RIGHT);
    dc->TextOut(0, 3, path);

    dc->SelectObject(&band);
    dc->SetTextAlign(TA_LEFT);
    if (options)
    {
        CRect headRect(28, 13, 700, 110);
        dc->DrawText(options->m_strHeadText, &headRect, DT_CENTER | DT_NOCLIP | DT_NOPREFIX);
    }

    // The punch mark at half the sheet's height, from the sheet's edge to
    // 2 mm inside the frame, but at most 10 mm into the sheet.
    if (doc)
    {
        CPen thin(PS_SOLID, 1, RGB(0, 0, 0));
        dc->SelectObject(&thin);
        const int y = doc->GetPhysHeight() / 2 - m_nY;
        // For example, with the frame 150 in, the line runs from -50 to -150; with 50 in, from 20
        // to -50.
        dc->MoveTo(std::min(20, 100 - doc->GetFrameLeft()), y);
        dc->LineTo(-doc->GetFrameLeft(), y);
    }

    // Back to the objects selected before; ours die with this call.
    dc->RestoreDC(saved);
}
