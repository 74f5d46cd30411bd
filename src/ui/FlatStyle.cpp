/*
 * Paints scroll bars and header backgrounds with plain fills and passes every other element to the
 * Fusion style beneath. A scroll bar is built up in layers: groove, edge line, the two line
 * buttons with their arrows, then the slider, so later fills must leave the edge line uncovered.
 * The geometry of the parts still comes from subControlRect(), which keeps the painted parts in
 * line with where the base style places them.
 */
#include "ui/FlatStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace {
const QColor kGroove(0xee, 0xf2, 0xf7);
const QColor kEdge(0xd4, 0xdb, 0xe4);
const QColor kSlider(0xb8, 0xc6, 0xd8);
const QColor kSliderHover(0x9c, 0xb0, 0xc9);
const QColor kSliderDown(0x7f, 0x97, 0xb6);
const QColor kButton(0xe2, 0xe8, 0xf0);
const QColor kButtonHover(0xd3, 0xdd, 0xea);
const QColor kArrow(0x4a, 0x5d, 0x78);
const QColor kHeader(0xe9, 0xef, 0xf7);
const QColor kHeaderLine(0xc3, 0xce, 0xdc);

// A small filled triangle pointing up, down, left or right in the middle of r.
void arrow(QPainter* p, const QRect& r, Qt::ArrowType direction, const QColor& colour)
{
    const QPointF c = QRectF(r).center();
    // Half the length of the triangle's base; its height is s as well. In a 16 x 16 button s is 16
    // / 5 + 1 = 4.2, so an up arrow is 8.4 wide and 4.2 high.
    const qreal s = qMin(r.width(), r.height()) / 5.0 + 1.0;
    QPainterPath path;
    switch (direction) {
    case Qt::UpArrow:
        path.moveTo(c.x() - s, c.y() + s / 2);
        path.lineTo(c.x() + s, c.y() + s / 2);
        path.lineTo(c.x(), c.y() - s / 2);
        break;
    case Qt::DownArrow:
        path.moveTo(c.x() - s, c.y() - s / 2);
        path.lineTo(c.x() + s, c.y() - s / 2);
        path.lineTo(c.x(), c.y() + s / 2);
        break;
    case Qt::LeftArrow:
        path.moveTo(c.x() + s / 2, c.y() - s);
        path.lineTo(c.x() + s / 2, c.y() + s);
        path.lineTo(c.x() - s / 2, c.y());
        break;
    default:
        path.moveTo(c.x() - s / 2, c.y() - s);
        path.lineTo(c.x() - s / 2, c.y() + s);
        path.lineTo(c.x() + s / 2, c.y());
        break;
    }
    path.closeSubpath();
    // Saved and restored so that antialiasing doesn't stay on for the fills that follow.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->fillPath(path, colour);
    p->restore();
}
}  // namespace

// The proxy takes ownership of the Fusion style created here.
FlatStyle::FlatStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const
{
    // The cast gives null when the option isn't a slider option, so such a call goes to the base
    // style too.
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const bool vertical = bar->orientation == Qt::Vertical;
    const bool enabled = bar->state & State_Enabled;
    painter->fillRect(bar->rect, kGroove);
    // A hairline toward the content it scrolls.
    if (vertical)
        painter->fillRect(QRect(bar->rect.left(), bar->rect.top(), 1, bar->rect.height()), kEdge);
    else
        painter->fillRect(QRect(bar->rect.left(), bar->rect.top(), bar->rect.width(), 1), kEdge);

    // Gives 2 for a pressed part, 1 for a hovered one and 0 otherwise. The state flags describe
    // the whole bar, so activeSubControls must first tell whether this part is the one meant.
    const auto state = [&](SubControl sc) {
        if (!(bar->activeSubControls & sc))
            return 0;
        return (bar->state & State_Sunken) ? 2 : ((bar->state & State_MouseOver) ? 1 : 0);
    };
    for (const SubControl sc : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
        const QRect r = subControlRect(CC_ScrollBar, bar, sc, widget);
        if (!r.isValid())
            continue;
        const int s = state(sc);
        // The fill starts one pixel in, at the left of a vertical bar or the top of a horizontal
        // one, to keep the edge line visible. Hovered and pressed buttons share one colour.
        painter->fillRect(r.adjusted(vertical ? 1 : 0, vertical ? 0 : 1, 0, 0), s ? kButtonHover : kButton);
        Qt::ArrowType direction;
        if (vertical)
            direction = sc == SC_ScrollBarSubLine ? Qt::UpArrow : Qt::DownArrow;
        else
            direction = sc == SC_ScrollBarSubLine ? Qt::LeftArrow : Qt::RightArrow;
        arrow(painter, r, direction, enabled ? kArrow : kEdge);
    }
    const QRect slider = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
    // With nothing to scroll (maximum equal to minimum) or a disabled bar, only the groove and
    // buttons are drawn.
    if (enabled && slider.isValid() && bar->maximum > bar->minimum) {
        const int s = state(SC_ScrollBarSlider);
        const QColor colour = s == 2 ? kSliderDown : (s == 1 ? kSliderHover : kSlider);
        // The insets leave two pixels of groove on both long sides, counting from the edge line: a
        // vertical slider rect 16 wide is painted 16 - 3 - 2 = 11 wide.
        painter->fillRect(vertical ? slider.adjusted(3, 1, -2, -1) : slider.adjusted(1, 3, -1, -2), colour);
    }
}

void FlatStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    if (element == CE_HeaderSection || element == CE_HeaderEmptyArea) {
        const QRect r = option->rect;
        painter->fillRect(r, kHeader);
        // QRect::bottom() is top + height - 1, so this line fills the last pixel row inside the
        // section.
        painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), kHeaderLine);
        // The divider stops 3 pixels short of top and bottom: 14 pixels high in a section of 20.
        // qMax() keeps the height from going negative in a section under 6 pixels.
        if (element == CE_HeaderSection)
            painter->fillRect(QRect(r.right(), r.top() + 3, 1, qMax(0, r.height() - 6)), kHeaderLine);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
