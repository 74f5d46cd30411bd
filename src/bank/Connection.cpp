#include "bank/Connection.h"

#include "bank/BankError.h"
#include "bank/Settings.h"
#include "platform/InstallDir.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <openssl/evp.h>
#include <sqlite3.h>

namespace {
constexpr int kBusyTimeoutMs = 5000;

// The bank's cipher: PBKDF2-HMAC-SHA1 over the file's 16-byte salt, 64000
// rounds, 32-byte key (the engine's defaults for files it creates).
constexpr int kSaltBytes = 16;
constexpr int kKdfRounds = 64000;
constexpr int kKeyBytes = 32;

// Deriving the key is what makes an open slow (tens of milliseconds of CPU);
// forms reopen their connections often, so each process derives it once per
// file, salt and password and then opens with the raw key.
QByteArray rawKey(const QString& path, const QByteArray& password)
{
    // SQLite keeps POSIX locks on the bank, and closing any descriptor of the
    // same file drops every lock of this process on it (another connection's
    // included): the descriptor that reads the salt therefore stays open.
    static QHash<QString, QFile*> files;
    QFile*& f = files[QFileInfo(path).absoluteFilePath()];
    if (!f) {
        f = new QFile(path);
        if (!f->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            delete f;
            f = nullptr;
            return {};
        }
    }
    if (!f->seek(0))
        return {};
    const QByteArray salt = f->read(kSaltBytes);
    if (salt.size() != kSaltBytes)
        return {};
    static QHash<QByteArray, QByteArray> cache;
    QByteArray id = QFileInfo(path).absoluteFilePath().toUtf8() + '\0' + salt + '\0' + password;
    auto it = cache.constFind(id);
    if (it != cache.constEnd())
        return *it;
    QByteArray key(kKeyBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), kSaltBytes, kKdfRounds,
                          EVP_sha1(), kKeyBytes, reinterpret_cast<unsigned char*>(key.data())) != 1)
        return {};
    const QByteArray literal = "x'" + key.toHex() + "'";
    cache.insert(id, literal);
    return literal;
}

QString engineMessage(sqlite3* db, int rc)
{
    if (db)
        return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(rc));
}
}  // namespace

Connection::Connection() = default;

Connection::~Connection() { close(); }

void Connection::useBank()
{
    setDatabase(InstallDir::path() + QStringLiteral("data/qmzt.db"), Settings::bankPassword());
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

    const QByteArray password = m_password.toUtf8();
    const QByteArray raw = rawKey(m_path, password);
    sqlite3* db = nullptr;
    int rc = SQLITE_OK;
    // With the raw key first; should it not fit, the engine derives the key itself.
    for (const QByteArray& key : {raw, password}) {
        if (key.isEmpty())
            continue;
        if (db)
            sqlite3_close(db);
        db = nullptr;
        rc = sqlite3_open_v2(m_path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        if (rc != SQLITE_OK) {
            const QString msg = engineMessage(db, rc);
            sqlite3_close(db);
            throw BankError(QStringLiteral("无法打开题库：%1").arg(msg), rc);
        }
        sqlite3_key(db, key.constData(), int(key.size()));
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // The key is only checked at the first read.
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            break;
    }
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    // Every post is its own transaction; in WAL mode NORMAL keeps the file
    // consistent without waiting for the disk at each one.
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
