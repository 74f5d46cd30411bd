// Start-up: the pass that clears stale window ids, what an unreadable bank
// does to it, a second copy of the trainer (and a lock that cannot be
// written), Alt+F4 taken for the desktop, and the session-bus address when no
// bus can come.
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "bank/Settings.h"
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "platform/IniFile.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {
QString xdotool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The trainer copied into a test installation, so that it finds that bank.
QString installedTrainer(const TestInstall& install)
{
    const QString exe = install.path() + QStringLiteral("orvanta");
    if (!QFile::copy(TestPaths::stage() + QStringLiteral("/orvanta"), exe))
        return {};
    QFile::setPermissions(exe, QFile::permissions(exe) | QFile::ExeOwner);
    return exe;
}

// Starts the installed trainer with its temporary folder, where the lock lives, at tmpDir.
void startTrainer(QProcess& process, const QString& exe, const QString& tmpDir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), tmpDir);
    process.setProcessEnvironment(env);
    process.start(exe, {});
}

const QStringList kTrainerWindow{QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                 QStringLiteral("^Orvanta$")};

int visibleChildren(QWidget* panel)
{
    int n = 0;
    for (QObject* o : panel->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible())
            ++n;
    return n;
}
}  // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Forms::destroyAll(); }

    void clearsStaleWindowIds()
    {
        TestInstall install({QStringLiteral("small.sql")});
        QVERIFY(install.value(QStringLiteral("select count(*) from sbsti where jc<>''")).toInt() > 0);
        Forms::createAll();
        Forms::main->show();
        QVERIFY(QTest::qWaitForWindowExposed(Forms::main));
        QCOMPARE(install.value(QStringLiteral("select count(*) from sbsti where jc<>''")), QStringLiteral("0"));
        QCOMPARE(Forms::main->anniu, 3);
        QCOMPARE(visibleChildren(Forms::main->Panel3), 1);
    }

    // Any error in the pass ends it silently and no module is opened. A bank
    // that cannot be opened fails every form that opens it as it is created:
    // the learner is told once.
    void passErrorSkipsGuidedPractice_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("bankProblem");
        QTest::addColumn<int>("errorBoxes");
        QTest::addColumn<QString>("boxSays");
        QTest::newRow("bank without jc") << "no_jc.sql" << "" << 0 << "";
        QTest::newRow("wrong password") << "small.sql" << "password" << 1 << "无法打开题库（密码错误或文件已损坏）";
        QTest::newRow("bank missing") << "small.sql" << "missing" << 1 << "找不到题库文件";
    }
    void passErrorSkipsGuidedPractice()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, bankProblem);
        QFETCH(int, errorBoxes);
        QFETCH(QString, boxSays);
        TestInstall install({fixture});
        if (bankProblem == QStringLiteral("password"))
            IniFile(Settings::filePath()).writeString(QStringLiteral("Bank"), QStringLiteral("Password"), QStringLiteral("not-the-password"));
        if (bankProblem == QStringLiteral("missing"))
            QVERIFY(QFile::remove(install.bankPath()));
        MessageBox::clearShown();
        Forms::createAll();
        Forms::main->show();
        QVERIFY(QTest::qWaitForWindowExposed(Forms::main));
        QTest::qWait(50);
        QCOMPARE(Forms::main->anniu, 0);
        QVERIFY(!Forms::main->sbsjx);
        QCOMPARE(visibleChildren(Forms::main->Panel3), 0);
        QCOMPARE(MessageBox::shown().size(), errorBoxes);
        for (const QString& text : MessageBox::shown()) {
            QVERIFY2(text.contains(boxSays), qPrintable(text));
            QVERIFY(!text.contains(QStringLiteral("not-the-password")));
        }
    }

    void secondCopyEndsSilently()
    {
        TestInstall install({QStringLiteral("small.sql")});
        const QString exe = installedTrainer(install);
        QVERIFY(!exe.isEmpty());
        QTemporaryDir lockDir;

        QProcess first;
        startTrainer(first, exe, lockDir.path());
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!xdotool(kTrainerWindow).isEmpty(), 20000);
        const int windows = xdotool(kTrainerWindow).split(QLatin1Char('\n')).size();

        QProcess second;
        startTrainer(second, exe, lockDir.path());
        QVERIFY(second.waitForFinished(15000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(xdotool(kTrainerWindow).split(QLatin1Char('\n')).size(), windows);
        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        first.waitForFinished();
        // Its workers start before the application object: the interface
        // thread must still be the toolkit's main thread.
        for (QProcess* copy : {&first, &second})
            QVERIFY2(!copy->readAllStandardError().contains("not created in the main() thread"), "a worker became the main thread");

        // A copy that ended without cleaning up leaves its lock behind: the
        // next start recognises it as stale and runs.
        QTRY_VERIFY_WITH_TIMEOUT(xdotool(kTrainerWindow).isEmpty(), 10000);
        QProcess next;
        startTrainer(next, exe, lockDir.path());
        QVERIFY(next.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!xdotool(kTrainerWindow).isEmpty(), 20000);
        QCOMPARE(next.state(), QProcess::Running);
        next.kill();
        next.waitForFinished();
    }

    // A temporary folder where no lock file can be written says nothing of
    // other copies: the trainer starts all the same.
    void startsWhereNoLockCanBeWritten()
    {
        TestInstall install({QStringLiteral("small.sql")});
        const QString exe = installedTrainer(install);
        QVERIFY(!exe.isEmpty());
        QTemporaryDir dir;
        QFile notAFolder(dir.filePath(QStringLiteral("not-a-folder")));
        QVERIFY(notAFolder.open(QIODevice::WriteOnly));
        notAFolder.close();
        QProcess trainer;
        startTrainer(trainer, exe, notAFolder.fileName());
        QVERIFY(trainer.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!xdotool(kTrainerWindow).isEmpty() || trainer.state() != QProcess::Running, 20000);
        QCOMPARE(trainer.state(), QProcess::Running);
        trainer.kill();
        trainer.waitForFinished();
        QTRY_VERIFY_WITH_TIMEOUT(xdotool(kTrainerWindow).isEmpty(), 10000);
    }

    void futileBusLaunch_data()
    {
        QTest::addColumn<QByteArray>("address");   // empty: not set
        QTest::addColumn<bool>("userBus");           // the user's bus socket exists
        QTest::addColumn<bool>("launcher");          // dbus-launch is on the path
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("nothing there") << QByteArray() << false << false << QByteArray("disabled:");
        QTest::newRow("address given") << QByteArray("unix:path=/run/x") << false << false << QByteArray("unix:path=/run/x");
        QTest::newRow("user bus") << QByteArray() << true << false << QByteArray();
        QTest::newRow("launcher") << QByteArray() << false << true << QByteArray();
    }
    void futileBusLaunch()
    {
        QFETCH(QByteArray, address);
        QFETCH(bool, userBus);
        QFETCH(bool, launcher);
        QFETCH(QByteArray, expected);
        if (expected == "disabled:" && QFile::exists(QStringLiteral("/usr/bin/dbus-launch")))
            QSKIP("dbus-launch is installed here: a bus can always be started");
        const char* names[] = {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "PATH"};
        QList<QByteArray> saved;
        for (const char* n : names)
            saved << qgetenv(n);
        const auto restore = qScopeGuard([&] {
            for (int i = 0; i < 3; ++i)
                saved[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
        });

        QTemporaryDir runtime, bin;
        if (userBus)
            QVERIFY(QFile(runtime.filePath(QStringLiteral("bus"))).open(QIODevice::WriteOnly));
        if (launcher) {
            QFile tool(bin.filePath(QStringLiteral("dbus-launch")));
            QVERIFY(tool.open(QIODevice::WriteOnly));
            tool.write("#!/bin/sh\nexit 1\n");
            tool.close();
            tool.setPermissions(tool.permissions() | QFile::ExeOwner);
        }
        address.isEmpty() ? qunsetenv(names[0]) : qputenv(names[0], address);
        qputenv(names[1], QFile::encodeName(runtime.path()));
        qputenv(names[2], QFile::encodeName(bin.path()));

        platform::avoidFutileBusLaunch();
        QCOMPARE(qgetenv(names[0]), expected);
    }

#if defined(__GLIBC__) && defined(Q_OS_LINUX)
    // The start's heap reserve: what the interface thread allocates and writes
    // meanwhile comes from pages already mapped and keeps what is written to
    // it; once settled the allocator is back to its usual rules (the heap's
    // unused end given back, and with it a large block once freed).
    void heapReserveDuringStart()
    {
        const auto faultsOfThisThread = [] {
            rusage usage{};
            getrusage(RUSAGE_THREAD, &usage);
            return usage.ru_minflt;
        };
        platform::prepareHeapAhead();
        QTest::qWait(100);   // the worker has long mapped the reserve
        const long before = faultsOfThisThread();
        std::vector<std::vector<unsigned char>> blocks;
        for (int i = 0; i < 400; ++i)
            blocks.emplace_back(std::size_t(4096 + 7 * i), static_cast<unsigned char>(i + 1));
        const long faults = faultsOfThisThread() - before;
        QVERIFY2(faults < 40, qPrintable(QStringLiteral("%1 page faults for 1.6 MB").arg(faults)));
        for (int i = 0; i < 400; ++i)
            QVERIFY(std::all_of(blocks[i].begin(), blocks[i].end(),
                                [i](unsigned char b) { return b == static_cast<unsigned char>(i + 1); }));
        blocks.clear();
        // Nothing is given back during the start, however much is freed at
        // the heap's end: the worker may still be reading the reserve.
        std::vector<void*> freed;
        for (int i = 0; i < 6; ++i)
            freed.push_back(std::malloc(3 * 1024 * 1024));
        for (void* block : freed)
            std::free(block);
        QVERIFY2(mallinfo2().keepcost >= 16 * 1024 * 1024, "the freed blocks stay at the heap's end");

        platform::settleHeapAfterStart();
        QVERIFY2(mallinfo2().keepcost < 1024 * 1024, "the heap's unused end was given back");
        auto* large = static_cast<unsigned char*>(std::malloc(2 * 1024 * 1024));
        QVERIFY(large);
        std::fill(large, large + 2 * 1024 * 1024, 1);
        std::free(large);
        QVERIFY2(mallinfo2().keepcost < 1024 * 1024, "a large block goes back to the system once freed");
    }

    // Reading ahead touches every page of the range and nothing beyond it: the
    // page after the range is inaccessible here, so a read past its end ends
    // the test program.
    void readEachPageStaysInRange_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("size");
        const int page = int(sysconf(_SC_PAGESIZE));
        QTest::newRow("whole pages") << 0 << 2 * page;
        QTest::newRow("starts inside a page") << 100 << 2 * page - 100;
        QTest::newRow("ends inside a page") << 0 << page + 1;
        QTest::newRow("crosses a page's end") << page - 10 << 20;
        QTest::newRow("last byte only") << 2 * page - 1 << 1;
        QTest::newRow("nothing") << 2 * page << 0;
    }

    void readEachPageStaysInRange()
    {
        QFETCH(int, from);
        QFETCH(int, size);
        const auto page = std::size_t(sysconf(_SC_PAGESIZE));
        void* mapped = mmap(nullptr, 3 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        QVERIFY(mapped != MAP_FAILED);
        const auto unmap = qScopeGuard([&] { munmap(mapped, 3 * page); });
        QCOMPARE(mprotect(static_cast<char*>(mapped) + 2 * page, page, PROT_NONE), 0);
        const auto faultsOfThisThread = [] {
            rusage usage{};
            getrusage(RUSAGE_THREAD, &usage);
            return usage.ru_minflt;
        };
        const char warm[2] = {};
        platform::readEachPage(warm, sizeof warm);   // its code and page size are in place
        faultsOfThisThread();
        const long before = faultsOfThisThread();
        platform::readEachPage(static_cast<char*>(mapped) + from, std::size_t(size));
        const long pages = size == 0 ? 0 : long((std::size_t(from + size - 1) / page) - std::size_t(from) / page + 1);
        QCOMPARE(faultsOfThisThread() - before, pages);
    }
#endif

    void altF4IsTakenForTheDesktop()
    {
        TestInstall install({QStringLiteral("small.sql")});
        QProcess probe;
        probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/keyprobe"), {});
        QVERIFY(probe.waitForStarted());
        QByteArray output;
        auto readProbe = [&] { return output += probe.readAllStandardOutput(); };
        QTRY_VERIFY_WITH_TIMEOUT(readProbe().contains("ready"), 10000);
        const QString wid = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral("^keyprobe$")});
        QVERIFY(!wid.isEmpty());
        auto press = [&](const QString& keys) {
            xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), wid.section(QLatin1Char('\n'), 0, 0)});
            xdotool({QStringLiteral("key"), keys});
            QTest::qWait(300);
            output.clear();
            return QString::fromUtf8(readProbe());
        };
        QVERIFY2(press(QStringLiteral("alt+F4")).contains(QStringLiteral("F4")), "the probe must see Alt+F4 before the trainer runs");

        Forms::createAll();
        Forms::main->show();
        QVERIFY(QTest::qWaitForWindowExposed(Forms::main));
        const QString seen = press(QStringLiteral("alt+F4")) + press(QStringLiteral("a"));
        QVERIFY2(!seen.contains(QStringLiteral("F4")), qPrintable(seen));
        QVERIFY2(seen.contains(QStringLiteral("key:A")), qPrintable(seen));
        probe.kill();
        probe.waitForFinished();
    }
};

ORVANTA_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
