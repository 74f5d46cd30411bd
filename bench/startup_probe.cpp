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
    // Printed the moment the window has painted with its first module, as the
    // bare window prints after its first paint; the loop then ends.
    return runTrainer(app, [] { std::printf("%.1f\n", msSinceProcessStart()); });
}
