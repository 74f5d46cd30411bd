#pragma once
#include <QList>
#include <QString>
#include <functional>

class Query;

// The paper of a mock exam, chosen by the catalogue line the candidate
// selected: "模拟考试 1" … "模拟考试 10" are the fixed papers (the sbsti rows
// whose gdks is that number), "二、随机考试" the random paper; any other line
// names no paper.
class ExamPaper {
public:
    enum class Kind { None, Fixed, Random };

    explicit ExamPaper(const QString& catalogueLine);   // compared exactly, untrimmed

    // The paper's name as the learner reads it outside the catalogue: the
    // line without the catalogue's numbering ("二、随机考试" is "随机考试").
    static QString displayName(const QString& catalogueLine);

    Kind kind() const { return m_kind; }
    int fixedNumber() const { return m_fixed; }   // 1 … 10 for a fixed paper

    // How many questions the paper would hold on the bank of query's
    // connection; read before anything is written, so that an empty paper can
    // be refused while the last exam's marks still stand.
    int availableRows(Query& query) const;
    // Sets xz = "1" on the paper's rows (every row of a fixed paper, the rows
    // of the random walk otherwise). The bank has been reset before.
    void mark(Query& query) const;

    // Draws an integer uniformly in 0 .. step - 1 (step > 0).
    using Draw = std::function<int(int step)>;
    // The random paper's walk over rowCount rows in id order: the 0-based rows
    // it marks, in order. Blocks of step = rowCount / 40 rows, one draw per
    // block; at most 40 rows, none twice, row 0 never drawn when there is
    // more than one row.
    static QList<int> randomWalk(int rowCount, const Draw& draw);
    // The draw of the shipped program: a generator re-seeded before each draw
    // from the low 32 bits of the high-resolution clock (never twice with the
    // same reading).
    static Draw clockDraw();

    static constexpr int kMaxRandomQuestions = 40;

private:
    Kind m_kind = Kind::None;
    int m_fixed = 0;
};
