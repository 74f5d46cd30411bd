#include "app/Application.h"
#include "app/Startup.h"

int main(int argc, char** argv)
{
    prepareWebEngineEnvironment();
    if (!startTrainerAhead())
        return 0;   // a second copy ends silently
    OrvantaApplication app(argc, argv);
    return runTrainer(app);
}
