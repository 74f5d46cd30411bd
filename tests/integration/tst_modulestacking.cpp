// Module forms stacked in the main window's panel as a learner meets them: a
// module that shows a web page (which makes its form a native window), then
// guided practice with the real question program embedded. The program must
// be on screen (not the panel's grey, not the page), take typed keys, and the
// player's buttons must take real mouse clicks.
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "common/FakeServices.h"
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "common/WebViewScript.h"
#include "content/ExamGuide.h"
#include "content/StudyPlan.h"
#include "host/QuestionHost.h"
#include "platform/ForeignWindows.h"
#include "platform/NetworkState.h"
#include "practice/ChapterBrowser.h"
#include "practice/PracticePlayer.h"
#include "ui/HtmlView.h"
#include "ui/ImageArea.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSet>

namespace {
bool xdotool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(10000) && p.exitCode() == 0;
}

// A real click of the X server at the middle of the widget.
bool realClick(QWidget* w)
{
    const QPoint at = w->mapToGlobal(w->rect().center());
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                    QStringLiteral("1")});
}

// What the screen shows over the whole widget: the X server's own pixels,
// whichever window lies on top there. The whole of it, because a simulation
// may well be plain white in its middle (a folder window with two icons).
QImage onScreen(QWidget* w)
{
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage();
}

int colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}
}  // namespace

class TestModuleStacking : public QObject {
    Q_OBJECT
    std::unique_ptr<TestInstall> m_install;
    FakeNetwork m_network;

    MainWindow* main() { return Forms::main; }

private slots:
    void init()
    {
        m_install = std::make_unique<TestInstall>(QStringList{QStringLiteral("practice.sql"), QStringLiteral("content.sql")});
        QVERIFY(m_install->isValid());
        m_install->linkQuestionPrograms();
        platform::setNetwork(&m_network);
        Forms::createAll();
        main()->show();
        main()->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(main()));
    }
    void cleanup()
    {
        Forms::destroyAll();
        platform::setNetwork(nullptr);
        m_install.reset();
    }

    void practiceAfterAPage_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("study plan") << 1;
        QTest::newRow("exam guide") << 7;
    }
    void practiceAfterAPage()
    {
        QFETCH(int, button);
        // The module with its page, as the learner opens it.
        QVERIFY(realClick(main()->button(button)));
        HtmlView* page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = button == 1 ? Forms::xxjh->pageView : Forms::kszn->pageView) && page->isVisible(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(pageState(page).value(QStringLiteral("ready")).toString(), QStringLiteral("complete"), 20000);

        // Guided practice (a fresh chapter browser), started with its 开始练习.
        const QPointer<ChapterBrowser> before = main()->chapterBrowser;
        QVERIFY(realClick(main()->button(3)));
        // A module form is a window of its own: clicks reach it once it is on screen.
        QTRY_VERIFY(main()->chapterBrowser && main()->chapterBrowser != before && main()->chapterBrowser->isVisible()
                    && (!main()->chapterBrowser->windowHandle() || main()->chapterBrowser->windowHandle()->isExposed()));
        QVERIFY(realClick(main()->chapterBrowser->startButton));
        PracticePlayer* player = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((player = main()->findChild<PracticePlayer*>()) && player->host()->running()
                                     && player->host()->programWindow != 0, 20000);
        const quintptr program = player->host()->programWindow;
        QTRY_VERIFY(platform::foreignWindows().info(program).viewable);

        // The program's pixels are on screen in the host panel: its simulation
        // in many colours where the panel alone is plain grey.
        QTRY_VERIFY2_WITH_TIMEOUT(colourCount(onScreen(player->Panel2)) > 8, "the host panel shows no question program", 10000);

        // It takes typed keys.
        const int keys = platform::foreignWindows().countKeyPresses(program, [] {
            xdotool({QStringLiteral("type"), QStringLiteral("abc")});
        }, 5000);
        QCOMPARE(keys, 3);

        // 停  止 takes a real click: the program goes, the browser is back.
        QVERIFY(realClick(player->BitBtn4));
        QTRY_VERIFY_WITH_TIMEOUT(!main()->findChild<PracticePlayer*>(), 10000);
        QCOMPARE(main()->questionState, MainWindow::QuestionState::None);
        QTRY_VERIFY(!platform::foreignWindows().exists(program));
    }
};

ORVANTA_TEST_MAIN(TestModuleStacking)
#include "tst_modulestacking.moc"
