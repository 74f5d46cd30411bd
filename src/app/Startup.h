#pragma once

class OrvantaApplication;

// The program block after the application object exists: single instance,
// application title, the long-lived forms, the message loop.
// exitWhenShown ends the loop once the main window has painted with its first
// module (start-up measurements).
int runTrainer(OrvantaApplication& app, bool exitWhenShown = false);
