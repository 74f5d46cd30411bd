/*
 * Turns a task definition into a starting browser: the settings go into m_state, the browser is
 * built over that state, then the earlier pages, the start page and the steps back are played
 * through it. The order matters, since the browser's constructor reads the status bar, toolbar and
 * text size settings from m_state.
 */
#include "BrowserTask.h"
#include "sim/SimForms.h"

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

    m_browser = new InternetBrowser(m_state, this);
    m_caption = SimForms::frameWithCaption(this, m_browser);

    // Pages opened before the task starts, so that 后退 and 前进 have somewhere to go.
    for (const QString& page : task.value(QStringLiteral("Visited")).split(QLatin1Char(','), Qt::SkipEmptyParts))
        m_browser->navigate(page.trimmed());
    const QString start = task.value(QStringLiteral("StartPage")).trimmed();
    m_browser->navigate(start.isEmpty() ? m_state.settings.homePage : start);
    for (int back = task.intValue(QStringLiteral("Back"), 0); back > 0; --back)
        m_browser->goBack();
    // Connected last, so the page openings and steps back above are not reported as changes made
    // in the task.
    connect(&m_state, &BrowserState::changed, this, &TaskSimulation::changed);
}
