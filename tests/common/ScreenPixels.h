#pragma once
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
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

// The same for a part of a widget (in its coordinates) as the widget draws it
// with its children: 1 when the part reaches beyond the widget, whose parent
// cuts it off there.
inline double screenMismatch(QWidget* widget, const QRect& area)
{
    if (!widget->rect().contains(area))
        return 1.0;
    const qreal dpr = widget->devicePixelRatioF();
    const QImage own = widget->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    const QRect onScreen(widget->mapToGlobal(area.topLeft()) * dpr, own.size());
    const QImage screen = widget->screen()->grabWindow(0).toImage().copy(onScreen).convertToFormat(QImage::Format_RGB32);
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

// The sides of a framed widget whose frame does not show on the screen along
// the whole side: at every point of a side (the corners left out) one of the
// widget's `depth` outermost pixels must stand out from the pixel just
// outside it. Empty when the frame is closed.
inline QStringList openFrameSides(QWidget* widget, int depth = 2)
{
    const qreal dpr = widget->devicePixelRatioF();
    const QPoint at = widget->mapToGlobal(QPoint(0, 0)) * dpr;
    const int w = qRound(widget->width() * dpr), h = qRound(widget->height() * dpr);
    const QImage screen = widget->screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    const auto differ = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 48;
    };
    // One side: from the point outside, `depth` steps inwards; along it by `along`.
    const auto closed = [&](QPoint outside, QPoint inwards, QPoint along, int length) {
        for (int i = 3; i < length - 3; ++i) {
            const QPoint o = outside + along * i;
            if (!screen.rect().contains(o))
                return false;
            bool shows = false;
            for (int d = 1; d <= depth && !shows; ++d)
                shows = differ(screen.pixelColor(o + inwards * d), screen.pixelColor(o));
            if (!shows)
                return false;
        }
        return true;
    };
    QStringList open;
    if (!closed(at + QPoint(0, -1), {0, 1}, {1, 0}, w))
        open << QStringLiteral("top");
    if (!closed(at + QPoint(-1, 0), {1, 0}, {0, 1}, h))
        open << QStringLiteral("left");
    if (!closed(at + QPoint(w, 0), {-1, 0}, {0, 1}, h))
        open << QStringLiteral("right");
    if (!closed(at + QPoint(0, h), {0, -1}, {1, 0}, w))
        open << QStringLiteral("bottom");
    return open;
}
