/*
 * Draws a list of dated scores as a line with dots over a scale that grows in steps of 20.
 * setPoints() trims the list and asks for a repaint; paintEvent() then works out the whole picture
 * anew from the stored points and the widget's current size. The points must come in order of
 * time, since they are spaced evenly by index and not by date.
 */
#include "exam/ScoreChart.h"

#include "exam/ExamLook.h"
#include "ui/DateText.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {
const QColor kLine{29, 78, 137};
const QColor kGrid{214, 224, 236};
const QColor kPass{0, 128, 0};
constexpr double kPassMark = 60;
}  // namespace

ScoreChart::ScoreChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("scoreChart"));
    setAccessibleName(QStringLiteral("成绩变化图"));
    // Qt then does not clear the background first, so paintEvent() has to fill the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScoreChart::setPoints(const QList<Point>& points)
{
    // The newest are at the end: of 25 points the first 5 are dropped.
    m_points = points.size() > kMaxPoints ? points.mid(points.size() - kMaxPoints) : points;
    update();
}

void ScoreChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(201, 217, 236));
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    double top = 100;
    for (const Point& pt : m_points)
        top = std::max(top, pt.score);
    // Rounded up to a full step so that the top grid line is drawn: 105 gives 120, while scores up
    // to 100 keep 100.
    top = std::ceil(top / 20) * 20;

    const QFont small = ExamLook::sans(11);
    p.setFont(small);
    const QRect plot = rect().adjusted(40, 14, -18, -26);
    // Screen y grows downwards, hence the subtraction. At 640x180 the plot is 140 high with its
    // bottom at 153, so a score of 60 on a scale of 100 lies at 153 - 84 = 69.
    auto yOf = [&](double score) { return plot.bottom() - score / top * plot.height(); };

    // The scale: a line every 20 points, the pass mark a little stronger.
    for (int s = 0; s <= int(top); s += 20) {
        const double y = yOf(s);
        p.setPen(QPen(kGrid, 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(QColor(90, 90, 90));
        p.drawText(QRectF(0, y - 8, plot.left() - 6, 16), Qt::AlignRight | Qt::AlignVCenter, QString::number(s));
    }
    p.setPen(QPen(kPass, 1, Qt::DashLine));
    p.drawLine(QPointF(plot.left(), yOf(kPassMark)), QPointF(plot.right(), yOf(kPassMark)));

    if (m_points.isEmpty())
        return;
    const int n = int(m_points.size());
    // A single point goes to the middle, which also avoids dividing by n - 1 = 0. Otherwise the
    // points are spread evenly, 12 pixels in from either side.
    auto xOf = [&](int i) { return n == 1 ? plot.center().x() : plot.left() + 12 + double(i) * (plot.width() - 24) / (n - 1); };

    QPainterPath line;
    for (int i = 0; i < n; ++i) {
        const QPointF at(xOf(i), yOf(m_points.at(i).score));
        i == 0 ? line.moveTo(at) : line.lineTo(at);
    }
    p.setPen(QPen(kLine, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);

    const QLocale locale = QLocale::system();
    const QStringList labels = axisLabels();
    for (int i = 0; i < n; ++i) {
        const Point& pt = m_points.at(i);
        const QPointF at(xOf(i), yOf(pt.score));
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(pt.score >= kPassMark ? kPass : QColor(200, 40, 40));
        p.drawEllipse(at, 4.5, 4.5);
        p.setPen(QColor(40, 40, 40));
        p.drawText(QRectF(at.x() - 30, at.y() - 20, 60, 14), Qt::AlignCenter,
                   locale.toString(pt.score, 'f', QLocale::FloatingPointShortest));
        p.drawText(QRectF(at.x() - 30, plot.bottom() + 6, 60, 16), Qt::AlignCenter, labels.at(i));
    }
}

// Returns one entry for each point, blank or not, because paintEvent() reads it by the point's
// index. Comparing just the first and last day relies on the order of time.
QStringList ScoreChart::axisLabels() const
{
    QStringList labels;
    if (m_points.isEmpty())
        return labels;
    const int n = int(m_points.size());
    // With 20 points this is 20 / 8 = 2, so every second point gets a text, and the last one as
    // well. Below 16 points it is 1 and none is left out.
    const int labelEvery = std::max(1, n / 8);   // dates stay readable with many exams
    // Exams of one day are told apart by their time.
    const bool oneDay = m_points.first().when.date() == m_points.last().when.date();
    for (int i = 0; i < n; ++i) {
        const QDateTime& when = m_points.at(i).when;
        if (i % labelEvery != 0 && i != n - 1)
            labels << QString();
        else
            labels << (oneDay ? when.toString(QStringLiteral("HH:mm")) : DateText::monthAndDay(when.date()));
    }
    return labels;
}
