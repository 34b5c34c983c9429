#pragma once
// Menu items and toolbar buttons as the framework's commands: each QAction is
// bound to a command id; triggering it sends the command to the target
// window (OnCommand(id, 0)), and UpdateAll asks the target's update handlers
// (OnUpdateCommandUI) to enable, check or rename every bound action, as the
// framework does at idle time and when a menu opens. A command the target
// neither updates nor handles (HasCommand) is disabled, and so is every
// command while a calculation runs (IsCalculationRunning).

#include "platform/ui/Wnd.h"

#include <QPointer>

#include <vector>

class QAction;
class QMenu;

class CCommandBinder
{
public:
    explicit CCommandBinder(CWnd* target) : m_target(target) {}
    void Bind(QAction* action, UINT id);
    // Updates the menu's actions each time it opens.
    void WatchMenu(QMenu* menu);
    void UpdateAll();

private:
    CWnd* m_target;
    std::vector<std::pair<QPointer<QAction>, UINT>> m_actions;
};
