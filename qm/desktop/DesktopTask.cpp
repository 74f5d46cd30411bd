#include "DesktopTask.h"

#include "NetworkConnections.h"

#include <QLabel>
#include <QVBoxLayout>

DesktopTask::DesktopTask(const TaskDefinition& task, Check check, QWidget* parent)
    : TaskSimulation(parent), m_task(task), m_check(std::move(check))
{
    setObjectName(QStringLiteral("DesktopTask"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* caption = new QLabel(this);
    caption->setObjectName(QStringLiteral("Caption"));
    caption->setFixedHeight(26);
    caption->setStyleSheet(QStringLiteral(
        "QLabel{color:white;font-weight:bold;padding-left:8px;"
        "background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 #0a246a,stop:1 #3a6ea5);}"));
    layout->addWidget(caption);
    m_window = new NetworkConnections(m_state, this);
    layout->addWidget(m_window, 1);
    caption->setText(m_window->windowTitle());
    connect(&m_state, &NetworkState::changed, this, &TaskSimulation::changed);
}
