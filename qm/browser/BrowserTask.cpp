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
    m_state.statusBarVisible = task.intValue(QStringLiteral("StatusBar"), 1) != 0;
    m_state.textSize = qBound(0, task.intValue(QStringLiteral("InitialTextSize"), m_state.textSize), 4);
    const QString links = task.value(QStringLiteral("LinksBar")).trimmed();
    if (!links.isEmpty())
        m_state.view[QStringLiteral("工具栏/链接")] = links;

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

    // Pages opened before the task starts, so that 后退 and 前进 have somewhere to go.
    for (const QString& page : task.value(QStringLiteral("Visited")).split(QLatin1Char(','), Qt::SkipEmptyParts))
        m_browser->navigate(page.trimmed());
    const QString start = task.value(QStringLiteral("StartPage")).trimmed();
    m_browser->navigate(start.isEmpty() ? m_state.settings.homePage : start);
    for (int back = task.intValue(QStringLiteral("Back"), 0); back > 0; --back)
        m_browser->goBack();
    connect(&m_state, &BrowserState::changed, this, &TaskSimulation::changed);
}
