#pragma once
#include <QString>

struct sqlite3;

// A connection to the question bank (an encrypted SQLite file in WAL mode).
// Like its ADO model it is cheap to create and opens on demand; each
// connection has an engine handle of its own.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The learner's bank (LearnerData) with the password setting.
    void useBank();
    void setDatabase(const QString& path, const QString& password);
    QString databasePath() const { return m_path; }

    void open();   // throws BankError
    void close();
    bool connected() const { return m_db != nullptr; }
    sqlite3* handle();  // opens on demand

private:
    QString m_path;
    QString m_password;
    sqlite3* m_db = nullptr;
};
