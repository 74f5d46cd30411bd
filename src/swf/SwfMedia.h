#pragma once
#include "swf/SwfMovie.h"

#include <QImage>
#include <cstdint>
#include <vector>

struct AVCodecContext;
struct AVCodecParserContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

// Video and sound of a movie, decoded through libavcodec.
namespace swf {

// The frames of one video stream. frame(n) gives exactly what sequential
// decoding gives at frame n: it goes on from the last decoded frame when no
// key frame lies between, otherwise it starts at the key frame before n.
class VideoDecoder {
public:
    VideoDecoder(const SwfMovie& movie, const VideoStream& stream);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    bool isValid() const { return m_context != nullptr; }
    QImage frame(int number);
    int decodedFrames() const { return m_decodedTotal; }  // for tests and figures
    int errors() const { return m_errors; }

private:
    const SwfMovie& m_movie;
    const VideoStream& m_stream;
    AVCodecContext* m_context = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    SwsContext* m_scaler = nullptr;
    int m_last = -1;
    bool m_haveFrame = false;
    QImage m_image;
    int m_imageFrame = -1;
    int m_decodedTotal = 0;
    int m_errors = 0;

    bool decode(int number);
    void restart();
    QImage convert();
};

// Decodes sound data of the movie's formats to interleaved 16-bit samples
// at the format's rate and channel count.
class SoundDecoder {
public:
    explicit SoundDecoder(const SoundFormat& format);
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    int channels() const { return m_format.stereo ? 2 : 1; }
    int rate() const { return m_format.rate; }
    // One stream block, as stored in a SoundStreamBlock tag.
    void decodeStreamBlock(const QByteArray& block, std::vector<int16_t>& out);
    // The data of a DefineSound tag.
    void decodeEventSound(const QByteArray& data, std::vector<int16_t>& out);
    // Forgets decoder state (after a jump).
    void reset();

private:
    SoundFormat m_format;
    AVCodecContext* m_context = nullptr;
    AVCodecParserContext* m_parser = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;

    void decodeCompressed(const uint8_t* data, size_t size, std::vector<int16_t>& out);
    void decodePcm(const uint8_t* data, size_t size, std::vector<int16_t>& out);
    void drain(std::vector<int16_t>& out);
};

}  // namespace swf
