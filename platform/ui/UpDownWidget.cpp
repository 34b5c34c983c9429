/*
 * Turns clicks on two arrow buttons into steps of a clamped position, with the owner's approval
 * and an optional buddy edit kept in sync.
 */
#include "platform/ui/UpDownWidget.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

CUpDownWidget::CUpDownWidget(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* up = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    auto* down = new QToolButton(this);
    down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up, down})
    {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The arrows take no focus, so a click leaves the focus in the buddy edit.
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
    }
    connect(up, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down, &QToolButton::clicked, this, [this] { Step(-1); });
}

void CUpDownWidget::Step(int delta)
{
    // A reversed range (lower > upper) turns the arrows round, as in Windows.
    const int d = lower <= upper ? delta : -delta;
    // A number typed into the buddy is where the step starts from.
    if (auto* edit = qobject_cast<QLineEdit*>(buddy); edit && setBuddyInt)
    {
        bool ok = false;
        const int typed = edit->text().trimmed().toInt(&ok);
        if (ok)
            pos = std::clamp(typed, std::min(lower, upper), std::max(lower, upper));
    }
    // The owner sees the current pos and the direction-corrected delta; true cancels the step and
    // leaves pos unchanged.
    if (askOwner && askOwner(pos, d))
        return;
    SetPos(pos + d);
}

void CUpDownWidget::SetPos(int p)
{
    pos = std::clamp(p, std::min(lower, upper), std::max(lower, upper));
    if (auto* edit = qobject_cast<QLineEdit*>(buddy); edit && setBuddyInt)
        edit->setText(QString::number(pos));
}
