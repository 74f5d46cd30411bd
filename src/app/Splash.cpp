/*
 * Sets up a borderless splash window whose start sound and closing both hang on timers, so neither
 * happens before the event loop runs.
 */
#include "app/Splash.h"

#include "platform/InstallDir.h"
#include "platform/Sound.h"

#include <QTimer>

Splash::Splash(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("jsct"));
    setFixedSize(523, 285);
    setAccessibleName(QStringLiteral("Orvanta"));
    // The start sound begins once the message loop runs.
    QTimer::singleShot(0, this, [] {
        platform::sound().playAsync(InstallDir::file(QStringLiteral("sound/start.wav")));
    });
    Timer1 = new QTimer(this);
    Timer1->setInterval(15000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        // A QTimer repeats by default; stopping it keeps close() from being called every 15 s.
        Timer1->stop();
        close();
    });
    Timer1->start();
}
