#pragma once
// The drawing context the page model prints through. The window layer's
// printer and preview contexts implement it; tests implement it by
// recording the calls. Lengths on a frame are logical units that the print
// document maps onto device pixels (mapping mode anisotropic: window origin
// and extent against viewport origin and extent).
//
// Pens and fonts are plain descriptions owned by the print document; the
// implementation creates its own drawing objects from them.

#include <string>

#include "platform/core/Geometry.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

// Format flags of DrawText, passed on unchanged to the implementation.
namespace prdt
{
inline constexpr UINT Left = 0x0000;
inline constexpr UINT Center = 0x0001;
inline constexpr UINT Right = 0x0002;
inline constexpr UINT VCenter = 0x0004;
inline constexpr UINT SingleLine = 0x0020;
inline constexpr UINT NoClip = 0x0100;
// "&" is drawn as it stands, not taken as the mark of an underlined letter:
// for names the user typed.
inline constexpr UINT NoPrefix = 0x0800;
} // namespace prdt

// Device measures the print document reads (the GetDeviceCaps indexes).
namespace prcaps
{
inline constexpr int HorzSize = 4;   // printable width, mm
inline constexpr int VertSize = 6;   // printable height, mm
inline constexpr int HorzRes = 8;    // printable width, pixels
inline constexpr int VertRes = 10;   // printable height, pixels
inline constexpr int NumColors = 24; // colours; -1 or more than 2: a colour device
} // namespace prcaps

// A drawing object handed to the print document (pens and fonts).
class CPrGdiObject
{
public:
    virtual ~CPrGdiObject() = default;
};

class CPrPen : public CPrGdiObject
{
public:
    CPrPen(int style, int width, COLORREF color) : m_nStyle(style), m_nWidth(width), m_color(color) {}
    int m_nStyle; // 0 solid
    int m_nWidth; // logical units; 0 one device pixel
    COLORREF m_color;
};

class CPrFont : public CPrGdiObject
{
public:
    CPrFont(const CString& face, int height, int weight, bool italic = false)
        : m_strFace(face), m_nHeight(height), m_nWeight(weight), m_bItalic(italic)
    {
    }
    CString m_strFace; // "Arial" ...
    int m_nHeight;     // logical units (0.1 mm on a mapped frame)
    int m_nWeight;     // 400 normal, 700 bold
    bool m_bItalic;
};

class IQPrintDC
{
public:
    virtual ~IQPrintDC() = default;

    // Device measures (see prcaps).
    virtual int GetDeviceCaps(int index) const = 0;
    // The printer's offset of its printable area and the physical sheet, in
    // device pixels; false when the device cannot tell.
    virtual bool GetPrintingOffset(int& x, int& y) const = 0;
    virtual bool GetPhysPageSize(int& width, int& height) const = 0;

    // Mapping (anisotropic): window (logical) onto viewport (pixels).
    virtual void SetWindowOrg(int x, int y) = 0;
    virtual void SetWindowExt(int cx, int cy) = 0;
    virtual void SetViewportOrg(int x, int y) = 0;
    virtual void SetViewportExt(int cx, int cy) = 0;
    virtual void SetBkTransparent(bool transparent) = 0;

    virtual int SaveDC() = 0;
    virtual void RestoreDC(int level) = 0;

    // Current pen and font; null selects the context's default.
    virtual const CPrPen* SelectPen(const CPrPen* pen) = 0;
    virtual const CPrFont* SelectFont(const CPrFont* font) = 0;

    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    // Left-aligned top reference, into (left, top, right, bottom).
    virtual void DrawText(const CString& text, int left, int top, int right, int bottom, UINT format) = 0;
};
