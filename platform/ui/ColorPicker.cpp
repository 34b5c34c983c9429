/*
 * Connects a dialog's push button to the colour dialog. SubclassDlgItem finds the button, hooks
 * its clicked signal to Choose and paints it. A confirmed choice stores the colour, repaints the
 * button through a style sheet and posts WM_CPN_SELENDOK to the parent. The button is held by a
 * QPointer, so repainting and notifying stop once it is gone.
 */
#include "platform/ui/ColorPicker.h"

#include "platform/core/UiServices.h"

#include <QAbstractButton>
#include <QColor>

namespace
{
QString ColorName(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c)).name();
}
} // namespace

CColorPickerButton::~CColorPickerButton()
{
    // The clicked lambda captures this, so the connection must end with the object.
    QObject::disconnect(m_clicked);
}

BOOL CColorPickerButton::SubclassDlgItem(int id, CWnd* parent)
{
    CWnd* control = parent ? parent->GetDlgItem(id) : nullptr;
    auto* button = control ? qobject_cast<QAbstractButton*>(control->GetWidget()) : nullptr;
    if (!button)
        return FALSE;
    // Dropping the earlier connection keeps a second call from running Choose twice per click.
    QObject::disconnect(m_clicked);
    m_button = button;
    m_id = id;
    m_clicked = QObject::connect(button, &QAbstractButton::clicked, button, [this] { Choose(); });
    UpdateFace();
    return TRUE;
}

void CColorPickerButton::SetColor(COLORREF color)
{
    m_color = color;
    UpdateFace();
}

void CColorPickerButton::SetTextColor(COLORREF color)
{
    m_textColor = color;
    UpdateFace();
}

void CColorPickerButton::Choose()
{
    COLORREF color = m_color;
    if (!GetUiServices().ChooseColor(color))
        return;
    SetColor(color);
    if (!m_button)
        return;
    if (CWnd* parent = CWnd::FromWidget(m_button->parentWidget()))
        parent->SendMessage(WM_CPN_SELENDOK, static_cast<WPARAM>(color), static_cast<LPARAM>(m_id));
}

void CColorPickerButton::UpdateFace()
{
    if (!m_button)
        return;
    m_button->setStyleSheet(QStringLiteral("QAbstractButton { background-color: %1; color: %2; }")
                                .arg(ColorName(m_color), ColorName(m_textColor)));
}
