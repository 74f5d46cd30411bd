#pragma once
#include "swf/SwfMovie.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <map>
#include <memory>

namespace swf {

class VideoDecoder;

// Draws frames of a movie with QPainter. Keeps the decoded bitmaps it used
// last and one video decoder per stream, so the next frame costs only what
// changed.
class SwfRenderer {
public:
    explicit SwfRenderer(std::shared_ptr<const SwfMovie> movie);
    ~SwfRenderer();
    SwfRenderer(const SwfRenderer&) = delete;
    SwfRenderer& operator=(const SwfRenderer&) = delete;

    // Fills target with the background and draws the root timeline's frame
    // scaled into it, whole and with its aspect kept.
    void render(QPainter& painter, int frame, const QRectF& target);
    // The frame at the movie's own size.
    QImage renderFrame(int frame);

    // Brings every video to what the frame shows, without drawing (so that
    // playing on after a jump needs no more than one frame's decoding).
    int videoFramesDecoded() const;

    // The first character that could not be decoded (a bitmap or video
    // frame), empty while all went well.
    QString error() const { return m_error; }

private:
    std::shared_ptr<const SwfMovie> m_movie;
    QHash<int, QImage> m_bitmaps;
    QSet<int> m_badBitmaps;
    qsizetype m_bitmapBytes = 0;
    std::map<int, std::unique_ptr<VideoDecoder>> m_videos;
    QSet<int> m_activeSprites;  // sprites being drawn: a sprite never draws inside itself
    int m_budget = 0;           // characters left to draw in this frame
    QString m_error;

    struct Context {
        ColorTransform colorTransform;
        int depth = 0;
    };
    void drawList(QPainter& p, const DisplayList& list, int timelineFrame, const Context& ctx);
    void drawCharacter(QPainter& p, const Placement& placement, int timelineFrame, const Context& ctx);
    void drawShape(QPainter& p, const Shape& shape, const ColorTransform& cx);
    void drawText(QPainter& p, const Text& text, const ColorTransform& cx);
    void drawEditText(QPainter& p, const EditText& text, const ColorTransform& cx);
    void drawImage(QPainter& p, const QImage& image, const QRectF& target, bool smooth, const ColorTransform& cx);
    QPainterPath outline(const Placement& placement, int timelineFrame, int depth);
    QBrush brushFor(const FillStyle& fill, const ColorTransform& cx);
    QImage bitmap(int id);
    QImage videoFrame(int id, int number);
};

}  // namespace swf
