#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class Connection;
class Query;

// The one procedure by which a form shows a question program inside its host
// panel: close the running program, launch qmti/Internet<th>/qm, wait (paced,
// bounded) until it has written its window id into jc of its sbsti row, then
// embed that window at (0, 0), 900 x 700. Used by the practice player and the
// exam screen; the fields below are the hosting form's.
class QuestionHost : public QObject {
    Q_OBJECT
public:
    // panel: the host panel (Panel2); it is made a native window.
    // connection: the hosting form's own connection to the bank.
    QuestionHost(QWidget* panel, Connection& connection, QObject* parent = nullptr);
    ~QuestionHost() override;

    // Returns true once the program's window is embedded. On failure the
    // learner has been told (notice through the message-box layer), the form
    // is usable again and false is returned; a BankError may also escape.
    bool OpenQuestionProgram(int th);
    // Sends the close request to the running program and waits, bounded, for
    // it to end. Harmless when nothing runs.
    void CloseQuestionProgram();

    int js = 0;                 // th of the question whose program runs or is being opened
    unsigned long hwndnotepad = 0;   // window of the running question program, as read from jc
    unsigned long aa = 0;            // the same window: receives the close request

    QWidget* panel() const { return m_panel; }

    // Publication for the question programs (one-row tables jl and jl1).
    static void publishPracticePosition(Query& query, int x, int y);   // table jl
    static void publishExamPosition(Query& query, int x, int y);       // table jl1
    static void publishInputMethod(Query& query, const QString& name); // table srf

private:
    QPointer<QWidget> m_panel;
    Connection& m_connection;
    bool m_opened = false;      // false until the first opening: that one closes nothing
};
