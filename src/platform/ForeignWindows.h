#pragma once
#include <QList>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

namespace platform {
// The top-level window of another process (a question program) shown inside a
// native panel of ours. Windows are named by their native id.
class ForeignWindowService {
public:
    virtual ~ForeignWindowService() = default;
    virtual bool exists(quintptr window) = 0;
    // Re-parents the window into the panel at (0, 0), sizes it (logical
    // pixels), maps it and hands it the keyboard. While it stays there the
    // keyboard is handed back when the host window regains it, and the window
    // is told its screen position after every move of the host window.
    virtual bool embed(quintptr window, QWidget* panel, const QSize& size) = 0;
    virtual void release(QWidget* panel) = 0;    // stop looking after the panel's window
    virtual void requestClose(quintptr window) = 0;  // its own close handling runs

    // What the window system says about a window (tests and diagnostics).
    struct WindowInfo {
        bool exists = false;
        quintptr parent = 0;
        QRect geometry;         // device pixels, relative to the parent
        bool viewable = false;
    };
    virtual WindowInfo info(quintptr window) = 0;
    virtual quintptr inputFocus() = 0;
    // The root window's child that holds the window (a window manager's frame,
    // or the window itself), 0 if there is none; and the root's children from
    // the bottom of the stack to the top.
    virtual quintptr topLevelOf(quintptr window) = 0;
    virtual QList<quintptr> stacking() = 0;
    // Runs action and counts the key presses that reach window within waitMs.
    virtual int countKeyPresses(quintptr window, const std::function<void()>& action, int waitMs) = 0;
    // Runs action and returns the first top-level window mapped afterwards
    // within waitMs (0 if none): a window is exposed when it is mapped.
    virtual quintptr firstMappedTopLevel(const std::function<void()>& action, int waitMs) = 0;
};

ForeignWindowService& foreignWindows();
void setForeignWindows(ForeignWindowService* replacement);   // tests; nullptr restores the system's
}  // namespace platform
