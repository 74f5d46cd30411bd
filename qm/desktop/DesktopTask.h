#pragma once
#include "../TaskKind.h"
#include "NetworkState.h"

#include <functional>

class NetworkConnections;

// A task worked in the simulated computer's 网络连接 folder, checked over its state.
class DesktopTask : public TaskSimulation {
    Q_OBJECT
public:
    using Check = std::function<bool(const NetworkState&, const TaskDefinition&)>;

    DesktopTask(const TaskDefinition& task, Check check, QWidget* parent = nullptr);

    bool isDone() const override { return m_check(m_state, m_task); }
    NetworkState& state() { return m_state; }
    NetworkConnections* window() const { return m_window; }

private:
    TaskDefinition m_task;
    Check m_check;
    NetworkState m_state;
    NetworkConnections* m_window;
};
