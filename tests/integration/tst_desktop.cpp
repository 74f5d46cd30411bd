// The trainer on a desktop: Alt+F4 leaves its windows and the embedded
// question program open, a close from the taskbar ends it, the title bar drags
// the window with the pointer and tells the question programs where it
// stopped, and the embedded program and a box over it get the typed keys.
// ./test runs this program twice: on the bare X server, where the trainer
// takes Alt+F4 itself, and under the window manager openbox, which keeps the
// key and turns it into a close request (ORVANTA_WINDOW_MANAGER is set then).
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "host/QuestionHost.h"
#include "platform/ForeignWindows.h"
#include "practice/ChapterBrowser.h"
#include "practice/PracticePlayer.h"
#include "ui/ImageArea.h"
#include "ui/MessageBox.h"
#include "ui/WindowDrag.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {
// Runs xdotool while this process goes on handling its events, as the
// trainer does while a learner works the pointer.
QString xdotool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, 20000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

bool underWindowManager() { return qEnvironmentVariableIsSet("ORVANTA_WINDOW_MANAGER"); }

// Counts the close requests that reach a window past the trainer's own check.
class CloseCounter : public QObject {
public:
    int closes = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close && event->spontaneous())
            ++closes;
        return false;
    }
};
}  // namespace

class TestDesktop : public QObject {
    Q_OBJECT
    std::unique_ptr<TestInstall> m_install;

    MainWindow* main() { return Forms::main; }
    PracticePlayer* player() { return Forms::main->findChild<PracticePlayer*>(); }
    platform::ForeignWindowService& windows() { return platform::foreignWindows(); }

    // 开始练习 on the first chapter: its first question embedded and holding the keyboard.
    void startPractice()
    {
        QTest::mouseClick(main()->chapterBrowser->startButton, Qt::LeftButton);
        QVERIFY(player());
        QVERIFY(player()->host()->running());
        QTRY_COMPARE(windows().inputFocus(), quintptr(player()->host()->programWindow));
    }

    // Alt+F4 as a learner types it. Under the window manager it comes back as
    // a close request, which must have been refused when this returns.
    void pressAltF4()
    {
        const int refused = main()->refusedCloses;
        xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")});
        if (underWindowManager())
            QTRY_COMPARE_WITH_TIMEOUT(main()->refusedCloses, refused + 1, 10000);
    }

private slots:
    void init()
    {
        m_install = std::make_unique<TestInstall>(QStringList{QStringLiteral("practice.sql")});
        QVERIFY(m_install->isValid());
        m_install->linkQuestionPrograms();
        MessageBox::clearShown();
        Forms::createAll();
        main()->show();
        QVERIFY(QTest::qWaitForWindowExposed(main()));
        main()->activateWindow();
        QTRY_VERIFY(main()->isActiveWindow());
        // The window manager keeps the key; on the bare server the trainer takes it.
        QCOMPARE(main()->holdsAltF4, !underWindowManager());
    }
    void cleanup()
    {
        Forms::destroyAll();
        m_install.reset();
    }

    void altF4LeavesTheQuestionOpen()
    {
        startPractice();
        PracticePlayer* p = player();
        const unsigned long question = p->host()->programWindow;
        const qint64 pid = p->host()->processId();
        pressAltF4();
        // Keys typed after Alt+F4 still reach the question program: it was
        // neither closed nor robbed of the keyboard.
        const int keys = windows().countKeyPresses(question, [] {
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("ab")});
        }, 300);
        QVERIFY2(keys >= 2, qPrintable(QString::number(keys)));
        QVERIFY(main()->isVisible());
        QCOMPARE(player(), p);
        QVERIFY(p->host()->running());
        QCOMPARE(p->host()->processId(), pid);
        QCOMPARE(windows().info(question).parent, quintptr(p->Panel2->winId()));
        QCOMPARE(m_install->value(QStringLiteral("select jc from sbsti where th='101'")), QString::number(question));
    }

    // A box of the trainer keeps the keyboard and stays open on Alt+F4; Return
    // then presses its default button. The notice stands over an embedded
    // question program, the exit box over the chapter browser.
    void altF4LeavesTheBoxesOpen_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("returnGives");
        QTest::newRow("notice over a question") << "tits" << int(QDialog::Accepted);
        QTest::newRow("exit box") << "tcrj" << int(QDialog::Rejected);
    }
    void altF4LeavesTheBoxesOpen()
    {
        QFETCH(QString, box);
        QFETCH(int, returnGives);
        if (box == QStringLiteral("tits"))
            startPractice();
        int result = -1;
        bool openAfterAltF4 = false;
        CloseCounter closesThrough;
        QString shownBox;
        MessageBox::answerNext([&](QDialog* d) {
            shownBox = d->objectName();
            d->installEventFilter(&closesThrough);
            // Over a question program the box must take the keyboard by itself
            // (the program had it); the exit box is handed it as a window
            // manager would.
            if (box == QStringLiteral("tcrj"))
                QTimer::singleShot(0, d, [d] { d->activateWindow(); });
            auto* poll = new QTimer(d);
            QObject::connect(poll, &QTimer::timeout, d, [&, d, poll] {
                if (!d->isVisible() || windows().inputFocus() != quintptr(d->winId()))
                    return;   // the keys go out once the box has the keyboard
                poll->stop();
                pressAltF4();
                openAfterAltF4 = d->isVisible();
                xdotool({QStringLiteral("key"), QStringLiteral("Return")});
            });
            poll->start(50);
            QTimer::singleShot(15000, d, [d] { d->done(-2); });   // never hang: a box left open fails below
            result = d->exec();
            return result;
        });
        // The close area with nothing open asks for the exit box; any button
        // while a question is open gives the notice.
        QTest::mouseClick(box == QStringLiteral("tcrj") ? main()->findChild<ImageArea*>(QStringLiteral("Image12")) : main()->button(1),
                          Qt::LeftButton);
        QCOMPARE(shownBox, box);
        QVERIFY(openAfterAltF4);
        QCOMPARE(result, returnGives);
        QCOMPARE(closesThrough.closes, 0);
        QVERIFY(main()->isVisible());
    }

    // The close command of the taskbar or the window list (a close request
    // that no Alt+F4 preceded) ends the trainer without asking.
    void closeFromTheTaskbarEndsTheTrainer()
    {
        const QString exe = m_install->path() + QStringLiteral("orvanta");
        QVERIFY(QFile::copy(TestPaths::stage() + QStringLiteral("/orvanta"), exe));
        QFile::setPermissions(exe, QFile::permissions(exe) | QFile::ExeOwner);
        QTemporaryDir lockDir;
        QProcess trainer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), lockDir.path());
        trainer.setProcessEnvironment(env);
        trainer.start(exe, {});
        QVERIFY(trainer.waitForStarted());
        const QStringList search{QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                 QString::number(trainer.processId()), QStringLiteral("--name"), QStringLiteral("^Orvanta$")};
        QTRY_VERIFY_WITH_TIMEOUT(!xdotool(search).isEmpty(), 20000);
        const quintptr window = xdotool(search).section(QLatin1Char('\n'), 0, 0).toULongLong();
        windows().requestClose(window);
        QVERIFY(trainer.waitForFinished(15000));
        QCOMPARE(trainer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(trainer.exitCode(), 0);
    }

    // A real drag of the title bar, steady or with a pause longer than the
    // wait for rest: the window follows the pointer exactly, and the question
    // programs are told the final position.
    // With the practice player shown, the title bar is a native window of its
    // own (beside the native host panel); without it, the window manager
    // moves the window.
    void dragFollowsThePointer_data()
    {
        QTest::addColumn<bool>("practice");
        QTest::addColumn<bool>("pause");
        QTest::newRow("practising, steady") << true << false;
        QTest::newRow("practising, pausing on the way") << true << true;
        QTest::newRow("browsing, steady") << false << false;
        QTest::newRow("browsing, pausing on the way") << false << true;
    }
    void dragFollowsThePointer()
    {
        QFETCH(bool, practice);
        QFETCH(bool, pause);
        QPoint reported;
        if (practice) {
            startPractice();
            m_install->exec(QStringLiteral("update jl set jl=-1, jl1=-1"));
        } else {
            main()->setPositionRewrite([&reported, this] { reported = main()->pos(); });
        }
        const QPoint before = main()->pos();
        const QPoint grip = main()->mapToGlobal(QPoint(640, 12));   // the title strip, clear of the buttons
        const QPoint by(-64, 48);   // clear of the screen edges, where a window manager may hold a window back
        QStringList steps{QStringLiteral("mousemove"), QString::number(grip.x()), QString::number(grip.y()),
                          QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("mousedown"), QStringLiteral("1")};
        for (int i = 1; i <= 8; ++i) {
            const QPoint at = grip + by * i / 8;
            steps << QStringLiteral("sleep") << QStringLiteral("0.05") << QStringLiteral("mousemove") << QString::number(at.x())
                  << QString::number(at.y());
            if (pause && i == 4)
                steps << QStringLiteral("sleep") << QString::number(3.0 * WindowDrag::kRestMs / 1000);
        }
        steps << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mouseup") << QStringLiteral("1");
        xdotool(steps);
        QTRY_COMPARE(main()->pos(), before + by);
        if (!practice) {
            QTRY_COMPARE(reported, before + by);
            main()->setPositionRewrite({});
            return;
        }
        QTRY_COMPARE(m_install->value(QStringLiteral("select jl from jl")).toInt(), main()->x() + player()->Panel2->x() + 9);
        QCOMPARE(m_install->value(QStringLiteral("select jl1 from jl")).toInt(), main()->y() + 108);
        // The question program stays embedded where it was and, clicked, takes the keyboard.
        const quintptr question = player()->host()->programWindow;
        QCOMPARE(windows().info(question).parent, quintptr(player()->Panel2->winId()));
        QCOMPARE(windows().info(question).geometry.topLeft(), QPoint(0, 0));
        const QPoint inside = player()->Panel2->mapToGlobal(QPoint(400, 300));
        xdotool({QStringLiteral("mousemove"), QString::number(inside.x()), QString::number(inside.y()), QStringLiteral("click"), QStringLiteral("1")});
        QTRY_COMPARE(windows().inputFocus(), question);
    }
};

ORVANTA_TEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
