// The online update check of the main window: what counts as a manifest, the
// start-up check against a local server (dates, a failed or silent server, an
// answer that is no manifest, encodings, waiting for an idle learner), the
// 在线升级 button and the version dialog.
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "app/UpdateCheck.h"
#include "app/VersionDialog.h"
#include "common/LocalHttpServer.h"
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "platform/IniFile.h"
#include "platform/InstallDir.h"
#include "platform/NetworkState.h"
#include "platform/ShellOpen.h"
#include "ui/ImageArea.h"
#include "ui/MessageBox.h"

#include <QDate>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {
class FakeNetwork : public platform::NetworkService {
public:
    bool online = true;
    void checkConnection(const QString&, int, std::function<void(bool)> done) override { done(online); }
    bool connected() override { return online; }
};

class FakeShell : public platform::ShellService {
public:
    QStringList started;
    bool openAddress(const QString&) override { return true; }
    bool startDetached(const QString& program, const QStringList&) override
    {
        started << program;
        return true;
    }
};

QString day(int offset) { return QDate::currentDate().addDays(offset).toString(QStringLiteral("yyyy-MM-dd")); }
QString picture(QWidget* w) { return w->property("picture").toString(); }

void write(const QString& path, const QByteArray& content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}
QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}
QByteArray ini(const QString& date, const QByteArray& version = "V")
{
    QByteArray text = "[File1]\r\n";
    if (date != QLatin1String("-"))
        text += "Date=" + date.toUtf8() + "\r\n";
    return text + "banben=" + version + "\r\n";
}
}  // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT
    std::unique_ptr<TestInstall> m_install;
    std::unique_ptr<LocalHttpServer> m_server;
    FakeNetwork m_network;
    FakeShell m_shell;
    MainWindow* m = nullptr;
    UpdateCheck* m_check = nullptr;
    std::unique_ptr<QSignalSpy> m_ended;
    const QString kManifestPath = QStringLiteral("unknown/tmp.txt");

    QString file(const char* name) { return InstallDir::file(QString::fromLatin1(name)); }

    // predate.ini and the served manifest as given ("none": no such file);
    // the main window shown, its start-up check on its way.
    void start(const QByteArray& record, const QByteArray& manifest, int timeoutSeconds = 10)
    {
        if (record != "none")
            write(file("predate.ini"), record);
        if (manifest != "none")
            m_server->setBody(kManifestPath, manifest);
        IniFile settings(file("orvanta.ini"));
        settings.writeString(QStringLiteral("Update"), QStringLiteral("BaseAddress"), m_server->address());
        settings.writeString(QStringLiteral("Update"), QStringLiteral("TimeoutSeconds"), QString::number(timeoutSeconds));
        Forms::createAll();
        m = Forms::main;
        m_check = m->findChild<UpdateCheck*>(QStringLiteral("updateCheck"));
        QVERIFY(m_check);
        m_ended = std::make_unique<QSignalSpy>(m_check, &UpdateCheck::startupCheckEnded);
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m));
    }
    bool endedWithDialog()
    {
        if (!m_ended->wait(15000) && m_ended->isEmpty())
            return false;
        return m_ended->first().first().toBool();
    }
    int versionDialogs() { return int(MessageBox::shown().count(QStringLiteral("VersionDialog"))); }

private slots:
    void init()
    {
        m_install = std::make_unique<TestInstall>(QStringList{QStringLiteral("small.sql")});
        QFile::remove(file("tmp.ini"));
        QFile::remove(file("predate.ini"));
        m_server = std::make_unique<LocalHttpServer>();
        m_network.online = true;
        m_shell.started.clear();
        platform::setNetwork(&m_network);
        platform::setShell(&m_shell);
        VersionTexts::latest.clear();
        VersionTexts::installed.clear();
        MessageBox::clearShown();
    }
    void cleanup()
    {
        Forms::destroyAll();
        m = nullptr;
        m_ended.reset();
        platform::setNetwork(nullptr);
        platform::setShell(nullptr);
        m_server.reset();
        m_install.reset();
    }

    void dates_data()
    {
        QTest::addColumn<QString>("latest");      // "-": no Date in the manifest
        QTest::addColumn<QString>("installed");   // "none": no predate.ini
        QTest::addColumn<bool>("newer");
        QTest::newRow("a day later") << "2027-03-02" << "2027-03-01" << true;
        QTest::newRow("equal") << "2027-03-01" << "2027-03-01" << false;
        QTest::newRow("earlier") << "2027-02-28" << "2027-03-01" << false;
        QTest::newRow("no record, manifest tomorrow") << day(1) << "none" << true;
        QTest::newRow("no record, manifest today") << day(0) << "none" << false;
        QTest::newRow("no record, manifest yesterday") << day(-1) << "none" << false;
    }
    // The start-up check: one GET of the manifest of this build's version
    // ("unknown": the test program carries no stamp), kept as tmp.ini.
    void dates()
    {
        QFETCH(QString, latest);
        QFETCH(QString, installed);
        QFETCH(bool, newer);
        const QByteArray manifest = ini(latest, "V2");
        start(installed == QLatin1String("none") ? QByteArray("none") : ini(installed, "V1"), manifest);
        QCOMPARE(endedWithDialog(), newer);
        QCOMPARE(versionDialogs(), newer ? 1 : 0);
        QCOMPARE(m_server->requests, QStringList{kManifestPath});
        QCOMPARE(read(file("tmp.ini")), manifest);
        QCOMPARE(VersionTexts::latest, QStringLiteral("V2"));
        QCOMPARE(VersionTexts::installed, installed == QLatin1String("none") ? QString() : QStringLiteral("V1"));
        QVERIFY(m_shell.started.isEmpty());
    }
    // The manual check reads the saved manifest and the record, fetching nothing.
    void manualDates_data() { dates_data(); }
    void manualDates()
    {
        QFETCH(QString, latest);
        QFETCH(QString, installed);
        QFETCH(bool, newer);
        start(installed == QLatin1String("none") ? QByteArray("none") : ini(installed), "none");
        QVERIFY(!endedWithDialog());
        write(file("tmp.ini"), ini(latest));
        MessageBox::clearShown();
        QTest::mouseClick(m->button(8), Qt::LeftButton);
        QCOMPARE(MessageBox::shown(), QStringList{newer ? QStringLiteral("VersionDialog") : QStringLiteral("已经是最新版本!")});
        QCOMPARE(m_server->requests, QStringList{kManifestPath});   // the start-up check's only
    }

    // What a manifest is: section "File1" with a "Date" written yyyy-mm-dd
    // that names a real day, in any of the encodings the profile functions read.
    void manifestRule_data()
    {
        QTest::addColumn<QByteArray>("content");   // "none": no file at all
        QTest::addColumn<QString>("date");         // empty: no manifest
        QTest::newRow("no file") << QByteArray("none") << "";
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("no [File1]") << QByteArray("[File2]\r\nDate=2026-01-05\r\nbanben=V2\r\n") << "";
        QTest::newRow("Date before any section") << QByteArray("Date=2026-01-05\r\n[File1]\r\nbanben=V2\r\n") << "";
        QTest::newRow("no Date") << ini("-") << "";
        QTest::newRow("empty Date") << ini("") << "";
        QTest::newRow("one-digit month and day") << ini("2026-1-5") << "";
        QTest::newRow("month 13") << ini("2026-13-01") << "";
        QTest::newRow("30 February") << ini("2026-02-30") << "";
        QTest::newRow("date and time") << ini("2026-01-05 10:00") << "";
        QTest::newRow("slashes") << ini("2026/01/05") << "";
        QTest::newRow("html page") << QByteArray("<!DOCTYPE html>\n<html><head><title>登录</title></head>"
                                                 "<body><form action=\"/login\">Date=2026-01-05</form></body></html>\n")
                                   << "";
        QTest::newRow("valid") << ini("2026-01-05") << "2026-01-05";
        QTest::newRow("valid, key in other case, blanks") << QByteArray("[file1]\ndate = 2026-01-05 \n") << "2026-01-05";
        QTest::newRow("valid, utf-8 with mark") << "\xEF\xBB\xBF" + ini("2026-01-05", "V2 中文版") << "2026-01-05";
        QTest::newRow("valid, gbk") << ini("2026-01-05", "V2 \xD6\xD0\xCE\xC4\xB0\xE6") << "2026-01-05";
        const QString utf16 = QStringLiteral("[File1]\r\nDate=2026-01-05\r\n");
        QTest::newRow("valid, utf-16 with mark")
            << QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(utf16.utf16()), 2 * utf16.size())
            << "2026-01-05";
    }
    void manifestRule()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, date);
        const QString path = file("tmp.ini");
        if (content != "none")
            write(path, content);
        QCOMPARE(UpdateCheck::manifestDateOfFile(path), date);
        if (content != "none")
            QCOMPARE(UpdateCheck::manifestDate(content), date);
    }

    // An answer without a release date (a sign-in page of the network
    // answering 200, a manifest cut short) is a failed fetch: no dialog, no
    // message, the earlier tmp.ini kept.
    void answerThatIsNoManifest_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("sign-in page") << QByteArray("<html><head><meta http-equiv=\"refresh\" content=\"0;url=/login\">"
                                                    "</head><body>请先登录</body></html>");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no Date") << ini("-", "V2");
        QTest::newRow("month in one digit") << ini("2099-5-01", "V2");
    }
    void answerThatIsNoManifest()
    {
        QFETCH(QByteArray, answer);
        const QByteArray earlier = ini(day(-3), "earlier");
        write(file("tmp.ini"), earlier);
        start(ini("2027-01-01", "V1"), answer);
        QVERIFY(!endedWithDialog());
        QCOMPARE(m_server->requests, QStringList{kManifestPath});
        QCOMPARE(read(file("tmp.ini")), earlier);
        QVERIFY(MessageBox::shown().isEmpty());
        QVERIFY(VersionTexts::latest.isEmpty());
        QVERIFY(m_shell.started.isEmpty());
    }

    // 在线升级 without a saved manifest offers nothing and says it cannot tell.
    void manualWithoutManifest_data()
    {
        QTest::addColumn<QByteArray>("saved");   // "none": never fetched
        QTest::newRow("never fetched") << QByteArray("none");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("sign-in page") << QByteArray("<html><body>请先登录</body></html>");
        QTest::newRow("no Date") << ini("-", "V2");
        QTest::newRow("month 13") << ini("2099-13-01", "V2");
    }
    void manualWithoutManifest()
    {
        QFETCH(QByteArray, saved);
        start(ini(day(-30), "V1"), "none");   // the start-up check finds nothing
        QVERIFY(!endedWithDialog());
        QFile::remove(file("tmp.ini"));
        if (saved != "none")
            write(file("tmp.ini"), saved);
        MessageBox::clearShown();
        // The notice box shows the whole of its longer text.
        QSize needed, room;
        MessageBox::answerNext([&](QDialog* d) {
            auto* text = d->findChild<QLabel*>(QStringLiteral("Label1"));
            room = text->contentsRect().size();
            needed = QSize(text->wordWrap() ? room.width() : text->sizeHint().width(),
                           text->wordWrap() ? text->heightForWidth(text->width()) : text->sizeHint().height());
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(m->button(8), Qt::LeftButton);
        QCOMPARE(MessageBox::shown(), QStringList{QStringLiteral("暂时无法获取升级信息，请稍后再试。")});
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(QStringLiteral("needs %1x%2, has %3x%4").arg(needed.width()).arg(needed.height())
                                .arg(room.width()).arg(room.height())));
        QVERIFY(m_shell.started.isEmpty());
        QCOMPARE(m->selectedButton, 3);
    }

    // A manifest saved by an earlier run while this run's fetch failed: the
    // dialog shows the version texts of the files the check compared.
    void manualShowsSavedVersionTexts()
    {
        start(ini("2027-01-01", "V1 旧版"), "none");
        QVERIFY(!endedWithDialog());
        write(file("tmp.ini"), ini("2099-01-01", "V2 新版"));
        QString shownLatest, shownInstalled;
        MessageBox::answerNext([&](QDialog* d) {
            shownInstalled = d->findChild<QLabel*>(QStringLiteral("Label3"))->text();
            shownLatest = d->findChild<QLabel*>(QStringLiteral("Label4"))->text();
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(m->button(8), Qt::LeftButton);
        QCOMPARE(MessageBox::shown(), QStringList{QStringLiteral("VersionDialog")});
        QCOMPARE(shownLatest, QStringLiteral("V2 新版"));
        QCOMPARE(shownInstalled, QStringLiteral("V1 旧版"));
    }

    // A failed fetch leaves no message and the earlier tmp.ini as it was.
    void failedFetchKeepsManifest_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("not found") << 404;
        QTest::newRow("server error") << 500;
        QTest::newRow("no server") << 0;
    }
    void failedFetchKeepsManifest()
    {
        QFETCH(int, status);
        const QByteArray earlier = ini(day(5), "earlier");
        write(file("tmp.ini"), earlier);
        if (status == 0)
            m_server.reset(new LocalHttpServer);   // address of a server ...
        start(ini("2027-01-01"), "none");
        if (status == 0)
            m_server.reset();                      // ... that is gone by the time the check asks
        else
            m_server->setStatus(kManifestPath, status);
        QVERIFY(!endedWithDialog());
        QCOMPARE(read(file("tmp.ini")), earlier);
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // A server that never answers: the window goes on, the check ends
    // silently at its time limit.
    void silentServer()
    {
        write(file("tmp.ini"), "earlier");
        m_server->setStalled(kManifestPath);
        QSignalSpy asked(m_server.get(), &LocalHttpServer::requested);
        // A limit that outlasts the module switch below on a busy machine.
        start(ini("2027-01-01"), "none", 3);
        QVERIFY(asked.wait(10000));
        // While the request is out the learner switches module.
        QVERIFY(m_ended->isEmpty());
        QTest::mouseClick(m->button(1), Qt::LeftButton);
        QCOMPARE(m->selectedButton, 1);
        QVERIFY(m_ended->isEmpty());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!endedWithDialog());
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(read(file("tmp.ini")), QByteArray("earlier"));
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void encodings_data()
    {
        QTest::addColumn<QByteArray>("manifest");
        const QByteArray utf8 = "[File1]\r\nDate=2099-01-01\r\nbanben=V2 中文版\r\n";
        QTest::newRow("utf-8") << utf8;
        QTest::newRow("utf-8 with mark") << "\xEF\xBB\xBF" + utf8;
        QTest::newRow("gbk") << QByteArray("[File1]\r\nDate=2099-01-01\r\nbanben=V2 \xD6\xD0\xCE\xC4\xB0\xE6\r\n");
    }
    // The dialog shows the texts whatever the manifest's encoding, placed
    // over the main window.
    void encodings()
    {
        QFETCH(QByteArray, manifest);
        QString shownLatest, shownInstalled;
        QPoint at;
        MessageBox::answerNext([&](QDialog* d) {
            shownInstalled = d->findChild<QLabel*>(QStringLiteral("Label3"))->text();
            shownLatest = d->findChild<QLabel*>(QStringLiteral("Label4"))->text();
            at = d->pos();
            return int(QDialog::Rejected);
        });
        start(ini("2027-01-01", "V1 旧版"), manifest);
        QVERIFY(endedWithDialog());
        QCOMPARE(shownLatest, QStringLiteral("V2 中文版"));
        QCOMPARE(shownInstalled, QStringLiteral("V1 旧版"));
        QCOMPARE(at, m->pos() + QPoint(400, 300));
    }

    // The answer waits while a question program is open and comes when the
    // learner is back at a module.
    void waitsForIdleLearner()
    {
        start(ini("2027-01-01"), ini("2099-01-01"));
        m->questionState = MainWindow::QuestionState::Open;
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file("tmp.ini")), 15000);
        QVERIFY(m_ended->isEmpty());
        QCOMPARE(versionDialogs(), 0);
        m->questionState = MainWindow::QuestionState::None;
        QVERIFY(endedWithDialog());
        QCOMPARE(versionDialogs(), 1);
    }

    // 在线升级 while a question is open: only the notice, no picture changes.
    void guard()
    {
        start(ini("2027-01-01"), "none");
        QVERIFY(!endedWithDialog());
        QStringList before;
        for (int n : {1, 2, 3, 5, 7, 8})
            before << picture(m->button(n));
        m->questionState = MainWindow::QuestionState::Open;
        MessageBox::clearShown();
        QTest::mouseClick(m->button(8), Qt::LeftButton);
        QCOMPARE(MessageBox::shown(), QStringList{QStringLiteral("请您关闭正在做的题!")});
        QStringList after;
        for (int n : {1, 2, 3, 5, 7, 8})
            after << picture(m->button(n));
        QCOMPARE(after, before);
    }

    // Without a network: the notice, even though nothing would be fetched;
    // the buttons reset and the update button selected.
    void offline()
    {
        start(ini("2027-01-01"), "none");
        QVERIFY(!endedWithDialog());
        write(file("tmp.ini"), ini("2099-01-01"));
        m_network.online = false;
        MessageBox::clearShown();
        QTest::mouseClick(m->button(8), Qt::LeftButton);
        QCOMPARE(MessageBox::shown(), QStringList{QStringLiteral("请检查网络连接!")});
        QCOMPARE(picture(m->button(8)), QStringLiteral("在线升级1.png"));
        QCOMPARE(picture(m->button(3)), QStringLiteral("手把手教学.png"));
        QCOMPARE(m->selectedButton, 3);
    }

    // "确定" starts the updater beside the trainer, once; "取消" nothing.
    // After the dialog the update button shows its normal picture.
    void versionDialogButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("starts");
        QTest::newRow("确定") << "AdvGlowButton1" << true;
        QTest::newRow("取消") << "AdvGlowButton2" << false;
    }
    void versionDialogButtons()
    {
        QFETCH(QString, button);
        QFETCH(bool, starts);
        start(ini("2027-01-01"), "none");
        QVERIFY(!endedWithDialog());
        write(file("tmp.ini"), ini("2099-01-01"));
        MessageBox::answerNext([&](QDialog* d) {
            d->findChild<QPushButton*>(button)->click();
            return d->result();
        });
        QTest::mouseClick(m->button(8), Qt::LeftButton);
        QCOMPARE(m_shell.started, starts ? QStringList{file("app_upd")} : QStringList());
        QCOMPARE(picture(m->button(8)), QStringLiteral("在线升级.png"));
    }
};

ORVANTA_TEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
