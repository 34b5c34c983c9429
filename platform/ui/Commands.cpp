#include "platform/ui/Commands.h"

#include "platform/ui/Application.h"
#include "platform/ui/MessagePump.h"

#include <QAction>
#include <QMenu>

void CCommandBinder::Bind(QAction* action, UINT id)
{
    m_actions.emplace_back(action, id);
    // A command that throws is reported here, before the exception would
    // cross the frames of Qt's action and button code.
    QObject::connect(action, &QAction::triggered, action,
                     [this, action, id]
                     { RunReportingHandler(action, false, [&] { m_target->OnCommand(id, 0); }); });
}

void CCommandBinder::WatchMenu(QMenu* menu)
{
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this] { UpdateAll(); });
}

void CCommandBinder::UpdateAll()
{
    for (auto& [action, id] : m_actions)
    {
        if (!action)
            continue;
        CCmdUI ui(id);
        if (!m_target->OnUpdateCommandUI(&ui))
            ui.Enable(m_target->HasCommand(id));
        // While a calculation runs (its progress keeps the window alive) no
        // command is offered: the structure, its options and the open
        // documents stay as the run found them.
        if (IsCalculationRunning())
            ui.Enable(FALSE);
        action->setEnabled(ui.m_enabled);
        action->setCheckable(action->isCheckable() || ui.m_check != 0);
        action->setChecked(ui.m_check != 0);
        if (ui.m_textSet)
            action->setText(ToQString(ui.m_text));
    }
}
