#pragma once
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>

// What one frame of a lesson shows: the 800 x 600 screen (the simulation as
// the learner sees it, or a page), the pointer with its click ring, and the
// caption strip below.
class LessonFrames {
public:
    static constexpr int kWidth = 800;
    static constexpr int kScreenHeight = 600;
    static constexpr int kCaptionHeight = 60;
    static constexpr int kHeight = kScreenHeight + kCaptionHeight;

    LessonFrames();

    void setScreen(const QImage& screen);
    void setCaption(const QString& step, const QString& text);   // step: "第 2/5 步" or empty
    void setPointer(const QPointF& tip, bool visible);
    void setRing(double progress);   // 0..1 while a click shows, < 0 none
    QPointF pointer() const { return m_pointer; }

    // The frame as it is now; changed() says whether it differs from the one
    // given last time (nothing was set since).
    bool changed() const { return m_dirty; }
    QImage frame();

    // Pages of the lesson, drawn at the screen's size.
    static QImage titlePage(const QString& heading, const QString& topic, const QStringList& lines);
    static QImage textPage(const QString& heading, const QStringList& lines);
    static QImage summaryPage(const QString& heading, const QStringList& lines);

private:
    QImage m_screen;
    QImage m_strip;
    QPointF m_pointer;
    bool m_pointerVisible = false;
    double m_ring = -1;
    bool m_dirty = true;
    QImage m_frame;
};
