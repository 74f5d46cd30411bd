/*
 * Carries a learner's state from an old bank into a fresh copy of a newer one with SQL across two
 * attached databases: main is the new bank, learner the old one. mergeLearnerBank() lists the
 * tables of both, then copies whole tables, question state and plan marks inside one transaction.
 * Statement wraps the engine's prepared statements and turns failures into BankError, so the
 * helpers need no result checks and an error in the transaction reaches its rollback.
 */
#include "bank/BankMerge.h"

#include "bank/BankError.h"
#include "bank/BankKey.h"
#include "bank/Connection.h"

#include <QSet>
#include <QStringList>
#include <sqlite3.h>

namespace {
// Tables that hold nothing but the learner's own state.
const QStringList kLearnerTables{QStringLiteral("rq"), QStringLiteral("ksrq"), QStringLiteral("srf"),
                                 QStringLiteral("jl"), QStringLiteral("jl1"), QStringLiteral("ksjl")};
// The columns of sbsti that the shipped bank fills; the others are the learner's.
// jc, the window of a running question program, starts empty.
const QSet<QString> kQuestionContent{QStringLiteral("id"), QStringLiteral("th"), QStringLiteral("ti"),
                                     QStringLiteral("list"), QStringLiteral("gdks"), QStringLiteral("jc")};
const QString kPlanDone = QStringLiteral("|已完成|");

// Identifiers cannot be bound as parameters, so names read from a bank are quoted into the SQL:
// a"b becomes "a""b".
QString quoted(const QString& identifier)
{
    QString q = identifier;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

class Statement {
public:
    Statement(sqlite3* db, const QString& sql, const QStringList& params = {}) : m_db(db)
    {
        const QByteArray text = sql.toUtf8();
        // A failed prepare leaves m_st null, so nothing leaks although the destructor does not run
        // when a constructor throws.
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_st, nullptr) != SQLITE_OK)
            fail();
        for (int i = 0; i < params.size(); ++i) {
            const QByteArray v = params.at(i).toUtf8();
            // Parameters count from 1. SQLITE_TRANSIENT makes the engine copy the bytes, because v
            // is gone after this turn of the loop.
            sqlite3_bind_text(m_st, i + 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        }
    }
    ~Statement() { sqlite3_finalize(m_st); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // True while there is a row to read, false at the end; any other result throws.
    bool step()
    {
        const int rc = sqlite3_step(m_st);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            fail();
        return false;
    }
    QString text(int column) const
    {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_st, column)),
                                 sqlite3_column_bytes(m_st, column));
    }

private:
    [[noreturn]] void fail() const
    {
        throw BankError(QStringLiteral("合并题库失败：%1").arg(QString::fromUtf8(sqlite3_errmsg(m_db))),
                        sqlite3_errcode(m_db));
    }
    sqlite3* m_db;
    sqlite3_stmt* m_st = nullptr;
};

void run(sqlite3* db, const QString& sql, const QStringList& params = {})
{
    Statement st(db, sql, params);
    while (st.step()) {
    }
}

QStringList column(sqlite3* db, const QString& sql, const QStringList& params = {})
{
    Statement st(db, sql, params);
    QStringList out;
    while (st.step())
        out << st.text(0);
    return out;
}

QStringList tables(sqlite3* db, const QString& schema)
{
    // The underscore is a wildcard in LIKE, hence the escape: sqlite_sequence is left out, but a
    // table named sqlitedata would be kept.
    return column(db, QStringLiteral("select name from %1.sqlite_master where type = 'table' and name not like 'sqlite\\_%' "
                                     "escape '\\' order by name")
                          .arg(schema));
}

QStringList columns(sqlite3* db, const QString& schema, const QString& table)
{
    Statement st(db, QStringLiteral("pragma %1.table_info(%2)").arg(schema, quoted(table)));
    QStringList out;
    while (st.step())
        out << st.text(1);   // cid, name, type, ...
    return out;
}

// Keeps the order of a. Names are compared case-sensitively.
QStringList common(const QStringList& a, const QStringList& b)
{
    QStringList out;
    for (const QString& c : a)
        if (b.contains(c))
            out << c;
    return out;
}

// The learner's rows of a table replace the shipped ones; a table the shipped
// bank does not have is made first, as the learner's bank has it.
void carryTable(sqlite3* db, const QString& table, bool existsInShipped)
{
    if (!existsInShipped) {
        const QString create = column(db, QStringLiteral("select sql from learner.sqlite_master where type = 'table' and name = ?1"),
                                      {table})
                                   .value(0);
        // A virtual table's text begins with "create virtual table", so such a table is not made
        // and its rows are not carried.
        if (!create.trimmed().startsWith(QLatin1String("create table"), Qt::CaseInsensitive))
            return;
        // The stored text names no schema, so the table is created in main.
        run(db, create);
    }
    const QStringList cols = common(columns(db, QStringLiteral("main"), table), columns(db, QStringLiteral("learner"), table));
    // Returns before the delete, so a table without shared columns keeps its shipped rows.
    if (cols.isEmpty())
        return;
    QStringList names;
    for (const QString& c : cols)
        names << quoted(c);
    run(db, QStringLiteral("delete from main.%1").arg(quoted(table)));
    // The same column list on both sides pairs values by name, even if the two banks order their
    // columns differently. Columns found only in the new bank get their defaults.
    run(db, QStringLiteral("insert into main.%1 (%2) select %2 from learner.%1").arg(quoted(table), names.join(QLatin1Char(','))));
}

void carryQuestionState(sqlite3* db)
{
    QStringList state;
    for (const QString& c : common(columns(db, QStringLiteral("main"), QStringLiteral("sbsti")),
                                   columns(db, QStringLiteral("learner"), QStringLiteral("sbsti"))))
        if (!kQuestionContent.contains(c.toLower()))
            state << quoted(c);
    if (state.isEmpty())
        return;
    const QString list = state.join(QLatin1Char(','));
    // The where clause matters: without it, a question missing from the learner's bank would have
    // its state set to NULL by the empty subquery. If th occurs more than once there, the row with
    // the lowest id wins.
    run(db, QStringLiteral("update main.sbsti set (%1) = (select %1 from learner.sbsti as l where l.th = sbsti.th "
                           "order by l.id limit 1) where th in (select th from learner.sbsti)")
                .arg(list));
}

void carryPlanMarks(sqlite3* db)
{
    // The mark is 5 characters long. A learner's title "A|已完成|" has 6, so substr keeps the first 6
    // - 5 = 1, and the shipped "A" gets the mark appended. The first condition keeps a title that
    // already ends in the mark from getting a second one.
    run(db, QStringLiteral("update main.xxjh set list = list || ?1 "
                           "where substr(list, -length(?1)) is not ?1 and list in "
                           "(select substr(l.list, 1, length(l.list) - length(?1)) from learner.xxjh as l "
                           "where substr(l.list, -length(?1)) = ?1)"),
        {kPlanDone});
}
}  // namespace

void mergeLearnerBank(const QString& into, const QString& learnerBank, const QString& password)
{
    Connection connection;
    connection.setDatabase(into, password);
    sqlite3* db = connection.handle();
    run(db, QStringLiteral("attach database ?1 as learner key ?2"), {learnerBank, QString::fromLatin1(bankKey(password))});
    // The learner's bank must be readable with the key before anything is taken from it.
    const QStringList learnerTables = tables(db, QStringLiteral("learner"));
    const QStringList shippedTables = tables(db, QStringLiteral("main"));

    // Takes the write lock at once, and makes the carried state appear in the new bank completely
    // or not at all.
    run(db, QStringLiteral("begin immediate"));
    try {
        for (const QString& table : learnerTables) {
            const bool shipped = shippedTables.contains(table);
            // A shipped table outside the list is skipped here; sbsti and xxjh are merged by
            // column and by mark below.
            if (!shipped || kLearnerTables.contains(table.toLower()))
                carryTable(db, table, shipped);
        }
        if (learnerTables.contains(QStringLiteral("sbsti")) && shippedTables.contains(QStringLiteral("sbsti")))
            carryQuestionState(db);
        if (learnerTables.contains(QStringLiteral("xxjh")) && shippedTables.contains(QStringLiteral("xxjh")))
            carryPlanMarks(db);
        run(db, QStringLiteral("commit"));
    } catch (...) {
        // Called directly instead of through run(), which could throw and replace the error being
        // passed on. A failed commit also ends up here.
        sqlite3_exec(db, "rollback", nullptr, nullptr, nullptr);
        throw;
    }
    // Only after the commit, since a database still in use by a transaction cannot be detached.
    run(db, QStringLiteral("detach database learner"));
    connection.close();
}
