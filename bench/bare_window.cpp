// A bare Qt window of the trainer's size, ended once it has painted: the
// floor for the start-up measurement.
#include <QApplication>
#include <QTimer>
#include <QWidget>

class Bare : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_done) {
            m_done = true;
            QTimer::singleShot(0, qApp, [] { qApp->exit(0); });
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
