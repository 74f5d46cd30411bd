#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The operating-system services the trainer needs, each behind its own
// interface. The X11 implementations live in x11/; tests may put their own in.
namespace platform {

// A key combination taken for the whole desktop (Alt+F4 while the trainer runs).
class HotKeyService {
public:
    virtual ~HotKeyService() = default;
    virtual bool grabAltF4(int id) = 0;   // id: the hot key identifier of the main window
    virtual void release(int id) = 0;
    virtual int atomId(const QString& name) = 0;   // stand-in for a global atom
};

// Fire-and-forget sound; silent when the file is missing or no device works.
class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void playAsync(const QString& wavPath) = 0;
};

// Opening web addresses in the default browser and starting other programs.
class ShellService {
public:
    virtual ~ShellService() = default;
    virtual void openAddress(const QString& address) = 0;
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
};

// A quick connection check against one address, with a time limit.
class NetworkService {
public:
    virtual ~NetworkService() = default;
    virtual void checkConnection(const QString& address, int timeoutMs, std::function<void(bool)> done) = 0;
    virtual bool connected() = 0;
};

// Installed input methods by display name (sorted) and switching between them.
class InputMethodService {
public:
    virtual ~InputMethodService() = default;
    virtual QStringList installed() = 0;
    virtual bool activate(const QString& name) = 0;
    virtual void activateDefault() = 0;   // the layout active when the program started
};

HotKeyService& hotKeys();
SoundService& sound();
ShellService& shell();
NetworkService& network();
InputMethodService& inputMethods();

// Tests put in their own services; nullptr restores the platform's.
void setHotKeys(HotKeyService*);
void setSound(SoundService*);
void setShell(ShellService*);
void setNetwork(NetworkService*);
void setInputMethods(InputMethodService*);

}  // namespace platform
