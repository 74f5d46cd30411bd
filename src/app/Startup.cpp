#include "app/Startup.h"

#include "app/Application.h"
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "app/Pictures.h"
#include "bank/Connection.h"
#include "platform/Platform.h"
#include "platform/SingleInstance.h"
#include "practice/PracticeLook.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QTimer>
#include <thread>

namespace {
std::thread& fontWorker()
{
    static std::thread t;
    return t;
}
void joinFontWorker()
{
    if (fontWorker().joinable())
        fontWorker().join();
}

// Work the first window needs, started on worker threads so it runs while the
// forms are built: the bank key; the background, then the other pictures of
// the main window, its boxes and the first module in the order they are
// shown; the font database with the faces of the first module's texts.
// Called once per process.
void prepareAhead()
{
    Connection::prepareBankKey();
    // The background is wanted first: it has a worker of its own.
    Pictures::preload({QStringLiteral("main.png")}, Pictures::Ahead::Now);
    QStringList pictures;
    for (const char* stem : {"学习计划", "网络课堂", "手把手教学", "模拟考场", "考试指南", "在线升级"})
        pictures << QString::fromUtf8(stem) + QStringLiteral(".png");
    pictures << QStringLiteral("zixun.png") << QStringLiteral("tcrj.png") << QStringLiteral("tits.png")
             << QStringLiteral("手把手教学1.png") << QStringLiteral("sbsjx_bg.png") << QStringLiteral("sbsjx_side.png")
             << QStringLiteral("sbsjx_strip.png") << QStringLiteral("shoubashou.jpg");
    Pictures::preload(pictures, Pictures::Ahead::WhenIdle);

    qAddPostRoutine(joinFontWorker);
    fontWorker() = std::thread([] {
        platform::runWhenIdle();
        QFontDatabase::families();
        const QString sample = QStringLiteral("第一章 浏览器基础 101");
        for (const QFont& f : {QFont(), PracticeLook::tahoma(13), PracticeLook::song(14)})
            (void)QFontMetrics(f).horizontalAdvance(sample);
    });
}
}  // namespace

int runTrainer(OrvantaApplication& app, std::function<void()> whenShown)
{
    // A second copy ends at once, silently.
    if (!SingleInstance::acquire())
        return 0;
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        prepareAhead();
        Forms::createAll();
        if (whenShown)
            QObject::connect(Forms::main, &Tmain::firstShown, &app, [whenShown] {
                QTimer::singleShot(0, qApp, [whenShown] {
                    Forms::main->repaint();  // painted with its first module
                    whenShown();
                    qApp->exit(0);
                });
            });
        Forms::main->show();
        return app.exec();
    } catch (const std::exception& e) {
        OrvantaApplication::showError(QString::fromUtf8(e.what()));
        return 1;
    }
}
