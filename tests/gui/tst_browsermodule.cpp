// The browser engine and the network access live in modules of their own: a
// trainer whose browser module is missing says so and keeps its lists working;
// the network module answers whether the vendor's site can be reached, and
// ends its work with the program.
#include "app/Forms.h"
#include "ui/Errors.h"
#include "ui/MessageBox.h"
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "content/ExamDateDialog.h"
#include "content/ExamGuide.h"
#include "content/StudyPlan.h"
#include "platform/Modules.h"
#include "platform/NetworkState.h"

#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>

class TestBrowserModule : public QObject {
    Q_OBJECT
    std::unique_ptr<TestInstall> m_install;
    std::unique_ptr<QWidget> m_panel;

private slots:
    void initTestCase()
    {
        // The network checks below go to this machine itself, never through a proxy.
        for (const char* proxy : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            qunsetenv(proxy);
        m_install = std::make_unique<TestInstall>();
        QVERIFY(m_install->isValid());
        QVERIFY(QFile::remove(m_install->path() + QStringLiteral("liborvanta_html.so")));
        Forms::szsj = new ExamDateDialog(nullptr);
        m_panel = std::make_unique<QWidget>();
        m_panel->resize(1000, 645);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    }

    void cleanupTestCase()
    {
        m_panel.reset();
        delete Forms::szsj;
        Forms::szsj = nullptr;
    }

    void missingModuleGivesTheReason()
    {
        QString reason;
        QVERIFY(!platform::moduleSymbol(QStringLiteral("orvanta_html"), "orvanta_create_html_view", &reason));
        QVERIFY(!reason.isEmpty());
    }

    void listsWorkWithoutPages_data()
    {
        QTest::addColumn<bool>("plan");
        QTest::newRow("study plan") << true;
        QTest::newRow("exam guide") << false;
    }
    void listsWorkWithoutPages()
    {
        QFETCH(bool, plan);
        MessageBox::clearShown();
        ModuleForm* form = plan ? static_cast<ModuleForm*>(new StudyPlan()) : new ExamGuide();
        Errors::reported([&] { form->showInPanel(m_panel.get()); });
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY2(MessageBox::shown().first().contains(QStringLiteral("无法加载网页显示组件")),
                 qPrintable(MessageBox::shown().first()));
        const QString table = plan ? QStringLiteral("xxjh") : QStringLiteral("kszn");
        auto* list = form->findChild<QListWidget*>(QStringLiteral("ListBox1"));
        QVERIFY(list);
        QCOMPARE(list->count(), m_install->value(QStringLiteral("select count(*) from ") + table).toInt());
        QVERIFY(list->count() > 0);
        // Choosing another entry does no harm either.
        list->setCurrentRow(1);
        QCOMPARE(MessageBox::shown().size(), 1);
        if (plan) {
            // 完成 and 重修 follow the chapter chosen, page or no page.
            auto* reopen = form->findChild<QPushButton*>(QStringLiteral("Button2"));
            auto* finish = form->findChild<QPushButton*>(QStringLiteral("Button3"));
            QVERIFY(reopen && finish);
            const bool done = list->currentItem()->text().contains(QLatin1Char('|'));
            QCOMPARE(reopen->isEnabled(), done);
            QCOMPARE(finish->isEnabled(), !done);
            QVERIFY(QMetaObject::invokeMethod(finish, "click"));
            QVERIFY(list->currentItem()->text().contains(QLatin1Char('|')));
            QVERIFY(reopen->isEnabled());
            QVERIFY(!finish->isEnabled());
        }
        delete form;
    }

    // Any answer of the server counts as reachable, even an HTTP error; no
    // answer within the time limit, or no server at all, as unreachable.
    void networkCheck_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("reachable");
        QTest::newRow("answers with an error page") << "answers" << true;
        QTest::newRow("never answers") << "silent" << false;
        QTest::newRow("nobody listening") << "closed" << false;
        QTest::newRow("no address") << "none" << false;
    }
    void networkCheck()
    {
        QFETCH(QString, server);
        QFETCH(bool, reachable);
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        QList<QTcpSocket*> held;
        QObject::connect(&listener, &QTcpServer::newConnection, &listener, [&] {
            while (QTcpSocket* s = listener.nextPendingConnection()) {
                held << s;
                if (server == QLatin1String("answers"))
                    QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
                        s->readAll();
                        s->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                        s->flush();
                    });
            }
        });
        QString address = QStringLiteral("http://127.0.0.1:%1/").arg(listener.serverPort());
        if (server == QLatin1String("closed"))
            listener.close();
        if (server == QLatin1String("none"))
            address.clear();

        int answer = -1;
        QElapsedTimer clock;
        clock.start();
        platform::network().checkConnection(address, 600, [&](bool online) { answer = online; });
        QTRY_VERIFY_WITH_TIMEOUT(answer >= 0, 5000);
        QCOMPARE(bool(answer), reachable);
        QVERIFY2(clock.elapsed() < 4000, "the time limit was not kept");
        qDeleteAll(held);
    }

    // A question still open when the program ends: its thread ends with the
    // application object instead of running into the program's exit (where
    // it met the toolkit half destroyed and crashed, now and then).
    void networkEndsWithTheProgram()
    {
        QProcess helper;
        helper.start(QCoreApplication::applicationDirPath() + QStringLiteral("/netexit"), {});
        QVERIFY(helper.waitForFinished(30000));
        const QString out = QString::fromUtf8(helper.readAllStandardOutput());
        QCOMPARE(helper.exitCode(), 0);
        QVERIFY2(out.contains(QStringLiteral("asked\n")), qPrintable(out));
        const QString left = out.section(QStringLiteral("left:"), 1);
        QVERIFY2(!left.isEmpty() && !left.contains(QStringLiteral("QNetwork")), qPrintable(out));
    }
};

ORVANTA_TEST_MAIN(TestBrowserModule)
#include "tst_browsermodule.moc"
