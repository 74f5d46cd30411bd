#pragma once
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QWidget;

// One step of a task's proof, as written in task.ini:
//   <verb> <name> [<argument>] [ | <caption>]
struct ProofStep {
    QString verb;       // click doubleclick rightclick type choose check key point
    QString name;       // object name, or Parent/Child path; "-" = the focused widget (key)
    QString argument;   // the rest of the line before " | "
    QString caption;    // what the demonstration shows while the step plays
    QString source;     // the line as written, for messages

    static ProofStep parse(const QString& line);
};

// Reads the steps of a section ([Proof] or [NearMiss]) of a task file: keys
// 1, 2, 3 ... until the first missing one.
QList<ProofStep> readProofSteps(const QString& iniPath, const QString& section);

// Plays proof steps on the real widgets of a simulation, one step at a time
// from the event loop, so that a step opening a modal dialog is followed by
// steps inside that dialog. A name is looked up in the active modal dialog
// first, then in the program's visible top-level windows, then in the
// simulation. Object names of widgets and actions address the controls.
//
// Steps are played quickly (tests) or slowly (the demonstration): before a
// step acts the player says where (pointing()), waits pointDelay, acts
// (typing waits keyDelay between keys), then waits stepDelay.
class ProofPlayer : public QObject {
    Q_OBJECT
public:
    ProofPlayer(QWidget* simulation, QList<ProofStep> steps, QObject* parent = nullptr);
    ~ProofPlayer() override;

    void setDelays(int pointMs, int keyMs, int stepMs);
    void start();
    // Stops at the next chance and closes what the steps opened.
    void abort(const QString& why = QStringLiteral("演示已停止"));

    bool isRunning() const { return m_running; }
    bool isFinished() const { return m_finished; }
    bool succeeded() const { return m_finished && m_error.isEmpty(); }
    QString error() const { return m_error; }   // empty after success

    // The widget or action a step's name stands for, or nullptr with a message.
    static QObject* resolve(QWidget* simulation, const QString& name, QString* error);

signals:
    // A step is about to act on the control at that global position.
    void pointing(int index, const QPoint& globalPos, const QString& caption);
    // A type step has just typed its count-th character (1, 2 ...).
    void typed(int index, int count);
    void finished(bool ok, const QString& error);

private:
    void runStep();
    void act(int index);
    void finishCheck();
    void fail(const QString& message);
    void closeOpenedWindows();
    void emitFinishedWhenUnwound();
    bool perform(const ProofStep& step, QString* error);
    void typeText(QWidget* target, const QString& text, int from);
    QPoint globalPointOf(QObject* target, const ProofStep& step) const;

    QPointer<QWidget> m_simulation;
    QList<ProofStep> m_steps;
    int m_next = 0;
    int m_pointMs = 0, m_keyMs = 0, m_stepMs = 0;
    bool m_running = false;
    bool m_finished = false;
    bool m_finishPending = false;
    int m_acting = 0;           // nesting of steps still inside their action (modal runs)
    QString m_error;
    QList<QPointer<QWidget>> m_windowsBefore;   // top-level windows open before the first step
};
