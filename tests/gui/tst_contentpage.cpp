// The content page: template loaded afresh, one fragment inserted, bounded wait.
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "common/WebViewScript.h"

#include "ui/ContentPage.h"
#include "platform/InstallDir.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <stdexcept>

namespace {
// Reads one value out of the page as text, which is enough for the property values and the typeof
// result compared here.
QString jsValue(HtmlView* view, const QString& expression)
{
    return runScript(view, expression).toString();
}

// The number goes into the id, the heading and the text alike, so pageState can name the fragment
// shown: frag(8) has the id "f8".
QString frag(int n)
{
    return QStringLiteral("<div class=\"frag\" id=\"f%1\"><h2>第 %1 页</h2><p>内容 %1</p></div>").arg(n);
}
}  // namespace

// All tests share one view and one install, made in initTestCase. Each test loads what it needs
// through ContentPage::show and reads the result back from the page with pageState or jsValue, so
// a test that changes the install has to put it back.
class TestContentPage : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    std::unique_ptr<TestInstall> m_install;
    std::unique_ptr<QWidget> m_window;
    // Belongs to m_window and goes with it, so it must not be deleted here.
    HtmlView* m_view = nullptr;

private slots:
    void initTestCase()
    {
        // Qt and Chromium write caches under the home folder.
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toUtf8());
        qputenv("XDG_CACHE_HOME", (m_home.path() + "/cache").toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toUtf8());
        m_install = std::make_unique<TestInstall>(QStringList{QStringLiteral("content.sql")});
        QVERIFY(m_install->isValid());
        m_window = std::make_unique<QWidget>();
        m_window->resize(800, 600);
        m_view = ContentPage::createView(m_window.get(), QStringLiteral("WebBrowser1"));
        m_view->setGeometry(0, 0, 800, 600);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Some tests cut the limit to 1 ms; this restores it even when such a test ended early.
    void init() { ContentPage::setTimeoutMs(15000); }

    void cleanupTestCase()
    {
        // The window goes first and takes the view along, while the install that its pages come
        // from still exists.
        m_window.reset();
        m_install.reset();
    }

    void oneFragmentAfterFastSwitches()
    {
        for (int i = 1; i <= 8; ++i)
            ContentPage::show(m_view, frag(i));
        // show returns only once its page is ready or throws, so the state can be read at once
        // without waiting.
        const QVariantMap d = pageState(m_view);
        QCOMPARE(d.value("frags").toInt(), 1);
        QCOMPARE(d.value("ids").toString(), QStringLiteral("f8"));
        QCOMPARE(d.value("title").toString(), QStringLiteral("Orvanta"));
    }

    void newerLoadDuringWaitWins()
    {
        // A second load starts while the first one still waits: only the second fragment shows.
        bool innerDone = false;
        // The timer fires in the event loop that show(frag(20)) runs while it waits, so the second
        // call is nested inside the first.
        QTimer::singleShot(0, this, [&] {
            ContentPage::show(m_view, frag(21));
            innerDone = true;
        });
        ContentPage::show(m_view, frag(20));
        QTRY_VERIFY(innerDone);
        const QVariantMap d = pageState(m_view);
        QCOMPARE(d.value("frags").toInt(), 1);
        QCOMPARE(d.value("ids").toString(), QStringLiteral("f21"));
    }

    void emptyFragmentShowsBareTemplate()
    {
        // Something has to be on the page first, or the empty result would prove nothing.
        ContentPage::show(m_view, frag(1));
        ContentPage::show(m_view, QString());
        const QVariantMap d = pageState(m_view);
        QCOMPARE(d.value("frags").toInt(), 0);
        QCOMPARE(d.value("children").toInt(), 0);
        QCOMPARE(d.value("title").toString(), QStringLiteral("Orvanta"));
        QVERIFY(d.value("styled").toInt() >= 1);
    }

    void awkwardTextArrivesIntact_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("quotes") << QStringLiteral("它说\"好\"，'单引号' 与 `反引号`");
        QTest::newRow("newlines") << QStringLiteral("第一行\n第二行\r\n\t第三行");
        // Pasted unescaped into a script, this text would end it early and start another that sets
        // window.ran.
        QTest::newRow("script end") << QStringLiteral("a</script><script>window.ran=1</script>b");
        QTest::newRow("placeholders") << QStringLiteral("%1 %2 ${x} \\n \\\\ $&");
        QTest::newRow("separators") << QStringLiteral("行\u2028段\u2029尾 \U0001F600");
    }

    void awkwardTextArrivesIntact()
    {
        QFETCH(QString, text);
        // RCDATA keeps the text as it is, "</script>" included.
        QString escaped = text;
        // The ampersand goes first; the other way round the "&lt;" just made would turn into
        // "&amp;lt;".
        escaped.replace(QLatin1Char('&'), QStringLiteral("&amp;")).replace(QLatin1Char('<'), QStringLiteral("&lt;"));
        // An HTML parser drops a line break right after the textarea tag, and the leading x keeps
        // the text away from that place. The parts are joined with + because one of the texts
        // holds %1 and %2, which arg() would fill in.
        const QString fragment = QStringLiteral("<div class=\"frag\" id=\"t\"><textarea id=\"ta\">x")
            + escaped + QStringLiteral("</textarea><p id=\"raw\" title=\"it's\">") + text + QStringLiteral("</p></div>");
        ContentPage::show(m_view, fragment);
        QString expected = QStringLiteral("x") + text;
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));  // the HTML parser normalises line ends
        QCOMPARE(jsValue(m_view, QStringLiteral("document.getElementById('ta').value")), expected);
        QCOMPARE(jsValue(m_view, QStringLiteral("document.getElementById('raw').title")), QStringLiteral("it's"));
        const QVariantMap d = pageState(m_view);
        QCOMPARE(d.value("frags").toInt(), 1);
        QCOMPARE(jsValue(m_view, QStringLiteral("typeof window.ran")), QStringLiteral("undefined"));
    }

    void pageThatIsNotReadyInTimeIsReported()
    {
        // One millisecond is too short for a page load, so the wait runs out.
        ContentPage::setTimeoutMs(1);
        bool thrown = false;
        try {
            ContentPage::show(m_view, frag(30));
        } catch (const std::runtime_error& e) {
            thrown = true;
            QVERIFY(QString::fromUtf8(e.what()).contains(QStringLiteral("未能打开")));
        }
        QVERIFY(thrown);
        // The late answer of the abandoned load does no harm to the next page.
        ContentPage::setTimeoutMs(15000);
        ContentPage::show(m_view, frag(31));
        QTRY_COMPARE(pageState(m_view).value("ids").toString(), QStringLiteral("f31"));
        const QVariantMap d = pageState(m_view);
        QCOMPARE(d.value("frags").toInt(), 1);
        QCOMPARE(d.value("ids").toString(), QStringLiteral("f31"));
    }

    void timeoutInHandlerShowsErrorBox()
    {
        // Thrown inside an event handler, the error reaches the standard error box.
        ContentPage::setTimeoutMs(1);
        MessageBox::clearShown();
        // Called from a timer, show throws inside the event loop, where no try block of this test
        // stands around it.
        QTimer::singleShot(0, this, [this] { ContentPage::show(m_view, frag(40)); });
        QTRY_VERIFY(!MessageBox::shown().isEmpty());
        QVERIFY(MessageBox::shown().last().contains(QStringLiteral("未能打开")));
    }

    void missingTemplateIsReported()
    {
        // Renamed and not deleted, as the later tests share this install.
        QVERIFY(QFile::rename(m_install->path() + "qm.html", m_install->path() + "qm.html.away"));
        bool thrown = false;
        try {
            ContentPage::show(m_view, frag(50));
        } catch (const std::runtime_error& e) {
            thrown = QString::fromUtf8(e.what()).contains(QStringLiteral("qm.html"));
        }
        // The template is put back before the check, because a failing QVERIFY leaves the function
        // at once.
        QVERIFY(QFile::rename(m_install->path() + "qm.html.away", m_install->path() + "qm.html"));
        QVERIFY(thrown);
    }

    void jsStringIsJson()
    {
        // The result brings its own quotes and has the inner quote and the line break escaped, so
        // it can stand in a script as a string literal.
        QCOMPARE(ContentPage::jsString(QStringLiteral("a\"b\nc")), QStringLiteral("\"a\\\"b\\nc\""));
    }
};

ORVANTA_TEST_MAIN(TestContentPage)
#include "tst_contentpage.moc"
