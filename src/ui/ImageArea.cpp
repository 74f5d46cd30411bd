#include "ui/ImageArea.h"

#include <QMouseEvent>

ImageArea::ImageArea(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
    setMouseTracking(true);
}

void ImageArea::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    emit entered();
}

void ImageArea::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit left();
}

void ImageArea::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit pressed(event->button());
}

void ImageArea::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit released();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
