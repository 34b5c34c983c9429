#pragma once
// The pictogram of the coordinate system in the printout: a picture among
// the program's resources in a German and an English version (type "#456"
// and "#457", both named "#123"), the English one when the print language
// is exactly "English". It is loaded anew on every draw and fills the
// frame. It draws on the window layer's device contexts (CPrintDeviceDC);
// on any other page context, or when the picture is missing, the frame
// stays blank.

#include "platform/core/String.h"
#include "print/PrFrame.h"

class CDC;

class CTKCoordFrame : public CFrame
{
public:
    // An empty rectangle; the creator sets it before adding the frame.
    CTKCoordFrame() = default;

    void Draw(IQPrintDC* dc) override;
    void DrawOn(CDC* dc);

    // The resource type of the pictogram for a print language.
    static CString PictogramType(const CString& language);
};
