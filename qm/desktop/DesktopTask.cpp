/*
 * Builds the connections window over the task's own state, puts it in a captioned frame and relays
 * the state's changed signal.
 */
#include "DesktopTask.h"
#include "sim/SimForms.h"

#include "NetworkConnections.h"


DesktopTask::DesktopTask(const TaskDefinition& task, Check check, QWidget* parent)
    : TaskSimulation(parent), m_task(task), m_check(std::move(check))
{
    setObjectName(QStringLiteral("DesktopTask"));
    m_window = new NetworkConnections(m_state, this);
    SimForms::frameWithCaption(this, m_window);
    connect(&m_state, &NetworkState::changed, this, &TaskSimulation::changed);
}
