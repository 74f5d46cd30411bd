#pragma once
#include <QString>

struct sqlite3;

// A connection to the question bank (an encrypted SQLite file in WAL mode).
// Like its ADO model it is cheap to create. Connections of a thread to the
// same bank share one engine handle, so opening is cheap while another is
// open; the first open of a process uses the key derived ahead or kept for
// the session, or derives it (tens of milliseconds).
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The bank of the installation folder with the password setting.
    void useBank();
    // Starts deriving the key of the installation's bank on a worker thread,
    // so that the first open of the program does not wait the whole time.
    static void prepareBankKey();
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
