// How a mock exam ends: the three hand-in confirmations, the clock running
// out, the scoring with its result form, wrong-question practice and the exam
// history, on the shipped bank with an exam room that runs the real question
// program.
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "bank/Connection.h"
#include "common/FakeServices.h"
#include "common/ScreenPixels.h"
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "exam/ExamAdmission.h"
#include "exam/ExamCatalogue.h"
#include "exam/ExamHistory.h"
#include "exam/ExamHistoryView.h"
#include "exam/ExamQuestionWindow.h"
#include "exam/ExamResult.h"
#include "exam/ExamRoom.h"
#include "exam/HandIn.h"
#include "exam/HandInBox.h"
#include "exam/QuestionTransfer.h"
#include "exam/ScoreChart.h"
#include "host/QuestionHost.h"
#include "platform/ForeignWindows.h"
#include "platform/IniFile.h"
#include "platform/InputMethods.h"
#include "platform/NetworkState.h"
#include "practice/ChapterBrowser.h"
#include "ui/MessageBox.h"
#include "ui/ImageArea.h"
#include "ui/QuestionPad.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QMap>
#include <QScopeGuard>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace {
const QString kTimeUp = QStringLiteral("考试时间到,强制交卷!");
const QString kFixed1 = QStringLiteral("模拟考试 1");
const QString kRandom = QStringLiteral("二、随机考试");
const QString kFirstBox = QStringLiteral("您确定是否要交卷?");
const QString kThirdBox = QStringLiteral("您还有题目未完成!\n\n您确定是否要交卷?");

// What the result form showed when it was answered.
struct Shown {
    int count = 0;
    QString line;
    QString accessibleName, accessibleDescription;   // of the result line
    QList<QuestionPad::State> pad;
    QString caption;
};
}  // namespace

class TestExamResult : public QObject {
    Q_OBJECT
    std::unique_ptr<TestInstall> m_install;
    std::unique_ptr<ExamRoom> m_room;
    FakeNetwork m_network;
    FakeInputMethods m_inputs;

    TestInstall& bank() { return *m_install; }
    MainWindow* main() { return Forms::main; }
    ExamQuestionWindow* window() { return m_room->questionWindow(); }
    int count(const QString& sql, const QVariantList& params = {}) { return bank().value(sql, params).toInt(); }
    QStringList paperThs() { return bank().column(QStringLiteral("select th from sbsti where xz='1' order by id")); }
    int shownCount(const QString& what) { return int(MessageBox::shown().count(what)); }

    // Rows of fixed paper 1 up to size, behind the shipped ones (no program is opened for them).
    void growFixedPaper(int size)
    {
        const int have = count(QStringLiteral("select count(*) from sbsti where gdks='1'"));
        for (int i = have + 1; i <= size; ++i)
            bank().exec(QStringLiteral("insert into sbsti (id, th, ti, list, gdks) values (?, ?, ?, ?, '1')"),
                        {1000 + i, QString::number(900 + i), QStringLiteral("附加题%1").arg(i), QStringLiteral("附加章")});
    }
    void openRoom(const QString& line)
    {
        m_room = std::make_unique<ExamRoom>(line, main());
        QCOMPARE(m_room->setUp(), ExamRoom::SetUp::Ready);
        m_room->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_room.get()));
        QVERIFY(window());
        QVERIFY(!window()->isHidden());
    }
    // The paper's rows in id order: the first solved ones solved, the next
    // opened ones opened and not solved (ks = unsolvedKs), the rest never opened.
    void answerPaper(int solved, int opened, const QString& unsolvedKs = QString())
    {
        const QStringList ths = paperThs();
        bank().exec(QStringLiteral("update sbsti set fw='', ks=''"));
        for (int i = 0; i < ths.size(); ++i) {
            if (i < solved)
                bank().exec(QStringLiteral("update sbsti set fw='1', ks='1' where th=?"), {ths.at(i)});
            else if (i < solved + opened)
                bank().exec(QStringLiteral("update sbsti set fw='1', ks=? where th=?"), {unsolvedKs, ths.at(i)});
        }
    }
    static void press(QDialog* d, QPushButton* button)
    {
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Queues the answer to the result form: reads it, then presses 是 or 否.
    void answerResult(Shown& shown, bool yes, const QString& shot = QString())
    {
        MessageBox::answerNext([&shown, yes, shot](QDialog* d) {
            auto* result = qobject_cast<ExamResult*>(d);
            if (!result)
                return int(QDialog::Rejected);
            ++shown.count;
            shown.line = result->Label1->text();
            if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(result->Label1)) {
                shown.accessibleName = a->text(QAccessible::Name);
                shown.accessibleDescription = a->text(QAccessible::Description);
            }
            shown.caption = result->windowTitle();
            for (QPushButton* b : QuestionPad::buttons(result->Panel3))
                shown.pad << QuestionPad::stateOf(b);
            result->show();
            if (QTest::qWaitForWindowExposed(result) && !shot.isEmpty())
                screenshot(shot);
            QTest::mouseClick(yes ? result->RzBitBtn2 : result->RzBitBtn3, Qt::LeftButton);
            return result->result();
        });
    }
    // 结束考试 with 交  卷 in all three boxes and the result answered.
    void handIn(Shown& shown, bool yes = false)
    {
        for (int i = 0; i < 3; ++i)
            MessageBox::answerNext(int(HandInBox::HandInPaper));
        answerResult(shown, yes);
        window()->hide();
        HandIn::confirm(*window());
    }
    // What the exam clock does at 0.
    void clockRunsOut()
    {
        window()->hide();
        window()->stopClock();
        HandIn::timeUp(*window());
    }
    // Types an address into the simulated browser of the embedded program and goes there.
    static void visit(ExamRoom* room, const QString& address)
    {
        // The address field of the simulated browser, from the host panel's corner.
        const QPoint field = room->Panel2->mapToGlobal(QPoint(400, 127));
        const auto xdotool = [](const QStringList& args) { QProcess::execute(QStringLiteral("xdotool"), args); };
        xdotool({QStringLiteral("mousemove"), QString::number(field.x()), QString::number(field.y()), QStringLiteral("click"),
                 QStringLiteral("1")});
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), address});
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    }
    // In the exam room: the first two of paper answered, the third opened, then handed in and 是.
    void sitTheExam(ExamRoom* room, Shown& shown, const QStringList& paper, const QStringList& addresses)
    {
        room->show();
        QVERIFY(QTest::qWaitForWindowExposed(room));
        ExamQuestionWindow* w = room->questionWindow();
        const auto ks = [this](const QString& th) { return bank().value(QStringLiteral("select ks from sbsti where th=?"), {th}); };
        const auto embedded = [room] {
            return room->host()->running()
                && platform::foreignWindows().info(room->host()->programWindow).viewable;
        };
        QTRY_VERIFY_WITH_TIMEOUT(embedded(), 15000);
        QCOMPARE(room->host()->currentTh, paper.at(0).toInt());
        visit(room, addresses.at(0));
        QTRY_COMPARE_WITH_TIMEOUT(ks(paper.at(0)), QStringLiteral("1"), 15000);

        QTRY_VERIFY(w->BitBtn2->isEnabled());
        QTest::mouseClick(w->BitBtn2, Qt::LeftButton);   // 下一题
        QCOMPARE(room->host()->currentTh, paper.at(1).toInt());
        QTRY_VERIFY_WITH_TIMEOUT(embedded(), 15000);
        visit(room, addresses.at(1));
        QTRY_COMPARE_WITH_TIMEOUT(ks(paper.at(1)), QStringLiteral("1"), 15000);

        QTRY_VERIFY(w->BitBtn2->isEnabled());
        QTest::mouseClick(w->BitBtn2, Qt::LeftButton);   // 下一题: opened and left unsolved
        QCOMPARE(room->host()->currentTh, paper.at(2).toInt());
        QCOMPARE(ks(paper.at(2)), QString());

        // 结束考试, 交  卷 three times, then 是 in the result.
        for (int i = 0; i < 3; ++i)
            MessageBox::answerNext([](QDialog* d) {
                auto* box = qobject_cast<HandInBox*>(d);
                if (!box)
                    return int(QDialog::Rejected);
                press(box, box->BitBtn1);
                return box->result();
            });
        answerResult(shown, true, QStringLiteral("wholeExam"));
        QTest::mouseClick(w->BitBtn6, Qt::LeftButton);
        QVERIFY(!room->isVisible());
    }
    static int countOf(const QList<QuestionPad::State>& pad, QuestionPad::State state)
    {
        return int(std::count(pad.begin(), pad.end(), state));
    }

private slots:
    void init()
    {
        m_install = std::make_unique<TestInstall>();
        QVERIFY(m_install->isValid());
        m_install->linkQuestionPrograms();
        platform::setNetwork(&m_network);
        platform::setInputMethods(&m_inputs);
        MessageBox::clearShown();
        Forms::createAll();
        main()->show();
        QVERIFY(QTest::qWaitForWindowExposed(main()));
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

    void scoring_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("size");       // questions of the paper
        QTest::addColumn<int>("solved");
        QTest::addColumn<int>("opened");     // opened and not solved
        QTest::addColumn<QString>("unsolvedKs");
        QTest::addColumn<QString>("result");
        QTest::newRow("40 of 40") << kFixed1 << 40 << 40 << 0 << "" << "蓝色-正确(40)题,红色-错误(0)题,得分：100分.";
        QTest::newRow("42 solved, fixed") << kFixed1 << 42 << 42 << 0 << "" << "蓝色-正确(42)题,红色-错误(-2)题,得分：105分.";
        QTest::newRow("none") << kFixed1 << 40 << 0 << 5 << "0" << "蓝色-正确(0)题,红色-错误(40)题,得分：0分.";
        QTest::newRow("37") << kFixed1 << 40 << 37 << 2 << "x" << "蓝色-正确(37)题,红色-错误(3)题,得分：92.5分.";
        QTest::newRow("random of 36, 30 solved") << kRandom << 36 << 30 << 4 << "" << "蓝色-正确(30)题,红色-错误(10)题,得分：75分.";
    }
    void scoring()
    {
        QFETCH(QString, line);
        QFETCH(int, size);
        QFETCH(int, solved);
        QFETCH(int, opened);
        QFETCH(QString, unsolvedKs);
        QFETCH(QString, result);
        growFixedPaper(size);
        openRoom(line);
        if (line == kRandom) {
            // The paper of this test: the first size rows of the bank.
            bank().exec(QStringLiteral("update sbsti set xz=''"));
            bank().exec(QStringLiteral("update sbsti set xz='1' where id in (select id from sbsti order by id limit ?)"), {size});
        }
        QCOMPARE(paperThs().size(), size);
        answerPaper(solved, opened, unsolvedKs);
        const QStringList ths = paperThs();

        Shown shown;
        handIn(shown);
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.caption, QStringLiteral("错题训练"));
        QCOMPARE(shown.line, result);
        QCOMPARE(shown.accessibleName, QStringLiteral("考试结果"));   // a screen reader finds the line
        QCOMPARE(shown.accessibleDescription, result);
        QCOMPARE(shown.pad.size(), size);
        QCOMPARE(countOf(shown.pad, QuestionPad::State::Done), solved);
        QCOMPARE(countOf(shown.pad, QuestionPad::State::Current), opened);
        QCOMPARE(countOf(shown.pad, QuestionPad::State::Open), size - solved - opened);
        if (solved < size)
            QCOMPARE(shown.pad.at(solved), opened ? QuestionPad::State::Current : QuestionPad::State::Open);

        // The solved rows have left the paper; the rest of it are the wrong questions and the unopened.
        QCOMPARE(paperThs(), ths.mid(solved));
        QCOMPARE(bank().column(QStringLiteral("select th from sbsti where xz='1' and fw='1' order by id")), ths.mid(solved, opened));
        // The room is closed with its question program.
        QVERIFY(!m_room->isVisible());
        QVERIFY(!m_room->host()->running());
        QCOMPARE(count(QStringLiteral("select count(*) from sbsti where jc<>''")), 0);
        // The history keeps the exam.
        QCOMPARE(bank().column(QStringLiteral("select sjmc || '|' || tms || '|' || zqs || '|' || printf('%g', df) from ksjl")),
                 QStringList{QStringLiteral("%1|%2|%3|%4").arg(line).arg(size).arg(solved).arg(solved * 2.5)});
        const auto outcomes = ExamHistory::decode(bank().value(QStringLiteral("select jg from ksjl")));
        QCOMPARE(outcomes.size(), size);
        for (int i = 0; i < size; ++i) {
            QCOMPARE(QString::number(outcomes.at(i).th), ths.at(i));
            QCOMPARE(outcomes.at(i).outcome, i < solved ? ExamHistory::Outcome::Solved
                                             : i < solved + opened ? ExamHistory::Outcome::Wrong
                                                                   : ExamHistory::Outcome::Unopened);
        }
    }

    // The three boxes in order; 继续答题 in any of them returns to the exam.
    void confirmations_data()
    {
        QTest::addColumn<int>("goOnAt");   // the box answered 继续答题
        QTest::newRow("first") << 1;
        QTest::newRow("second") << 2;
        QTest::newRow("third") << 3;
    }
    void confirmations()
    {
        QFETCH(int, goOnAt);
        struct BoxSeen {
            QString name, caption, text;
            QSize size;
            QPoint handIn, goOn;
            bool centred;
        };
        QList<BoxSeen> seen;
        openRoom(kFixed1);
        answerPaper(2, 1);
        const QStringList paper = paperThs();
        for (int step = 1; step <= goOnAt; ++step)
            MessageBox::answerNext([&seen, step, goOnAt](QDialog* d) {
                auto* box = qobject_cast<HandInBox*>(d);
                if (!box)
                    return int(QDialog::Rejected);
                box->show();
                if (!QTest::qWaitForWindowExposed(box))
                    return int(QDialog::Rejected);
                const QRect screen = box->screen()->geometry();
                const QRect at = box->geometry();
                seen << BoxSeen{box->objectName(), box->captionText->text(), box->text(), box->client->size(), box->BitBtn1->pos(),
                                box->BitBtn2->pos(),
                                at.topLeft() == screen.topLeft() + QPoint((screen.width() - at.width()) / 2,
                                                                          (screen.height() - at.height()) / 2)};
                screenshot(box->objectName());
                // Only an answer ends it.
                QTest::keyClick(box, Qt::Key_Escape);
                const bool closed = box->close();
                if (closed || !box->isVisible())
                    return int(QDialog::Rejected);
                QTest::mouseClick(step == goOnAt ? box->BitBtn2 : box->BitBtn1, Qt::LeftButton);
                return box->result();
            });
        window()->hide();
        HandIn::confirm(*window());

        const QList<BoxSeen> expected{
            {"Tmnksts1", "信息提示", "您确定是否要交卷?", {318, 182}, {48, 128}, {192, 128}, true},
            {"Tmnksts2", "提示信息", "按\"交卷\"按钮将要退出考场,并且不能重新登陆!\n\n您确定是否要交卷?", {523, 188}, {96, 139}, {304, 139}, true},
            {"Tmnksts3", "提示信息", "您还有题目未完成!\n\n您确定是否要交卷?", {287, 195}, {40, 136}, {170, 136}, true},
        };
        QCOMPARE(seen.size(), goOnAt);
        for (int i = 0; i < goOnAt; ++i) {
            QCOMPARE(seen.at(i).name, expected.at(i).name);
            QCOMPARE(seen.at(i).caption, expected.at(i).caption);
            QCOMPARE(seen.at(i).text, expected.at(i).text);
            QCOMPARE(seen.at(i).size, expected.at(i).size);
            QCOMPARE(seen.at(i).handIn, expected.at(i).handIn);
            QCOMPARE(seen.at(i).goOn, expected.at(i).goOn);
            QVERIFY(seen.at(i).centred);
        }
        // Back in the exam: the question window shown, every box closed, nothing scored.
        QVERIFY(!window()->isHidden());
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<HandInBox*>(w) || !w->isVisible(), qPrintable(w->objectName()));
        QVERIFY(m_room->isVisible());
        QVERIFY(m_room->host()->running());
        QCOMPARE(shownCount(QStringLiteral("Tmnksts4")), 0);
        QCOMPARE(paperThs(), paper);
        QCOMPARE(count(QStringLiteral("select count(*) from ksjl")), 0);
    }

    void boxLook()
    {
        HandInBox box(HandInBox::Step::Second);
        QCOMPARE(box.Label1->font().pixelSize(), 20);
        QVERIFY(box.Label1->font().bold());
        QCOMPARE(box.BitBtn1->text(), QStringLiteral("交  卷"));
        QCOMPARE(box.BitBtn2->text(), QStringLiteral("继续答题"));
        QCOMPARE(box.BitBtn1->size(), QSize(75, 25));
        // A caption of its own, without system menu, close, minimise or
        // maximise box, whatever the window manager would add.
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(box.captionText->text(), QStringLiteral("提示信息"));
        QVERIFY(box.captionBar->findChildren<QAbstractButton*>().isEmpty());
        QCOMPARE(box.captionBar->geometry(), QRect(3, 3, 523, HandInBox::kCaptionHeight));
        QCOMPARE(box.client->geometry(), QRect(3, 3 + HandInBox::kCaptionHeight, 523, 188));
        // The first box has a fixed size, the others can be sized.
        HandInBox first(HandInBox::Step::First);
        QCOMPARE(first.minimumSize(), first.maximumSize());
        QVERIFY(box.maximumSize() != box.minimumSize());
    }

    // The clock runs out while the second box is open: it closes, the forced
    // hand-in happens once, and no box hands in a second time.
    void timeUpDuringABox()
    {
        openRoom(kFixed1);
        answerPaper(1, 1);
        Shown shown;
        QPointer<HandInBox> second;
        MessageBox::answerNext(int(HandInBox::HandInPaper));
        MessageBox::answerNext([this, &second](QDialog* d) {
            second = qobject_cast<HandInBox*>(d);
            QTimer::singleShot(0, this, [this] { clockRunsOut(); });
            return d->exec();   // really open when the time runs out
        });
        bool boxClosedFirst = false;
        MessageBox::answerNext([&second, &boxClosedFirst](QDialog* d) {
            // The time-out is told with the box already closed.
            boxClosedFirst = second && !second->isVisible() && qobject_cast<QMessageBox*>(d);
            return int(QMessageBox::Ok);
        });
        answerResult(shown, false, QStringLiteral("Tmnksts4"));
        window()->hide();
        HandIn::confirm(*window());

        QVERIFY(boxClosedFirst);
        QCOMPARE(shownCount(kTimeUp), 1);
        QCOMPARE(shownCount(kThirdBox), 0);
        QCOMPARE(shown.count, 1);
        QCOMPARE(shownCount(QStringLiteral("Tmnksts4")), 1);
        QCOMPARE(shown.line, QStringLiteral("蓝色-正确(1)题,红色-错误(39)题,得分：2.5分."));
        QVERIFY(window()->endedByClock());
        QVERIFY(window()->isHidden());
        QVERIFY(!m_room->isVisible());
        // Neither a late 结束考试 nor a second time-out ends the exam again.
        HandIn::confirm(*window());
        HandIn::timeUp(*window());
        QCOMPARE(shownCount(kFirstBox), 1);   // the boxes show their texts
        QCOMPARE(shownCount(kTimeUp), 1);
        QCOMPARE(count(QStringLiteral("select count(*) from ksjl")), 1);
        QCOMPARE(bank().value(QStringLiteral("select sjwt from ksjl")), QStringLiteral("1"));
    }

    // 是 and 否: both clear the marks of a fixed paper; 是 opens the wrong questions.
    void yesAndNo_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("yes");
        QTest::newRow("fixed, 是") << kFixed1 << true;
        QTest::newRow("fixed, 否") << kFixed1 << false;
        QTest::newRow("random, 是") << kRandom << true;
        QTest::newRow("random, 否") << kRandom << false;
    }
    void yesAndNo()
    {
        QFETCH(QString, line);
        QFETCH(bool, yes);
        growFixedPaper(6);
        main()->moduleButton(5);   // from the catalogue
        openRoom(line);
        const QStringList ths = paperThs();
        QVERIFY(ths.size() >= 4);
        answerPaper(1, 2);   // ths[0] solved, ths[1] and ths[2] opened, the rest never opened
        bank().exec(QStringLiteral("update sbsti set bs='(已标识)' where xz='1'"));
        const QStringList marked = bank().column(QStringLiteral("select th from sbsti where bs<>'' order by id"));

        Shown shown;
        handIn(shown, yes);
        QCOMPARE(shown.count, 1);
        QVERIFY(!m_room->isVisible());
        QVERIFY(!m_room->host()->running());
        if (line == kFixed1)
            QCOMPARE(count(QStringLiteral("select count(*) from sbsti where bs<>''")), 0);
        else
            QCOMPARE(bank().column(QStringLiteral("select th from sbsti where bs<>'' order by id")), marked);

        ChapterBrowser* browser = main()->chapterBrowser;
        if (!yes) {
            QCOMPARE(main()->mode, ModuleHost::PracticeMode::Chapters);
            QVERIFY(Forms::mnks->isVisible());
            return;
        }
        QCOMPARE(main()->mode, ModuleHost::PracticeMode::WrongQuestions);
        QVERIFY(browser && browser->isVisible());
        QCOMPARE(browser->chapterList->count(), 1);
        QCOMPARE(browser->chapterList->item(0)->text(), QStringLiteral("错题练习"));
        QStringList listed;
        for (int i = 0; i < browser->questionList->topLevelItemCount(); ++i)
            listed << browser->questionList->topLevelItem(i)->text(0);
        QCOMPARE(listed, ths.mid(1, 2));
    }

    // 是 with no question opened and left unsolved: no empty practice is
    // opened; a box says why, and the way goes back to the catalogue.
    void yesWithoutWrongQuestions_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("solved");   // the first ones; the others never opened
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("result");
        QTest::newRow("fixed, 4 of 40 solved, none opened else")
            << kFixed1 << 40 << 4 << ExamResult::kNoWrongQuestions << "蓝色-正确(4)题,红色-错误(36)题,得分：10分.";
        QTest::newRow("random, 1 solved") << kRandom << 0 << 1 << ExamResult::kNoWrongQuestions
                                          << "蓝色-正确(1)题,红色-错误(39)题,得分：2.5分.";
        QTest::newRow("fixed, every question solved")
            << kFixed1 << 40 << 40 << ExamResult::kAllSolved << "蓝色-正确(40)题,红色-错误(0)题,得分：100分.";
    }
    void yesWithoutWrongQuestions()
    {
        QFETCH(QString, line);
        QFETCH(int, size);
        QFETCH(int, solved);
        QFETCH(QString, told);
        QFETCH(QString, result);
        growFixedPaper(size);
        main()->moduleButton(5);   // from the catalogue
        const auto modeBefore = main()->mode;
        openRoom(line);
        if (line == kFixed1)
            QCOMPARE(paperThs().size(), size);
        answerPaper(solved, 0);
        bank().exec(QStringLiteral("update sbsti set bs='(已标识)' where xz='1'"));

        Shown shown;
        for (int i = 0; i < 3; ++i)
            MessageBox::answerNext(int(HandInBox::HandInPaper));
        answerResult(shown, true, QStringLiteral("noWrongQuestions result"));
        QString boxText;
        MessageBox::answerNext([&boxText](QDialog* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            if (!box)
                return int(QDialog::Rejected);
            boxText = box->text();
            box->show();
            if (QTest::qWaitForWindowExposed(box))
                screenshot(QStringLiteral("noWrongQuestions ") + QString::fromLatin1(QTest::currentDataTag()));
            return int(QMessageBox::Ok);
        });
        window()->hide();
        HandIn::confirm(*window());

        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.line, result);
        QCOMPARE(countOf(shown.pad, QuestionPad::State::Current), 0);   // no red question
        QCOMPARE(boxText, told);
        QCOMPARE(MessageBox::shown().count(told), 1);
        // Back at the catalogue as after 否: no practice, the fixed paper's marks cleared.
        QVERIFY(!m_room->isVisible());
        QCOMPARE(main()->mode, modeBefore);
        QVERIFY(main()->mode != ModuleHost::PracticeMode::WrongQuestions);
        QVERIFY(Forms::mnks->isVisible());
        ChapterBrowser* browser = main()->chapterBrowser;
        QVERIFY(!browser || !browser->isVisible() || browser->chapterList->findItems(QStringLiteral("错题练习"), Qt::MatchExactly).isEmpty());
        if (line == kFixed1)
            QCOMPARE(count(QStringLiteral("select count(*) from sbsti where bs<>''")), 0);
        QCOMPARE(count(QStringLiteral("select count(*) from ksjl")), 1);
    }

    // Every ending leaves one row in the history, also on a bank made before it.
    void history()
    {
        bank().exec(QStringLiteral("drop table ksjl"));
        main()->moduleButton(5);
        // Nothing yet: a friendly word instead of an empty table.
        bool emptyShown = false;
        MessageBox::answerNext([&](QDialog* d) {
            auto* view = qobject_cast<ExamHistoryView*>(d);
            emptyShown = view && !view->emptyNotice->isHidden() && view->table->isHidden() && view->chart->isHidden()
                         && view->emptyNotice->text() == ExamHistoryView::kEmptyText;
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(Forms::mnks->historyButton, Qt::LeftButton);
        QVERIFY(emptyShown);

        // Handed in: 2 solved, 1 opened.
        openRoom(kFixed1);
        const QStringList first = paperThs();
        answerPaper(2, 1);
        const int handInMinutes = 50 - window()->remainingMinutes();
        Shown shown;
        handIn(shown);
        // Ended by the clock: 1 solved, 2 opened.
        openRoom(kFixed1);
        answerPaper(1, 2);
        MessageBox::answerNext(int(QMessageBox::Ok));
        answerResult(shown, false);
        const int timeUpMinutes = 50 - window()->remainingMinutes();
        clockRunsOut();
        QCOMPARE(shown.count, 2);

        QCOMPARE(bank().column(QStringLiteral("select sjmc || '|' || tms || '|' || zqs || '|' || printf('%g', df) || '|' || ysfz || '|' || "
                                              "ifnull(sjwt, '') from ksjl order by id")),
                 (QStringList{QStringLiteral("模拟考试 1|%1|2|5|%2|").arg(first.size()).arg(handInMinutes),
                              QStringLiteral("模拟考试 1|%1|1|2.5|%2|1").arg(first.size()).arg(timeUpMinutes)}));
        const QDateTime when = QDateTime::fromString(bank().value(QStringLiteral("select kssj from ksjl order by id")), Qt::ISODate);
        QVERIFY(when.isValid() && qAbs(when.secsTo(QDateTime::currentDateTime())) < 600);

        // The view: newest first, a point a exam, the weakest chapter named.
        QStringList rows;
        int points = 0;
        QString weak, summary;
        MessageBox::answerNext([&](QDialog* d) {
            auto* view = qobject_cast<ExamHistoryView*>(d);
            if (!view)
                return int(QDialog::Rejected);
            for (int r = 0; r < view->table->rowCount(); ++r)
                rows << view->table->item(r, 4)->text() + QLatin1Char('/') + view->table->item(r, 6)->text();
            points = int(view->chart->points().size());
            weak = view->weakChapters->text();
            summary = view->summary->text();
            view->show();
            if (QTest::qWaitForWindowExposed(view))
                screenshot(QStringLiteral("history"));
            QTest::mouseClick(view->closeButton, Qt::LeftButton);
            return view->result();
        });
        QTest::mouseClick(Forms::mnks->historyButton, Qt::LeftButton);
        QCOMPARE(rows, (QStringList{QStringLiteral("2.5/时间到"), QStringLiteral("5/交卷")}));
        QCOMPARE(points, 2);
        QCOMPARE(summary, QStringLiteral("共考试 2 次　最高 5 分　最近 2.5 分　平均 3.8 分"));
        // Not solved, opened or not: first[2] on, then first[1] on. The
        // chapter with the most of them is named first.
        const auto chapterOf = [this](const QString& th) {
            return bank().value(QStringLiteral("select list from sbsti where th=?"), {th});
        };
        QMap<QString, int> missed;
        for (const QString& th : first.mid(2) + first.mid(1))
            ++missed[chapterOf(th)];
        const int most = *std::max_element(missed.cbegin(), missed.cend());
        const QString chapter = missed.key(most);   // the first by name among the most
        QVERIFY2(weak.startsWith(QStringLiteral("薄弱章节（没有做对的题最多，没打开的题也算）：") + chapter
                                 + QStringLiteral("（%1题）").arg(most)),
                 qPrintable(weak));
    }

    // The history view on an English system: dates in Chinese, the paper
    // without the catalogue's numbering, the weakest chapters counting every
    // question not solved (a question never opened too), and praise only
    // when no paper left a question unsolved.
    void historyView_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("paperShown");
        QTest::addColumn<QString>("outcomes");   // of chapters A, B, C in order: R solved, W opened, N never opened
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("solved");
        QTest::addColumn<QString>("weak");       // %1, %2: the names of chapters B and C
        const QString tip = QStringLiteral("。建议用“手把手教学”再练一练。");
        const QString weakest = QStringLiteral("薄弱章节（没有做对的题最多，没打开的题也算）：%1（3题）、%2（1题）") + tip;
        QTest::newRow("score 10, the rest never opened") << kRandom << "随机考试" << "RRRR/NNN/N" << 8 << 4 << weakest;
        QTest::newRow("opened and never opened") << kFixed1 << "模拟考试 1" << "RRRR/WWN/W" << 8 << 4 << weakest;
        QTest::newRow("every question solved") << kFixed1 << "模拟考试 1" << "RRRR//" << 4 << 4
                                               << "还没有做错的题目，继续保持！";
        QTest::newRow("questions not known one by one") << kRandom << "随机考试" << "//" << 40 << 4
                                                        << QStringLiteral("还有没做对的题目，建议用“手把手教学”再练一练。");
    }
    void historyView()
    {
        QFETCH(QString, paper);
        QFETCH(QString, paperShown);
        QFETCH(QString, outcomes);
        QFETCH(int, questions);
        QFETCH(int, solved);
        QFETCH(QString, weak);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });

        // Three chapters of the bank with four questions or more.
        const QStringList chapters = bank().column(
            QStringLiteral("select list from sbsti where list<>'' group by list having count(*)>=4 order by list limit 3"));
        QCOMPARE(chapters.size(), 3);
        QList<QStringList> ths;
        for (const QString& c : chapters)
            ths << bank().column(QStringLiteral("select th from sbsti where list=? order by id"), {c});
        const auto outcomesOf = [&ths](const QString& pattern) {
            QList<ExamHistory::QuestionOutcome> out;
            const QStringList parts = pattern.split(QLatin1Char('/'));
            for (int c = 0; c < parts.size(); ++c)
                for (int i = 0; i < parts.at(c).size(); ++i)
                    out << ExamHistory::QuestionOutcome{ths.at(c).at(i).toInt(), ExamHistory::Outcome(parts.at(c).at(i).toLatin1())};
            return out;
        };

        bank().exec(QStringLiteral("delete from ksjl"));
        ExamHistory::Record earlier;   // a paper solved to the last question
        earlier.finishedAt = QDateTime(QDate(2026, 11, 30), QTime(9, 30));
        earlier.paper = kFixed1;
        earlier.questions = earlier.solved = 4;
        earlier.score = 10;
        earlier.outcomes = outcomesOf(QStringLiteral("RRRR"));
        ExamHistory::Record latest;
        latest.finishedAt = QDateTime(QDate(2026, 12, 18), QTime(14, 5));
        latest.paper = paper;
        latest.questions = questions;
        latest.solved = solved;
        latest.score = solved * 2.5;
        latest.minutesUsed = 20;
        latest.outcomes = outcomesOf(outcomes);
        Connection connection;
        connection.useBank();
        ExamHistory::append(connection, earlier);
        ExamHistory::append(connection, latest);
        connection.close();

        main()->moduleButton(5);
        QStringList dates, papers, axis;
        QString weakShown;
        MessageBox::answerNext([&](QDialog* d) {
            auto* view = qobject_cast<ExamHistoryView*>(d);
            if (!view)
                return int(QDialog::Rejected);
            for (int r = 0; r < view->table->rowCount(); ++r) {
                dates << view->table->item(r, 0)->text();
                papers << view->table->item(r, 1)->text();
            }
            axis = view->chart->axisLabels();
            weakShown = view->weakChapters->text();
            view->show();
            if (QTest::qWaitForWindowExposed(view))
                screenshot(QStringLiteral("history ") + QString::fromLatin1(QTest::currentDataTag()));
            QTest::mouseClick(view->closeButton, Qt::LeftButton);
            return view->result();
        });
        QTest::mouseClick(Forms::mnks->historyButton, Qt::LeftButton);
        QCOMPARE(dates, (QStringList{QStringLiteral("2026年12月18日 14:05"), QStringLiteral("2026年11月30日 09:30")}));
        QCOMPARE(papers, (QStringList{paperShown, QStringLiteral("模拟考试 1")}));
        QCOMPARE(axis, (QStringList{QStringLiteral("11月30日"), QStringLiteral("12月18日")}));
        QCOMPARE(weakShown, weak.contains(QLatin1String("%1")) ? weak.arg(chapters.at(1), chapters.at(2)) : weak);
    }

    // A bank error while scoring: told, the room still closes with its
    // program, nothing recorded, the rows posted before it stay posted.
    void bankErrorDuringScoring()
    {
        openRoom(kFixed1);
        answerPaper(3, 0);
        const QStringList ths = paperThs();
        bank().exec(QStringLiteral("create trigger refuse after update of xz on sbsti when old.th='%1' "
                                   "begin select raise(abort, '题库被锁定'); end").arg(ths.at(1)));
        Shown shown;
        handIn(shown);
        QCOMPARE(shown.count, 0);
        QCOMPARE(shownCount(QStringLiteral("Tmnksts4")), 0);
        QVERIFY(std::any_of(MessageBox::shown().cbegin(), MessageBox::shown().cend(),
                            [](const QString& s) { return s.contains(QStringLiteral("题库被锁定")); }));
        QVERIFY(!m_room->isVisible());
        QCOMPARE(m_room->result(), int(QDialog::Accepted));
        QVERIFY(!m_room->host()->running());
        QCOMPARE(count(QStringLiteral("select count(*) from sbsti where jc<>''")), 0);
        QCOMPARE(paperThs(), ths.mid(1));   // the first solved row was posted before the error
        QCOMPARE(count(QStringLiteral("select count(*) from ksjl")), 0);
    }

    // The result cannot be closed but by its answers: a bank error while its
    // marks are cleared is told, and the answer still ends the exam.
    void bankErrorClearingTheMarks()
    {
        openRoom(kFixed1);
        answerPaper(1, 1);
        bank().exec(QStringLiteral("update sbsti set bs='(已标识)' where xz='1'"));
        bank().exec(QStringLiteral("create trigger refuse before update of bs on sbsti "
                                   "begin select raise(abort, '题库被锁定'); end"));
        Shown shown;
        bool resultEnded = false;
        MessageBox::answerNext(int(HandInBox::HandInPaper));
        MessageBox::answerNext(int(HandInBox::HandInPaper));
        MessageBox::answerNext(int(HandInBox::HandInPaper));
        MessageBox::answerNext([&](QDialog* d) {
            auto* result = qobject_cast<ExamResult*>(d);
            if (!result)
                return int(QDialog::Rejected);
            ++shown.count;
            result->show();
            QTest::mouseClick(result->RzBitBtn3, Qt::LeftButton);   // 否
            resultEnded = !result->isVisible();
            return result->result();
        });
        window()->hide();
        HandIn::confirm(*window());
        QCOMPARE(shown.count, 1);
        QVERIFY(resultEnded);
        QVERIFY(std::any_of(MessageBox::shown().cbegin(), MessageBox::shown().cend(),
                            [](const QString& s) { return s.contains(QStringLiteral("题库被锁定")); }));
        QVERIFY(!m_room->isVisible());
        QCOMPARE(count(QStringLiteral("select count(*) from ksjl")), 1);
    }

    // A whole exam from the main window with the real question programs:
    // two questions answered right in the simulated browser, a third opened
    // and left, handed in through the three boxes; 是 leads to the practice
    // of exactly the question opened and not solved.
    void wholeExam()
    {
        // Paper 1 of this test: four questions of the shipped bank, the first
        // two asking for a visit, so that both are answered by typing an address.
        const QStringList paper{QStringLiteral("201"), QStringLiteral("202"), QStringLiteral("301"), QStringLiteral("302")};
        const QStringList addresses{QStringLiteral("www.xinzhi-edu.cn"), QStringLiteral("www.huayue-news.cn")};
        bank().exec(QStringLiteral("update sbsti set gdks='' where gdks='1'"));
        for (const QString& th : paper)
            bank().exec(QStringLiteral("update sbsti set gdks='1' where th=?"), {th});
        for (int i = 0; i < 2; ++i) {
            IniFile task(bank().path() + QStringLiteral("qmti/Internet%1/task.ini").arg(paper.at(i)));
            task.writeString(QStringLiteral("Task"), QStringLiteral("Kind"), QStringLiteral("browser.visit"));
            task.writeString(QStringLiteral("Task"), QStringLiteral("Address"), QStringLiteral("http://") + addresses.at(i));
        }
        main()->moduleButton(5);
        QCOMPARE(Forms::mnks->selectedLine(), kFixed1);

        Shown shown;
        bool inRoom = false;
        auto answer = std::make_shared<MessageBox::Answer>();
        *answer = [this, answer, &shown, &inRoom, paper, addresses](QDialog* d) {
            if (auto* admission = qobject_cast<ExamAdmission*>(d)) {
                MessageBox::answerNext(*answer);
                admission->show();
                QTest::mouseClick(admission->Label1, Qt::LeftButton);   // the sample identity number
                return admission->result();
            }
            if (qobject_cast<QuestionTransfer*>(d)) {
                MessageBox::answerNext(*answer);
                return d->exec();
            }
            auto* room = qobject_cast<ExamRoom*>(d);
            if (!room)
                return int(QDialog::Rejected);
            inRoom = true;
            sitTheExam(room, shown, paper, addresses);
            if (room->isVisible())
                room->closeRoom();   // a failed step above leaves no exam behind
            return room->result();
        };
        MessageBox::answerNext(*answer);
        QTest::mouseClick(Forms::mnks->BitBtn1, Qt::LeftButton);   // 开始考试
        *answer = {};
        QVERIFY(inRoom);
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.line, QStringLiteral("蓝色-正确(2)题,红色-错误(38)题,得分：5分."));
        QCOMPARE(shown.pad, (QList<QuestionPad::State>{QuestionPad::State::Done, QuestionPad::State::Done,
                                                         QuestionPad::State::Current, QuestionPad::State::Open}));
        // The exam is over: no program runs, no exam form is left on the screen.
        QCOMPARE(count(QStringLiteral("select count(*) from sbsti where jc<>''")), 0);
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible() || !qobject_cast<FullScreenForm*>(w), qPrintable(w->objectName()));
        // Wrong-question practice holds the question opened and not solved, nothing else.
        QCOMPARE(main()->mode, ModuleHost::PracticeMode::WrongQuestions);
        ChapterBrowser* browser = main()->chapterBrowser;
        QVERIFY(browser && browser->isVisible());
        QCOMPARE(browser->chapterList->count(), 1);
        QCOMPARE(browser->chapterList->item(0)->text(), QStringLiteral("错题练习"));
        QCOMPARE(browser->questionList->topLevelItemCount(), 1);
        QCOMPARE(browser->questionList->topLevelItem(0)->text(0), paper.at(2));
        screenshot(QStringLiteral("wrongQuestions"));
        QCOMPARE(bank().column(QStringLiteral("select sjmc || '|' || tms || '|' || zqs || '|' || printf('%g', df) || '|' || jg from ksjl")),
                 QStringList{QStringLiteral("模拟考试 1|4|2|5|201:R,202:R,301:W,302:N")});
    }
};

ORVANTA_TEST_MAIN(TestExamResult)
#include "tst_examresult.moc"
