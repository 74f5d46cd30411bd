// The mock exam's entry, end to end: the catalogue in the main window, the
// admission, the question transfer and the exam room with the real question
// program qm embedded on a real bank.
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "common/FakeServices.h"
#include "common/TestInstall.h"
#include "common/ScreenPixels.h"
#include "common/TestMain.h"
#include "common/WebViewScript.h"
#include "exam/ExamAdmission.h"
#include "exam/ExamCatalogue.h"
#include "exam/ExamQuestionWindow.h"
#include "exam/ExamResult.h"
#include "exam/ExamRoom.h"
#include "exam/ExamineeInfo.h"
#include "exam/HandInBox.h"
#include "exam/QuestionTransfer.h"
#include "host/QuestionHost.h"
#include "platform/ForeignWindows.h"
#include "platform/IniFile.h"
#include "platform/InputMethods.h"
#include "platform/NetworkState.h"
#include "ui/HtmlView.h"
#include "ui/ImageArea.h"
#include "ui/MessageBox.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <functional>

namespace {
const QString kNoSeat = QStringLiteral("请填写座位号");
const QString kNoIdentity = QStringLiteral("请填写身份证号");
const QString kIdentityLength = QStringLiteral("身份证号位数不对！");
// enterExam also compares box texts with this one: a box with this text ends the chain of queued
// answers, while any other message box keeps it going.
const QString kEmptyPaper = QStringLiteral("本套试卷暂无试题，请选择其他试卷。");
const QString kNoExam = QStringLiteral("暂无可用的模拟考试。");
// Not a notice text but a marker: loginRules stores it when the transfer form opens instead of a
// message box, so one column of the table can name either outcome.
const QString kTransfer = QStringLiteral("transfer");

// Needs no Q_OBJECT, since it only overrides a virtual method and has no signals or slots of its
// own. Install it on a widget and read count afterwards.
class PaintCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        // Returning false passes the event on; returning true would swallow the paint and the
        // watched widget would stop being drawn.
        return false;
    }
};

double mismatch(QWidget* widget) { return screenMismatch(widget); }

// What a screen reader is told of a widget.
QString accessibleText(QWidget* widget, QAccessible::Text kind)
{
    // A widget without an accessible interface yields a null string, so the comparison in the test
    // fails instead of the process crashing on a null pointer.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    return a ? a->text(kind) : QString();
}
}  // namespace

class TestExam : public QObject {
    Q_OBJECT
    std::unique_ptr<TestInstall> m_install;
    // Both fakes are members because init hands out their addresses and cleanup takes them back;
    // they have to outlive every form created in between. Qt Test runs all the test functions on
    // one object, so their state carries over from test to test.
    FakeNetwork m_network;
    FakeInputMethods m_inputs;

    // Valid only between init and cleanup, because m_install is empty outside a test.
    TestInstall& bank() { return *m_install; }
    MainWindow* main() { return Forms::main; }
    ExamCatalogue* catalogue() { return Forms::mnks; }
    // The column name is pasted into the statement because SQL cannot bind an identifier; pass
    // literals only. Ordering by id makes index i of the result the row at position i + 1, which
    // the expected lists in the tests rely on.
    QStringList flags(const QString& column) { return bank().column(QStringLiteral("select %1 from sbsti order by id").arg(column)); }
    // A snapshot for comparing before and after: one string for each of the six columns, with the
    // values of its rows joined by a bar. Two equal snapshots mean that no row changed in any of
    // these columns.
    QStringList marks()
    {
        QStringList all;
        for (const char* c : {"xz", "fw", "ks", "bs", "dqwz", "jc"})
            all << flags(QString::fromLatin1(c)).join(QLatin1Char('|'));
        return all;
    }
    // The number is appended directly to the folder prefix, so th 101 writes
    // qmti/Internet101/task.ini. Call it before the question is started, as failingFirstProgram
    // does.
    void taskKind(const QString& th, const QString& kind)
    {
        IniFile(bank().path() + QStringLiteral("qmti/Internet") + th + QStringLiteral("/task.ini"))
            .writeString(QStringLiteral("Task"), QStringLiteral("Kind"), kind);
    }
    void clickRow(int row, bool twice = false)
    {
        QListWidget* list = catalogue()->ListBox1;
        // visualItemRect answers in viewport coordinates, which is why the clicks below go to the
        // viewport and not to the list itself.
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        // The double click comes on top of the single click above, so with twice set the row has
        // already been selected once when the double click arrives.
        if (twice)
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    QString description() { return pageState(catalogue()->WebBrowser1).value(QStringLiteral("ids")).toString(); }
    // Joins the ids of all paragraphs that have one, so a result of d1 also proves that no second
    // description is left on the page. Callers poll it with QTRY_COMPARE, as the page may not have
    // changed yet when a click or key returns.
    QString pageIds()
    {
        return runScript(catalogue()->WebBrowser1,
                         QStringLiteral("Array.from(document.querySelectorAll('p[id]')).map(function(e){return e.id;}).join(',')"))
            .toString();
    }
    // 结束考试, 交  卷 in the three confirmations and 否 in the result.
    void handIn(ExamRoom* room)
    {
        // Answers are used up in the order they are queued, and the click at the end opens the
        // dialogs, so all four have to be in place before it.
        for (int i = 0; i < 3; ++i)
            MessageBox::answerNext(int(HandInBox::HandInPaper));
        // The result form is not shown here: click() needs an enabled button, not a visible one.
        // The value returned is the result that the button left in the form.
        MessageBox::answerNext([](QDialog* d) {
            if (auto* result = qobject_cast<ExamResult*>(d))
                result->RzBitBtn3->click();
            return d->result();
        });
        QTest::mouseClick(room->questionWindow()->BitBtn6, Qt::LeftButton);
    }
    void showCatalogue()
    {
        // The checks below leave only this helper when they fail; the calling test records the
        // failure but carries on with its next line.
        main()->moduleButton(5);
        QVERIFY(catalogue()->isVisible());
        QVERIFY(catalogue()->WebBrowser1);
    }
    // From 开始考试 with the catalogue line at row through the admission
    // (its sample identity number, or seat and identity when given) and the
    // real transfer; inRoom gets the
    // exam room before its modal run (the room is closed afterwards if it
    // is still open). A notice of the set-up is answered on the way.
    void enterExam(int row, const std::function<void(ExamRoom*)>& inRoom, const QString& seat = QString(),
                   const QString& identity = QString())
    {
        showCatalogue();
        // A negative row keeps the line that the catalogue selects by itself on being shown, which
        // is the first fixed exam.
        if (row >= 0)
            clickRow(row, true);
        // The handler has to queue itself again for each following dialog, so it lives behind a
        // shared pointer that it also captures. That makes a reference cycle, which is broken at
        // the end of this method.
        auto answer = std::make_shared<MessageBox::Answer>();
        *answer = [answer, inRoom, seat, identity](QDialog* d) {
            if (auto* admission = qobject_cast<ExamAdmission*>(d)) {
                // Queued before the click on the login label, because that click opens the next
                // dialog before it returns. Queued later, the transfer would find no answer
                // waiting.
                MessageBox::answerNext(*answer);
                admission->show();
                // Tests for null, not for empty: the default argument leaves the form's sample
                // values alone, while an empty but non-null string would really be typed in.
                if (!seat.isNull()) {
                    admission->Edit1->setText(seat);
                    admission->Edit2->setText(identity);
                }
                QTest::mouseClick(admission->Label1, Qt::LeftButton);
                return admission->result();
            }
            if (qobject_cast<QuestionTransfer*>(d)) {
                // Same order as for the admission: the transfer runs for real in exec, and the
                // notice or the room that follows it needs its answer queued beforehand.
                MessageBox::answerNext(*answer);
                return d->exec();
            }
            // Nothing is queued again here. Dialogs opened from inside the room belong to inRoom,
            // which queues its own answers, for example through handIn; a leftover handler would
            // take the place of the first of them.
            if (auto* room = qobject_cast<ExamRoom*>(d)) {
                inRoom(room);
                // Covers an inRoom that stopped early or did not hand in, so that no room with a
                // running question program outlives the test step.
                if (room->isVisible())
                    room->closeRoom();
                return room->result();
            }
            // A notice of the question host comes before the room; the empty paper ends the way.
            if (auto* box = qobject_cast<QMessageBox*>(d); box && box->text() != kEmptyPaper)
                MessageBox::answerNext(*answer);
            // For the empty paper nothing has been queued again, so the chain stops with this
            // answer and no stale handler waits for a later dialog.
            return int(QDialog::Accepted);
        };
        // Queues a copy of the function; the copy shares the pointer, so it can still reach the
        // handler to queue it again.
        MessageBox::answerNext(*answer);
        // The whole way runs nested inside this click. When it returns, the room has been entered
        // and left, or refused, and callers can check their inRoom flag at once.
        QTest::mouseClick(catalogue()->BitBtn1, Qt::LeftButton);
        *answer = {};   // the cycle of the shared answer ends
    }

private slots:
    void init()
    {
        // The order matters: the bank and the question programs come first, then the fake platform
        // services, and the forms last, so that they are created with all of these in place.
        m_install = std::make_unique<TestInstall>(QStringList{QStringLiteral("exam.sql")});
        QVERIFY(m_install->isValid());
        m_install->linkQuestionPrograms();
        platform::setNetwork(&m_network);
        platform::setInputMethods(&m_inputs);
        // The record of shown boxes is global; without this, a contains or count check could match
        // a box from an earlier test.
        MessageBox::clearShown();
        Forms::createAll();
        main()->show();
        QVERIFY(QTest::qWaitForWindowExposed(main()));
    }
    void cleanup()
    {
        // Undoes the default locale set by transferShowsTheExaminee. It stands here because
        // cleanup also runs after a failed check, where the rest of the test function is skipped.
        QLocale::setDefault(QLocale::system());
        // The forms go before the fakes and the bank, in the reverse order of init, so that none
        // of them is destroyed after something it was created with.
        Forms::destroyAll();
        platform::setNetwork(nullptr);
        platform::setInputMethods(nullptr);
        m_install.reset();
    }

    void catalogueSelection()
    {
        showCatalogue();
        QListWidget* list = catalogue()->ListBox1;
        // Rows of the fixture: 0 is the heading, 1 to 3 are the fixed exams with pages d1 to d3,
        // and 4 is the random exam with page d9.
        QCOMPARE(list->count(), 5);
        QCOMPARE(list->item(0)->text(), QStringLiteral("一、固定考试"));
        QCOMPARE(list->currentRow(), 1);
        QTRY_COMPARE(pageIds(), QStringLiteral("d1"));

        clickRow(0);                       // the heading is never the selection
        QCOMPARE(list->currentRow(), 1);
        QTRY_COMPARE(pageIds(), QStringLiteral("d1"));
        clickRow(2);                       // a click selects and describes the line
        QCOMPARE(list->currentRow(), 2);
        QCOMPARE(catalogue()->selectedLine(), QStringLiteral("模拟考试 2"));
        QTRY_COMPARE(pageIds(), QStringLiteral("d2"));
        QTest::keyClick(list, Qt::Key_Down);   // so does the keyboard
        QCOMPARE(list->currentRow(), 3);
        QTRY_COMPARE(pageIds(), QStringLiteral("d3"));
        // From row 3 the first two keys lead to rows 2 and 1; the third would reach the heading at
        // row 0, and the selection has to stay at 1.
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Up); // up to the heading by the keyboard
        QCOMPARE(list->currentRow(), 1);
        QTRY_COMPARE(pageIds(), QStringLiteral("d1"));
        clickRow(4, true);                 // a double click shows the description
        QTRY_COMPARE(pageIds(), QStringLiteral("d9"));
        QCOMPARE(catalogue()->selectedLine(), QStringLiteral("二、随机考试"));
        clickRow(0, true);                 // on the heading: the line after it
        QCOMPARE(list->currentRow(), 1);
        QTRY_COMPARE(pageIds(), QStringLiteral("d1"));

        // Every showing starts again at the second line.
        clickRow(3, true);
        // Waiting for d3 first makes the last check meaningful: d1 can then only come from showing
        // the catalogue again, not from a page that had not changed yet.
        QTRY_COMPARE(pageIds(), QStringLiteral("d3"));
        catalogue()->hide();
        main()->moduleButton(5);
        QCOMPARE(list->currentRow(), 1);
        QTRY_COMPARE(pageIds(), QStringLiteral("d1"));
    }

    // However a line is selected, the page describes the paper that
    // 开始考试 then starts.
    void startsTheDescribedPaper_data()
    {
        // Each step acts on the selection left by the one before, starting at row 1. For example
        // click4,up,up goes 4, 3, 2 and ends at the second exam, and down,down,down goes 2, 3, 4
        // and ends at the random one.
        QTest::addColumn<QString>("steps");   // click<row>, down, up
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("page");
        QTest::newRow("click") << "click3" << "模拟考试 3" << "d3";
        QTest::newRow("click, then another") << "click4,click2" << "模拟考试 2" << "d2";
        QTest::newRow("keys") << "down,down,down" << "二、随机考试" << "d9";
        QTest::newRow("click, then keys") << "click4,up,up" << "模拟考试 2" << "d2";
        QTest::newRow("the heading") << "click3,click0" << "模拟考试 1" << "d1";
        QTest::newRow("up to the heading") << "up" << "模拟考试 1" << "d1";
    }
    void startsTheDescribedPaper()
    {
        QFETCH(QString, steps);
        QFETCH(QString, line);
        QFETCH(QString, page);
        showCatalogue();
        QListWidget* list = catalogue()->ListBox1;
        QTRY_COMPARE(pageIds(), QStringLiteral("d1"));
        // The rows made of keys alone have no click that would give the list the focus.
        list->setFocus();
        for (const QString& step : steps.split(QLatin1Char(','))) {
            // The row number is what follows the five letters of click, so click3 gives 3.
            if (step.startsWith(QLatin1String("click")))
                clickRow(step.mid(5).toInt());
            else
                QTest::keyClick(list, step == QLatin1String("down") ? Qt::Key_Down : Qt::Key_Up);
        }
        QCOMPARE(catalogue()->selectedLine(), line);
        QTRY_COMPARE(pageIds(), page);
        QTRY_VERIFY(list->item(list->currentRow())->isSelected());   // the highlight is the selection
        QCOMPARE(list->selectedItems().size(), 1);
        screenshot(QStringLiteral("catalogue ") + QString::fromLatin1(QTest::currentDataTag()));

        QString started;
        // Reads the paper line from the admission and rejects it, so the way ends before login. If
        // another dialog came up instead, started would stay empty and the comparison below would
        // fail.
        MessageBox::answerNext([&started](QDialog* d) {
            if (auto* admission = qobject_cast<ExamAdmission*>(d))
                started = admission->paperLine();
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(catalogue()->BitBtn1, Qt::LeftButton);
        QCOMPARE(started, line);
    }

    void catalogueOfOneLine()
    {
        // Leaves the heading as the only line. With no line after it to fall back on, the current
        // row is -1.
        bank().exec(QStringLiteral("delete from mnkc where id>1"));
        showCatalogue();
        QCOMPARE(catalogue()->ListBox1->count(), 1);
        QCOMPARE(catalogue()->ListBox1->currentRow(), -1);
        QTest::mouseClick(catalogue()->BitBtn1, Qt::LeftButton);
        QVERIFY(MessageBox::shown().contains(kNoExam));
        // The record of shown dialogs holds form names as well as box texts, so the absence of a
        // form can be checked in the same list.
        QVERIFY(!MessageBox::shown().contains(QStringLiteral("Tmnks1")));   // no admission
    }

    void loginRules_data()
    {
        QTest::addColumn<QString>("seat");
        QTest::addColumn<QString>("identity");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("focused");   // and its whole text selected
        // The rows fix the order of the checks: exactly 18 characters pass whatever they are and
        // whatever the seat is; otherwise a blank seat is told first, then a blank identity, and
        // last the wrong length. So an empty seat with 17 digits complains about the seat, not the
        // length.
        QTest::newRow("18 of any kind, no seat") << "" << "ab 45678 0123456 8" << kTransfer << "";
        QTest::newRow("18 blanks") << "28" << QString(18, QLatin1Char(' ')) << kTransfer << "";
        // Eighteen Chinese characters take more than 18 bytes in UTF-8, so this row shows that
        // characters are counted.
        QTest::newRow("18 Chinese, blank seat") << "  " << "一二三四五六七八九十一二三四五六七八" << kTransfer << "";
        QTest::newRow("no seat, 17") << "" << "12345678901234567" << kNoSeat << "Edit1";
        QTest::newRow("blank seat, 19") << "   " << "1234567890123456789" << kNoSeat << "Edit1";
        QTest::newRow("no seat, no identity") << "" << "" << kNoSeat << "Edit1";
        QTest::newRow("seat, no identity") << "28" << "" << kNoIdentity << "Edit2";
        QTest::newRow("seat, blank identity") << "28" << "    " << kNoIdentity << "Edit2";
        QTest::newRow("seat, 17") << "28" << "12345678901234567" << kIdentityLength << "";
        QTest::newRow("seat, 19") << "28" << "1234567890123456789" << kIdentityLength << "";
        // 17 digits with a blank on each side: 19 characters as typed and 17 if trimmed, so it is
        // refused either way.
        QTest::newRow("seat, 18 with blanks around") << "28" << " 12345678901234567 " << kIdentityLength << "";
    }
    void loginRules()
    {
        QFETCH(QString, seat);
        QFETCH(QString, identity);
        QFETCH(QString, outcome);
        QFETCH(QString, focused);
        ExamAdmission admission(QStringLiteral("模拟考试 1"), main());
        admission.show();
        QVERIFY(QTest::qWaitForWindowExposed(&admission));
        QCOMPARE(admission.Edit1->text(), QStringLiteral("28"));
        QCOMPARE(admission.Edit2->text().size(), 18);
        QCOMPARE(admission.Edit1->focusPolicy(), Qt::ClickFocus);   // not a tab stop
        admission.Edit1->setText(seat);
        admission.Edit2->setText(identity);
        // Starts each case from the seat field, so for the rows that expect Edit2 the focus must
        // really have been moved by the refusal.
        admission.Edit1->setFocus();

        QString got;
        // Starts at NoIcon so that a box that never came cannot pass the later check for a warning
        // icon.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        MessageBox::answerNext([&](QDialog* d) {
            if (auto* box = qobject_cast<QMessageBox*>(d)) {
                got = box->text();
                icon = box->icon();
            } else if (auto* transfer = qobject_cast<QuestionTransfer*>(d)) {
                got = kTransfer;
                transfer->ensureBuilt();
            }
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(admission.Label1, Qt::LeftButton);
        QCOMPARE(got, outcome);
        // The admission counts as accepted as soon as the transfer opens, even though the transfer
        // itself was answered with Rejected above.
        if (outcome == kTransfer) {
            QVERIFY(!admission.isVisible());
            QCOMPARE(admission.result(), int(QDialog::Accepted));
            return;
        }
        QCOMPARE(icon, QMessageBox::Warning);
        QVERIFY(admission.isVisible());
        if (!focused.isEmpty()) {
            QLineEdit* edit = admission.findChild<QLineEdit*>(focused);
            QCOMPARE(admission.focusWidget(), edit);
            // Holds for an empty field too, where both texts are empty; for the blank identity it
            // means that all four blanks are selected, ready to be typed over.
            QCOMPARE(edit->selectedText(), edit->text());
        }
    }

    void admissionKeys()
    {
        ExamAdmission admission(QStringLiteral("模拟考试 1"), main());
        admission.show();
        QVERIFY(QTest::qWaitForWindowExposed(&admission));
        QCOMPARE(admission.focusWidget(), admission.Edit1);
        QCOMPARE(admission.geometry(), admission.screen()->geometry());
        const QRect screen = admission.screen()->geometry();
        // The panel is centred with fixed offsets: on a screen of 1920 by 1080 it stands at 960 -
        // 392 = 568 and 540 - 289 = 251.
        QCOMPARE(admission.Panel1->pos(), QPoint(screen.width() / 2 - 392, screen.height() / 2 - 289));
        QTest::keyClick(admission.Edit1, Qt::Key_Return);   // on to the identity number
        QCOMPARE(admission.focusWidget(), admission.Edit2);
        // Neither Esc nor a close request ends it.
        QTest::keyClick(admission.Edit2, Qt::Key_Escape);
        // close() returns false when the widget refuses the close event, so the refusal is checked
        // directly and the visibility after it.
        QVERIFY(!admission.close());
        QVERIFY(admission.isVisible());
        QString got;
        MessageBox::answerNext([&](QDialog* d) {
            got = d->objectName();
            return int(QDialog::Rejected);
        });
        // The prefilled identity has 18 characters, so this login passes and the next dialog is
        // the transfer, whose object name is caught above.
        QTest::keyClick(admission.Edit2, Qt::Key_Return);   // logs in
        QCOMPARE(got, QStringLiteral("Tmnks2"));
        // 退 出 leaves.
        ExamAdmission second(QStringLiteral("模拟考试 1"), main());
        // A fresh form, because the login above has already ended the first one.
        second.show();
        QTest::mouseClick(second.Label2, Qt::LeftButton);
        QVERIFY(!second.isVisible());
        QCOMPARE(second.result(), int(QDialog::Rejected));
    }

    // The set-up's effect on the bank, for a fixed paper and the random one.
    void setUpMarksThePaper_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("xz");
        QTest::addColumn<QString>("first");
        const QString one = QStringLiteral("1");
        // The list is in id order while first is a question number: fixed paper 1 holds rows 2, 3
        // and 5, and row 2 is question 101. Row 1 is question 102, so it opens fixed paper 2.
        QTest::newRow("fixed 1") << "模拟考试 1" << QStringList{"", one, one, "", one, "", "", "", ""} << "101";
        QTest::newRow("fixed 2") << "模拟考试 2" << QStringList{one, "", "", one, "", "", one, "", ""} << "102";
        // Nine rows: step 0, rows 2, 4, 6, 8 and the last.
        QTest::newRow("random") << "二、随机考试" << QStringList{"", one, "", one, "", one, "", one, one} << "101";
    }
    void setUpMarksThePaper()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, xz);
        QFETCH(QString, first);
        ExamRoom room(line, main());
        QCOMPARE(room.setUp(), ExamRoom::SetUp::Ready);
        QCOMPARE(flags("xz"), xz);
        QCOMPARE(flags("dqwz"), QStringList(9, QStringLiteral("2")));
        QStringList fw(9, QString());
        // Only the first question of the paper may be marked in fw after the set-up. For fixed
        // paper 1 the first 1 in xz is at index 1, so row 2 is expected to be marked.
        fw[xz.indexOf(QStringLiteral("1"))] = QStringLiteral("1");
        QCOMPARE(flags("fw"), fw);
        QCOMPARE(flags("ks"), QStringList(9, QString()));
        QCOMPARE(flags("bs"), QStringList(9, QString()));
        // Only the running first question has a window id.
        QCOMPARE(room.host()->currentTh, first.toInt());
        QVERIFY(room.host()->running());
        QCOMPARE(bank().column(QStringLiteral("select th from sbsti where jc<>''")), QStringList{first});
        const QRect screen = room.screen()->geometry();
        const QPoint panel = ExamRoom::panelPosition(screen);
        QCOMPARE(room.Panel2->pos(), panel);
        QCOMPARE(room.Panel2->size(), QSize(800, 601));
        // The point where the question program has to appear is published through the bank in
        // screen coordinates. On a screen of 1920 by 1080 starting at 0, 0 that is 960 - 395 = 565
        // and 540 - 303 = 237.
        QCOMPARE(bank().value(QStringLiteral("select jl from jl1")).toInt(), screen.x() + screen.width() / 2 - 395);
        QCOMPARE(bank().value(QStringLiteral("select jl1 from jl1")).toInt(), screen.y() + screen.height() / 2 - 303);
        ExamQuestionWindow* window = room.questionWindow();
        QVERIFY(window);
        QCOMPARE(window->pos(), panel + QPoint(660, 367));
        // The caption counts the position in the paper, not the question number: it is the same
        // for papers that start with 101 and with 102.
        QCOMPARE(window->caption(), QStringLiteral("第1题"));
        const QString ti = bank().value(QStringLiteral("select ti from sbsti where th=?"), {first});
        QCOMPARE(window->RichEdit1->toPlainText(), QStringLiteral("要求:\n  ") + ti);
        // Closing has to stop the program and also clear its window id from the bank, as the two
        // checks after it show.
        room.closeRoom();
        QVERIFY(!room.host()->running());
        QCOMPARE(bank().value(QStringLiteral("select count(*) from sbsti where jc<>''")), QStringLiteral("0"));
    }

    void fixedPaperTakesEveryRow()
    {
        // 42 questions of paper 10 (the one of the fixture among them), more than a random paper holds.
        for (int i = 1; i <= 41; ++i)
            bank().exec(QStringLiteral("insert into sbsti (id, th, ti, gdks) values (?, ?, ?, '10')"),
                        {100 + i, QString::number(600 + i), QStringLiteral("题%1").arg(i)});
        ExamRoom room(QStringLiteral("模拟考试 10"), main());
        QCOMPARE(room.setUp(), ExamRoom::SetUp::Ready);
        QCOMPARE(bank().value(QStringLiteral("select count(*) from sbsti where xz='1'")), QStringLiteral("42"));
        QCOMPARE(bank().value(QStringLiteral("select count(*) from sbsti where xz='1' and gdks<>'10'")), QStringLiteral("0"));
        // The fixture's own question of this paper comes before the added rows, whose ids run from
        // 102 to 142 and whose numbers run from 601 to 641.
        QCOMPARE(room.host()->currentTh, 203);
        room.closeRoom();
    }

    // The whole way from the main window into the exam room.
    void enterTheExamRoom()
    {
        bool inRoom = false;
        enterExam(-1, [&](ExamRoom* room) {
            inRoom = true;
            // A failing check returns from the innermost function only. With the checks in a
            // lambda of their own, the hand-in after it still runs and the room is closed
            // properly.
            [&] {
                QCOMPARE(room->paperLine(), QStringLiteral("模拟考试 1"));
                room->show();
                QVERIFY(QTest::qWaitForWindowExposed(room));
                QCOMPARE(room->geometry(), room->screen()->geometry());
                QVERIFY(room->host()->running());
                // The question sits at the published point of the screen.
                const auto info = platform::foreignWindows().info(room->host()->programWindow);
                // The program's window must be a child of the panel, not a window of its own
                // floating above the room; its position below is therefore relative to the panel.
                QCOMPARE(info.parent, quintptr(room->Panel2->winId()));
                QCOMPARE(info.geometry.topLeft(), QPoint(0, 0));
                QVERIFY(info.viewable);
                const QPoint published(bank().value(QStringLiteral("select jl from jl1")).toInt(),
                                       bank().value(QStringLiteral("select jl1 from jl1")).toInt());
                QCOMPARE(room->Panel2->mapToGlobal(QPoint(0, 0)), published);

                // The question window and the pad lie above the program's window,
                // the waiting banner beneath it.
                ExamQuestionWindow* window = room->questionWindow();
                // The banner stays visible for Qt, so only a comparison with the real screen can
                // tell that the foreign window covers it. It is retried because the program may
                // take a moment to paint.
                QTRY_VERIFY2(mismatch(room->Image4) > 0.5, "the waiting banner lies over the question");
                QVERIFY(window->isVisible());
                QTRY_VERIFY2(mismatch(window) < 0.02, "the question window is covered on the screen");
                room->Panel1->show();
                room->Panel1->raise();
                QTRY_VERIFY2(mismatch(room->Panel3) < 0.02, "the question pad is covered on the screen");
                QTest::mouseClick(room->BitBtn1, Qt::LeftButton);   // 关闭选题
                QVERIFY(!room->Panel1->isVisible());
                QVERIFY(window->isVisible());

                // The candidate cannot close the room.
                QTest::keyClick(room, Qt::Key_Escape);
                // Escape and a close request are separate ways out of a dialog, so both are tried
                // before the room is checked to be still open.
                QVERIFY(!room->close());
                QVERIFY(room->isVisible());
            }();
            // Handed in and back to the catalogue: the room closes.
            handIn(room);
            QVERIFY(!room->isVisible());
        });
        QVERIFY(inRoom);
        QCOMPARE(MessageBox::shown().count(QStringLiteral("Tmnksts4")), 1);
        QVERIFY(catalogue()->isVisible());
        QCOMPARE(bank().value(QStringLiteral("select count(*) from sbsti where jc<>''")), QStringLiteral("0"));
        // Looks at every top-level widget, so a hidden form that still exists is accepted but a
        // full-screen one left on the screen is named in the failure.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible() || !qobject_cast<FullScreenForm*>(w), qPrintable(w->objectName()));
    }

    void transferShowsTheExaminee()
    {
        // An English system (the suite runs with LANG=C), whose short date would be "18 Dec 2026".
        if (QLocale::system().language() == QLocale::Chinese)
            qWarning("a Chinese system locale: the date below is not checked against an English one");
        // Makes the default locale English, so a date formatted through it would show up as a
        // difference below. cleanup sets the default back.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QuestionTransfer transfer(QStringLiteral("模拟考试 3"), QStringLiteral("16"), QStringLiteral("12345678901234567X"), main());
        // Shown without exec: the transfer then runs in the event loop that the waiting checks
        // below keep turning, and the test can look at it on the way.
        transfer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&transfer));
        QCOMPARE(transfer.Label5->text(), QStringLiteral("16"));
        QCOMPARE(transfer.Label4->text(), QStringLiteral("12345678901234567X"));
        QCOMPARE(transfer.Label2->text(), QStringLiteral("Internet应用"));
        // The date in Chinese on an English system too.
        const QDate today = QDate::currentDate();
        // Month and day are written without leading zeros, so the fifth of March ends in 3月5日.
        QCOMPARE(transfer.Label3->text(), QStringLiteral("%1年%2月%3日").arg(today.year()).arg(today.month()).arg(today.day()));
        // A reader of the accessibility tree finds each value with its caption.
        const QList<std::tuple<QLabel*, QString, QString>> cardValues{
            {transfer.Label5, QStringLiteral("座位号"), QStringLiteral("16")},
            {transfer.Label2, QStringLiteral("报考科目"), QStringLiteral("Internet应用")},
            {transfer.Label4, QStringLiteral("身份证号"), QStringLiteral("12345678901234567X")},
            {transfer.Label3, QStringLiteral("考试日期"), transfer.Label3->text()}};
        for (const auto& [label, caption, value] : cardValues) {
            // The accessible name carries the caption and the description the value; the text of
            // the label alone would not say what the value means.
            QCOMPARE(accessibleText(label, QAccessible::Name), caption);
            QCOMPARE(accessibleText(label, QAccessible::Description), value);
        }
        screenshot(QStringLiteral("transfer"));
        QCOMPARE(transfer.Label1->text(), QStringLiteral("试题传输中......"));
        const QRect screen = transfer.screen()->geometry();
        QCOMPARE(transfer.Panel1->pos(), QPoint(screen.width() / 2 - 401, screen.height() / 2 - 301));
        QCOMPARE(transfer.ProgressBar1->maximum(), 1000);
        // The bar moves on the screen while the transfer runs; then the empty paper is told.
        QList<int> values;
        connect(transfer.ProgressBar1, &QProgressBar::valueChanged, this, [&](int v) { values << v; });
        PaintCounter paints;
        transfer.ProgressBar1->installEventFilter(&paints);
        QTRY_VERIFY_WITH_TIMEOUT(!transfer.isVisible(), 10000);
        // More than ten values strictly between 100 and 1000 rule out a bar that jumps from its
        // start to its end.
        QVERIFY(std::count_if(values.begin(), values.end(), [](int v) { return v > 100 && v < 1000; }) > 10);
        QCOMPARE(values.last(), 1000);
        // Changed values alone do not prove that anything was drawn, so the paint events are
        // counted as well.
        QVERIFY(paints.count > 10);
        QVERIFY(MessageBox::shown().contains(kEmptyPaper));
    }

    // The examinee card of the exam room shows the seat and identity numbers
    // entered at admission, for the candidate to check.
    void examineeCardShowsTheAdmission()
    {
        const QString seat = QStringLiteral("16");
        // Has 18 characters, as the login requires, and like the seat it is given by the test, so
        // the card cannot pass by showing the form's sample values.
        const QString identity = QStringLiteral("11010519491231002X");
        bool inRoom = false;
        enterExam(-1, [&](ExamRoom* room) {
            inRoom = true;
            // Kept apart from the hand-in so that a failed check on the card does not leave the
            // exam open.
            [&] {
                QCOMPARE(room->seat(), seat);
                QCOMPARE(room->identity(), identity);
                room->show();
                QVERIFY(QTest::qWaitForWindowExposed(room));
                QTest::mouseClick(room->questionWindow()->BitBtn7, Qt::LeftButton);   // 考生信息
                ExamineeInfo* card = ExamineeInfo::instance();
                QVERIFY(card && card->isVisible());
                QCOMPARE(card->seatLabel->text(), seat);
                QCOMPARE(card->Label2->text(), identity);
                QCOMPARE(card->Label1->text(), QStringLiteral("1234567892098765432"));   // the card's own file number
                const QList<std::tuple<QLabel*, QString, QString>> values{
                    {card->seatLabel, QStringLiteral("座位号"), seat},
                    {card->Label1, QStringLiteral("档案号"), QStringLiteral("1234567892098765432")},
                    {card->Label2, QStringLiteral("身份证号"), identity}};
                for (const auto& [label, caption, value] : values) {
                    QVERIFY(label->isVisible());
                    QCOMPARE(accessibleText(label, QAccessible::Name), caption);
                    QCOMPARE(accessibleText(label, QAccessible::Description), value);
                }
                // The values stand in the card, on the line of their caption, and fit in it.
                QCOMPARE(card->seatLabel->geometry().topLeft(), QPoint(165, 68));
                QVERIFY(card->rect().contains(card->Label2->geometry()));
                // The containment check covers the label's frame only; this one makes sure the
                // number itself is not cut off inside it.
                QVERIFY(card->Label2->fontMetrics().horizontalAdvance(identity) <= card->Label2->width());
                QTRY_VERIFY2(mismatch(card) < 0.02, "the card is covered on the screen");
                screenshot(QStringLiteral("examineeCard"));
                QTest::mouseClick(card->BitBtn1, Qt::LeftButton);   // 返回
                QVERIFY(!card->isVisible());
            }();
            handIn(room);
        }, seat, identity);
        QVERIFY(inRoom);
    }

    // An empty paper is refused before anything is written: the last exam's marks stay.
    void emptyPaper()
    {
        // Taken before the way begins, so that the comparison at the end catches any mark written
        // by the admission, the transfer or the refused set-up.
        const QStringList before = marks();
        bool inRoom = false;
        enterExam(3, [&](ExamRoom*) { inRoom = true; });
        QVERIFY(!inRoom);
        QVERIFY(MessageBox::shown().contains(kEmptyPaper));
        QCOMPARE(marks(), before);
        QVERIFY(catalogue()->isVisible());
    }

    void failingFirstProgram_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("notice");
        QTest::newRow("crash") << "fixture.crash" << QStringLiteral("题目程序启动后意外退出，未能打开本题，请稍后重试。");
        QTest::newRow("missing") << "" << QStringLiteral("找不到本题的题目程序，请检查软件是否安装完整。");
    }
    void failingFirstProgram()
    {
        QFETCH(QString, kind);
        QFETCH(QString, notice);
        // An empty kind stands for the missing program, whose file is removed; any other kind is
        // written into the task of question 101, the first of fixed paper 1.
        if (kind.isEmpty())
            QFile::remove(bank().path() + QStringLiteral("qmti/Internet101/qm"));
        else
            taskKind(QStringLiteral("101"), kind);
        bool inRoom = false;
        enterExam(-1, [&](ExamRoom* room) {
            inRoom = true;
            room->show();
            QVERIFY(QTest::qWaitForWindowExposed(room));
            // The room has to open without a program and remain usable: the question window is
            // there and the paper can be handed in.
            QVERIFY(!room->host()->running());
            QVERIFY(room->questionWindow()->isVisible());
            QCOMPARE(room->questionWindow()->caption(), QStringLiteral("第1题"));
            handIn(room);
        });
        QVERIFY(inRoom);
        QVERIFY(MessageBox::shown().contains(notice));
        // The marks are those of fixed paper 1 in setUpMarksThePaper, so the failed start does not
        // undo the choice of questions.
        QCOMPARE(flags("xz"), (QStringList{"", "1", "1", "", "1", "", "", "", ""}));
        QCOMPARE(bank().value(QStringLiteral("select count(*) from sbsti where jc<>''")), QStringLiteral("0"));
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the meta-object code of the class would be missing at link time.
ORVANTA_TEST_MAIN(TestExam)
#include "tst_exam.moc"
