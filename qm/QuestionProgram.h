#pragma once
#include "LaunchPath.h"
#include "TaskKind.h"
#include "bank/Connection.h"
#include "bank/Query.h"

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <functional>

class Demonstration;
class QuestionWindow;

// The question program's side of the handshake with the trainer, which runs
// entirely through the question bank:
//  - reads its sbsti row (task text, run mode dqwz), srf and the panel
//    position (jl in practice, jl1 in an exam) and shows its window there;
//  - after the first expose writes the window id into jc;
//  - records the result: zt = "已完成" in practice, ks = "1" in an exam;
//  - follows srf and the position with a light poll on its one connection;
//  - on a close request empties jc and ends.
class QuestionProgram : public QObject {
    Q_OBJECT
public:
    static constexpr int kPollMs = 500;
    int pollCount() const { return m_polls; }   // polls made so far (tests wait for one to pass)

    explicit QuestionProgram(const LaunchPath& launch);
    ~QuestionProgram() override;

    // Reads the bank and shows the window. 0 on success, otherwise the exit
    // code the program should end with (a message has gone to stderr).
    int start();

    QuestionWindow* window() const { return m_window; }
    TaskSimulation* simulation() const { return m_sim; }
    Demonstration* demonstration() const { return m_demo; }   // practice with a proof only
    QString registeredId() const { return m_registeredId; }

    // Run after an accepted close request; by default the program ends.
    std::function<void()> finished;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void registerWindow();
    void checkResult();
    void buildSimulation();   // a fresh simulation of the task, replacing the one shown
    void offerDemonstration();   // practice: the "演示" button, once the window is up
    void poll();
    bool onCloseRequest();
    void applyInputMethod();

    bool readOwnRow();                      // false: no row for this th
    void writeOwnColumn(const QString& column, const QString& value);
    QString readSrf();
    QPoint readPosition();

    LaunchPath m_launch;
    Connection m_connection;   // stays open: each open runs the key derivation
    Query m_query;
    QString m_ti;              // task text
    bool m_exam = false;       // dqwz = "2"
    QString m_srf;             // input method last applied
    QPoint m_pos;              // panel position last read
    TaskDefinition m_task;
    const TaskKind* m_kind = nullptr;
    Demonstration* m_demo = nullptr;
    bool m_demoPlaying = false;   // results are not recorded meanwhile
    QuestionWindow* m_window = nullptr;
    TaskSimulation* m_sim = nullptr;
    QTimer m_poll;
    int m_polls = 0;
    bool m_exposed = false;
    QString m_registeredId;    // what this run wrote into jc
    bool m_completed = false;  // practice: zt written
    bool m_right = false;      // exam: ks = "1" written
};
