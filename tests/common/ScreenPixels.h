#pragma once
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cstdlib>

// Share of the pixels of a widget's screen area that differ from what the
// widget draws: near 0 when it is on top, near 1 when something covers it.
inline double screenMismatch(QWidget* widget)
{
    const qreal dpr = widget->devicePixelRatioF();
    const QImage own = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect area(widget->mapToGlobal(QPoint(0, 0)) * dpr, own.size());
    const QImage screen = widget->screen()->grabWindow(0).toImage().copy(area).convertToFormat(QImage::Format_RGB32);
    if (screen.size() != own.size())
        return 1.0;
    qint64 differ = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x) {
            const QColor a = own.pixelColor(x, y), b = screen.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 48)
                ++differ;
        }
    return double(differ) / (own.width() * own.height());
}

// Saves a picture of the whole screen, to look at by eye, when
// ORVANTA_SCREENSHOTS names a folder.
inline void screenshot(const QString& name)
{
    const QString dir = qEnvironmentVariable("ORVANTA_SCREENSHOTS");
    if (dir.isEmpty())
        return;
    QCoreApplication::processEvents();
    QDir().mkpath(dir);
    QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
