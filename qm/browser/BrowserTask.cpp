#include "BrowserTask.h"

#include "InternetBrowser.h"

#include <QLabel>
#include <QVBoxLayout>

BrowserTask::BrowserTask(const TaskDefinition& task, Check check, QWidget* parent)
    : TaskSimulation(parent), m_task(task), m_check(std::move(check))
{
    setObjectName(QStringLiteral("BrowserTask"));
    const QString home = task.value(QStringLiteral("InitialHomePage")).trimmed();
    if (!home.isEmpty())
        m_state.settings.homePage = normalizeAddress(home);
    m_state.settings.historyDays = task.intValue(QStringLiteral("InitialDays"), m_state.settings.historyDays);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("Caption"));
    m_caption->setFixedHeight(26);
    m_caption->setStyleSheet(QStringLiteral(
        "QLabel{color:white;font-weight:bold;padding-left:8px;"
        "background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 #0a246a,stop:1 #3a6ea5);}"));
    layout->addWidget(m_caption);
    m_browser = new InternetBrowser(m_state, this);
    layout->addWidget(m_browser, 1);
    connect(m_browser, &QWidget::windowTitleChanged, m_caption, &QLabel::setText);

    const QString start = task.value(QStringLiteral("StartPage")).trimmed();
    m_browser->navigate(start.isEmpty() ? m_state.settings.homePage : start);
    connect(&m_state, &BrowserState::changed, this, &TaskSimulation::changed);
}
