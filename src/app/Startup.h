#pragma once
#include <functional>

class OrvantaApplication;

// The program block after the application object exists: single instance (a
// second copy ends here, silently, with 0), application title, the long-lived
// forms, the message loop.
// With whenShown the loop ends once the main window has painted with its
// first module, right after whenShown has run (start-up measurements).
// Before the application object exists, and before runTrainer: a session-bus
// launch that cannot succeed is headed off (platform::avoidFutileBusLaunch),
// the heap's start-up reserve is made, and workers take the single-instance
// lock, find or derive the bank key and read the font configuration while the
// toolkit connects to the display.
void startTrainerAhead();

int runTrainer(OrvantaApplication& app, std::function<void()> whenShown = {});
