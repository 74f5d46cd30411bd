#pragma once
#include "exam/ExamHistory.h"
#include "exam/FullScreenForm.h"
#include "bank/Connection.h"
#include "bank/Query.h"

#include <QLocale>
#include <QPointer>

class ExamQuestionWindow;
class QFrame;
class QLabel;
class QPushButton;

// The exam result (design form Tmnksts4, caption "错题训练"): scores the
// paper on the exam room's connection, shows the pad in the result colours
// with the line of the score, and offers wrong-question practice: "是" opens
// guided practice on the questions opened and not solved (or, with none of
// them, says so and goes back like "否"), "否" goes back to the catalogue. Both clear the marks of a fixed paper. A new one is made for
// every ending of an exam; like the exam's other full-screen forms it cannot
// be closed, only answered.
class ExamResult : public FullScreenForm {
    Q_OBJECT
public:
    explicit ExamResult(ExamQuestionWindow* questionWindow, QWidget* parent = nullptr);
    ~ExamResult() override;

    // The scoring, before the form is shown: builds the pad, colours it,
    // takes xz from the solved rows (so the rows left with xz and fw are the
    // wrong questions) and writes the result line. Throws BankError; the rows
    // posted before an error stay as posted.
    void score();
    int solved() const { return m_solved; }
    // The questions opened and not solved: those of wrong-question practice.
    int wrongQuestions() const;
    const QList<ExamHistory::QuestionOutcome>& outcomes() const { return m_outcomes; }
    // The finished exam as the history keeps it.
    ExamHistory::Record record(int minutesUsed, bool endedByClock) const;

    // "蓝色-正确(n)题,红色-错误(40 − n)题,得分：s分." — 2.5 points a question,
    // the wrong count against 40 whatever the paper's size, the score in its
    // shortest decimal form with the locale's separator.
    static QString resultLine(int solved, const QLocale& locale = QLocale::system());
    static QString scoreText(int solved, const QLocale& locale = QLocale::system());
    static constexpr int kQuestionsCounted = 40;
    // Told at "是" when the paper has no wrong question to practise: some
    // questions were never opened, or every question was solved.
    static const QString kNoWrongQuestions;
    static const QString kAllSolved;

    QFrame* Panel3 = nullptr;          // result panel
    QPushButton* RzBitBtn1 = nullptr;  // hidden: the text style of the pad buttons
    QLabel* Label1 = nullptr;          // result line
    QLabel* Label2 = nullptr;          // 是否错题练习？
    QPushButton* RzBitBtn2 = nullptr;  // 是
    QPushButton* RzBitBtn3 = nullptr;  // 否

protected:
    void build() override;

private:
    void trainWrongQuestions();   // 是
    void backToCatalogue();       // 否
    void clearFixedMarks();

    QPointer<ExamQuestionWindow> m_window;   // mnks4
    QString m_paperLine;
    bool m_padPending = true;                // bs: the pad is still to be built
    int m_solved = 0;
    QList<ExamHistory::QuestionOutcome> m_outcomes;
    Connection m_connection;                 // for the marks of a fixed paper
    Query m_query{m_connection};
};
