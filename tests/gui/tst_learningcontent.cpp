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
#include <QTreeWidget>
#include <QPushButton>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTableView>
#include <QToolButton>
#include <QSpinBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

namespace {
// A key missing from the page state also reads as an empty string, so the tests for an empty page
// check the fragment or child count as well.
QString shownIds(HtmlView* view) { return pageState(view).value("ids").toString(); }

// The expected counts are worked out from this day: 31 May is 21 days on and 7 June is 28. The
// time of day lies mid-afternoon, so a count taken in hours rather than calendar days would show.
const QDateTime kNow(QDate(2024, 5, 10), QTime(14, 24));

// Test data carries these as int columns, and cancelChangesNothing() casts them back.
enum DateAction { Confirm, Cancel, CloseBox };

// Runs the dialog for real: notes the day it opened on, picks a day (when
// given) and presses what the learner would press.
void answerDateDialog(DateAction action, const QDate& pick = {}, QDate* openedOn = nullptr)
{
    // Everything is captured by copy, because the answer runs only after this function has
    // returned. The date behind openedOn is still written through its pointer, so it must outlive
    // the dialog. Call this before the click that opens the dialog.
    MessageBox::answerNext([=](QDialog* d) {
        auto* dialog = qobject_cast<ExamDateDialog*>(d);
        // exec() below blocks, so the answer is queued first and fires inside the dialog's own
        // event loop. With the dialog as context object, the timer is dropped if the dialog goes
        // first.
        QTimer::singleShot(50, dialog, [=] {
            // Read before the pick below changes the selection.
            if (openedOn)
                *openedOn = dialog->calendar()->selectedDate();
            // A default QDate is invalid and leaves the day the dialog opened on.
            if (pick.isValid())
                dialog->calendar()->setSelectedDate(pick);
            switch (action) {
            case Confirm:
                QTest::mouseClick(dialog->okButton, Qt::LeftButton);
                break;
            case Cancel:
                QTest::mouseClick(dialog->cancelButton, Qt::LeftButton);
                break;
            case CloseBox:
                // close() sends a close event, as the box in the title bar does, and touches
                // neither button.
                dialog->close();
                break;
            }
        });
        return dialog->exec();
    });
}
}  // namespace

// Qt Test runs init() and cleanup() around every test function and every data row, so a row may
// delete or rewrite tables without harm to the next one.
class TestLearningContent : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    // The bank the forms read and write. Tests change it with exec() before a form is shown and
    // read it back with value() and column().
    std::unique_ptr<TestInstall> m_install;
    std::unique_ptr<QWidget> m_panel;

    // The clock is set before showInPanel(), because showing the form is what works out the days
    // left. Set afterwards, the first count would come from the real date whenever an exam date is
    // stored.
    StudyPlan* showPlan()
    {
        auto* form = new StudyPlan();
        form->now = [] { return kNow; };
        form->showInPanel(m_panel.get());
        return form;
    }

    // The guide shows no count, so it needs no fixed clock.
    ExamGuide* showGuide()
    {
        auto* form = new ExamGuide();
        form->showInPanel(m_panel.get());
        return form;
    }

    // The first value comes back as text, so even a select count(*) is compared with a string such
    // as "1".
    QString count(const QString& sql, const QVariantList& params = {}) { return m_install->value(sql, params); }

private slots:
    // Runs once, before the first TestInstall exists, so that home, settings, cache and data paths
    // taken from the environment lead into the temporary directory and not into the user's own.
    void initTestCase()
    {
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toUtf8());
        qputenv("XDG_CACHE_HOME", (m_home.path() + "/cache").toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toUtf8());
        // Page loads get up to 15 seconds, which leaves room for a slow machine.
        ContentPage::setTimeoutMs(15000);
    }

    // Order matters: the bank comes first, then the date dialog that the plan's button opens, then
    // a visible panel for the forms. The tests send real mouse clicks, so the panel must be
    // exposed before any form goes in.
    void init()
    {
        m_install = std::make_unique<TestInstall>(QStringList{QStringLiteral("content.sql")});
        QVERIFY(m_install->isValid());
        Forms::szsj = new ExamDateDialog(nullptr);
        m_panel = std::make_unique<QWidget>();
        m_panel->resize(1000, 645);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        // The record of shown messages is shared by all tests. Clearing it last lets a test take
        // an empty list to mean that its own steps raised nothing.
        MessageBox::clearShown();
    }

    // Takes things down in the reverse order of use: the widgets go while the bank still exists,
    // and the install goes last.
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
        // The fixture holds 37 in rq and no exam date, so the stored number is shown as it is and
        // not counted from the clock.
        QCOMPARE(form->daysLeftLabel->text(), QStringLiteral("37"));
        QCOMPARE(form->chapterList->count(), 5);
        QCOMPARE(form->chapterList->item(0)->text(), QStringLiteral("第一章 浏览器基础"));
        // The blanks around this title are part of the stored text. The list must keep them.
        QCOMPARE(form->chapterList->item(2)->text(), QStringLiteral("  网页保存 "));
        QCOMPARE(form->chapterList->currentRow(), 0);
        QCOMPARE(shownIds(form->pageView), QStringLiteral("x1"));
        // No "|" in the title means not finished, so only the finish button is on. The two buttons
        // are opposites for a selected chapter.
        QVERIFY(form->finishButton->isEnabled());
        QVERIFY(!form->reopenButton->isEnabled());
        QVERIFY(form->practiceButton->isEnabled());
    }

    void selectionShowsOnlyThatPage()
    {
        StudyPlan* form = showPlan();
        form->chapterList->setCurrentRow(1);
        QCOMPARE(shownIds(form->pageView), QStringLiteral("x2"));
        QVERIFY(form->reopenButton->isEnabled());   // its own "|" counts as finished
        QVERIFY(!form->finishButton->isEnabled());
        form->chapterList->setCurrentRow(4);
        const QVariantMap quoted = pageState(form->pageView);
        QCOMPARE(quoted.value("ids").toString(), QStringLiteral("x5"));
        // The text holds both a single and a double quote, and both must reach the page unchanged.
        QVERIFY(quoted.value("text").toString().contains(QStringLiteral("It's \"mail\"")));
        // Fast switches by keyboard end on one page.
        form->chapterList->setFocus();
        // Even steps press Up and odd ones Down, so the row goes 4, 3, 4, 3, 4, 3, 4 and ends
        // where it began.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(form->chapterList, i % 2 ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(form->chapterList->currentRow(), 4);
        const QVariantMap d = pageState(form->pageView);
        // One fragment, not several: pages passed on the way must be replaced and must not pile
        // up.
        QCOMPARE(d.value("frags").toInt(), 1);
        QCOMPARE(d.value("ids").toString(), QStringLiteral("x5"));
    }

    void entryWithBlanksIsFound()
    {
        StudyPlan* form = showPlan();
        form->chapterList->setCurrentRow(2);
        // The page must be found although the title has blanks at both ends.
        QCOMPARE(shownIds(form->pageView), QStringLiteral("x3"));
    }

    void emptyPageShowsBareTemplate()
    {
        StudyPlan* form = showPlan();
        // The first chapter's page was shown before this one. Zero fragments and zero children
        // prove that it was cleared and not left standing under the new selection.
        form->chapterList->setCurrentRow(3);
        const QVariantMap d = pageState(form->pageView);
        QCOMPARE(d.value("frags").toInt(), 0);
        QCOMPARE(d.value("children").toInt(), 0);
        QVERIFY(form->finishButton->isEnabled());
    }

    void emptyPlanShowsBareTemplate()
    {
        // With both tables empty there is neither a chapter to select nor a count to show. The
        // form must open without a message, with both marking buttons off and practice still on
        // offer.
        m_install->exec(QStringLiteral("delete from xxjh"));
        m_install->exec(QStringLiteral("delete from rq"));
        StudyPlan* form = showPlan();
        QCOMPARE(form->chapterList->count(), 0);
        QCOMPARE(form->daysLeftLabel->text(), QString());
        QCOMPARE(pageState(form->pageView).value("children").toInt(), 0);
        QVERIFY(!form->reopenButton->isEnabled());
        QVERIFY(!form->finishButton->isEnabled());
        QVERIFY(form->practiceButton->isEnabled());
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // The finished column says whether the title starts with a bar of its own, in which case the
    // finish step is skipped. The reopened column is the title left after the cut, which may be
    // shorter than the one at the start.
    void finishAndReopen_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QString>("reopened");
        QTest::newRow("plain") << 0 << QStringLiteral("第一章 浏览器基础") << false << QStringLiteral("第一章 浏览器基础");
        // The cut starts at the first bar, so a bar that belongs to the title takes the rest with
        // it: "历史" is lost on reopening.
        QTest::newRow("own bar") << 1 << QStringLiteral("收藏夹|历史") << true << QStringLiteral("收藏夹");
        QTest::newRow("blanks") << 2 << QStringLiteral("  网页保存 ") << false << QStringLiteral("  网页保存 ");
        // Reopening removes 100 characters from the bar on: the bar itself and 99 of the 120 x.
        // That leaves 21 x after the first character.
        QTest::newRow("long tail") << 5 << QStringLiteral("长|") + QString(120, QLatin1Char('x')) << true
                                   << QStringLiteral("长") + QString(21, QLatin1Char('x'));
    }

    void finishAndReopen()
    {
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(bool, finished);
        QFETCH(QString, reopened);
        // The fixture has five chapters at rows 0 to 4, so this one lands at row 5, where the
        // "long tail" data expects it. It is added for every data row, so the row count below
        // includes it.
        m_install->exec(QStringLiteral("insert into xxjh (id, list, wy) values (9, ?, ?)"),
                        {QStringLiteral("长|") + QString(120, QLatin1Char('x')), QStringLiteral("<p class=\"frag\" id=\"x9\">长</p>")});
        const QString rows = count(QStringLiteral("select count(*) from xxjh"));
        StudyPlan* form = showPlan();
        form->chapterList->setCurrentRow(row);
        QListWidgetItem* item = form->chapterList->currentItem();
        QCOMPARE(item->text(), title);

        // Matches the whole title, so "1" means that exactly one row was rewritten and that no
        // other carries the same text.
        auto stored = [&](const QString& list) {
            return count(QStringLiteral("select count(*) from xxjh where list=?"), {list});
        };
        // A failed check inside this lambda leaves only the lambda. The test is marked as failed,
        // but the steps after the call still run.
        auto pressFinish = [&](const QString& before) {
            QVERIFY(form->finishButton->isEnabled());
            QVERIFY(!form->reopenButton->isEnabled());
            QTest::mouseClick(form->finishButton, Qt::LeftButton);
            QCOMPARE(item->text(), before + StudyPlan::kDone);
            QCOMPARE(stored(before + StudyPlan::kDone), QStringLiteral("1"));
            QCOMPARE(form->chapterList->currentRow(), row);
            QVERIFY(!form->finishButton->isEnabled());
            QVERIFY(form->reopenButton->isEnabled());
        };
        // Compares with the reopened title and not with the one at the start, since a bar in the
        // original title shortens it for good.
        auto pressReopen = [&] {
            QTest::mouseClick(form->reopenButton, Qt::LeftButton);
            QCOMPARE(item->text(), reopened);
            QCOMPARE(stored(reopened), QStringLiteral("1"));
            QVERIFY(form->finishButton->isEnabled());
            QVERIFY(!form->reopenButton->isEnabled());
        };

        // A title with its own bar already counts as finished, so its finish button is off and the
        // round starts with reopening. The second round then works on the shortened title and must
        // end at the same text.
        if (!finished)
            pressFinish(title);
        pressReopen();
        pressFinish(reopened);
        pressReopen();
        // No row was added on the way, and a new form lists the stored title.
        QCOMPARE(count(QStringLiteral("select count(*) from xxjh")), rows);
        // The item pointer belongs to this form's list and is not used after this. The new form
        // has to read its titles from the bank.
        delete form;
        StudyPlan* again = showPlan();
        QCOMPARE(again->chapterList->item(row)->text(), reopened);
    }

    // A finished chapter's title stays on one line like the others: a title
    // too long for the column is shortened in its middle, keeping its start
    // and the marker, and the whole title is its tooltip.
    void finishedTitleOnOneLine()
    {
        // The title has to be too long for the list column once the marker is added, or the
        // shortening would not be put to the test.
        const QString longTitle = QStringLiteral("第12章 网络安全与网上生活");
        m_install->exec(QStringLiteral("insert into xxjh (id, list, wy) values (9, ?, '')"), {longTitle});
        StudyPlan* form = showPlan();
        QListWidget* list = form->chapterList;
        list->setCurrentRow(5);
        QCOMPARE(list->currentItem()->text(), longTitle);
        QTest::mouseClick(form->finishButton, Qt::LeftButton);
        QListWidgetItem* item = list->currentItem();
        QCOMPARE(item->text(), longTitle + StudyPlan::kDone);
        // The item keeps the whole text and only the drawing is shortened, so text and tooltip
        // agree.
        QCOMPARE(item->toolTip(), longTitle + StudyPlan::kDone);
        // Every entry is one line high, a long one shortened rather than wrapped.
        const int lineHeight = list->visualItemRect(list->item(0)).height();
        for (int row = 0; row < list->count(); ++row)
            QCOMPARE(list->visualItemRect(list->item(row)).height(), lineHeight);
        QVERIFY(!list->wordWrap());
        QCOMPARE(list->textElideMode(), Qt::ElideMiddle);
    }

    // "进入手把手" opens guided practice at the chapter being read, finished
    // or not; a page of no practice chapter opens it at the first chapter.
    void practiceAtTheChapterRead_data()
    {
        // The finish column says whether the chapter is marked first, which adds the marker to its
        // title. The practice button must find the chapter all the same.
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("finish");
        QTest::addColumn<QString>("chapter");
        QTest::newRow("chapter") << 4 << false << QStringLiteral("第五章 电子邮件");
        QTest::newRow("finished chapter") << 4 << true << QStringLiteral("第五章 电子邮件");
        QTest::newRow("title stored with blanks") << 2 << false << QStringLiteral("网页保存");
        QTest::newRow("no such chapter") << 3 << false << QStringLiteral("第一章 浏览器基础");
    }
    void practiceAtTheChapterRead()
    {
        QFETCH(int, row);
        QFETCH(bool, finish);
        QFETCH(QString, chapter);
        // Only three of the plan's chapters are given a practice chapter, and the one at row 3 is
        // left out on purpose for the fallback case.
        m_install->exec(QStringLiteral("insert into sbslist (id, list) values (1, '第一章 浏览器基础'), (2, '网页保存'),"
                                       " (3, '第五章 电子邮件')"));
        // The last chapter gets two questions, so that the order of the question list is compared
        // as well as its content.
        m_install->exec(QStringLiteral("insert into sbsti (id, th, list, ti) values (1, '101', '第一章 浏览器基础', '甲'),"
                                       " (2, '201', '网页保存', '乙'), (3, '301', '第五章 电子邮件', '丙'),"
                                       " (4, '302', '第五章 电子邮件', '丁')"));
        // init() made this dialog on its own. It is deleted before createAll() builds the
        // program's forms, which include a date dialog.
        delete Forms::szsj;
        Forms::szsj = nullptr;
        Forms::createAll();
        MainWindow* main = Forms::main;
        // The spy must be connected before show(), or the signal could pass unseen and the wait
        // below would time out.
        QSignalSpy shown(main, &MainWindow::firstShown);
        main->show();
        QTRY_COMPARE(shown.count(), 1);
        // Button 1 raises the study plan and button 3, expected below, is guided practice.
        main->moduleButton(1);
        Forms::xxjh->chapterList->setCurrentRow(row);
        if (finish)
            QTest::mouseClick(Forms::xxjh->finishButton, Qt::LeftButton);
        QTest::mouseClick(Forms::xxjh->practiceButton, Qt::LeftButton);
        QCOMPARE(main->selectedButton, 3);
        ChapterBrowser* browser = main->chapterBrowser;
        QVERIFY(browser && browser->isVisible());
        QCOMPARE(browser->chapterTitle(), chapter);
        QCOMPARE(browser->chapterName, chapter);
        QStringList listed;
        for (int i = 0; i < browser->questionList->topLevelItemCount(); ++i)
            listed << browser->questionList->topLevelItem(i)->text(0);
        // The question numbers in the tree must match the bank's own list for this chapter, in the
        // order of their ids.
        QCOMPARE(listed, m_install->column(QStringLiteral("select th from sbsti where list=? order by id"), {chapter}));
        Forms::destroyAll();
    }

    void reopenedTitleCutsHundredCharacters()
    {
        // The cut runs from the first bar over at most 100 characters. In the second case the
        // title's own bar comes first, so "b" goes too. In the third, the bar and 99 y make
        // exactly 100 characters, and "end" stays.
        QCOMPARE(StudyPlan::reopenedTitle(QStringLiteral("浏览器|已完成|")), QStringLiteral("浏览器"));
        QCOMPARE(StudyPlan::reopenedTitle(QStringLiteral("a|b|已完成|")), QStringLiteral("a"));
        QCOMPARE(StudyPlan::reopenedTitle(QStringLiteral("|") + QString(99, QLatin1Char('y')) + QStringLiteral("end")),
                 QStringLiteral("end"));
    }

    // --- exam countdown ---

    void daysLeftCountsCalendarDays_data()
    {
        // The count is the difference in calendar days and never below zero, so both past dates
        // give 0. From 28 February to 1 March it is 2 in the leap year 2028 and 1 in 2027.
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("exam");
        QTest::addColumn<int>("expected");
        QTest::newRow("today") << QDate(2024, 5, 10) << QDate(2024, 5, 10) << 0;
        QTest::newRow("tomorrow") << QDate(2024, 5, 10) << QDate(2024, 5, 11) << 1;
        QTest::newRow("four weeks") << QDate(2024, 5, 10) << QDate(2024, 6, 7) << 28;
        QTest::newRow("yesterday") << QDate(2024, 5, 10) << QDate(2024, 5, 9) << 0;
        QTest::newRow("long past") << QDate(2024, 5, 10) << QDate(2023, 1, 1) << 0;
        QTest::newRow("across a month end") << QDate(2024, 1, 31) << QDate(2024, 2, 1) << 1;
        QTest::newRow("a month of 31 days") << QDate(2027, 4, 30) << QDate(2027, 5, 31) << 31;
        QTest::newRow("across a year end") << QDate(2026, 12, 31) << QDate(2027, 1, 1) << 1;
        QTest::newRow("over a leap day") << QDate(2028, 2, 28) << QDate(2028, 3, 1) << 2;
        QTest::newRow("onto a leap day") << QDate(2028, 2, 28) << QDate(2028, 2, 29) << 1;
        QTest::newRow("no leap day") << QDate(2027, 2, 28) << QDate(2027, 3, 1) << 1;
    }

    void daysLeftCountsCalendarDays()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, exam);
        QFETCH(int, expected);
        // The exam date is the first argument and today the second. Swapped, future exams would
        // give 0.
        QCOMPARE(StudyPlan::daysLeft(exam, today), expected);
    }

    // Whatever the time of day, an exam tomorrow is one day away.
    void confirmStoresDateAndCount_data()
    {
        // One minute past midnight and one minute before it are almost a day apart, yet for an
        // exam on the next day both must give 1.
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("ahead");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tomorrow, just after midnight") << QTime(0, 1) << 1 << QStringLiteral("1");
        QTest::newRow("tomorrow, late evening") << QTime(23, 59) << 1 << QStringLiteral("1");
        QTest::newRow("today") << QTime(14, 24) << 0 << QStringLiteral("0");
        QTest::newRow("yesterday") << QTime(9, 0) << -1 << QStringLiteral("0");
        QTest::newRow("30 days") << QTime(14, 24) << 30 << QStringLiteral("30");
    }

    void confirmStoresDateAndCount()
    {
        QFETCH(QTime, time);
        QFETCH(int, ahead);
        QFETCH(QString, expected);
        StudyPlan* form = showPlan();
        QCOMPARE(form->daysLeftLabel->text(), QStringLiteral("37"));   // no date yet: rq as stored
        // The clock changes after the plan was shown, so the new time counts only once a date is
        // confirmed. Only the time varies, and the day stays that of kNow.
        form->now = [time] { return QDateTime(kNow.date(), time); };
        const QDate exam = kNow.date().addDays(ahead);
        // The answer must be in place before the click, because the click does not return until
        // the dialog has closed.
        answerDateDialog(Confirm, exam);
        QTest::mouseClick(form->setDateButton, Qt::LeftButton);
        QCOMPARE(form->daysLeftLabel->text(), expected);
        // The date and the count are both stored. Confirming must leave one row in each table,
        // replacing the 37 in rq instead of adding to it.
        QCOMPARE(count(QStringLiteral("select rq from rq")), expected);
        QCOMPARE(count(QStringLiteral("select ksrq from ksrq")), exam.toString(Qt::ISODate));
        QCOMPARE(count(QStringLiteral("select count(*) from rq")), QStringLiteral("1"));
        QCOMPARE(count(QStringLiteral("select count(*) from ksrq")), QStringLiteral("1"));
    }

    // 取消 and the close box: nothing stored changes, whether a date was set before or not.
    void cancelChangesNothing_data()
    {
        // An int, because Qt Test columns need a type known to the meta-type system and the enum
        // is not declared as one.
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("dateStored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("取消 before any date") << int(Cancel) << false << QStringLiteral("37");
        QTest::newRow("close box before any date") << int(CloseBox) << false << QStringLiteral("37");
        QTest::newRow("取消 after a date") << int(Cancel) << true << QStringLiteral("28");
        QTest::newRow("close box after a date") << int(CloseBox) << true << QStringLiteral("28");
    }

    void cancelChangesNothing()
    {
        QFETCH(int, action);
        QFETCH(bool, dateStored);
        QFETCH(QString, shown);
        if (dateStored) {
            // From 10 May to 7 June is 28 days. rq is set to the same number, so the stored count
            // and the date agree from the start.
            m_install->exec(QStringLiteral("insert into ksrq (ksrq) values ('2024-06-07')"));
            m_install->exec(QStringLiteral("update rq set rq='28'"));
        }
        const auto rows = [this] {
            return m_install->column(QStringLiteral("select rq from rq"))
                 + m_install->column(QStringLiteral("select ksrq from ksrq"));
        };
        StudyPlan* form = showPlan();
        QCOMPARE(form->daysLeftLabel->text(), shown);
        // Taken after the plan is shown, since showing it with a stored date writes rq. The
        // comparison then covers the dialog alone.
        const QStringList before = rows();
        QDate openedOn;
        // The day picked is 3 days ahead, so a cancel that stored it would show 3 in place of 28
        // or 37.
        answerDateDialog(DateAction(action), kNow.date().addDays(3), &openedOn);
        QTest::mouseClick(form->setDateButton, Qt::LeftButton);
        // The dialog opened on the saved date, or on today without one.
        QCOMPARE(openedOn, dateStored ? QDate(2024, 6, 7) : QDate::currentDate());
        QCOMPARE(form->daysLeftLabel->text(), shown);
        QCOMPARE(rows(), before);
        QVERIFY(MessageBox::shown().contains(QStringLiteral("设置考试时间")));
    }

    // A bank made before the date was kept: the count it holds, then the table is made.
    void bankWithoutDateTable()
    {
        // With no date table and no stored count, the plan must still open with an empty label and
        // without a message.
        m_install->exec(QStringLiteral("drop table ksrq"));
        m_install->exec(QStringLiteral("delete from rq"));
        StudyPlan* form = showPlan();
        QCOMPARE(form->daysLeftLabel->text(), QString());
        QVERIFY(MessageBox::shown().isEmpty());
        // 31 May is 21 days after 10 May.
        answerDateDialog(Confirm, QDate(2024, 5, 31));
        QTest::mouseClick(form->setDateButton, Qt::LeftButton);
        QCOMPARE(form->daysLeftLabel->text(), QStringLiteral("21"));
        QCOMPARE(count(QStringLiteral("select ksrq from ksrq")), QStringLiteral("2024-05-31"));
        QCOMPARE(count(QStringLiteral("select rq from rq")), QStringLiteral("21"));
        // The exact list matters here: the date dialog is the only thing shown, so making the
        // missing table raised no message.
        QCOMPARE(MessageBox::shown(), QStringList{QStringLiteral("设置考试时间")});
    }

    // The count goes down as days pass: at start and whenever the plan is raised again.
    void countFollowsTheDays()
    {
        m_install->exec(QStringLiteral("insert into ksrq (ksrq) values ('2024-06-07')"));
        StudyPlan* form = showPlan();   // rq still says 37
        QCOMPARE(form->daysLeftLabel->text(), QStringLiteral("28"));
        // Showing the plan also writes the fresh count back to rq, not just to the label.
        QCOMPARE(count(QStringLiteral("select rq from rq")), QStringLiteral("28"));

        ExamGuide* guide = showGuide();
        // The same form is shown again with its clock one day on. The count must be worked out
        // anew, not kept from the first showing.
        form->now = [] { return kNow.addDays(1); };
        form->showInPanel(m_panel.get());   // raised above the guide
        QCOMPARE(form->daysLeftLabel->text(), QStringLiteral("27"));
        QCOMPARE(count(QStringLiteral("select rq from rq")), QStringLiteral("27"));
        delete guide;
        delete form;

        // The next start, after the exam day.
        auto* later = new StudyPlan();
        // The day after the exam on 7 June: the count stops at 0 and does not become -1.
        later->now = [] { return QDateTime(QDate(2024, 6, 8), QTime(8, 0)); };
        later->showInPanel(m_panel.get());
        QCOMPARE(later->daysLeftLabel->text(), QStringLiteral("0"));
        QCOMPARE(count(QStringLiteral("select rq from rq")), QStringLiteral("0"));
    }

    // Months with six week rows: the last row is on screen and takes a real click.
    void calendarSixthRowByClick()
    {
        // 1 May 2027 is a Saturday. With weeks starting on Monday the month needs six rows, and
        // the 31st stands alone as the first day of the last one.
        m_install->exec(QStringLiteral("insert into ksrq (ksrq) values ('2027-05-01')"));
        StudyPlan* form = showPlan();
        QString lastDay;
        QRect cell;
        QRect viewport;
        QWidget* hit = nullptr;
        QWidget* expected = nullptr;
        QDate clicked;
        // The locals can be captured by reference here, because the click that opens the dialog
        // returns only after it has closed. The checks wait until then: a failed one in the timer
        // would leave before OK is pressed and keep the dialog open.
        MessageBox::answerNext([&](QDialog* d) {
            auto* dialog = qobject_cast<ExamDateDialog*>(d);
            QTimer::singleShot(50, dialog, [&, dialog] {
                // This is the object name Qt gives the calendar's inner table. If it is not found,
                // lastDay stays empty and the checks below fail, while OK is still pressed.
                auto* view = dialog->calendar()->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
                if (view) {
                    // Last row, first column. A week starting on Sunday would put 30 here instead
                    // of 31.
                    const QModelIndex last = view->model()->index(view->model()->rowCount() - 1, 0);
                    lastDay = last.data().toString();
                    cell = view->visualRect(last);
                    viewport = view->viewport()->rect();
                    expected = view->viewport();
                    // Nothing of the dialog lies over the row either.
                    hit = dialog->childAt(view->viewport()->mapTo(dialog, cell.center()));
                    // Item views take their mouse events on the viewport, and visualRect() uses
                    // its coordinates, so the cell's centre needs no mapping.
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
                    clicked = dialog->calendar()->selectedDate();
                }
                QTest::mouseClick(dialog->okButton, Qt::LeftButton);
            });
            return dialog->exec();
        });
        QTest::mouseClick(form->setDateButton, Qt::LeftButton);
        QCOMPARE(lastDay, QStringLiteral("31"));
        QVERIFY2(viewport.contains(cell), qPrintable(QStringLiteral("cell %1,%2 %3x%4 outside the view")
                                                        .arg(cell.x()).arg(cell.y()).arg(cell.width()).arg(cell.height())));
        QCOMPARE(hit, expected);
        QCOMPARE(clicked, QDate(2027, 5, 31));
        QCOMPARE(count(QStringLiteral("select ksrq from ksrq")), QStringLiteral("2027-05-31"));
    }

    // The calendar's page is named the Chinese way on an English system too:
    // the year first, with 年, then the month.
    void calendarMonthBarInChinese()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Failed checks return early, so a guard sets the locale back on every way out. Otherwise
        // later tests would run with the English one.
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
        ExamDateDialog* dialog = Forms::szsj;
        dialog->openOn(QDate(2026, 12, 18));
        QCalendarWidget* calendar = dialog->calendar();
        // The calendar's parts are found by the object names Qt gives them, which is why they are
        // checked before use.
        auto* year = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
        auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
        QVERIFY(year && month);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(year->text(), QStringLiteral("2026年"));
        QCOMPARE(month->text(), QStringLiteral("十二月"));
        QVERIFY(year->geometry().right() < month->geometry().left());
        // From December to January the year turns too, so both labels have to follow in one step.
        calendar->showNextMonth();
        QCOMPARE(year->text(), QStringLiteral("2027年"));
        QCOMPARE(month->text(), QStringLiteral("一月"));
        // The year typed in its box still turns the page; a click beside the
        // box ends the typing.
        auto* yearEdit = calendar->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
        QVERIFY(yearEdit);
        // The checks on keyboard focus below hold only while the dialog is the active window.
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // Opens the year box, replaces the number if one is given, and leaves by a click
        // elsewhere. The wait keeps two calls in a row from being taken as a double click.
        const auto typeYear = [&](const QString& typed) {
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);   // a click of its own
            QTest::mouseClick(year, Qt::LeftButton);
            QTRY_VERIFY(yearEdit->isVisible());
            QCOMPARE(yearEdit->text(), QString::number(calendar->yearShown()));   // the number alone to edit
            // An empty string opens and closes the box without typing.
            if (!typed.isEmpty()) {
                yearEdit->selectAll();
                QTest::keyClicks(yearEdit, typed);
            }
            QTRY_VERIFY(yearEdit->hasFocus());
            // A point near the lower left corner of the dialog, beside the calendar's year box.
            // The click must close the box.
            QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(4, dialog->height() - 12));
            QTRY_VERIFY(!yearEdit->isVisible());
        };
        typeYear(QStringLiteral("2028"));
        QCOMPARE(calendar->yearShown(), 2028);
        QTRY_COMPARE(year->text(), QStringLiteral("2028年"));
        typeYear(QString());   // the same year: the page stays, named as before
        QCOMPARE(calendar->yearShown(), 2028);
        QTRY_COMPARE(year->text(), QStringLiteral("2028年"));
        QCOMPARE(month->text(), QStringLiteral("一月"));
        QVERIFY(dialog->isVisible());
        dialog->hide();
    }

    // --- exam guide ---

    void guideShowsFirstTopicAtOnce()
    {
        ExamGuide* form = showGuide();
        // The fixture has four topics, and guideTopicSelection() relies on that number.
        QCOMPARE(form->topicList->count(), 4);
        QCOMPARE(form->topicList->currentRow(), 0);
        const QVariantMap d = pageState(form->pageView);
        QCOMPARE(d.value("frags").toInt(), 1);
        QCOMPARE(d.value("ids").toString(), QStringLiteral("k1"));
    }

    void guideTopicSelection_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("ids");
        QTest::newRow("second") << 1 << QStringLiteral("k2");
        QTest::newRow("blanks around the title") << 2 << QStringLiteral("k3");
        // An empty page gives no ids and no fragment, and must also clear the topic shown before
        // it.
        QTest::newRow("empty page") << 3 << QString();
        QTest::newRow("back to first") << 0 << QStringLiteral("k1");
    }

    void guideTopicSelection()
    {
        QFETCH(int, row);
        QFETCH(QString, ids);
        ExamGuide* form = showGuide();
        // Selects a different row first, so that the click really changes something: for rows 0 to
        // 3 this gives 3, 2, 1 and 0, never the row itself.
        form->topicList->setCurrentRow(3 - row);
        QTest::mouseClick(form->topicList->viewport(), Qt::LeftButton, {},
                          form->topicList->visualItemRect(form->topicList->item(row)).center());
        QCOMPARE(form->topicList->currentRow(), row);
        const QVariantMap d = pageState(form->pageView);
        QCOMPARE(d.value("ids").toString(), ids);
        QCOMPARE(d.value("frags").toInt(), ids.isEmpty() ? 0 : 1);
    }

    void emptyGuideShowsBareTemplate()
    {
        // Without topics the guide must show the empty template and raise no message.
        m_install->exec(QStringLiteral("delete from kszn"));
        ExamGuide* form = showGuide();
        QCOMPARE(form->topicList->count(), 0);
        QCOMPARE(pageState(form->pageView).value("children").toInt(), 0);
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
        QVERIFY(!Forms::xxjh->pageView);
        QVERIFY(!Forms::kszn->pageView);

        main->moduleButton(1);
        QVERIFY(Forms::xxjh->isVisible());
        QCOMPARE(shownIds(Forms::xxjh->pageView), QStringLiteral("x1"));
        Forms::xxjh->chapterList->setCurrentRow(4);
        // Button 7 raises the exam guide over the plan.
        main->moduleButton(7);
        QVERIFY(Forms::kszn->isVisible());
        QCOMPARE(shownIds(Forms::kszn->pageView), QStringLiteral("k1"));
        // Raised again, the plan keeps its selection and page.
        main->moduleButton(1);
        QCOMPARE(Forms::xxjh->chapterList->currentRow(), 4);
        QCOMPARE(shownIds(Forms::xxjh->pageView), QStringLiteral("x5"));

        // "进入手把手" is the main window's guided-practice button, guard included.
        main->setQuestionOpen(true);
        MessageBox::clearShown();
        QTest::mouseClick(Forms::xxjh->practiceButton, Qt::LeftButton);
        QVERIFY(MessageBox::shown().contains(QStringLiteral("请您关闭正在做的题!")));
        QCOMPARE(main->selectedButton, 1);
        main->setQuestionOpen(false);
        // A QPointer turns null when its browser is deleted. A plain pointer could match a new
        // browser made at the same address.
        QPointer<ChapterBrowser> before = main->chapterBrowser;
        QTest::mouseClick(Forms::xxjh->practiceButton, Qt::LeftButton);
        QCOMPARE(main->selectedButton, 3);
        QCOMPARE(main->mode, ModuleHost::PracticeMode::Chapters);
        QVERIFY(main->chapterBrowser && main->chapterBrowser != before);

        // The plan's date dialog is the long-lived one.
        answerDateDialog(Confirm, kNow.date().addDays(10));
        // createAll() made this form, so its clock can be replaced only now. Raising the plan
        // again and confirming the date then count from kNow.
        Forms::xxjh->now = [] { return kNow; };
        main->moduleButton(1);
        QTest::mouseClick(Forms::xxjh->setDateButton, Qt::LeftButton);
        QCOMPARE(Forms::xxjh->daysLeftLabel->text(), QStringLiteral("10"));
        // Three days on, the plan raised again by its button counts them.
        Forms::xxjh->now = [] { return kNow.addDays(3); };
        // The guide is raised in between so that the plan is really brought back: 10 days less the
        // 3 that passed gives 7.
        main->moduleButton(7);
        main->moduleButton(1);
        QCOMPARE(Forms::xxjh->daysLeftLabel->text(), QStringLiteral("7"));
        QCOMPARE(count(QStringLiteral("select rq from rq")), QStringLiteral("7"));
        // Done here while the bank is still open, since cleanup() removes the install afterwards.
        Forms::destroyAll();
    }
};

// The class with Q_OBJECT stands in this .cpp, so its generated moc code has to be included below
// it.
ORVANTA_TEST_MAIN(TestLearningContent)
#include "tst_learningcontent.moc"
