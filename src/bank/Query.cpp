/*
 * Runs SQL on the bank's SQLite connection and keeps the result in memory as rows with a cursor.
 * Activation adds the row id to a plain "select * from" statement, reads every row and finalizes
 * the statement, so moving and reading never go back to the database. Editing copies the current
 * row into a buffer, setField marks the columns it changes, and post writes just those by row id,
 * or inserts a row when the result was empty. deactivate resets all of this but keeps the SQL and
 * its parameters. Failures reach the caller as BankError.
 */
#include "bank/Query.h"

#include "bank/BankError.h"
#include "bank/Connection.h"
#include <sqlite3.h>

#include <optional>

namespace {

// Owns one prepared statement and finalizes it on every way out, exceptions included. Finalizing a
// null pointer does nothing, so a failed prepare needs no special case.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// Reads the connection's latest error, so call it straight after the failing call; another SQLite
// call in between could replace the message and code.
[[noreturn]] void fail(sqlite3* db, const QString& what)
{
    throw BankError(QStringLiteral("%1：%2").arg(what, QString::fromUtf8(sqlite3_errmsg(db))),
                    sqlite3_errcode(db));
}

void prepare(sqlite3* db, const QString& sql, const QVariantList& params, Statement& st)
{
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &st.stmt, nullptr) != SQLITE_OK)
        fail(db, QStringLiteral("题库语句出错"));
    // SQLite takes an unbound placeholder as null without complaint, so a missing value would go
    // unnoticed if the counts were not compared here.
    if (sqlite3_bind_parameter_count(st.stmt) != params.size())
        throw BankError(QStringLiteral("题库语句的参数个数不符：%1").arg(sql));
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params.at(i);
        int rc;
        if (v.isNull()) {
            // SQLite numbers its parameters from 1, the list from 0.
            rc = sqlite3_bind_null(st.stmt, i + 1);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong
                   || v.typeId() == QMetaType::UInt || v.typeId() == QMetaType::ULongLong) {
            rc = sqlite3_bind_int64(st.stmt, i + 1, v.toLongLong());
        } else {
            const QByteArray s = v.toString().toUtf8();
            // s is destroyed at the end of this branch, long before the statement is stepped, so
            // SQLite must make its own copy. Types other than the four integer ones above are
            // bound as text, a double included.
            rc = sqlite3_bind_text(st.stmt, i + 1, s.constData(), int(s.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            fail(db, QStringLiteral("题库语句参数出错"));
    }
}

QVariant columnValue(sqlite3_stmt* st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        // Integers come back as qlonglong whatever their size; setField compares types, so this
        // matters there.
        return QVariant(qlonglong(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, i));
    default:
        // Text and blobs both end up here and are read as UTF-8. The byte count is passed so that
        // the text does not end at an embedded zero.
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                          sqlite3_column_bytes(st, i)));
    }
}

// Makes a name usable as an SQL identifier by doubling inner quotes: a"b becomes "a""b". Names
// cannot be bound as parameters, so they have to pass through here.
QString quoted(const QString& identifier)
{
    QString q = identifier;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// The opening "select * from <table>" of a statement (any case, blanks
// between the words; the table a word of letters, digits and underscores):
// the table and the opening's length. Read by hand: a pattern compiled at
// the first statement of the process cost its start a third of a millisecond.
struct SelectStar {
    QString table;
    qsizetype length = 0;
};

std::optional<SelectStar> selectStar(QStringView sql)
{
    qsizetype at = 0;
    // Both helpers move the shared position on, and the && chain below runs them strictly from
    // left to right, stopping at the first mismatch.
    auto blanks = [&](bool required) {
        const qsizetype from = at;
        while (at < sql.size() && sql.at(at).isSpace())
            ++at;
        return !required || at > from;
    };
    auto word = [&](QLatin1StringView w) {
        if (sql.mid(at).startsWith(w, Qt::CaseInsensitive)) {
            at += w.size();
            return true;
        }
        return false;
    };
    // word only matches a prefix, so the required blanks after it are what prove that the word
    // ends there. "selected" fails, and so does "select*from t", which makes that result
    // read-only.
    if (!(blanks(false) && word(QLatin1StringView("select")) && blanks(true) && word(QLatin1StringView("*"))
          && blanks(true) && word(QLatin1StringView("from")) && blanks(true)))
        return std::nullopt;
    const qsizetype start = at;
    while (at < sql.size() && (sql.at(at).isLetterOrNumber() || sql.at(at) == u'_'))
        ++at;
    if (at == start)
        return std::nullopt;
    // For "select * from qs where id=?" the table is qs and the length 16, which leaves " where
    // id=?" for activate to keep.
    return SelectStar{sql.mid(start, at - start).toString(), at};
}

}  // namespace

// Holds a reference, so the connection must outlive the query.
Query::Query(Connection& connection) : m_connection(connection) {}

void Query::setSql(const QString& sql, const QVariantList& params)
{
    deactivate();
    m_sql = sql;
    m_params = params;
}

void Query::activate()
{
    deactivate();
    sqlite3* db = m_connection.handle();
    QString sql = m_sql;
    if (const std::optional<SelectStar> opening = selectStar(sql)) {
        // Carry the row id along so that edit and post can find the row again.
        m_table = opening->table;
        // The row id becomes result column 0, ahead of the table's own columns. The replaced
        // opening holds no placeholder, so the parameters still match by position.
        sql.replace(0, opening->length, QStringLiteral("select rowid as \"__rowid\", * from ") + quoted(m_table));
    }
    Statement st;
    prepare(db, sql, m_params, st);
    const int n = sqlite3_column_count(st.stmt);
    // With a known table, column 0 is the added row id; it goes to m_rowIds and stays out of
    // m_columns and m_rows. Other statements start at column 0 and get 0 as row id.
    const int firstColumn = m_table.isEmpty() ? 0 : 1;
    for (int i = firstColumn; i < n; ++i)
        m_columns << QString::fromUtf8(sqlite3_column_name(st.stmt, i));
    int rc;
    while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
        QVector<QVariant> row;
        row.reserve(n - firstColumn);
        for (int i = firstColumn; i < n; ++i)
            row << columnValue(st.stmt, i);
        m_rows << row;
        m_rowIds << (firstColumn ? sqlite3_column_int64(st.stmt, 0) : 0);
    }
    if (rc != SQLITE_DONE)
        fail(db, QStringLiteral("读取题库出错"));
    // Set only after the last row has been read, so that field reads and edit throw after a failed
    // activation.
    m_active = true;
    first();
}

void Query::execute()
{
    deactivate();
    sqlite3* db = m_connection.handle();
    Statement st;
    prepare(db, m_sql, m_params, st);
    int rc;
    // Result rows are stepped over and dropped, because a statement that returns rows is finished
    // only at SQLITE_DONE.
    while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        fail(db, QStringLiteral("写入题库出错"));
}

// Unposted changes are dropped without being written. The SQL and parameters stay, so activate can
// run the same statement again.
void Query::deactivate()
{
    m_active = false;
    m_table.clear();
    m_columns.clear();
    m_rows.clear();
    m_rowIds.clear();
    m_pos = -1;
    m_eof = m_bof = true;
    m_state = EditState::Browse;
    m_buffer.clear();
    m_dirty.clear();
}

void Query::first()
{
    // An empty result has position -1 and is at both ends at once, so a loop until eof() does not
    // run at all.
    m_pos = m_rows.isEmpty() ? -1 : 0;
    m_eof = m_bof = m_rows.isEmpty();
}

void Query::next()
{
    if (m_rows.isEmpty())
        return;
    if (m_pos + 1 < m_rows.size()) {
        ++m_pos;
        m_bof = false;
    } else {
        // The end is reported only by the step past the last row: with 3 rows the third next()
        // sets it while recNo() stays 3. A loop until eof() therefore sees each row once.
        m_eof = true;  // stays on the last row, as a dataset does
    }
}

void Query::prior()
{
    if (m_rows.isEmpty())
        return;
    if (m_pos > 0) {
        --m_pos;
        m_eof = false;
    } else {
        m_bof = true;
    }
}

int Query::recNo() const { return m_pos < 0 ? 0 : m_pos + 1; }

void Query::requireActive() const
{
    if (!m_active)
        throw BankError(QStringLiteral("数据集未打开，无法读取字段"));
}

// Gives the position in m_columns, ignoring case; with duplicate names the first one wins.
int Query::columnIndex(const QString& name) const
{
    requireActive();
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    throw BankError(QStringLiteral("题库中找不到字段 %1").arg(name));
}

bool Query::hasField(const QString& name) const
{
    // Does not require an open dataset: the column list is empty after deactivate, so the answer
    // is then false.
    for (const QString& c : m_columns)
        if (c.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString Query::fieldText(const QString& name) const
{
    const int c = columnIndex(name);
    // While editing, the buffer is read, so values just set are visible before post. The column is
    // looked up first, so an unknown name throws even when there is no row.
    if (m_state != EditState::Browse)
        return m_buffer.at(c).toString();
    if (m_pos < 0)
        return QString();
    const QVariant& v = m_rows.at(m_pos).at(c);
    return v.isNull() ? QString() : v.toString();
}

QString Query::fieldTextAt(int column) const
{
    requireActive();
    if (column < 0 || column >= m_columns.size())
        throw BankError(QStringLiteral("字段序号超出范围：%1").arg(column));
    return fieldText(m_columns.at(column));
}

int Query::fieldInt(const QString& name) const
{
    const QString text = fieldText(name).trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    // Fails for text such as "12.5" and for numbers outside the range of int; both end in the
    // exception below.
    const int value = text.toInt(&ok);
    if (!ok)
        throw BankError(QStringLiteral("“%1”不是有效的整数（字段 %2）").arg(text, name));
    return value;
}

void Query::edit()
{
    requireActive();
    // The table is known only for a "select * from" opening; without it there is neither a row id
    // nor a target to write to.
    if (m_table.isEmpty())
        throw BankError(QStringLiteral("此数据集不能修改"));
    if (m_pos < 0) {
        m_state = EditState::Insert;
        // All values start as null, and nothing is marked as changed.
        m_buffer = QVector<QVariant>(m_columns.size());
    } else {
        m_state = EditState::Edit;
        // Works on a copy, so m_rows keeps the old values until post succeeds. Calling edit again
        // starts over from the row and drops what was set.
        m_buffer = m_rows.at(m_pos);
    }
    m_dirty = QVector<bool>(m_columns.size(), false);
}

void Query::setField(const QString& name, const QVariant& value)
{
    const int c = columnIndex(name);
    if (m_state == EditState::Browse)
        throw BankError(QStringLiteral("数据集不在编辑状态"));
    // A value equal to the one read (null and empty text kept apart) is no
    // change: posting a row nobody changed writes nothing.
    const QVariant& old = m_buffer.at(c);
    // The types must match as well: an int 5 set over a stored 5, read as qlonglong, counts as a
    // change. Once a column is marked it stays marked, even if the old value is set again. During
    // an insert every set column is marked.
    if (m_state == EditState::Edit && !m_dirty.at(c) && old.isNull() == value.isNull()
        && old.typeId() == value.typeId() && old == value)
        return;
    m_buffer[c] = value;
    m_dirty[c] = true;
}

void Query::post()
{
    if (m_state == EditState::Browse)
        return;
    sqlite3* db = m_connection.handle();
    Statement st;
    QStringList names;
    QVariantList params;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_dirty.at(i)) {
            names << quoted(m_columns.at(i));
            params << m_buffer.at(i);
        }
    }
    if (names.isEmpty() && m_state == EditState::Edit) {
        m_state = EditState::Browse;
        return;
    }
    // SQLite does not accept an empty column list, so a row with no values set needs this form.
    if (m_state == EditState::Insert && names.isEmpty()) {
        prepare(db, QStringLiteral("insert into %1 default values").arg(quoted(m_table)), {}, st);
    } else if (m_state == EditState::Insert) {
        QStringList marks;
        for (int i = 0; i < names.size(); ++i)
            marks << QStringLiteral("?");
        prepare(db,
                QStringLiteral("insert into %1 (%2) values (%3)")
                    .arg(quoted(m_table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                params, st);
    } else {
        QStringList sets;
        for (const QString& n : names)
            sets << n + QStringLiteral("=?");
        // The row id goes last because its placeholder is the last one. Changing a and b in row 7
        // gives set "a"=?,"b"=? where rowid=? with the values of a, b and then 7.
        params << m_rowIds.at(m_pos);
        prepare(db,
                QStringLiteral("update %1 set %2 where rowid=?")
                    .arg(quoted(m_table), sets.join(QLatin1Char(','))),
                params, st);
    }
    // On failure the exception leaves the edit state, buffer and marks as they were, so post can
    // be called again.
    if (sqlite3_step(st.stmt) != SQLITE_DONE)
        fail(db, QStringLiteral("写入题库出错"));
    if (m_state == EditState::Insert) {
        // The new row joins the rows in memory as it was buffered. Columns left unset read as null
        // even if the table has defaults for them, until the query is activated again.
        m_rows << m_buffer;
        // Must be read before any other insert on this connection, as it reports the latest one.
        // With this id a later edit of the new row becomes an update.
        m_rowIds << sqlite3_last_insert_rowid(db);
        m_pos = int(m_rows.size()) - 1;
        m_eof = m_bof = false;
    } else {
        m_rows[m_pos] = m_buffer;
    }
    m_state = EditState::Browse;
    m_buffer.clear();
    m_dirty.clear();
}
