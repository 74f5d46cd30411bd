// A bare Qt window of the trainer's size: the floor for the start-up figure.
// Prints the milliseconds from process start to its first paint.
#include "ProcessClock.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

class Bare : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_done) {
            m_done = true;
            QTimer::singleShot(0, qApp, [] {
                printStartFigures();
                qApp->exit(0);
            });
        }
    }
    bool m_done = false;
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Bare w;
    w.setWindowFlag(Qt::FramelessWindowHint);
    w.resize(1020, 758);
    w.show();
    return app.exec();
}
