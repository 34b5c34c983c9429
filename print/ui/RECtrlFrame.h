#pragma once
// One page-sized piece of the contents of a rich edit control, rendered once
// when the frame is built: from a first character as much text as fits into
// the given size. The frame then is as high as the text it holds, and
// GetEndChar is where the next piece starts. The control may change or go
// away afterwards.

#include <memory>

#include "print/PrFrame.h"

class CDC;
class CPrDoc;
class CRecordingBackend;
class CRichEditCtrl;

class CRECtrlFrame : public CFrame
{
public:
    // Renders at once, at the resolution of the print document's device.
    CRECtrlFrame(CRichEditCtrl* control, int x, int y, int width, int height, int firstChar, CPrDoc* doc);
    ~CRECtrlFrame() override;

    int GetStartChar() const { return m_nFirstChar; }
    // The first character that did not fit.
    int GetEndChar() const { return m_nEndChar; }
    const CRecordingBackend* GetRecording() const { return m_picture.get(); }

    void Draw(IQPrintDC* dc) override;
    void DrawOn(CDC* dc);

private:
    std::shared_ptr<CRecordingBackend> m_picture;
    int m_nFirstChar;
    int m_nEndChar;
    int m_nWindowWidth;
    int m_nWindowHeight;
    int m_nViewportWidth = 0;
    int m_nViewportHeight = 0;
};
