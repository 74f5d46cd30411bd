/*
 * Draws a lesson's pictures in two independent ways. The setters keep the parts of a running
 * picture (screen image, caption strip, pointer, click ring) and raise a shared dirty flag, and
 * frame() puts the parts together when that flag is set, otherwise handing back the cached result.
 * The page methods leave that state alone: each starts from one blank page and returns a finished
 * image of the screen area's size, without a caption strip. Captions and page text share one
 * paragraph routine, which can measure as well as draw.
 */
#include "LessonFrames.h"

#include "PointerArrow.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <cmath>

namespace {
// The colours of the trainer's study pages.
const QColor kInk(0x23, 0x30, 0x3f);
const QColor kSoft(0x56, 0x65, 0x7a);
const QColor kBlue(0x1d, 0x4e, 0x89);
const QColor kSky(0xa6, 0xca, 0xf0);
const QColor kLine(0xd5, 0xe2, 0xf1);
const QColor kWash(0xf3, 0xf7, 0xfc);
const QColor kAccent(0xe8, 0x89, 0x3a);
const QColor kGreen(0x2e, 0x7d, 0x32);

// Sizes are in pixels, not points, because the layout here uses fixed pixel coordinates and must
// not shift with the screen's resolution.
QFont sans(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont serif(int pixels)
{
    QFont f(QStringLiteral("Noto Serif CJK SC"));
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}

// Lays out a paragraph in `width` from the top left `at`; returns its height.
qreal paragraph(QPainter* p, const QString& text, const QFont& font, const QPointF& at, qreal width, qreal spacing,
                const QColor& color)
{
    QTextLayout layout(text, font);
    QTextOption option;
    // Breaks at word boundaries where it can, and inside a word when that word alone is wider than
    // the line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const QFontMetricsF metrics(font);
    const qreal lineHeight = metrics.height() * spacing;
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Centres the text in its slot, so extra spacing is split above and below. With a font
        // height of 30 and spacing 1.6 the slot is 48 and the text sits 9 down.
        line.setPosition(QPointF(0, y + (lineHeight - metrics.height()) / 2));
        y += lineHeight;
    }
    layout.endLayout();
    // A null painter means measuring: the layout is done in full and the height returned, but
    // nothing is drawn. setCaption relies on this to choose its font and position.
    if (p) {
        p->setPen(color);
        layout.draw(p, at);
    }
    return y;
}

QImage blankPage()
{
    QImage page(LessonFrames::kWidth, LessonFrames::kScreenHeight, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    p.fillRect(0, 0, page.width(), 5, kSky);
    p.setFont(sans(14));
    p.setPen(kSoft);
    p.drawText(QRect(40, 16, 400, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Orvanta 网络课堂"));
    p.fillRect(0, page.height() - 34, page.width(), 34, kWash);
    p.fillRect(0, page.height() - 35, page.width(), 1, kLine);
    return page;
}

// Bullets ("- text") and paragraphs under each other from y; returns the end.
qreal bodyText(QPainter& p, const QStringList& lines, qreal y, const QColor& bulletColor, bool ticks)
{
    // Bulleted text is indented by 30 and its width cut by the same 30, so both kinds of paragraph
    // end at the same right edge, 730.
    constexpr qreal left = 70, width = 660;
    const QFont font = sans(21);
    for (const QString& raw : lines) {
        const bool bullet = raw.startsWith(QLatin1String("- "));
        const QString text = bullet ? raw.mid(2).trimmed() : raw;
        if (bullet) {
            p.setRenderHint(QPainter::Antialiasing);
            const QFontMetricsF m(font);
            // Middle of the item's first line, so the mark stays beside that line when the text
            // wraps. The 1.55 must match the spacing passed to paragraph below, or mark and text
            // drift apart.
            const qreal cy = y + m.height() * 1.55 / 2;
            if (ticks) {
                p.setPen(Qt::NoPen);
                p.setBrush(bulletColor);
                p.drawEllipse(QPointF(left + 9, cy), 11, 11);
                p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.setBrush(Qt::NoBrush);
                QPainterPath tick;
                tick.moveTo(left + 3.5, cy + 0.5);
                tick.lineTo(left + 7.5, cy + 4.5);
                tick.lineTo(left + 14.5, cy - 4);
                p.drawPath(tick);
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(bulletColor);
                p.drawEllipse(QPointF(left + 8, cy), 5, 5);
            }
            y += paragraph(&p, text, font, QPointF(left + 30, y), width - 30, 1.55, kInk) + 10;
        } else {
            y += paragraph(&p, text, font, QPointF(left, y), width, 1.6, kInk) + 14;
        }
    }
    return y;
}
}  // namespace

// Starts with a white screen and an empty caption, so frame() has a valid strip to draw before the
// first real caption is set.
LessonFrames::LessonFrames()
{
    m_screen = QImage(kWidth, kScreenHeight, QImage::Format_RGB32);
    m_screen.fill(Qt::white);
    setCaption({}, {});
}

// The image must cover the whole screen area: frame() draws it unscaled from the top left and
// paints no background beneath it. Unlike the other setters, this one marks the frame dirty
// without comparing.
void LessonFrames::setScreen(const QImage& screen)
{
    m_screen = screen.convertToFormat(QImage::Format_RGB32);
    m_dirty = true;
}

void LessonFrames::setCaption(const QString& step, const QString& text)
{
    QImage strip(kWidth, kCaptionHeight, QImage::Format_RGB32);
    strip.fill(kInk);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(0, 0, kWidth, 3, kAccent);
    qreal left = 18;
    if (!step.isEmpty()) {
        const QFont f = sans(15, true);
        const qreal w = QFontMetricsF(f).horizontalAdvance(step) + 20;
        const QRectF box(left, 3 + (kCaptionHeight - 3 - 28) / 2.0, w, 28);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawRoundedRect(box, 4, 4);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(box, Qt::AlignCenter, step);
        left += w + 14;
    }
    if (!text.isEmpty()) {
        // One line when it fits, else two smaller ones.
        const qreal width = kWidth - left - 18;
        QFont f = sans(19);
        // The height tells the number of lines: at spacing 1.0 one line measures 1 font height and
        // two measure 2, so 1.5 separates them.
        if (paragraph(nullptr, text, f, {}, width, 1.0, Qt::white) > QFontMetricsF(f).height() * 1.5)
            f = sans(16);
        const qreal h = paragraph(nullptr, text, f, {}, width, 1.05, Qt::white);
        // Centring counts two lines at most. A longer text therefore still starts where a two-line
        // one would and runs on downwards until the clip cuts it, instead of losing its first line
        // at the top.
        const qreal shown = std::min(h, QFontMetricsF(f).height() * 1.05 * 2);
        p.setClipRect(QRectF(left, 3, width, kCaptionHeight - 3));
        paragraph(&p, text, f, QPointF(left, 3 + (kCaptionHeight - 3 - shown) / 2), width, 1.05, Qt::white);
    }
    p.end();
    // Compares pixels, so setting the same caption again keeps the cached frame.
    if (strip != m_strip) {
        m_strip = strip;
        m_dirty = true;
    }
}

void LessonFrames::setPointer(const QPointF& tip, bool visible)
{
    if (tip != m_pointer || visible != m_pointerVisible)
        m_dirty = true;
    m_pointer = tip;
    m_pointerVisible = visible;
}

// Progress runs from 0 to 1 while the ring opens; a negative value means no ring.
void LessonFrames::setRing(double progress)
{
    if (progress != m_ring)
        m_dirty = true;
    m_ring = progress;
}

QImage LessonFrames::frame()
{
    if (!m_dirty && !m_frame.isNull())
        return m_frame;
    QImage f(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&f);
    p.drawImage(0, 0, m_screen);
    p.drawImage(0, kScreenHeight, m_strip);
    // Keeps the ring and the arrow off the caption strip when the pointer is near the bottom of
    // the screen.
    p.setClipRect(0, 0, kWidth, kScreenHeight);
    if (m_ring >= 0 && m_pointerVisible) {
        // The click: an orange ring opening round the pointer's tip.
        p.setRenderHint(QPainter::Antialiasing);
        // From radius 7 and opacity 0.95 at progress 0 to radius 18 and opacity 0.5 at 1; halfway
        // it is 12.5 and 0.725.
        const qreal r = 7 + 11 * m_ring;
        QColor c = kAccent;
        c.setAlphaF(0.95 - 0.45 * m_ring);
        p.setPen(QPen(c, 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(m_pointer, r, r);
    }
    // Drawn after the ring, so the arrow lies on top of it.
    if (m_pointerVisible)
        PointerArrow::paint(p, QPoint(qRound(m_pointer.x()) - 1, qRound(m_pointer.y()) - 1));
    p.end();
    m_frame = f;
    m_dirty = false;
    return m_frame;
}

QImage LessonFrames::titlePage(const QString& heading, const QString& topic, const QStringList& lines)
{
    QImage page = blankPage();
    QPainter p(&page);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A band across the upper third with the lesson's name.
    QLinearGradient band(0, 120, 0, 330);
    band.setColorAt(0, QColor(0x1d, 0x4e, 0x89));
    band.setColorAt(1, QColor(0x2f, 0x6c, 0xb0));
    p.fillRect(QRect(0, 120, kWidth, 210), band);
    p.fillRect(QRect(0, 330, kWidth, 4), kAccent);
    p.setPen(kSky);
    p.setFont(sans(18));
    p.drawText(QRect(60, 140, kWidth - 120, 40), Qt::AlignHCenter | Qt::AlignVCenter, topic);
    p.setPen(Qt::white);
    QFont big = serif(40);
    const QFontMetricsF m(big);
    // A heading too wide for one line at 40 pixels drops to 32, and wraps if it is still too wide.
    if (m.horizontalAdvance(heading) > kWidth - 120)
        big = serif(32);
    p.setFont(big);
    p.drawText(QRect(60, 180, kWidth - 120, 130), Qt::AlignCenter | Qt::TextWordWrap, heading);
    qreal y = 370;
    const QFont font = sans(20);
    for (const QString& line : lines) {
        // Bullet markers are dropped here, since the title page shows its lines as plain
        // paragraphs.
        const QString text = line.startsWith(QLatin1String("- ")) ? line.mid(2) : line;
        y += paragraph(&p, text, font, QPointF(90, y), 620, 1.6, kSoft) + 8;
    }
    return page;
}

QImage LessonFrames::textPage(const QString& heading, const QStringList& lines)
{
    QImage page = blankPage();
    QPainter p(&page);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(56, 66, 7, 44), kBlue);
    p.setFont(serif(30));
    p.setPen(kBlue);
    p.drawText(QRect(78, 60, kWidth - 130, 56), Qt::AlignLeft | Qt::AlignVCenter, heading);
    p.fillRect(QRect(56, 128, kWidth - 112, 2), kLine);
    bodyText(p, lines, 156, kBlue, false);
    return page;
}

QImage LessonFrames::summaryPage(const QString& heading, const QStringList& lines)
{
    QImage page = blankPage();
    QPainter p(&page);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(56, 66, 7, 44), kAccent);
    p.setFont(serif(30));
    p.setPen(kBlue);
    p.drawText(QRect(78, 60, kWidth - 130, 56), Qt::AlignLeft | Qt::AlignVCenter,
               heading.isEmpty() ? QStringLiteral("本课小结") : heading);
    p.fillRect(QRect(56, 128, kWidth - 112, 2), kLine);
    // Every line gets the bullet prefix if it lacks one, because bodyText draws a tick just for
    // lines that carry it.
    QStringList items;
    for (const QString& l : lines)
        items << (l.startsWith(QLatin1String("- ")) ? l : QStringLiteral("- ") + l);
    bodyText(p, items, 156, kGreen, true);
    return page;
}
