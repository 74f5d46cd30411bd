#include "app/Splash.h"

#include "app/Application.h"
#include "platform/InstallDir.h"
#include "platform/Platform.h"

#include <QTimer>

Tjsct::Tjsct(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("jsct"));
    setFixedSize(523, 285);
    // The start sound begins once the main window is on the screen.
    OrvantaApplication::afterFirstPaint(this, [] {
        platform::sound().playAsync(InstallDir::file(QStringLiteral("sound/start.wav")));
    });
    Timer1 = new QTimer(this);
    Timer1->setInterval(15000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        close();
    });
    Timer1->start();
}
