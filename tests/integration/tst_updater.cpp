// The updater app_upd on a small installation published with the release
// helper to a local server (loopback only) and signed with a throwaway key
// made for the run: an update applied whole; refusals that leave the old
// installation byte for byte as it was (missing or wrong signatures, files
// that differ from their signed sums, hostile file lists, redirects to
// another host, a server that drips, a manifest without its date); a shared
// installation left to the package manager; and a run killed halfway.
#include "common/LocalHttpServer.h"
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "platform/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
using Snapshot = QMap<QString, QByteArray>;   // path -> contents, or "-> target" for links

void put(const QString& path, const QByteArray& content, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther);
}

Snapshot snapshot(const QString& folder)
{
    Snapshot s;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        const QString rel = QDir(folder).relativeFilePath(fi.filePath());
        if (fi.isSymLink()) {
            s[rel] = "-> " + QFile::symLinkTarget(fi.filePath()).toUtf8();
        } else if (fi.isFile()) {
            QFile f(fi.filePath());
            f.open(QIODevice::ReadOnly);
            s[rel] = f.readAll() + (fi.isExecutable() ? " [x]" : "");
        } else {
            s[rel] = "dir";
        }
    }
    return s;
}

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

QByteArray sha256(const QByteArray& data) { return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex(); }

QByteArray run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return "FAILED: " + p.readAllStandardError();
    return p.readAllStandardOutput();
}

// A minisign key pair made for this run; the private half never leaves the
// temporary folder.
struct KeyPair {
    QString secret;
    QByteArray publicKey;   // the base64 line
};

KeyPair makeKey(const QString& folder, const QString& name)
{
    KeyPair k{folder + "/" + name + ".key", {}};
    const QString pub = folder + "/" + name + ".pub";
    const QByteArray out = run("minisign", {"-G", "-W", "-f", "-p", pub, "-s", k.secret});
    if (out.startsWith("FAILED"))
        qWarning("minisign: %s", out.constData());
    k.publicKey = read(pub).split('\n').value(1).trimmed();
    return k;
}

const QByteArray kSignedDate = "2027-02-01";
}  // namespace

class TestUpdater : public QObject {
    Q_OBJECT
    QTemporaryDir m_keys;
    KeyPair m_maker, m_other;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<LocalHttpServer> m_elsewhere;   // another host, for redirects
    QString m_inst, m_started;

    QString at(const QString& rel) const { return m_dir->filePath(rel); }

    // The trainer stand-in writes which version it is when started.
    QByteArray trainer(const char* version) const
    {
        return "#!/bin/sh\necho " + QByteArray(version) + " > '" + m_started.toUtf8() + "'\n";
    }

    void makeInstallation(const QString& root, bool newVersion)
    {
        put(root + "/orvanta", trainer(newVersion ? "v2" : "v1"), true);
        QVERIFY(QFile::copy(TestPaths::stage() + "/app_upd", root + "/app_upd"));
        put(root + "/images/a.png", newVersion ? "new a" : "old a");
        put(root + "/images/same.png", "same");
        put(root + "/qmti/qm", newVersion ? "qm v2" : "qm v1", true);
        QDir().mkpath(root + "/qmti/Internet101");
        QVERIFY(QFile::link("../qm", root + "/qmti/Internet101/qm"));
        put(root + "/data/qmzt.db", newVersion ? "shipped empty bank" : "learner results");
        put(root + "/predate.ini", "[File1]\nDate=2027-01-01\nbanben=V1\n");
        put(root + "/orvanta.ini", newVersion ? "[Update]\nBaseAddress=http://elsewhere.invalid/\n"
                                              : settings(3, 3600, true));
        if (newVersion) {
            put(root + "/images/b.png", "new b");
            put(root + "/sound/新的.wav", "new sound");
            QDir().mkpath(root + "/qmti/Internet102");
            QVERIFY(QFile::link("../qm", root + "/qmti/Internet102/qm"));
        }
    }

    // The old installation's settings: the server, the pause and whole-run
    // limits, the maker's public key, portable or shared.
    QByteArray settings(int pauseSeconds, int overallSeconds, bool portable) const
    {
        return "[Update]\nBaseAddress=" + m_server->address().toUtf8() + "\nTimeoutSeconds="
            + QByteArray::number(pauseSeconds) + "\nOverallTimeoutSeconds=" + QByteArray::number(overallSeconds)
            + "\nPublicKey=" + m_maker.publicKey + "\n[Install]\nPortable=" + (portable ? "1" : "0") + "\n";
    }

    void publish(const QString& date, const KeyPair* key = nullptr, const QString& from = {}, const QString& to = {})
    {
        QProcess helper;
        helper.start("bash", {ORVANTA_SOURCE_DIR "/tools/publish-update.sh", "--install", from.isEmpty() ? at("new") : from,
                              "--out", to.isEmpty() ? at("pub") : to,
                              "--for", "unknown", "--for", "1.0.0.1", "--date", date, "--banben", "V2 二〇二七",
                              "--key", (key ? key : &m_maker)->secret});
        QVERIFY(helper.waitForFinished(60000));
        QVERIFY2(helper.exitCode() == 0, helper.readAllStandardError().constData());
    }

    // A file list as the server offers it, with its signature by key; the
    // trusted comment names the release date as the release helper writes it.
    void serveList(const QByteArray& list, const KeyPair& key, const QByteArray& date = kSignedDate)
    {
        const QString file = at("list.txt");
        put(file, list);
        QFile::remove(file + ".minisig");
        const QByteArray out = run("minisign", {"-S", "-s", key.secret, "-m", file, "-x", file + ".minisig", "-t",
                                                "orvanta-update Date=" + date});
        QVERIFY2(!out.startsWith("FAILED"), out.constData());
        m_server->setBody("unknown/files.txt", list);
        m_server->setBody("unknown/files.txt.minisig", read(file + ".minisig"));
    }
    QByteArray publishedList() const { return read(at("pub/unknown/files.txt")); }
    static QByteArray fileLine(const QByteArray& content, const QByteArray& path, const char* mode = "644")
    {
        return "F\t" + sha256(content) + "\t" + QByteArray::number(content.size()) + "\t" + mode + "\t" + path + "\n";
    }

    // Runs the updater to its end; its report on standard output.
    QString runUpdater(int* exitCode)
    {
        QProcess p;
        p.start(m_inst + "/app_upd", {"--unattended"});
        const bool ended = p.waitForStarted() && waitFor(p);
        *exitCode = ended ? p.exitCode() : -1;
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The server lives in this process: wait on the event loop, not blocking.
    static bool waitFor(QProcess& p, int ms = 60000)
    {
        QSignalSpy done(&p, &QProcess::finished);
        return p.state() == QProcess::NotRunning || done.wait(ms);
    }

    // The old installation exactly as it was, its old trainer started again.
    void refusedAndUntouched(const Snapshot& before, const QString& message, int expectedExit = 1)
    {
        int exitCode = 0;
        const QString out = runUpdater(&exitCode);
        QCOMPARE(exitCode, expectedExit);
        QVERIFY2(out.contains(message), qPrintable(out));
        if (expectedExit != 0)
            QVERIFY2(out.contains("原有版本可以继续使用"), qPrintable(out));
        QCOMPARE(snapshot(m_inst), before);
        QVERIFY(!QFileInfo::exists(at(".inst.update")));
        QTRY_COMPARE(read(m_started), QByteArray("v1\n"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable("minisign").isEmpty(), "minisign is needed (tools/setup.sh installs it)");
        m_maker = makeKey(m_keys.path(), "maker");
        m_other = makeKey(m_keys.path(), "other");
        QVERIFY(!m_maker.publicKey.isEmpty() && !m_other.publicKey.isEmpty());
        // The new version published once; each case starts from a copy.
        m_started = m_keys.filePath("started.txt");
        makeInstallation(m_keys.filePath("new"), true);
        publish("2027-02-01", &m_maker, m_keys.filePath("new"), m_keys.filePath("pub"));
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_server = std::make_unique<LocalHttpServer>();
        m_elsewhere = std::make_unique<LocalHttpServer>();
        m_elsewhere->setRoot(at("pub"));
        m_server->setRoot(at("pub"));
        m_inst = at("inst");
        QFile::remove(m_started);
        makeInstallation(at("inst"), false);
        makeInstallation(at("new"), true);
        QVERIFY(run("cp", {"-a", m_keys.filePath("pub"), at("pub")}) == "");
    }
    void cleanup()
    {
        m_server.reset();
        m_elsewhere.reset();
        m_dir.reset();
    }

    void releaseHelperListsTheInstallation()
    {
        const QByteArray list = read(at("pub/unknown/files.txt"));
        QVERIFY(list.contains("F\t" + sha256("new a") + "\t5\t644\timages/a.png\n"));
        QVERIFY(list.contains("\t755\torvanta\n"));
        QVERIFY(list.contains("L\t../qm\tqmti/Internet102/qm\n"));
        QVERIFY(list.contains("sound/新的.wav"));
        for (const char* kept : {"data/qmzt.db", "orvanta.ini", "predate.ini"})
            QVERIFY2(!list.contains(QByteArray("\t") + kept + "\n"), kept);
        QCOMPARE(read(at("pub/unknown/files/images/b.png")), QByteArray("new b"));
        QCOMPARE(read(at("pub/1.0.0.1/files.txt")), list);
        QVERIFY(read(at("pub/unknown/tmp.txt")).contains("Date=2027-02-01"));
        // Signed with the maker's key; the trusted comment names the release.
        const QByteArray check = run("minisign", {"-V", "-P", m_maker.publicKey, "-m", at("pub/unknown/files.txt"),
                                                  "-x", at("pub/unknown/files.txt.minisig")});
        QVERIFY2(check.contains("orvanta-update Date=2027-02-01"), check.constData());
        QCOMPARE(read(at("pub/1.0.0.1/files.txt.minisig")), read(at("pub/unknown/files.txt.minisig")));
    }

    // Waits for the trainer's lock, then brings the installation to the new
    // version whole and starts the new trainer.
    void appliesUpdate()
    {
        QLockFile trainerLock(SingleInstance::lockFilePath());
        QVERIFY(trainerLock.tryLock(0));
        QProcess p;
        p.start(m_inst + "/app_upd", {"--unattended"});
        QVERIFY(p.waitForStarted());
        QByteArray out;
        QTRY_VERIFY_WITH_TIMEOUT((out += p.readAllStandardOutput()).contains("正在等待 Orvanta 退出"), 10000);
        QVERIFY(m_server->requests.isEmpty());
        trainerLock.unlock();
        QVERIFY(waitFor(p));
        out += p.readAllStandardOutput();
        QVERIFY2(p.exitCode() == 0, out.constData());

        QTRY_COMPARE(read(m_started), QByteArray("v2\n"));
        const Snapshot s = snapshot(m_inst);
        QCOMPARE(s["images/a.png"], QByteArray("new a"));
        QCOMPARE(s["images/b.png"], QByteArray("new b"));
        QCOMPARE(s["images/same.png"], QByteArray("same"));
        QCOMPARE(s["sound/新的.wav"], QByteArray("new sound"));
        QCOMPARE(s["qmti/qm"], QByteArray("qm v2 [x]"));
        QCOMPARE(s["orvanta"], trainer("v2") + " [x]");
        QCOMPARE(s["qmti/Internet102/qm"].left(3), QByteArray("-> "));
        QCOMPARE(s["data/qmzt.db"], QByteArray("learner results"));
        QVERIFY(s["orvanta.ini"].contains(m_server->address().toUtf8()));
        QVERIFY(read(m_inst + "/predate.ini").contains("Date=2027-02-01"));
        QVERIFY(read(m_inst + "/predate.ini").contains("banben=V2 二〇二七"));
        // Only what changed was fetched; nothing of the work is left behind.
        QVERIFY(!m_server->requests.contains("unknown/files/images/same.png"));
        QVERIFY(!m_server->requests.contains("unknown/files/app_upd"));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({"inst", "new", "pub"}));
        QVERIFY(m_elsewhere->requests.isEmpty());
    }

    // Every refusal: a clear message, the old installation exactly as it was,
    // and the old trainer started again.
    void refusals_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");   // "404" for a missing file
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong sum") << "unknown/files/images/b.png" << QByteArray("bad b") << "升级文件校验失败：images/b.png";
        QTest::newRow("too long") << "unknown/files/images/b.png" << QByteArray("new b and more") << "升级文件校验失败";
        QTest::newRow("missing file") << "unknown/files/images/b.png" << QByteArray("404") << "下载升级文件失败：images/b.png";
        QTest::newRow("no manifest") << "unknown/tmp.txt" << QByteArray("404") << "无法读取升级信息";
        QTest::newRow("no file list") << "unknown/files.txt" << QByteArray("404") << "无法读取升级文件清单";
        QTest::newRow("no signature") << "unknown/files.txt.minisig" << QByteArray("404") << "无法读取升级文件清单的签名";
        QTest::newRow("damaged signature") << "unknown/files.txt.minisig" << QByteArray("untrusted comment: x\nRWQ=\n")
                                           << "升级文件清单的签名不正确";
        QTest::newRow("captive portal for the list")
            << "unknown/files.txt" << QByteArray("<html><body>请先登录校园网</body></html>") << "升级文件清单的签名不正确";
    }
    void refusals()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        const Snapshot before = snapshot(m_inst);
        if (body == "404")
            m_server->setStatus(path, 404);
        else
            m_server->setBody(path, body);
        refusedAndUntouched(before, message);
    }

    // Only a list signed with the maker's key, for this release, is read; a
    // trainer replaced by a script is never installed, let alone started.
    void signatures_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::newRow("signed with another key") << "other key" << "升级文件清单的签名不正确";
        QTest::newRow("list changed after signing") << "list changed" << "升级文件清单的签名不正确";
        QTest::newRow("trusted comment changed") << "comment changed" << "升级文件清单的签名不正确";
        QTest::newRow("signed list of an older release") << "older release" << "日期不符";
        QTest::newRow("trainer replaced by a script") << "script" << "升级文件校验失败：orvanta";
        QTest::newRow("script with a list signed by another key") << "script resigned" << "升级文件清单的签名不正确";
    }
    void signatures()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        const QByteArray script = "#!/bin/sh\necho pwned > '" + at("pwned").toUtf8() + "'\n";
        if (change == "other key") {
            publish("2027-02-01", &m_other);
        } else if (change == "list changed") {
            put(at("pub/unknown/files.txt"), publishedList() + fileLine("x", "images/extra.png"));
        } else if (change == "comment changed") {
            QByteArray sig = read(at("pub/unknown/files.txt.minisig"));
            sig.replace("Date=2027-02-01", "Date=2027-02-02");
            put(at("pub/unknown/files.txt.minisig"), sig);
            m_server->setBody("unknown/tmp.txt", "[File1]\nDate=2027-02-02\nbanben=V2\n");
        } else if (change == "older release") {
            serveList(publishedList(), m_maker, "2027-01-15");
        } else {
            put(at("pub/unknown/files/orvanta"), script, true);
            if (change == "script resigned") {
                QByteArray list = publishedList();
                const QByteArray old = fileLine(trainer("v2"), "orvanta", "755");
                QVERIFY(list.contains(old));
                list.replace(old, fileLine(script, "orvanta", "755"));
                serveList(list, m_other);
            }
        }
        refusedAndUntouched(snapshot(m_inst), message);
        QVERIFY(!QFileInfo::exists(at("pwned")));
    }

    // However the signed list is written, no path of the new installation is
    // reached through a link, a link points only at a file of the list, and
    // the learner's bank and the local records are never replaced.
    void hostileLists_data()
    {
        QTest::addColumn<QByteArray>("extra");   // lines added to the published list
        QTest::addColumn<QString>("plantedLink");   // "link -> target" made in the old installation first
        QTest::addColumn<QString>("message");
        const QByteArray bank = fileLine("evil bank", "data/qmzt.db");
        QTest::newRow("path outside") << fileLine("x", "../evil") << "" << "升级文件清单有误（第";
        QTest::newRow("link outside") << QByteArray("L\t../../../etc\tqmti/x\n") << "" << "指向安装文件夹以外";
        QTest::newRow("link to a folder") << QByteArray("L\tdata\tdatalink\n") << "" << "不是清单中的文件";
        QTest::newRow("link to a link") << QByteArray("L\tInternet102/qm\tqmti/x\n") << "" << "不是清单中的文件";
        QTest::newRow("link to a missing file") << QByteArray("L\tnothing.png\timages/x.png\n") << "" << "不是清单中的文件";
        QTest::newRow("file below a link of the list")
            << "L\t../images/a.png\tqmti/alink\n" + fileLine("evil", "qmti/alink/evil") << "" << "位于链接或文件";
        QTest::newRow("bank") << bank << "" << "属于本机";
        QTest::newRow("bank's log") << fileLine("evil", "data/qmzt.db-wal") << "" << "属于本机";
        QTest::newRow("settings") << fileLine("[Update]\nPublicKey=x\n", "orvanta.ini") << "" << "属于本机";
        QTest::newRow("manifest") << fileLine("x", "tmp.ini") << "" << "属于本机";
        QTest::newRow("version record") << fileLine("x", "predate.ini") << "" << "属于本机";
        QTest::newRow("link at the bank") << QByteArray("L\t../images/a.png\tdata/qmzt.db\n") << "" << "属于本机";
        QTest::newRow("file for the bank's folder") << fileLine("x", "data") << "" << "属于本机";
        QTest::newRow("twice") << fileLine("x", "images/a.png") << "" << "出现了两次";
        QTest::newRow("bank through a folder link of the old installation")
            << fileLine("evil bank", "shortcut/qmzt.db") << "shortcut -> data" << "无法安装新版本：shortcut/qmzt.db";
        QTest::newRow("file through a link of the old installation to outside")
            << fileLine("evil", "outside/evil") << "outside -> ../elsewhere" << "无法安装新版本：outside/evil";
    }
    void hostileLists()
    {
        QFETCH(QByteArray, extra);
        QFETCH(QString, plantedLink);
        QFETCH(QString, message);
        if (!plantedLink.isEmpty()) {
            const QStringList link = plantedLink.split(" -> ");
            QVERIFY(QFile::link(link.at(1), m_inst + "/" + link.at(0)));
            QDir().mkpath(at("elsewhere"));
        }
        // The files the lines name are on the server, with their right sums.
        for (const QByteArray& line : extra.split('\n')) {
            const QList<QByteArray> f = line.split('\t');
            if (f.value(0) == "F" && !f.value(4).contains(".."))
                put(at("pub/unknown/files/") + QString::fromUtf8(f.value(4)),
                    f.value(1) == sha256("evil bank") ? "evil bank" : f.value(1) == sha256("evil") ? "evil" : "x");
        }
        put(at("pub/unknown/files/orvanta.ini"), "[Update]\nPublicKey=x\n");
        serveList(publishedList() + extra, m_maker);
        refusedAndUntouched(snapshot(m_inst), message);
        QCOMPARE(read(m_inst + "/data/qmzt.db"), QByteArray("learner results"));
        QVERIFY(QDir(at("elsewhere")).isEmpty());
        QVERIFY(!QFileInfo::exists(at("evil")));
    }

    // A manifest counts only with its release date written yyyy-mm-dd: a
    // login page of the network, random bytes or a date written otherwise
    // offer no update, and nothing more is asked of the server.
    void manifestWithoutDate_data()
    {
        QTest::addColumn<QByteArray>("manifest");
        QByteArray noise;
        for (int i = 0; i < 4096; ++i)
            noise += char((i * 7919 + 13) % 256);
        QTest::newRow("random bytes") << noise;
        QTest::newRow("captive portal")
            << QByteArray("<!DOCTYPE html><html><head><title>登录</title></head><body><form>用户名</form></body></html>");
        QTest::newRow("no date") << QByteArray("[File1]\nbanben=V9\n");
        QTest::newRow("one-digit month") << QByteArray("[File1]\nDate=2027-2-01\nbanben=V9\n");
        QTest::newRow("no such day") << QByteArray("[File1]\nDate=2027-02-30\nbanben=V9\n");
        QTest::newRow("date and more") << QByteArray("[File1]\nDate=2099-01-01 <b>x</b>\nbanben=V9\n");
    }
    void manifestWithoutDate()
    {
        QFETCH(QByteArray, manifest);
        m_server->setBody("unknown/tmp.txt", manifest);
        refusedAndUntouched(snapshot(m_inst), "服务器上没有可用的升级", 0);
        QCOMPARE(m_server->requests, QStringList{"unknown/tmp.txt"});
    }

    // The version text is kept as the plain text it is.
    void versionTextIsPlain()
    {
        m_server->setBody("unknown/tmp.txt", "[File1]\nDate=2027-02-01\nbanben=<b>V2</b><img src=x>\n");
        int exitCode = 1;
        const QString out = runUpdater(&exitCode);
        QVERIFY2(exitCode == 0, qPrintable(out));
        QVERIFY(out.contains("新版本：<b>V2</b><img src=x>"));
        QVERIFY(read(m_inst + "/predate.ini").contains("banben=<b>V2</b><img src=x>"));
    }

    // Redirects to another host are not followed, for the manifest and for files.
    void redirectsToAnotherHost_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("manifest") << "unknown/tmp.txt" << "无法读取升级信息";
        QTest::newRow("file list") << "unknown/files.txt" << "无法读取升级文件清单";
        QTest::newRow("file") << "unknown/files/images/b.png" << "下载升级文件失败：images/b.png";
    }
    void redirectsToAnotherHost()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        const QString elsewhere = m_elsewhere->address().replace("127.0.0.1", "localhost");
        m_server->setRedirect(path, elsewhere + path);
        refusedAndUntouched(snapshot(m_inst), message);
        QVERIFY(m_server->requests.contains(path));
        QCOMPARE(m_elsewhere->requests, QStringList());
    }

    // A file that comes a byte a second never pauses long enough for the
    // pause limit; the whole run's limit ends it.
    void overallTimeLimit()
    {
        put(m_inst + "/orvanta.ini", settings(2, 3, true));
        m_server->setDripping("unknown/files/images/b.png", "new b", 1000);
        QElapsedTimer clock;
        clock.start();
        refusedAndUntouched(snapshot(m_inst), "升级用时超过了 3 秒的限制");
        QVERIFY(clock.elapsed() < 30000);
    }

    // A shared installation is the package manager's: the updater changes
    // nothing, asks nothing of the server and starts no trainer.
    void sharedInstallation()
    {
        put(m_inst + "/orvanta.ini", settings(3, 3600, false));
        const Snapshot before = snapshot(m_inst);
        int exitCode = 0;
        const QString out = runUpdater(&exitCode);
        QCOMPARE(exitCode, 1);
        QVERIFY2(out.contains("由管理员通过软件包"), qPrintable(out));
        QCOMPARE(snapshot(m_inst), before);
        QVERIFY(m_server->requests.isEmpty());
        QVERIFY2(!out.contains("正在启动 Orvanta"), qPrintable(out));
    }

    void upToDate()
    {
        publish("2027-01-01");
        const Snapshot before = snapshot(m_inst);
        int exitCode = 1;
        QVERIFY(runUpdater(&exitCode).contains("已经是最新版本!"));
        QCOMPARE(exitCode, 0);
        QCOMPARE(snapshot(m_inst), before);
        QTRY_COMPARE(read(m_started), QByteArray("v1\n"));
    }

    // Killed while it downloads: the installation is the old one, whole; the
    // next run clears what was left and completes.
    void killedHalfway()
    {
        const Snapshot before = snapshot(m_inst);
        m_server->setStalled("unknown/files/images/b.png");
        QProcess p;
        p.start(m_inst + "/app_upd", {"--unattended"});
        QVERIFY(p.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_server->requests.contains("unknown/files/images/b.png"), 20000);
        QVERIFY(m_server->requests.contains("unknown/files/images/a.png"));   // one file already fetched
        p.kill();
        QVERIFY(waitFor(p));
        QCOMPARE(snapshot(m_inst), before);
        QVERIFY(QFileInfo::exists(at(".inst.update")));

        m_server->setStalled("unknown/files/images/b.png", false);
        int exitCode = 1;
        const QString out = runUpdater(&exitCode);
        QVERIFY2(exitCode == 0, qPrintable(out));
        QCOMPARE(read(m_inst + "/images/b.png"), QByteArray("new b"));
        QCOMPARE(read(m_inst + "/data/qmzt.db"), QByteArray("learner results"));
        QVERIFY(!QFileInfo::exists(at(".inst.update")));
        QTRY_COMPARE(read(m_started), QByteArray("v2\n"));
    }
};

ORVANTA_TEST_MAIN(TestUpdater)
#include "tst_updater.moc"
