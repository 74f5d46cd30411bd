#include "QuestionProgram.h"

#include "Demonstration.h"
#include "NativeWindow.h"
#include "QuestionWindow.h"
#include "bank/BankError.h"
#include "platform/InstallDir.h"
#include "platform/InputMethods.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace {
const QString kEnglish = QStringLiteral("英文输入法");

void complain(const QString& text)
{
    std::fprintf(stderr, "qm: %s\n", text.toLocal8Bit().constData());
}
}  // namespace

QuestionProgram::QuestionProgram(const LaunchPath& launch) : m_launch(launch), m_query(m_connection)
{
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &QuestionProgram::poll);
}

QuestionProgram::~QuestionProgram()
{
    m_poll.stop();
    delete m_window;
}

int QuestionProgram::start()
{
    InstallDir::set(m_launch.installFolder);
    m_connection.useBank();
    try {
        if (!readOwnRow()) {
            complain(QStringLiteral("题库中没有第%1题。").arg(m_launch.th));
            return 4;
        }
        m_srf = readSrf();
        m_pos = readPosition();
    } catch (const BankError& e) {
        complain(e.message());
        return 3;
    }

    m_task = TaskDefinition(m_launch.taskFile(), m_ti, m_exam);
    const TaskDefinition& task = m_task;
    m_kind = TaskKinds::find(task.kind());
    if (m_kind && m_kind->crashBeforeRegistering) {
#ifdef Q_OS_LINUX
        // Crash without writing a core image: a large dump can take the host's whole wait.
        prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
#endif
        std::abort();
    }

    m_window = new QuestionWindow;
    m_window->setWindowTitle(QStringLiteral("第%1题").arg(m_launch.th));
    buildSimulation();
    m_window->closeRequested = [this] { return onCloseRequest(); };

    m_window->winId();   // the native window must exist to watch its first expose
    m_window->windowHandle()->installEventFilter(this);
    NativeWindow::watchBlockedCloseRequest(m_window->winId(), [this] { onCloseRequest(); });
    NativeWindow::keepDialogsWithHost(m_window);
    m_window->move(m_pos);
    m_window->show();
    m_poll.start();
    return 0;
}

void QuestionProgram::offerDemonstration()
{
    // Practice only: the task's proof can be shown ("演示"); an exam never offers it.
    if (m_exam || !m_kind || m_demo)
        return;
    const QList<ProofStep> steps = readProofSteps(m_launch.taskFile(), QStringLiteral("Proof"));
    if (steps.isEmpty())
        return;
    m_demo = new Demonstration(m_window, [this]() -> QWidget* { return m_sim; }, steps, this);
    connect(m_demo, &Demonstration::ended, this, [this] {
        // Back as it was before the demonstration, once the played steps
        // have left the simulation's stack.
        QTimer::singleShot(0, this, [this] {
            buildSimulation();
            m_demo->button()->raise();
            m_demoPlaying = false;
        });
    });
    connect(m_demo, &Demonstration::started, this, [this] { m_demoPlaying = true; });
}

void QuestionProgram::buildSimulation()
{
    TaskSimulation* old = m_sim;
    m_sim = m_kind ? m_kind->create(m_task, m_window) : TaskKinds::createFallback(m_task, m_window);
    m_window->setContent(m_sim);
    connect(m_sim, &TaskSimulation::changed, this, &QuestionProgram::checkResult);
    if (old) {
        old->disconnect(this);
        old->hide();
        old->deleteLater();
    }
}

bool QuestionProgram::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_exposed && event->type() == QEvent::Expose && m_window && watched == m_window->windowHandle()
        && m_window->windowHandle()->isExposed()) {
        m_exposed = true;
        // Registered only now: earlier the host could race the window's mapping.
        registerWindow();
        // Not on the way to the first picture.
        offerDemonstration();
    }
    return QObject::eventFilter(watched, event);
}

void QuestionProgram::registerWindow()
{
    // A result that holds from the start is in the bank before the host sees jc.
    checkResult();
    const auto registration = m_kind ? m_kind->registration : TaskKind::Registration::Normal;
    if (registration == TaskKind::Registration::Never)
        return;
    const QString id = registration == TaskKind::Registration::BadId ? QStringLiteral("abc")
                                                                     : QString::number(m_window->winId());
    writeOwnColumn(QStringLiteral("jc"), id);
    m_registeredId = id;
    // Switching the input method may be slow; the window is already up.
    if (m_srf != kEnglish && !m_srf.isEmpty())
        QTimer::singleShot(0, this, &QuestionProgram::applyInputMethod);
}

void QuestionProgram::checkResult()
{
    // What the demonstration does is not the learner's work.
    if (!m_sim || !m_exposed || m_demoPlaying)
        return;
    const bool done = m_sim->isDone();
    if (!m_exam) {
        // Once completed in practice it stays completed.
        if (done && !m_completed) {
            writeOwnColumn(QStringLiteral("zt"), QStringLiteral("已完成"));
            m_completed = true;
            m_window->showDoneMark();   // never in an exam: there the result stays unseen
        }
        return;
    }
    if (done && !m_right) {
        writeOwnColumn(QStringLiteral("ks"), QStringLiteral("1"));
        m_right = true;
    } else if (!done && m_right) {
        // Undone after being right: the exam scores the final state.
        writeOwnColumn(QStringLiteral("ks"), QString());
        m_right = false;
    }
}

void QuestionProgram::poll()
{
    ++m_polls;
    try {
        const QString srf = readSrf();
        if (srf != m_srf) {
            m_srf = srf;
            applyInputMethod();
        }
        const QPoint pos = readPosition();
        if (pos != m_pos) {
            m_pos = pos;
            if (m_window && NativeWindow::isTopLevel(m_window->winId()))
                m_window->move(pos);
        }
    } catch (const BankError&) {
        // The bank may be busy with the trainer's write; the next tick reads again.
    }
}

void QuestionProgram::applyInputMethod()
{
    if (m_srf.isEmpty())
        return;
    if (m_srf == kEnglish)
        platform::inputMethods().activateDefault();
    else
        platform::inputMethods().activate(m_srf);
}

bool QuestionProgram::onCloseRequest()
{
    if (m_kind && m_kind->ignoreClose)
        return false;
    m_poll.stop();
    if (!m_registeredId.isEmpty()) {
        try {
            // Only our own id is taken back: a newer run may have registered already.
            if (readOwnRow() && m_query.fieldText(QStringLiteral("jc")).trimmed() == m_registeredId)
                writeOwnColumn(QStringLiteral("jc"), QString());
        } catch (const BankError& e) {
            complain(e.message());
        }
        m_registeredId.clear();
    }
    QTimer::singleShot(0, this, [this] {
        if (finished)
            finished();
        else
            QCoreApplication::exit(0);   // leaves a modal dialog's loop too
    });
    return true;
}

bool QuestionProgram::readOwnRow()
{
    m_query.setSql(QStringLiteral("select * from sbsti where th=?"), {QString::number(m_launch.th)});
    m_query.activate();
    if (m_query.recordCount() == 0) {
        m_query.deactivate();
        return false;
    }
    m_ti = m_query.fieldText(QStringLiteral("ti")).trimmed();
    m_exam = m_query.fieldText(QStringLiteral("dqwz")).trimmed() == QLatin1String("2");
    return true;
}

void QuestionProgram::writeOwnColumn(const QString& column, const QString& value)
{
    m_query.setSql(QStringLiteral("select * from sbsti where th=?"), {QString::number(m_launch.th)});
    m_query.activate();
    if (m_query.recordCount() == 0) {   // an edit here would insert a row
        m_query.deactivate();
        throw BankError(QStringLiteral("题库中没有第%1题，无法记录结果。").arg(m_launch.th));
    }
    m_query.edit();
    m_query.setField(column, value);
    m_query.post();
    m_query.deactivate();
}

QString QuestionProgram::readSrf()
{
    m_query.setSql(QStringLiteral("select * from srf"));
    m_query.activate();
    const QString name = m_query.fieldText(QStringLiteral("srf")).trimmed();
    m_query.deactivate();
    return name;
}

QPoint QuestionProgram::readPosition()
{
    m_query.setSql(m_exam ? QStringLiteral("select * from jl1") : QStringLiteral("select * from jl"));
    m_query.activate();
    QPoint p;
    if (m_query.recordCount() > 0) {
        bool okX = false, okY = false;
        const int x = m_query.fieldText(QStringLiteral("jl")).trimmed().toInt(&okX);
        const int y = m_query.fieldText(QStringLiteral("jl1")).trimmed().toInt(&okY);
        // A row being written or holding garbage keeps the last good place.
        p = okX && okY ? QPoint(x, y) : m_pos;
    }
    m_query.deactivate();
    return p;
}
