// The question program's own dialogs on a desktop, with the real qm embedded
// in guided practice and in the exam room: a click on the trainer (the
// practice player's side bar, the exam room's background) leaves the dialog
// in front of the trainer's window, as the window stacking shows; and once a
// dialog has closed, the keys reach the simulation again (its menu opens from
// the keyboard). ./test runs this program on the bare X server and again
// under the window manager openbox, which raises a window that is clicked.
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "common/FakeServices.h"
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "exam/ExamQuestionWindow.h"
#include "exam/ExamRoom.h"
#include "host/QuestionHost.h"
#include "platform/ForeignWindows.h"
#include "platform/InputMethods.h"
#include "platform/NetworkState.h"
#include "practice/ChapterBrowser.h"
#include "practice/PracticePlayer.h"
#include "ui/MessageBox.h"

#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>

namespace {
const QString kWizard = QStringLiteral("^新建连接向导$");   // the first question's dialog (101, a new connection)

// Runs xdotool while this process goes on handling its events, as the
// trainer does while a learner works.
QString xdotool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    if (!QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, 20000))
        p.kill();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The visible window of that title, 0 while there is none.
quintptr windowNamed(const QString& title)
{
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title})
        .section(QLatin1Char('\n'), 0, 0)
        .toULongLong();
}

void realClick(const QPoint& at)
{
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
             QStringLiteral("1")});
}

// Counts the presses of the real pointer that reach a widget.
class PressCounter : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && event->spontaneous())
            ++presses;
        return false;
    }
};
}  // namespace

class TestProgramDialogs : public QObject {
    Q_OBJECT
    std::unique_ptr<TestInstall> m_install;
    std::unique_ptr<ExamRoom> m_room;
    FakeNetwork m_network;
    FakeInputMethods m_inputs;

    MainWindow* main() { return Forms::main; }
    PracticePlayer* player() { return Forms::main->findChild<PracticePlayer*>(); }
    platform::ForeignWindowService& windows() { return platform::foreignWindows(); }

    // The first question of the paper embedded and holding the keyboard.
    quintptr startPractice()
    {
        m_install = std::make_unique<TestInstall>(QStringList{QStringLiteral("practice.sql")});
        m_install->linkQuestionPrograms();
        Forms::createAll();
        main()->show();
        if (!QTest::qWaitForWindowExposed(main()))
            return 0;
        main()->activateWindow();
        QTest::mouseClick(main()->chapterBrowser->startButton, Qt::LeftButton);
        if (!player() || !player()->host()->running())
            return 0;
        const quintptr program = player()->host()->programWindow;
        return QTest::qWaitFor([&] { return windows().inputFocus() == program; }) ? program : 0;
    }
    quintptr enterExamRoom()
    {
        m_install = std::make_unique<TestInstall>(QStringList{QStringLiteral("exam.sql")});
        m_install->linkQuestionPrograms();
        Forms::createAll();
        m_room = std::make_unique<ExamRoom>(QStringLiteral("模拟考试 1"), Forms::main);
        if (m_room->setUp() != ExamRoom::SetUp::Ready)
            return 0;
        m_room->show();
        if (!QTest::qWaitForWindowExposed(m_room.get())
            || !QTest::qWaitFor([&] { return m_room->host()->running() && m_room->host()->programWindow != 0
                                             && windows().info(m_room->host()->programWindow).viewable; }, 15000))
            return 0;
        // A click on the program's status bar, as a learner starts to work.
        const quintptr program = m_room->host()->programWindow;
        realClick(m_room->Panel2->mapToGlobal(QPoint(20, 590)));
        return QTest::qWaitFor([&] { return windows().inputFocus() == program; }) ? program : 0;
    }
    // 高级(N) → 新建连接(N)... from the keyboard, as the program holds it.
    quintptr openWizard()
    {
        xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100"), QStringLiteral("alt+n"), QStringLiteral("n")});
        quintptr wizard = 0;
        return QTest::qWaitFor([&] { return (wizard = windowNamed(kWizard)) != 0; }, 10000) ? wizard : 0;
    }

private slots:
    void init()
    {
        platform::setNetwork(&m_network);
        platform::setInputMethods(&m_inputs);
        MessageBox::clearShown();
    }
    void cleanup()
    {
        if (m_room && m_room->isVisible())
            m_room->closeRoom();
        m_room.reset();
        Forms::destroyAll();
        platform::setNetwork(nullptr);
        platform::setInputMethods(nullptr);
        m_install.reset();
    }

    void dialogStaysInFront_data()
    {
        QTest::addColumn<bool>("exam");
        QTest::newRow("practice, a click on the side bar") << false;
        QTest::newRow("exam, a click on the room's background") << true;
    }
    void dialogStaysInFront()
    {
        QFETCH(bool, exam);
        const quintptr program = exam ? enterExamRoom() : startPractice();
        QVERIFY(program);
        QWidget* trainer = exam ? static_cast<QWidget*>(m_room.get()) : main();
        QWidget* clicked = exam ? static_cast<QWidget*>(m_room.get()) : player()->Label1;
        const QPoint at = exam ? m_room->mapToGlobal(QPoint(20, 20)) : clicked->mapToGlobal(clicked->rect().center());
        QVERIFY(!m_room || !m_room->Panel2->geometry().contains(QPoint(20, 20)));

        const quintptr wizard = openWizard();
        QVERIFY2(wizard, "the program's dialog did not open");
        const quintptr dialogTop = windows().topLevelOf(wizard);
        const quintptr trainerTop = windows().topLevelOf(trainer->winId());
        QVERIFY(dialogTop && trainerTop && dialogTop != trainerTop);
        QTRY_VERIFY(windows().stacking().indexOf(dialogTop) > windows().stacking().indexOf(trainerTop));

        // The press reaches the trainer after a window manager has acted on it.
        PressCounter presses;
        clicked->installEventFilter(&presses);
        realClick(at);
        QTRY_VERIFY(presses.presses > 0);
        const QList<quintptr> stack = windows().stacking();
        QVERIFY2(stack.indexOf(dialogTop) > stack.indexOf(trainerTop), "the program's dialog went behind the trainer");
        QVERIFY(windowNamed(kWizard));
        QCOMPARE(windows().info(program).parent, quintptr(exam ? m_room->Panel2->winId() : player()->Panel2->winId()));
    }

    // A dialog closed from the keyboard: the keyboard is the program's again
    // (not the trainer's, to which a window manager hands it, nor the root
    // window's, where it falls without one), and its menu keys work. The
    // pointer rests on the trainer's side bar, where it gives no hint.
    void keysAfterADialog()
    {
        const quintptr program = startPractice();
        QVERIFY(program);
        const quintptr first = openWizard();
        QVERIFY2(first, "the program's dialog did not open");
        QTRY_COMPARE(windows().inputFocus(), first);
        const QPoint onSideBar = player()->Label1->mapToGlobal(player()->Label1->rect().center());
        xdotool({QStringLiteral("mousemove"), QString::number(onSideBar.x()), QString::number(onSideBar.y())});
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QTRY_VERIFY(!windowNamed(kWizard));
        QTRY_COMPARE(windows().inputFocus(), program);
        QVERIFY2(openWizard(), "the menu keys did not reach the program after its dialog closed");
    }
};

ORVANTA_TEST_MAIN(TestProgramDialogs)
#include "tst_programdialogs.moc"
