#pragma once
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QTransform>
#include <functional>
#include <vector>

#include "swf/SwfWriter.h"

// Builds small SWF movies from code for the player's tests and benchmark:
// tags are written the way the authoring tools write them, video through
// libavcodec's own encoders.
namespace swftest {

// The writer's pieces, as the tests have always named them.
using swf::BitWriter;
using swf::SwfBuilder;
using swf::bitmapFill;
using swf::compressed;
using swf::linearFill;
using swf::radialFill;
using swf::rectRecords;
using swf::solidFill;
using swf::tag;
using enum swf::Tag;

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
