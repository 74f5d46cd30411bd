// The trainer's start up to the main window painted with its first module;
// prints the milliseconds since the process started. Run by bench/startup.
#include "ProcessClock.h"
#include "app/Application.h"
#include "app/Startup.h"
#include "platform/InstallDir.h"

#include <cstdio>

int main(int argc, char** argv)
{
    prepareWebEngineEnvironment();
    InstallDir::set(QStringLiteral(ORVANTA_STAGE_DIR));
    OrvantaApplication app(argc, argv);
    // Printed once the window's first exposure has been handled (it is then
    // painted with its first module), as the bare window prints after its
    // first paint; the loop then ends.
    bool printed = false;
    const int rc = runTrainer(app, [&printed] {
        printStartFigures();
        printed = true;
    });
    return printed ? rc : 1;   // not printed: another copy is running, nothing measured
}
