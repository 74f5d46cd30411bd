// The question host with the real question program and a real bank: launch,
// wait, embed, close, and every way a question program can let it down.
#include "common/TestInstall.h"
#include "common/TestMain.h"

#include "ui/MessageBox.h"
#include "bank/Connection.h"
#include "bank/Query.h"
#include "host/QuestionHost.h"
#include "platform/InputMethods.h"
#include "platform/IniFile.h"
#include "platform/ForeignWindows.h"

#include <QDir>
#include <QFile>
#include <QPalette>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QTextStream>
#include <QWidget>

#include <memory>
#include <unistd.h>

namespace {
// A small stand-in for a hosting form: magenta around a grey 800 x 600 panel,
// so that anything of the question window outside the panel would show.
class DemoHost : public QWidget {
public:
    DemoHost()
    {
        // Without a frame the panel's place on the screen follows from move() alone: with the host
        // at 0, 0 the panel starts at 100, 40.
        setWindowFlag(Qt::FramelessWindowHint);
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::magenta);
        setPalette(pal);
        resize(1000, 700);
        Panel2 = new QWidget(this);
        Panel2->setObjectName(QStringLiteral("Panel2"));
        Panel2->setGeometry(100, 40, 800, 600);
        // A child widget paints no background of its own by default; without this the host's
        // magenta would show through the panel and the colour checks would mean nothing.
        Panel2->setAutoFillBackground(true);
        pal.setColor(QPalette::Window, QColor(128, 128, 128));
        Panel2->setPalette(pal);
        connection.useBank();
        host = std::make_unique<QuestionHost>(Panel2, connection);
    }
    QWidget* Panel2;
    Connection connection;
    // Declared after the connection, so it is destroyed before it; Panel2 goes last, as a child
    // deleted by the QWidget base. The host thus never outlives the panel and connection it was
    // given.
    std::unique_ptr<QuestionHost> host;
};

// A top-level window of this process that counts close requests.
class Probe : public QWidget {
public:
    Probe()
    {
        // Bypassing the window manager keeps the probe from being reparented into a frame or
        // moved, and its place lies clear of a 1000 x 700 host at 0, 0.
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setGeometry(1100, 900, 120, 80);
    }
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++closes;
        QWidget::closeEvent(e);
    }
};

// Children of this process still alive (question programs not reaped).
QList<int> childProcesses()
{
    QList<int> out;
    const QString me = QString::number(getpid());
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const int pid = entry.toInt(&isPid);
        if (!isPid)
            continue;
        QFile f(QStringLiteral("/proc/%1/stat").arg(entry));
        // A process may end between the listing and this read; its file is then gone and the entry
        // is skipped.
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString stat = QString::fromLatin1(f.read(4096));   // proc files report no size
        // The line reads "pid (name) state parent ...", and the name may itself hold spaces or
        // brackets, so the split starts after the last bracket. From "4321 (a b) S 1200 4321" it
        // leaves "S 1200 4321", where field 1 is the parent, 1200.
        const QStringList rest = stat.mid(stat.lastIndexOf(QLatin1Char(')')) + 2).split(QLatin1Char(' '));
        if (rest.size() > 1 && rest.at(1) == me)
            out << pid;
    }
    return out;
}

// An exited child that is not yet reaped still has its /proc entry and counts as alive, so
// !alive() also proves that the host has waited for it.
bool alive(qint64 pid) { return pid > 0 && QFile::exists(QStringLiteral("/proc/%1").arg(pid)); }

bool anyShownContains(const QString& part)
{
    for (const QString& s : MessageBox::shown())
        if (s.contains(part))
            return true;
    return false;
}
}  // namespace

// The tests share one installation and one demo host. Each starts from no running program, no
// registered window and no recorded message, a state that cleanup() restores and checks after
// every test and data row.
class TestQuestionHost : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestInstall> install;
    std::unique_ptr<DemoHost> demo;
    platform::ForeignWindowService& windows() { return platform::foreignWindows(); }
    QString jc(const QString& th) const { return install->value(QStringLiteral("select jc from sbsti where th=?"), {th}); }
    // Counts the questions with a window registered. In SQL a null jc fails the comparison just as
    // an empty one does, so either form of "cleared" is left out.
    int setJcCount() const
    {
        return install->value(QStringLiteral("select count(*) from sbsti where jc<>''")).toInt();
    }

    // Selects how the question program of th behaves: "103" writes to qmti/Internet103/task.ini.
    // The path is joined without a separator, so install->path() has to end in one.
    void writeTask(const QString& th, const QString& kind)
    {
        IniFile(install->path() + QStringLiteral("qmti/Internet") + th + QStringLiteral("/task.ini"))
            .writeString(QStringLiteral("Task"), QStringLiteral("Kind"), kind);
    }

private slots:
    void initTestCase()
    {
        install = std::make_unique<TestInstall>(QStringList{QStringLiteral("host_questions.sql")});
        QVERIFY(install->isValid());
        // 107 is not in this list; the "no question program" row depends on that.
        install->linkQuestionPrograms({"101", "102", "103", "104", "105", "106"});
        writeTask("101", "fixture.complete");
        writeTask("102", "fixture.complete");
        writeTask("103", "fixture.silent");
        writeTask("104", "fixture.crash");
        writeTask("105", "fixture.stubborn");
        writeTask("106", "fixture.badid");
        // Written before DemoHost builds its QuestionHost, so the value is in place whether the
        // host reads it on construction or on opening.
        IniFile(install->path() + QStringLiteral("orvanta.ini"))
            .writeString(QStringLiteral("Host"), QStringLiteral("QuestionOpenTimeoutSeconds"), QStringLiteral("6"));
        demo = std::make_unique<DemoHost>();
        demo->move(0, 0);
        demo->show();
        QVERIFY(QTest::qWaitForWindowExposed(demo.get()));
    }

    void cleanup()
    {
        demo->host->closeQuestionProgram();
        // Waits for the program to be reaped, so that a late one is not counted by the next test,
        // which expects exact numbers of children.
        QTRY_VERIFY(childProcesses().isEmpty());
        QCOMPARE(setJcCount(), 0);
        // Comes after the close, because closing a program that ignores the request records a
        // message of its own.
        MessageBox::clearShown();
    }

    void cleanupTestCase()
    {
        // The demo's host and connection work on the installation, so they have to go before it.
        demo.reset();
        install.reset();
    }

    void embedsClippedAndTakesKeys()
    {
        QuestionHost& host = *demo->host;
        QVERIFY(host.openQuestionProgram(101));
        QCOMPARE(host.currentTh, 101);
        QVERIFY(host.programWindow != 0);
        QCOMPARE(host.closeWindow, host.programWindow);
        QCOMPARE(jc("101"), QString::number(host.programWindow));

        const auto info = windows().info(host.programWindow);
        QVERIFY(info.exists);
        QCOMPARE(info.parent, quintptr(demo->Panel2->winId()));
        // The window service reports device pixels while Qt's widget sizes are logical. At a ratio
        // of 1.5 the expected 900 x 700 becomes 1350 x 1050.
        const qreal dpr = demo->Panel2->devicePixelRatioF();
        QCOMPARE(info.geometry, QRect(0, 0, qRound(900 * dpr), qRound(700 * dpr)));
        QVERIFY(info.viewable);

        // The panel clips the window: right of and below the panel the host's own colour shows.
        const QPoint panelTopLeft = demo->Panel2->mapToGlobal(QPoint(0, 0)) * dpr;
        // The window is 100 wider and 100 taller than the panel. The first two points lie 10 right
        // of and 20 below the panel, where an unclipped window would cover the magenta; the third
        // lies inside the panel.
        const auto clipped = [&] {
            // The picture is taken from the whole screen because the program's window belongs to
            // another process, and rendering the widget itself would not include it.
            const QImage screen = demo->screen()->grabWindow(0).toImage();
            return screen.pixelColor(panelTopLeft + QPoint(qRound(810 * dpr), 100)) == QColor(Qt::magenta)
                && screen.pixelColor(panelTopLeft + QPoint(100, qRound(620 * dpr))) == QColor(Qt::magenta)
                && screen.pixelColor(panelTopLeft + QPoint(400, 300)) != QColor(Qt::magenta);
        };
        QTRY_VERIFY2(clipped(), "the panel shows the program inside it and its own colour around it");

        // Typed keys reach the question window.
        QTRY_COMPARE(windows().inputFocus(), quintptr(host.programWindow));
        const int keys = windows().countKeyPresses(host.programWindow, [] {
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("abc")});
        }, 300);
        // Three letters give at least three presses; more are accepted.
        QVERIFY2(keys >= 3, qPrintable(QString::number(keys)));
    }

    void nextOpeningClosesTheRunningOne()
    {
        QuestionHost& host = *demo->host;
        QVERIFY(host.openQuestionProgram(101));
        // Both ids are taken now, since the second opening replaces them in the host.
        const qint64 first = host.processId();
        const unsigned long firstWindow = host.programWindow;
        QVERIFY(alive(first));

        QVERIFY(host.openQuestionProgram(102));
        // Checked without waiting: the opening must have ended and reaped the former program by
        // the time it returns.
        QVERIFY(!alive(first));
        QVERIFY(jc("101").isEmpty());
        QCOMPARE(jc("102"), QString::number(host.programWindow));
        QCOMPARE(windows().info(host.programWindow).parent, quintptr(demo->Panel2->winId()));
        // The first window is gone (its id may have been given to the new one).
        QVERIFY(firstWindow == host.programWindow || !windows().exists(firstWindow));
        QCOMPARE(childProcesses().size(), 1);
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // Asking for the question already open must start a new process, not keep the old one, and the
    // old run's cleanup must not wipe the registration of the new one.
    void reopeningTheRunningQuestion()
    {
        QuestionHost& host = *demo->host;
        QVERIFY(host.openQuestionProgram(101));
        const qint64 first = host.processId();
        QVERIFY(host.openQuestionProgram(101));
        QVERIFY(host.processId() != first);
        QVERIFY(!alive(first));
        QCOMPARE(jc("101"), QString::number(host.programWindow));
        QCOMPARE(windows().info(host.programWindow).parent, quintptr(demo->Panel2->winId()));
        QCOMPARE(childProcesses().size(), 1);
    }

    void firstOpeningSendsNoCloseRequest()
    {
        Probe probe;
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        DemoHost fresh;
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        fresh.host->closeWindow = probe.winId();   // whatever aa holds, the first opening closes nothing
        QVERIFY(fresh.host->openQuestionProgram(102));
        // A close request of ours comes after any the opening sent, on the
        // same connection: once it has arrived, nothing else came before it.
        windows().requestClose(probe.winId());
        QTRY_VERIFY(probe.closes >= 1);
        // Lets a second close request that is still queued arrive before the exact count is
        // checked.
        QCoreApplication::processEvents();
        QCOMPARE(probe.closes, 1);
        // cleanup() closes only the shared demo's host, yet it counts all children of this
        // process, so this program has to be ended here.
        fresh.host->closeQuestionProgram();
    }

    void registeredWindowIsEmbeddedAtOnce()
    {
        // jc already holds a live window at the first read: no further attempt.
        auto probe = std::make_unique<Probe>();
        probe->show();
        QVERIFY(QTest::qWaitForWindowExposed(probe.get()));
        const quintptr window = probe->winId();
        // Question 103 does not register a window itself, as its failing row below shows, so only
        // this planted id can make the opening succeed.
        install->exec(QStringLiteral("update sbsti set jc=? where th=?"), {QString::number(window), QStringLiteral("103")});
        QuestionHost& host = *demo->host;
        QVERIFY(host.openQuestionProgram(103));
        QCOMPARE(host.lastTiming().attempts, 0);
        QCOMPARE(host.programWindow, (unsigned long)window);
        // Success includes reparenting: the probe, a top-level window until now, has become a
        // child of the panel.
        QCOMPARE(windows().info(window).parent, quintptr(demo->Panel2->winId()));
        // Its program never answers the close request of that window: it is ended.
        host.closeQuestionProgram();
        QVERIFY(!host.running());
        // Destroyed only after the host has closed, so the host is not left working with a window
        // that has gone.
        probe.reset();
        MessageBox::clearShown();
    }

    void staleWindowIdIsNotEmbedded()
    {
        // An id left by a run that died: wait for the new run's own id.
        install->exec(QStringLiteral("update sbsti set jc='4194303' where th='101'"));
        QuestionHost& host = *demo->host;
        QVERIFY(host.openQuestionProgram(101));
        QVERIFY(host.programWindow != 4194303);
        // The registration must have been replaced by the new run's id, the same one the host
        // embedded.
        QCOMPARE(jc("101"), QString::number(host.programWindow));
    }

    // "opens" is the result expected from openQuestionProgram and "notice" a part of the one
    // message expected. Question 105 opens normally; its trouble shows only when it is told to
    // close.
    void failingProgramsLeaveTheFormUsable_data()
    {
        QTest::addColumn<int>("th");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("notice");
        QTest::newRow("never registers") << 103 << false << QStringLiteral("未能启动");
        QTest::newRow("crashes") << 104 << false << QStringLiteral("意外退出");
        QTest::newRow("writes a non-number") << 106 << false << QStringLiteral("窗口信息无效");
        QTest::newRow("no question program") << 107 << false << QStringLiteral("找不到本题的题目程序");
        QTest::newRow("ignores the close request") << 105 << true << QStringLiteral("第105题的题目程序没有响应关闭请求");
    }

    void failingProgramsLeaveTheFormUsable()
    {
        QFETCH(int, th);
        QFETCH(bool, opens);
        QFETCH(QString, notice);
        QuestionHost& host = *demo->host;
        // A healthy program runs first, so each failure happens while the host is also replacing
        // another one.
        QVERIFY(host.openQuestionProgram(101));
        MessageBox::clearShown();

        QCOMPARE(host.openQuestionProgram(th), opens);
        if (!opens) {
            QVERIFY(!host.running());
            QCOMPARE(childProcesses().size(), 0);
            QVERIFY(jc(QString::number(th)).isEmpty());
        }
        // The form goes on: the next question opens.
        QVERIFY(host.openQuestionProgram(102));
        QCOMPARE(childProcesses().size(), 1);
        QVERIFY2(anyShownContains(notice), qPrintable(MessageBox::shown().join(QLatin1Char('|'))));
        // Exactly one message for each failure: neither silence nor a second notice from the
        // opening that follows.
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(jc(QString::number(th)).isEmpty());
        // The one registration left is that of 102.
        QCOMPARE(setJcCount(), 1);
    }

    // Closing a program that ignores the request names that question.
    void stubbornProgramNamedWhenClosed()
    {
        QuestionHost& host = *demo->host;
        QVERIFY(host.openQuestionProgram(105));
        // Drops anything recorded while opening, since the comparison below takes the whole list.
        MessageBox::clearShown();
        host.closeQuestionProgram();
        QVERIFY(!host.running());
        QCOMPARE(MessageBox::shown(), QStringList{QStringLiteral("第105题的题目程序没有响应关闭请求，已被强制结束。")});
    }

    void idleFlagReturnsAfterAnError()
    {
        auto flag = QuestionHost::IdleFlag::Idle;
        try {
            QuestionHost::IdleGuard idle(flag);
            QVERIFY(bool(idle));
            QCOMPARE(flag, QuestionHost::IdleFlag::Busy);
            // A guard on a flag that is already Busy converts to false, which is how a caller
            // knows to do nothing.
            QuestionHost::IdleGuard second(flag);
            QVERIFY(!second);   // a second click while opening does nothing
            Connection broken;
            // Points at a bank file that does not exist, so the opening below throws while both
            // guards are in scope.
            broken.setDatabase(install->path() + QStringLiteral("data/missing.db"), QStringLiteral("x"));
            QWidget panel;
            QuestionHost host(&panel, broken);
            host.openQuestionProgram(101);
            QFAIL("a missing bank must raise");
        } catch (const std::exception&) {
        }
        // Reached once unwinding has destroyed both guards. The flag must be Idle again, or every
        // later click would be refused.
        QCOMPARE(flag, QuestionHost::IdleFlag::Idle);
    }

    void inputMethodsWithoutEngines()
    {
        // A machine without input method engines: English only.
        class NoEngines final : public platform::InputMethodService {
        public:
            QStringList installed() override { return {}; }
            bool activate(const QString&) override { return false; }
            void activateDefault() override {}
        } none;
        platform::setInputMethods(&none);
        // The service is a local object, so its pointer must not outlive this test. The guard also
        // runs when a failed check returns early, and before the service is destroyed.
        const auto restore = qScopeGuard([] { platform::setInputMethods(nullptr); });
        QCOMPARE(QuestionHost::inputMethodItems(QuestionHost::InputMethodRule::Practice), QStringList{QStringLiteral("英文输入法")});
        QCOMPARE(QuestionHost::inputMethodItems(QuestionHost::InputMethodRule::Exam), QStringList{QStringLiteral("英文")});
        Connection c;
        c.useBank();
        Query q(c);
        // Choosing English in practice returns an empty string and leaves the table srf empty,
        // whereas the exam choice below stores a row.
        QVERIFY(QuestionHost::chooseInputMethod(QuestionHost::InputMethodRule::Practice, q, QStringLiteral("英文输入法")).isEmpty());
        QCOMPARE(install->value(QStringLiteral("select count(*) from srf")), QStringLiteral("0"));
        // The exam list shows a shorter label than the name returned and stored: "英文" is chosen,
        // "英文输入法" is written.
        QCOMPARE(QuestionHost::chooseInputMethod(QuestionHost::InputMethodRule::Exam, q, QStringLiteral("英文")), QStringLiteral("英文输入法"));
        QCOMPARE(install->value(QStringLiteral("select srf from srf")), QStringLiteral("英文输入法"));
    }

    void twentySwitchesInARow()
    {
        QuestionHost& host = *demo->host;
        for (int i = 0; i < 20; ++i) {
            // Even rounds open 101 and odd ones 102, so each round after the first has to close
            // the other question. Leftover processes or registrations would push the counts above
            // 1.
            const int th = i % 2 ? 102 : 101;
            QVERIFY2(host.openQuestionProgram(th), qPrintable(QStringLiteral("switch %1").arg(i)));
            QCOMPARE(jc(QString::number(th)), QString::number(host.programWindow));
            QCOMPARE(setJcCount(), 1);
            QCOMPARE(childProcesses().size(), 1);
            QCOMPARE(windows().info(host.programWindow).parent, quintptr(demo->Panel2->winId()));
        }
        QVERIFY(MessageBox::shown().isEmpty());
        host.closeQuestionProgram();
        // No waiting here: closing must have cleared the registration and reaped the program
        // before it returns.
        QCOMPARE(setJcCount(), 0);
        QCOMPARE(childProcesses().size(), 0);
    }
};

ORVANTA_TEST_MAIN(TestQuestionHost)
#include "tst_questionhost.moc"
