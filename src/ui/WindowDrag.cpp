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
    m_restTimer->setInterval(200);
    connect(m_restTimer, &QTimer::timeout, this, &WindowDrag::settle);
    handle->installEventFilter(this);
    window->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Move && m_systemMove)
            m_restTimer->start();  // the move loop of the window manager reports no end
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        QWindow* handle = m_window->windowHandle();
        if (handle && handle->startSystemMove()) {
            m_systemMove = true;
            m_restTimer->start();
        } else {
            m_manual = true;
            m_offset = me->globalPosition().toPoint() - m_window->frameGeometry().topLeft();
        }
        return true;
    }
    case QEvent::MouseMove:
        if (m_manual) {
            m_window->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_offset);
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (m_manual) {
            m_manual = false;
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
    m_systemMove = false;
    m_restTimer->stop();
    if (m_finished)
        m_finished();
}
