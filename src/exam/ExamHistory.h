#pragma once
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class Connection;
class Query;

// The learner's past mock exams, kept in the bank's table ksjl (one row per
// finished exam, handed in or ended by the clock). A bank made before the
// table existed gets it on first use.
namespace ExamHistory {

// What became of one question of the paper; the letters are what ksjl stores.
enum class Outcome : char {
    Solved = 'R',     // ks = "1": blue in the result
    Wrong = 'W',      // opened, not solved: red
    Unopened = 'N',   // never opened: money green
};

struct QuestionOutcome {
    int th = 0;
    Outcome outcome = Outcome::Unopened;
    bool operator==(const QuestionOutcome&) const = default;
};

struct Record {
    QDateTime finishedAt;        // kssj
    QString paper;               // sjmc: the catalogue line
    int questions = 0;           // tms
    int solved = 0;              // zqs
    double score = 0;            // df
    int minutesUsed = 0;         // ysfz
    bool endedByClock = false;   // sjdq
    QList<QuestionOutcome> outcomes;   // jg
};

// "101:R,102:W,103:N" and back; unreadable entries are skipped.
QString encode(const QList<QuestionOutcome>& outcomes);
QList<QuestionOutcome> decode(const QString& text);

void ensureTable(Query& query);
// Writes one record in one transaction: all of it or, on an error, nothing.
// Throws BankError.
void append(Connection& connection, const Record& record);
// Every record, oldest first. Throws BankError.
QList<Record> load(Query& query);

// The questions of a record's paper that were not solved, opened or not.
int unsolved(const Record& record);

// The chapters with the most questions not solved (opened or never opened)
// over all records, most first (ties by chapter name), at most limit of them.
// chapterOf names the chapter of a question number.
QList<QPair<QString, int>> weakestChapters(const QList<Record>& records,
                                           const std::function<QString(int th)>& chapterOf, int limit = 3);

}  // namespace ExamHistory
