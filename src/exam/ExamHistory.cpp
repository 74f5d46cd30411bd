/*
 * Stores one row per exam in ksjl, reads the rows back and works out which chapters went badly.
 * The outcomes of the single questions travel in one text column: append writes it with encode and
 * load restores it with decode, so the two must agree on separators and letters. Both paths create
 * the table on demand, so neither needs a setup call first. unsolved and weakestChapters work on
 * loaded records alone, without the bank.
 */
#include "exam/ExamHistory.h"

#include "bank/Connection.h"
#include "bank/Query.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <exception>

namespace {
// An existing ksjl is left as it is, so a column added here would not appear in banks that already
// have the table.
const QString kCreate = QStringLiteral(
    "create table if not exists ksjl (id INTEGER PRIMARY KEY, kssj TEXT, sjmc TEXT, tms INTEGER, "
    "zqs INTEGER, df REAL, ysfz INTEGER, sjwt TEXT, jg TEXT)");

void run(Query& query, const QString& sql, const QVariantList& params = {})
{
    query.setSql(sql, params);
    query.execute();
    query.deactivate();
}
}  // namespace

QString ExamHistory::encode(const QList<QuestionOutcome>& outcomes)
{
    QStringList parts;
    parts.reserve(outcomes.size());
    for (const QuestionOutcome& o : outcomes)
        parts << QString::number(o.th) + QLatin1Char(':') + QLatin1Char(char(o.outcome));
    return parts.join(QLatin1Char(','));
}

QList<ExamHistory::QuestionOutcome> ExamHistory::decode(const QString& text)
{
    QList<QuestionOutcome> out;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList pair = part.trimmed().split(QLatin1Char(':'));
        // For example "101:R" passes, while "102" has no letter and "103:RW" has two, so both are
        // dropped without losing their neighbours.
        if (pair.size() != 2 || pair.at(1).size() != 1)
            continue;
        bool ok = false;
        const int th = pair.at(0).toInt(&ok);
        const char letter = pair.at(1).at(0).toLatin1();
        if (!ok || (letter != char(Outcome::Solved) && letter != char(Outcome::Wrong) && letter != char(Outcome::Unopened)))
            continue;
        out << QuestionOutcome{th, Outcome(letter)};
    }
    return out;
}

void ExamHistory::ensureTable(Query& query) { run(query, kCreate); }

void ExamHistory::append(Connection& connection, const Record& record)
{
    Query query(connection);
    // Takes the write lock at once, so a locked bank fails here, before the try block, where there
    // is nothing to roll back.
    run(query, QStringLiteral("begin immediate"));
    try {
        run(query, kCreate);
        // sjwt is "1" for an exam ended by the clock; load reads other text, the empty one
        // included, as handed in.
        run(query,
            QStringLiteral("insert into ksjl (kssj, sjmc, tms, zqs, df, ysfz, sjwt, jg) values (?, ?, ?, ?, ?, ?, ?, ?)"),
            {record.finishedAt.toString(Qt::ISODate), record.paper, record.questions, record.solved, record.score,
             record.minutesUsed, record.endedByClock ? QStringLiteral("1") : QString(), encode(record.outcomes)});
        run(query, QStringLiteral("commit"));
    } catch (...) {
        // A failing rollback is swallowed so that the caller receives the first error, which the
        // throw below passes on.
        try {
            run(query, QStringLiteral("rollback"));
        } catch (const std::exception&) {
            // The engine has rolled back by itself.
        }
        throw;
    }
}

QList<ExamHistory::Record> ExamHistory::load(Query& query)
{
    ensureTable(query);
    QList<Record> records;
    // ISO text begins with the year and so sorts by time; id separates exams finished in the same
    // second.
    query.setSql(QStringLiteral("select * from ksjl order by kssj, id"));
    query.activate();
    query.first();
    while (!query.eof()) {
        Record r;
        r.finishedAt = QDateTime::fromString(query.fieldText(QStringLiteral("kssj")), Qt::ISODate);
        r.paper = query.fieldText(QStringLiteral("sjmc"));
        r.questions = query.fieldText(QStringLiteral("tms")).toInt();
        r.solved = query.fieldText(QStringLiteral("zqs")).toInt();
        r.score = query.fieldText(QStringLiteral("df")).toDouble();
        r.minutesUsed = query.fieldText(QStringLiteral("ysfz")).toInt();
        r.endedByClock = query.fieldText(QStringLiteral("sjwt")).trimmed() == QStringLiteral("1");
        r.outcomes = decode(query.fieldText(QStringLiteral("jg")));
        records << r;
        query.next();
    }
    query.deactivate();
    return records;
}

int ExamHistory::unsolved(const Record& record)
{
    // With 50 questions, 40 solved and no readable outcomes this counts 0, and the difference of
    // 10 is returned instead.
    const auto notSolved = std::count_if(record.outcomes.cbegin(), record.outcomes.cend(),
                                         [](const QuestionOutcome& o) { return o.outcome != Outcome::Solved; });
    // A record whose outcomes could not be read still knows its counts.
    return std::max(int(notSolved), record.questions - record.solved);
}

QList<QPair<QString, int>> ExamHistory::weakestChapters(const QList<Record>& records,
                                                        const std::function<QString(int)>& chapterOf, int limit)
{
    // Counted by chapter name over all records, so a question missed in two exams adds 2 to its
    // chapter.
    QHash<QString, int> wrong;
    for (const Record& r : records)
        for (const QuestionOutcome& o : r.outcomes)
            if (o.outcome != Outcome::Solved)   // a question never opened is not solved either
                ++wrong[chapterOf(o.th)];
    QList<QPair<QString, int>> out;
    for (auto it = wrong.cbegin(); it != wrong.cend(); ++it)
        out << qMakePair(it.key(), it.value());
    // The hash has no fixed order, so ties need the name to give the same result each time: with B
    // 5, C 3, A 3 and a limit of 2 the result is B, A.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    if (out.size() > limit)
        out.resize(limit);
    return out;
}
