#pragma once
#include <functional>

class OrvantaApplication;

// The program block after the application object exists: single instance (a
// second copy ends here, silently, with 0), application title, the toolkit's
// Chinese texts, the long-lived forms, the message loop.
// With whenShown the loop ends once the main window has been painted with its
// first module, right after whenShown has run (start-up measurements).
int runTrainer(OrvantaApplication& app, std::function<void()> whenShown = {});
