#include "platform/ForeignWindows.h"

#include <QAbstractNativeEventFilter>
#include <QCursor>
#include <QDeadlineTimer>
#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>
#include <xcb/xcb.h>

#include <poll.h>

namespace platform {
namespace {

Display* qtDisplay()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// Collects X errors of the calls between construction and failed(): a foreign
// window may vanish at any moment, and that must not end the trainer.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* dpy) : m_dpy(dpy)
    {
        XSync(m_dpy, False);
        s_error = 0;
        m_previous = XSetErrorHandler(&ErrorTrap::handler);
    }
    ~ErrorTrap() { release(); }
    bool failed()
    {
        release();
        return s_error != 0;
    }

private:
    void release()
    {
        if (m_released)
            return;
        m_released = true;
        XSync(m_dpy, False);
        XSetErrorHandler(m_previous);
    }
    static int handler(Display*, XErrorEvent* e)
    {
        s_error = e->error_code;
        return 0;
    }
    static inline int s_error = 0;
    Display* m_dpy;
    XErrorHandler m_previous = nullptr;
    bool m_released = false;
};

bool hasWmState(Display* dpy, Window w)
{
    const Atom wmState = XInternAtom(dpy, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int rc = XGetWindowProperty(dpy, w, wmState, 0, 2, False, AnyPropertyType, &type, &format, &count, &after, &data);
    if (data)
        XFree(data);
    return rc == Success && type != None;
}

Window parentOf(Display* dpy, Window w)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &children, &n))
        return 0;
    if (children)
        XFree(children);
    return parent;
}

class X11ForeignWindows final : public QObject, public ForeignWindowService, public QAbstractNativeEventFilter {
public:
    bool exists(quintptr window) override
    {
        Display* dpy = qtDisplay();
        if (!dpy || !window)
            return false;
        ErrorTrap trap(dpy);
        XWindowAttributes attr;
        const bool ok = XGetWindowAttributes(dpy, Window(window), &attr) != 0;
        return !trap.failed() && ok;
    }

    bool embed(quintptr window, QWidget* panel, const QSize& size) override
    {
        Display* dpy = qtDisplay();
        if (!dpy || !window || !panel)
            return false;
        const Window w = Window(window);
        const Window target = Window(panel->winId());
        const qreal dpr = panel->devicePixelRatioF();
        const Window root = DefaultRootWindow(dpy);

        ErrorTrap trap(dpy);
        // A window manager that manages the window would fight the re-parenting:
        // take it back first and wait until the manager has let go.
        if (hasWmState(dpy, w) || (parentOf(dpy, w) != root && parentOf(dpy, w) != target)) {
            XWithdrawWindow(dpy, w, DefaultScreen(dpy));
            XSync(dpy, False);
            const QDeadlineTimer deadline(500);
            while (!deadline.hasExpired() && (parentOf(dpy, w) != root || hasWmState(dpy, w))) {
                QThread::msleep(1);
                XSync(dpy, False);
            }
        }
        XReparentWindow(dpy, w, target, 0, 0);
        XMoveResizeWindow(dpy, w, 0, 0, qRound(size.width() * dpr), qRound(size.height() * dpr));
        XMapWindow(dpy, w);
        XSync(dpy, False);
        if (trap.failed())
            return false;

        watch(panel, w);
        sendPosition(w);
        focus(w);
        return true;
    }

    void release(QWidget* panel) override
    {
        for (auto it = m_guests.begin(); it != m_guests.end();) {
            if (it.key() == panel)
                it = m_guests.erase(it);
            else
                ++it;
        }
    }

    void requestClose(quintptr window) override
    {
        Display* dpy = qtDisplay();
        if (!dpy || !window)
            return;
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = Window(window);
        ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = long(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
        ev.xclient.data.l[1] = CurrentTime;
        ErrorTrap trap(dpy);
        XSendEvent(dpy, Window(window), False, NoEventMask, &ev);
        trap.failed();
    }

    WindowInfo info(quintptr window) override
    {
        WindowInfo out;
        Display* dpy = qtDisplay();
        if (!dpy || !window)
            return out;
        ErrorTrap trap(dpy);
        XWindowAttributes attr;
        if (!XGetWindowAttributes(dpy, Window(window), &attr))
            return out;
        const Window parent = parentOf(dpy, Window(window));
        if (trap.failed())
            return out;
        out.exists = true;
        out.parent = parent;
        out.geometry = QRect(attr.x, attr.y, attr.width, attr.height);
        out.viewable = attr.map_state == IsViewable;
        return out;
    }

    quintptr topLevelOf(quintptr window) override
    {
        Display* dpy = qtDisplay();
        if (!dpy || !window)
            return 0;
        ErrorTrap trap(dpy);
        const Window root = DefaultRootWindow(dpy);
        Window w = Window(window);
        for (int depth = 0; depth < 64; ++depth) {
            const Window parent = parentOf(dpy, w);
            if (!parent)
                break;
            if (parent == root)
                return trap.failed() ? 0 : w;
            w = parent;
        }
        trap.failed();
        return 0;
    }

    QList<quintptr> stacking() override
    {
        QList<quintptr> out;
        Display* dpy = qtDisplay();
        if (!dpy)
            return out;
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        // XQueryTree lists the children from the bottom of the stack to the top.
        if (XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count; ++i)
                out << quintptr(children[i]);
            if (children)
                XFree(children);
        }
        return out;
    }

    quintptr inputFocus() override
    {
        Display* dpy = qtDisplay();
        if (!dpy)
            return 0;
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(dpy, &focus, &revert);
        return focus;
    }

    int countKeyPresses(quintptr window, const std::function<void()>& action, int waitMs) override
    {
        Display* own = qtDisplay() ? XOpenDisplay(DisplayString(qtDisplay())) : nullptr;
        if (!own)
            return 0;
        {
            ErrorTrap trap(own);
            XSelectInput(own, Window(window), KeyPressMask);
            if (trap.failed()) {
                XCloseDisplay(own);
                return 0;
            }
        }
        action();
        int count = 0;
        const QDeadlineTimer deadline(waitMs);
        while (!deadline.hasExpired()) {
            while (XPending(own)) {
                XEvent ev;
                XNextEvent(own, &ev);
                if (ev.type == KeyPress && ev.xkey.window == Window(window))
                    ++count;
            }
            QThread::msleep(5);
        }
        XCloseDisplay(own);
        return count;
    }

    quintptr firstMappedTopLevel(const std::function<void()>& action, int waitMs) override
    {
        Display* own = qtDisplay() ? XOpenDisplay(DisplayString(qtDisplay())) : nullptr;
        if (!own)
            return 0;
        const Window root = DefaultRootWindow(own);
        XSelectInput(own, root, SubstructureNotifyMask);
        XSync(own, False);
        action();
        Window mapped = 0;
        const QDeadlineTimer deadline(waitMs);
        while (!mapped && !deadline.hasExpired()) {
            while (!mapped && XPending(own)) {
                XEvent ev;
                XNextEvent(own, &ev);
                if (ev.type == MapNotify && ev.xmap.event == root)
                    mapped = ev.xmap.window;
            }
            if (!mapped) {
                // Sleep on the connection instead of spinning: the measurement must not load the machine.
                pollfd fd{ConnectionNumber(own), POLLIN, 0};
                ::poll(&fd, 1, int(qMax<qint64>(1, deadline.remainingTime())));
            }
        }
        XCloseDisplay(own);
        return mapped;
    }

    // Focus forwarding: X gives the keyboard to the top-level window, never
    // to a foreign window inside it.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t" || m_guests.isEmpty())
            return false;
        auto* ev = static_cast<xcb_generic_event_t*>(message);
        if ((ev->response_type & 0x7f) == XCB_GE_GENERIC) {
            // A press of a pointer button anywhere: one inside a guest while
            // its host window already has the keyboard (after a click on the
            // title bar, say) brings no focus event, so the guest is handed
            // the keyboard here.
            auto* ge = reinterpret_cast<xcb_ge_generic_event_t*>(ev);
            if (ge->extension == m_xiOpcode && ge->event_type == XI_RawButtonPress)
                QTimer::singleShot(0, this, [this] { focusGuestUnderPointer(); });
            return false;
        }
        if ((ev->response_type & 0x7f) != XCB_FOCUS_IN)
            return false;
        auto* fe = reinterpret_cast<xcb_focus_in_event_t*>(ev);
        if (fe->detail == XCB_NOTIFY_DETAIL_POINTER)
            return false;
        for (auto it = m_guests.cbegin(); it != m_guests.cend(); ++it) {
            QWidget* panel = it.key();
            if (!panel->isVisible() || panel->window()->internalWinId() != fe->event || modalAbove(panel))
                continue;
            if (panel->rect().contains(panel->mapFromGlobal(QCursor::pos()))) {
                const Window guest = it.value();
                QTimer::singleShot(0, this, [this, guest] { focus(guest); });
            }
        }
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            // A modal box of ours over a guest: the guest was given the keyboard
            // with the server's current time, which makes the toolkit's own
            // (older) focus request for the box fail when no window manager
            // hands it over. The box gets the keyboard here.
            auto* box = static_cast<QWidget*>(watched);
            if (box->isWindow() && box->isModal() && !m_guests.isEmpty()) {
                QPointer<QWidget> shown(box);
                QTimer::singleShot(0, this, [this, shown] {
                    if (shown && shown->isVisible())
                        focus(Window(shown->winId()));
                });
            }
        }
        if (event->type() == QEvent::Move) {
            for (auto it = m_guests.cbegin(); it != m_guests.cend(); ++it)
                if (it.key()->window() == watched)
                    sendPosition(it.value());
        } else if (event->type() == QEvent::Show) {
            // The panel is mapped after its show event: follow up once it is.
            for (auto it = m_guests.cbegin(); it != m_guests.cend(); ++it) {
                if (it.key() == watched) {
                    const Window guest = it.value();
                    QTimer::singleShot(0, this, [this, guest] {
                        sendPosition(guest);
                        focus(guest);
                    });
                }
            }
        }
        return false;
    }

private:
    // A modal box of ours keeps the keyboard. The window holding the panel
    // may itself run modally (the exam room does): that is no box above it.
    static bool modalAbove(const QWidget* panel)
    {
        const QWidget* modal = QApplication::activeModalWidget();
        return modal && modal != panel->window();
    }

    void focusGuestUnderPointer()
    {
        for (auto it = m_guests.cbegin(); it != m_guests.cend(); ++it) {
            QWidget* panel = it.key();
            if (panel->isVisible() && panel->window()->isActiveWindow() && !modalAbove(panel)
                && panel->rect().contains(panel->mapFromGlobal(QCursor::pos())) && inputFocus() != it.value())
                focus(it.value());
        }
    }

    void watch(QWidget* panel, Window w)
    {
        if (!m_filterInstalled) {
            m_filterInstalled = true;
            qGuiApp->installNativeEventFilter(this);
            // Raw button presses reach the root window of every client that
            // asks, also while the press goes to the guest. (The toolkit has
            // agreed on the extension's version for this connection.)
            if (Display* dpy = qtDisplay()) {
                int event = 0, error = 0;
                if (XQueryExtension(dpy, "XInputExtension", &m_xiOpcode, &event, &error)) {
                    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
                    XISetMask(bits, XI_RawButtonPress);
                    XIEventMask mask{XIAllMasterDevices, int(sizeof bits), bits};
                    XISelectEvents(dpy, DefaultRootWindow(dpy), &mask, 1);
                    XFlush(dpy);
                } else {
                    m_xiOpcode = -1;
                }
            }
        }
        if (!m_guests.contains(panel))
            connect(panel, &QObject::destroyed, this, [this, panel] { m_guests.remove(panel); });
        m_guests.insert(panel, w);
        // The whole application: the panels, their windows, and modal boxes
        // shown over a guest (repeated installs are merged by Qt).
        qApp->installEventFilter(this);
    }

    // Qt computes mapToGlobal from the last ConfigureNotify it got: after a
    // raw re-parent or a move of the host it must hear the new root position.
    void sendPosition(Window w)
    {
        Display* dpy = qtDisplay();
        if (!dpy)
            return;
        ErrorTrap trap(dpy);
        XWindowAttributes attr;
        if (!XGetWindowAttributes(dpy, w, &attr))
            return;
        int rx = 0, ry = 0;
        Window child = 0;
        XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &rx, &ry, &child);
        XEvent ev{};
        ev.xconfigure.type = ConfigureNotify;
        ev.xconfigure.send_event = True;
        ev.xconfigure.display = dpy;
        ev.xconfigure.event = w;
        ev.xconfigure.window = w;
        ev.xconfigure.x = rx;
        ev.xconfigure.y = ry;
        ev.xconfigure.width = attr.width;
        ev.xconfigure.height = attr.height;
        ev.xconfigure.border_width = 0;
        ev.xconfigure.above = None;
        ev.xconfigure.override_redirect = False;
        XSendEvent(dpy, w, False, StructureNotifyMask, &ev);
        trap.failed();
    }

    void focus(Window w)
    {
        Display* dpy = qtDisplay();
        if (!dpy)
            return;
        ErrorTrap trap(dpy);
        XWindowAttributes attr;
        // Only a viewable window can take the keyboard; a hidden panel gets it on show.
        if (XGetWindowAttributes(dpy, w, &attr) && attr.map_state == IsViewable)
            XSetInputFocus(dpy, w, RevertToParent, CurrentTime);
        trap.failed();
    }

    QHash<QWidget*, Window> m_guests;   // host panel -> its embedded window
    bool m_filterInstalled = false;
    int m_xiOpcode = -1;                // of the input extension
};

}  // namespace

namespace {
ForeignWindowService* replacement = nullptr;
}

ForeignWindowService& foreignWindows()
{
    static X11ForeignWindows system;
    return replacement ? *replacement : system;
}

void setForeignWindows(ForeignWindowService* s) { replacement = s; }
}  // namespace platform
