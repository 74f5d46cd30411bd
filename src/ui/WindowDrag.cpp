#include "ui/WindowDrag.h"

#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

WindowDrag::WindowDrag(QWidget* window, QWidget* handle, std::function<void()> finished)
    : QObject(handle), m_window(window), m_handle(handle), m_finished(std::move(finished)),
      m_restTimer(new QTimer(this))
{
    m_restTimer->setSingleShot(true);
    m_restTimer->setInterval(kRestMs);
    connect(m_restTimer, &QTimer::timeout, this, &WindowDrag::settle);
    handle->installEventFilter(this);
    window->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        // Every move of a system move restarts the wait for rest: a pause
        // reports the position reached, the end reports the final one.
        if (event->type() == QEvent::Move && m_systemMove)
            m_restTimer->start();
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        m_systemMove = false;
        QWindow* handle = m_window->windowHandle();
        // The window manager's move follows the first button and the real
        // pointer: only a real left press may start it. The toolkit tells the
        // manager where the pointer was last seen in the window's own native
        // window; a press that came through a native child (siblings of a
        // native panel become native too) is not seen there, and the window
        // would jump by the difference: such a handle moves the window itself.
        const bool pressSeenByWindow = m_handle->internalWinId() == 0 && m_handle->nativeParentWidget() == m_window;
        if (me->spontaneous() && me->button() == Qt::LeftButton && pressSeenByWindow && handle && handle->startSystemMove()) {
            m_systemMove = true;
            m_restTimer->start();
        } else {
            m_followingPointer = true;
            m_grabOffset = me->globalPosition().toPoint() - m_window->frameGeometry().topLeft();
        }
        return true;
    }
    case QEvent::MouseMove:
        if (m_followingPointer) {
            m_window->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_grabOffset);
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (m_followingPointer) {
            m_followingPointer = false;
            settle();
            return true;
        }
        return false;
    default:
        return false;
    }
}

void WindowDrag::settle()
{
    m_restTimer->stop();
    if (m_finished)
        m_finished();
}
