#pragma once
// Drawing constants and the logical drawing objects (pen, brush, font) of the
// device context. The numeric values are those of the Windows API, because
// the drawing code stores and combines them (alignment masks, DrawText flags).

#include "platform/core/Geometry.h"

#include <cstring>

// Mapping modes.
constexpr int MM_TEXT = 1;
constexpr int MM_LOMETRIC = 2;
constexpr int MM_ANISOTROPIC = 8;

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_NULL = 5;

// Brush styles.
constexpr int BS_SOLID = 0;
constexpr int BS_NULL = 1;
constexpr int BS_HOLLOW = BS_NULL;

// Raster operations of SetROP2.
constexpr int R2_BLACK = 1;
constexpr int R2_NOT = 6;
constexpr int R2_XORPEN = 7;
constexpr int R2_NOTXORPEN = 10;
constexpr int R2_COPYPEN = 13;
constexpr int R2_WHITE = 16;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Text alignment: horizontal = align & 6, vertical = align & 24.
constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_UPDATECP = 1;
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;

// DrawText flags.
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;
constexpr UINT DT_END_ELLIPSIS = 0x8000;

// Polygon fill modes.
constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;

// Font constants used by the program's LOGFONTs.
constexpr LONG FW_DONTCARE = 0;
constexpr LONG FW_THIN = 100;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;
constexpr LONG FW_EXTRABOLD = 800;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE SYMBOL_CHARSET = 2;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE OUT_TT_PRECIS = 4;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_CHARACTER_PRECIS = 1;
constexpr BYTE CLIP_TT_ALWAYS = 0x20;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE PROOF_QUALITY = 2;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE VARIABLE_PITCH = 2;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_ROMAN = 0x10;

// Device capabilities.
constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int NUMCOLORS = 24;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int PHYSICALWIDTH = 110;
constexpr int PHYSICALHEIGHT = 111;
constexpr int PHYSICALOFFSETX = 112;
constexpr int PHYSICALOFFSETY = 113;

// Stock objects.
constexpr int WHITE_BRUSH = 0;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int DEFAULT_GUI_FONT = 17;

constexpr int LF_FACESIZE = 32;

struct LOGFONT
{
    LONG lfHeight = 0;          // logical units; < 0 character height, > 0 cell height
    LONG lfWidth = 0;           // 0 = the font's own aspect
    LONG lfEscapement = 0;      // 0.1 degree, counter-clockwise as seen on the device
    LONG lfOrientation = 0;
    LONG lfWeight = FW_NORMAL;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = ANSI_CHARSET;
    BYTE lfOutPrecision = OUT_DEFAULT_PRECIS;
    BYTE lfClipPrecision = CLIP_DEFAULT_PRECIS;
    BYTE lfQuality = DEFAULT_QUALITY;
    BYTE lfPitchAndFamily = DEFAULT_PITCH;
    char lfFaceName[LF_FACESIZE] = "Arial";
};

struct LOGPEN
{
    UINT lopnStyle = PS_SOLID;
    CPoint lopnWidth{0, 0};     // x = width in logical units
    COLORREF lopnColor = RGB(0, 0, 0);
};

struct LOGBRUSH
{
    UINT lbStyle = BS_SOLID;
    COLORREF lbColor = RGB(255, 255, 255);
};

// The drawing objects are plain values: selecting one into a device context
// copies its attributes, so an object may go out of scope while selected
// without harm (the context keeps drawing with the copy).
class CGdiObject
{
public:
    virtual ~CGdiObject() = default;
    bool IsCreated() const { return m_created; }
    void DeleteObject() { m_created = false; }

protected:
    bool m_created = false;
};

class CPen : public CGdiObject
{
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    BOOL CreatePen(int style, int width, COLORREF color)
    {
        m_log.lopnStyle = static_cast<UINT>(style);
        m_log.lopnWidth = CPoint(width, 0);
        m_log.lopnColor = color;
        m_created = true;
        return TRUE;
    }
    BOOL CreatePenIndirect(const LOGPEN* lp) { m_log = *lp; m_created = true; return TRUE; }
    const LOGPEN& GetLogPen() const { return m_log; }

private:
    LOGPEN m_log;
};

class CBrush : public CGdiObject
{
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    BOOL CreateSolidBrush(COLORREF color)
    {
        m_log.lbStyle = BS_SOLID;
        m_log.lbColor = color;
        m_created = true;
        return TRUE;
    }
    BOOL CreateBrushIndirect(const LOGBRUSH* lb) { m_log = *lb; m_created = true; return TRUE; }
    const LOGBRUSH& GetLogBrush() const { return m_log; }

private:
    LOGBRUSH m_log;
};

class CFont : public CGdiObject
{
public:
    BOOL CreateFontIndirect(const LOGFONT* lf) { m_log = *lf; m_created = true; return TRUE; }
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight,
                    BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                    BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, const char* faceName)
    {
        LOGFONT lf;
        lf.lfHeight = height;
        lf.lfWidth = width;
        lf.lfEscapement = escapement;
        lf.lfOrientation = orientation;
        lf.lfWeight = weight;
        lf.lfItalic = italic;
        lf.lfUnderline = underline;
        lf.lfStrikeOut = strikeOut;
        lf.lfCharSet = charSet;
        lf.lfOutPrecision = outPrecision;
        lf.lfClipPrecision = clipPrecision;
        lf.lfQuality = quality;
        lf.lfPitchAndFamily = pitchAndFamily;
        std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
        if (faceName)
            std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
        return CreateFontIndirect(&lf);
    }
    const LOGFONT& GetLogFont() const { return m_log; }
    int GetLogFont(LOGFONT* lf) const { *lf = m_log; return static_cast<int>(sizeof(LOGFONT)); }

private:
    LOGFONT m_log;
};
