#pragma once
#include "TaskKind.h"

// Shown when task.ini is missing or names a kind this program does not have:
// the task text, a plain note and a "完成" button, so the learner can go on.
class PlainTask : public TaskSimulation {
    Q_OBJECT
public:
    PlainTask(const TaskDefinition& task, QWidget* parent = nullptr);
    bool isDone() const override { return m_done; }

private:
    bool m_done = false;   // "完成" was pressed
};
