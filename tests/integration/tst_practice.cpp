// Guided practice end to end: the main window, the chapter browser, the
// question chooser and the practice player driven through their widgets, with
// the real question program qm embedded by the question host.
#include "app/Forms.h"
#include "ui/ImageArea.h"
#include "app/MainWindow.h"
#include "ui/MessageBox.h"
#include "host/QuestionHost.h"
#include "bank/Settings.h"
#include "common/FakeServices.h"
#include "common/ScreenPixels.h"
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "ui/HtmlView.h"
#include "platform/IniFile.h"
#include "platform/ShellOpen.h"
#include "platform/NetworkState.h"
#include "platform/InputMethods.h"
#include "platform/ForeignWindows.h"
#include "practice/ChapterBrowser.h"
#include "ui/NoticeBox.h"
#include "practice/PracticePlayer.h"
#include "practice/QuestionChooser.h"
#include "ui/QuestionPad.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QMessageBox>
#include <QToolTip>
#include <QScrollBar>
#include <QStyleOptionViewItem>

namespace {
// notices() compares box texts with these strings exactly, so a notice reworded in the program
// drops out of its list and the tests then see too few entries, not a different text. kChapter1 is
// also bound as the value of the list column, so it has to match the bank character for character.
const QString kChapter1 = QStringLiteral("第1章 基本操作");
const QString kFirst = QStringLiteral("已经是第一道题了!");
const QString kLast = QStringLiteral("已经是最后一道题了!");
const QString kBusy = QStringLiteral("请您关闭正在做的题!");

// Stands in for the desktop's browser launcher. Each address is recorded before the answer is
// given, so a test can see what was asked for even when browserInstalled is false and the call
// reports failure. Detached starts are refused.
class FakeShell final : public platform::ShellService {
public:
    QStringList opened;
    bool browserInstalled = true;
    bool openAddress(const QString& address) override
    {
        opened << address;
        return browserInstalled;
    }
    bool startDetached(const QString&, const QStringList&) override { return false; }
};

}  // namespace

// Each test gets its own install and its own set of forms from init(), so it may change rows,
// settings and task files without affecting the next one. Only the three fakes live as long as the
// object.
class TestPractice : public QObject {
    Q_OBJECT
    std::unique_ptr<TestInstall> m_install;
    // The fakes are shared by all tests, and the platform layer holds plain pointers to them
    // between init() and cleanup(). A field added to one of them therefore has to be reset in
    // init(), or its value carries over from one test to the next.
    FakeNetwork m_network;
    FakeShell m_shell;
    FakeInputMethods m_inputs;

    MainWindow* main() { return Forms::main; }
    // Follows the main window's pointer, so after another guidedPractice() it returns the newer
    // browser. A test that still needs the older one has to keep its own pointer, as
    // newsViewOnline does.
    ChapterBrowser* browser() { return Forms::main->chapterBrowser; }
    // Searched for afresh on each call and null while no practice is open. After a stop the player
    // goes away only once the event loop has run, which is why the tests wait for its absence with
    // QTRY_VERIFY.
    PracticePlayer* player() { return Forms::main->findChild<PracticePlayer*>(); }
    TestInstall& bank() { return *m_install; }

    // Runs against the bank of this test's install and gives a single value as text. QString
    // comparison treats null and empty as equal, so an expectation of QString() does not tell a
    // null column from a blank one.
    QString one(const QString& sql, const QVariantList& params = {}) { return bank().value(sql, params); }
    // The column name is pasted into the statement because SQL cannot bind identifiers; the
    // chapter is bound. Ordering by id makes the result line up with the rows of the browser:
    // after ticking rows 1 and 3 of seven, xz reads "", "1", "", "1", "", "", "".
    QStringList chapterColumn(const QString& column, const QString& chapter = kChapter1)
    {
        return bank().column(QStringLiteral("select %1 from sbsti where list=? order by id").arg(column), {chapter});
    }
    static QStringList blanks(int n) { return QStringList(n, QString()); }
    static QStringList ones(int n) { return QStringList(n, QStringLiteral("1")); }

    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Item views receive the mouse through their viewport, and visualItemRect() is in viewport
    // coordinates, so the click goes there and not to the list itself. Clicking the row that is
    // already current still loads the chapter again, which several tests use after changing the
    // bank.
    void clickChapter(int row)
    {
        QListWidget* list = browser()->chapterList;
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Goes through the mouse like clickChapter(), so the browser's own selection handling runs.
    // Rows count from zero: row 2 of the first chapter is question 103.
    void selectQuestion(int row)
    {
        QTreeWidget* list = browser()->questionList;
        const QRect r = list->visualItemRect(list->topLevelItem(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Reads the texts as displayed, blanks included, from the top-level rows only. It serves both
    // the browser's and the chooser's list, which lets chooserButtons() compare the two directly.
    QStringList listColumn(QTreeWidget* list, int column)
    {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(column);
        return out;
    }
    // Filters the boxes recorded since the last clearShown() down to the practice notices, in the
    // order they appeared. Other boxes, such as the restart question or a database error, are left
    // out, so tests about those read MessageBox::shown() themselves.
    QStringList notices()
    {
        QStringList out;
        for (const QString& s : MessageBox::shown())
            if (s == kFirst || s == kLast || s == kBusy || s.startsWith(QStringLiteral("本章")) || s.startsWith(QStringLiteral("暂无")))
                out << s;
        return out;
    }
    // Starts practice with the browser's "开始练习"; the first question is open when it returns.
    void start()
    {
        click(browser()->startButton);
        // The click returns only after the player exists and its question is open, so these checks
        // need no waiting. Callers rely on that and use player() straight away.
        QVERIFY(player());
        QCOMPARE(main()->questionState, MainWindow::QuestionState::Open);
        QVERIFY(main()->practiceShown());
    }
    // The chooser answers with these rows ticked and its "开始练习".
    void chooseAndStart(const QList<int>& rows)
    {
        // The answer has to be queued before the click below, because that click runs the chooser
        // and comes back only when it is answered. A dialog of another kind is rejected, so an
        // unexpected box ends the step instead of holding up the test.
        MessageBox::answerNext([this, rows](QDialog* d) {
            auto* chooser = qobject_cast<QuestionChooser*>(d);
            if (!chooser)
                return int(QDialog::Rejected);
            chooser->show();   // runs fillChooser as the modal run would
            for (int r : rows)
                chooser->questionList->topLevelItem(r)->setCheckState(0, Qt::Checked);
            click(chooser->startButton);
            return chooser->result();
        });
        click(browser()->chooseButton);
    }
    // Replaces the whole task file of one question, so Kind is its only entry; th 103 gives the
    // folder Internet103. The tests call it before that question is opened. The text reaches the
    // disk when the QFile goes out of scope at the end of the function.
    void taskKind(int th, const QString& kind)
    {
        QFile f(bank().path() + QStringLiteral("qmti/Internet%1/task.ini").arg(th));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[Task]\nKind=%1\n").arg(kind).toUtf8());
    }
    QString position() { return player()->Label1->text(); }
    void drag(QWidget* handle, const QPoint& by)
    {
        // The path is kept in global coordinates because the window moves under the pointer. Each
        // event maps its point back to the handle when it is sent; a local point worked out
        // beforehand would be off by the distance already moved.
        const QPoint from = handle->mapToGlobal(QPoint(300, 10));
        const auto send = [handle](QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons) {
            // A move names no button as its cause and lists the held one in buttons; the release
            // names the left button and holds none. A handler that tests buttons during the move
            // sees a drag only this way.
            QMouseEvent e(type, handle->mapFromGlobal(global), global,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(handle, &e);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, from + by / 2, Qt::LeftButton);
        send(QEvent::MouseMove, from + by, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, from + by, Qt::NoButton);
    }

private slots:
    // The fakes are reset and installed before Forms::createAll(), so the forms find them from the
    // start. The check counter has to be zero before the window is shown, since newsViewOffline()
    // expects a count of exactly one afterwards.
    void init()
    {
        m_install = std::make_unique<TestInstall>(QStringList{QStringLiteral("practice.sql")});
        QVERIFY(m_install->isValid());
        m_install->linkQuestionPrograms();
        // Offline is the default so that no news view takes part in the other tests;
        // newsViewOnline() switches the flag itself.
        m_network.online = false;
        m_network.checks = 0;
        m_shell.opened.clear();
        m_shell.browserInstalled = true;
        m_inputs.names.clear();
        platform::setNetwork(&m_network);
        platform::setShell(&m_shell);
        platform::setInputMethods(&m_inputs);
        MessageBox::clearShown();
        Forms::createAll();
        main()->show();
        // The tests click real widgets, compare pixels and read window positions, all of which
        // need the window to be on the screen first.
        QVERIFY(QTest::qWaitForWindowExposed(main()));
        QVERIFY(browser());
        QCOMPARE(main()->mode, ModuleHost::PracticeMode::Chapters);
    }
    void cleanup()
    {
        // The forms go first, while the fakes and the install still exist, so whatever they do on
        // closing finds both in place. Qt Test runs cleanup() after a failed test too, so the
        // pointers to the fakes do not stay set.
        Forms::destroyAll();
        platform::setNetwork(nullptr);
        platform::setShell(nullptr);
        platform::setInputMethods(nullptr);
        m_install.reset();
    }

    // The fixture has three chapters with seven, one and no questions. That makes eight rows in
    // sbsti, which is the number of "0" entries expected in dqwz below.
    void browserListsChapters()
    {
        ChapterBrowser* b = browser();
        QCOMPARE(b->chapterList->count(), 3);
        QCOMPARE(b->chapterList->currentRow(), 0);
        QCOMPARE(b->chapterName, kChapter1);
        QCOMPARE(listColumn(b->questionList, 0),
                 (QStringList{"101", "102", "103", "104", "105", "106", "107"}));
        QCOMPARE(b->questionList->topLevelItem(1)->text(2), QStringLiteral(" 已完成 "));   // shown as stored
        QCOMPARE(b->questionList->currentItem(), b->questionList->topLevelItem(0));
        QCOMPARE(b->requirementBox->toPlainText(), QStringLiteral("要求:\n  打开主页"));
        QCOMPARE(b->hintBox->toPlainText(), QStringLiteral("温馨提示：\n本章共7道题\n101代表第1章第一题"));
        // Every question program is told it runs in guided practice.
        QCOMPARE(bank().column("select dqwz from sbsti"), QStringList(8, QStringLiteral("0")));
        // The chapter name with blanks around it is looked up trimmed.
        clickChapter(1);
        // Only the browser's chapterName is trimmed. The player's Label5 shows the same chapter
        // with its blanks, as paperOfOneQuestion() checks.
        QCOMPARE(b->chapterName, QStringLiteral("第2章 单题"));
        QCOMPARE(listColumn(b->questionList, 0), QStringList{"201"});
        QVERIFY(b->hintBox->toPlainText().endsWith(QStringLiteral("201代表第2章第一题")));
        // Selecting a row shows its requirement.
        clickChapter(0);
        selectQuestion(2);
        QCOMPARE(b->requirementBox->toPlainText(), QStringLiteral("要求:\n  隐藏状态栏"));
        QVERIFY(!b->questionList->topLevelItem(0)->data(0, Qt::CheckStateRole).isValid());   // no check boxes
    }

    void readOnlyBoxesDropSelection()
    {
        for (QTextEdit* box : {browser()->requirementBox, browser()->hintBox}) {
            // No event loop runs between selecting and checking, so the box has to drop the
            // selection within the call itself.
            box->selectAll();
            QVERIFY(!box->textCursor().hasSelection());
            QVERIFY(box->isReadOnly());
        }
    }

    // In these tests xz marks the questions that make up the paper and xzti the ones ticked in the
    // chooser. With no ticks the paper is the whole chapter, so xz is "1" in all seven rows, xzti
    // stays blank, and the other chapter is not marked.
    void wholeChapterWhenNothingTicked()
    {
        start();
        QCOMPARE(chapterColumn("xz"), ones(7));
        QCOMPARE(chapterColumn("xzti"), blanks(7));
        QCOMPARE(chapterColumn("xz", "第2章 单题"), blanks(1));
        PracticePlayer* p = player();
        QCOMPARE(p->currentTh, 101);
        QCOMPARE(position(), QStringLiteral("题号：101  第1题/共7题"));
        QCOMPARE(p->RichEdit1->toPlainText(), QStringLiteral("要求:\n  打开主页"));
        QCOMPARE(p->Label5->text(), kChapter1);
        QCOMPARE(p->idleFlag, QuestionHost::IdleFlag::Idle);
        QVERIFY(p->Panel2->isVisible());
        // The question program runs, embedded in the host panel.
        QVERIFY(p->host()->running());
        // The window id is known as soon as start() returns, so opening a question includes
        // waiting for its program to be embedded. The column jc holds the same id in decimal while
        // the program runs and is blank again once it has closed.
        QVERIFY(p->host()->programWindow != 0);
        QCOMPARE(one("select jc from sbsti where th='101'"), QString::number(p->host()->programWindow));
        QVERIFY(main()->practiceShown());
        // The position row for the question programs.
        QCOMPARE(one("select jl from jl").toInt(), main()->x() + p->Panel2->x() + 9);
        QCOMPARE(one("select jl1 from jl").toInt(), main()->y() + 108);
    }

    // The selection decides only where practice begins, not what is in the paper: row 2 opens 103
    // as the third of all seven questions.
    void startsAtSelectedQuestion()
    {
        selectQuestion(2);
        start();
        QCOMPARE(player()->currentTh, 103);
        QCOMPARE(position(), QStringLiteral("题号：103  第3题/共7题"));
    }

    void doubleClickStarts()
    {
        QTreeWidget* list = browser()->questionList;
        const QRect r = list->visualItemRect(list->topLevelItem(3));
        // The plain click selects the row before the double click arrives, as it would with a real
        // mouse, and practice starts at that selected row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QVERIFY(player());
        QCOMPARE(player()->currentTh, 104);
    }

    // Ticks do both jobs: they limit the paper and set its start. Rows 1 and 3 give a paper of 102
    // and 104, so 102 counts as the first of two although it is second in the chapter and the
    // browser had row 0 selected.
    void chooserStartsAtFirstTicked()
    {
        chooseAndStart({1, 3});
        QVERIFY(player());
        QCOMPARE(chapterColumn("xz"), (QStringList{"", "1", "", "1", "", "", ""}));
        QCOMPARE(chapterColumn("xzti"), (QStringList{"", "1", "", "1", "", "", ""}));
        QCOMPARE(player()->currentTh, 102);
        QCOMPARE(position(), QStringLiteral("题号：102  第1题/共2题"));
        QVERIFY(browser()->checkBoxes());
        QCOMPARE(browser()->questionList->currentItem(), browser()->questionList->topLevelItem(1));
    }

    // An empty choice confirmed with the start button means the whole chapter, the same as
    // starting from the browser, not an empty paper.
    void chooserWithNothingTicked()
    {
        chooseAndStart({});
        QVERIFY(player());
        QCOMPARE(chapterColumn("xz"), ones(7));
        QCOMPARE(chapterColumn("xzti"), blanks(7));
        QCOMPARE(player()->currentTh, 101);
    }

    void chooserButtons()
    {
        QuestionChooser* c = Forms::xzlxt;
        // The chooser takes its rows from the browser's list when it is shown, so the browser has
        // to be set before show(). Here it runs without a modal loop, which lets the test press
        // its buttons one after another.
        c->setBrowser(browser());
        c->show();
        QCOMPARE(c->windowTitle(), QStringLiteral("选择练习题"));
        QCOMPARE(listColumn(c->questionList, 0), listColumn(browser()->questionList, 0));
        QCOMPARE(listColumn(c->questionList, 2), listColumn(browser()->questionList, 2));
        const auto ticks = [c] {
            QList<bool> t;
            for (int i = 0; i < c->questionList->topLevelItemCount(); ++i)
                t << (c->questionList->topLevelItem(i)->checkState(0) == Qt::Checked);
            return t;
        };
        QCOMPARE(ticks(), QList<bool>(7, false));
        click(c->checkAllButton);   // 全选
        QCOMPARE(ticks(), QList<bool>(7, true));
        // Unticking one row after ticking all makes inverting visible in both directions: row 0
        // turns on and the other six turn off.
        c->questionList->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        click(c->invertButton);   // 反选
        QCOMPARE(ticks(), (QList<bool>{true, false, false, false, false, false, false}));
        click(c->backButton);   // 返回: nothing starts, the browser keeps its plain list
        QVERIFY(!c->isVisible());
        QVERIFY(!player());
        QVERIFY(!browser()->checkBoxes());
    }

    // A notice over an embedded question program takes the keyboard: Return
    // presses its "确定" (the program had the X focus before).
    void returnClosesNoticeOverAQuestion()
    {
        // A synthetic Qt key event would go straight to the box and prove nothing about the X
        // focus. The test therefore sends a real Return through the X server, which delivers it to
        // whichever window holds the focus.
        chooseAndStart({1, 3});
        PracticePlayer* p = player();
        QTRY_VERIFY(p->host()->processId() != 0);
        int result = -1;
        // The handler runs the box itself with exec(). Its nested event loop is what lets the two
        // timers below fire while the box is open; both are tied to the dialog and end with it.
        MessageBox::answerNext([&result](QDialog* d) {
            // Return goes out once the box has the X focus (or after 5 s, to show that it never got it).
            auto* poll = new QTimer(d);
            auto waited = std::make_shared<QElapsedTimer>();
            waited->start();
            QObject::connect(poll, &QTimer::timeout, d, [d, poll, waited] {
                // The embedded program belongs to another process, so Qt's own idea of the active
                // window is not enough. The X server's input focus is compared with the native
                // window of the box.
                const bool focused = d->isVisible() && platform::foreignWindows().inputFocus() == quintptr(d->winId());
                if (!focused && waited->elapsed() < 5000)
                    return;
                // The timer stops before the key is sent, so exactly one Return goes out even
                // though the box may need further event loop rounds to close.
                poll->stop();
                QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
            });
            poll->start(50);
            QTimer::singleShot(10000, d, [d] { d->reject(); });   // never hang: a box left open counts as a failure
            result = d->exec();
            return result;
        });
        click(p->BitBtn2);   // 上一题 on the first question
        // The result starts at -1, so a box that never appeared is told apart from one that was
        // rejected by the ten-second timer. Only a Return that reached the button gives Accepted.
        QCOMPARE(result, int(QDialog::Accepted));
    }

    void navigationAtBothEnds()
    {
        chooseAndStart({1, 3});   // paper 102, 104
        PracticePlayer* p = player();
        // The process id shows whether a question was reopened: the same id after a notice means
        // the program was left alone, a different one after a move means a new program was
        // started.
        const qint64 pid = p->host()->processId();
        click(p->BitBtn2);   // 上一题 on the first question
        QCOMPARE(notices(), QStringList{kFirst});
        QVERIFY(!p->BitBtn2->isEnabled());
        QVERIFY(p->BitBtn3->isEnabled());
        QCOMPARE(p->currentTh, 102);
        QCOMPARE(p->host()->processId(), pid);   // the question stays open
        QCOMPARE(p->idleFlag, QuestionHost::IdleFlag::Idle);
        // The notice stands over the host panel.
        QCOMPARE(Forms::tits->pos(), p->mapToGlobal(p->Panel2->pos() + QPoint(450, 350)));

        click(p->BitBtn3);   // 下一题
        QCOMPARE(p->currentTh, 104);
        QCOMPARE(position(), QStringLiteral("题号：104  第2题/共2题"));
        QCOMPARE(p->RichEdit1->toPlainText(), QStringLiteral("要求:\n  打开收藏的网页"));
        // Reaching an end disables only the button that points past it, and moving to another
        // question enables that button again.
        QVERIFY(p->BitBtn2->isEnabled());
        QVERIFY(p->host()->processId() != pid);
        QCOMPARE(one("select jc from sbsti where th='102'"), QString());   // the first program has closed
        QVERIFY(p->Panel2->isVisible());

        MessageBox::clearShown();
        click(p->BitBtn3);   // 下一题 on the last question
        QCOMPARE(notices(), QStringList{kLast});
        QVERIFY(!p->BitBtn3->isEnabled());
        QVERIFY(p->BitBtn2->isEnabled());
        QCOMPARE(p->currentTh, 104);

        click(p->BitBtn2);
        QCOMPARE(p->currentTh, 102);
        QVERIFY(p->BitBtn3->isEnabled());
        QCOMPARE(p->neighbourTh, 102);
    }

    void paperOfOneQuestion()
    {
        clickChapter(1);
        start();
        PracticePlayer* p = player();
        QCOMPARE(p->currentTh, 201);
        QCOMPARE(position(), QStringLiteral("题号：201  第1题/共1题"));
        QCOMPARE(p->Label5->text(), QStringLiteral(" 第2章 单题 "));
        const qint64 pid = p->host()->processId();
        // With one question both directions are ends, so each click gives its notice and disables
        // its own button. No move is left to enable them again; the pad choice below does that.
        click(p->BitBtn2);
        click(p->BitBtn3);
        QCOMPARE(notices(), (QStringList{kFirst, kLast}));
        QVERIFY(!p->BitBtn2->isEnabled());
        QVERIFY(!p->BitBtn3->isEnabled());
        QCOMPARE(p->currentTh, 201);
        QCOMPARE(p->host()->processId(), pid);
        QVERIFY(p->host()->running());
        // A pad choice enables both again.
        click(p->BitBtn1);
        click(QuestionPad::button(p->Panel3, 1));
        QVERIFY(p->BitBtn2->isEnabled());
        QVERIFY(p->BitBtn3->isEnabled());
    }

    // Six to a row, every button and the close box whole on the screen.
    void padGeometry_data()
    {
        QTest::addColumn<int>("xs");
        QTest::newRow("chapter practice") << 2;
        QTest::newRow("wrong-question practice") << 4;
    }
    void padGeometry()
    {
        QFETCH(int, xs);
        if (xs == 4) {
            // Marks all seven questions as wrong, so that both data rows lead to a pad of the same
            // size and share the checks below.
            bank().exec("update sbsti set xz='1', fw='1' where list=?", {kChapter1});
            main()->mode = ModuleHost::PracticeMode::WrongQuestions;
            // start() presses the button of browser(), so the new browser has to be stored in the
            // main window as well as shown. It is created after the mode is set, so that it lists
            // the wrong questions.
            auto* b = new ChapterBrowser();
            main()->chapterBrowser = b;
            main()->showModule(b);
        }
        start();
        PracticePlayer* p = player();
        QVERIFY(!p->Panel3->isVisible());
        // padPending is true from the player's creation until the pad is first opened, and the
        // buttons are built at that moment.
        QVERIFY(p->padPending);
        click(p->BitBtn1);
        QVERIFY(p->Panel3->isVisible());
        QVERIFY(!p->padPending);
        const QList<QPushButton*> pad = QuestionPad::buttons(p->Panel3);
        QCOMPARE(pad.size(), 7);
        for (int i = 0; i < pad.size(); ++i) {
            QCOMPARE(pad.at(i)->objectName(), QStringLiteral("a%1").arg(i + 1));
            QCOMPARE(pad.at(i)->text(), QString::number(i + 1));
            // Buttons lie 32 pixels apart across and 30 down, six to a row. Index 5 starts at x =
            // 5 + 32 * 5 = 165 and ends at 193, still in the row at y 31; index 6 wraps to x 5, y
            // 61. These two are the ones at risk of being cut or misplaced.
            QCOMPARE(pad.at(i)->geometry(), QRect(5 + 32 * (i % 6), 31 + 30 * (i / 6), 28, 23));
        }
        // The sixth column and the close box are whole on the screen, not cut
        // at the panel's edge.
        for (QWidget* w : QList<QWidget*>{pad.at(5), pad.at(6), p->Image6})
            QTRY_VERIFY2(screenMismatch(p->Panel3, w->geometry()) < 0.02,
                         qPrintable(w->objectName() + QStringLiteral(" is not whole on the screen")));
        // Built once: closing and showing again keeps the same buttons.
        click(p->Image6);
        QVERIFY(!p->Panel3->isVisible());
        click(p->BitBtn1);
        // The lists hold pointers, so equality means the very same button objects, not merely
        // buttons that look alike.
        QCOMPARE(QuestionPad::buttons(p->Panel3), pad);
    }

    void padColours()
    {
        // Only question 103 gets a program that completes its task by itself; the remaining
        // questions change state only by being opened or left.
        taskKind(103, QStringLiteral("fixture.complete"));
        start();
        PracticePlayer* p = player();
        click(p->BitBtn1);
        using S = QuestionPad::State;
        const auto states = [p] {
            QList<S> out;
            for (QPushButton* b : QuestionPad::buttons(p->Panel3))
                out << QuestionPad::stateOf(b);
            return out;
        };
        // " 已完成 " with blanks counts as completed.
        QCOMPARE(states(), (QList<S>{S::Current, S::Done, S::Open, S::Open, S::Open, S::Open, S::Open}));
        // Done is drawn in pure blue. The state is checked above and the colour here, so a change
        // of colour does not look like a change of state.
        QCOMPARE(QuestionPad::button(p->Panel3, 2)->palette().color(QPalette::Button).rgb(), QColor(0, 0, 255).rgb());

        // A pad choice opens that question; its program writes the completion.
        click(QuestionPad::button(p->Panel3, 3));
        QCOMPARE(p->currentTh, 103);
        QCOMPARE(position(), QStringLiteral("题号：103  第3题/共7题"));
        QCOMPARE(p->RichEdit1->toPlainText(), QStringLiteral("要求:\n  隐藏状态栏"));
        // 101 falls back to Open once it is left, because it was opened but not completed, while
        // 102 keeps Done from the bank.
        QCOMPARE(states(), (QList<S>{S::Open, S::Done, S::Current, S::Open, S::Open, S::Open, S::Open}));
        // The completion is written by the question program in its own process, so it has to be
        // waited for. Moving on earlier would colour the pad from the old status.
        QTRY_COMPARE(one("select zt from sbsti where th='103'"), QStringLiteral("已完成"));
        click(p->BitBtn3);   // the pad is visible: recoloured on the change
        QCOMPARE(p->currentTh, 104);
        QCOMPARE(states(), (QList<S>{S::Open, S::Done, S::Done, S::Current, S::Open, S::Open, S::Open}));

        // Choosing the current question opens it afresh.
        const qint64 pid = p->host()->processId();
        // The pad does not skip the question that is already open: the number stays 104, but its
        // program is replaced, which shows in the new process id.
        click(QuestionPad::button(p->Panel3, 4));
        QCOMPARE(p->currentTh, 104);
        QVERIFY(p->host()->processId() != pid);
        QVERIFY(p->host()->running());
    }

    void stopReloadsTheList()
    {
        taskKind(101, QStringLiteral("fixture.complete"));
        // Rows 0 and 2 are questions 101 and 103. Going through the chooser leaves check boxes in
        // the browser's list, so their absence after the stop shows that the list was rebuilt.
        chooseAndStart({0, 2});
        QTRY_COMPARE(one("select zt from sbsti where th='101'"), QStringLiteral("已完成"));
        PracticePlayer* p = player();
        const unsigned long window = p->host()->programWindow;
        QVERIFY(window != 0);
        click(p->BitBtn4);   // 停  止
        QCOMPARE(main()->questionState, MainWindow::QuestionState::None);
        QVERIFY(!main()->practiceShown());
        // The player is removed later by the event loop, while the question state, the visible
        // module and the bank are already settled when the click returns.
        QTRY_VERIFY(!player());
        QCOMPARE(one("select jc from sbsti where th='101'"), QString());
        ChapterBrowser* b = browser();
        QVERIFY(b->isVisible());
        QVERIFY(!b->checkBoxes());
        QVERIFY(!b->questionList->topLevelItem(0)->data(0, Qt::CheckStateRole).isValid());
        // The status comes from the bank, not from the list as it was when practice began: the
        // program wrote it during practice and the reload picks it up.
        QCOMPARE(b->questionList->topLevelItem(0)->text(2), QStringLiteral("已完成"));
        QCOMPARE(main()->mode, ModuleHost::PracticeMode::Chapters);
        // The next practice is a fresh player.
        start();
        QVERIFY(player()->padPending);
    }

    void mainWindowRefusesWhilePractising()
    {
        start();
        QWidget* top = player();
        MessageBox::clearShown();
        // Five refused buttons and the close area give the six identical notices expected below.
        // Button 3, the module in use, stays selected each time.
        for (int n : {1, 2, 5, 7, 8}) {
            click(main()->button(n));
            QCOMPARE(main()->selectedButton, 3);
        }
        click(main()->findChild<ImageArea*>(QStringLiteral("Image12")));   // close area
        QCOMPARE(notices(), QStringList(6, kBusy));
        QCOMPARE(main()->button(1)->property("picture").toString(), QStringLiteral("学习计划1.png"));   // pressed picture stays
        QCOMPARE(main()->button(3)->property("picture").toString(), QStringLiteral("手把手教学1.png"));
        QVERIFY(top->isVisible());
        // Qt keeps child widgets in stacking order with the topmost last, so this checks that the
        // refused clicks put no other module above the player.
        QCOMPARE(main()->Panel3->children().last(), top);
        QVERIFY(main()->isVisible());
        QCOMPARE(main()->questionState, MainWindow::QuestionState::Open);
    }

    void dragRepublishesOnlyWhilePlayerShown()
    {
        QWidget* handle = main()->findChild<ImageArea*>(QStringLiteral("imgTitle"));
        // The -1 row is a marker no window position is expected to produce, so any write by the
        // drag would replace it visibly.
        bank().exec("insert into jl (jl, jl1) values (-1, -1)");
        drag(handle, QPoint(30, 20));
        // The absence of a write cannot be polled for, so a fixed wait gives a late one time to
        // show up before the marker is read.
        QTest::qWait(300);
        QCOMPARE(one("select jl from jl"), QStringLiteral("-1"));   // no player: nothing written

        start();
        const QPoint before = main()->pos();
        drag(handle, QPoint(-40, 25));
        QTRY_COMPARE(main()->pos(), before + QPoint(-40, 25));
        // 199 is the x of the host panel inside the player, written out here as a number. Moving
        // that panel changes this expectation as well as the one in
        // wholeChapterWhenNothingTicked().
        QTRY_COMPARE(one("select jl from jl").toInt(), main()->x() + 199 + 9);
        QCOMPARE(one("select jl1 from jl").toInt(), main()->y() + 108);
        // The marker row was there before practice started, so a single row afterwards shows that
        // publishing replaces the position and does not add to it.
        QCOMPARE(bank().column("select jl from jl").size(), 1);

        click(player()->BitBtn4);
        QTRY_VERIFY(!player());
        bank().exec("update jl set jl=-2, jl1=-2");
        drag(handle, QPoint(10, 10));
        QTest::qWait(300);
        QCOMPARE(one("select jl from jl"), QStringLiteral("-2"));
    }

    void wrongQuestionPractice()
    {
        // The last exam left 102 and 201 wrong; 103 was solved (xz cleared), 104 never opened.
        bank().exec("update sbsti set dqwz='2'");
        bank().exec("update sbsti set xz='1', fw='1', dqwz='2' where th in ('102','201')");
        bank().exec("update sbsti set xz='1', fw='', dqwz='2' where th='104'");
        main()->mode = ModuleHost::PracticeMode::WrongQuestions;
        // The QPointer turns null when the browser is deleted, which the end of the test waits
        // for. The pointer is also used directly throughout, because the main window's
        // chapterBrowser is not set here.
        QPointer<ChapterBrowser> b = new ChapterBrowser();
        main()->showModule(b);
        QCOMPARE(b->chapterList->count(), 1);
        QCOMPARE(b->chapterList->item(0)->text(), QStringLiteral("错题练习"));
        // The list needs both xz and fw to be "1", so 104 stays out because its fw is blank.
        // Questions of different chapters stand together under one made-up chapter entry.
        QCOMPARE(listColumn(b->questionList, 0), (QStringList{"102", "201"}));
        // The example number stays 101 although the list begins with 102, so the hint is not taken
        // from the first question shown.
        QCOMPARE(b->hintBox->toPlainText(), QStringLiteral("温馨提示：\n本章共2道题\n101代表第1章第一题"));
        QCOMPARE(one("select dqwz from sbsti where th='101'"), QStringLiteral("2"));   // untouched here

        // Ticks in the chooser make no difference; the browser's selection neither.
        MessageBox::answerNext([this](QDialog* d) {
            auto* c = qobject_cast<QuestionChooser*>(d);
            c->show();
            c->questionList->topLevelItem(1)->setCheckState(0, Qt::Checked);
            click(c->startButton);
            return c->result();
        });
        click(b->chooseButton);
        PracticePlayer* p = player();
        QVERIFY(p);
        QCOMPARE(p->currentTh, 102);
        QCOMPARE(position(), QStringLiteral("题号：102  第1题/共2题"));
        QCOMPARE(p->Label5->text(), QStringLiteral("错题练习"));
        // Starting resets dqwz by xz alone. 104 is not part of the practice, but its xz is "1", so
        // three rows turn to "0" and not two.
        QCOMPARE(bank().column("select dqwz from sbsti where xz='1' order by id"), (QStringList{"0", "0", "0"}));
        QCOMPARE(chapterColumn("xzti"), (QStringList{"", "", "", "", "", "", ""}));

        click(p->BitBtn3);
        QCOMPARE(p->currentTh, 201);
        MessageBox::clearShown();
        click(p->BitBtn3);
        QCOMPARE(notices(), QStringList{kLast});
        QCOMPARE(p->currentTh, 201);
        click(p->BitBtn2);
        QCOMPARE(p->currentTh, 102);

        click(p->BitBtn4);
        // The stop leaves a mode of its own here, where chapter practice goes back to Chapters.
        QCOMPARE(main()->mode, ModuleHost::PracticeMode::WrongQuestionsEnded);
        QCOMPARE(main()->questionState, MainWindow::QuestionState::None);
        QTRY_VERIFY(!player());
        QTRY_VERIFY(!b);   // the browser of wrong-question practice is closed too
    }

    // "重新学习" asks first; only 是 clears the chapter.
    void restartClearsStatus_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("是") << true;
        QTest::newRow("否") << false;
    }
    void restartClearsStatus()
    {
        QFETCH(bool, confirmed);
        // 201 gets the same record as 101, so the last check can show that clearing is limited to
        // the chapter on display.
        bank().exec("update sbsti set zt='已完成', dycs='1' where th in ('101','201')");
        // Loads the chapter again, since the list was filled before the update above and would
        // still show the old statuses.
        clickChapter(0);
        const QStringList zt = chapterColumn("zt");
        const QStringList dycs = chapterColumn("dycs");
        const QStringList shown = listColumn(browser()->questionList, 2);
        QCOMPARE(shown.first(), QStringLiteral("已完成"));
        MessageBox::clearShown();
        MessageBox::answerNext(confirmed ? QMessageBox::Yes : QMessageBox::No);
        click(browser()->restartButton);   // 重新学习
        QCOMPARE(MessageBox::shown(), QStringList{QStringLiteral("确定要清除本章的练习记录，重新学习吗？")});
        // When refused, the columns are compared with copies taken beforehand and not with fixed
        // texts, so the other statuses in the fixture are covered as well.
        QCOMPARE(chapterColumn("zt"), confirmed ? blanks(7) : zt);
        QCOMPARE(chapterColumn("dycs"), confirmed ? blanks(7) : dycs);
        QCOMPARE(listColumn(browser()->questionList, 2), confirmed ? blanks(7) : shown);
        QCOMPARE(one("select zt from sbsti where th='201'"), QStringLiteral("已完成"));   // other chapters keep theirs
    }

    // A requirement cut to its column shows whole as the tooltip of its row.
    void requirementTooltip()
    {
        // Sixty wide characters make the text longer than the column whatever the font, and the
        // distinct ending shows whether the tooltip holds the whole text. The check after loading
        // confirms that it really is cut.
        const QString text = QStringLiteral("打开主页") + QString(60, QChar(0x6587)) + QStringLiteral("，然后关闭浏览器");
        bank().exec("update sbsti set ti=? where th='101'", {text});
        clickChapter(0);
        QTreeWidget* list = browser()->questionList;
        QVERIFY(list->fontMetrics().horizontalAdvance(text) > list->columnWidth(1));   // it is cut
        for (int column : {0, 1, 2}) {
            QToolTip::hideText();
            // hideText() takes effect with a delay. Without this wait the tooltip of the previous
            // column would satisfy the next check, as all three columns show the same text.
            QTRY_VERIFY(!QToolTip::isVisible());
            const QRect cell = list->visualRect(list->model()->index(0, column));
            const QPoint at = cell.center();
            // The event is sent directly to the viewport because a real hover depends on the
            // pointer and on a delay. It carries the point twice, in viewport and in screen
            // coordinates.
            QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(list->viewport(), &help);
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), text);
        }
        QToolTip::hideText();
    }

    // 题号 has the list's default width, 状态 the rest: "已完成" whole, no sideways scrolling.
    void chooserColumnsShowTheStatus_data()
    {
        QTest::addColumn<int>("extraRows");
        QTest::newRow("a chapter") << 0;
        QTest::newRow("a list that scrolls") << 40;
    }
    void chooserColumnsShowTheStatus()
    {
        QFETCH(int, extraRows);
        bank().exec("update sbsti set zt='已完成' where list='第1章 基本操作'");
        clickChapter(0);
        // The chooser copies the browser's list, so extra rows are put there and need no entry in
        // the bank. The numbers 1001 to 1040 also supply the four-digit case checked at the end.
        for (int i = 0; i < extraRows; ++i)
            browser()->questionList->addTopLevelItem(
                new QTreeWidgetItem({QString::number(1001 + i), QStringLiteral("补充题"), QStringLiteral("已完成")}));
        QuestionChooser* c = Forms::xzlxt;
        c->setBrowser(browser());
        c->show();
        QVERIFY(QTest::qWaitForWindowExposed(c));
        QTreeWidget* list = c->questionList;
        // The scroll bar appears only after the layout has settled, and it narrows the viewport,
        // so the widths are read after this wait.
        QTRY_COMPARE(list->verticalScrollBar()->isVisible(), extraRows > 0);
        QVERIFY(list->columnWidth(0) >= 50);
        QVERIFY2(!list->horizontalScrollBar()->isVisible(),
                 qPrintable(QStringLiteral("columns %1 %2 %3 in %4").arg(list->columnWidth(0)).arg(list->columnWidth(1))
                                .arg(list->columnWidth(2)).arg(list->viewport()->width())));
        // The columns fill the viewport exactly: a smaller sum would leave a gap, a larger one
        // would need sideways scrolling. In the scrolling case the width of the vertical bar is
        // already taken off.
        QCOMPARE(list->columnWidth(0) + list->columnWidth(1) + list->columnWidth(2), list->viewport()->width());
        QCOMPARE(list->topLevelItem(2)->text(2), QStringLiteral("已完成"));
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.widget = list;   // the list's style sheet (padding, grid line) counts
        option.font = list->font();
        // The item delegate works out the width a cell needs, margins included, so the check
        // follows the font and style in use and not a fixed pixel count.
        const int needed = list->itemDelegate()->sizeHint(option, list->model()->index(2, 2)).width();
        QVERIFY(needed > 0);
        QVERIFY2(list->columnWidth(2) >= needed,
                 qPrintable(QStringLiteral("状态 %1 px, 已完成 needs %2 px").arg(list->columnWidth(2)).arg(needed)));
        // A four-digit question number shows whole beside its check box.
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const int number = list->itemDelegate()->sizeHint(option, list->model()->index(row, 0)).width();
            QVERIFY2(list->columnWidth(0) >= number,
                     qPrintable(QStringLiteral("题号 %1 px, %2 needs %3 px").arg(list->columnWidth(0))
                                    .arg(list->topLevelItem(row)->text(0)).arg(number)));
        }
        c->close();
    }

    void emptyChapter()
    {
        clickChapter(2);
        ChapterBrowser* b = browser();
        QCOMPARE(b->questionList->topLevelItemCount(), 0);
        QVERIFY(!b->questionList->currentItem());
        // The chapter has no questions, yet the example number is 301, so it is formed from the
        // chapter and not read from a question.
        QCOMPARE(b->hintBox->toPlainText(), QStringLiteral("温馨提示：\n本章共0道题\n301代表第3章第一题"));
        MessageBox::clearShown();
        // The button is pressed directly, since start() requires a player and an open question,
        // neither of which may exist here.
        click(b->startButton);
        QCOMPARE(notices(), QStringList{QStringLiteral("本章暂无题目，请选择其他章节。")});
        QCOMPARE(main()->questionState, MainWindow::QuestionState::None);
        QVERIFY(!main()->practiceShown());
        QTRY_VERIFY(!player());
        // The browser is usable again, and so is the main window.
        QVERIFY(b->isVisible());
        clickChapter(0);
        QCOMPARE(b->questionList->topLevelItemCount(), 7);
        start();
        QCOMPARE(player()->currentTh, 101);
    }

    void idleAgainAfterDatabaseError()
    {
        start();
        PracticePlayer* p = player();
        const QString bankFile = p->query().connection().databasePath();
        // Pointing the player's own connection at a file that does not exist makes its next query
        // fail, while the test's access through bank() goes on working.
        p->query().connection().setDatabase(bank().path() + QStringLiteral("data/missing.db"), QString());
        MessageBox::clearShown();
        click(p->BitBtn3);   // the error box reports it; the player stays usable
        QCOMPARE(p->idleFlag, QuestionHost::IdleFlag::Idle);
        QVERIFY(!MessageBox::shown().isEmpty());
        QVERIFY(p->Panel2->isVisible());
        // A failed move must leave the old question current and the flag idle. If the flag stayed
        // busy, later navigation would be ignored, as navigationIgnoredWhileOpening() shows.
        QCOMPARE(p->currentTh, 101);
        click(p->BitBtn1);   // the pad cannot be read now ...
        QCOMPARE(p->idleFlag, QuestionHost::IdleFlag::Idle);
        // A failed build leaves no buttons behind, so the pad is not taken for finished and the
        // next click on BitBtn1 can build it.
        QVERIFY(QuestionPad::buttons(p->Panel3).isEmpty());
        p->query().connection().useBank();
        QCOMPARE(p->query().connection().databasePath(), bankFile);
        click(p->BitBtn3);
        QCOMPARE(p->currentTh, 102);
        click(p->BitBtn1);   // ... and is built once it can
        QCOMPARE(QuestionPad::buttons(p->Panel3).size(), 7);
        QCOMPARE(QuestionPad::stateOf(QuestionPad::button(p->Panel3, 2)), QuestionPad::State::Current);
    }

    void navigationIgnoredWhileOpening()
    {
        start();
        PracticePlayer* p = player();
        click(p->BitBtn1);
        // Disabled by hand so that the pad click has something to enable. It shows that the pad
        // handler enables both buttons before it gives up on account of the busy flag.
        p->BitBtn3->setEnabled(false);
        p->idleFlag = QuestionHost::IdleFlag::Busy;   // as during an opening
        click(p->BitBtn2);
        click(QuestionPad::button(p->Panel3, 4));
        QCOMPARE(p->currentTh, 101);
        QVERIFY(p->BitBtn3->isEnabled());   // a pad click still enables both
        // The flag was set by hand, so nothing else would reset it; it is put back before
        // cleanup() destroys the forms.
        p->idleFlag = QuestionHost::IdleFlag::Idle;
    }

    void inputMethods_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("none installed") << QStringList{} << QString();
        QTest::newRow("pinyin") << QStringList{QStringLiteral("中文 (拼音)")} << QStringLiteral("中文 (拼音)");
    }
    void inputMethods()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, stored);
        // The names have to be in place before the player opens, as its box is filled from them.
        // The English entry comes first in addition to them, so one installed method gives a count
        // of two.
        m_inputs.names = installed;
        start();
        QComboBox* box = player()->ComboBox1;
        QCOMPARE(box->currentText(), QStringLiteral("英文输入法"));
        QCOMPARE(box->count(), installed.size() + 1);
        box->setCurrentIndex(box->count() - 1);
        // setCurrentIndex() does not emit textActivated, which Qt sends only for a choice by the
        // user, so the signal is emitted by hand. With none installed the last entry is the
        // English one, and it is stored as blank.
        emit box->textActivated(box->currentText());
        QCOMPARE(one("select srf from srf"), stored);
    }

    // The link areas and the banner; without a browser the learner is told, with the address.
    void linksOpenTheirAddress_data()
    {
        QTest::addColumn<bool>("browserInstalled");
        QTest::newRow("browser installed") << true;
        QTest::newRow("no browser") << false;
    }
    void linksOpenTheirAddress()
    {
        QFETCH(bool, browserInstalled);
        m_shell.browserInstalled = browserInstalled;
        const QString site = QStringLiteral("http://www.orvanta.cn/");
        const QString chat = Settings::chatAddress();
        QVERIFY(!chat.isEmpty());
        MessageBox::clearShown();
        click(browser()->siteLink1);
        click(browser()->siteLink2);
        click(main()->findChild<ImageArea*>(QStringLiteral("Image4")));
        start();
        click(player()->Label2);
        click(player()->Label4);
        // The order follows the clicks: two links in the browser, the banner, two in the player.
        // It is the same in both data rows, because the fake records an address whether or not it
        // reports success.
        QCOMPARE(m_shell.opened, (QStringList{site, site, chat, site, site}));
        const QString refusal = QStringLiteral("无法打开网页，请检查是否安装了浏览器。\n");
        // Keeps only the boxes that begin with the first six characters of the refusal, so an
        // unrelated box cannot upset the count. Each one must then match in full, address
        // included.
        QStringList told;
        for (const QString& s : MessageBox::shown())
            if (s.startsWith(refusal.left(6)))
                told << s;
        const QStringList expected{refusal + site, refusal + site, refusal + chat, refusal + site, refusal + site};
        QCOMPARE(told, browserInstalled ? QStringList() : expected);
    }

    void newsViewOffline()
    {
        // Asked from the event loop once the trainer is on the screen.
        QTRY_COMPARE(m_network.checks, 1);
        // The counter shows that the check was made; the short wait gives a wrongly created view
        // time to appear before its absence is checked.
        QTest::qWait(50);
        ChapterBrowser* b = browser();
        QVERIFY(!b->newsView || !b->newsView->isVisible());
    }

    void newsViewOnline()
    {
        const QString page = bank().path() + QStringLiteral("news.html");
        QFile f(page);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The page brings its own margin, border and padding, so the values read back later can
        // only come from the styling applied by the browser module.
        f.write("<html><body style='margin:8px;border:2px solid red;padding:4px'><p>最新资讯</p></body></html>");
        f.close();
        QVERIFY(IniFile(Settings::filePath())
                    .writeString(QStringLiteral("Vendor"), QStringLiteral("NewsAddress"), QUrl::fromLocalFile(page).toString()));
        m_network.online = true;
        // The browser made in init() found the network offline. After the address is stored and
        // the network is on, a new one has to be opened to ask again.
        main()->guidedPractice();
        ChapterBrowser* b = browser();
        QTRY_VERIFY(b->newsView && b->newsView->isVisible());
        QCOMPARE(b->newsView->geometry(), QRect(824, 539, 168, 97));
        QVariant styled;
        // runJavaScript() answers later through the callback, so each round sends a query, lets
        // the event loop run for 50 ms and looks at the last answer. The scroll attribute turns to
        // "no" once the styling has been applied; until then the round is repeated, for 15 seconds
        // at most.
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
            b->newsView->runJavaScript(
                "({scroll: document.body.getAttribute('scroll'), overflow: document.body.style.overflow,"
                " margin: document.body.style.margin, padding: document.body.style.padding,"
                " border: document.body.style.borderStyle})",
                [&styled](const QVariant& v) { styled = v; });
            QTest::qWait(50);
            return styled.toMap().value("scroll").toString() == QLatin1String("no");
        }()), 15000);
        const QVariantMap s = styled.toMap();
        QCOMPARE(s.value("overflow").toString(), QStringLiteral("hidden"));
        QCOMPARE(s.value("margin").toString(), QStringLiteral("0px"));
        QCOMPARE(s.value("padding").toString(), QStringLiteral("0px"));
        QCOMPARE(s.value("border").toString(), QStringLiteral("none"));

        // A newer browser covers this one for good: its news view goes.
        QPointer<QWidget> view = b->newsView;
        main()->guidedPractice();
        // Both browsers exist at this point: the older one is still valid behind the newer and
        // only its view is deleted. Its newsView has to read as null afterwards, or it would point
        // to a deleted widget.
        QVERIFY(browser() != b);
        QTRY_VERIFY(!view);
        QVERIFY(!b->newsView);
        QTRY_VERIFY(browser()->newsView && browser()->newsView->isVisible());
    }
};

// Supplies main() for the test class. The class with Q_OBJECT is defined in a .cpp file, so its
// moc code has to be included after the definition, at the end.
ORVANTA_TEST_MAIN(TestPractice)
#include "tst_practice.moc"
