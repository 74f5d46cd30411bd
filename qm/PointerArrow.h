#pragma once
#include <QPolygon>

class QPainter;
class QPoint;

// The mouse pointer that the demonstration and the recorded lessons show.
namespace PointerArrow {
// The arrow's outline, tip at (1, 1), within 20 x 28.
QPolygon shape();
// A white arrow with a black rim, tip at `tip`.
void paint(QPainter& painter, const QPoint& tip);
}
