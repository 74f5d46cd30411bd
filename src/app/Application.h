#pragma once
#include <QApplication>
#include <functional>

// The application object: what escapes an event handler ends that handler and
// is shown in the standard error box; the program goes on.
class OrvantaApplication : public QApplication {
public:
    OrvantaApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Environment for the HTML views; call before the application object exists.
void prepareWebEngineEnvironment();
