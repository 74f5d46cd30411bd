#pragma once
#include <QApplication>
#include <functional>

// The application object: what escapes an event handler ends that handler and
// is shown in the standard error box; the program goes on.
class OrvantaApplication : public QApplication {
public:
    OrvantaApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Runs a step outside the event loop (a form's creation step) with the same
    // handling: an error is shown and the caller carries on.
    static void reported(const std::function<void()>& step);
    static void showError(const QString& message);
};

// Environment for the HTML views; call before the application object exists.
void prepareWebEngineEnvironment();
