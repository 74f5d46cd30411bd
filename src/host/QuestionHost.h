#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class Connection;
class Query;
class QEventLoop;
class QProcess;

// The one procedure by which a form shows a question program inside its host
// panel: close the running program, launch qmti/Internet<th>/qm, wait (paced,
// bounded) until it has written its window id into jc of its sbsti row, then
// embed that window at (0, 0), 900 x 700. Used by the practice player and the
// exam screen; the fields below are the hosting form's.
//
// The hosting form keeps its idle flag (dd). Hold it with IdleGuard in every
// handler that opens a question, so that it returns to Idle however the
// handler ends: a failed opening (false), a BankError from the bank, anything
// else:
//
//     QuestionHost::IdleGuard idle(idleFlag);
//     if (!idle)
//         return;               // an opening is in progress: ignore the click
//     ...
//     host->openQuestionProgram(currentTh);   // may return false or throw
class QuestionHost : public QObject {
    Q_OBJECT
public:
    // panel: the host panel (Panel2); it is made a native window. Its native
    // window must stay while a program is embedded: re-parenting the form then
    // would destroy the question window with it.
    // connection: the hosting form's own connection to the bank.
    QuestionHost(QWidget* panel, Connection& connection, QObject* parent = nullptr);
    ~QuestionHost() override;   // ends a program still running, boundedly

    // Closes the running program (as closeQuestionProgram, its end awaited
    // while the next one starts) and opens the program of th.
    // Returns true once the program's window is embedded. On failure the
    // learner has been told (notice through the message-box layer), the launched
    // program has been ended, the form is usable again and false is returned;
    // a BankError may also escape (the program is ended first).
    // The wait keeps the form painting but holds back user input; it ends after
    // Settings::questionOpenTimeoutSeconds(), or at once when the program exits
    // or registers something that is not a window id.
    bool openQuestionProgram(int th);
    // Sends the close request to the running program and waits, bounded, for
    // it to end; a program still alive after 3 s is killed and its jc emptied.
    // Harmless when nothing runs.
    void closeQuestionProgram();

    int currentTh = 0;               // js: th of the question whose program runs or is being opened
    unsigned long programWindow = 0;  // hwndnotepad: window of the running question program, as read from jc
    unsigned long closeWindow = 0;    // aa: the same window, which receives the close request

    QWidget* panel() const { return m_panel; }
    bool running() const;            // a program launched here has not ended yet
    qint64 processId() const;        // of that program, 0 when none

    // Publication for the question programs (one-row tables jl and jl1).
    static void publishPracticePosition(Query& query, int x, int y);   // table jl
    static void publishExamPosition(Query& query, int x, int y);       // table jl1
    static void publishInputMethod(Query& query, const QString& name); // table srf

    // Input-method choice of the two hosting sides.
    enum class InputMethodRule {
        Practice,   // drop-down "英文输入法" + installed; writes srf only with an input method installed
        Exam,       // menu "英文" + installed; activates the choice; always writes srf
    };
    static QString englishItem(InputMethodRule rule);   // "英文输入法" or "英文"
    static QStringList inputMethodItems(InputMethodRule rule);   // English item first, then the installed ones
    // Applies the choice of item name through query (its form's): returns the
    // name recorded in srf, or an empty text when nothing was written.
    static QString chooseInputMethod(InputMethodRule rule, Query& query, const QString& name);

    // A hosting form's idle flag (dd): handlers that open a question do
    // nothing unless it is Idle, and hold it at Busy while they run.
    enum class IdleFlag { Busy = 0, Idle = 1 };
    // Keeps a form's idle flag Busy while a handler runs and sets it back to
    // Idle when the handler ends, whichever way. Converts to false (and
    // changes nothing) when the flag was not Idle on entry.
    class IdleGuard {
    public:
        explicit IdleGuard(IdleFlag& flag) : m_flag(flag), m_entered(flag == IdleFlag::Idle)
        {
            if (m_entered)
                m_flag = IdleFlag::Busy;
        }
        ~IdleGuard()
        {
            if (m_entered)
                m_flag = IdleFlag::Idle;
        }
        IdleGuard(const IdleGuard&) = delete;
        IdleGuard& operator=(const IdleGuard&) = delete;
        explicit operator bool() const { return m_entered; }
    private:
        IdleFlag& m_flag;
        bool m_entered;
    };

    // Figures of the last opening (benchmarks and tests).
    struct OpenTiming {
        qint64 launchToEmbeddedUs = 0;   // process start to window embedded
        qint64 waitWallUs = 0;           // time spent waiting for jc
        qint64 waitCpuUs = 0;            // CPU time of this process meanwhile
        int attempts = 0;                // reads of jc after the first one
    };
    const OpenTiming& lastTiming() const { return m_timing; }

    static constexpr int kWindowWidth = 900;
    static constexpr int kWindowHeight = 700;
    static constexpr int kPollMs = 10;           // pace of the reads of jc
    static constexpr int kCloseWaitMs = 3000;    // a closed program has this long to end

private:
    enum class WaitResult { Pending, Registered, Garbage, Missing, Exited, TimedOut };
    bool waitForQuestionWindow();
    WaitResult readWindow(Query& query, bool firstRead);
    bool embedWindow(unsigned long window);
    // A program asked to close: its process (taken from m_process), its
    // question and its window.
    struct Closing {
        QProcess* process = nullptr;
        int th = 0;
        unsigned long window = 0;
    };
    Closing requestClose();               // release the panel, send the close request
    void awaitClosed(const Closing& closing);   // bounded wait; kill, empty jc and tell after 3 s
    void endProcess();                    // after a failed opening: kill and reap
    void clearJc(int th);                 // for a program that could not clean up itself
    void fail(const QString& notice);

    QPointer<QWidget> m_panel;
    Connection& m_connection;
    bool m_opened = false;      // false until the first opening: that one closes nothing
    QProcess* m_process = nullptr;   // the program launched by the last opening
    int m_processTh = 0;        // its question number
    QElapsedTimer m_launched;   // since that launch
    QString m_staleJc;          // a non-number found before the program could write
    unsigned long m_candidate = 0;   // the window found in jc
    QEventLoop* m_waitLoop = nullptr;   // the wait in progress
    bool m_cancelled = false;   // the wait was abandoned by a close
    OpenTiming m_timing;
};
