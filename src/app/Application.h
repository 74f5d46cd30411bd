#pragma once
#include <QApplication>
#include <functional>

class QWidget;

// The application object: what escapes an event handler ends that handler and
// is shown in the standard error box; the program goes on.
class OrvantaApplication : public QApplication {
public:
    OrvantaApplication(int& argc, char** argv);
    ~OrvantaApplication() override;
    bool notify(QObject* receiver, QEvent* event) override;

    // Runs a step outside the event loop (a form's creation step) with the same
    // handling: an error is shown and the caller carries on.
    static void reported(const std::function<void()>& step);
    static void showError(const QString& message);

    // While one lives, error boxes wait and each distinct message is shown
    // once when it goes: the forms created at the start each open the bank,
    // and a bank missing or unreadable would otherwise say so once per form.
    // Nested: the outermost one shows them.
    class HeldErrors {
    public:
        HeldErrors();
        ~HeldErrors();
        HeldErrors(const HeldErrors&) = delete;
        HeldErrors& operator=(const HeldErrors&) = delete;

    private:
        bool m_outermost;
    };

    // Work a learner does not see at once (the start sound, the news check)
    // waits while the main window is on screen but not painted yet, so that it
    // does not hold up the first sight of the trainer; otherwise it runs from
    // the event loop. Dropped with context. First: ahead of the other work
    // waiting (start-up measurements).
    enum class Turn { InOrder, First };
    static void afterFirstPaint(QObject* context, std::function<void()> work, Turn turn = Turn::InOrder);
    // The window whose first paint afterFirstPaint waits for.
    static void setMainWindow(QWidget* window);
};

// Environment for the HTML views; call before the application object exists.
void prepareWebEngineEnvironment();
