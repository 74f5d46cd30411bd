/*
 * Draws the mouse pointer as a filled polygon moved to the wanted place, leaving the painter's
 * state as it was.
 */
#include "PointerArrow.h"

#include <QPainter>
#include <QPainterPath>

QPolygon PointerArrow::shape()
{
    return QPolygon({QPoint(1, 1), QPoint(1, 22), QPoint(6, 17), QPoint(10, 26), QPoint(14, 24), QPoint(10, 16),
                     QPoint(17, 16)});
}

void PointerArrow::paint(QPainter& p, const QPoint& tip)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The outline's tip is (1, 1), so for a tip of (10, 20) it lands on (10.5, 20.5), the middle
    // of that pixel.
    path.addPolygon(QPolygonF(shape()).translated(tip.x() - 0.5, tip.y() - 0.5));
    path.closeSubpath();
    p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.restore();
}
