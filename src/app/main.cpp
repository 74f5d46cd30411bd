/*
 * Prepares the web engine environment before constructing the application, then runs it.
 */
#include "app/Application.h"
#include "app/Startup.h"

int main(int argc, char** argv)
{
    prepareWebEngineEnvironment();
    OrvantaApplication app(argc, argv);
    return runTrainer(app);
}
