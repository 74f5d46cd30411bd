// Study plan, exam date dialog and exam guide, on a small fixture bank.
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "common/WebViewScript.h"

#include "app/Forms.h"
#include "app/MainWindow.h"
#include "ui/ContentPage.h"
#include "content/ExamDateDialog.h"
#include "content/ExamGuide.h"
#include "content/StudyPlan.h"
#include "practice/ChapterBrowser.h"

#include <QCalendarWidget>
#include <QListWidget>
#include <QPushButton>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

namespace {
QString shownIds(HtmlView* view) { return pageState(view).value("ids").toString(); }

const QDateTime kNow(QDate(2024, 5, 10), QTime(14, 24));

enum DateAction { CancelWithKssj, ConfirmCalendar, CancelFresh, CloseBoxWithKssj };

// Runs the dialog for real and presses what the learner would press.
void answerDateDialog(DateAction action, double value, double nowDays)
{
    MessageBox::answerNext([=](QDialog* d) {
        auto* dialog = qobject_cast<ExamDateDialog*>(d);
        if (action == CancelWithKssj || action == CloseBoxWithKssj)
            dialog->kssj = nowDays + value;
        QTimer::singleShot(50, dialog, [=] {
            switch (action) {
            case ConfirmCalendar:
                dialog->calendar()->setSelectedDate(kNow.date().addDays(int(value)));
                QTest::mouseClick(dialog->Button1, Qt::LeftButton);
                break;
            case CloseBoxWithKssj:
                dialog->close();
                break;
            default:
                QTest::mouseClick(dialog->Button2, Qt::LeftButton);
            }
        });
        return dialog->exec();
    });
}
}  // namespace

class TestLearningContent : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    std::unique_ptr<TestInstall> m_install;
    std::unique_ptr<QWidget> m_panel;

    StudyPlan* showPlan()
    {
        auto* form = new StudyPlan();
        form->now = [] { return kNow; };
        form->showInPanel(m_panel.get());
        return form;
    }

    ExamGuide* showGuide()
    {
        auto* form = new ExamGuide();
        form->showInPanel(m_panel.get());
        return form;
    }

    QString count(const QString& sql, const QVariantList& params = {}) { return m_install->value(sql, params); }

private slots:
    void initTestCase()
    {
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toUtf8());
        qputenv("XDG_CACHE_HOME", (m_home.path() + "/cache").toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toUtf8());
        ContentPage::setTimeoutMs(15000);
    }

    void init()
    {
        m_install = std::make_unique<TestInstall>(QStringList{QStringLiteral("content.sql")});
        QVERIFY(m_install->isValid());
        Forms::szsj = new ExamDateDialog(nullptr);
        m_panel = std::make_unique<QWidget>();
        m_panel->resize(1000, 645);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        MessageBox::clearShown();
    }

    void cleanup()
    {
        m_panel.reset();
        delete Forms::szsj;
        Forms::szsj = nullptr;
        m_install.reset();
    }

    // --- study plan ---

    void loadShowsCountListAndFirstPage()
    {
        StudyPlan* form = showPlan();
        QCOMPARE(form->Label2->text(), QStringLiteral("37"));
        QCOMPARE(form->ListBox1->count(), 5);
        QCOMPARE(form->ListBox1->item(0)->text(), QStringLiteral("第一章 浏览器基础"));
        QCOMPARE(form->ListBox1->item(2)->text(), QStringLiteral("  网页保存 "));
        QCOMPARE(form->ListBox1->currentRow(), 0);
        QCOMPARE(shownIds(form->WebBrowser1), QStringLiteral("x1"));
        QVERIFY(form->Button3->isEnabled());
        QVERIFY(!form->Button2->isEnabled());
        QVERIFY(form->Button4->isEnabled());
    }

    void selectionShowsOnlyThatPage()
    {
        StudyPlan* form = showPlan();
        form->ListBox1->setCurrentRow(1);
        QCOMPARE(shownIds(form->WebBrowser1), QStringLiteral("x2"));
        QVERIFY(form->Button2->isEnabled());   // its own "|" counts as finished
        QVERIFY(!form->Button3->isEnabled());
        form->ListBox1->setCurrentRow(4);
        const QVariantMap quoted = pageState(form->WebBrowser1);
        QCOMPARE(quoted.value("ids").toString(), QStringLiteral("x5"));
        QVERIFY(quoted.value("text").toString().contains(QStringLiteral("It's \"mail\"")));
        // Fast switches by keyboard end on one page.
        form->ListBox1->setFocus();
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(form->ListBox1, i % 2 ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(form->ListBox1->currentRow(), 4);
        const QVariantMap d = pageState(form->WebBrowser1);
        QCOMPARE(d.value("frags").toInt(), 1);
        QCOMPARE(d.value("ids").toString(), QStringLiteral("x5"));
    }

    void entryWithBlanksIsFound()
    {
        StudyPlan* form = showPlan();
        form->ListBox1->setCurrentRow(2);
        QCOMPARE(shownIds(form->WebBrowser1), QStringLiteral("x3"));
    }

    void emptyPageShowsBareTemplate()
    {
        StudyPlan* form = showPlan();
        form->ListBox1->setCurrentRow(3);
        const QVariantMap d = pageState(form->WebBrowser1);
        QCOMPARE(d.value("frags").toInt(), 0);
        QCOMPARE(d.value("children").toInt(), 0);
        QVERIFY(form->Button3->isEnabled());
    }

    void emptyPlanShowsBareTemplate()
    {
        m_install->exec(QStringLiteral("delete from xxjh"));
        m_install->exec(QStringLiteral("delete from rq"));
        StudyPlan* form = showPlan();
        QCOMPARE(form->ListBox1->count(), 0);
        QCOMPARE(form->Label2->text(), QString());
        QCOMPARE(pageState(form->WebBrowser1).value("children").toInt(), 0);
        QVERIFY(!form->Button2->isEnabled());
        QVERIFY(!form->Button3->isEnabled());
        QVERIFY(form->Button4->isEnabled());
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void finishAndReopen_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QString>("reopened");
        QTest::newRow("plain") << 0 << QStringLiteral("第一章 浏览器基础") << false << QStringLiteral("第一章 浏览器基础");
        QTest::newRow("own bar") << 1 << QStringLiteral("收藏夹|历史") << true << QStringLiteral("收藏夹");
        QTest::newRow("blanks") << 2 << QStringLiteral("  网页保存 ") << false << QStringLiteral("  网页保存 ");
        QTest::newRow("long tail") << 5 << QStringLiteral("长|") + QString(120, QLatin1Char('x')) << true
                                   << QStringLiteral("长") + QString(21, QLatin1Char('x'));
    }

    void finishAndReopen()
    {
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(bool, finished);
        QFETCH(QString, reopened);
        m_install->exec(QStringLiteral("insert into xxjh (id, list, wy) values (9, ?, ?)"),
                        {QStringLiteral("长|") + QString(120, QLatin1Char('x')), QStringLiteral("<p class=\"frag\" id=\"x9\">长</p>")});
        const QString rows = count(QStringLiteral("select count(*) from xxjh"));
        StudyPlan* form = showPlan();
        form->ListBox1->setCurrentRow(row);
        QListWidgetItem* item = form->ListBox1->currentItem();
        QCOMPARE(item->text(), title);

        auto stored = [&](const QString& list) {
            return count(QStringLiteral("select count(*) from xxjh where list=?"), {list});
        };
        auto pressFinish = [&](const QString& before) {
            QVERIFY(form->Button3->isEnabled());
            QVERIFY(!form->Button2->isEnabled());
            QTest::mouseClick(form->Button3, Qt::LeftButton);
            QCOMPARE(item->text(), before + StudyPlan::kDone);
            QCOMPARE(stored(before + StudyPlan::kDone), QStringLiteral("1"));
            QCOMPARE(form->ListBox1->currentRow(), row);
            QVERIFY(!form->Button3->isEnabled());
            QVERIFY(form->Button2->isEnabled());
        };
        auto pressReopen = [&] {
            QTest::mouseClick(form->Button2, Qt::LeftButton);
            QCOMPARE(item->text(), reopened);
            QCOMPARE(stored(reopened), QStringLiteral("1"));
            QVERIFY(form->Button3->isEnabled());
            QVERIFY(!form->Button2->isEnabled());
        };

        if (!finished)
            pressFinish(title);
        pressReopen();
        pressFinish(reopened);
        pressReopen();
        // No row was added on the way, and a new form lists the stored title.
        QCOMPARE(count(QStringLiteral("select count(*) from xxjh")), rows);
        delete form;
        StudyPlan* again = showPlan();
        QCOMPARE(again->ListBox1->item(row)->text(), reopened);
    }

    void reopenedTitleCutsHundredCharacters()
    {
        QCOMPARE(StudyPlan::reopenedTitle(QStringLiteral("浏览器|已完成|")), QStringLiteral("浏览器"));
        QCOMPARE(StudyPlan::reopenedTitle(QStringLiteral("a|b|已完成|")), QStringLiteral("a"));
        QCOMPARE(StudyPlan::reopenedTitle(QStringLiteral("|") + QString(99, QLatin1Char('y')) + QStringLiteral("end")),
                 QStringLiteral("end"));
    }

    void daysLeft_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("action");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("9.6 days ahead") << kNow << int(CancelWithKssj) << 9.6 << QStringLiteral("9");
        QTest::newRow("0.4 days ahead") << kNow << int(CancelWithKssj) << 0.4 << QStringLiteral("0");
        QTest::newRow("past") << kNow << int(CancelWithKssj) << -3.2 << QStringLiteral("0");
        QTest::newRow("a moment ago") << kNow << int(CancelWithKssj) << -0.0001 << QStringLiteral("0");
        QTest::newRow("cancel before any date") << kNow << int(CancelFresh) << 0.0 << QStringLiteral("0");
        QTest::newRow("close box") << kNow << int(CloseBoxWithKssj) << 5.5 << QStringLiteral("5");
        QTest::newRow("today chosen") << kNow << int(ConfirmCalendar) << 0.0 << QStringLiteral("0");
        QTest::newRow("yesterday chosen") << kNow << int(ConfirmCalendar) << -1.0 << QStringLiteral("0");
        QTest::newRow("1 day ahead") << kNow << int(ConfirmCalendar) << 1.0 << QStringLiteral("0");
        QTest::newRow("30 days ahead") << kNow << int(ConfirmCalendar) << 30.0 << QStringLiteral("29");
        QTest::newRow("10 days ahead at midnight")
            << QDateTime(kNow.date(), QTime(0, 0)) << int(ConfirmCalendar) << 10.0 << QStringLiteral("10");
    }

    void daysLeft()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, action);
        QFETCH(double, value);
        QFETCH(QString, expected);
        StudyPlan* form = showPlan();
        form->now = [now] { return now; };
        answerDateDialog(DateAction(action), value, ExamDateDialog::toDays(now));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->Label2->text(), expected);
        QCOMPARE(count(QStringLiteral("select rq from rq")), expected);
        QCOMPARE(count(QStringLiteral("select count(*) from rq")), QStringLiteral("1"));
    }

    void firstDateInsertsTheCountRow()
    {
        m_install->exec(QStringLiteral("delete from rq"));
        StudyPlan* form = showPlan();
        QCOMPARE(form->Label2->text(), QString());
        answerDateDialog(ConfirmCalendar, 21, ExamDateDialog::toDays(kNow));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(count(QStringLiteral("select rq from rq")), QStringLiteral("20"));
        QCOMPARE(count(QStringLiteral("select count(*) from rq")), QStringLiteral("1"));
    }

    void cancelAfterConfirmRecountsSameDate()
    {
        StudyPlan* form = showPlan();
        answerDateDialog(ConfirmCalendar, 10, ExamDateDialog::toDays(kNow));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->Label2->text(), QStringLiteral("9"));
        form->now = [] { return kNow.addDays(3); };
        answerDateDialog(CancelFresh, 0, 0);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->Label2->text(), QStringLiteral("6"));
    }

    void countSurvivesRestart()
    {
        StudyPlan* form = showPlan();
        answerDateDialog(ConfirmCalendar, 12, ExamDateDialog::toDays(kNow));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->Label2->text(), QStringLiteral("11"));
        delete form;
        // A later day, a new form on the same bank: the stored count, unchanged.
        auto* again = new StudyPlan();
        again->now = [] { return kNow.addDays(5); };
        again->showInPanel(m_panel.get());
        QCOMPARE(again->Label2->text(), QStringLiteral("11"));
    }

    void daysLeftRule()
    {
        QCOMPARE(ExamDateDialog::daysLeft(100.0, 90.4), 9);
        QCOMPARE(ExamDateDialog::daysLeft(100.0, 100.0), 0);
        QCOMPARE(ExamDateDialog::daysLeft(100.0, 100.5), 0);
        QCOMPARE(ExamDateDialog::toDays(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
        QCOMPARE(ExamDateDialog::toDays(QDateTime(QDate(1900, 1, 1), QTime(18, 0))), 2.75);
    }

    // --- exam guide ---

    void guideShowsFirstTopicAtOnce()
    {
        ExamGuide* form = showGuide();
        QCOMPARE(form->ListBox1->count(), 4);
        QCOMPARE(form->ListBox1->currentRow(), 0);
        const QVariantMap d = pageState(form->WebBrowser1);
        QCOMPARE(d.value("frags").toInt(), 1);
        QCOMPARE(d.value("ids").toString(), QStringLiteral("k1"));
    }

    void guideTopicSelection_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("ids");
        QTest::newRow("second") << 1 << QStringLiteral("k2");
        QTest::newRow("blanks around the title") << 2 << QStringLiteral("k3");
        QTest::newRow("empty page") << 3 << QString();
        QTest::newRow("back to first") << 0 << QStringLiteral("k1");
    }

    void guideTopicSelection()
    {
        QFETCH(int, row);
        QFETCH(QString, ids);
        ExamGuide* form = showGuide();
        form->ListBox1->setCurrentRow(3 - row);
        QTest::mouseClick(form->ListBox1->viewport(), Qt::LeftButton, {},
                          form->ListBox1->visualItemRect(form->ListBox1->item(row)).center());
        QCOMPARE(form->ListBox1->currentRow(), row);
        const QVariantMap d = pageState(form->WebBrowser1);
        QCOMPARE(d.value("ids").toString(), ids);
        QCOMPARE(d.value("frags").toInt(), ids.isEmpty() ? 0 : 1);
    }

    void emptyGuideShowsBareTemplate()
    {
        m_install->exec(QStringLiteral("delete from kszn"));
        ExamGuide* form = showGuide();
        QCOMPARE(form->ListBox1->count(), 0);
        QCOMPARE(pageState(form->WebBrowser1).value("children").toInt(), 0);
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // --- in the main window ---

    void bothModulesInTheMainWindow()
    {
        delete Forms::szsj;
        Forms::szsj = nullptr;
        Forms::createAll();
        MainWindow* main = Forms::main;
        QSignalSpy shown(main, &MainWindow::firstShown);
        main->show();
        QTRY_COMPARE(shown.count(), 1);
        // The views are made when their forms are first shown.
        QVERIFY(!Forms::xxjh->WebBrowser1);
        QVERIFY(!Forms::kszn->WebBrowser1);

        main->moduleButton(1);
        QVERIFY(Forms::xxjh->isVisible());
        QCOMPARE(shownIds(Forms::xxjh->WebBrowser1), QStringLiteral("x1"));
        Forms::xxjh->ListBox1->setCurrentRow(4);
        main->moduleButton(7);
        QVERIFY(Forms::kszn->isVisible());
        QCOMPARE(shownIds(Forms::kszn->WebBrowser1), QStringLiteral("k1"));
        // Raised again, the plan keeps its selection and page.
        main->moduleButton(1);
        QCOMPARE(Forms::xxjh->ListBox1->currentRow(), 4);
        QCOMPARE(shownIds(Forms::xxjh->WebBrowser1), QStringLiteral("x5"));

        // "进入手把手" is the main window's guided-practice button, guard included.
        main->setQuestionOpen(true);
        MessageBox::clearShown();
        QTest::mouseClick(Forms::xxjh->Button4, Qt::LeftButton);
        QVERIFY(MessageBox::shown().contains(QStringLiteral("请您关闭正在做的题!")));
        QCOMPARE(main->selectedButton, 1);
        main->setQuestionOpen(false);
        QPointer<ChapterBrowser> before = main->chapterBrowser;
        QTest::mouseClick(Forms::xxjh->Button4, Qt::LeftButton);
        QCOMPARE(main->selectedButton, 3);
        QCOMPARE(main->mode, ModuleHost::PracticeMode::Chapters);
        QVERIFY(main->chapterBrowser && main->chapterBrowser != before);

        // The plan's date dialog is the long-lived one.
        answerDateDialog(ConfirmCalendar, 0, 0);
        Forms::xxjh->now = [] { return kNow; };
        main->moduleButton(1);
        QTest::mouseClick(Forms::xxjh->Button1, Qt::LeftButton);
        QCOMPARE(Forms::xxjh->Label2->text(), QStringLiteral("0"));
        Forms::destroyAll();
    }
};

ORVANTA_TEST_MAIN(TestLearningContent)
#include "tst_learningcontent.moc"
