#pragma once
#include "../TaskKind.h"
#include "ChatState.h"

#include <functional>

// A task worked in the simulated instant-messaging client, checked over its state.
class ChatTask : public TaskSimulation {
    Q_OBJECT
public:
    using Check = std::function<bool(const ChatState&, const TaskDefinition&)>;

    ChatTask(const TaskDefinition& task, Check check, QWidget* parent = nullptr);

    bool isDone() const override { return m_check(m_state, m_task); }

private:
    TaskDefinition m_task;
    Check m_check;
    ChatState m_state;
};
