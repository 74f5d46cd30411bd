#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class Connection;

// The ADO-like dataset every form uses on the question bank.
// Reads:   setSql, activate, then until eof(): field reads, next(); deactivate.
// Changes: edit, setField..., post (edit on an empty result inserts the row).
// Bulk:    setSql(update ...), execute, deactivate.
// Values are bound to the '?' placeholders of the statement, never spliced in.
// Select statements have the form "select * from <table> ..." so that a row can
// be written back; the rows are read into memory at activation.
class Query {
public:
    explicit Query(Connection& connection);

    void setSql(const QString& sql, const QVariantList& params = {});
    QString sql() const { return m_sql; }

    void activate();
    void execute();
    void deactivate();
    bool active() const { return m_active; }

    void first();
    void next();
    void prior();
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    int recNo() const;        // 1-based; 0 when there is no row
    int recordCount() const { return int(m_rows.size()); }

    // Field reads: a null reads as the empty text and as 0.
    QString fieldText(const QString& name) const;
    int fieldInt(const QString& name) const;   // throws BankError when not a number
    bool hasField(const QString& name) const;
    QString fieldTextAt(int column) const;    // by result position, from 0
    QStringList fieldNames() const { return m_columns; }

    void edit();
    void setField(const QString& name, const QVariant& value);
    void post();

    Connection& connection() { return m_connection; }

private:
    int columnIndex(const QString& name) const;  // throws for an unknown column
    void requireActive() const;

    Connection& m_connection;
    QString m_sql;
    QVariantList m_params;
    bool m_active = false;
    QString m_table;                 // table of a "select * from" statement
    QStringList m_columns;           // result columns, without the row id
    QVector<QVector<QVariant>> m_rows;
    QVector<qint64> m_rowIds;
    int m_pos = -1;
    bool m_eof = true;
    bool m_bof = true;
    enum class EditState { Browse, Edit, Insert } m_state = EditState::Browse;
    QVector<QVariant> m_buffer;
    QVector<bool> m_dirty;  // only changed columns are written: a question program may write the same row
};
