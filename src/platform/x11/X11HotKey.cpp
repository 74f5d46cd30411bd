#include "platform/HotKey.h"

#include <QGuiApplication>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace platform {
namespace {

Display* display()
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

bool g_grabFailed = false;
int onGrabError(Display*, XErrorEvent* e)
{
    if (e->error_code == BadAccess)
        g_grabFailed = true;
    return 0;
}

// The lock modifiers must not defeat the grab: take Alt+F4 with each of them.
constexpr unsigned kLockVariants[] = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};

class X11HotKeys final : public HotKeyService {
public:
    bool grabAltF4(int) override
    {
        Display* dpy = display();
        if (!dpy)
            return false;
        const KeyCode f4 = XKeysymToKeycode(dpy, XK_F4);
        g_grabFailed = false;
        XSync(dpy, False);
        auto old = XSetErrorHandler(onGrabError);
        for (unsigned lock : kLockVariants)
            XGrabKey(dpy, f4, Mod1Mask | lock, DefaultRootWindow(dpy), True, GrabModeAsync, GrabModeAsync);
        XSync(dpy, False);
        XSetErrorHandler(old);
        return !g_grabFailed;
    }

    void release(int) override
    {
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
