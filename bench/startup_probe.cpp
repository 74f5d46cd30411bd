// The trainer's start, ended as soon as the main window has painted with its
// first module. Timed from outside by bench/startup.
#include "app/Application.h"
#include "app/Startup.h"
#include "platform/InstallDir.h"

int main(int argc, char** argv)
{
    prepareWebEngineEnvironment();
    OrvantaApplication app(argc, argv);
    InstallDir::set(QStringLiteral(ORVANTA_STAGE_DIR));
    return runTrainer(app, true);
}
