#pragma once
// The rich edit control: RTF streams in through the framework's EDITSTREAM
// callback contract and is shown through the layer's RTF reader in a
// read-only Qt text view; streaming out gives the RTF that came in (in the
// 7-bit file form, see RtfFileForm), so a saved protocol is the protocol that
// was shown. Text set as plain text streams out as simple RTF.

#include "platform/ui/Wnd.h"

#include <QByteArray>
#include <QTextEdit>

constexpr UINT SF_TEXT = 0x0001;
constexpr UINT SF_RTF = 0x0002;

using EDITSTREAMCALLBACK = DWORD (*)(DWORD_PTR cookie, BYTE* buffer, LONG count, LONG* transferred);

struct EDITSTREAM
{
    DWORD_PTR dwCookie = 0;
    DWORD dwError = 0;
    EDITSTREAMCALLBACK pfnCallback = nullptr;
};

class CDC;

struct CHARRANGE
{
    LONG cpMin = 0;
    LONG cpMax = -1;
};

// EM_FORMATRANGE's arguments: rectangles in twips of the target device.
struct FORMATRANGE
{
    CDC* hdc = nullptr;
    CDC* hdcTarget = nullptr;
    CRect rc;
    CRect rcPage;
    CHARRANGE chrg;
};

// The widget behind CRichEditCtrl; keeps the RTF it was given.
class CRichEditWidget : public QTextEdit
{
public:
    explicit CRichEditWidget(QWidget* parent = nullptr);
    QByteArray rtf;             // empty when the content did not come as RTF
    QString readError;          // why the last RTF could not be read in full
};

class CRichEditCtrl : public CWnd
{
public:
    using CWnd::CWnd;
    // Creates a free-standing control (not from a dialog template).
    BOOL Create(QWidget* parent, UINT id);
    // Replaces the content with what the callback hands out until it
    // transfers 0 bytes or returns non-zero (then in dwError). Returns the
    // number of bytes read.
    LONG StreamIn(UINT format, EDITSTREAM& es);
    // Hands the content to the callback in pieces until done or the callback
    // returns non-zero (then in dwError). Returns the number of bytes taken.
    LONG StreamOut(UINT format, EDITSTREAM& es);
    CString GetPlainText() const;
    // Number of characters (GTL_PRECISE).
    LONG GetTextLength() const;
    // Lays out the characters from chrg.cpMin into fr->rc (twips of the
    // device of fr->hdc); shrinks fr->rc.bottom to the height used and
    // returns the first character that did not fit (the length when all
    // did). At least one line is placed, so a caller's page loop always
    // advances. With `display` the range is drawn into fr->hdc at once,
    // otherwise DisplayBand draws it. A null `fr` clears the kept layout.
    LONG FormatRange(FORMATRANGE* fr, BOOL display = TRUE);
    BOOL DisplayBand(const CRect& rcTwips);
    void SetReadOnly(BOOL readOnly = TRUE);

private:
    CRichEditWidget* Widget() const;
};
