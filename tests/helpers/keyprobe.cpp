// A window that reports every key it receives on standard output, for the
// tests of keys taken by the trainer for the whole desktop.
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTimer>
#include <QWidget>
#include <cstdio>

class Probe : public QWidget {
protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        std::printf("key:%s\n", QKeySequence(e->keyCombination()).toString().toUtf8().constData());
        std::fflush(stdout);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Probe w;
    w.setWindowTitle(QStringLiteral("keyprobe"));
    w.resize(200, 100);
    w.show();
    QTimer::singleShot(200, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return app.exec();
}
