/*
 * Places the simulated mail client under a caption bar and passes its state's change signal on as
 * the task's own.
 */
#include "MailTask.h"
#include "sim/SimForms.h"

#include "MailClient.h"


MailTask::MailTask(const TaskDefinition& task, Check check, QWidget* parent)
    : TaskSimulation(parent), m_task(task), m_check(std::move(check))
{
    setObjectName(QStringLiteral("MailTask"));
    m_client = new MailClient(m_state, this);
    SimForms::frameWithCaption(this, m_client);
    connect(&m_state, &MailState::changed, this, &TaskSimulation::changed);
}
