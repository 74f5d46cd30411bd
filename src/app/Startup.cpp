#include "app/Startup.h"

#include "app/Application.h"
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "app/Pictures.h"
#include "bank/Connection.h"
#include "platform/Platform.h"
#include "platform/SingleInstance.h"
#include "platform/Translations.h"

#include <QThread>
#include <QTimer>

namespace {
// Work the first window needs, started on a worker that runs on idle
// processor time while the forms are built: the toolkit's font database. The
// bank key, the font configuration and the heap were prepared before the
// application object (startTrainerAhead); the pictures of the first screen
// need no decoding (pixel files and pixel copies, made when the installation
// is built). Called once per process.
void prepareAhead()
{
    platform::prepareFontDatabaseAhead();
}
}  // namespace

void startTrainerAhead()
{
    // The toolkit takes the first thread that uses it for its main thread; the
    // workers below use it (files, the lock file), so this thread meets it first.
    QThread::currentThread();
    // It changes the environment: before any thread that could read it starts.
    platform::avoidFutileBusLaunch();
    // Before the workers below: it sets the allocator's rules.
    platform::prepareHeapAhead();
    // A second copy learns it in runTrainer, before it shows anything.
    SingleInstance::acquireAhead();
    Connection::prepareBankKey();
    platform::prepareFontsAhead();
}

int runTrainer(OrvantaApplication& app, std::function<void()> whenShown)
{
    // A second copy ends here, silently, before any window exists.
    if (!SingleInstance::acquire())
        return 0;
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        prepareAhead();
        Pictures::setReadingAhead(true);
        Forms::createAll();
        // Start-up measurements: whenShown runs once the main window has been
        // painted for the first time (with its first module), then the loop ends.
        if (whenShown)
            OrvantaApplication::afterFirstPaint(qApp, [fn = std::move(whenShown)] {
                fn();
                qApp->exit(0);
            }, OrvantaApplication::Turn::First);
        OrvantaApplication::afterFirstPaint(qApp, [] { platform::settleHeapAfterStart(); });
        OrvantaApplication::afterFirstPaint(qApp, [] { Pictures::setReadingAhead(false); });
        // The first screen shows none of the toolkit's own texts.
        OrvantaApplication::afterFirstPaint(qApp, [] { platform::useToolkitTranslation(); });
        Forms::main->show();
        return app.exec();
    } catch (const std::exception& e) {
        OrvantaApplication::showError(QString::fromUtf8(e.what()));
        return 1;
    }
}
