#pragma once
#include <QString>

namespace platform {
// A key combination taken for the whole desktop (Alt+F4 while the trainer runs).
class HotKeyService {
public:
    virtual ~HotKeyService() = default;
    virtual bool grabAltF4(int id) = 0;   // id: the hot key identifier of the main window
    virtual void release(int id) = 0;
    virtual int atomId(const QString& name) = 0;   // stand-in for a global atom
};

HotKeyService& hotKeys();
void setHotKeys(HotKeyService* replacement);   // tests; nullptr restores the system's
}  // namespace platform
