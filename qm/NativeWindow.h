#pragma once
#include <QWidget>
#include <functional>

// X11 facts about the question window, kept apart from the Qt code.
namespace NativeWindow {
// True while the window is still a child of the root window, i.e. the host
// has not taken it into its panel yet. True when there is no X11 display.
bool isTopLevel(WId window);

// Qt drops a close request for a window that a modal dialog blocks; the host
// still expects the program to end promptly. Calls handler for a
// WM_DELETE_WINDOW to this window while a modal dialog is up.
void watchBlockedCloseRequest(WId window, std::function<void()> handler);
}
