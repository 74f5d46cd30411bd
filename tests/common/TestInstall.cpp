/*
 * Builds a throwaway installation on disk and gives tests direct SQL access to its bank. The
 * constructor copies the stage without its per-run parts, points the process at the copy, then
 * puts a bank in place, either the shipped file or one built from the schema and fixture SQL. The
 * query helpers open a connection of their own for each call, so they share nothing but the bank
 * file. Question folders are added separately by linkQuestionPrograms, which can read its numbers
 * from that bank.
 */
#include "common/TestInstall.h"

#include "bank/BankKey.h"
#include "bank/Connection.h"
#include "bank/Query.h"
#include "bank/Settings.h"
#include "platform/IniFile.h"
#include "platform/InstallDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <stdexcept>

namespace {
// The names in skipTop count at the top level only: the recursion passes an empty list, so a
// deeper folder called "data" is still copied.
void copyTree(const QString& from, const QString& to, const QStringList& skipTop)
{
    QDir().mkpath(to);
    const QDir src(from);
    for (const QFileInfo& fi : src.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (skipTop.contains(fi.fileName()))
            continue;
        const QString target = to + QLatin1Char('/') + fi.fileName();
        if (fi.isDir())
            copyTree(fi.absoluteFilePath(), target, {});
        else
            QFile::copy(fi.absoluteFilePath(), target);
    }
}

// Runs the files in one transaction, so an SQL error in a later file leaves nothing of the earlier
// ones committed. Errors are thrown, not returned.
void buildBank(const QString& path, const QStringList& sqlFiles)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot create fixture bank");
    // The key has to be set before the first statement touches the database.
    const QByteArray key = bankKey(Settings::bankPassword());
    sqlite3_key(db, key.constData(), key.size());
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const QString& file : sqlFiles) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(("cannot read " + file).toStdString());
        char* err = nullptr;
        if (sqlite3_exec(db, f.readAll().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
            // The message is copied out before sqlite3_free releases err.
            const std::string msg = file.toStdString() + ": " + (err ? err : "?");
            sqlite3_free(err);
            sqlite3_close(db);
            throw std::runtime_error(msg);
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    // SQLite cannot switch to WAL inside a transaction, hence after COMMIT; the mode is stored in
    // the file and holds for later connections.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}
}  // namespace

QString TestPaths::stage() { return QStringLiteral(ORVANTA_STAGE_DIR); }
QString TestPaths::fixture(const QString& name) { return QStringLiteral(ORVANTA_FIXTURE_DIR "/") + name; }
QString TestPaths::questionProgram() { return stage() + QStringLiteral("/qmti/qm"); }

void TestPaths::buildBank(const QString& path, const QStringList& fixtureSql)
{
    // The schema goes first because the fixtures run against its tables. The call below needs its
    // "::", since a plain buildBank would find this function again and recurse.
    QStringList files{QStringLiteral(ORVANTA_SOURCE_DIR "/content/bank/00-schema.sql")};
    for (const QString& f : fixtureSql)
        files << fixture(f);
    ::buildBank(path, files);
}

TestInstall::TestInstall(const QStringList& fixtureSql)
{
    if (!m_dir.isValid())
        return;
    // "data" is left out and made empty below: QFile::copy does not overwrite, and a fixture
    // schema would otherwise run on top of the shipped bank. "qmti" is filled by
    // linkQuestionPrograms.
    copyTree(TestPaths::stage(), m_dir.path(), {QStringLiteral("qmti"), QStringLiteral("data"), QStringLiteral("orvanta"),
                                                QStringLiteral("app_upd"), QStringLiteral("tmp.ini")});
    QDir().mkpath(m_dir.path() + QStringLiteral("/data"));
    // Applies to the whole process, so with two instances alive the later one decides.
    InstallDir::set(m_dir.path());
    // The update check of a test never leaves this machine (nothing listens there).
    IniFile(Settings::filePath()).writeString(QStringLiteral("Update"), QStringLiteral("BaseAddress"),
                                              QStringLiteral("http://127.0.0.1:1/"));
    const QString bank = bankPath();
    if (fixtureSql.isEmpty()) {
        QFile::copy(TestPaths::stage() + QStringLiteral("/data/qmzt.db"), bank);
    } else {
        TestPaths::buildBank(bank, fixtureSql);
    }
    m_valid = QFileInfo::exists(bank);
}

// QTemporaryDir deletes the folder here, so whatever uses the bank should be closed first.
TestInstall::~TestInstall() = default;

QString TestInstall::path() const { return m_dir.path() + QLatin1Char('/'); }
QString TestInstall::bankPath() const { return path() + QStringLiteral("data/qmzt.db"); }

void TestInstall::exec(const QString& sql, const QVariantList& params) const
{
    Connection c;
    c.setDatabase(bankPath(), Settings::bankPassword());
    Query q(c);
    q.setSql(sql, params);
    q.execute();
}

QStringList TestInstall::column(const QString& sql, const QVariantList& params) const
{
    Connection c;
    c.setDatabase(bankPath(), Settings::bankPassword());
    Query q(c);
    q.setSql(sql, params);
    q.activate();
    QStringList out;
    while (!q.eof()) {
        out << q.fieldTextAt(0);
        q.next();
    }
    return out;
}

// No row and an empty first column both give an empty string; use column() to tell them apart.
QString TestInstall::value(const QString& sql, const QVariantList& params) const
{
    const QStringList all = column(sql, params);
    return all.isEmpty() ? QString() : all.first();
}

namespace {
// The task definition of the lowest question number of the staged installation.
QString firstShippedTask()
{
    const QDir qmti(TestPaths::stage() + QStringLiteral("/qmti"));
    int lowest = 0;
    for (const QString& name : qmti.entryList({QStringLiteral("Internet*")}, QDir::Dirs)) {
        bool ok = false;
        // "Internet" has 8 letters, so "Internet12" gives 12, and a name without a number fails
        // the conversion. Comparing as numbers puts 9 before 10, which sorting by name would not.
        const int th = name.mid(8).toInt(&ok);
        if (ok && th > 0 && (lowest == 0 || th < lowest) && QFile::exists(qmti.filePath(name + QStringLiteral("/task.ini"))))
            lowest = th;
    }
    // With no usable folder, lowest is still 0 and the path names Internet0.
    return qmti.filePath(QStringLiteral("Internet%1/task.ini").arg(lowest));
}
}  // namespace

void TestInstall::linkQuestionPrograms(const QStringList& ths) const
{
    QStringList numbers = ths;
    if (numbers.isEmpty()) {
        Connection c;
        c.setDatabase(bankPath(), Settings::bankPassword());
        Query q(c);
        q.setSql(QStringLiteral("select * from sbsti order by id"));
        q.activate();
        while (!q.eof()) {
            numbers << q.fieldText(QStringLiteral("th")).trimmed();
            q.next();
        }
    }
    // Resolved to an absolute path without links, because the new links sit in the temporary
    // folder.
    const QString target = QFileInfo(TestPaths::questionProgram()).canonicalFilePath();
    for (const QString& th : numbers) {
        const QString dir = path() + QStringLiteral("qmti/Internet") + th;
        QDir().mkpath(dir);
        QFile::link(target, dir + QStringLiteral("/qm"));
        // The shipped task definition, where there is one; tests may write their own.
        // A fixture's number without one gets the first shipped task, so that the
        // program still shows a real simulation.
        const QString shipped = TestPaths::stage() + QStringLiteral("/qmti/Internet") + th + QStringLiteral("/task.ini");
        // QFile::copy leaves an existing file alone, so a task.ini written before this call stays.
        QFile::copy(QFile::exists(shipped) ? shipped : firstShippedTask(), dir + QStringLiteral("/task.ini"));
    }
}
