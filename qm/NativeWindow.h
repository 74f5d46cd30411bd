#pragma once
#include <QWidget>
#include <functional>

// X11 facts about the question window, kept apart from the Qt code.
namespace NativeWindow {
// True while the window is still a child of the root window, i.e. the host
// has not taken it into its panel yet. True when there is no X11 display.
bool isTopLevel(WId window);

// The top-level window of the program the window is embedded in (the client
// window a window manager manages, else the root's child that holds it); 0
// while the window is a top-level window itself or without an X11 display.
WId embeddingTopLevel(WId window);

// Qt drops a close request for a window that a modal dialog blocks; the host
// still expects the program to end promptly. Calls handler for a
// WM_DELETE_WINDOW to this window while a modal dialog is up.
void watchBlockedCloseRequest(WId window, std::function<void()> handler);

// The program's dialogs belong to the window the learner sees. Once the
// question window is embedded, every dialog shown is made transient for the
// top-level window that holds it, so a window manager keeps the dialog above
// that window (a click on the host's own controls no longer hides it); and a
// dialog that closes with the keyboard hands it back to the dialog beneath or
// to the question window, as the owner of a closed dialog gets it back on
// Windows (without a window manager it would fall to the root window, and the
// simulation's shortcuts would stop working).
void keepDialogsWithHost(QWidget* window);
}
