/*
 * Joins a mail client to a check function: isDone() runs the check on the current state at each
 * call, so a result can turn false again.
 */
#pragma once
#include "../TaskKind.h"
#include "MailState.h"

#include <functional>

class MailClient;
class QLabel;

// A task worked in the simulated mail client, checked over its state.
class MailTask : public TaskSimulation {
    Q_OBJECT
public:
    using Check = std::function<bool(const MailState&, const TaskDefinition&)>;

    MailTask(const TaskDefinition& task, Check check, QWidget* parent = nullptr);

    bool isDone() const override { return m_check(m_state, m_task); }
    MailState& state() { return m_state; }
    MailClient* client() const { return m_client; }

private:
    TaskDefinition m_task;
    // Must hold a callable, since calling an empty std::function throws.
    Check m_check;
    MailState m_state;
    MailClient* m_client;
};
