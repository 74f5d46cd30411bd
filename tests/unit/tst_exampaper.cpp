// The mock exam's paper: which catalogue line names which paper, and the
// random paper's walk over the rows, driven by a seeded draw source.
#include "exam/ExamPaper.h"

#include <QSet>
#include <QTest>
#include <random>

namespace {
QList<int> everyOther(int from, int to)   // 0-based rows from, from + 2, … up to to
{
    QList<int> rows;
    // The end row is included only when it lies an even distance from the start: everyOther(1, 37)
    // gives 19 rows ending in 37, and everyOther(1, 38) would give the same list.
    for (int r = from; r <= to; r += 2)
        rows << r;
    return rows;
}

ExamPaper::Draw seeded(quint32 seed)
{
    // The generator sits behind a shared pointer, so copies of the returned closure advance one
    // sequence instead of each replaying it from the seed. The pointer also lets the closure,
    // which is not mutable, change the generator's state.
    auto generator = std::make_shared<std::mt19937>(seed);
    // The bounds are inclusive, hence step - 1: a step of 10 yields 0 to 9. A step below 1 would
    // give the distribution an upper bound under its lower one, which it does not allow.
    return [generator](int step) { return std::uniform_int_distribution<int>(0, step - 1)(*generator); };
}
}  // namespace

class TestExamPaper : public QObject {
    Q_OBJECT
private slots:
    void catalogueLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("number");
        // The kinds travel as plain int because the column is declared as int, and QFETCH must
        // name the same type as the column.
        const int none = int(ExamPaper::Kind::None), fixed = int(ExamPaper::Kind::Fixed), random = int(ExamPaper::Kind::Random);
        QTest::newRow("first") << "模拟考试 1" << fixed << 1;
        QTest::newRow("tenth") << "模拟考试 10" << fixed << 10;
        QTest::newRow("random") << "二、随机考试" << random << 0;
        QTest::newRow("heading") << "一、固定考试" << none << 0;
        // Ten is the highest number accepted. A line that names no fixed paper reports number 0,
        // as the random paper does.
        QTest::newRow("eleventh") << "模拟考试 11" << none << 0;
        QTest::newRow("leading zero") << "模拟考试 03" << none << 0;
        QTest::newRow("blank before") << " 模拟考试 3" << none << 0;    // compared exactly
        QTest::newRow("blank after") << "二、随机考试 " << none << 0;
        QTest::newRow("no blank") << "模拟考试3" << none << 0;
        QTest::newRow("empty") << "" << none << 0;
    }
    void catalogueLines()
    {
        QFETCH(QString, line);
        QFETCH(int, kind);
        QFETCH(int, number);
        const ExamPaper paper(line);
        QCOMPARE(int(paper.kind()), kind);
        QCOMPARE(paper.fixedNumber(), number);
    }

    void walk_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("minSize");
        QTest::addColumn<int>("maxSize");
        QTest::addColumn<QList<int>>("exact");   // empty: any rows within the bounds
        QTest::newRow("1 row") << 1 << 1 << 1 << QList<int>{0};
        QTest::newRow("30 rows, step 0") << 30 << 15 << 15 << everyOther(1, 29);
        // The walk's last step would land on row 39, one past the end, so the last row, 38, is
        // taken instead: 19 odd rows plus that one make 20.
        QTest::newRow("39 rows, step 0") << 39 << 20 << 20 << (everyOther(1, 37) << 38);
        QTest::newRow("60 rows, step 1") << 60 << 30 << 30 << everyOther(1, 59);
        QTest::newRow("79 rows, step 1") << 79 << 40 << 40 << (everyOther(1, 77) << 78);
        QTest::newRow("80 rows, step 2") << 80 << 27 << 40 << QList<int>{};
        // The step is the row count divided by 40 in whole numbers. Draws of 0 to 8 advance 10
        // rows and so give 40 entries. Draws of 9 advance 11: rows 10, 21, … 395 are 36 entries,
        // and the last row makes 37.
        QTest::newRow("400 rows, step 10") << 400 << 37 << 40 << QList<int>{};
        QTest::newRow("1000 rows, step 25") << 1000 << 39 << 40 << QList<int>{};
    }
    void walk()
    {
        QFETCH(int, rows);
        QFETCH(int, minSize);
        QFETCH(int, maxSize);
        QFETCH(QList<int>, exact);
        for (quint32 seed = 1; seed <= 50; ++seed) {
            // Each pass starts a fresh source. The rows with an exact list must give that list for
            // all 50 seeds, so there the draw may not influence the result.
            const QList<int> paper = ExamPaper::randomWalk(rows, seeded(seed));
            if (!exact.isEmpty())
                QCOMPARE(paper, exact);
            QVERIFY2(paper.size() >= minSize && paper.size() <= maxSize, qPrintable(QString::number(paper.size())));
            QCOMPARE(QSet<int>(paper.begin(), paper.end()).size(), paper.size());   // no row twice
            // is_sorted accepts equal neighbours; together with the duplicate check above it
            // proves a strictly ascending order.
            QVERIFY(std::is_sorted(paper.begin(), paper.end()));
            // first() and last() need a non-empty list. The size check has already ended the test
            // otherwise, as minSize is at least 1 in every data row.
            QVERIFY(paper.first() >= 0 && paper.last() < rows);
            if (rows > 1)
                QVERIFY(!paper.contains(0));
        }
    }

    // One row still yields row 0, but with none there is no last row to fall back on.
    void walkOfNothing() { QVERIFY(ExamPaper::randomWalk(0, seeded(1)).isEmpty()); }

    // Each block of 400 rows is 10 rows long (11 after a draw of 9): the
    // marked row lies 1 to 10 rows after the block's first row, each offset
    // about equally often.
    void walkDistribution()
    {
        const int walks = 4000;
        QList<int> perRow(400, 0);
        QList<int> offsets(11, 0);
        std::mt19937 seeds(20261217);
        QSet<int> steps;
        for (int w = 0; w < walks; ++w) {
            // A new list for each walk keeps draws.at(i) the draw that produced paper.at(i).
            QList<int> draws;
            const ExamPaper::Draw inner = seeded(seeds());
            const QList<int> paper = ExamPaper::randomWalk(400, [&](int step) {
                steps << step;
                draws << inner(step);
                return draws.last();
            });
            int blockStart = 0;
            for (int i = 0; i < paper.size(); ++i) {
                ++perRow[paper.at(i)];
                // Row 399 is left out because it may stand for a pass cut off at the end, where
                // the drawn offset no longer matches the row.
                if (i < draws.size() && paper.at(i) != 399) {
                    QCOMPARE(paper.at(i), blockStart + draws.at(i) + 1);
                    ++offsets[draws.at(i) + 1];
                }
                // A draw of 3 marks the block's fourth row after its start and moves on 10; a draw
                // of 9 marks the tenth and moves on 11, so the next block starts beyond the marked
                // row. value() gives 0 when no draw belongs to the entry.
                blockStart += std::max(10, draws.value(i) + 2);
            }
        }
        QCOMPARE(steps, QSet<int>{10});
        QCOMPARE(perRow.at(0), 0);
        // The last row also takes every pass that runs past the end.
        QVERIFY(perRow.at(399) > walks / 40);
        // With ten equally likely offsets a row is expected in roughly 400 of the 4000 walks; the
        // limits of 100 and 1000 leave wide room for chance.
        for (int row = 1; row < 399; ++row)
            QVERIFY2(perRow.at(row) > walks / 40 && perRow.at(row) < walks / 4,
                     qPrintable(QStringLiteral("row %1: %2").arg(row).arg(perRow.at(row))));
        int total = 0;
        for (int o = 1; o <= 10; ++o)
            total += offsets.at(o);
        for (int o = 1; o <= 10; ++o) {
            const double share = double(offsets.at(o)) / total;
            QVERIFY2(share > 0.09 && share < 0.11, qPrintable(QStringLiteral("offset %1: %2").arg(o).arg(share)));
        }
    }

    void clockDrawStaysInRange()
    {
        const ExamPaper::Draw draw = ExamPaper::clockDraw();
        // A step of 1 leaves 0 as the one permitted result.
        for (int step : {1, 2, 10, 25})
            for (int i = 0; i < 50; ++i) {
                const int r = draw(step);
                QVERIFY(r >= 0 && r < step);
            }
    }
};

QTEST_GUILESS_MAIN(TestExamPaper)
#include "tst_exampaper.moc"
