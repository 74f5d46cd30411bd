// The trainer of a shared installation (the package's): it works on the
// learner's own bank and keeps the fetched manifest in the learner's folder,
// leaving the installation as shipped; the version dialog's "确定" says that
// the administrator updates the program through the package instead of
// starting the updater, and shows the server's version text as plain text.
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "app/UpdateCheck.h"
#include "app/VersionDialog.h"
#include "bank/LearnerData.h"
#include "bank/Settings.h"
#include "common/LocalHttpServer.h"
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "platform/IniFile.h"
#include "platform/InstallDir.h"
#include "platform/NetworkState.h"
#include "platform/ShellOpen.h"
#include "ui/MessageBox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// Runs one complete start of the trainer against a local HTTP server, with the network and shell
// services replaced by fakes, and then checks which folder each file ended up in. The data folder
// and the installation's settings must be in place before LearnerData::prepare and
// Forms::createAll run. The check starts with the shown window and ends asynchronously, so the
// signal spy and the dialog's answer are set up before show().
class FakeNetwork : public platform::NetworkService {
public:
    // Answers before returning and always with a connection, so the check goes on to the fetch
    // without delay.
    void checkConnection(const QString&, int, std::function<void(bool)> done) override { done(true); }
    bool connected() override { return true; }
};

class FakeShell : public platform::ShellService {
public:
    // Programs that would have been started, in order. Nothing is launched, yet the caller is told
    // it succeeded.
    QStringList started;
    bool openAddress(const QString&) override { return true; }
    bool startDetached(const QString& program, const QStringList&) override
    {
        started << program;
        return true;
    }
};

QByteArray sha256Of(const QString& path)
{
    QFile f(path);
    // An unreadable file gives a text that no hex digest can equal, instead of the hash of empty
    // data.
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex()
                                       : QByteArray("(missing)");
}
}  // namespace

class TestSharedInstallation : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<TestInstall> m_install;
    std::unique_ptr<LocalHttpServer> m_server;
    // The fakes are registered by plain pointer, so they live as long as the test object and are
    // unregistered in cleanup.
    FakeNetwork m_network;
    FakeShell m_shell;
    QByteArray m_savedData;

private slots:
    void init()
    {
        m_savedData = qgetenv("XDG_DATA_HOME");
        m_data = std::make_unique<QTemporaryDir>();
        // Redirected before anything looks up the learner's folder, so the test never writes to
        // the real one.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->path()));
        m_install = std::make_unique<TestInstall>(QStringList{QStringLiteral("small.sql")});
        m_server = std::make_unique<LocalHttpServer>();
        IniFile settings(Settings::filePath());
        // Portable=0 makes this a shared installation, which sends the bank and the manifest to
        // the learner's folder.
        settings.writeString(QStringLiteral("Install"), QStringLiteral("Portable"), QStringLiteral("0"));
        settings.writeString(QStringLiteral("Update"), QStringLiteral("BaseAddress"), m_server->address());
        // Removed so that its absence after the check shows that the fetch did not write here.
        QFile::remove(InstallDir::file(QStringLiteral("tmp.ini")));
        m_shell.started.clear();
        platform::setNetwork(&m_network);
        platform::setShell(&m_shell);
        MessageBox::clearShown();
    }
    void cleanup()
    {
        // Forms go first, while the fakes, the server and both folders they may use still exist.
        Forms::destroyAll();
        platform::setNetwork(nullptr);
        platform::setShell(nullptr);
        m_server.reset();
        m_install.reset();
        m_data.reset();
        qputenv("XDG_DATA_HOME", m_savedData);
    }

    void trainerWorksOnLearnerFiles()
    {
        // Hashed before prepare and the start, the two steps that could touch the shipped bank.
        const QByteArray shipped = sha256Of(m_install->bankPath());
        // The date lies far enough ahead to count as newer, and the tags in banben would vanish
        // from the label if it were rendered as rich text.
        const QByteArray manifest = "[File1]\r\nDate=2099-01-01\r\nbanben=<b>V2</b> 新版\r\n";
        m_server->setBody(QStringLiteral("unknown/tmp.txt"), manifest);
        // An empty string means there was no problem to report.
        QCOMPARE(LearnerData::prepare(), QString());
        Forms::createAll();
        MainWindow* m = Forms::main;
        auto* check = m->findChild<UpdateCheck*>(QStringLiteral("updateCheck"));
        QVERIFY(check);
        QSignalSpy ended(check, &UpdateCheck::startupCheckEnded);
        // The version dialog offered by the start-up check: its texts as they
        // are, then "确定".
        QString newest;
        Qt::TextFormat format = Qt::AutoText;
        MessageBox::answerNext([&](QDialog* d) {
            auto* dialog = qobject_cast<VersionDialog*>(d);
            // Copied inside the callback, while the dialog is open, and compared after the check
            // has ended.
            newest = dialog->Label4->text();
            format = dialog->Label4->textFormat();
            // This is the "确定" button; its click must lead to the package notice and leave
            // m_shell.started empty.
            dialog->AdvGlowButton1->click();
            return d->result();
        });
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m));
        // Waiting for this signal also guarantees that the dialog has been answered before the
        // results are read.
        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 15000);

        QCOMPARE(newest, QStringLiteral("<b>V2</b> 新版"));
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(MessageBox::shown().contains(VersionDialog::kUpdatedByPackage));
        QCOMPARE(m_shell.started, QStringList());

        // The manifest and the bank are the learner's; the installation is as shipped.
        QCOMPARE(QFile(m_data->path() + QStringLiteral("/orvanta/tmp.ini")).size(), qint64(manifest.size()));
        QVERIFY(!QFile::exists(InstallDir::file(QStringLiteral("tmp.ini"))));
        // Same hash as before the start: not a byte of the shipped bank changed.
        QCOMPARE(sha256Of(m_install->bankPath()), shipped);
        QVERIFY(QFile::exists(m_data->path() + QStringLiteral("/orvanta/data/qmzt.db")));
        // The start empties jc in the bank it works on. The value still standing here shows that
        // it worked on the learner's copy.
        QCOMPARE(m_install->value(QStringLiteral("select jc from sbsti where th = '101'")), QStringLiteral("4194305"));
    }
};

ORVANTA_TEST_MAIN(TestSharedInstallation)
#include "tst_sharedinstallation.moc"
