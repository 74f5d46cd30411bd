#include "NativeWindow.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace {
Display* display()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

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
