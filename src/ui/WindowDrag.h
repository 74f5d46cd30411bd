#pragma once
#include <QObject>
#include <QPoint>
#include <functional>

class QTimer;
class QWidget;

// Drags a borderless window by one of its pictures. A left press of the
// pointer asks the window manager to move the window; where none does (or
// for other buttons and presses that do not come from the window system) the
// window follows the pointer itself. `finished` runs whenever the dragged
// window has come to rest: at the end of the drag, and also at each pause
// during it, so the last position it reports is always the final one.
class WindowDrag : public QObject {
    Q_OBJECT
public:
    WindowDrag(QWidget* window, QWidget* handle, std::function<void()> finished = {});

    static constexpr int kRestMs = 200;   // no move for this long: the window rests

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void settle();

    QWidget* m_window;
    QWidget* m_handle;
    std::function<void()> m_finished;
    bool m_followingPointer = false;   // moving the window ourselves
    bool m_systemMove = false;         // the window manager moves it; its move loop reports no end
    QPoint m_grabOffset;               // pointer position within the window at the press
    QTimer* m_restTimer;
};
