// The result line of a mock exam, and the exam history's stored outcomes and
// weakest chapters.
#include "exam/ExamHistory.h"
#include "exam/ExamResult.h"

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
        QTest::newRow("none") << 0 << "C" << "蓝色-正确(0)题,红色-错误(40)题,得分：0分.";
        QTest::newRow("one") << 1 << "C" << "蓝色-正确(1)题,红色-错误(39)题,得分：2.5分.";
        QTest::newRow("37") << 37 << "C" << "蓝色-正确(37)题,红色-错误(3)题,得分：92.5分.";
        QTest::newRow("all 40") << 40 << "C" << "蓝色-正确(40)题,红色-错误(0)题,得分：100分.";
        QTest::newRow("42 of a fixed paper") << 42 << "C" << "蓝色-正确(42)题,红色-错误(-2)题,得分：105分.";
        QTest::newRow("decimal comma") << 37 << "de_DE" << "蓝色-正确(37)题,红色-错误(3)题,得分：92,5分.";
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
        auto record = [](const QList<QuestionOutcome>& outcomes) {
            ExamHistory::Record r;
            r.outcomes = outcomes;
            return r;
        };
        const QList<ExamHistory::Record> records{
            record({{101, Outcome::Wrong}, {102, Outcome::Wrong}, {201, Outcome::Solved}, {301, Outcome::Wrong}}),
            record({{101, Outcome::Wrong}, {401, Outcome::Wrong}, {202, Outcome::Unopened}, {502, Outcome::Wrong}}),
        };
        const auto chapterOf = [](int th) { return QStringLiteral("第%1章").arg(th / 100); };
        QCOMPARE(ExamHistory::weakestChapters(records, chapterOf),
                 (QList<QPair<QString, int>>{{"第1章", 3}, {"第3章", 1}, {"第4章", 1}}));
        QCOMPARE(ExamHistory::weakestChapters(records, chapterOf, 1).size(), 1);
        QVERIFY(ExamHistory::weakestChapters({record({{201, Outcome::Solved}})}, chapterOf).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestExamScore)
#include "tst_examscore.moc"
