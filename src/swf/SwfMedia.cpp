/*
 * Turns the encoded video and sound of an SWF movie into QImages and interleaved 16-bit samples by
 * means of FFmpeg. Video is asked for by frame number: frame() works out which blocks must be
 * decoded to reach it, decode() feeds them in order, and convert() makes the picture. Sound
 * arrives as blocks or whole event sounds, loses its MP3 header and goes through decodePcm, or
 * through decodeCompressed and drain. An unsupported codec leaves m_context null, and the decoders
 * then deliver nothing instead of failing.
 */
#include "swf/SwfMedia.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace swf {

namespace {

// A damaged lesson is reported once by the player, not line by line on the console.
void quietLibrary()
{
    // A static initialiser runs once, even when several decoders are created on different threads.
    static const bool once = [] {
        av_log_set_level(AV_LOG_FATAL);
        return true;
    }();
    Q_UNUSED(once);
}

AVCodecID videoCodecId(int codec)
{
    switch (codec) {
    case 2: return AV_CODEC_ID_FLV1;
    case 3: return AV_CODEC_ID_FLASHSV;
    case 4: return AV_CODEC_ID_VP6F;
    case 5: return AV_CODEC_ID_VP6A;
    case 6: return AV_CODEC_ID_FLASHSV2;
    default: return AV_CODEC_ID_NONE;
    }
}

}  // namespace

VideoDecoder::VideoDecoder(const SwfMovie& movie, const VideoStream& stream) : m_movie(movie), m_stream(stream)
{
    quietLibrary();
    const AVCodec* codec = avcodec_find_decoder(videoCodecId(stream.codec));
    if (!codec)
        return;
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    restart();
}

VideoDecoder::~VideoDecoder()
{
    // These FFmpeg calls accept null, so a decoder whose setup stopped early is released the same
    // way.
    avcodec_free_context(&m_context);
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    sws_freeContext(m_scaler);
}

void VideoDecoder::restart()
{
    // A fresh decoder: flushing keeps state in some of these decoders.
    avcodec_free_context(&m_context);
    const AVCodec* codec = avcodec_find_decoder(videoCodecId(m_stream.codec));
    if (!codec || !m_frame || !m_packet)
        return;
    m_context = avcodec_alloc_context3(codec);
    m_context->width = m_stream.width;
    m_context->height = m_stream.height;
    m_context->thread_count = 1;  // frames come out at once, not one call later
    if (avcodec_open2(m_context, codec, nullptr) < 0)
        avcodec_free_context(&m_context);
    // Nothing has been decoded in this context, so frame() must begin again at a key frame and no
    // earlier picture may be shown.
    m_last = -1;
    m_haveFrame = false;
}

// Needs an open context and a number within the stream, both of which frame() ensures. Returns
// whether a new picture came out; if not, the previous one stays in m_frame.
bool VideoDecoder::decode(int number)
{
    const StreamBlock& block = m_stream.frames[size_t(number)];
    // Set before anything can fail, so a damaged or empty block counts as passed and is not tried
    // again.
    m_last = number;
    if (block.size <= 0)
        return false;
    const uint8_t* data = reinterpret_cast<const uint8_t*>(m_movie.data.constData()) + block.offset;
    int size = int(block.size);
    if ((m_stream.codec == 3 || m_stream.codec == 6) && size > 4) {
        // Some recorders put one more byte before each screen frame; the
        // image width in the frame header tells whether it is there.
        auto width = [](const uint8_t* p) { return ((p[0] & 0x0F) << 8) | p[1]; };
        // The width is the low 12 bits of the first two bytes: 0x12 0x80 gives 0x280 = 640. A byte
        // is skipped only if the width is wrong here and right one byte further on.
        if (width(data) != m_stream.width && width(data + 1) == m_stream.width) {
            ++data;
            --size;
        }
    }
    av_packet_unref(m_packet);
    // Allocates the zeroed padding that decoders may read past the data, which the movie's own
    // buffer does not promise.
    if (av_new_packet(m_packet, size) < 0)
        return false;
    memcpy(m_packet->data, data, size_t(size));
    m_packet->flags = m_stream.keyFrames[size_t(number)] ? AV_PKT_FLAG_KEY : 0;
    ++m_decodedTotal;
    if (avcodec_send_packet(m_context, m_packet) < 0) {
        ++m_errors;
        return false;
    }
    // Keep the last picture out: a failed receive clears the frame it is given.
    bool got = false;
    AVFrame* received = av_frame_alloc();
    while (received && avcodec_receive_frame(m_context, received) == 0) {
        // av_frame_move_ref overwrites its target without releasing it, so the old picture must be
        // let go first.
        av_frame_unref(m_frame);
        av_frame_move_ref(m_frame, received);
        got = true;
    }
    av_frame_free(&received);
    if (got)
        m_haveFrame = true;
    return got;
}

QImage VideoDecoder::frame(int number)
{
    if (!m_context || m_stream.frames.empty())
        return {};
    number = std::clamp(number, 0, int(m_stream.frames.size()) - 1);
    // Asking again for the same frame costs no decoding or conversion.
    if (number == m_imageFrame)
        return m_image;
    if (number != m_last) {
        int start = number;
        // Goes back to the nearest key frame, or to frame 0 if none is marked.
        while (start > 0 && !m_stream.keyFrames[size_t(start)])
            --start;
        // With key frames 0 and 10 and frame 4 decoded last, frame 7 continues with 5 to 7; frame
        // 12 restarts at 10, and frame 2 restarts at 0. Frames in between must be decoded because
        // each builds on the one before.
        if (m_last >= 0 && m_last < number && start <= m_last) {
            start = m_last + 1;  // no key frame on the way: go on
        } else {
            restart();
            if (!m_context)
                return {};
        }
        for (int i = start; i <= number; ++i)
            decode(i);
    }
    // If the last blocks gave no picture, the latest one that did is shown.
    m_image = m_haveFrame ? convert() : QImage();
    m_imageFrame = number;
    return m_image;
}

QImage VideoDecoder::convert()
{
    const int w = m_frame->width, h = m_frame->height;
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192)
        return {};
    const bool alpha = m_frame->format == AV_PIX_FMT_YUVA420P;
    // The scaler is reused while size and pixel format stay the same and replaced when they
    // change.
    m_scaler = sws_getCachedContext(m_scaler, w, h, AVPixelFormat(m_frame->format), w, h, AV_PIX_FMT_BGRA, SWS_POINT,
                                    nullptr, nullptr, nullptr);
    if (!m_scaler)
        return {};
    // The scaler writes colours not multiplied by alpha, so a picture with transparency starts as
    // plain ARGB32 and is converted below. Opaque pixels are the same in both formats.
    QImage image(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    uint8_t* dst[4] = {image.bits(), nullptr, nullptr, nullptr};
    int dstStride[4] = {int(image.bytesPerLine()), 0, 0, 0};
    sws_scale(m_scaler, m_frame->data, m_frame->linesize, 0, h, dst, dstStride);
    if (alpha)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

// ---------------------------------------------------------------- sound

SoundDecoder::SoundDecoder(const SoundFormat& format) : m_format(format)
{
    quietLibrary();
    AVCodecID id = AV_CODEC_ID_NONE;
    if (format.compression == 1)
        id = AV_CODEC_ID_ADPCM_SWF;
    else if (format.compression == 2)
        id = AV_CODEC_ID_MP3;
    // Uncompressed sound needs no decoder and is handled by decodePcm.
    if (id == AV_CODEC_ID_NONE)
        return;
    const AVCodec* codec = avcodec_find_decoder(id);
    if (!codec)
        return;
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    m_context = avcodec_alloc_context3(codec);
    m_context->sample_rate = format.rate;
    av_channel_layout_default(&m_context->ch_layout, channels());
    if (avcodec_open2(m_context, codec, nullptr) < 0) {
        avcodec_free_context(&m_context);
        return;
    }
    // MP3 frames need not end where a block ends; the parser joins the pieces.
    if (id == AV_CODEC_ID_MP3)
        m_parser = av_parser_init(AV_CODEC_ID_MP3);
}

SoundDecoder::~SoundDecoder()
{
    if (m_parser)
        av_parser_close(m_parser);
    avcodec_free_context(&m_context);
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
}

void SoundDecoder::reset()
{
    if (m_context)
        avcodec_flush_buffers(m_context);
    // The parser may hold part of a frame from the old position, which would be joined to the new
    // data, so it is replaced.
    if (m_parser) {
        av_parser_close(m_parser);
        m_parser = av_parser_init(AV_CODEC_ID_MP3);
    }
}

void SoundDecoder::decodeStreamBlock(const QByteArray& block, std::vector<int16_t>& out)
{
    const auto* d = reinterpret_cast<const uint8_t*>(block.constData());
    size_t n = size_t(block.size());
    if (m_format.compression == 2) {
        if (n < 4)
            return;
        d += 4;  // sample count and seek samples
        n -= 4;
    }
    if (m_format.compression == 0 || m_format.compression == 3)
        decodePcm(d, n, out);
    else
        decodeCompressed(d, n, out);
}

void SoundDecoder::decodeEventSound(const QByteArray& data, std::vector<int16_t>& out)
{
    const auto* d = reinterpret_cast<const uint8_t*>(data.constData());
    size_t n = size_t(data.size());
    if (m_format.compression == 2) {
        if (n < 2)
            return;
        d += 2;  // seek samples
        n -= 2;
    }
    if (m_format.compression == 0 || m_format.compression == 3)
        decodePcm(d, n, out);
    else
        decodeCompressed(d, n, out);
    // Without this the sound would lose its end. Stream blocks skip it because the next block
    // pushes the waiting frame out.
    if (m_parser) {
        // The last frame waits in the parser for the next one: flush it.
        uint8_t* frame = nullptr;
        int frameSize = 0;
        av_parser_parse2(m_parser, m_context, &frame, &frameSize, nullptr, 0, AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
        if (frameSize > 0 && av_new_packet(m_packet, frameSize) == 0) {
            memcpy(m_packet->data, frame, size_t(frameSize));
            if (avcodec_send_packet(m_context, m_packet) == 0)
                drain(out);
        }
    }
}

void SoundDecoder::decodePcm(const uint8_t* d, size_t n, std::vector<int16_t>& out)
{
    if (m_format.sixteenBit) {
        // Low byte first: 0x34 0x12 becomes 0x1234. A single byte left at the end is dropped.
        for (size_t i = 0; i + 1 < n; i += 2)
            out.push_back(int16_t(d[i] | (d[i + 1] << 8)));
    } else {
        // Unsigned 8-bit sound has its silence at 128: 128 becomes 0, 0 becomes -32768 and 255
        // becomes 32512.
        for (size_t i = 0; i < n; ++i)
            out.push_back(int16_t((int(d[i]) - 128) << 8));
    }
}

void SoundDecoder::decodeCompressed(const uint8_t* d, size_t n, std::vector<int16_t>& out)
{
    if (!m_context)
        return;
    if (!m_parser) {
        // ADPCM: every block is a whole packet.
        av_packet_unref(m_packet);
        if (n == 0 || av_new_packet(m_packet, int(n)) < 0)
            return;
        memcpy(m_packet->data, d, n);
        if (avcodec_send_packet(m_context, m_packet) == 0)
            drain(out);
        return;
    }
    // The parser reads a little past the data it is given: hand it a padded copy.
    std::vector<uint8_t> padded(n + AV_INPUT_BUFFER_PADDING_SIZE, 0);
    if (n > 0)
        memcpy(padded.data(), d, n);
    d = padded.data();
    while (n > 0) {
        uint8_t* frame = nullptr;
        int frameSize = 0;
        // The parser keeps incomplete data between calls, so it may take bytes without giving a
        // frame, or complete one begun in an earlier block.
        const int used = av_parser_parse2(m_parser, m_context, &frame, &frameSize, d, int(n), AV_NOPTS_VALUE,
                                          AV_NOPTS_VALUE, 0);
        if (used < 0)
            return;
        d += used;
        n -= size_t(used);
        if (frameSize > 0) {
            av_packet_unref(m_packet);
            if (av_new_packet(m_packet, frameSize) < 0)
                return;
            memcpy(m_packet->data, frame, size_t(frameSize));
            if (avcodec_send_packet(m_context, m_packet) == 0)
                drain(out);
        }
        // No byte taken and no frame given means no progress; going on would loop forever.
        if (used == 0 && frameSize == 0)
            break;
    }
}

// Appends all waiting frames with the channel count of the sound format, whatever the decoder
// delivers. For one channel in and two out, samples a, b become a, a, b, b.
void SoundDecoder::drain(std::vector<int16_t>& out)
{
    const int want = channels();
    while (avcodec_receive_frame(m_context, m_frame) == 0) {
        const int have = m_frame->ch_layout.nb_channels;
        const int samples = m_frame->nb_samples;
        if (have <= 0)
            continue;
        const auto fmt = AVSampleFormat(m_frame->format);
        auto sample = [&](int ch, int i) -> int16_t {
            // A missing channel repeats the last one there is, and keeps the index within the
            // frame's data.
            ch = std::min(ch, have - 1);
            // Packed formats hold all channels in data[0], sample by sample; planar ones have an
            // array per channel. Floats are clamped first, so 1.5 becomes 32767 instead of
            // overflowing. Other formats give silence.
            switch (fmt) {
            case AV_SAMPLE_FMT_S16: return reinterpret_cast<const int16_t*>(m_frame->data[0])[i * have + ch];
            case AV_SAMPLE_FMT_S16P: return reinterpret_cast<const int16_t*>(m_frame->data[ch])[i];
            case AV_SAMPLE_FMT_FLT:
                return int16_t(std::clamp(reinterpret_cast<const float*>(m_frame->data[0])[i * have + ch], -1.f, 1.f) * 32767);
            case AV_SAMPLE_FMT_FLTP:
                return int16_t(std::clamp(reinterpret_cast<const float*>(m_frame->data[ch])[i], -1.f, 1.f) * 32767);
            default: return 0;
            }
        };
        out.reserve(out.size() + size_t(samples) * size_t(want));
        for (int i = 0; i < samples; ++i)
            for (int c = 0; c < want; ++c)
                out.push_back(sample(c, i));
    }
}

}  // namespace swf
