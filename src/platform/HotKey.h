#pragma once
#include <QString>
#include <QtGlobal>

namespace platform {
// A key combination taken for the whole desktop (Alt+F4 while the trainer runs).
// Where another client holds the key (a window manager binds Alt+F4 to its
// close command), the grab is refused; the service then watches the key
// without taking it, so that the close request the window manager sends for
// it can be told from any other.
class HotKeyService {
public:
    virtual ~HotKeyService() = default;
    // id: the hot key identifier of the main window. False when the key is
    // held by another client; watching starts then.
    virtual bool grabAltF4(int id) = 0;
    virtual void release(int id) = 0;   // the grab or the watch
    virtual int atomId(const QString& name) = 0;   // stand-in for a global atom
    // Milliseconds since Alt+F4 was last pressed anywhere on the desktop, as
    // far as the watch saw it; -1 when it saw none (or does not watch).
    virtual qint64 msSinceAltF4() = 0;
};

HotKeyService& hotKeys();
void setHotKeys(HotKeyService* replacement);   // tests; nullptr restores the system's
}  // namespace platform
