// Start-up: the pass that clears stale window ids, what an unreadable bank
// does to it, a second copy of the trainer (and a lock that cannot be
// written), and Alt+F4 taken for the desktop.
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "bank/Settings.h"
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "platform/IniFile.h"
#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <unistd.h>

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

// Starts the installed trainer with its runtime and temporary folders, where
// the lock lives, at lockDir.
void startTrainer(QProcess& process, const QString& exe, const QString& lockDir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), lockDir);
    env.insert(QStringLiteral("TMPDIR"), lockDir);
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
        QCOMPARE(Forms::main->selectedButton, 3);
        QCOMPARE(visibleChildren(Forms::main->Panel3), 1);
    }

    // Any error in the pass ends it silently and no module is opened. A bank
    // that cannot be opened fails every form that opens it as it is created,
    // and each says so in its own box: the main window, the study plan and
    // the exam guide.
    void passErrorSkipsGuidedPractice_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("bankProblem");
        QTest::addColumn<int>("errorBoxes");
        QTest::addColumn<QString>("boxSays");
        QTest::newRow("bank without jc") << "no_jc.sql" << "" << 0 << "";
        // One box for each form that opens the bank as it is created: the main
        // window, the study plan, the classroom, the exam catalogue and the exam guide.
        QTest::newRow("wrong password") << "small.sql" << "password" << 5 << "无法打开题库（密码错误或文件已损坏）";
        QTest::newRow("bank missing") << "small.sql" << "missing" << 5 << "找不到题库文件";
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
        QCOMPARE(Forms::main->selectedButton, 0);
        QVERIFY(!Forms::main->chapterBrowser);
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

    // A folder where no lock file can be written says nothing of other
    // copies: the trainer starts all the same.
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

    // The lock lives in the user's runtime folder; without one, in the
    // temporary folder under a name of the user's own, so that two users of
    // one machine never lock each other out.
    void lockFileOfTheUser()
    {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const auto restore = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", runtime); });
        QTemporaryDir dir;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
        QCOMPARE(SingleInstance::lockFilePath(), dir.filePath(QStringLiteral("qmztreriziduru.lock")));
        qunsetenv("XDG_RUNTIME_DIR");
        QCOMPARE(SingleInstance::lockFilePath(),
                 QDir::temp().filePath(QStringLiteral("qmztreriziduru-%1.lock").arg(::getuid())));
    }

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
