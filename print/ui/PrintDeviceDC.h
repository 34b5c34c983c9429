#pragma once
// The page model's drawing context over a device context of the window
// layer: printers, PDF writers, the preview and images all draw the pages
// through it. Frames that need more than the page model's few operations
// (graphics recorded with the structure drawing, the header's rotated
// texts) reach the device context itself through GetCDC.
//
// The page model's pens and fonts are descriptions; this class makes the
// matching drawing objects and keeps them for its lifetime, one per
// distinct description, so that they outlive their selection.

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "print/PrintDevice.h"

class CPrintDeviceDC : public IQPrintDC
{
public:
    // The context is not owned and must outlive this object. Its mapping
    // mode becomes MM_ANISOTROPIC, as every frame maps its own window.
    explicit CPrintDeviceDC(CDC* dc);
    ~CPrintDeviceDC() override;
    CPrintDeviceDC(const CPrintDeviceDC&) = delete;
    CPrintDeviceDC& operator=(const CPrintDeviceDC&) = delete;

    CDC* GetCDC() const { return m_pDC; }

    int GetDeviceCaps(int index) const override;
    bool GetPrintingOffset(int& x, int& y) const override;
    bool GetPhysPageSize(int& width, int& height) const override;

    void SetWindowOrg(int x, int y) override;
    void SetWindowExt(int cx, int cy) override;
    void SetViewportOrg(int x, int y) override;
    void SetViewportExt(int cx, int cy) override;
    void SetBkTransparent(bool transparent) override;

    int SaveDC() override;
    void RestoreDC(int level) override;

    const CPrPen* SelectPen(const CPrPen* pen) override;
    const CPrFont* SelectFont(const CPrFont* font) override;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void DrawText(const CString& text, int left, int top, int right, int bottom, UINT format) override;

    // The page model's context behind `dc` when it is one of these, else null.
    static CDC* CDCOf(IQPrintDC* dc);

private:
    CPen* PenFor(const CPrPen& pen);
    CFont* FontFor(const CPrFont& font);

    struct SSelection
    {
        int level;
        const CPrPen* pen;
        const CPrFont* font;
    };

    CDC* m_pDC;
    const CPrPen* m_pPen = nullptr;
    const CPrFont* m_pFont = nullptr;
    std::vector<SSelection> m_saved;
    std::map<std::tuple<int, int, COLORREF>, std::unique_ptr<CPen>> m_pens;
    std::map<std::tuple<std::string, int, int, bool>, std::unique_ptr<CFont>> m_fonts;
};
