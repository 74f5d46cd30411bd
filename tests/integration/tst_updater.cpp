// The updater app_upd on a small installation published with the release
// helper to a local server: an update applied whole, refusals that leave the
// old installation as it was, and a run killed halfway.
#include "common/LocalHttpServer.h"
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "platform/SingleInstance.h"

#include <QDir>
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
}  // namespace

class TestUpdater : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LocalHttpServer> m_server;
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
                                              : ("[Update]\nBaseAddress=" + m_server->address().toUtf8()
                                                 + "\nTimeoutSeconds=3\n"));
        if (newVersion) {
            put(root + "/images/b.png", "new b");
            put(root + "/sound/新的.wav", "new sound");
            QDir().mkpath(root + "/qmti/Internet102");
            QVERIFY(QFile::link("../qm", root + "/qmti/Internet102/qm"));
        }
    }

    void publish(const QString& date)
    {
        QProcess helper;
        helper.start("bash", {ORVANTA_SOURCE_DIR "/tools/publish-update.sh", "--install", at("new"), "--out", at("pub"),
                              "--for", "unknown", "--for", "1.0.0.1", "--date", date, "--banben", "V2 二〇二七"});
        QVERIFY(helper.waitForFinished(60000));
        QVERIFY2(helper.exitCode() == 0, helper.readAllStandardError().constData());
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

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_server = std::make_unique<LocalHttpServer>();
        m_server->setRoot(at("pub"));
        m_inst = at("inst");
        m_started = at("started.txt");
        makeInstallation(at("inst"), false);
        makeInstallation(at("new"), true);
        publish("2027-02-01");
    }
    void cleanup()
    {
        m_server.reset();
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
                 QStringList({"inst", "new", "pub", "started.txt"}));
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
        QTest::newRow("path outside") << "unknown/files.txt"
                                      << "F\t" + sha256("x") + "\t1\t644\t../evil\n" << "升级文件清单有误";
        QTest::newRow("link outside") << "unknown/files.txt" << QByteArray("L\t../../../etc\tqmti/x\n") << "升级文件清单有误";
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
        int exitCode = 0;
        const QString out = runUpdater(&exitCode);
        QCOMPARE(exitCode, 1);
        QVERIFY2(out.contains(message) && out.contains("原有版本可以继续使用"), qPrintable(out));
        QCOMPARE(snapshot(m_inst), before);
        QVERIFY(!QFileInfo::exists(at(".inst.update")));
        QTRY_COMPARE(read(m_started), QByteArray("v1\n"));
        QVERIFY(!QFileInfo::exists(at("evil")));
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
