#pragma once
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QTransform>
#include <functional>
#include <vector>

// Builds small SWF movies from code for the player's tests and benchmark:
// tags are written the way the authoring tools write them, video through
// libavcodec's own encoders.
namespace swftest {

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

// Bitmap tag bodies (after the id) of every kind, from an image.
QByteArray losslessBody(const QImage& image, int format, bool alpha);
QByteArray jpegBytes(const QImage& image, int quality = 95);

// Video frames from libavcodec's encoder for the SWF codec id (2 Sorenson
// H.263, 3 Screen Video, 6 Screen Video 2); empty when it has no encoder.
struct EncodedVideo {
    std::vector<QByteArray> frames;
    std::vector<bool> keyFrames;
};
EncodedVideo encodeVideo(int codec, QSize size, int frameCount, int keyInterval,
                         const std::function<QImage(int)>& frame);
bool hasVideoEncoder(int codec);

// MP3 frames for 16-bit mono samples, one QByteArray per MP3 frame with its
// sample count; empty when there is no MP3 encoder.
struct EncodedSound {
    std::vector<QByteArray> packets;
    int samplesPerPacket = 0;
};
EncodedSound encodeSound(int compression, int rate, const std::vector<int16_t>& samples);

// Action bytes.
QByteArray actionStop();
QByteArray actionPlay();
QByteArray actionGotoFrame(int frame);

// The movies of the tests, each small and known pixel by pixel (see the
// comments at each in SwfFixtures.cpp). All are 200 x 150 at 15 frames/s.
QByteArray shapesMovie();
QByteArray bitmapsMovie();
QByteArray textMovie();
QByteArray spriteMovie();
QByteArray maskMovie();
QByteArray movesMovie();
QByteArray actionsMovie();
// A 64 x 48 video of 30 frames, key frame every 10, a 8 x 8 square moving 2
// pixels right each frame over grey; empty when there is no encoder.
// leadingByte: each frame's data starts with one byte more, as some
// recorders write Screen Video.
QByteArray videoMovie(int codec, bool leadingByte = false);
QImage videoSourceFrame(int frame);
// Stream sound (0 PCM, 1 ADPCM, 2 MP3) at 11025 Hz mono, 20 frames.
QByteArray soundMovie(int compression);
// Every movie above, by name (seeds for the fuzzer).
std::vector<std::pair<QString, QByteArray>> standardFixtures();

}  // namespace swftest
