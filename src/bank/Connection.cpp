#include "bank/Connection.h"

#include "bank/BankError.h"
#include "bank/Engine.h"
#include "bank/KeyDerivation.h"
#include "bank/Settings.h"
#include "platform/InstallDir.h"
#include "platform/Platform.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QHash>
#include <future>
#include <mutex>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
constexpr int kBusyTimeoutMs = 5000;

// The bank's cipher: PBKDF2-HMAC-SHA1 over the file's 16-byte salt, 64000
// rounds, 32-byte key (the engine's defaults for files it creates).
constexpr int kSaltBytes = 16;
constexpr int kKdfRounds = 64000;
constexpr int kKeyBytes = 32;

struct KeyId {
    QString path;
    QByteArray password;
    friend bool operator==(const KeyId&, const KeyId&) = default;
};
size_t qHash(const KeyId& id, size_t seed = 0) { return qHashMulti(seed, id.path, id.password); }

// Deriving the key is what makes an open slow (tens of milliseconds of CPU),
// and forms open their connections often. After the first open of a file with
// its password, later opens use the derived key itself ("raw key").
QHash<KeyId, QByteArray>& rawKeys()
{
    static QHash<KeyId, QByteArray> keys;
    return keys;
}

// A derivation started ahead of the first open (main thread only).
struct PendingKey {
    KeyId id;
    std::future<QByteArray> key;
};
std::optional<PendingKey>& pendingKey()
{
    static std::optional<PendingKey> pending;
    return pending;
}

// Connections of a thread to the same bank file with the same password share
// one engine handle, as ADO pools its sessions: forms open their connections
// when they are created (four at the start), and a handle of each one's own
// would read and parse the schema again and set up its cipher again.
// Statements never outlive a call (a query reads its rows when it is
// activated) and every write is a transaction of its own, so sharing changes
// nothing a connection sees. A handle is shared only while the file at the
// path is still the one it opened: a bank replaced meanwhile gets a handle
// of its own, and the old one closes with its last connection.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};
std::optional<FileIdentity> identityOf(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        return FileIdentity{quint64(st.st_dev), quint64(st.st_ino)};
#else
    Q_UNUSED(path);
#endif
    return std::nullopt;   // not known: no sharing
}

struct SharedHandle {
    sqlite3* db;
    FileIdentity file;
};
struct ShareKey {
    KeyId id;
    Qt::HANDLE thread;
    friend bool operator==(const ShareKey&, const ShareKey&) = default;
};
size_t qHash(const ShareKey& key, size_t seed = 0) { return qHashMulti(seed, key.id, key.thread); }
QHash<ShareKey, SharedHandle>& sharedHandles()
{
    static QHash<ShareKey, SharedHandle> handles;
    return handles;
}
QHash<sqlite3*, int>& handleUsers()
{
    static QHash<sqlite3*, int> users;
    return users;
}

sqlite3* takeSharedHandle(const ShareKey& key, const std::optional<FileIdentity>& file)
{
    const auto it = sharedHandles().constFind(key);
    if (!file || it == sharedHandles().cend() || !(it->file == *file))
        return nullptr;
    ++handleUsers()[it->db];
    return it->db;
}

void shareHandle(const ShareKey& key, const std::optional<FileIdentity>& file, sqlite3* db)
{
    handleUsers()[db] = 1;
    if (file)
        sharedHandles().insert(key, SharedHandle{db, *file});
}

void releaseHandle(sqlite3* db)
{
    auto users = handleUsers().find(db);
    if (users != handleUsers().end() && --*users > 0)
        return;
    if (users != handleUsers().end())
        handleUsers().erase(users);
    sharedHandles().removeIf([db](const auto& entry) { return entry.value().db == db; });
    bank::engine().close_v2(db);
}

QByteArray deriveRawKey(sqlite3* db, const QString& absolutePath, const QByteArray& password);

// A key derived in this process, waiting to be kept for the session until it
// has opened its file (derived on the key worker or the interface thread).
struct ToKeep {
    QByteArray key;
    QByteArray entry;
};
std::mutex toKeepMutex;
ToKeep toKeep;

// The key of the file at path, through a connection of its own (the engine
// keeps the locks of its connections in one process apart).
QByteArray deriveRawKeyOf(const QString& path, const QByteArray& password)
{
    sqlite3* db = nullptr;
    QByteArray key;
    if (bank::engine().open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        key = deriveRawKey(db, QFileInfo(path).absoluteFilePath(), password);
        // Only the key, not the bank itself (reading it here competed with
        // the interface thread for the processors more than it saved the
        // first open), but the crypto library's first-use work, which is pure
        // computation the interface thread would wait for.
    }
    bank::engine().close(db);
    bank::warmUpCrypto();
    return key;
}

// The raw key of an open connection: the one kept for the user's session
// when it belongs to this file and password, else derived (and kept). The
// salt is read through the engine's own file handle: opening the file a
// second time and closing it would drop every POSIX lock this process holds
// on it.
QByteArray deriveRawKey(sqlite3* db, const QString& absolutePath, const QByteArray& password)
{
    sqlite3_file* file = nullptr;
    if (bank::engine().file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return {};
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    if (file->pMethods->xRead(file, salt.data(), kSaltBytes, 0) != SQLITE_OK)
        return {};
    if (QByteArray kept = keyOfKeptEntry(platform::keptSecret(kKeptBankKeyName), absolutePath, salt, password);
        !kept.isEmpty())
        return kept;
    const QByteArray key = "x'" + pbkdf2HmacSha1(password, salt, kKdfRounds, kKeyBytes).toHex() + "'";
    const std::lock_guard lock(toKeepMutex);
    toKeep = {key, keptBankKeyEntry(absolutePath, salt, password, key)};
    return key;
}

// Called once a key has opened its file: a freshly derived one is kept for
// the session then (a wrong password must not replace the key kept).
void keepIfDerived(const QByteArray& key)
{
    const std::lock_guard lock(toKeepMutex);
    if (toKeep.key == key) {
        platform::keepSecret(kKeptBankKeyName, toKeep.entry, kKeptBankKeySeconds);
        toKeep = {};
    }
}

// Called when a key failed to open its file: should it be the one kept for
// the session (a stale or altered entry), that is forgotten.
void forgetIfKept(const QByteArray& key)
{
    if (platform::keptSecret(kKeptBankKeyName).endsWith(key))
        platform::forgetSecret(kKeptBankKeyName);
}

QString engineMessage(sqlite3* db, int rc)
{
    if (db)
        return QString::fromUtf8(bank::engine().errmsg(db));
    return QString::fromUtf8(bank::engine().errstr(rc));
}
}  // namespace

Connection::Connection() = default;

Connection::~Connection() { close(); }

void Connection::useBank()
{
    setDatabase(InstallDir::path() + QStringLiteral("data/qmzt.db"), Settings::bankPassword());
}

void Connection::prepareBankKey()
{
    const QString path = InstallDir::path() + QStringLiteral("data/qmzt.db");
    if (!QFileInfo::exists(path))
        return;   // the first open reports it
    const QByteArray password = Settings::bankPassword().toUtf8();
    KeyId id{QFileInfo(path).absoluteFilePath(), password};
    if (rawKeys().contains(id) || pendingKey())
        return;
    pendingKey() = PendingKey{id, std::async(std::launch::async, deriveRawKeyOf, path, password)};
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
    const KeyId id{QFileInfo(m_path).absoluteFilePath(), password};
    const ShareKey shareKey{id, QThread::currentThreadId()};
    const std::optional<FileIdentity> file = identityOf(m_path);
    if (sqlite3* shared = takeSharedHandle(shareKey, file)) {
        m_db = shared;
        return;
    }
    sqlite3* db = nullptr;
    int rc = SQLITE_OK;
    // First with the derived key (from the cache, or derived here from the
    // file's salt); with the passphrase should that not fit.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (db)
            bank::engine().close(db);
        db = nullptr;
        rc = bank::engine().open_v2(m_path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        if (rc != SQLITE_OK) {
            const QString msg = engineMessage(db, rc);
            bank::engine().close(db);
            throw BankError(QStringLiteral("无法打开题库：%1").arg(msg), rc);
        }
        QByteArray key = password;
        if (attempt == 0) {
            key = rawKeys().value(id);
            if (key.isEmpty() && pendingKey() && pendingKey()->id == id) {
                key = pendingKey()->key.get();
                pendingKey().reset();
            }
            if (key.isEmpty())
                key = deriveRawKey(db, id.path, password);
            if (key.isEmpty())
                continue;
        }
        bank::engine().key(db, key.constData(), int(key.size()));
        bank::engine().busy_timeout(db, kBusyTimeoutMs);
        // The key is only checked at the first read: setting the journal mode
        // reads the first page and the schema (which the connection's first
        // statement would read anyway).
        rc = bank::engine().exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            if (attempt == 0) {
                rawKeys().insert(id, key);
                keepIfDerived(key);
            }
            break;
        }
        if (attempt == 0) {
            // The file was rebuilt with a new salt, or the kept key is not
            // the file's: the passphrase decides, and the key is derived anew
            // at the next open.
            rawKeys().remove(id);
            forgetIfKept(key);
        }
    }
    // Every post is its own transaction; in WAL mode NORMAL keeps the file
    // consistent without waiting for the disk at each one.
    if (rc == SQLITE_OK)
        rc = bank::engine().exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = engineMessage(db, rc);
        bank::engine().close(db);
        throw BankError(QStringLiteral("无法打开题库（密码错误或文件已损坏）：%1").arg(msg), rc);
    }
    m_db = db;
    shareHandle(shareKey, file, db);
}

void Connection::close()
{
    if (m_db) {
        releaseHandle(m_db);
        m_db = nullptr;
    }
}

sqlite3* Connection::handle()
{
    open();
    return m_db;
}
