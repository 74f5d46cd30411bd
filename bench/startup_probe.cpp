// The trainer's start up to the main window painted with its first module;
// prints the milliseconds since the process started. Run by bench/startup.
#include "ProcessClock.h"
#include "app/Application.h"
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "platform/InstallDir.h"

#include <QTimer>

int main(int argc, char** argv)
{
    prepareWebEngineEnvironment();
    OrvantaApplication app(argc, argv);
    InstallDir::set(QStringLiteral(ORVANTA_STAGE_DIR));
    // runTrainer ends the loop once the window has painted; print before the teardown.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { std::printf("%.1f\n", msSinceProcessStart()); });
    return runTrainer(app, true);
}
