/*
 * Builds the chat client over the task's own state and passes the state's changed signal on as the
 * task's.
 */
#include "ChatTask.h"
#include "sim/SimForms.h"

#include "ChatClient.h"


ChatTask::ChatTask(const TaskDefinition& task, Check check, QWidget* parent)
    : TaskSimulation(parent), m_task(task), m_check(std::move(check))
{
    setObjectName(QStringLiteral("ChatTask"));
    SimForms::frameWithCaption(this, new ChatClient(m_state, this));
    connect(&m_state, &ChatState::changed, this, &TaskSimulation::changed);
}
