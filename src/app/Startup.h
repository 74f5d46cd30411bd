#pragma once
#include <functional>

class OrvantaApplication;

// The program block after the application object exists: single instance,
// application title, the long-lived forms, the message loop.
// With whenShown the loop ends once the main window has painted with its
// first module, right after whenShown has run (start-up measurements).
// Before the application object exists: a second copy is told apart here (it
// then ends silently, false), the bank key is derived while the toolkit
// connects to the display, and a session-bus launch that cannot succeed is
// headed off (platform::avoidFutileBusLaunch).
bool startTrainerAhead();

int runTrainer(OrvantaApplication& app, std::function<void()> whenShown = {});
