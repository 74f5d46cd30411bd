/*
 * Turns a catalogue line into a fixed or a random paper and sets xz on that paper's sbsti rows.
 * The constructor settles the kind; availableRows and mark then branch on it, and a kind of None
 * gives 0 rows and no writes. For the random paper, mark feeds the table's row count and a
 * clockDraw generator into randomWalk and then visits the returned rows in one forward pass.
 */
#include "exam/ExamPaper.h"

#include "bank/Query.h"

#include <QRegularExpression>

#include <chrono>
#include <memory>
#include <random>
#include <thread>

namespace {
const QString kFixedPrefix = QStringLiteral("模拟考试 ");
const QString kRandom = QStringLiteral("二、随机考试");
}  // namespace

ExamPaper::ExamPaper(const QString& line)
{
    if (line == kRandom) {
        m_kind = Kind::Random;
        return;
    }
    if (line.startsWith(kFixedPrefix)) {
        const QString number = line.mid(kFixedPrefix.size());
        for (int n = 1; n <= 10; ++n) {
            // Comparing with the number's own spelling accepts "3" but not "03", "11" or a
            // trailing blank; such lines leave the kind at None.
            if (number == QString::number(n)) {
                m_kind = Kind::Fixed;
                m_fixed = n;
            }
        }
    }
}

QString ExamPaper::displayName(const QString& line)
{
    // The catalogue numbers its sections "一、", "二、" ...
    static const QRegularExpression numbering(QStringLiteral("^\\s*[一二三四五六七八九十0-9]+[、.．]\\s*"));
    QString name = line.trimmed();
    name.remove(numbering);
    return name.isEmpty() ? line.trimmed() : name;
}

int ExamPaper::availableRows(Query& query) const
{
    switch (m_kind) {
    case Kind::None:
        return 0;
    case Kind::Fixed:
        query.setSql(QStringLiteral("select * from sbsti where gdks=? order by id"), {QString::number(m_fixed)});
        break;
    case Kind::Random:
        query.setSql(QStringLiteral("select * from sbsti order by id"));
        break;
    }
    query.activate();
    const int rows = query.recordCount();
    query.deactivate();
    // The random walk marks at least one row of a table that has any.
    return rows;
}

void ExamPaper::mark(Query& query) const
{
    if (m_kind == Kind::None)
        return;
    if (m_kind == Kind::Fixed) {
        query.setSql(QStringLiteral("select * from sbsti where gdks=? order by id"), {QString::number(m_fixed)});
        query.activate();
        query.first();
        while (!query.eof()) {
            query.edit();
            query.setField(QStringLiteral("xz"), QStringLiteral("1"));
            query.post();
            query.next();
        }
        query.deactivate();
        return;
    }
    query.setSql(QStringLiteral("select * from sbsti order by id"));
    query.activate();
    const QList<int> rows = randomWalk(query.recordCount(), clockDraw());
    query.first();
    int at = 0;
    // The rows come in ascending order, so the cursor only has to move forward; at holds its
    // 0-based row.
    for (int row : rows) {
        while (at < row) {
            query.next();
            ++at;
        }
        query.edit();
        query.setField(QStringLiteral("xz"), QStringLiteral("1"));
        query.post();
    }
    query.deactivate();
}

QList<int> ExamPaper::randomWalk(int rowCount, const Draw& draw)
{
    QList<int> marked;
    if (rowCount <= 0)
        return marked;
    const int step = rowCount / kMaxRandomQuestions;
    int row = 0;
    bool end = false;
    // A move forward never leaves the last row: moving past it ends the walk
    // after the current pass and keeps the last row current.
    const auto moveBy = [&](int n) {
        row += n;
        if (row > rowCount - 1) {
            row = rowCount - 1;
            end = true;
        }
    };
    // With 400 rows step is 10: a draw of 3 moves to row 4, marks it, then moves 1 and 5 more,
    // ending the block on row 10. A draw of 9 marks row 10 and leaves the cursor on row 11.
    while (!end) {
        // Below 40 rows step is 0, for which draw is not defined; the walk over 5 rows then marks
        // 1, 3 and 4.
        const int r = step > 0 ? draw(step) : 0;
        moveBy(r + 1);
        if (marked.size() < kMaxRandomQuestions) {
            marked << row;
            moveBy(1);
        }
        if (step - r - 2 > 0)
            moveBy(step - r - 2);
    }
    return marked;
}

ExamPaper::Draw ExamPaper::clockDraw()
{
    // Held by shared pointers because a std::function can be copied: the copies then still compare
    // against the same last seed.
    auto last = std::make_shared<quint32>(0);
    auto first = std::make_shared<bool>(true);
    return [last, first](int step) {
        const auto now = [] {
            return quint32(std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::high_resolution_clock::now().time_since_epoch())
                               .count());
        };
        quint32 seed = now();
        // Consecutive seeds must differ, or two blocks would draw alike.
        while (!*first && seed == *last) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            seed = now();
        }
        *first = false;
        *last = seed;
        std::mt19937 generator(seed);
        return std::uniform_int_distribution<int>(0, step - 1)(generator);
    };
}
