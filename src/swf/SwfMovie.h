#pragma once
#include "swf/SwfReader.h"

#include <QByteArray>
#include <QColor>
#include <QGradient>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <map>
#include <memory>
#include <vector>

// The model of one SWF movie, read once from its file: the characters by id
// and each timeline as frames of display-list changes, with snapshots of the
// display list so that any frame is found by applying only a few changes.
namespace swf {

struct FillStyle {
    enum Kind { Solid, LinearGradient, RadialGradient, FocalGradient, Bitmap };
    Kind kind = Solid;
    QColor color;
    QGradientStops stops;
    QGradient::Spread spread = QGradient::PadSpread;
    double focal = 0;
    QTransform matrix;  // gradient square or bitmap pixels to shape twips
    int bitmapId = 0;
    bool repeat = true;
    bool smooth = true;
};

struct LineStyle {
    double width = 20;  // twips
    QColor color;
};

// A shape, its edges already joined into one path per fill style and one
// per line style, in the order they are drawn.
struct ShapeLayer {
    QPainterPath path;
    FillStyle fill;
    bool isLine = false;
    LineStyle line;
};

struct Shape {
    QRectF bounds;
    std::vector<ShapeLayer> layers;
};

struct Font {
    std::vector<QPainterPath> glyphs;  // in font units
    double unitsPerEm = 1024;
    QString name;
    bool bold = false, italic = false;
};

struct TextGlyphRun {
    int fontId = 0;
    QColor color;
    double x = 0, y = 0;  // twips
    double height = 0;    // twips
    std::vector<std::pair<int, double>> glyphs;  // glyph index, advance
};

struct Text {
    QRectF bounds;
    QTransform matrix;
    std::vector<TextGlyphRun> runs;
};

struct EditText {
    QRectF bounds;
    QString text;  // plain text
    QColor color = Qt::black;
    double height = 240;  // twips
    int align = 0;        // 0 left, 1 right, 2 centre, 3 justify
    double leftMargin = 0, rightMargin = 0, leading = 0;
    bool wordWrap = false, multiline = false, border = false;
    int fontId = 0;
};

struct Bitmap {
    enum Kind { Jpeg, JpegWithTables, JpegWithAlpha, Lossless, LosslessAlpha };
    Kind kind = Jpeg;
    QByteArray data;  // the tag's body after the character id
    int width = 0, height = 0;  // known for lossless kinds
};

// Frame actions of the timelines.
struct Action {
    enum Kind { Stop, Play, GotoFrame, GotoLabel, NextFrame, PreviousFrame };
    Kind kind = Stop;
    int frame = 0;
    QString label;
};

struct Placement {
    int characterId = 0;
    QTransform matrix;
    ColorTransform colorTransform;
    int ratio = 0;
    int clipDepth = 0;
    QString name;
    int placedFrame = 0;  // frame of the timeline the character was placed in
};

using DisplayList = std::map<int, Placement>;  // by depth

struct DisplayChange {
    enum Kind { Place, Remove };
    Kind kind = Place;
    int depth = 0;
    bool move = false;
    bool hasCharacter = false, hasMatrix = false, hasColorTransform = false, hasRatio = false, hasClipDepth = false,
         hasName = false;
    Placement placement;
};

struct StreamBlock {
    qsizetype offset = 0;  // into the movie's data
    qsizetype size = 0;
};

struct Frame {
    std::vector<DisplayChange> changes;
    std::vector<Action> actions;
    std::vector<int> startSounds;  // sound ids
    std::vector<int> stopSounds;
    StreamBlock soundBlock;        // size 0: none
    QString label;
};

class Timeline {
public:
    std::vector<Frame> frames;
    QHash<QString, int> labels;

    int frameCount() const { return int(frames.size()); }
    // The display list after frame n (clamped to the timeline).
    DisplayList displayListAt(int n) const;
    // Computes the snapshots; call once after the frames are read.
    void finish();

    // Where the timeline is at a given number of frames after it started, when
    // it runs by itself from frame 0 obeying its own frame actions (sprites).
    int frameAtAge(int age) const;

    // Playing a timeline: entering a frame runs its actions; advancing moves
    // one frame on when playing (after the last frame comes the first).
    struct PlayState {
        int frame = 0;
        bool playing = true;
    };
    PlayState enter(PlayState s) const;
    PlayState advance(PlayState s) const;

private:
    static constexpr int SnapshotInterval = 16;
    int m_interval = SnapshotInterval;
    void applyFrame(DisplayList& list, int frame) const;
    std::vector<DisplayList> m_snapshots;  // display list after frame k * SnapshotInterval
    std::vector<int> m_ageFrames;          // the frame run from frame 0, until it repeats
    int m_loopStart = 0;                   // age from which m_ageFrames repeats
};

struct Sprite {
    Timeline timeline;
};

struct VideoStream {
    int codec = 0;  // 2 H.263, 3 Screen Video, 4 VP6, 5 VP6 with alpha, 6 Screen Video 2
    int width = 0, height = 0;
    int frameCount = 0;
    bool smoothing = false;
    std::vector<StreamBlock> frames;  // by video frame number
    std::vector<bool> keyFrames;
};

struct SoundFormat {
    int compression = 0;  // 0 PCM native, 1 ADPCM, 2 MP3, 3 PCM little-endian, others unsupported
    int rate = 44100;
    bool sixteenBit = true;
    bool stereo = false;
    bool isSupported() const { return compression >= 0 && compression <= 3; }
};

struct EventSound {
    SoundFormat format;
    quint32 sampleCount = 0;
    StreamBlock data;
};

struct Character {
    enum Kind { ShapeKind, BitmapKind, FontKind, TextKind, EditTextKind, SpriteKind, VideoKind };
    Kind kind;
    std::shared_ptr<Shape> shape;
    std::shared_ptr<Bitmap> bitmap;
    std::shared_ptr<Font> font;
    std::shared_ptr<Text> text;
    std::shared_ptr<EditText> editText;
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<VideoStream> video;
};

class SwfMovie {
public:
    // Reads a whole movie. Never throws: what could not be read is in error().
    static std::shared_ptr<SwfMovie> fromFile(const QString& path);
    static std::shared_ptr<SwfMovie> fromData(const QByteArray& file);

    // Header.
    int version = 0;
    char signature = 0;  // 'F', 'C' or 'Z'
    QRectF frameRect;    // twips
    double frameRate = 12;
    int headerFrameCount = 0;
    QColor background = Qt::white;

    QByteArray data;  // the uncompressed file
    QHash<int, Character> characters;
    QByteArray jpegTables;
    Timeline root;

    bool hasStreamSound = false;
    SoundFormat streamFormat;
    int streamSamplesPerFrame = 0;
    QHash<int, EventSound> sounds;

    // Count of each tag code read, and what the player does not handle.
    QMap<int, int> tagCounts;
    QStringList unhandled;
    QString error;  // the first thing that went wrong, empty when none

    int frameCount() const { return std::max(1, root.frameCount()); }
    QSize size() const { return QSize(qRound(frameRect.width() / 20), qRound(frameRect.height() / 20)); }
    const Character* character(int id) const
    {
        auto it = characters.constFind(id);
        return it == characters.constEnd() ? nullptr : &it.value();
    }
    QByteArray slice(const StreamBlock& b) const { return data.mid(b.offset, b.size); }

private:
    friend class MovieParser;
};

// Decodes a bitmap character to a premultiplied image (null when it cannot).
QImage decodeBitmap(const Bitmap& bitmap, const QByteArray& jpegTables);

// Decompresses zlib data, giving up past limit bytes of output.
QByteArray inflateBounded(const uint8_t* data, size_t size, size_t limit, bool* complete = nullptr);

}  // namespace swf
