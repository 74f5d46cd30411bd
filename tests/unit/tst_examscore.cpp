// The result line of a mock exam, the exam history's stored outcomes,
// unsolved questions and weakest chapters, the paper's name as the history
// shows it, and the dates the learner reads.
#include "exam/ExamHistory.h"
#include "exam/ExamPaper.h"
#include "exam/ExamResult.h"
#include "ui/DateText.h"

#include <QScopeGuard>

#include <QTest>

using ExamHistory::Outcome;
using ExamHistory::QuestionOutcome;

class TestExamScore : public QObject {
    Q_OBJECT
private slots:
    void resultLine_data()
    {
        QTest::addColumn<int>("solved");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("line");
        // The wrong count is 40 minus the solved count, and each solved question earns 2.5 points:
        // 37 solved give 3 wrong and 92.5 points. Whole scores carry no decimal part.
        QTest::newRow("none") << 0 << "C" << "蓝色-正确(0)题,红色-错误(40)题,得分：0分.";
        QTest::newRow("one") << 1 << "C" << "蓝色-正确(1)题,红色-错误(39)题,得分：2.5分.";
        QTest::newRow("37") << 37 << "C" << "蓝色-正确(37)题,红色-错误(3)题,得分：92.5分.";
        QTest::newRow("all 40") << 40 << "C" << "蓝色-正确(40)题,红色-错误(0)题,得分：100分.";
        // Neither figure is clamped: 42 solved questions give -2 wrong and 105 points.
        QTest::newRow("42 of a fixed paper") << 42 << "C" << "蓝色-正确(42)题,红色-错误(-2)题,得分：105分.";
        QTest::newRow("decimal comma") << 37 << "de_DE" << "蓝色-正确(37)题,红色-错误(3)题,得分：92,5分.";
        // This locale would normally write 1,000, so the case proves that only the decimal sign
        // follows the locale.
        QTest::newRow("no group separator") << 400 << "en_US" << "蓝色-正确(400)题,红色-错误(-360)题,得分：1000分.";
        QTest::newRow("Chinese") << 3 << "zh_CN" << "蓝色-正确(3)题,红色-错误(37)题,得分：7.5分.";
    }
    void resultLine()
    {
        QFETCH(int, solved);
        QFETCH(QString, locale);
        QFETCH(QString, line);
        QCOMPARE(ExamResult::resultLine(solved, QLocale(locale)), line);
    }

    // The encoded text is pinned letter by letter, because stored histories are read back through
    // it. In the damaged sample, x is no number, Q is no known outcome, one entry is empty and 205
    // has no outcome. The blank after 306:N does no harm, so 101 and 306 survive.
    void outcomesRoundTrip()
    {
        const QList<QuestionOutcome> outcomes{{101, Outcome::Solved}, {204, Outcome::Wrong}, {306, Outcome::Unopened}};
        QCOMPARE(ExamHistory::encode(outcomes), QStringLiteral("101:R,204:W,306:N"));
        QCOMPARE(ExamHistory::decode(ExamHistory::encode(outcomes)), outcomes);
        QCOMPARE(ExamHistory::decode(QString()), QList<QuestionOutcome>());
        // A damaged entry is skipped, the rest read.
        QCOMPARE(ExamHistory::decode(QStringLiteral("101:R,x:W,204:Q,,205,306:N ")),
                 (QList<QuestionOutcome>{{101, Outcome::Solved}, {306, Outcome::Unopened}}));
    }

    void weakestChapters()
    {
        // Only the outcomes are filled in; the expected chapters follow from them alone, without
        // the record's question and solved counts.
        auto record = [](const QList<QuestionOutcome>& outcomes) {
            ExamHistory::Record r;
            r.outcomes = outcomes;
            return r;
        };
        // Question 101 is wrong in both records and counts twice, which with 102 gives chapter 1
        // its 3. Chapters 2 to 5 have one miss each. The default limit of three keeps chapters 2
        // and 3, with 2 ahead although 301 was missed before 202.
        const QList<ExamHistory::Record> records{
            record({{101, Outcome::Wrong}, {102, Outcome::Wrong}, {201, Outcome::Solved}, {301, Outcome::Wrong}}),
            record({{101, Outcome::Wrong}, {401, Outcome::Wrong}, {202, Outcome::Unopened}, {502, Outcome::Wrong}}),
        };
        // Whole-number division drops the last two digits, so 101 and 102 both fall in chapter 1
        // and 502 in chapter 5.
        const auto chapterOf = [](int th) { return QStringLiteral("第%1章").arg(th / 100); };
        // A question never opened is not solved either: 202 counts for chapter 2.
        QCOMPARE(ExamHistory::weakestChapters(records, chapterOf),
                 (QList<QPair<QString, int>>{{"第1章", 3}, {"第2章", 1}, {"第3章", 1}}));
        // The optional third argument caps how many chapters come back.
        QCOMPARE(ExamHistory::weakestChapters(records, chapterOf, 1).size(), 1);
        QVERIFY(ExamHistory::weakestChapters({record({{201, Outcome::Solved}})}, chapterOf).isEmpty());
        // Solved a few, opened nothing else: the chapters of the unopened ones.
        QCOMPARE(ExamHistory::weakestChapters({record({{101, Outcome::Solved}, {301, Outcome::Unopened}, {302, Outcome::Unopened}})},
                                              chapterOf),
                 (QList<QPair<QString, int>>{{"第3章", 2}}));
    }

    void unsolved_data()
    {
        QTest::addColumn<QString>("outcomes");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("solved");
        QTest::addColumn<int>("unsolved");
        QTest::newRow("all solved") << "101:R,102:R" << 2 << 2 << 0;
        QTest::newRow("never opened") << "101:R,102:N,103:N" << 3 << 1 << 2;
        // Wrong and unopened questions both count as unsolved: 101 and 102 give 2.
        QTest::newRow("opened and not") << "101:W,102:N,103:R" << 3 << 1 << 2;
        // With no outcomes to go by, the count comes from the record's totals: 40 - 4 = 36.
        QTest::newRow("outcomes lost") << "" << 40 << 4 << 36;
        QTest::newRow("no questions") << "" << 0 << 0 << 0;
    }
    void unsolved()
    {
        QFETCH(QString, outcomes);
        QFETCH(int, questions);
        QFETCH(int, solved);
        QFETCH(int, unsolved);
        ExamHistory::Record r;
        // The three fields are set independently, so a record can hold totals without any
        // outcomes, as the lost-outcomes case needs.
        r.outcomes = ExamHistory::decode(outcomes);
        r.questions = questions;
        r.solved = solved;
        QCOMPARE(ExamHistory::unsolved(r), unsolved);
    }

    // The paper's name outside the catalogue, without the catalogue's numbering.
    void paperName_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");
        QTest::newRow("random") << "二、随机考试" << "随机考试";
        // Only numbering in front of the name is removed; the paper's own number at the end stays.
        QTest::newRow("fixed") << "模拟考试 1" << "模拟考试 1";
        QTest::newRow("fixed 10") << "模拟考试 10" << "模拟考试 10";
        // Surrounding blanks are trimmed here, whereas the ExamPaper constructor compares exactly
        // and takes a line with a trailing blank for no paper at all.
        QTest::newRow("blanks around") << " 二、随机考试 " << "随机考试";
        QTest::newRow("heading") << "一、固定考试" << "固定考试";
        // Removing the numbering would leave nothing, so the line is returned as it stands and the
        // name does not become empty.
        QTest::newRow("numbering alone") << "二、" << "二、";
        QTest::newRow("digits") << "3. 综合考试" << "综合考试";
    }
    void paperName()
    {
        QFETCH(QString, line);
        QFETCH(QString, name);
        QCOMPARE(ExamPaper::displayName(line), name);
    }

    // Dates are written the Chinese way on an English system too.
    void chineseDates_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("English") << "en_GB";
        QTest::newRow("German") << "de_DE";
        QTest::newRow("Chinese") << "zh_CN";
    }
    void chineseDates()
    {
        QFETCH(QString, locale);
        // The default locale is shared by the whole process, and the DateText functions take no
        // locale argument, so this is how the test puts them under a foreign one.
        QLocale::setDefault(QLocale(locale));
        // A failing QCOMPARE returns from the function at once; the guard still runs then, so the
        // next data row or test does not inherit this locale.
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
        // Hour and minute are single digits on purpose: the time must be padded to 09:05, while
        // month and day stay unpadded, as in 1月3日.
        const QDateTime when(QDate(2026, 12, 18), QTime(9, 5));
        QCOMPARE(DateText::date(when.date()), QStringLiteral("2026年12月18日"));
        QCOMPARE(DateText::date(QDate(2027, 1, 3)), QStringLiteral("2027年1月3日"));
        QCOMPARE(DateText::dateAndTime(when), QStringLiteral("2026年12月18日 09:05"));
        QCOMPARE(DateText::monthAndDay(when.date()), QStringLiteral("12月18日"));
    }
};

// The generated moc file is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TestExamScore)
#include "tst_examscore.moc"
