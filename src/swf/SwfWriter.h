#pragma once
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QTransform>
#include <initializer_list>

// Writes SWF movies: bits and tags in the file's order, a movie builder, the
// Screen Video encoder and the stream-sound tags. The lesson builder writes
// the classroom's lessons with it, the tests their small movies.
namespace swf {

// Bits and bytes in SWF order (little-endian bytes, bits from the top).
class BitWriter {
public:
    void ub(int bits, quint32 value);
    void sb(int bits, qint32 value);
    void align();
    void u8(int v);
    void u16(int v);
    void u32(quint32 v);
    void bytes(const QByteArray& b);
    void string(const QByteArray& s);
    void rect(const QRect& twips);
    void matrix(const QTransform& m);
    void rgb(const QColor& c);
    void rgba(const QColor& c);
    // Signed bits needed for all values.
    static int bitsFor(std::initializer_list<qint64> values);
    QByteArray data() const;

private:
    QByteArray m_data;
    quint32 m_bits = 0;
    int m_bitCount = 0;
};

enum Tag {
    End = 0, ShowFrame = 1, DefineShape = 2, PlaceObject = 4, RemoveObject = 5, DefineBits = 6, JpegTables = 8,
    SetBackgroundColor = 9, DefineFont = 10, DefineText = 11, DoAction = 12, DefineSound = 14, StartSound = 15,
    SoundStreamHead = 18, SoundStreamBlock = 19, DefineBitsLossless = 20, DefineBitsJpeg2 = 21, DefineShape2 = 22,
    PlaceObject2 = 26, RemoveObject2 = 28, DefineShape3 = 32, DefineText2 = 33, DefineBitsJpeg3 = 35,
    DefineBitsLossless2 = 36, DefineEditText = 37, DefineSprite = 39, FrameLabel = 43, SoundStreamHead2 = 45,
    DefineFont2 = 48, DefineVideoStream = 60, VideoFrame = 61, FileAttributes = 69, PlaceObject3 = 70,
    DefineFont3 = 75, DefineShape4 = 83,
};

QByteArray tag(int code, const QByteArray& body, bool longForm = false);

// A fill style's bytes (with the type byte) for the shape version given.
QByteArray solidFill(const QColor& c, int shapeVersion);
QByteArray linearFill(const QRect& twips, const QColor& from, const QColor& to, int shapeVersion);
QByteArray radialFill(const QRect& twips, const QColor& inner, const QColor& outer, int shapeVersion);
QByteArray bitmapFill(int bitmapId, const QPoint& topLeftTwips, bool clipped = true);

// The shape records of a rectangle filled with style 1 (on the side given)
// and optionally outlined with line style 1.
QByteArray rectRecords(const QRect& twips, bool fillOnLeft, bool outlined);

// A movie built tag by tag; finish() adds the header (with the frame count)
// and the End tag.
class SwfBuilder {
public:
    SwfBuilder(QSize pixels, double fps, int version = 10);

    int nextId() { return m_nextId++; }
    void background(const QColor& c);
    void add(int code, const QByteArray& body);
    void showFrame();
    // A rectangle (pixels) with the fill style's bytes; returns its id.
    int shape(int version, const QRect& pixels, const QByteArray& fill, const QByteArray& line = {},
              bool fillOnLeft = false);
    int solidRect(const QRect& pixels, const QColor& c) { return shape(3, pixels, solidFill(c, 3)); }
    void place(int depth, int id, const QTransform& pixelMatrix = {}, int clipDepth = 0, int ratio = -1);
    void move(int depth, const QTransform& pixelMatrix, int ratio = -1);
    void remove(int depth);
    void actions(const QByteArray& actionBytes);
    QByteArray finish(char signature = 'F') const;
    int frames() const { return m_frames; }
    qsizetype size() const { return m_tags.size(); }   // of the tags so far

private:
    QSize m_size;
    double m_fps;
    int m_version;
    int m_nextId = 1;
    int m_frames = 0;
    QByteArray m_tags;
};

// Rewraps a plain (FWS) movie as CWS (zlib) or ZWS (LZMA).
QByteArray compressed(const QByteArray& fws, char signature);

// Tag bodies of the kinds a recorded lesson uses.
QByteArray fileAttributesBody();   // ActionScript 1/2, no network access
QByteArray defineVideoStreamBody(int id, int frameCount, QSize size, int codec, bool smoothing);
QByteArray videoFrameBody(int id, int frameNumber, const QByteArray& packet);
// Stream sound of MP3 frames: the head with the samples each SWF frame
// plays and the encoder's delay, and one frame's block.
QByteArray mp3StreamHeadBody(int rate, bool stereo, int samplesPerFrame, int latencySeek);
QByteArray mp3StreamBlockBody(int sampleCount, int seekSamples, const QByteArray& mp3Frames);
QByteArray stopActionBody();

// Screen Video (codec 3): each frame is cut into blocks, and a block that did
// not change since the previous frame is left out (size 0). A key frame
// carries every block. Each packet starts with the frame-kind byte that
// recorded files carry before the screen header (0x13 key, 0x23 inter).
class ScreenVideoEncoder {
public:
    ScreenVideoEncoder(QSize size, int blockSize = 32);

    QSize size() const { return m_size; }
    // The packet for the frame, or an empty array when nothing changed and no
    // key frame was asked for. image must have the encoder's size.
    QByteArray encode(const QImage& image, bool keyFrame);
    int changedBlocks() const { return m_changed; }   // of the last encode

private:
    QSize m_size;
    int m_block;
    QImage m_previous;   // RGB32, what the decoder shows now
    int m_changed = 0;
};

}  // namespace swf
