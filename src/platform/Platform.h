#pragma once
#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <optional>

class QWidget;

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
    // Runs action and counts the key presses that reach window within waitMs.
    virtual int countKeyPresses(quintptr window, const std::function<void()>& action, int waitMs) = 0;
    // Runs action and returns the first top-level window mapped afterwards
    // within waitMs (0 if none): a window is exposed when it is mapped.
    virtual quintptr firstMappedTopLevel(const std::function<void()>& action, int waitMs) = 0;
};

HotKeyService& hotKeys();
SoundService& sound();
ShellService& shell();
NetworkService& network();
InputMethodService& inputMethods();
ForeignWindowService& foreignWindows();

// Makes the calling worker thread run only when a processor is otherwise idle
// (work done ahead that the user interface must never wait behind).
void runWhenIdle();

// Reads the system's font configuration on a worker thread, so the toolkit's
// font database finds it ready. May be called before the application object
// exists; the worker is joined when the application object goes.
void prepareFontsAhead();

// Once the application object exists: fills the toolkit's font database (every
// installed face registered with it; shared by all threads) on a worker that
// runs on idle processor time, ahead of the first text laid out.
// finishFontsAhead waits for the worker; the application object's end calls it.
void prepareFontDatabaseAhead();
void finishFontsAhead();

// Without a session bus address the D-Bus library starts one itself at the
// first window's accessibility set-up: it runs dbus-launch from a fork of this
// process. Where neither a bus nor dbus-launch is there, that can only fail;
// this sets an address of no known transport instead, which fails at once
// without the fork. Anything else is left as it is. It changes the process
// environment: call it before any thread is started (a thread reading the
// environment meanwhile could read freed memory).
void avoidFutileBusLaunch();

// A secret the system keeps for the user while they are logged in, under a
// fixed name: on Linux in the kernel's user keyring (in memory only, never
// written to disk, reached by the user's own processes only). Keeping one
// under a name already used replaces it. keptSecret is empty when nothing is
// kept, or where the system has no such store or refuses it (sandboxes often
// do): callers then do without. The system forgets it after lifetimeSeconds.
QByteArray keptSecret(const char* name);
bool keepSecret(const char* name, const QByteArray& secret, int lifetimeSeconds);
void forgetSecret(const char* name);

// The start-up's fresh memory, ahead of the interface thread. Each page the
// heap takes from the system costs a fault at its first touch (on virtual
// machines some microseconds each, and the start touches some megabytes).
// prepareHeapAhead lets the heap grow in steps of a few megabytes (larger
// blocks come from it too, rather than from a mapping of their own), keeps it
// from shrinking, and has a worker map and read the pages of the reserve the
// start is known to use; contents are never changed, so the interface thread
// allocates meanwhile as usual. Call it before any other thread starts.
// settleHeapAfterStart (once the first window has been painted) waits for the
// worker, restores the allocator's usual rules and gives back what the start
// left unused. Both do nothing where the allocator or system does not allow it.
void prepareHeapAhead();
void settleHeapAfterStart();

// Maps every page of [bytes, bytes + size) as a first write would, in one
// call (where the system offers it; otherwise nothing). The contents stay as
// they are.
void populateForWriting(void* bytes, std::size_t size);

// A file's size and the time of its last change (nanoseconds since the epoch,
// in no time zone), from one call to the system; nothing when path is not a
// regular file. What callers compare to notice a file replaced or changed.
struct FileStamp {
    qint64 size = 0;
    qint64 modifiedNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
std::optional<FileStamp> fileStamp(const QString& path);

// Reads a byte of every page of [bytes, bytes + size): where the system keeps
// page tables of its own beside ours (some virtual machines), a page's first
// touch in this process costs a trip to the host even when the page is mapped
// already; a worker reading ahead spares the thread that uses the pages next.
// Only reads: others may use the memory meanwhile.
void readEachPage(const void* bytes, std::size_t size);

// Tests put in their own services; nullptr restores the platform's.
void setHotKeys(HotKeyService*);
void setSound(SoundService*);
void setShell(ShellService*);
void setNetwork(NetworkService*);
void setInputMethods(InputMethodService*);
void setForeignWindows(ForeignWindowService*);

}  // namespace platform
