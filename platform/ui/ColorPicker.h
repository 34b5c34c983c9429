#pragma once
// A push button that shows a colour and lets the user choose another one in
// the colour dialog of the UI services. After a choice it sends its parent
// WM_CPN_SELENDOK (wParam: the colour, lParam: the button's id).

#include "platform/core/Geometry.h"
#include "platform/ui/Wnd.h"

#include <QMetaObject>
#include <QPointer>

inline constexpr UINT WM_CPN_SELENDOK = WM_USER + 1004;

class CColorPickerButton
{
public:
    CColorPickerButton() = default;
    ~CColorPickerButton();
    CColorPickerButton(const CColorPickerButton&) = delete;
    CColorPickerButton& operator=(const CColorPickerButton&) = delete;

    // Takes over the dialog's push button `id`.
    BOOL SubclassDlgItem(int id, CWnd* parent);
    COLORREF GetColor() const { return m_color; }
    void SetColor(COLORREF color);
    // Colour of the button's caption.
    void SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }
    // What a click does: the colour dialog, then the message to the parent.
    void Choose();

private:
    void UpdateFace();

    QPointer<QWidget> m_button;
    QMetaObject::Connection m_clicked;
    int m_id = 0;
    COLORREF m_color = RGB(0, 0, 0);
    COLORREF m_textColor = RGB(0, 0, 0);
};
