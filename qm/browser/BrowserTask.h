#pragma once
#include "../TaskKind.h"
#include "BrowserState.h"

#include <functional>

class InternetBrowser;
class QLabel;

// A task worked in the simulated browser: the browser in a window frame, and
// the kind's check over the browser's state.
class BrowserTask : public TaskSimulation {
    Q_OBJECT
public:
    using Check = std::function<bool(const BrowserState&, const TaskDefinition&)>;

    // task.ini may set the starting point: StartPage, InitialHomePage, InitialDays, Visited (pages
    // opened first, comma-separated), Back (steps back taken at the start), StatusBar (0/1),
    // InitialTextSize (index), LinksBar (0/1).
    BrowserTask(const TaskDefinition& task, Check check, QWidget* parent = nullptr);

    bool isDone() const override { return m_check(m_state, m_task); }
    BrowserState& state() { return m_state; }
    InternetBrowser* browser() const { return m_browser; }

private:
    TaskDefinition m_task;
    Check m_check;
    BrowserState m_state;
    InternetBrowser* m_browser;
    QLabel* m_caption;
};
