#pragma once
#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

// Drags a borderless window by one of its pictures. Asks the window manager to
// move it; where none does, the window follows the pointer itself. `finished`
// runs once the window has come to rest.
class WindowDrag : public QObject {
    Q_OBJECT
public:
    WindowDrag(QWidget* window, QWidget* handle, std::function<void()> finished = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void settle();

    QWidget* m_window;
    QWidget* m_handle;
    std::function<void()> m_finished;
    bool m_manual = false;     // following the pointer ourselves
    bool m_systemMove = false; // the window manager moves the window
    QPoint m_offset;
    class QTimer* m_restTimer;
};
