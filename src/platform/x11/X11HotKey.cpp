#include "platform/HotKey.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSet>
#include <QSocketNotifier>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

#include <memory>

namespace platform {
namespace {

Display* display()
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

bool grabRefused = false;
int onGrabError(Display*, XErrorEvent* e)
{
    if (e->error_code == BadAccess)
        grabRefused = true;
    return 0;
}

// The lock modifiers must not defeat the grab: take Alt+F4 with each of them.
constexpr unsigned kLockVariants[] = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};

// Alt+F4 seen through the X input extension's raw key events, which the server
// sends to the root window of every client that asks, whoever grabs the key.
// Its own connection: the toolkit's keeps its own input selections, and the
// watch can read what is pending at the moment a close request is judged.
class AltF4Watch {
public:
    static std::unique_ptr<AltF4Watch> start(const char* displayName)
    {
        Display* dpy = XOpenDisplay(displayName);
        if (!dpy)
            return nullptr;
        int opcode = 0, event = 0, error = 0;
        int major = 2, minor = 2;   // 2.1 or later: raw events also while another client grabs
        if (!XQueryExtension(dpy, "XInputExtension", &opcode, &event, &error)
            || XIQueryVersion(dpy, &major, &minor) != Success) {
            XCloseDisplay(dpy);
            return nullptr;
        }
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XISetMask(bits, XI_RawKeyPress);
        XISetMask(bits, XI_RawKeyRelease);
        XIEventMask mask{XIAllMasterDevices, int(sizeof bits), bits};
        XISelectEvents(dpy, DefaultRootWindow(dpy), &mask, 1);
        XSync(dpy, False);
        return std::unique_ptr<AltF4Watch>(new AltF4Watch(dpy, opcode));
    }

    ~AltF4Watch()
    {
        m_notifier.reset();
        XCloseDisplay(m_dpy);
    }

    qint64 msSinceAltF4()
    {
        readPending();
        return m_pressed.isValid() ? m_pressed.elapsed() : -1;
    }

private:
    AltF4Watch(Display* dpy, int opcode) : m_dpy(dpy), m_opcode(opcode)
    {
        m_f4 = XKeysymToKeycode(dpy, XK_F4);
        // Every key that gives Alt (Mod1): both Alt keys, Meta where mapped so.
        if (XModifierKeymap* map = XGetModifierMapping(dpy)) {
            for (int i = 0; i < map->max_keypermod; ++i)
                if (KeyCode k = map->modifiermap[Mod1MapIndex * map->max_keypermod + i])
                    m_altKeys.insert(k);
            XFreeModifiermap(map);
        }
        m_notifier = std::make_unique<QSocketNotifier>(ConnectionNumber(dpy), QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { readPending(); });
    }

    void readPending()
    {
        while (XPending(m_dpy)) {
            XEvent ev;
            XNextEvent(m_dpy, &ev);
            XGenericEventCookie* cookie = &ev.xcookie;
            if (cookie->type != GenericEvent || cookie->extension != m_opcode || !XGetEventData(m_dpy, cookie))
                continue;
            const auto* raw = static_cast<const XIRawEvent*>(cookie->data);
            const int key = raw->detail;
            if (cookie->evtype == XI_RawKeyPress) {
                if (m_altKeys.contains(key))
                    m_altDown.insert(key);
                else if (key == m_f4 && !m_altDown.isEmpty())
                    m_pressed.start();
            } else if (cookie->evtype == XI_RawKeyRelease) {
                m_altDown.remove(key);
            }
            XFreeEventData(m_dpy, cookie);
        }
    }

    Display* m_dpy;
    int m_opcode;
    int m_f4 = 0;
    QSet<int> m_altKeys;
    QSet<int> m_altDown;
    QElapsedTimer m_pressed;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

class X11HotKeys final : public HotKeyService {
public:
    bool grabAltF4(int) override
    {
        Display* dpy = display();
        if (!dpy)
            return false;
        const KeyCode f4 = XKeysymToKeycode(dpy, XK_F4);
        grabRefused = false;
        XSync(dpy, False);
        auto old = XSetErrorHandler(onGrabError);
        for (unsigned lock : kLockVariants)
            XGrabKey(dpy, f4, Mod1Mask | lock, DefaultRootWindow(dpy), True, GrabModeAsync, GrabModeAsync);
        XSync(dpy, False);
        XSetErrorHandler(old);
        if (!grabRefused)
            return true;
        // Some variants may have been granted: hand them back, the watch covers all.
        release(0);
        m_watch = AltF4Watch::start(DisplayString(dpy));
        return false;
    }

    void release(int) override
    {
        m_watch.reset();
        Display* dpy = display();
        if (!dpy)
            return;
        const KeyCode f4 = XKeysymToKeycode(dpy, XK_F4);
        for (unsigned lock : kLockVariants)
            XUngrabKey(dpy, f4, Mod1Mask | lock, DefaultRootWindow(dpy));
        XFlush(dpy);
    }

    int atomId(const QString& name) override
    {
        Display* dpy = display();
        if (!dpy)
            return 1;
        return int(XInternAtom(dpy, name.toLatin1().constData(), False));
    }

    qint64 msSinceAltF4() override { return m_watch ? m_watch->msSinceAltF4() : -1; }

private:
    std::unique_ptr<AltF4Watch> m_watch;
};
}  // namespace

namespace {
HotKeyService* replacement = nullptr;
}

HotKeyService& hotKeys()
{
    static X11HotKeys system;
    return replacement ? *replacement : system;
}

void setHotKeys(HotKeyService* s) { replacement = s; }
}  // namespace platform
