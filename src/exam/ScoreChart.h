#pragma once
#include <QDateTime>
#include <QList>
#include <QWidget>

// A small line chart of exam scores over time, oldest on the left, drawn
// with the painter: a scale of 0 to 100 points (higher when a score is),
// one dot per exam and its score beside it.
class ScoreChart : public QWidget {
    Q_OBJECT
public:
    struct Point {
        QDateTime when;
        double score = 0;
    };

    explicit ScoreChart(QWidget* parent = nullptr);

    // The last kMaxPoints are drawn.
    void setPoints(const QList<Point>& points);
    const QList<Point>& points() const { return m_points; }
    // The texts under the dots, one a point (empty where one is left out):
    // the day in Chinese, or the time when every exam was on one day.
    QStringList axisLabels() const;
    static constexpr int kMaxPoints = 20;

    QSize sizeHint() const override { return {640, 180}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Point> m_points;
};
