// Draws every picture of the installation folder:  drawart OUTDIR
// The pictures land in OUTDIR/images/ under the names the forms load.
// Everything is vector work with QPainter, so the sources stay readable text.

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Palette: deep blue and sky blue with white, and one warm accent.
const QColor kNavy(9, 38, 88);
// The end colour of several blue gradients, and also the icon colour where the ground is light,
// such as the selected button plate.
const QColor kDeep(17, 70, 146);
const QColor kBlue(36, 112, 204);
const QColor kSky(166, 202, 240);  // the trainer's bar colour
const QColor kMist(214, 232, 250);
const QColor kIce(238, 245, 253);
const QColor kWarm(248, 166, 50);
// The lower stop of the warm gradients and both ends of the rule under the button band. Where a
// gradient runs into it, the top starts from a lighter orange than kWarm.
const QColor kWarmDeep(234, 118, 34);
// Used for dark text on light grounds. Such text goes through text() and not liftedText(), whose
// dark halo is meant for light letters.
const QColor kInk(30, 44, 66);
const QColor kWhite(255, 255, 255);

// Set once in main() before save() or contactSheet() read it. Both append "/images" themselves, so
// it holds the parent folder and not the picture folder.
QString gOutDir;
// Counted up by save() and read by main() at the very end. A picture that cannot be written
// therefore doesn't stop the others, and one run names each file that failed.
int gFailures = 0;

// The colour comes in by value, so the palette constants stay as they are and only the returned
// copy has the new alpha, from 0 (invisible) to 255 (opaque).
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// The size is in pixels, so text keeps its place in the fixed picture layouts whatever resolution
// the platform reports. The font is built on each call and not kept as a global, because fonts
// need the QGuiApplication that main() creates. The family must be the one main() looks for before
// it draws.
QFont cjk(qreal px, bool bold = false)
{
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(qRound(px));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

QImage canvas(int w, int h)
{
    // A new QImage has undefined pixels, so the fill is needed before anything is painted.
    // Premultiplied ARGB is also the format the blur works in, where colour and alpha can be
    // averaged alike.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void prepare(QPainter& p)
{
    // Render hints belong to the painter and not to the image, so a second painter opened on the
    // same picture has to be prepared again.
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

// An opaque copy on white, for formats or pictures without alpha.
QImage flattened(const QImage& img)
{
    // RGB32 has no alpha to store, so the white ground decides how transparent pixels end up: a
    // black shadow pixel at half alpha, for example, becomes a mid grey.
    QImage flat(img.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, img);
    p.end();
    return flat;
}

void save(const QImage& img, const QString& name)
{
    const QString path = gOutDir + QStringLiteral("/images/") + name;
    bool ok;
    // The name alone picks the format, and the order of the tests matters. "sbs_side.jpg" stops at
    // the first test, "sbsjx_bg.png" reaches the second and loses its alpha, and "shengji.png"
    // falls through to the last branch, which keeps transparency. For PNG the quality number only
    // changes compression, not the pixels.
    if (name.endsWith(QStringLiteral(".jpg")))
        ok = flattened(img).save(path, "JPG", 93);   // JPEG has no alpha
    else if (name.startsWith(QStringLiteral("sbsjx_")))
        ok = flattened(img).save(path, "PNG", 80);   // opaque, lightly compressed
    else
        ok = img.convertToFormat(QImage::Format_ARGB32).save(path, "PNG");
    // The failure is reported and counted, and the run goes on. main() turns the count into the
    // exit status.
    if (!ok) {
        std::fprintf(stderr, "drawart: cannot write %s\n", qPrintable(path));
        ++gFailures;
    }
}

// ---- soft shadows: a three-pass box blur approximates a Gaussian ----

void boxLine(QRgb* data, int n, int stride, int r, std::vector<int>& tmp)
{
    // Averages one line of n pixels that lie stride apart: 1 for a row, the row length for a
    // column. The results overwrite data while later windows still need the old values, so the
    // line is first copied to tmp. The caller passes the same vector each time, which saves an
    // allocation per line.
    tmp.assign(std::size_t(n) * 4, 0);
    for (int i = 0; i < n; ++i) {
        const QRgb v = data[i * stride];
        tmp[i * 4 + 0] = qAlpha(v);
        tmp[i * 4 + 1] = qRed(v);
        tmp[i * 4 + 2] = qGreen(v);
        tmp[i * 4 + 3] = qBlue(v);
    }
    // The divisor stays the full window width at the ends too, so pixels beyond the line count as
    // transparent and the edge fades out. With r = 1 the alphas 0, 255, 0 have a window sum of 255
    // at each position and become 85, 85, 85.
    const int div = 2 * r + 1;
    int sum[4] = {0, 0, 0, 0};
    // Fills the window for pixel 0. Positions left of the line are skipped, as are positions past
    // its end when the line is shorter than the radius.
    for (int i = -r; i <= r; ++i)
        if (i >= 0 && i < n)
            for (int c = 0; c < 4; ++c)
                sum[c] += tmp[i * 4 + c];
    for (int i = 0; i < n; ++i) {
        // sum[0] holds alpha, while qRgba takes it last. Rounding down is harmless for
        // premultiplied pixels: no colour sum exceeds the alpha sum, so after the same division no
        // colour exceeds its alpha.
        data[i * stride] = qRgba(sum[1] / div, sum[2] / div, sum[3] / div, sum[0] / div);
        // The window slides by one pixel: the value that drops out on the left is subtracted and
        // the one that enters on the right is added. The cost per pixel therefore doesn't grow
        // with r.
        const int out = i - r, in = i + r + 1;
        for (int c = 0; c < 4; ++c) {
            if (out >= 0)
                sum[c] -= tmp[out * 4 + c];
            if (in < n)
                sum[c] += tmp[in * 4 + c];
        }
    }
}

QImage blurred(QImage img, int r)
{
    // The conversion makes sure that each pixel is one 32-bit QRgb, which the casts below depend
    // on, and that its colours are premultiplied. Averaging straight colours would let fully
    // transparent pixels tint the edges.
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (r < 1)
        return img;
    const int w = img.width(), h = img.height();
    std::vector<int> tmp;
    // Each pass uses half the radius, and three passes add up to a reach of 3 * step. Radius 8
    // gives step 4 and a reach of 12 pixels; radius 1 is raised to step 1 and reaches 3.
    const int step = std::max(1, r / 2);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            boxLine(reinterpret_cast<QRgb*>(img.scanLine(y)), w, 1, step, tmp);
        // Columns are walked through one base pointer, so the step from row to row is needed in
        // pixels: the bytes per line divided by the 4 bytes of a pixel.
        auto* base = reinterpret_cast<QRgb*>(img.bits());
        const int stride = int(img.bytesPerLine() / 4);
        for (int x = 0; x < w; ++x)
            boxLine(base + x, h, stride, step, tmp);
    }
    return img;
}

// A blurred, tinted copy of a layer's outline, drawn where the layer will go.
void shadowOf(QPainter& p, const QImage& layer, QPointF at, int radius, QPointF offset, QColor colour)
{
    // The margin gives the blur room to spread beyond the layer without being cut off. Radius 8
    // gives 18 pixels, more than the 12 that blurred() reaches.
    const int m = radius * 2 + 2;
    QImage tmp = canvas(layer.width() + 2 * m, layer.height() + 2 * m);
    {
        // The inner block ends this painter before tmp is handed to blurred(), so the drawing is
        // complete when its pixels are read.
        QPainter t(&tmp);
        t.drawImage(m, m, layer);
        // SourceIn keeps the alpha already in tmp and replaces its colours with the tint, scaled
        // by that alpha. Holes punched into an icon therefore stay holes in its shadow as well.
        t.setCompositionMode(QPainter::CompositionMode_SourceIn);
        t.fillRect(tmp.rect(), colour);
    }
    // The margin is taken off again, so the shadow lines up with the layer and then moves by
    // offset. With at = (0, 0), radius 5 and offset (0, 4) the margin is 12 and the image goes to
    // (-12, -8). Only the shadow is drawn here; the caller must draw the layer afterwards, on top
    // of it.
    p.drawImage(at + offset - QPointF(m, m), blurred(tmp, radius));
}

void pathShadow(QPainter& p, const QPainterPath& path, int radius, QPointF offset, QColor colour)
{
    // Turns the path into a small layer for shadowOf(). The size is rounded up and gets a pixel of
    // border on each side, so antialiased edges are not cut off. The path is moved to (1, 1)
    // inside the layer, and the same pixel is taken off again when the layer is placed.
    const QRectF r = path.boundingRect();
    QImage layer = canvas(int(std::ceil(r.width())) + 2, int(std::ceil(r.height())) + 2);
    {
        QPainter t(&layer);
        prepare(t);
        t.translate(-r.topLeft() + QPointF(1, 1));
        t.fillPath(path, Qt::black);
    }
    shadowOf(p, layer, r.topLeft() - QPointF(1, 1), radius, offset, colour);
}

// The radius is in pixels and not a percentage. Half the height of the rectangle gives fully round
// ends, which is how pill() gets its shape.
QPainterPath rounded(const QRectF& r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath circle(QPointF c, qreal r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

// ---- text ----

void text(QPainter& p, const QRectF& r, const QString& s, const QFont& f, const QColor& c,
          int align = Qt::AlignCenter)
{
    // The font and the pen stay set on the painter afterwards, so code that strokes a line after
    // drawing text has to set its own pen. Text that doesn't fit is clipped to r, which is why
    // many callers pass boxes wider than the words.
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, align, s);
}

// Light text on a dark ground gets a faint dark halo below it, so it stays crisp.
void liftedText(QPainter& p, const QRectF& r, const QString& s, const QFont& f, const QColor& c,
                int align = Qt::AlignCenter, int shadeAlpha = 110)
{
    // The halo has to come first: the light text then covers it except for the pixel row that
    // shows below the strokes.
    text(p, r.translated(0, 1), s, f, QColor(0, 18, 50, shadeAlpha), align);
    text(p, r, s, f, c, align);
}

// Gives the advance, the distance to where the next run of text starts, and not the inked width.
// It only fits if the text is later drawn with the same font.
qreal widthOf(const QString& s, const QFont& f) { return QFontMetricsF(f).horizontalAdvance(s); }

// ---- icons: drawn in a 100 x 100 box, holes punched so the ground shows through ----

enum Icon { Calendar, PlayScreen, HandPointer, ExamClock, Compass, CloudUp, Headset, Info, Question, Book };

void punch(QPainter& p, const QPainterPath& path)
{
    // DestinationOut erases whatever the painter's image already holds under the path, and black
    // only supplies the full alpha for that. It therefore belongs on an icon's own transparent
    // layer; on a finished picture it would cut through the ground too. The restore brings back
    // normal painting.
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.fillPath(path, Qt::black);
    p.restore();
}

void punchStroke(QPainter& p, const QPainterPath& path, qreal width)
{
    // Works like punch(), but along a line. The round caps erase half the width beyond each end as
    // well.
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.strokePath(path, QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.restore();
}

QPainterPath polygon(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    // The first point has to be a moveTo, because a lineTo on an empty path would start at (0, 0)
    // and add a stray corner.
    bool first = true;
    for (const QPointF& pt : pts) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// Expects a transparent layer, a scale that maps 100 units to the icon's size, and no pen. fg is
// the body, accent the highlighted part, and detail the marks that lie on top of them. Cases that
// set a pen put NoPen back, but a brush may stay changed.
void drawIconUnits(QPainter& p, Icon kind, const QColor& fg, const QColor& accent, const QColor& detail)
{
    switch (kind) {
    case Calendar: {
        const QPainterPath body = rounded(QRectF(12, 20, 76, 70), 11);
        p.fillPath(body, fg);
        p.save();
        // The clip lets a plain rectangle serve as the header while the rounded upper corners of
        // the sheet stay round.
        p.setClipPath(body);
        p.fillRect(QRectF(12, 20, 76, 19), accent);
        p.restore();
        // rings over the header
        for (qreal x : {32.0, 62.0}) {
            // The erased slot is 13 wide and the ring drawn into it 7, which leaves a gap of 3
            // units on either side. Without the gap the ring would merge with the body, which has
            // the same colour.
            punch(p, rounded(QRectF(x - 6.5, 9, 13, 23), 6.5));
            p.fillPath(rounded(QRectF(x - 3.5, 11, 7, 19), 3.5), fg);
        }
        // day grid; today in the accent colour
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col) {
                // The columns start at 24, 43 and 62 and the rows at 48 and 66. The highlighted
                // cell at (62, 66) is filled and grows by one unit on each side, while the others
                // are holes.
                const QRectF cell(24 + col * 19, 48 + row * 18, 12, 11);
                if (row == 1 && col == 2)
                    p.fillPath(rounded(cell.adjusted(-1, -1, 1, 1), 3), accent);
                else
                    punch(p, rounded(cell, 2.5));
            }
        break;
    }
    case PlayScreen: {
        p.fillPath(rounded(QRectF(8, 16, 84, 60), 9), fg);
        punch(p, rounded(QRectF(15, 23, 70, 46), 4));
        QPainterPath tri = polygon({{42, 33}, {42, 59}, {64, 46}});
        // The outline has the same colour as the fill: its round joins soften the corners of the
        // triangle and add 2.5 units all around.
        p.setPen(QPen(accent, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(accent);
        p.drawPath(tri);
        p.setPen(Qt::NoPen);
        p.fillPath(polygon({{42, 76}, {58, 76}, {62, 86}, {38, 86}}), fg);
        p.fillPath(rounded(QRectF(26, 84, 48, 7), 3.5), fg);
        break;
    }
    case HandPointer: {
        QPainterPath hand;
        hand.addRoundedRect(QRectF(38, 14, 17, 50), 8.5, 8.5);   // index finger
        hand.addRoundedRect(QRectF(26, 46, 52, 42), 14, 14);     // palm
        hand.addRoundedRect(QRectF(53, 40, 13, 24), 6.5, 6.5);   // middle knuckle
        hand.addRoundedRect(QRectF(64, 44, 13, 22), 6.5, 6.5);   // ring knuckle
        QPainterPath thumb;
        thumb.addRoundedRect(QRectF(-7, -14, 14, 30), 7, 7);
        // The transform steps apply to the shape in reverse order: the thumb is turned around the
        // origin first and then moved to the side of the palm. Since y points down, the negative
        // angle turns it anticlockwise.
        hand.addPath(QTransform().translate(27, 58).rotate(-32).map(thumb));
        // The finger, palm and knuckle shapes overlap. Under the default odd-even rule the
        // overlaps would turn into holes; the winding rule joins them, and simplified() makes one
        // outline of the result.
        hand.setFillRule(Qt::WindingFill);
        p.fillPath(hand.simplified(), fg);
        QPainterPath seams;
        // The seams are cut back into the merged hand, as the fingers would otherwise run together
        // into a single patch.
        seams.moveTo(54.5, 50);
        seams.lineTo(54.5, 60);
        seams.moveTo(65.5, 52);
        seams.lineTo(65.5, 62);
        punchStroke(p, seams, 2.6);
        p.fillPath(rounded(QRectF(32, 82, 40, 9), 3), accent);
        // click rays around the fingertip
        p.setPen(QPen(accent, 4.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(46.5, 2), QPointF(46.5, 6));
        p.drawLine(QPointF(30, 9), QPointF(33, 12));
        p.drawLine(QPointF(63, 9), QPointF(60, 12));
        p.setPen(Qt::NoPen);
        break;
    }
    case ExamClock: {
        p.fillPath(polygon({{16, 8}, {58, 8}, {72, 22}, {72, 86}, {16, 86}}), fg);
        // Erases the triangle under the folded corner. The flap drawn next is smaller and half
        // transparent, so a thin gap separates it from the sheet.
        punch(p, polygon({{58, 8}, {58, 22}, {72, 22}}));
        p.fillPath(polygon({{60, 10}, {60, 20}, {70, 20}}), withAlpha(fg, 150));
        QPainterPath lines;
        // The lengths of the four text lines, which lie at y = 28, 40, 52 and 64 and are erased
        // from the sheet together.
        const qreal lengths[] = {26, 40, 30, 22};
        for (int i = 0; i < 4; ++i) {
            lines.moveTo(25, 28 + 12 * i);
            lines.lineTo(25 + lengths[i], 28 + 12 * i);
        }
        punchStroke(p, lines, 5);
        // A hole of radius 26 under a clock face of radius 21 leaves a ring of 5 units, so the
        // clock stands clear of the sheet at whatever size the icon is drawn.
        punch(p, circle({70, 70}, 26));
        p.fillPath(circle({70, 70}, 21), accent);
        p.setPen(QPen(detail, 4.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(70, 70), QPointF(70, 57));
        p.drawLine(QPointF(70, 70), QPointF(79, 74));
        p.setPen(Qt::NoPen);
        p.fillPath(circle({70, 70}, 3), detail);
        break;
    }
    case Compass: {
        p.fillPath(circle({50, 50}, 41), fg);
        punch(p, circle({50, 50}, 33));
        for (int i = 0; i < 4; ++i) {
            QTransform t;
            // The mark is defined around the origin, turned by a quarter circle per step and only
            // then moved to the centre. One rectangle thus serves all four directions.
            t.translate(50, 50).rotate(90 * i);
            p.fillPath(t.map(rounded(QRectF(-2.5, -30, 5, 9), 2.5)), fg);
        }
        // The tip and the tail mirror each other through (50, 50), and left and right are the
        // shared waist. The two halves of the needle therefore meet without a gap.
        const QPointF tip(68, 32), tail(32, 68), left(44.5, 44.5), right(55.5, 55.5);
        p.fillPath(polygon({tip, right, left}), accent);
        p.fillPath(polygon({tail, left, right}), fg);
        p.fillPath(circle({50, 50}, 4.5), detail);
        break;
    }
    case CloudUp: {
        QPainterPath cloud;
        cloud.addEllipse(QPointF(33, 56), 19, 19);
        cloud.addEllipse(QPointF(55, 45), 25, 25);
        cloud.addEllipse(QPointF(75, 60), 15, 15);
        cloud.addRoundedRect(QRectF(14, 56, 76, 20), 10, 10);
        // The circles and the base bar overlap just as the parts of the hand do, so the winding
        // rule is needed here as well.
        cloud.setFillRule(Qt::WindingFill);
        p.fillPath(cloud.simplified(), fg);
        QPainterPath arrow = polygon({{50, 36}, {69, 56}, {57, 56}, {57, 92}, {43, 92}, {43, 56}, {31, 56}});
        p.save();
        // Here the erasing needs both a fill and an outline, so punch() alone would not do. The 9
        // unit pen clears 4.5 units around the arrow, the 3 unit pen below fills 1.5 of them
        // again, and 3 units of gap remain.
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.setPen(QPen(Qt::black, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::black);
        p.drawPath(arrow);
        p.restore();
        p.setPen(QPen(accent, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(accent);
        p.drawPath(arrow);
        p.setPen(Qt::NoPen);
        break;
    }
    case Headset: {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(fg, 8, Qt::SolidLine, Qt::RoundCap));
        QPainterPath band;
        // Angles count anticlockwise from three o'clock. The band starts at 195 degrees, just
        // below the left end, and sweeps 210 degrees clockwise over the top to -15, just below the
        // right end. Without arcMoveTo a line from (0, 0) would join the arc.
        band.arcMoveTo(QRectF(16, 12, 68, 68), 195);
        band.arcTo(QRectF(16, 12, 68, 68), 195, -210);
        p.drawPath(band);
        p.setPen(Qt::NoPen);
        p.fillPath(rounded(QRectF(10, 44, 20, 32), 8), fg);
        p.fillPath(rounded(QRectF(70, 44, 20, 32), 8), fg);
        QPainterPath boom;
        boom.moveTo(80, 74);
        boom.quadTo(78, 90, 58, 90);
        p.setPen(QPen(fg, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(boom);
        p.setPen(Qt::NoPen);
        p.fillPath(rounded(QRectF(44, 84, 16, 11), 5.5), accent);
        break;
    }
    case Info:
    case Question: {
        p.fillPath(circle({50, 50}, 44), fg);
        // Both signs share the disc above and differ only in the mark on it, which is painted in
        // the detail colour and not punched out.
        if (kind == Info) {
            p.fillPath(circle({50, 29}, 7), detail);
            p.fillPath(rounded(QRectF(43.5, 42, 13, 36), 5), detail);
        } else {
            QPainterPath hook;
            hook.moveTo(36, 38);
            hook.cubicTo(36, 20, 66, 20, 65, 37);
            hook.cubicTo(64, 49, 50, 49, 50, 60);
            p.setPen(QPen(detail, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(hook);
            p.setPen(Qt::NoPen);
            p.fillPath(circle({50, 75}, 6.5), detail);
        }
        break;
    }
    case Book: {
        // an open book, two pages bowed at the spine
        QPainterPath left;
        left.moveTo(48, 26);
        left.cubicTo(36, 18, 20, 18, 8, 22);
        left.lineTo(8, 80);
        left.cubicTo(20, 76, 36, 76, 48, 84);
        left.closeSubpath();
        // Maps x to 100 - x, so the right page mirrors the left one. The inner edge at 48 lands on
        // 52, which leaves 4 units for the spine.
        QPainterPath right = QTransform(-1, 0, 0, 1, 100, 0).map(left);
        p.fillPath(left, fg);
        p.fillPath(right, fg);
        QPainterPath lines;
        for (int i = 0; i < 3; ++i) {
            // The lines lie at 36, 48 and 60. The second half of each step mirrors the first, so
            // the text on both pages slopes towards the spine.
            const qreal y = 36 + i * 12;
            lines.moveTo(17, y - 2);
            lines.quadTo(28, y - 5, 40, y);
            lines.moveTo(60, y);
            lines.quadTo(72, y - 5, 83, y - 2);
        }
        punchStroke(p, lines, 3.5);
        p.fillPath(polygon({{66, 14}, {78, 14}, {78, 40}, {72, 34}, {66, 40}}), accent);
        break;
    }
    }
}

QImage iconLayer(Icon kind, int size, const QColor& fg, const QColor& accent, const QColor& detail = kWhite)
{
    // Each icon gets its own transparent layer, because the punching in drawIconUnits() must not
    // touch the picture behind it. The scale turns 100 units into size pixels: at size 38 one unit
    // is 0.38 pixels. The painter starts without a pen, as the shapes expect.
    QImage layer = canvas(size, size);
    QPainter p(&layer);
    prepare(p);
    p.setPen(Qt::NoPen);
    p.scale(size / 100.0, size / 100.0);
    drawIconUnits(p, kind, fg, accent, detail);
    return layer;
}

void placeIcon(QPainter& p, Icon kind, QPointF at, int size, const QColor& fg, const QColor& accent,
               const QColor& detail = kWhite, int shadowAlpha = 90)
{
    const QImage layer = iconLayer(kind, size, fg, accent, detail);
    // An alpha of 0 leaves the shadow out altogether. Otherwise blur and offset grow with the icon
    // but never fall below one pixel: size 88 gives radius 4 and an offset of about 2.9, while
    // size 24 gives 1 and 1.
    if (shadowAlpha > 0)
        shadowOf(p, layer, at, std::max(1, size / 22), QPointF(0, std::max(1.0, size / 30.0)),
                 QColor(0, 20, 60, shadowAlpha));
    p.drawImage(at, layer);
}

// The Orvanta mark: a ring with an orbit and a warm satellite.
void drawLogo(QPainter& p, QPointF centre, qreal size, const QColor& ring, const QColor& accent)
{
    // Moves the origin to the centre and lets 100 units span size pixels, so all coordinates below
    // are relative to the middle. The restore at the end gives the caller back its pen, brush and
    // transform.
    p.save();
    p.translate(centre);
    p.scale(size / 100.0, size / 100.0);
    p.setBrush(Qt::NoBrush);
    const QPen ringPen(ring, 13, Qt::SolidLine, Qt::RoundCap);
    p.setPen(ringPen);
    p.drawEllipse(QPointF(0, 0), 29, 29);
    // With y pointing down, a negative angle lifts the right end of the orbit. The satellite goes
    // through the same transform.
    QTransform tilt;
    tilt.rotate(-24);
    QPainterPath orbit;
    orbit.addEllipse(QPointF(0, 0), 47, 15);
    p.setPen(QPen(accent, 5.5));
    p.drawPath(tilt.map(orbit));
    // the ring passes in front of the orbit's upper half
    p.save();
    // The orbit was drawn over the whole ring, so the upper arc of the ring is painted again on
    // top of it. drawArc counts in sixteenths of a degree: from 30 degrees over a span of 120. The
    // clip ends at y = -2, and the inner save and restore keep it from cutting off the satellite.
    p.setClipRect(QRectF(-60, -60, 120, 58));
    p.setPen(ringPen);
    p.drawArc(QRectF(-29, -29, 58, 58), 30 * 16, 120 * 16);
    p.restore();
    // The point is chosen on the untilted ellipse: (44/47)² + (5.5/15)² is about 1.01, so the
    // satellite sits on the line. If the radii of the orbit change, this point has to change with
    // them.
    const QPointF sat = tilt.map(QPointF(44, 5.5));
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawEllipse(sat, 9, 9);
    p.setBrush(kWhite);
    p.drawEllipse(sat, 3.5, 3.5);
    p.restore();
}

// Dotted network lines: quiet texture for the blue grounds.
void drawNetwork(QPainter& p, const QRectF& area, int seed, int nodes, int alpha)
{
    // A fixed seed per picture gives the same pattern on each run of the program, where a
    // time-based one would change the files every time. The area must be at least one pixel wide
    // and high, since both sizes are used as divisors.
    std::srand(unsigned(seed));
    std::vector<QPointF> pts;
    for (int i = 0; i < nodes; ++i)
        pts.emplace_back(area.left() + std::rand() % int(area.width()), area.top() + std::rand() % int(area.height()));
    p.setPen(QPen(QColor(255, 255, 255, alpha), 1));
    for (std::size_t i = 0; i < pts.size(); ++i)
        for (std::size_t j = i + 1; j < pts.size(); ++j) {
            const QPointF d = pts[i] - pts[j];
            // Only points closer than 0.9 times the area's height are joined: in an area 130 high
            // that means less than 117 pixels. Starting j after i visits each pair once; drawing a
            // translucent line twice would make it brighter.
            if (std::hypot(d.x(), d.y()) < area.height() * 0.9)
                p.drawLine(pts[i], pts[j]);
        }
    p.setPen(Qt::NoPen);
    for (const QPointF& pt : pts) {
        // The dots are twice as opaque as the lines, so alpha must not exceed 127. A line alpha of
        // 26 gives dots of 52.
        p.setBrush(QColor(255, 255, 255, alpha * 2));
        p.drawEllipse(pt, 2, 2);
    }
}

// A faint globe of meridians and parallels.
void drawGlobe(QPainter& p, QPointF c, qreal r, int alpha)
{
    p.save();
    // Without a brush the ellipses remain outlines. The meridians are ellipses of full height and
    // reduced width, and the straight line through the middle is the one seen head-on.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, alpha), 1.4));
    p.drawEllipse(c, r, r);
    for (qreal k : {0.35, 0.7})
        p.drawEllipse(c, r * k, r);
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    for (qreal k : {-0.6, -0.25, 0.25, 0.6}) {
        const qreal y = c.y() + r * k;
        // Half the chord of the circle at that height, so the parallels end exactly on the rim: k
        // = 0.6 gives 0.8 * r, or 56 for a radius of 70. k has to stay between -1 and 1, or the
        // root has no real value.
        const qreal half = r * std::sqrt(1 - k * k);
        p.drawLine(QPointF(c.x() - half, y), QPointF(c.x() + half, y));
    }
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.restore();
}

void blueGround(QPainter& p, const QRectF& r, const QColor& from, const QColor& to, bool vertical = true)
{
    // The gradient spans exactly the rectangle, from top to bottom or, if vertical is false, from
    // left to right. The colours may carry alpha, as in the soft shadow under the button band that
    // fades to nothing.
    QLinearGradient g(r.topLeft(), vertical ? r.bottomLeft() : r.topRight());
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.fillRect(r, g);
}

// A soft glow of light, used to give flat grounds some depth.
void glow(QPainter& p, QPointF c, qreal r, const QColor& colour)
{
    // The outer stop is the same colour with alpha 0, so the circle fades out at r and shows no
    // edge. Pen and brush are left changed: a shape outlined after this needs its own pen, and
    // NoBrush if it must not be filled with the glow.
    QRadialGradient g(c, r);
    g.setColorAt(0, colour);
    g.setColorAt(1, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// A pill-shaped link spot. Primary ones are warm, the others glassy.
void pill(QPainter& p, const QRectF& r, const QString& label, bool primary, Icon icon, qreal fontPx = 13)
{
    const QPainterPath shape = rounded(r, r.height() / 2);
    if (primary) {
        pathShadow(p, shape, 3, QPointF(0, 2), QColor(0, 10, 40, 110));
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(252, 186, 84));
        g.setColorAt(1, kWarmDeep);
        p.fillPath(shape, g);
        // Insetting by half a pixel centres the 1 pixel line on whole pixels. On the edge itself
        // it would be spread over two rows and look blurred.
        p.strokePath(rounded(r.adjusted(0.5, 0.5, -0.5, -0.5), r.height() / 2),
                     QPen(QColor(255, 226, 170, 160), 1));
    } else {
        p.fillPath(shape, QColor(255, 255, 255, 34));
        p.strokePath(rounded(r.adjusted(0.5, 0.5, -0.5, -0.5), r.height() / 2), QPen(QColor(255, 255, 255, 120), 1));
    }
    const QFont f = cjk(fontPx, true);
    const qreal iconSize = r.height() * 0.56;
    // Icon, gap and label are centred as one group. At a height of 30 the icon counts as 16.8
    // pixels in the layout and is drawn at 16, because layers have whole sizes.
    const qreal total = iconSize + 6 + widthOf(label, f);
    const qreal x = r.center().x() - total / 2;
    placeIcon(p, icon, QPointF(x, r.center().y() - iconSize / 2), int(iconSize), kWhite,
              primary ? QColor(255, 255, 255, 170) : kWarm, primary ? kWarmDeep : kDeep, 0);
    // The text box starts at the label and is as wide as the whole pill, so it reaches past the
    // right end. That keeps the label from being clipped.
    liftedText(p, QRectF(x + iconSize + 6, r.top(), r.width(), r.height()), label, f, kWhite,
               Qt::AlignLeft | Qt::AlignVCenter, primary ? 90 : 110);
}

// ---- the main window ----

constexpr int kBandTop = 26, kBandBottom = 106;

// Painted from back to front: ground, button band, warm rule and panel frame, title bar, and the
// window edge last so that nothing covers it. The two hover pictures of the title bar are later
// cut from this image, so they share its background.
QImage drawMain()
{
    QImage img = canvas(1020, 758);
    QPainter p(&img);
    prepare(p);

    // module area ground (mostly covered by the module panel)
    blueGround(p, QRectF(0, 0, 1020, 758), QColor(226, 234, 244), QColor(210, 222, 237));

    // button band
    const QRectF band(0, kBandTop, 1020, kBandBottom - kBandTop);
    {
        QLinearGradient g(band.topLeft(), band.bottomLeft());
        g.setColorAt(0, QColor(22, 82, 164));
        g.setColorAt(0.55, QColor(16, 66, 140));
        g.setColorAt(1, QColor(12, 52, 116));
        p.fillRect(band, g);
        p.save();
        // The globe reaches down to y = 170 and the glows spread beyond the band too. Without the
        // clip they would spill over the module area below.
        p.setClipRect(band);
        glow(p, QPointF(250, 20), 330, QColor(90, 160, 240, 70));
        glow(p, QPointF(880, 120), 260, QColor(120, 180, 250, 45));
        drawGlobe(p, QPointF(690, 96), 74, 26);
        drawNetwork(p, QRectF(585, 34, 170, 64), 7, 9, 26);
        // a light sweep across the band
        QPainterPath sweep;
        // The shape is closed along the top of the band, so everything above the wavy curve is
        // lightened, only slightly at an alpha of 12.
        sweep.moveTo(0, kBandTop + 52);
        sweep.cubicTo(300, kBandTop + 20, 620, kBandTop + 78, 1020, kBandTop + 30);
        sweep.lineTo(1020, kBandTop);
        sweep.lineTo(0, kBandTop);
        sweep.closeSubpath();
        p.fillPath(sweep, QColor(255, 255, 255, 12));
        p.restore();
        p.fillRect(QRectF(0, kBandTop, 1020, 1), QColor(255, 255, 255, 40));
    }
    // warm rule under the band, then the panel's shadowed frame
    {
        QLinearGradient g(0, 0, 1020, 0);
        g.setColorAt(0, kWarmDeep);
        g.setColorAt(0.5, kWarm);
        g.setColorAt(1, kWarmDeep);
        p.fillRect(QRectF(0, kBandBottom, 1020, 2), g);
        blueGround(p, QRectF(0, 108, 1020, 6), QColor(0, 20, 60, 50), QColor(0, 20, 60, 0));
        p.fillRect(QRectF(9, 109, 1011, 639), QColor(244, 247, 251));
        // The half coordinates put the line on whole pixels just outside the panel. The right side
        // would lie at x = 1020.5, beyond the 1020 pixels of the picture, so the frame shows only
        // at the left, the top and the bottom.
        p.setPen(QColor(176, 194, 216));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(8.5, 108.5, 1012, 640));
    }

    // title bar
    const QRectF title(0, 0, 1020, kBandTop);
    blueGround(p, title, QColor(8, 34, 80), QColor(12, 44, 98));
    p.fillRect(QRectF(0, kBandTop - 1, 1020, 1), QColor(0, 12, 36, 160));
    drawLogo(p, QPointF(15, 13), 19, kWhite, kWarm);
    {
        const QFont bold = cjk(13, true), plain = cjk(13);
        // Three runs differ in font or colour, so x moves on by the measured width of each one.
        // Each width must be taken with the font that the run is drawn in.
        qreal x = 30;
        liftedText(p, QRectF(x, 0, 300, kBandTop), QStringLiteral("Orvanta"), bold, kWhite,
                   Qt::AlignLeft | Qt::AlignVCenter);
        x += widthOf(QStringLiteral("Orvanta"), bold);
        liftedText(p, QRectF(x, 0, 40, kBandTop), QStringLiteral(" · "), plain, kWarm, Qt::AlignLeft | Qt::AlignVCenter);
        x += widthOf(QStringLiteral(" · "), plain);
        liftedText(p, QRectF(x, 0, 400, kBandTop), QStringLiteral("Internet应用 考试训练系统"), plain,
                   QColor(222, 236, 252), Qt::AlignLeft | Qt::AlignVCenter);
    }
    // minimise and close glyphs
    p.setPen(QPen(QColor(220, 234, 250), 2, Qt::SolidLine, Qt::RoundCap));
    // drawMinimiseHover() and drawCloseHover() draw these glyphs again in their own coordinates.
    // If a glyph moves here, its hover picture has to follow, or the sign will jump under the
    // mouse.
    p.drawLine(QPointF(964, 11.5), QPointF(976, 11.5));
    p.setPen(QPen(QColor(220, 234, 250), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(996, 7.5), QPointF(1005, 16.5));
    p.drawLine(QPointF(1005, 7.5), QPointF(996, 16.5));

    // window edge
    p.setPen(QColor(6, 26, 62));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 1019, 757));
    return img;
}

// copy() returns an image of its own, so painting on the piece leaves the main picture untouched.
QImage crop(const QImage& from, const QRect& r) { return from.copy(r); }

QImage drawMinimiseHover(const QImage& main)
{
    // The piece starts at (956, 1) of the window. The line from (964, 11.5) to (976, 11.5)
    // therefore becomes (8, 10.5) to (20, 10.5), and the thicker stroke drawn below covers the one
    // that was copied along.
    QImage img = crop(main, QRect(956, 1, 28, 19));
    QPainter p(&img);
    prepare(p);
    p.fillPath(rounded(QRectF(1, 0.5, 26, 18), 3), QColor(255, 255, 255, 60));
    p.setPen(QPen(kWhite, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 10.5), QPointF(20, 10.5));
    return img;
}

QImage drawCloseHover(const QImage& main)
{
    // The piece starts at (985, 1), which puts the cross between x = 11 and 20 here. The red plate
    // is opaque and hides the copied cross, while the title bar still shows around its rounded
    // corners.
    QImage img = crop(main, QRect(985, 1, 31, 22));
    QPainter p(&img);
    prepare(p);
    QLinearGradient g(0, 0, 0, 22);
    g.setColorAt(0, QColor(238, 84, 72));
    g.setColorAt(1, QColor(198, 40, 40));
    p.fillPath(rounded(QRectF(1, 0.5, 29, 20), 3.5), g);
    p.setPen(QPen(kWhite, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 6), QPointF(20, 15));
    p.drawLine(QPointF(20, 6), QPointF(11, 15));
    return img;
}

// ---- module buttons ----

enum ButtonState { Normal, Selected, Hover };

// One layout serves all three states. Normal has no plate at all, only the icon and the label on a
// transparent ground; the other two put a plate behind them and change colours or size. The plate
// keeps a few pixels of margin for its shadow or glow.
QImage drawButton(Icon icon, const QString& name, ButtonState state)
{
    QImage img = canvas(75, 75);
    QPainter p(&img);
    prepare(p);
    const QRectF plate(5, 4, 65, 67);
    QColor fg = kWhite, label = kWhite;
    int iconSize = 38;
    qreal iconTop = 9;
    if (state == Selected) {
        // lit: a white plate with a glow around it
        const QPainterPath shape = rounded(plate, 13);
        // A shadow without offset and in a light colour works as a glow on all sides.
        pathShadow(p, shape, 4, QPointF(0, 0), QColor(190, 225, 255, 230));
        QLinearGradient g(plate.topLeft(), plate.bottomLeft());
        g.setColorAt(0, kWhite);
        g.setColorAt(1, QColor(222, 236, 252));
        p.fillPath(shape, g);
        p.strokePath(rounded(plate.adjusted(0.5, 0.5, -0.5, -0.5), 13), QPen(QColor(255, 214, 150), 1.2));
        p.fillPath(rounded(QRectF(26, 66, 23, 3), 1.5), kWarm);
        fg = kDeep;
        label = kNavy;
    } else if (state == Hover) {
        // raised: a translucent glass plate with a highlight on its upper half
        const QPainterPath shape = rounded(plate, 13);
        pathShadow(p, shape, 3, QPointF(0, 2), QColor(0, 12, 40, 110));
        QLinearGradient g(plate.topLeft(), plate.bottomLeft());
        g.setColorAt(0, QColor(255, 255, 255, 92));
        g.setColorAt(0.5, QColor(255, 255, 255, 52));
        g.setColorAt(1, QColor(255, 255, 255, 36));
        p.fillPath(shape, g);
        p.strokePath(rounded(plate.adjusted(0.5, 0.5, -0.5, -0.5), 13), QPen(QColor(255, 255, 255, 150), 1));
        // The icon grows by two pixels and starts two pixels higher, so its lower edge stays at 47
        // (9 + 38 and 7 + 40) and keeps clear of the label that begins at 49.
        iconSize = 40;
        iconTop = 7;
    }
    placeIcon(p, icon, QPointF((75 - iconSize) / 2.0, iconTop), iconSize, fg, kWarm, kWhite,
              state == Selected ? 40 : 110);
    // Names of more than four characters get the smaller font. Five full-width characters at 12
    // pixels take about 60 and fit the 65 pixel plate, just as four at 13 take about 52.
    const QFont f = cjk(name.size() > 4 ? 12 : 13, true);
    const QRectF textBox(0, 49, 75, 20);
    // The selected label is dark on a white plate, where the halo of liftedText() would only
    // smudge it.
    if (state == Selected)
        text(p, textBox, name, f, label);
    else
        liftedText(p, textBox, name, f, label, Qt::AlignCenter, 150);
    return img;
}

// ---- banners and strips ----

QImage drawConsultation()
{
    QImage img = canvas(234, 75);
    QPainter p(&img);
    prepare(p);
    const QRectF card(3, 7, 228, 62);
    const QPainterPath shape = rounded(card, 14);
    pathShadow(p, shape, 3, QPointF(0, 2), QColor(0, 10, 40, 100));
    QLinearGradient g(card.topLeft(), card.bottomLeft());
    g.setColorAt(0, QColor(44, 122, 214));
    g.setColorAt(1, QColor(22, 80, 160));
    p.fillPath(shape, g);
    p.save();
    // Keeps the glow inside the rounded card. The ground around the card is transparent, so
    // spilled light would show up in the saved picture.
    p.setClipPath(shape);
    glow(p, QPointF(60, 10), 90, QColor(140, 200, 255, 70));
    p.restore();
    p.strokePath(rounded(card.adjusted(0.5, 0.5, -0.5, -0.5), 14), QPen(QColor(255, 255, 255, 90), 1));
    // headset in a warm disc, with an "online" dot
    const QPointF c(38, 38);
    pathShadow(p, circle(c, 22), 3, QPointF(0, 2), QColor(0, 10, 40, 120));
    QLinearGradient disc(c - QPointF(0, 22), c + QPointF(0, 22));
    disc.setColorAt(0, QColor(253, 190, 90));
    disc.setColorAt(1, kWarmDeep);
    p.fillPath(circle(c, 22), disc);
    placeIcon(p, Headset, c - QPointF(14, 15), 28, kWhite, kWhite, kWhite, 0);
    // The white disc is a little larger than the green one on it and leaves a rim of 1.7 pixels,
    // which separates the dot from the orange disc.
    p.fillPath(circle(c + QPointF(16, -16), 5.5), kWhite);
    p.fillPath(circle(c + QPointF(16, -16), 3.8), QColor(58, 200, 110));
    liftedText(p, QRectF(72, 13, 150, 28), QStringLiteral("在线咨询"), cjk(20, true), kWhite,
               Qt::AlignLeft | Qt::AlignVCenter);
    liftedText(p, QRectF(73, 40, 150, 20), QStringLiteral("老师为您答疑"), cjk(13), QColor(214, 232, 252),
               Qt::AlignLeft | Qt::AlignVCenter);
    // a small chevron invites the click
    p.setPen(QPen(QColor(255, 255, 255, 200), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(207, 31), QPointF(214, 38), QPointF(207, 45)}));
    return img;
}

// A blue title strip with an icon and a caption, used above lists.
QImage drawStrip(int w, int h, const QString& caption, Icon icon, qreal fontPx, bool withIcon = true)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    prepare(p);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(42, 120, 212));
    g.setColorAt(1, QColor(20, 78, 158));
    p.fillRect(img.rect(), g);
    p.fillRect(QRectF(0, 0, w, 1), QColor(255, 255, 255, 70));
    p.fillRect(QRectF(0, h - 1, w, 1), QColor(8, 40, 96));
    p.save();
    p.setClipRect(img.rect());
    glow(p, QPointF(w * 0.8, 0), w * 0.5, QColor(150, 205, 255, 50));
    p.restore();
    qreal x = 8;
    // x ends up where the caption starts. With an icon a height of 31 gives a 20 pixel icon and x
    // = 8 + 20 + 7 = 35; without one a short warm bar takes its place, x is 18, and the icon
    // argument is ignored.
    if (withIcon) {
        const int s = int(h * 0.66);
        placeIcon(p, icon, QPointF(x, (h - s) / 2.0), s, kWhite, kWarm, kDeep, 70);
        x += s + 7;
    } else {
        p.fillPath(rounded(QRectF(7, h * 0.25, 4, h * 0.5), 2), kWarm);
        x += 10;
    }
    liftedText(p, QRectF(x, 0, w - x, h), caption, cjk(fontPx, true), kWhite, Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

// ---- boxes ----

QImage boxGround(int w, int h, int strip, const QString& title)
{
    // Shared ground of the small dialogs: the caller opens its own painter on the returned picture
    // and adds its content. strip is the height of the title bar; a 2 pixel warm rule lies
    // directly below it, so content should start lower than strip + 2.
    QImage img = canvas(w, h);
    QPainter p(&img);
    prepare(p);
    blueGround(p, QRectF(0, 0, w, h), kWhite, QColor(232, 241, 251));
    const QRectF bar(0, 0, w, strip);
    QLinearGradient g(bar.topLeft(), bar.bottomLeft());
    g.setColorAt(0, QColor(30, 98, 188));
    g.setColorAt(1, QColor(14, 60, 130));
    p.fillRect(bar, g);
    p.save();
    p.setClipRect(bar);
    glow(p, QPointF(w * 0.75, -10), w * 0.45, QColor(150, 205, 255, 60));
    p.restore();
    p.fillRect(QRectF(0, strip, w, 2), kWarm);
    drawLogo(p, QPointF(17, strip / 2.0), 20, kWhite, kWarm);
    liftedText(p, QRectF(33, 0, w - 40, strip), title, cjk(14, true), kWhite, Qt::AlignLeft | Qt::AlignVCenter);
    // The frame comes last, since the title bar and the rule run to the edges and would cover it.
    p.setPen(QColor(14, 60, 130));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return img;
}

QImage drawExitBox()
{
    QImage img = boxGround(270, 140, 33, QStringLiteral("Orvanta"));
    QPainter p(&img);
    prepare(p);
    const QString q = QStringLiteral("您确定要退出系统吗？");
    const QFont f = cjk(16, true);
    const qreal iconSize = 28, gap = 9;
    // The sign and the question are centred as a group. Ten full-width characters at 16 pixels
    // take about 160, so the total is 28 + 9 + 160 = 197 and x is 36.5.
    const qreal total = iconSize + gap + widthOf(q, f);
    const qreal x = (270 - total) / 2;
    placeIcon(p, Question, QPointF(x, 60 - iconSize / 2), int(iconSize), kWarm, kWarm, kWhite, 60);
    text(p, QRectF(x + iconSize + gap, 44, 220, 32), q, f, kInk, Qt::AlignLeft | Qt::AlignVCenter);
    // a hairline above the buttons' place
    p.fillRect(QRectF(20, 86, 230, 1), QColor(196, 214, 236));
    return img;
}

QImage drawNoticeBox()
{
    QImage img = boxGround(270, 142, 32, QStringLiteral("Orvanta 提示"));
    QPainter p(&img);
    prepare(p);
    placeIcon(p, Info, QPointF(12, 65), 30, kBlue, kWarm, kWhite, 60);
    return img;
}

// The version dialog: title strip, the upgrade sign at the left, a hairline
// above the buttons (the labels and buttons are the dialog's own controls).
QImage drawVersionDialog()
{
    QImage img = boxGround(270, 141, 33, QStringLiteral("版本"));
    QPainter p(&img);
    prepare(p);
    placeIcon(p, CloudUp, QPointF(10, 47), 24, kBlue, kWarm, kWhite, 60);
    p.fillRect(QRectF(20, 96, 230, 1), QColor(196, 214, 236));
    return img;
}

QImage drawSplash()
{
    QImage img = canvas(523, 285);
    QPainter p(&img);
    prepare(p);
    QLinearGradient g(0, 0, 523, 285);
    g.setColorAt(0, QColor(12, 46, 104));
    g.setColorAt(0.6, QColor(20, 82, 166));
    g.setColorAt(1, QColor(36, 116, 206));
    p.fillRect(img.rect(), g);
    glow(p, QPointF(120, 60), 240, QColor(90, 160, 240, 60));
    glow(p, QPointF(470, 260), 200, QColor(160, 210, 255, 60));
    drawGlobe(p, QPointF(430, 120), 118, 30);
    drawNetwork(p, QRectF(350, 20, 160, 210), 11, 10, 24);
    // logo on a soft disc
    const QPointF c(82, 104);
    glow(p, c, 62, QColor(255, 255, 255, 40));
    drawLogo(p, c, 78, kWhite, kWarm);
    liftedText(p, QRectF(140, 54, 360, 56), QStringLiteral("Orvanta"), cjk(46, true), kWhite,
               Qt::AlignLeft | Qt::AlignVCenter, 120);
    liftedText(p, QRectF(143, 110, 360, 36), QStringLiteral("Internet应用"), cjk(26, true),
               QColor(226, 239, 253), Qt::AlignLeft | Qt::AlignVCenter);
    p.fillPath(rounded(QRectF(145, 152, 46, 4), 2), kWarm);
    liftedText(p, QRectF(145, 160, 360, 28), QStringLiteral("考试训练系统 · 学练考一体"), cjk(15),
               kSky, Qt::AlignLeft | Qt::AlignVCenter);
    // foot
    p.fillRect(QRectF(0, 243, 523, 42), QColor(0, 16, 48, 80));
    p.fillRect(QRectF(0, 243, 523, 1), QColor(255, 255, 255, 40));
    liftedText(p, QRectF(24, 243, 300, 42), QStringLiteral("正在启动，请稍候…"), cjk(13),
               QColor(214, 232, 252), Qt::AlignLeft | Qt::AlignVCenter);
    // The gradient spans the whole 170 pixel track, but only 110 pixels are filled. The bar thus
    // ends before the colour has faded completely. It is a fixed part of the picture and shows no
    // real progress.
    QLinearGradient bar(330, 0, 500, 0);
    bar.setColorAt(0, kWarm);
    bar.setColorAt(1, withAlpha(kWarm, 40));
    p.fillPath(rounded(QRectF(330, 262, 170, 4), 2), QColor(255, 255, 255, 40));
    p.fillPath(rounded(QRectF(330, 262, 110, 4), 2), bar);
    p.setPen(QColor(6, 26, 62));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 522, 284));
    return img;
}

QImage drawUpdate()
{
    QImage img = canvas(300, 160);
    QPainter p(&img);
    prepare(p);
    const QRectF card(6, 5, 288, 148);
    const QPainterPath shape = rounded(card, 16);
    pathShadow(p, shape, 4, QPointF(0, 3), QColor(0, 16, 50, 120));
    QLinearGradient g(card.topLeft(), card.bottomRight());
    g.setColorAt(0, QColor(16, 62, 136));
    g.setColorAt(1, QColor(42, 124, 218));
    p.fillPath(shape, g);
    p.save();
    // The globe reaches beyond the lower right corner of the card, and the area outside must stay
    // transparent for the shadow to look right.
    p.setClipPath(shape);
    glow(p, QPointF(80, 40), 130, QColor(140, 200, 255, 70));
    drawGlobe(p, QPointF(262, 128), 70, 26);
    p.restore();
    p.strokePath(rounded(card.adjusted(0.5, 0.5, -0.5, -0.5), 16), QPen(QColor(255, 255, 255, 80), 1));
    placeIcon(p, CloudUp, QPointF(22, 34), 88, kWhite, kWarm, kWhite, 110);
    liftedText(p, QRectF(124, 38, 170, 40), QStringLiteral("在线升级"), cjk(28, true), kWhite,
               Qt::AlignLeft | Qt::AlignVCenter);
    p.fillPath(rounded(QRectF(126, 82, 36, 3.5), 1.75), kWarm);
    liftedText(p, QRectF(126, 90, 170, 24), QStringLiteral("获取最新版本与题库"), cjk(14), kMist,
               Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

// Side artwork of the practice screens: mark, name and link spots.
void sideHeader(QPainter& p, qreal w, qreal top)
{
    // All positions hang on top and w, so one header serves side pictures of different width. It
    // ends at top + 127, and whatever follows has to start below that: 145 in the browser side,
    // 133 in the player side.
    const QPointF c(w / 2, top + 34);
    glow(p, c, 48, QColor(255, 255, 255, 38));
    drawLogo(p, c, 56, kWhite, kWarm);
    liftedText(p, QRectF(0, top + 70, w, 30), QStringLiteral("Orvanta"), cjk(22, true), kWhite);
    liftedText(p, QRectF(0, top + 98, w, 22), QStringLiteral("Internet应用"), cjk(14, true), kMist);
    p.fillPath(rounded(QRectF(w / 2 - 16, top + 124, 32, 3), 1.5), kWarm);
}

void sideGround(QPainter& p, const QRectF& r)
{
    // The globe is centred near the lower right corner and therefore runs out of the rectangle;
    // the clip cuts it there. Both callers pass the whole picture, so this also covers the
    // transparent canvas completely.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(22, 86, 170));
    g.setColorAt(0.55, QColor(14, 60, 128));
    g.setColorAt(1, QColor(10, 42, 96));
    p.fillRect(r, g);
    p.save();
    p.setClipRect(r);
    glow(p, QPointF(r.center().x(), r.top() + 40), r.width() * 0.9, QColor(120, 185, 250, 60));
    drawGlobe(p, QPointF(r.right() - 10, r.bottom() - 60), r.width() * 0.55, 18);
    p.restore();
}

QImage drawBrowserSide()
{
    QImage img = canvas(173, 638);
    QPainter p(&img);
    prepare(p);
    sideGround(p, img.rect());
    sideHeader(p, 173, 18);
    // Link spots under the form's transparent click areas (863,189 and
    // 859,236 of the form, which shows this picture at 825,1).
    pill(p, QRectF(38, 188, 98, 31), QStringLiteral("最新资讯"), false, Book, 13);
    // The positions are the click areas minus the picture's origin: 859 - 825 = 34 and 236 - 1 =
    // 235 here, 38 and 188 for the pill above. If the form moves its areas, both rectangles have
    // to follow.
    pill(p, QRectF(34, 235, 113, 29), QStringLiteral("访问官网"), true, PlayScreen, 13);
    // learning tips
    const QRectF card(12, 290, 149, 226);
    p.fillPath(rounded(card, 10), QColor(255, 255, 255, 22));
    p.strokePath(rounded(card.adjusted(0.5, 0.5, -0.5, -0.5), 10), QPen(QColor(255, 255, 255, 50), 1));
    placeIcon(p, Info, QPointF(24, 302), 18, kWarm, kWarm, kDeep, 0);
    liftedText(p, QRectF(48, 300, 110, 22), QStringLiteral("学习小贴士"), cjk(13, true), kWhite,
               Qt::AlignLeft | Qt::AlignVCenter);
    const QStringList tips = {QStringLiteral("先读题目要求"), QStringLiteral("再在右侧动手操作"),
                              QStringLiteral("蓝色题号已完成"), QStringLiteral("逐章练习打基础"),
                              QStringLiteral("考前多做模拟卷")};
    qreal y = 334;
    // The rows are 34 pixels apart, so the fifth one ends at 334 + 4 * 34 + 18 = 488, inside the
    // card that reaches to 516. A seventh tip would no longer fit.
    for (const QString& tip : tips) {
        p.fillPath(circle(QPointF(27, y + 9), 2.6), kWarm);
        liftedText(p, QRectF(36, y, 122, 18), tip, cjk(12), QColor(226, 238, 252), Qt::AlignLeft | Qt::AlignVCenter);
        y += 34;
    }
    // the news view's place, seen when it is offline
    const QRectF news(6, 540, 161, 92);
    p.fillPath(rounded(news, 8), QColor(255, 255, 255, 16));
    liftedText(p, news.adjusted(0, 16, 0, -40), QStringLiteral("最新资讯"), cjk(12, true), kMist);
    liftedText(p, news.adjusted(0, 44, 0, -14), QStringLiteral("联网后在此显示"), cjk(11), QColor(170, 200, 235));
    return img;
}

QImage drawBrowserBackground()
{
    QImage img = canvas(1016, 637);
    QPainter p(&img);
    prepare(p);
    blueGround(p, img.rect(), QColor(240, 245, 251), QColor(222, 232, 244));
    glow(p, QPointF(500, 0), 520, QColor(255, 255, 255, 120));
    return img;
}

QImage drawPlayerSide()
{
    QImage img = canvas(199, 384);
    QPainter p(&img);
    prepare(p);
    sideGround(p, img.rect());
    sideHeader(p, 199, 6);
    // three steps
    const QStringList steps = {QStringLiteral("读要求"), QStringLiteral("做操作"), QStringLiteral("下一题")};
    for (int i = 0; i < 3; ++i) {
        // The discs stand at x = 46, 100 and 154. Each dotted line runs from 13 to 41 pixels right
        // of its disc's centre and so keeps 3 pixels of distance to the discs of radius 10 on both
        // sides.
        const QPointF c(46 + i * 54, 150);
        p.fillPath(circle(c, 10), i == 1 ? kWarm : QColor(255, 255, 255, 60));
        liftedText(p, QRectF(c.x() - 10, c.y() - 10, 20, 20), QString::number(i + 1), cjk(12, true), kWhite);
        if (i < 2) {
            p.setPen(QPen(QColor(255, 255, 255, 90), 1.2, Qt::DotLine));
            p.drawLine(QPointF(c.x() + 13, c.y()), QPointF(c.x() + 41, c.y()));
            p.setPen(Qt::NoPen);
        }
        liftedText(p, QRectF(c.x() - 27, 161, 54, 18), steps[i], cjk(12), QColor(214, 232, 252));
    }
    // The link areas lie at (45, 220) and (51, 257) of the side bar, which
    // shows this picture from y = 25.
    pill(p, QRectF(45, 196.5, 121, 30), QStringLiteral("访问官网"), true, PlayScreen, 13);
    // Taking 25 off the click area's y gives 232, and the pill starts 1.5 pixels below that. The
    // first pill has the same relation: 220 - 25 = 195, drawn at 196.5.
    pill(p, QRectF(51, 233.5, 121, 30), QStringLiteral("学习交流"), false, Headset, 13);
    liftedText(p, QRectF(0, 300, 199, 20), QStringLiteral("完成后点击“下一题”继续"), cjk(12),
               QColor(190, 214, 242));
    liftedText(p, QRectF(0, 324, 199, 20), QStringLiteral("题号按钮可直接跳转"), cjk(12), QColor(190, 214, 242));
    return img;
}

// The chapter title is written over it in white.
QImage drawPlayerTitle()
{
    QImage img = canvas(199, 25);
    QPainter p(&img);
    prepare(p);
    blueGround(p, img.rect(), QColor(30, 98, 188), QColor(14, 60, 130));
    p.fillRect(QRectF(0, 0, 199, 1), QColor(255, 255, 255, 70));
    p.fillRect(QRectF(0, 24, 199, 1), kWarm);
    return img;
}

QImage drawPlayerStrip()
{
    QImage img = canvas(199, 36);
    QPainter p(&img);
    prepare(p);
    blueGround(p, img.rect(), QColor(248, 251, 255), QColor(226, 237, 250));
    p.fillRect(QRectF(0, 0, 199, 2), kSky);
    p.fillRect(QRectF(0, 35, 199, 1), QColor(176, 200, 228));
    return img;
}

QImage drawPadTitle()
{
    QImage img = canvas(193, 27);
    QPainter p(&img);
    prepare(p);
    // The panel shifts it by (-2, -3) and puts its close button over the right
    // end (x 177 on): keep the words inside the part that stays visible.
    blueGround(p, img.rect(), kWhite, QColor(226, 238, 252));
    p.fillRect(QRectF(0, 26, 193, 1), QColor(36, 112, 204));
    const QString a = QStringLiteral("请选择题号, ");
    const QString b = QStringLiteral("蓝色");
    const QString c = QStringLiteral("代表已完成题目");
    QFont f = cjk(12), fb = cjk(12, true);
    // Captures the fonts by reference, so a second call after the fonts have been replaced
    // measures with the smaller ones.
    auto total = [&] { return widthOf(a, f) + widthOf(b, fb) + widthOf(c, f); };
    if (total() > 166) {
        f = cjk(11);
        fb = cjk(11, true);
    }
    // Centres the words in the 166 pixels from x = 6 to 172, which ends before the close button at
    // 177. A total of 150 gives x = 14; if the words are wider than 166 even in the small font,
    // they start at 6 and never further left.
    qreal x = 6 + std::max(0.0, (166 - total()) / 2);
    // Starts 3 pixels down to make up for the upward shift of the panel, so the words look centred
    // in the part that is seen.
    const QRectF line(0, 3, 193, 24);
    text(p, QRectF(x, line.top(), 200, line.height()), a, f, kInk, Qt::AlignLeft | Qt::AlignVCenter);
    x += widthOf(a, f);
    text(p, QRectF(x, line.top(), 200, line.height()), b, fb, QColor(0, 0, 255), Qt::AlignLeft | Qt::AlignVCenter);
    x += widthOf(b, fb);
    text(p, QRectF(x, line.top(), 200, line.height()), c, f, kInk, Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

QImage drawPadClose()
{
    QImage img = canvas(25, 23);
    QPainter p(&img);
    prepare(p);
    const QRectF r(2.5, 2, 20, 19);
    const QPainterPath shape = rounded(r, 5);
    pathShadow(p, shape, 1, QPointF(0, 1), QColor(0, 20, 60, 110));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(236, 90, 78));
    g.setColorAt(1, QColor(196, 42, 42));
    p.fillPath(shape, g);
    p.setPen(QPen(kWhite, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.5, 7.5), QPointF(16.5, 15.5));
    p.drawLine(QPointF(16.5, 7.5), QPointF(8.5, 15.5));
    return img;
}

// Used for both waiting pictures, which differ only in the second line of text.
QImage drawWait(const QString& subline)
{
    QImage img = canvas(490, 160);
    QPainter p(&img);
    prepare(p);
    QLinearGradient g(0, 0, 490, 160);
    g.setColorAt(0, QColor(18, 70, 148));
    g.setColorAt(1, QColor(40, 122, 214));
    p.fillRect(img.rect(), g);
    glow(p, QPointF(80, 80), 140, QColor(150, 205, 255, 60));
    drawNetwork(p, QRectF(320, 14, 160, 130), 5, 8, 22);
    // spinner: a faint track, a bright arc fading at its tail, a warm head
    const QPointF c(80, 80);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 45), 9));
    p.drawEllipse(c, 36, 36);
    // The gradient starts at the top and runs anticlockwise, while the arc is drawn clockwise from
    // the top. The arc thus begins at position 1, fully white, and after 250 degrees reaches 1 -
    // 250/360, about 0.31. That is just before the stop at 0.3, where white has faded to nothing.
    QConicalGradient arc(c, 90);
    arc.setColorAt(0, QColor(255, 255, 255, 0));
    arc.setColorAt(0.3, QColor(255, 255, 255, 0));
    arc.setColorAt(1, QColor(255, 255, 255, 255));
    p.setPen(QPen(QBrush(arc), 9, Qt::SolidLine, Qt::RoundCap));
    // Start and span are in sixteenths of a degree, and the negative span turns clockwise. A
    // changed span needs a matching stop in the gradient above, or the tail will end abruptly.
    p.drawArc(QRectF(c.x() - 36, c.y() - 36, 72, 72), 90 * 16, -250 * 16);
    p.setPen(Qt::NoPen);
    // Sits on the bright end of the arc at the top and hides its round cap.
    p.fillPath(circle(QPointF(c.x(), c.y() - 36), 6.5), kWarm);
    drawLogo(p, c, 30, QColor(255, 255, 255, 200), kWarm);
    liftedText(p, QRectF(140, 42, 340, 44), QStringLiteral("请稍等，正在读取文件..."), cjk(24, true), kWhite,
               Qt::AlignLeft | Qt::AlignVCenter, 120);
    p.fillPath(rounded(QRectF(142, 92, 40, 3.5), 1.75), kWarm);
    liftedText(p, QRectF(142, 100, 330, 24), subline, cjk(14), kMist,
               Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(QColor(10, 44, 100));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 489, 159));
    return img;
}

QImage drawModuleHead(const QString& title, const QString& english, Icon icon)
{
    QImage img = canvas(201, 60);
    QPainter p(&img);
    prepare(p);
    QLinearGradient g(0, 0, 201, 60);
    g.setColorAt(0, QColor(14, 60, 132));
    g.setColorAt(1, QColor(40, 122, 214));
    p.fillRect(img.rect(), g);
    glow(p, QPointF(170, 0), 120, QColor(160, 210, 255, 60));
    drawGlobe(p, QPointF(184, 52), 34, 22);
    const QPointF c(32, 30);
    p.fillPath(circle(c, 20), QColor(255, 255, 255, 40));
    p.strokePath(circle(c, 20), QPen(QColor(255, 255, 255, 90), 1));
    placeIcon(p, icon, c - QPointF(13, 13), 26, kWhite, kWarm, kDeep, 70);
    liftedText(p, QRectF(62, 8, 139, 28), title, cjk(19, true), kWhite, Qt::AlignLeft | Qt::AlignVCenter);
    QFont small = cjk(10);
    // The extra 1.2 pixels follow each letter, which spaces out the small capitals. The font is a
    // local copy, so other texts are not affected.
    small.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    liftedText(p, QRectF(63, 35, 139, 16), english, small, kSky, Qt::AlignLeft | Qt::AlignVCenter);
    p.fillRect(QRectF(0, 58, 201, 2), kWarm);
    return img;
}

QImage drawGuideSide()
{
    QImage img = canvas(201, 200);
    QPainter p(&img);
    prepare(p);
    blueGround(p, img.rect(), QColor(236, 244, 253), QColor(206, 226, 248));
    glow(p, QPointF(100, 70), 110, QColor(255, 255, 255, 160));
    // a compass over an open book
    placeIcon(p, Book, QPointF(48, 74), 104, QColor(36, 112, 204, 230), kWarm, kWhite, 60);
    // Drawn after the book so that it lies in front of it. The inside of the compass ring is
    // punched out, so the book and the ground remain visible through it.
    placeIcon(p, Compass, QPointF(74, 18), 54, kDeep, kWarm, kWhite, 70);
    text(p, QRectF(0, 160, 201, 22), QStringLiteral("细心审题 · 从容作答"), cjk(14, true), kDeep);
    p.fillPath(rounded(QRectF(84, 184, 33, 3), 1.5), kWarm);
    return img;
}

QImage drawAppIcon()
{
    QImage img = canvas(256, 256);
    QPainter p(&img);
    prepare(p);
    const QRectF tile(16, 12, 224, 224);
    const QPainterPath shape = rounded(tile, 52);
    pathShadow(p, shape, 8, QPointF(0, 6), QColor(0, 16, 50, 120));
    QLinearGradient g(tile.topLeft(), tile.bottomRight());
    g.setColorAt(0, QColor(46, 132, 226));
    g.setColorAt(1, QColor(10, 44, 104));
    p.fillPath(shape, g);
    p.save();
    p.setClipPath(shape);
    glow(p, QPointF(90, 40), 200, QColor(170, 215, 255, 90));
    drawGlobe(p, QPointF(128, 124), 92, 22);
    p.restore();
    // The 2 pixel line is inset by one pixel so that it lies wholly inside the tile, and the
    // radius shrinks by the same pixel, from 52 to 51, to keep the corners parallel.
    p.strokePath(rounded(tile.adjusted(1, 1, -1, -1), 51), QPen(QColor(255, 255, 255, 70), 2));
    // The mark gets a layer of its own because shadowOf() derives the shadow from a layer's alpha.
    // Drawn straight onto the tile, the mark could no longer be told apart from the ground.
    QImage mark = canvas(256, 256);
    {
        QPainter m(&mark);
        prepare(m);
        drawLogo(m, QPointF(128, 124), 168, kWhite, kWarm);
    }
    // The shadow goes first and the mark over it, both from the same origin. The layer is as large
    // as the picture, so no further offset is needed.
    shadowOf(p, mark, QPointF(0, 0), 5, QPointF(0, 4), QColor(0, 16, 50, 130));
    p.drawImage(0, 0, mark);
    return img;
}


// ---- the mock exam ----

QImage drawExamLogo()
{
    QImage img = canvas(199, 139);
    QPainter p(&img);
    prepare(p);
    blueGround(p, img.rect(), QColor(236, 244, 253), QColor(200, 222, 247));
    glow(p, QPointF(100, 50), 90, QColor(255, 255, 255, 170));
    drawLogo(p, QPointF(100, 52), 62, kDeep, kWarm);
    text(p, QRectF(0, 92, 199, 24), QStringLiteral("Orvanta"), cjk(18, true), kDeep);
    text(p, QRectF(0, 114, 199, 18), QStringLiteral("模拟考场 · 限时 50 分钟"), cjk(11), kBlue);
    return img;
}

// A field of the entry screens: label on the left, a white box for the entry.
void entryField(QPainter& p, const QString& label, const QRectF& box)
{
    // box is the entry itself. The label is right-aligned and ends 6 pixels before it, at
    // box.left() - 130 + 124, so labels of different length line up at their colons.
    text(p, QRectF(box.left() - 130, box.top() - 4, 124, box.height() + 8), label, cjk(17, true), kInk,
         Qt::AlignRight | Qt::AlignVCenter);
    // Two nested rectangles make the border: the grey one reaches 3 pixels beyond the box and the
    // white one 2, which leaves a 1 pixel line with a small white margin inside.
    p.fillRect(box.adjusted(-3, -3, 3, 3), QColor(120, 150, 190));
    p.fillRect(box.adjusted(-2, -2, 2, 2), kWhite);
}

void pictureButton(QPainter& p, const QRectF& r, const QString& label, bool primary)
{
    const QPainterPath shape = rounded(r, 6);
    pathShadow(p, shape, 3, QPointF(0, 2), QColor(0, 20, 60, 100));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, primary ? QColor(252, 186, 84) : QColor(86, 150, 226));
    g.setColorAt(1, primary ? kWarmDeep : kDeep);
    p.fillPath(shape, g);
    p.strokePath(rounded(r.adjusted(0.5, 0.5, -0.5, -0.5), 6), QPen(QColor(255, 255, 255, 120), 1));
    liftedText(p, r, label, cjk(17, true), kWhite);
}

QImage drawAdmission()
{
    QImage img = canvas(785, 577);
    QPainter p(&img);
    prepare(p);
    blueGround(p, img.rect(), QColor(20, 74, 150), QColor(10, 40, 96));
    glow(p, QPointF(392, 120), 420, QColor(120, 180, 255, 60));
    drawNetwork(p, QRectF(20, 20, 745, 240), 11, 14, 26);
    drawGlobe(p, QPointF(690, 500), 130, 18);
    liftedText(p, QRectF(0, 70, 785, 44), QStringLiteral("全国专业技术人员计算机应用能力考试"), cjk(30, true), kWhite);
    liftedText(p, QRectF(0, 118, 785, 26), QStringLiteral("Internet应用 · 模拟考场"), cjk(17), kSky);
    p.fillPath(rounded(QRectF(362, 152, 60, 4), 2), kWarm);
    // the login card
    const QRectF card(190, 222, 405, 210);
    pathShadow(p, rounded(card, 10), 8, QPointF(0, 4), QColor(0, 10, 40, 140));
    p.fillPath(rounded(card, 10), QColor(236, 244, 253));
    // The header is a rounded shape of 40 pixels whose lower part is painted over in the card's
    // colour from 30 on. This keeps the upper corners round and gives a straight lower edge, and
    // the 12 pixel cover reaches past the end of the header at 40.
    p.fillPath(rounded(QRectF(card.left(), card.top(), card.width(), 40), 10), QColor(30, 98, 188));
    p.fillRect(QRectF(card.left(), card.top() + 30, card.width(), 12), QColor(236, 244, 253));
    liftedText(p, QRectF(card.left(), card.top(), card.width(), 34), QStringLiteral("考 生 登 录"), cjk(17, true), kWhite);
    entryField(p, QStringLiteral("座位号："), QRectF(333, 289, 213, 23));
    entryField(p, QStringLiteral("身份证号："), QRectF(333, 319, 213, 24));
    pictureButton(p, QRectF(365, 365, 90, 37), QStringLiteral("登 录"), true);
    pictureButton(p, QRectF(491, 365, 92, 37), QStringLiteral("退 出"), false);
    text(p, QRectF(0, 520, 785, 22), QStringLiteral("请输入座位号和 18 位身份证号，按回车键或点击“登 录”进入考场"), cjk(13), kMist);
    return img;
}

QImage drawExamineeCard()
{
    QImage img = canvas(801, 600);
    QPainter p(&img);
    prepare(p);
    blueGround(p, img.rect(), QColor(244, 248, 254), QColor(218, 232, 250));
    // title band
    const QRectF band(0, 0, 801, 70);
    blueGround(p, band, QColor(30, 98, 188), QColor(14, 60, 130));
    p.fillRect(QRectF(0, 70, 801, 3), kWarm);
    drawLogo(p, QPointF(40, 35), 40, kWhite, kWarm);
    liftedText(p, QRectF(72, 0, 700, 70), QStringLiteral("全国专业技术人员计算机应用能力考试 · 考生信息"), cjk(24, true), kWhite,
               Qt::AlignLeft | Qt::AlignVCenter);
    // photo
    const QRectF photo(44, 110, 110, 140);
    p.fillRect(photo, QColor(200, 214, 232));
    p.setPen(QPen(QColor(120, 150, 190), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(photo);
    p.fillPath(circle(QPointF(99, 160), 26), QColor(150, 170, 200));
    p.fillPath(rounded(QRectF(59, 194, 80, 56), 26), QColor(150, 170, 200));
    // the examinee's lines; values drawn by the form stand right of the labels
    const QFont f = cjk(19, true);
    // right is the edge shared by a label and its value: the label ends there and the value starts
    // 2 pixels after it. An empty value draws nothing, so the place stays free. The first three
    // lines use 320 to clear the photo; those below it use 205.
    const auto line = [&](qreal right, qreal y, const QString& label, const QString& value) {
        text(p, QRectF(right - 160, y - 2, 160, 24), label, f, kInk, Qt::AlignRight | Qt::AlignVCenter);
        if (!value.isEmpty())
            text(p, QRectF(right + 2, y - 2, 300, 24), value, f, kInk, Qt::AlignLeft | Qt::AlignVCenter);
    };
    line(320, 106, QStringLiteral("姓名："), QStringLiteral("考生甲"));
    line(320, 141, QStringLiteral("座位号："), QString());
    line(320, 176, QStringLiteral("场次："), QStringLiteral("01"));
    line(205, 282, QStringLiteral("报考科目："), QString());
    line(205, 316, QStringLiteral("身份证号："), QString());
    line(205, 352, QStringLiteral("档案号："), QStringLiteral("2026010100028"));
    line(205, 388, QStringLiteral("考试日期："), QString());
    p.fillRect(QRectF(40, 268, 380, 1), QColor(190, 208, 232));
    // the operation tips
    const QRectF tips(450, 100, 320, 400);
    p.fillPath(rounded(tips, 8), QColor(255, 255, 255, 200));
    p.strokePath(rounded(tips, 8), QPen(QColor(190, 208, 232), 1));
    text(p, QRectF(tips.left(), 106, tips.width(), 26), QStringLiteral("请认真阅读操作提示"), cjk(18, true), QColor(210, 30, 30));
    const QStringList items = {
        QStringLiteral("1. 题目窗口可以拖动，也可以最小化到标题栏。"),
        QStringLiteral("2. 用“下一题”“上一题”或“选题”切换题目。"),
        QStringLiteral("3. 选题面板中红色为已标识，绿色为已访问，白色为未访问；没把握的题可“标识本题”。"),
        QStringLiteral("4. 做乱了可点“重做本题”重新开始本题。"),
        QStringLiteral("5. 点右下角的“输入法”菜单切换输入法。"),
        QStringLiteral("6. 状态栏显示剩余的考试时间（分钟）。"),
    };
    qreal y = 142;
    for (const QString& item : items) {
        const QRectF r(tips.left() + 14, y, tips.width() - 28, 56);
        p.setFont(cjk(14));
        p.setPen(kInk);
        // Measures the wrapped text with the painter's current font, so setFont has to come first,
        // and the flags must match those of the drawing call. The next item then starts 12 pixels
        // below the real end of this one, whether it took one line or several.
        const QRectF used = p.boundingRect(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, item);
        p.drawText(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, item);
        y += used.height() + 12;
    }
    // the frame of the progress bar
    p.setPen(QPen(QColor(110, 130, 160), 1));
    p.setBrush(kWhite);
    p.drawRect(QRectF(98.5, 562.5, 354, 20));
    return img;
}

// The examinee card of the exam room (322 x 239). The form draws the values
// of the seat line and of the last two lines and its button "返回" at
// (118, 201) over it.
QImage drawExamineeInfo()
{
    QImage img = canvas(322, 239);
    QPainter p(&img);
    prepare(p);
    blueGround(p, img.rect(), QColor(246, 250, 255), QColor(222, 235, 251));
    p.setPen(QPen(QColor(60, 100, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 321, 238));
    const QRectF band(1, 1, 320, 30);
    blueGround(p, band, QColor(30, 98, 188), QColor(14, 60, 130));
    p.fillRect(QRectF(1, 31, 320, 2), kWarm);
    drawLogo(p, QPointF(18, 16), 20, kWhite, kWarm);
    liftedText(p, QRectF(34, 1, 280, 30), QStringLiteral("考 生 信 息"), cjk(16, true), kWhite,
               Qt::AlignLeft | Qt::AlignVCenter);
    // photo silhouette
    const QRectF photo(14, 44, 70, 88);
    p.fillRect(photo, QColor(204, 216, 234));
    p.setPen(QPen(QColor(120, 150, 190), 1));
    // The brush is still NoBrush from the outer frame, since drawLogo() restores what it changes.
    // With a filling brush this outline would paint over the photo's ground.
    p.drawRect(photo);
    p.fillPath(circle(QPointF(49, 76), 16), QColor(150, 170, 200));
    p.fillPath(rounded(QRectF(25, 97, 48, 35), 16), QColor(150, 170, 200));
    // the lines; the seat and the last two values come from the form
    const QFont f = cjk(13, true);
    // y is the top of a line in steps of 20 pixels. The rule at y + 15 is drawn for each line,
    // also where no value is given, so that the places left for the form are underlined as well.
    const auto line = [&](qreal y, const QString& label, const QString& value) {
        text(p, QRectF(90, y - 3, 72, 20), label, f, kInk, Qt::AlignRight | Qt::AlignVCenter);
        if (!value.isEmpty())
            text(p, QRectF(165, y - 3, 150, 20), value, f, kInk, Qt::AlignLeft | Qt::AlignVCenter);
        p.fillRect(QRectF(164, y + 15, 150, 1), QColor(190, 208, 232));
    };
    line(48, QStringLiteral("姓名："), QStringLiteral("考生甲"));
    line(68, QStringLiteral("座位号："), QString());
    line(88, QStringLiteral("场次："), QStringLiteral("01"));
    line(108, QStringLiteral("档案号："), QString());
    line(128, QStringLiteral("身份证号："), QString());
    text(p, QRectF(10, 158, 302, 36), QStringLiteral("请核对以上信息，确认无误后返回继续答题。"), cjk(12), kBlue);
    return img;
}

// The operation tips of the exam room (361 x 351); the form's "确 定" stands at (143, 316).
QImage drawOperationTips()
{
    QImage img = canvas(361, 351);
    QPainter p(&img);
    prepare(p);
    blueGround(p, img.rect(), QColor(250, 252, 255), QColor(226, 238, 252));
    text(p, QRectF(0, 6, 361, 28), QStringLiteral("考试操作提示"), cjk(17, true), QColor(200, 30, 30));
    p.fillRect(QRectF(150, 35, 60, 3), kWarm);
    const QStringList tips = {
        QStringLiteral("答题窗口可按住标题栏拖动，也可点标题栏右侧的按钮最小化到标题栏，再点一次或双击标题栏还原。"),
        QStringLiteral("点“下一题”“上一题”依次切换题目，点“选题”打开选题板直接跳到某一题。"),
        QStringLiteral("选题板中红色为已标识的题，绿色为已访问的题，白色为没访问的题；没把握的题可点“标识本题”。"),
        QStringLiteral("题目做乱了，点“重做本题”重新打开本题从头再做。"),
        QStringLiteral("需要输入中文时，点窗口右下角的“输入法”，从菜单中选择输入法。"),
        QStringLiteral("窗口底部的状态栏显示剩余的考试时间（分钟），时间到将自动交卷。"),
    };
    qreal y = 46;
    const QFont body = cjk(12);
    for (int i = 0; i < tips.size(); ++i) {
        p.fillPath(circle(QPointF(22, y + 9), 9), kBlue);
        text(p, QRectF(13, y, 18, 18), QString::number(i + 1), cjk(11, true), kWhite);
        const QRectF r(38, y, 310, 60);
        // The font and the pen are set again for each tip, because drawing the number just before
        // has left a different font and white on the painter.
        p.setFont(body);
        p.setPen(kInk);
        const QRectF used = p.boundingRect(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, tips.at(i));
        p.drawText(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, tips.at(i));
        // A tip of one line is lower than its number disc, so at least 18 pixels are counted. The
        // discs are then never closer than 26 pixels from one top to the next and cannot touch.
        y += std::max<qreal>(used.height(), 18) + 8;
    }
    p.fillRect(QRectF(12, 304, 337, 1), QColor(190, 208, 232));
    return img;
}

// A look at every picture at once: drawart OUTDIR --sheet SHEET.png
void contactSheet(const QString& sheetPath)
{
    // Reads the pictures back from the folder, so it shows what was really saved, flattening and
    // JPEG loss included. It draws none of them itself and needs an earlier run that filled the
    // folder.
    const QDir dir(gOutDir + QStringLiteral("/images"));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    const int width = 1100;
    // The height needed is only known after the layout, so the sheet starts out tall and is cut to
    // size at the end. Rows beyond 8000 pixels would not be drawn.
    QImage sheet(width, 8000, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(120, 124, 130));
    QPainter p(&sheet);
    prepare(p);
    int x = 10, y = 10, rowH = 0;
    for (const QString& n : names) {
        const QImage img(dir.filePath(n));
        if (img.isNull())
            continue;
        // Narrow pictures count as 90 pixels wide to leave room for the file name, and 16 pixels
        // are added below for that line.
        const int w = std::max(img.width(), 90), h = img.height() + 16;
        // Starts a new row when the picture would pass the right margin. At x = 900 a picture 201
        // wide would end at 1101, beyond 1090, so it moves to x = 10. The row height has to be
        // added to y before it is reset.
        if (x + w > width - 10) {
            x = 10;
            y += rowH + 10;
            rowH = 0;
        }
        p.drawImage(x, y, img);
        text(p, QRectF(x, y + img.height(), w + 40, 16), n, cjk(10), kWhite, Qt::AlignLeft | Qt::AlignVCenter);
        x += w + 14;
        rowH = std::max(rowH, h);
    }
    p.end();
    // y is the top of the last row and rowH its height, so the cut keeps that row and a 10 pixel
    // margin. With no pictures at all an empty strip of 20 pixels remains.
    sheet.copy(0, 0, width, y + rowH + 10).save(sheetPath);
}

}  // namespace

int main(int argc, char** argv)
{
    // Nothing is shown: draw without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen while this object is built, so the variable above has to be set
    // before it. The object must exist before the first font is made or measured.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A wrong call returns 2, so scripts can tell it from 1, which stands for a folder, font or
    // write problem.
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: drawart OUTDIR [--sheet SHEET.png]\n");
        return 2;
    }
    gOutDir = args.at(1);
    // mkpath creates the output folder along with the picture folder and also succeeds if both
    // exist, so repeated runs simply overwrite the pictures.
    if (!QDir().mkpath(gOutDir + QStringLiteral("/images"))) {
        std::fprintf(stderr, "drawart: cannot create %s/images\n", qPrintable(gOutDir));
        return 1;
    }
    // This mode only reads existing files and returns before the font check and before anything is
    // drawn anew.
    if (args.size() >= 4 && args.at(2) == QStringLiteral("--sheet")) {
        contactSheet(args.at(3));
        return 0;
    }
    // Without the font every Chinese word would come out as empty boxes.
    if (!QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC"))) {
        // Stops before the first picture is saved, so an existing set is not overwritten with
        // unreadable ones. The name has to match the family in cjk().
        std::fprintf(stderr, "drawart: font \"Noto Sans CJK SC\" not found (install fonts-noto-cjk)\n");
        return 1;
    }

    // Kept in memory because the two hover pictures are cut from it. They use the painted original
    // and not the saved JPEG, so they start without compression marks.
    const QImage main = drawMain();
    save(main, QStringLiteral("main.jpg"));
    save(drawMinimiseHover(main), QStringLiteral("xiao.jpg"));
    save(drawCloseHover(main), QStringLiteral("guan.png"));

    const struct {
        const char* stem;
        Icon icon;
    } buttons[] = {{"学习计划", Calendar}, {"网络课堂", PlayScreen}, {"手把手教学", HandPointer},
                   {"模拟考场", ExamClock}, {"考试指南", Compass},   {"在线升级", CloudUp}};
    for (const auto& b : buttons) {
        // The stem is both the label painted on the button and the start of its file name.
        // Changing a word in the table therefore renames three files, which the forms load by
        // name.
        const QString stem = QString::fromUtf8(b.stem);
        // The suffix carries the state: none for normal, 1 for selected and 2 for hover, as in
        // "学习计划.png", "学习计划1.png" and "学习计划2.png".
        save(drawButton(b.icon, stem, Normal), stem + QStringLiteral(".png"));
        save(drawButton(b.icon, stem, Selected), stem + QStringLiteral("1.png"));
        save(drawButton(b.icon, stem, Hover), stem + QStringLiteral("2.png"));
    }

    save(drawConsultation(), QStringLiteral("zixun.png"));
    save(drawStrip(194, 31, QStringLiteral("手把手教学"), HandPointer, 15), QStringLiteral("shoubashou.jpg"));
    save(drawUpdate(), QStringLiteral("shengji.png"));
    save(drawExitBox(), QStringLiteral("tcrj.png"));
    save(drawNoticeBox(), QStringLiteral("tits.png"));
    save(drawVersionDialog(), QStringLiteral("banben.png"));
    save(drawSplash(), QStringLiteral("jsct.jpg"));

    // The prefix "sbsjx_" makes save() write these three as opaque PNG files. The "sbs_" names
    // further down don't match it and go by their extension alone.
    save(drawBrowserBackground(), QStringLiteral("sbsjx_bg.png"));
    save(drawBrowserSide(), QStringLiteral("sbsjx_side.png"));
    // The last argument turns the icon off, so Book has no effect here and only fills the
    // parameter.
    save(drawStrip(193, 27, QStringLiteral("题目要求"), Book, 13, false), QStringLiteral("sbsjx_strip.png"));
    save(drawPlayerSide(), QStringLiteral("sbs_side.jpg"));
    save(drawPlayerTitle(), QStringLiteral("sbs_title.jpg"));
    save(drawPlayerStrip(), QStringLiteral("sbs_strip.jpg"));
    save(drawPadTitle(), QStringLiteral("sbs_padtitle.jpg"));
    save(drawPadClose(), QStringLiteral("sbs_padclose.png"));
    save(drawWait(QStringLiteral("练习题正在启动，马上就好")), QStringLiteral("wait.jpg"));
    save(drawWait(QStringLiteral("试题正在启动，马上就好")), QStringLiteral("mnks_wait.jpg"));

    save(drawModuleHead(QStringLiteral("学习计划"), QStringLiteral("STUDY PLAN"), Calendar), QStringLiteral("xxjh_head.jpg"));
    save(drawModuleHead(QStringLiteral("考试指南"), QStringLiteral("EXAM GUIDE"), Compass), QStringLiteral("kszn_head.jpg"));
    save(drawGuideSide(), QStringLiteral("kszn_side.jpg"));
    save(drawModuleHead(QStringLiteral("网络课堂"), QStringLiteral("ONLINE CLASS"), PlayScreen), QStringLiteral("wlkt_head.jpg"));
    save(drawAppIcon(), QStringLiteral("orvanta.png"));

    save(drawStrip(199, 26, QStringLiteral("模拟考试"), ExamClock, 15), QStringLiteral("mnks_head.jpg"));
    save(drawStrip(199, 26, QStringLiteral("选择试卷 · 开始考试"), Book, 13, false), QStringLiteral("mnks_strip.jpg"));
    save(drawExamLogo(), QStringLiteral("mnks_logo.jpg"));
    save(drawAdmission(), QStringLiteral("mnks1.jpg"));
    save(drawExamineeCard(), QStringLiteral("mnks2.jpg"));
    save(drawExamineeInfo(), QStringLiteral("mnksksxx.jpg"));
    save(drawOperationTips(), QStringLiteral("mnksczts.jpg"));


    // Any failed write ends in status 1, even though the remaining pictures have been saved.
    return gFailures == 0 ? 0 : 1;
}
