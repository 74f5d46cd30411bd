#pragma once
#include "LessonFrames.h"
#include "LessonScript.h"
#include "swf/SwfWriter.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <vector>

class Narrator;
class QuestionWindow;

// Records one lesson: pages are drawn, simulations are started offscreen and
// their steps carried out on the real widgets by the proof player, every
// screen state is captured with the pointer drawn in, and the narration of
// each page and step sets how long it lasts. The result is a plain SWF movie:
// Screen Video frames (changed blocks only), MP3 stream sound, a stop at the
// last frame.
class LessonRecorder : public QObject {
    Q_OBJECT
public:
    struct Options {
        int fps = 10;
        int keyFrameSeconds = 60;   // a key frame at least this often (on a changed frame), besides each part's first
        int kbps = 32;              // MP3 bit rate
        QString framesDir;          // when set: every video frame as PNG, and lesson.info
    };

    LessonRecorder(const LessonScript& script, Narrator& narrator, const Options& options);
    ~LessonRecorder() override;

    bool record(QString* error);
    QByteArray movie() const { return m_movie; }

    int frameCount() const { return m_frameIndex; }
    int videoFrameCount() const { return m_videoFrames; }
    double seconds() const { return double(m_frameIndex) / m_options.fps; }

private:
    struct Item {
        int startFrame = 0;
        int frames = 0;   // at least this long
    };

    bool eventFilter(QObject* watched, QEvent* event) override;

    void recordPage(const LessonPart& part);
    bool recordSimulation(const LessonPart& part, QString* error);
    void onPointing(int index, const QPoint& globalPos, const QString& caption);
    void onTyped(int index, int count);
    void finishStep(const QImage& screen);

    Item startItem(const QString& narration, double minSeconds);
    void holdUntil(const Item& item, int atLeastFrames = 0);
    void emitFrame();
    QImage captureScreen();
    bool writeMovie(QString* error);

    const LessonScript& m_script;
    Narrator& m_narrator;
    Options m_options;
    int m_samplesPerFrame;

    LessonFrames m_frames;
    swf::ScreenVideoEncoder m_encoder;
    std::vector<QByteArray> m_packets;   // per movie frame; empty: the video goes on showing the last one
    std::vector<int16_t> m_track;        // the sound track, 16-bit mono
    std::vector<std::pair<qint64, qint64>> m_spoken;   // start and length of each narration in the track
    int m_frameIndex = 0;
    int m_videoFrames = 0;
    int m_lastKeyFrame = -1;
    bool m_forceKey = true;
    QByteArray m_movie;

    // While a simulation plays.
    QPointer<QuestionWindow> m_window;
    const LessonPart* m_part = nullptr;
    int m_step = -1;
    Item m_stepItem;
    int m_stepActedFrame = 0;
    QHash<QWidget*, int> m_shownOrder;   // top-level windows by the order they were shown
    int m_shownSerial = 0;
};
