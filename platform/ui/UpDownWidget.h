#pragma once
// The up-down control behind CSpinButtonCtrl: two arrow buttons that ask
// their owner (UDN_DELTAPOS) before they move a 32-bit position inside a
// range, and that write the position into a buddy edit when one is set.

#include <QWidget>

#include <functional>

class CUpDownWidget : public QWidget
{
public:
    explicit CUpDownWidget(QWidget* parent = nullptr);

    int lower = 0;
    int upper = 100;
    int pos = 0;
    QWidget* buddy = nullptr;
    bool setBuddyInt = true;
    // Returns true when the owner refuses the step.
    std::function<bool(int pos, int delta)> askOwner;

    // One click on the up (+1) or down (-1) arrow.
    void Step(int delta);
    void SetPos(int p);
};
