#include "host/QuestionHost.h"

#include "ui/MessageBox.h"
#include "bank/BankError.h"
#include "bank/Connection.h"
#include "bank/Query.h"
#include "bank/Settings.h"
#include "platform/ChildProcess.h"
#include "platform/InstallDir.h"
#include "platform/InputMethods.h"
#include "platform/ForeignWindows.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <ctime>
#include <exception>
#include <utility>

namespace {
const QString kNotStarted = QStringLiteral("题目程序未能启动，请稍后重试。");
const QString kExited = QStringLiteral("题目程序启动后意外退出，未能打开本题，请稍后重试。");
const QString kMissing = QStringLiteral("找不到本题的题目程序，请检查软件是否安装完整。");
const QString kGarbage = QStringLiteral("题目程序返回的窗口信息无效，未能打开本题，请稍后重试。");
// Names the question whose program was ended: the current one when the
// learner stops, the previous one on a change of question.
const QString kKilled = QStringLiteral("第%1题的题目程序没有响应关闭请求，已被强制结束。");

qint64 cpuMicroseconds()
{
    return qint64(std::clock()) * 1000000 / CLOCKS_PER_SEC;
}

QString thText(int th) { return QString::number(th); }
}  // namespace

QuestionHost::QuestionHost(QWidget* panel, Connection& connection, QObject* parent)
    : QObject(parent), m_panel(panel), m_connection(connection)
{
    if (m_panel)
        m_panel->winId();   // the question window becomes a child of this native window
}

QuestionHost::~QuestionHost()
{
    // The form (and its connection) may be gone already: no bank work here,
    // and no event loop. Give the program a short chance, then end it.
    if (m_process) {
        m_process->disconnect();
        if (m_process->state() != QProcess::NotRunning) {
            if (closeWindow)
                platform::foreignWindows().requestClose(closeWindow);
            if (!m_process->waitForFinished(500)) {
                m_process->kill();
                m_process->waitForFinished(1000);
            }
        }
    }
    if (m_panel)
        platform::foreignWindows().release(m_panel);
}

bool QuestionHost::running() const { return m_process && m_process->state() != QProcess::NotRunning; }

qint64 QuestionHost::processId() const { return running() ? m_process->processId() : 0; }

bool QuestionHost::openQuestionProgram(int th)
{
    if (!m_panel)
        return false;
    currentTh = th;
    m_timing = {};
    // A fresh connection for the opening; the wait then keeps this one open
    // (WAL shows the program's commit at the next read, a reopen costs a key derivation).
    m_connection.close();
    m_connection.open();

    // The last program is asked to close and the next one starts meanwhile;
    // the next one's window is looked for only once the last has ended, so
    // that a redo of the same question cannot take the closing window for it.
    Closing closing;
    if (m_opened)
        closing = requestClose();
    m_opened = true;

    // th is an integer: the path cannot leave the question folders.
    const QString program = InstallDir::path() + QStringLiteral("qmti/Internet") + thText(th) + QStringLiteral("/qm");
    m_process = new QProcess(this);
    m_processTh = th;
    m_launched.start();
    platform::startTiedToParent(*m_process, program);
    awaitClosed(closing);

    bool ok = false;
    try {
        ok = waitForQuestionWindow();
    } catch (...) {
        endProcess();
        throw;
    }
    return ok;
}

void QuestionHost::closeQuestionProgram()
{
    awaitClosed(requestClose());
}

QuestionHost::Closing QuestionHost::requestClose()
{
    if (m_waitLoop) {
        // Closed while an opening waits (the form is closing): abandon it.
        m_cancelled = true;
        m_waitLoop->quit();
    }
    if (m_panel)
        platform::foreignWindows().release(m_panel);
    Closing closing;
    closing.window = closeWindow;
    closing.th = m_processTh;
    closing.process = std::exchange(m_process, nullptr);
    if (closing.window)
        platform::foreignWindows().requestClose(closing.window);
    return closing;
}

void QuestionHost::awaitClosed(const Closing& closing)
{
    QProcess* process = closing.process;
    if (process && process->state() != QProcess::NotRunning) {
        QEventLoop loop;
        QTimer bound;
        bound.setSingleShot(true);
        connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
        bound.start(kCloseWaitMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (process->state() != QProcess::NotRunning) {
            process->disconnect();
            process->kill();
            process->waitForFinished(1000);
            delete process;
            clearJc(closing.th);   // it never got to empty its own jc
            MessageBox::information(kKilled.arg(thText(closing.th)), m_panel ? m_panel->window() : nullptr);
            return;
        }
    } else if (closing.window && !process) {
        // A window this host did not launch: wait, bounded, until it has gone.
        QElapsedTimer waited;
        waited.start();
        while (platform::foreignWindows().exists(closing.window) && waited.elapsed() < kCloseWaitMs) {
            QEventLoop pause;
            QTimer::singleShot(kPollMs, &pause, &QEventLoop::quit);
            pause.exec(QEventLoop::ExcludeUserInputEvents);
        }
    }
    if (process) {
        process->disconnect();
        delete process;
    }
}

bool QuestionHost::waitForQuestionWindow()
{
    const qint64 cpuStart = cpuMicroseconds();
    QElapsedTimer wall;
    wall.start();

    Query query(m_connection);
    query.setSql(QStringLiteral("select * from sbsti where th=?"), {thText(currentTh)});
    query.activate();
    m_staleJc.clear();
    WaitResult result = readWindow(query, true);

    if (result == WaitResult::Pending) {
        QPointer<QuestionHost> alive(this);
        std::exception_ptr error;
        QEventLoop loop;
        QTimer tick;
        QTimer bound;
        bound.setSingleShot(true);
        auto look = [&] {
            // A tick due in the same pass as the end of the process or the
            // time limit must not overwrite that outcome.
            if (error || result != WaitResult::Pending)
                return;
            try {
                query.deactivate();
                query.activate();
                ++m_timing.attempts;
                result = readWindow(query, false);
            } catch (...) {
                error = std::current_exception();
            }
            if (error || result != WaitResult::Pending)
                loop.quit();
        };
        connect(&tick, &QTimer::timeout, &loop, look);
        connect(&bound, &QTimer::timeout, &loop, [&] {
            if (result == WaitResult::Pending)
                result = WaitResult::TimedOut;
            loop.quit();
        });
        auto ended = [&] {
            // One last look: a program may register and end within one tick.
            if (result == WaitResult::Pending)
                result = WaitResult::Exited;
            loop.quit();
        };
        connect(m_process, &QProcess::finished, &loop, ended);
        connect(m_process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError e) {
            if (e == QProcess::FailedToStart) {
                result = WaitResult::Missing;
                loop.quit();
            }
        });
        if (m_process->state() == QProcess::NotRunning)
            result = m_process->error() == QProcess::FailedToStart ? WaitResult::Missing : WaitResult::Exited;
        if (result == WaitResult::Pending) {
            tick.start(kPollMs);
            bound.start(Settings::questionOpenTimeoutSeconds() * 1000);
            m_cancelled = false;
            m_waitLoop = &loop;
            loop.exec(QEventLoop::ExcludeUserInputEvents);
            if (!alive)
                return false;
            m_waitLoop = nullptr;
        }
        if (m_cancelled) {
            m_cancelled = false;
            return false;
        }
        if (error)
            std::rethrow_exception(error);
    }
    m_timing.waitWallUs = wall.nsecsElapsed() / 1000;
    m_timing.waitCpuUs = cpuMicroseconds() - cpuStart;
    query.deactivate();

    switch (result) {
    case WaitResult::Registered:
        if (embedWindow(m_candidate)) {
            m_timing.launchToEmbeddedUs = m_launched.nsecsElapsed() / 1000;
            return true;
        }
        endProcess();
        clearJc(currentTh);
        fail(kNotStarted);
        return false;
    case WaitResult::Garbage:
        endProcess();
        clearJc(currentTh);
        fail(kGarbage);
        return false;
    case WaitResult::Missing:
        endProcess();
        fail(kMissing);
        return false;
    case WaitResult::Exited:
        endProcess();
        fail(kExited);
        return false;
    case WaitResult::TimedOut:
    case WaitResult::Pending:
        break;
    }
    endProcess();
    fail(kNotStarted);
    return false;
}

QuestionHost::WaitResult QuestionHost::readWindow(Query& query, bool firstRead)
{
    if (query.eof())
        return WaitResult::Pending;
    const QString jc = query.fieldText(QStringLiteral("jc")).trimmed();
    if (jc.isEmpty() || jc == m_staleJc)
        return WaitResult::Pending;
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
    bool ok = digits.match(jc).hasMatch();
    const qulonglong window = ok ? jc.toULongLong(&ok) : 0;
    ok = ok && window > 0 && window <= 0xffffffffULL;
    if (ok && platform::foreignWindows().exists(window)) {
        m_candidate = (unsigned long)window;
        return WaitResult::Registered;
    }
    // What stands there before the program can have written anything is left
    // from an earlier run (killed, crashed): wait for this run's own value.
    if (firstRead || ok) {
        m_staleJc = ok ? QString() : jc;   // a dead window id may yet come back, reused
        return WaitResult::Pending;
    }
    return WaitResult::Garbage;
}

bool QuestionHost::embedWindow(unsigned long window)
{
    programWindow = window;
    closeWindow = window;
    return platform::foreignWindows().embed(window, m_panel, QSize(kWindowWidth, kWindowHeight));
}

void QuestionHost::endProcess()
{
    if (!m_process)
        return;
    m_process->disconnect();
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(1000);
    }
    delete m_process;
    m_process = nullptr;
}

void QuestionHost::clearJc(int th)
{
    // Best effort after a forced end: a stale id is skipped by the next opening anyway.
    try {
        Query q(m_connection);
        q.setSql(QStringLiteral("select * from sbsti where th=?"), {thText(th)});
        q.activate();
        if (!q.eof()) {
            q.edit();
            q.setField(QStringLiteral("jc"), QString());
            q.post();
        }
        q.deactivate();
    } catch (const BankError&) {
    }
}

void QuestionHost::fail(const QString& notice)
{
    MessageBox::information(notice, m_panel ? m_panel->window() : nullptr);
}

namespace {
void writePosition(Query& q, const QString& table, int x, int y)
{
    q.setSql(QStringLiteral("select * from ") + table);
    q.activate();
    q.edit();
    q.setField(QStringLiteral("jl"), x);
    q.setField(QStringLiteral("jl1"), y);
    q.post();
    q.deactivate();
}
}  // namespace

void QuestionHost::publishPracticePosition(Query& query, int x, int y) { writePosition(query, QStringLiteral("jl"), x, y); }
void QuestionHost::publishExamPosition(Query& query, int x, int y) { writePosition(query, QStringLiteral("jl1"), x, y); }

void QuestionHost::publishInputMethod(Query& query, const QString& name)
{
    query.setSql(QStringLiteral("select * from srf"));
    query.activate();
    query.edit();
    query.setField(QStringLiteral("srf"), name);
    query.post();
    query.deactivate();
}

QString QuestionHost::englishItem(InputMethodRule rule)
{
    return rule == InputMethodRule::Practice ? QStringLiteral("英文输入法") : QStringLiteral("英文");
}

QStringList QuestionHost::inputMethodItems(InputMethodRule rule)
{
    return QStringList{englishItem(rule)} + platform::inputMethods().installed();
}

QString QuestionHost::chooseInputMethod(InputMethodRule rule, Query& query, const QString& name)
{
    platform::InputMethodService& methods = platform::inputMethods();
    const QStringList installed = methods.installed();
    if (rule == InputMethodRule::Practice) {
        // The question programs switch themselves; the trainer only records the choice.
        if (name.isEmpty() || installed.isEmpty())
            return {};
        publishInputMethod(query, name);
        return name;
    }
    QString recorded = name;
    if (!name.isEmpty() && installed.contains(name))
        methods.activate(name);
    if (name == englishItem(InputMethodRule::Exam)) {
        if (!installed.isEmpty())
            methods.activateDefault();
        recorded = englishItem(InputMethodRule::Practice);
    }
    publishInputMethod(query, recorded);
    return recorded;
}
