#include "app/Startup.h"

#include "app/Application.h"
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "app/Pictures.h"
#include "bank/Connection.h"
#include "platform/Platform.h"
#include "platform/SingleInstance.h"

#include <QTimer>

namespace {
// Work the first window needs, started on workers that run on idle processor
// time while the forms are built: the toolkit's font database, and the
// pictures of the main window, its boxes and the first module in the order
// they are shown (pixel files and pictures with a pixel copy need no decoding).
// The bank key and the font configuration were started before the application
// object. Called once per process.
void prepareAhead()
{
    Connection::prepareBankKey();
    platform::prepareFontDatabaseAhead();
    QStringList pictures;
    for (const char* stem : {"学习计划", "网络课堂", "手把手教学", "模拟考场", "考试指南", "在线升级"})
        pictures << QString::fromUtf8(stem) + QStringLiteral(".png");
    pictures << QStringLiteral("zixun.png") << QStringLiteral("手把手教学1.png") << QStringLiteral("sbsjx_strip.png")
             << QStringLiteral("shoubashou.jpg") << QStringLiteral("tcrj.png") << QStringLiteral("tits.png");
    Pictures::preload(pictures);
}
}  // namespace

bool startTrainerAhead()
{
    // It changes the environment: before any thread that could read it starts.
    platform::avoidFutileBusLaunch();
    if (!SingleInstance::acquire())
        return false;
    Connection::prepareBankKey();
    platform::prepareFontsAhead();
    return true;
}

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
        // Start-up measurements: whenShown runs once the main window has been
        // painted for the first time (with its first module), then the loop ends.
        if (whenShown)
            OrvantaApplication::afterFirstPaint(qApp, [fn = std::move(whenShown)] {
                fn();
                qApp->exit(0);
            }, OrvantaApplication::Turn::First);
        Forms::main->show();
        return app.exec();
    } catch (const std::exception& e) {
        OrvantaApplication::showError(QString::fromUtf8(e.what()));
        return 1;
    }
}
