/*
 * Draws the coordinate pictogram, picked by print language, into a fixed logical square on a
 * window-layer context.
 */
#include "print/ui/TKCoordFrame.h"

#include "platform/ui/DC.h"
#include "print/PrintTexts.h"
#include "print/ui/MetaFile.h"
#include "print/ui/PrintDeviceDC.h"

CString CTKCoordFrame::PictogramType(const CString& language)
{
    // Any language other than exactly "English", including an empty one, gets "#456".
    return CString(language == CString("English") ? "#457" : "#456");
}

void CTKCoordFrame::Draw(IQPrintDC* dc)
{
    if (CDC* cdc = CPrintDeviceDC::CDCOf(dc))
        DrawOn(cdc);
}

void CTKCoordFrame::DrawOn(CDC* dc)
{
    const int saved = dc->SaveDC();
    dc->SetWindowOrg(0, 0);
    // The picture fills a 20000 by 20000 logical square, and the caller's viewport decides where
    // that square lands on the device.
    dc->SetWindowExt(20000, 20000);
    CMetaFile picture;
    const CString language = CPrLangSingleton::GetInstance()->GetLangTable()->GetLanguage();
    if (picture.LoadFromResource(CString("#123"), PictogramType(language)))
        picture.PlayAligned(dc, CRect(0, 0, 20000, 20000), CMetaFile::alignNone);
    dc->RestoreDC(saved);
}
