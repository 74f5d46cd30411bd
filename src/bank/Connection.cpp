#include "bank/Connection.h"

#include "bank/BankError.h"
#include "bank/BankKey.h"
#include "bank/LearnerData.h"
#include "bank/Settings.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace {
constexpr int kBusyTimeoutMs = 5000;

QString engineMessage(sqlite3* db, int rc)
{
    return QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
}
}  // namespace

Connection::Connection() = default;

Connection::~Connection() { close(); }

void Connection::useBank()
{
    setDatabase(LearnerData::bankPath(), Settings::bankPassword());
}

void Connection::setDatabase(const QString& path, const QString& password)
{
    close();
    m_path = path;
    m_password = password;
}

void Connection::open()
{
    if (m_db)
        return;
    if (m_path.isEmpty())
        useBank();
    if (!QFileInfo::exists(m_path))
        throw BankError(QStringLiteral("找不到题库文件：%1").arg(m_path));

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(m_path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = engineMessage(db, rc);
        sqlite3_close(db);
        throw BankError(QStringLiteral("无法打开题库：%1").arg(msg), rc);
    }
    const QByteArray key = bankKey(m_password);
    sqlite3_key(db, key.constData(), int(key.size()));
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // The key is checked at the first read: setting the journal mode reads the
    // first page and the schema. Every post is its own transaction; in WAL
    // mode NORMAL keeps the file consistent without waiting for the disk at
    // each one.
    rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = engineMessage(db, rc);
        sqlite3_close(db);
        throw BankError(QStringLiteral("无法打开题库（密码错误或文件已损坏）：%1").arg(msg), rc);
    }
    m_db = db;
}

void Connection::close()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

sqlite3* Connection::handle()
{
    open();
    return m_db;
}
