#pragma once
// Frames: rectangles of a printed page that draw themselves. Every position
// and size is in 0.1 mm, y downwards. Before a frame is added to a page its
// x is the gap to the left of it on the current line and its y the offset
// below the line top; the print document turns both into page positions.
// When a frame draws, the context is already mapped so that (0, 0) is its
// top-left corner and (width, height) its bottom-right corner.

#include <memory>
#include <vector>

#include "platform/core/String.h"
#include "platform/core/Types.h"
#include "print/PrintDevice.h"

class CPrDocPg;

class CFrame
{
public:
    CFrame() = default;
    CFrame(int x, int y, int width, int height, CPrDocPg* page = nullptr)
        : m_nX(x), m_nY(y), m_nWidth(width), m_nHeight(height), m_pPage(page)
    {
    }
    CFrame(const CFrame&) = default;
    CFrame& operator=(const CFrame&) = default;
    virtual ~CFrame() = default;

    void SetRect(int x, int y, int width, int height)
    {
        m_nX = x;
        m_nY = y;
        m_nWidth = width;
        m_nHeight = height;
    }
    void SetX(int x) { m_nX = x; }
    void SetY(int y) { m_nY = y; }
    void SetWidth(int width) { m_nWidth = width; }
    void SetHeight(int height) { m_nHeight = height; }
    void SetPage(CPrDocPg* page) { m_pPage = page; }
    int GetX() const { return m_nX; }
    int GetY() const { return m_nY; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    CPrDocPg* GetPage() const { return m_pPage; }

    // Draws in the frame's own coordinates; the context is mapped already.
    virtual void Draw(IQPrintDC* dc) = 0;

protected:
    int m_nX = 0;
    int m_nY = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    CPrDocPg* m_pPage = nullptr;
};

// Up to four edge lines; a null pen leaves its edge out. Pens are not owned.
class CBorderFrame : public CFrame
{
public:
    void SetPens(const CPrPen* left, const CPrPen* top, const CPrPen* right, const CPrPen* bottom)
    {
        m_pLeft = left;
        m_pTop = top;
        m_pRight = right;
        m_pBottom = bottom;
    }
    void Draw(IQPrintDC* dc) override;

private:
    const CPrPen* m_pLeft = nullptr;
    const CPrPen* m_pTop = nullptr;
    const CPrPen* m_pRight = nullptr;
    const CPrPen* m_pBottom = nullptr;
};

// A text drawn with DrawText into the frame's rectangle. The font is not owned.
class CTxtFrame : public CFrame
{
public:
    CTxtFrame() = default;
    CTxtFrame(const CString& text, UINT format, const CPrFont* font) : m_strText(text), m_nFormat(format), m_pFont(font) {}

    void SetText(const CString& text) { m_strText = text; }
    void SetFormat(UINT format) { m_nFormat = format; }
    void SetFont(const CPrFont* font) { m_pFont = font; }
    CString GetText() const { return m_strText; }
    UINT GetFormat() const { return m_nFormat; }
    const CPrFont* GetFont() const { return m_pFont; }
    void Draw(IQPrintDC* dc) override;

private:
    CString m_strText;
    UINT m_nFormat = 0;
    const CPrFont* m_pFont = nullptr;
};

// A boxed text, the cell of every report table. The rectangles of its two
// parts are insets: x and y from the cell's left and top edges, width and
// height from its right and bottom edges. They are placed on the first Draw;
// the text is drawn first and the lines over it.
class CBTxtFrame : public CFrame
{
public:
    CBorderFrame m_border;
    CTxtFrame m_text;

    void Draw(IQPrintDC* dc) override;

private:
    bool m_bLayoutPending = true;
};

// A grid of frames: row heights 50 and column widths 300 at construction.
// The table owns its cells. An index outside the table throws the
// invalid-argument exception and changes nothing.
class CTableFrame : public CFrame
{
public:
    CTableFrame(int rows, int columns);

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nColumns; }
    void SetCell(int row, int column, CFrame* cell);
    CFrame* GetCell(int row, int column) const;
    void SetRowHeight(int row, int height);
    void SetColumnWidth(int column, int width);
    int GetRowHeight(int row) const;
    int GetColumnWidth(int column) const;
    void Draw(IQPrintDC* dc) override;

private:
    void CheckIndex(int row, int column) const;

    int m_nRows;
    int m_nColumns;
    std::vector<std::unique_ptr<CFrame>> m_cells; // row-major
    std::vector<int> m_rowHeights;
    std::vector<int> m_columnWidths;
    bool m_bLayoutPending = true;
};

// A recorded picture: the drawing calls made while it was recorded, with the
// window extent they were made in. Played into a mapped context it is
// stretched onto the frame's rectangle.
class CPrPicture
{
public:
    struct SOp
    {
        enum Kind { WindowOrg, WindowExt, SelectPen, SelectFont, MoveTo, LineTo, Text } kind = MoveTo;
        int a = 0, b = 0, c = 0, d = 0;
        UINT format = 0;
        int object = -1; // index into the picture's pens or fonts, -1 none
        CString text;
    };
    std::vector<SOp> m_ops;
    std::vector<CPrPen> m_pens;
    std::vector<CPrFont> m_fonts;

    void Play(IQPrintDC* dc) const;
};

// A frame showing a picture recorded once, by RecordMetaFile, from the
// virtual DrawGraphic; the picture is fixed from then on and later changes
// of the frame's size stretch it.
class CGrFrame : public CFrame
{
public:
    CGrFrame() : CFrame(0, 0, 1, 1) {}
    CGrFrame(int x, int y, int width, int height) : CFrame(x, y, width, height) {}

    void RecordMetaFile();
    bool HasPicture() const { return m_picture != nullptr; }
    const CPrPicture* GetPicture() const { return m_picture.get(); }
    void Draw(IQPrintDC* dc) override;

protected:
    // Draws the picture in frame coordinates while it is recorded. The base
    // draws a red placeholder: both diagonals joined by the side edges.
    virtual void DrawGraphic(IQPrintDC* dc);

private:
    std::unique_ptr<CPrPicture> m_picture;
};
