// The exam's question window in a real exam room: moving through a paper of
// three questions with the real question program qm on a real bank, marking,
// the question pad, redo, the idle flag after a bank error, the exam clock,
// and the window's own caption bar (drag, minimise, no close).
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "common/ScreenPixels.h"
#include "common/FakeServices.h"
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "exam/ExamQuestionWindow.h"
#include "exam/ExamRoom.h"
#include "exam/ExamineeInfo.h"
#include "exam/OperationTips.h"
#include "host/QuestionHost.h"
#include "platform/ForeignWindows.h"
#include "platform/InputMethods.h"
#include "platform/NetworkState.h"
#include "ui/MessageBox.h"
#include "ui/QuestionPad.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {
const QString kPaperOfThree = QStringLiteral("模拟考试 1");   // 101, 103, 105 in id order
// The window adds this line under the requirement of a marked question. The bank's bs column holds
// the same words without the five leading spaces, as redoKeepsTheMarks shows.
const QString kMarkLine = QStringLiteral("     (已标识)");
const QString kTimeUp = QStringLiteral("考试时间到,强制交卷!");

}  // namespace

// Each test gets its own bank and forms from init, opens a room with enterRoom and then works the
// window through its real buttons. Results are compared in three places that have to agree: the
// window's widgets, the question host (current question, process, program window) and the paper's
// rows in the bank.
class TestExamWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TestInstall> m_install;
    // Empty until enterRoom has run, and the short accessors below dereference it unchecked, so a
    // test calls enterRoom before any of them. A pointer also lets a test end one exam and start
    // the next, as examineeInfoAndTips does.
    std::unique_ptr<ExamRoom> m_room;
    // The fakes are members because the platform layer is given their addresses in init and must
    // not outlive them; cleanup takes the addresses back.
    FakeNetwork m_network;
    FakeInputMethods m_inputs;

    TestInstall& bank() { return *m_install; }
    ExamRoom* room() { return m_room.get(); }
    ExamQuestionWindow* window() { return m_room->questionWindow(); }
    // This is the question's th, not its place in the paper: the second question gives 103, not 2.
    int current() { return m_room->host()->currentTh; }
    qint64 pid() { return m_room->host()->processId(); }
    // A column of the paper's rows, in paper order.
    QString paper(const char* column)
    {
        // A column name cannot be bound as a query value, so it is put into the text. Empty cells
        // keep their separators: with only the first of three rows opened, fw reads "1||".
        return bank().column(QStringLiteral("select %1 from sbsti where xz='1' order by id").arg(QLatin1String(column)))
            .join(QLatin1Char('|'));
    }
    // A disabled widget drops mouse events, so a click on a disabled button passes without any
    // effect or error. Tests that depend on the click wait for the button to be enabled first.
    void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void openPad()
    {
        // The pad's overlay and the question window replace each other on screen. A failed check
        // in this or another helper only returns from the helper; the calling test carries on.
        click(window()->BitBtn5);
        QVERIFY(room()->Panel1->isVisible());
        QVERIFY(!window()->isVisible());
    }
    void padTo(int position)
    {
        // BitBtn5 also closes an open overlay, so clicking it unconditionally would shut a pad
        // that is already up.
        if (!room()->Panel1->isVisible())
            openPad();
        // The position counts from 1 in paper order, so 3 reaches question 105.
        QPushButton* b = QuestionPad::button(room()->Panel3, position);
        QVERIFY(b);
        click(b);
    }
    QList<QuestionPad::State> padStates()
    {
        QList<QuestionPad::State> out;
        for (QPushButton* b : QuestionPad::buttons(room()->Panel3))
            out << QuestionPad::stateOf(b);
        return out;
    }
    // Runs a comma-separated path: prev, next, mark, redo, pad<N>.
    void run(const QString& path)
    {
        // Skipping empty parts makes an empty path do nothing, which navigation relies on when its
        // path has a single step.
        for (const QString& step : path.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("prev"))
                click(window()->BitBtn1);
            else if (step == QLatin1String("next"))
                click(window()->BitBtn2);
            else if (step == QLatin1String("mark"))
                click(window()->BitBtn4);
            else if (step == QLatin1String("redo"))
                click(window()->BitBtn3);
            else if (step.startsWith(QLatin1String("pad")))
                padTo(step.mid(3).toInt());
            else
                QFAIL(qPrintable(step));
        }
    }
    void enterRoom(const QString& line = kPaperOfThree)
    {
        // The room has to be set up before it is shown. If a check here fails, the room may exist
        // without ever having been visible, which cleanup allows for.
        m_room = std::make_unique<ExamRoom>(line, Forms::main);
        QCOMPARE(m_room->setUp(), ExamRoom::SetUp::Ready);
        m_room->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_room.get()));
        QVERIFY(window()->isVisible());
    }

private slots:
    void init()
    {
        m_install = std::make_unique<TestInstall>(QStringList{QStringLiteral("exam.sql")});
        QVERIFY(m_install->isValid());
        m_install->linkQuestionPrograms();
        platform::setNetwork(&m_network);
        platform::setInputMethods(&m_inputs);
        // With exactly one installed method the exam menu has a known content: the English entry
        // and this one.
        m_inputs.names = {QStringLiteral("中文拼音")};
        // The fakes live as long as the test object, so what an earlier test activated has to be
        // cleared here; the same goes for the recorded message boxes.
        m_inputs.activated.clear();
        MessageBox::clearShown();
        Forms::createAll();
        // The tick length is static and survives a test. clockRunsOut and hidingKeepsTheMinute
        // shorten it, and without this reset the tests after them would run on a fast clock.
        ExamQuestionWindow::setTickMsForTests(ExamQuestionWindow::kMinuteMs);
    }
    void cleanup()
    {
        // A visible room is closed before it is destroyed. The check skips rooms that already
        // ended, as after clockRunsOut, and rooms that never got as far as being shown.
        if (m_room && m_room->isVisible())
            m_room->closeRoom();
        // The room was built on Forms::main, so it goes before the forms do; the bank they all use
        // goes last.
        m_room.reset();
        Forms::destroyAll();
        platform::setNetwork(nullptr);
        platform::setInputMethods(nullptr);
        m_install.reset();
    }

    void navigation_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("th");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("fw");        // of the paper's rows
        QTest::addColumn<bool>("markLine");     // the requirement ends with the marking line
        QTest::addColumn<QString>("disabled");  // the button that disabled itself
        QTest::addColumn<bool>("relaunched");   // the last step started a new program
        // At either end of the paper the step changes nothing but the button: the question and the
        // process stay, and the button disables itself for a while.
        QTest::newRow("上一题 on the first") << "prev" << 101 << "第1题" << "1||" << false << "BitBtn1" << false;
        QTest::newRow("下一题") << "next" << 103 << "第2题" << "1|1|" << false << "" << true;
        QTest::newRow("下一题 on the last") << "next,next,next" << 105 << "第3题" << "1|1|1" << false << "BitBtn2" << false;
        // The path visits 101, 103, 105 and 103 again, so all three rows are opened although the
        // second question is current.
        QTest::newRow("上一题 back") << "next,next,prev" << 103 << "第2题" << "1|1|1" << false << "" << true;
        QTest::newRow("pad jump") << "pad3" << 105 << "第3题" << "1||1" << false << "" << true;
        // Choosing the question already on screen still starts its program afresh, unlike a step
        // past the end of the paper.
        QTest::newRow("pad to the current question") << "pad1" << 101 << "第1题" << "1||" << false << "" << true;
        // Marking does not toggle: the second click leaves the question marked, with a single
        // marking line.
        QTest::newRow("marked twice") << "mark,mark" << 101 << "第1题" << "1||" << true << "" << false;
        QTest::newRow("marked, reached by 下一题") << "next,mark,prev,next" << 103 << "第2题" << "1|1|" << true << "" << true;
        QTest::newRow("marked, reached by 上一题") << "next,mark,next,prev" << 103 << "第2题" << "1|1|1" << true << ""
                                                 << true;
        // The question is marked as in the rows above, but arriving by the pad shows the
        // requirement without the marking line.
        QTest::newRow("marked, reached by the pad") << "next,mark,prev,pad2" << 103 << "第2题" << "1|1|" << false << ""
                                                   << true;
    }
    void navigation()
    {
        QFETCH(QString, path);
        QFETCH(int, th);
        QFETCH(QString, caption);
        QFETCH(QString, fw);
        QFETCH(bool, markLine);
        QFETCH(QString, disabled);
        QFETCH(bool, relaunched);
        enterRoom();
        const QStringList steps = path.split(QLatin1Char(','));
        // Everything but the last step runs first, so that the process id taken below tells
        // whether the last step alone started a new program. For "next,next,prev" that is the one
        // prev.
        run(steps.mid(0, steps.size() - 1).join(QLatin1Char(',')));
        // A click on a disabled button would be lost, and the last step would then seem to do
        // nothing.
        QTRY_VERIFY(window()->BitBtn1->isEnabled() && window()->BitBtn2->isEnabled());
        const qint64 before = pid();
        run(steps.last());

        QCOMPARE(current(), th);
        QCOMPARE(window()->caption(), caption);
        QCOMPARE(paper("fw"), fw);
        QVERIFY(room()->host()->running());
        QCOMPARE(pid() != before, relaunched);
        QCOMPARE(window()->idleFlag, QuestionHost::IdleFlag::Idle);
        QVERIFY(window()->isVisible());
        QVERIFY(room()->Panel2->isVisible());
        const QString ti = bank().value(QStringLiteral("select ti from sbsti where th=?"), {QString::number(th)});
        const QString text = window()->RichEdit1->toPlainText();
        // For a marked question the expected text is the heading, the indented requirement, a line
        // break and the marking line. Comparing the whole text also catches a line that is missing
        // or doubled.
        QCOMPARE(text, QStringLiteral("要求:\n  ") + ti + (markLine ? QStringLiteral("\n") + kMarkLine : QString()));
        if (!disabled.isEmpty()) {
            // The data row names the button because no window exists yet when the rows are built.
            auto* b = window()->findChild<QPushButton*>(disabled);
            QVERIFY(!b->isEnabled());
            QVERIFY(room()->Timer1->isActive());
            QTRY_VERIFY(b->isEnabled());   // the exam room's re-enable timer
        }
        // The window and the embedded program: the window on top on the screen.
        QTRY_VERIFY2(screenMismatch(window()) < 0.02, "the question window is covered on the screen");
    }

    void questionPad()
    {
        enterRoom();
        openPad();
        QList<QPushButton*> buttons = QuestionPad::buttons(room()->Panel3);
        QCOMPARE(buttons.size(), 3);
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->objectName(), QStringLiteral("a%1").arg(i + 1));
            QCOMPARE(buttons[i]->text(), QString::number(i + 1));
            // Buttons are 28 wide at a step of 35, which leaves gaps of 7: the third one starts at
            // 20 + 35 * 2 = 90.
            QCOMPARE(buttons[i]->geometry(), QRect(20 + 35 * i, 25, 28, 23));
        }
        using S = QuestionPad::State;
        // Question 101 is on screen, yet its button reads Opened. In the second round below, the
        // marked 103 reads Current.
        QCOMPARE(padStates(), (QList<S>{S::Opened, S::Unopened, S::Unopened}));
        QTRY_VERIFY2(screenMismatch(room()->Panel3) < 0.02, "the question pad is covered on the screen");
        // Its frame shows on every side against the overlay around it.
        QCOMPARE(openFrameSides(room()->Panel3), QStringList());
        click(room()->BitBtn1);   // 关闭选题
        QVERIFY(window()->isVisible());

        // Built once: a paper grown meanwhile keeps its three buttons; red wins over green.
        run(QStringLiteral("next,mark"));
        bank().exec(QStringLiteral("update sbsti set xz='1' where th='106'"));
        openPad();
        // This compares pointers, so it fails if the pad was rebuilt, even with buttons that look
        // the same.
        QCOMPARE(QuestionPad::buttons(room()->Panel3), buttons);
        QCOMPARE(padStates(), (QList<S>{S::Opened, S::Current, S::Unopened}));
        click(window()->BitBtn5);   // 选题 again from the hidden window's side: the overlay closes
        QVERIFY(!room()->Panel1->isVisible());
    }

    void redoKeepsTheMarks()
    {
        enterRoom();
        run(QStringLiteral("next,mark"));
        // Gives the open question's ks a value that a redo could lose, so the comparison below can
        // show that it is kept.
        bank().exec(QStringLiteral("update sbsti set ks='1' where th='103'"));
        // The timer must be at rest before the redo; only then does the check at the end prove
        // that the redo did not start it.
        QTRY_VERIFY(!room()->Timer1->isActive());
        const QString text = window()->RichEdit1->toPlainText();
        const qint64 before = pid();
        click(window()->BitBtn3);
        QVERIFY(room()->host()->running());
        QVERIFY(pid() != before);
        QCOMPARE(current(), 103);
        // The groups are fw, ks and bs. Questions 101 and 103 are opened, and the middle row alone
        // has ks set and carries the mark, exactly as before the redo.
        QCOMPARE(paper("fw") + QLatin1Char('/') + paper("ks") + QLatin1Char('/') + paper("bs"),
                 QStringLiteral("1|1|/|1|/|(已标识)|"));
        QCOMPARE(window()->caption(), QStringLiteral("第2题"));
        QCOMPARE(window()->RichEdit1->toPlainText(), text);
        QVERIFY(!room()->Timer1->isActive());
        QCOMPARE(window()->idleFlag, QuestionHost::IdleFlag::Idle);
    }

    // A bank error leaves the window busy; the next 下一题, 重做本题 or pad
    // button only makes it idle again, and then navigation works.
    void bankErrorLeavesTheWindowBusy_data()
    {
        QTest::addColumn<QString>("reset");
        QTest::newRow("下一题") << "next";
        QTest::newRow("重做本题") << "redo";
        QTest::newRow("pad button") << "pad3";
    }
    void bankErrorLeavesTheWindowBusy()
    {
        QFETCH(QString, reset);
        enterRoom();
        openPad();
        click(room()->BitBtn1);
        Connection& connection = room()->connection();
        // Points the room's connection at a file that is not there, so the next step fails in the
        // bank while the window is busy.
        connection.setDatabase(bank().path() + QStringLiteral("data/missing.db"), QString());
        MessageBox::clearShown();
        click(window()->BitBtn2);
        QVERIFY(!MessageBox::shown().isEmpty());   // the error box
        QCOMPARE(window()->idleFlag, QuestionHost::IdleFlag::Busy);
        QVERIFY(room()->Panel2->isVisible());
        // The bank works again from here on, but that alone does not clear the busy flag, as the
        // ignored 上一题 shows.
        connection.useBank();
        const qint64 before = pid();
        click(window()->BitBtn1);   // 上一题 does nothing now
        QCOMPARE(window()->idleFlag, QuestionHost::IdleFlag::Busy);

        // This click is spent on clearing the flag. Even pad3 stays on 101, starts no program and
        // opens no further row; moving on takes another click.
        run(reset);
        QCOMPARE(window()->idleFlag, QuestionHost::IdleFlag::Idle);
        QCOMPARE(current(), 101);
        QCOMPARE(pid(), before);
        QCOMPARE(paper("fw"), QStringLiteral("1||"));
        QVERIFY(window()->isVisible());
        // Coming back by the pad leaves only the heading, with no requirement under it.
        if (reset.startsWith(QLatin1String("pad")))
            QCOMPARE(window()->RichEdit1->toPlainText(), QStringLiteral("要求:\n  "));
        QTRY_VERIFY(window()->BitBtn2->isEnabled());
        run(QStringLiteral("next"));
        QCOMPARE(current(), 103);
    }

    void clockRunsOut()
    {
        // The tick has to be set before the room starts its clock. Fifty ticks of 20 ms use up the
        // whole exam in about a second.
        ExamQuestionWindow::setTickMsForTests(20);
        enterRoom();
        ExamQuestionWindow* w = window();
        QCOMPARE(w->ProgressBar1->maximum(), 50);
        QTRY_VERIFY_WITH_TIMEOUT(!room()->isVisible(), 20000);   // the forced hand-in ends the exam
        // The label counts down from 50 to 0 while the bar fills from 0 to 50, so both ends are
        // checked.
        QCOMPARE(w->Label4->text(), QStringLiteral("0"));
        QCOMPARE(w->remainingMinutes(), 0);
        QCOMPARE(w->ProgressBar1->value(), 50);
        QVERIFY(!w->isVisible());
        QVERIFY(!w->Timer1->isActive());
        QVERIFY(w->endedByClock());
        QCOMPARE(MessageBox::shown().count(kTimeUp), 1);
        QVERIFY(!room()->host()->running());
    }

    // The room runs modally; a click into the program after the keyboard went
    // to the room (back from one of the program's own dialogs, say) hands the
    // keyboard to the program again.
    void typingAfterTheKeyboardLeft()
    {
        enterRoom();
        QVERIFY(QApplication::activeModalWidget() == room());
        QTRY_VERIFY_WITH_TIMEOUT(room()->host()->running() && room()->host()->programWindow != 0, 15000);
        const quintptr program = room()->host()->programWindow;
        // X refuses the input focus to a window that is not viewable, so the test waits for the
        // program to be mapped.
        QTRY_VERIFY(platform::foreignWindows().info(program).viewable);
        const auto xdotool = [](const QStringList& args) { QProcess::execute(QStringLiteral("xdotool"), args); };
        // Moves the keyboard through the X server, behind Qt's back, and waits until the change
        // has happened.
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(room()->winId())});
        QTRY_VERIFY(platform::foreignWindows().inputFocus() != program);
        // xdotool works in screen coordinates, hence the mapping from the host panel.
        const QPoint inside = room()->Panel2->mapToGlobal(QPoint(300, 400));
        xdotool({QStringLiteral("mousemove"), QString::number(inside.x()), QString::number(inside.y()),
                 QStringLiteral("click"), QStringLiteral("1")});
        QTRY_COMPARE(platform::foreignWindows().inputFocus(), program);
        const int keys = platform::foreignWindows().countKeyPresses(program, [&] {
            xdotool({QStringLiteral("type"), QStringLiteral("abc")});
        }, 5000);
        QCOMPARE(keys, 3);
    }

    void hidingKeepsTheMinute()
    {
        // Long enough that no minute passes during the test, so the label must still read 50 at
        // the end.
        ExamQuestionWindow::setTickMsForTests(5000);
        enterRoom();
        ExamQuestionWindow* w = window();
        QTest::qWait(50);
        // After the wait roughly 4950 ms are left. Had hiding and showing restarted the timer, it
        // would be back near 5000 and exceed this value.
        const int left = w->Timer1->remainingTime();
        w->hide();
        w->showAgain();
        QVERIFY(w->Timer1->isActive());
        QVERIFY(w->Timer1->remainingTime() <= left);
        QCOMPARE(w->Label4->text(), QStringLiteral("50"));
        QCOMPARE(w->ProgressBar1->value(), 0);
    }

    void captionBar()
    {
        enterRoom();
        ExamQuestionWindow* w = window();
        const QSize full = w->size();
        QCOMPARE(full, QSize(318, 225));
        // Dragged by the caption, never out of the room.
        const QPoint grab(40, 10);
        const QPoint start = w->pos();
        QTest::mousePress(w->captionBar, Qt::LeftButton, {}, grab);
        QTest::mouseMove(w->captionBar, grab + QPoint(-100, -50));
        // The release repeats the move's position relative to a bar that has moved in the
        // meantime. The window must not follow it, or it would end up twice as far away.
        QTest::mouseRelease(w->captionBar, Qt::LeftButton, {}, grab + QPoint(-100, -50));
        QCOMPARE(w->pos(), start + QPoint(-100, -50));
        QTest::mousePress(w->captionBar, Qt::LeftButton, {}, grab);
        QTest::mouseMove(w->captionBar, grab + QPoint(5000, 5000));
        QTest::mouseRelease(w->captionBar, Qt::LeftButton, {}, grab + QPoint(5000, 5000));
        // The overshoot is cut off at the room's corner. The window is placed in the room's own
        // coordinates, so the two rectangles compare directly.
        QCOMPARE(w->geometry().bottomRight(), room()->rect().bottomRight());
        QTest::mousePress(w->captionBar, Qt::LeftButton, {}, grab);
        QTest::mouseMove(w->captionBar, grab - QPoint(5000, 5000));
        QTest::mouseRelease(w->captionBar, Qt::LeftButton, {}, grab - QPoint(5000, 5000));
        QCOMPARE(w->pos(), QPoint(0, 0));

        // Minimised to its caption; restored by the button or a double click.
        click(w->minimiseButton);
        QVERIFY(w->isMinimised());
        QCOMPARE(w->height(), ExamQuestionWindow::kCaptionHeight + 2);
        QVERIFY(!w->RichEdit1->isVisible());
        click(w->minimiseButton);
        QCOMPARE(w->size(), full);
        QVERIFY(w->RichEdit1->isVisible());
        click(w->minimiseButton);
        QTest::mouseDClick(w->captionBar, Qt::LeftButton, {}, grab);
        QVERIFY(!w->isMinimised());
        QCOMPARE(w->size(), full);

        // A close request leaves it open.
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
    }

    void examineeInfoAndTips()
    {
        enterRoom();
        room()->setExaminee(QStringLiteral("07"), QStringLiteral("110105194912310021"));
        ExamQuestionWindow* w = window();
        click(w->BitBtn7);
        ExamineeInfo* card = ExamineeInfo::instance();
        QVERIFY(card);
        QVERIFY(card->isVisible());
        QCOMPARE(card->objectName(), QStringLiteral("Tmnksksxx"));
        // The card opens over the question window's top left corner, given in screen coordinates.
        QCOMPARE(card->pos(), w->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(card->size(), QSize(322, 239));
        QCOMPARE(card->Label1->text(), QStringLiteral("1234567892098765432"));
        QCOMPARE(card->Label2->pos(), QPoint(167, 128));
        // This exam's numbers, as entered at admission.
        QCOMPARE(card->seatLabel->text(), QStringLiteral("07"));
        QCOMPARE(card->Label2->text(), QStringLiteral("110105194912310021"));
        QVERIFY(!card->isModal());
        QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == room());
        click(card->BitBtn1);   // 返回
        QVERIFY(!card->isVisible());

        bool seen = false;
        // The handler must be in place before BitBtn8 is clicked, because it stands in for the
        // user while the dialog is up. Any other dialog is rejected and leaves seen false.
        MessageBox::answerNext([&](QDialog* d) {
            auto* tips = qobject_cast<OperationTips*>(d);
            if (!tips)
                return int(QDialog::Rejected);
            seen = true;
            tips->show();
            const QRect screen = room()->screen()->geometry();
            // On failure the check macros do a plain return, which would not compile in a handler
            // that returns int, so they sit in a void lambda of their own.
            [&] {
                QCOMPARE(tips->windowTitle(), QStringLiteral("操作提示"));
                QCOMPARE(tips->size(), QSize(361, 351));
                QCOMPARE(tips->BitBtn1->geometry(), QRect(143, 316, 75, 25));
                const QPoint centre = tips->frameGeometry().center();
                // Centred (a window manager's frame may still be on its way).
                QVERIFY(std::abs(centre.x() - screen.center().x()) <= 16);
                QVERIFY(std::abs(centre.y() - screen.center().y()) <= 16);
            }();
            click(tips->BitBtn1);
            return tips->result();
        });
        click(w->BitBtn8);
        QVERIFY(seen);
        // The room survives the card it lent out.
        m_room->closeRoom();
        // Destroying the room must not take the card with it. The card hangs on the main window
        // afterwards, and the same pointer serves the next exam below.
        m_room.reset();
        QVERIFY(ExamineeInfo::instance());
        QCOMPARE(ExamineeInfo::instance()->parentWidget(), static_cast<QWidget*>(Forms::main));

        // The next exam's card shows the next exam's numbers.
        enterRoom();
        room()->setExaminee(QStringLiteral("31"), QStringLiteral("44030619800101123X"));
        click(window()->BitBtn7);
        QVERIFY(card->isVisible());
        QCOMPARE(card->seatLabel->text(), QStringLiteral("31"));
        QCOMPARE(card->Label2->text(), QStringLiteral("44030619800101123X"));
        click(card->BitBtn1);
    }

    void inputMethodMenu()
    {
        enterRoom();
        ExamQuestionWindow* w = window();
        QStringList items;
        for (QAction* a : w->PopupMenu1->actions())
            items << a->text();
        QCOMPARE(items, (QStringList{QStringLiteral("英文"), QStringLiteral("中文拼音")}));
        QTest::mouseClick(w->Label3, Qt::LeftButton);
        QTRY_VERIFY(w->PopupMenu1->isVisible());
        // Entry 1 is the installed method and entry 0 the English one.
        w->PopupMenu1->actions().at(1)->trigger();
        w->PopupMenu1->hide();
        QCOMPARE(bank().value(QStringLiteral("select srf from srf")), QStringLiteral("中文拼音"));
        w->PopupMenu1->actions().at(0)->trigger();
        // The menu says 英文, but the bank records the longer name.
        QCOMPARE(bank().value(QStringLiteral("select srf from srf")), QStringLiteral("英文输入法"));
        QCOMPARE(m_inputs.activated, (QStringList{QStringLiteral("中文拼音"), QStringLiteral("default")}));
    }
};

ORVANTA_TEST_MAIN(TestExamWindow)
#include "tst_examwindow.moc"
