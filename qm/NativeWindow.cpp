#include "NativeWindow.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace {
Display* display()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

bool hasWmState(Display* dpy, ::Window w)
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

::Window parentOf(Display* dpy, ::Window w, ::Window* root)
{
    ::Window parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(dpy, w, root, &parent, &children, &count))
        return 0;
    if (children)
        XFree(children);
    return parent;
}

// Makes each dialog shown while the question window sits in the host's panel
// transient for the host's top-level window (WM_TRANSIENT_FOR, written by the
// toolkit when the dialog is mapped, just after its show event), and gives
// the keyboard on when such a dialog closes.
class DialogsWithHost : public QObject {
public:
    explicit DialogsWithHost(QWidget* window) : QObject(window), m_window(window) {}
    ~DialogsWithHost() override { delete m_host; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() != QEvent::Show && event->type() != QEvent::Hide) || !watched->isWidgetType() || !m_window)
            return false;
        auto* w = static_cast<QWidget*>(watched);
        // Dialogs and other windows of their own; not menus, tool tips or the
        // demonstration's marks, which the window manager never sees.
        if (!w->isWindow() || w == m_window || (w->windowType() != Qt::Dialog && w->windowType() != Qt::Window))
            return false;
        if (event->type() == QEvent::Hide) {
            // The toolkit has already let go of the dialog as its active
            // window; the window system's keyboard has not been told yet.
            const bool hadKeyboard = w->windowHandle() && QGuiApplication::focusWindow() == w->windowHandle();
            if (hadKeyboard && NativeWindow::embeddingTopLevel(m_window->winId()))
                QTimer::singleShot(0, this, [this] {
                    QWidget* next = QApplication::activeModalWidget();
                    if (!next) {
                        next = m_window;
                        reclaimKeyboard();
                    }
                    if (next && next->isVisible() && !QApplication::activeWindow())
                        next->activateWindow();
                });
            return false;
        }
        QWindow* handle = w->windowHandle();
        QWindow* own = m_window->windowHandle();
        if (!handle || !own)
            return false;
        QWindow* current = handle->transientParent();
        // A box over another dialog stays with that dialog, which stands above the host.
        if (current && current != own && current != m_host)
            return false;
        const WId host = NativeWindow::embeddingTopLevel(m_window->winId());
        if (!host) {
            if (current && current == m_host)
                handle->setTransientParent(own);
            return false;
        }
        if (!m_host || m_host->winId() != host) {
            delete m_host;
            m_host = QWindow::fromWinId(host);
        }
        handle->setTransientParent(m_host);
        return false;
    }

private:
    // A window manager hands the keyboard of a closed dialog to the window
    // it is transient for, the host's, a moment later; without one it falls
    // to the root window. Either way the question window takes it back,
    // for as long as the manager may still be acting.
    void reclaimKeyboard()
    {
        Display* dpy = display();
        if (!dpy || !m_window)
            return;
        m_reclaimTicks = 12;
        if (!m_reclaim) {
            m_reclaim = new QTimer(this);
            m_reclaim->setInterval(25);
            connect(m_reclaim, &QTimer::timeout, this, [this] {
                Display* dpy = display();
                if (--m_reclaimTicks <= 0 || !dpy || !m_window || !m_window->isVisible()
                    || QApplication::activeModalWidget()) {
                    m_reclaim->stop();
                    return;
                }
                ::Window focus = 0;
                int revert = 0;
                XGetInputFocus(dpy, &focus, &revert);
                const ::Window own = ::Window(m_window->winId());
                const ::Window host = ::Window(NativeWindow::embeddingTopLevel(own));
                XWindowAttributes attributes;
                const bool viewable = XGetWindowAttributes(dpy, own, &attributes) && attributes.map_state == IsViewable;
                if (viewable && (focus == None || focus == PointerRoot || focus == DefaultRootWindow(dpy) || (host && focus == host)))
                    XSetInputFocus(dpy, own, RevertToParent, CurrentTime);
            });
        }
        m_reclaim->start();
    }

    QPointer<QWidget> m_window;
    QPointer<QWindow> m_host;   // the host's top-level window, as the toolkit's foreign window
    QTimer* m_reclaim = nullptr;
    int m_reclaimTicks = 0;
};

class BlockedCloseFilter : public QAbstractNativeEventFilter {
public:
    BlockedCloseFilter(WId window, unsigned long protocols, unsigned long deleteWindow, std::function<void()> handler)
        : m_window(window), m_protocols(protocols), m_delete(deleteWindow), m_handler(std::move(handler))
    {
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto* ev = static_cast<xcb_generic_event_t*>(message);
        if ((ev->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        auto* cm = reinterpret_cast<xcb_client_message_event_t*>(ev);
        if (cm->window != m_window || cm->type != m_protocols || cm->format != 32 || cm->data.data32[0] != m_delete)
            return false;
        if (!QApplication::activeModalWidget())
            return false;   // Qt delivers it as a close event itself
        m_handler();
        return true;
    }

private:
    WId m_window;
    unsigned long m_protocols;
    unsigned long m_delete;
    std::function<void()> m_handler;
};
}  // namespace

bool NativeWindow::isTopLevel(WId window)
{
    Display* dpy = display();
    if (!dpy || !window)
        return true;
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(dpy, ::Window(window), &root, &parent, &children, &count))
        return false;
    if (children)
        XFree(children);
    return parent == root;
}

WId NativeWindow::embeddingTopLevel(WId window)
{
    Display* dpy = display();
    if (!dpy || !window)
        return 0;
    ::Window w = ::Window(window);
    ::Window managed = 0;
    // Up the chain of parents: the host's panel, its windows, its top-level
    // window (with WM_STATE when a window manager manages it), the manager's frame.
    for (int depth = 0; depth < 64; ++depth) {
        ::Window root = 0;
        const ::Window parent = parentOf(dpy, w, &root);
        if (!parent)
            return 0;
        if (parent == root)
            return w == ::Window(window) ? 0 : WId(managed ? managed : w);
        w = parent;
        if (hasWmState(dpy, w))
            managed = w;
    }
    return 0;
}

void NativeWindow::keepDialogsWithHost(QWidget* window)
{
    if (!display() || !window)
        return;
    qApp->installEventFilter(new DialogsWithHost(window));
}

void NativeWindow::watchBlockedCloseRequest(WId window, std::function<void()> handler)
{
    Display* dpy = display();
    if (!dpy)
        return;
    const Atom protocols = XInternAtom(dpy, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    // Lives as long as the program.
    qApp->installNativeEventFilter(new BlockedCloseFilter(window, protocols, deleteWindow, std::move(handler)));
}
