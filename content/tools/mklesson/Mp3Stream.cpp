#include "Mp3Stream.h"

#include <QString>
#include <algorithm>
#include <lame/lame.h>

namespace {
// Bytes of the MP3 frame whose header starts at p (MPEG-1, 2 and 2.5, layer
// III), 0 when p is not a frame header.
int frameLength(const uint8_t* p, size_t n)
{
    if (n < 4 || p[0] != 0xFF || (p[1] & 0xE0) != 0xE0)
        return 0;
    const int version = (p[1] >> 3) & 3;   // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    const int layer = (p[1] >> 1) & 3;     // 1 = layer III
    const int bitrateIndex = p[2] >> 4;
    const int rateIndex = (p[2] >> 2) & 3;
    const int padding = (p[2] >> 1) & 1;
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return 0;
    static const int v1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int v2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static const int rates[4][3] = {{11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    const int kbps = version == 3 ? v1[bitrateIndex] : v2[bitrateIndex];
    const int rate = rates[version][rateIndex];
    return version == 3 ? 144000 * kbps / rate + padding : 72000 * kbps / rate + padding;
}
}  // namespace

Mp3Stream::Mp3Stream(const std::vector<int16_t>& samples, int rate, int kbps, int samplesPerFrame, int movieFrames)
{
    lame_global_flags* lame = lame_init();
    lame_set_in_samplerate(lame, rate);
    lame_set_out_samplerate(lame, rate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, kbps);
    lame_set_VBR(lame, vbr_off);
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, 0);   // no information frame: every frame is sound
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        m_error = QStringLiteral("libmp3lame refused %1 Hz at %2 kbit/s").arg(rate).arg(kbps);
        return;
    }
    m_frameSamples = lame_get_framesize(lame);
    // The decoder's own delay of 528 + 1 samples comes on top of the encoder's.
    m_latency = lame_get_encoder_delay(lame) + 529;

    // The track plus the encoder's delay, so the last movie frame's sound is
    // in the stream too.
    std::vector<int16_t> input = samples;
    input.resize(size_t(movieFrames) * size_t(samplesPerFrame), 0);
    std::vector<unsigned char> mp3(input.size() * 5 / 4 + 7200 + 16384);
    int written = 0;
    constexpr int kChunk = 1152 * 16;
    for (size_t at = 0; at < input.size(); at += kChunk) {
        const int n = int(std::min<size_t>(kChunk, input.size() - at));
        const int r = lame_encode_buffer(lame, input.data() + at, nullptr, n, mp3.data() + written,
                                         int(mp3.size()) - written);
        if (r < 0) {
            m_error = QStringLiteral("libmp3lame failed (%1)").arg(r);
            lame_close(lame);
            return;
        }
        written += r;
    }
    const int r = lame_encode_flush(lame, mp3.data() + written, int(mp3.size()) - written);
    lame_close(lame);
    if (r < 0) {
        m_error = QStringLiteral("libmp3lame failed at the end (%1)").arg(r);
        return;
    }
    written += r;

    std::vector<QByteArray> frames;
    for (size_t at = 0; at < size_t(written);) {
        const int len = frameLength(mp3.data() + at, size_t(written) - at);
        if (len <= 0 || at + size_t(len) > size_t(written)) {
            m_error = QStringLiteral("libmp3lame wrote no MP3 frame at byte %1").arg(at);
            return;
        }
        frames.emplace_back(reinterpret_cast<const char*>(mp3.data() + at), len);
        at += size_t(len);
    }

    // Movie frame f plays track samples [f * S, (f + 1) * S), which the decoder
    // gives out at latency + f * S. Its block holds the MP3 frames from the one
    // that contains that sample on; the ones before belong to earlier blocks.
    m_blocks.resize(size_t(movieFrames));
    const qint64 n = qint64(frames.size());
    auto firstFrame = [&](qint64 f) { return std::min<qint64>(n, (m_latency + f * samplesPerFrame) / m_frameSamples); };
    for (int f = 0; f < movieFrames; ++f) {
        const qint64 from = f == 0 ? 0 : firstFrame(f);
        const qint64 to = f == movieFrames - 1 ? n : firstFrame(f + 1);
        Block& b = m_blocks[size_t(f)];
        for (qint64 k = from; k < to; ++k)
            b.frames += frames[size_t(k)];
        b.sampleCount = int(std::max<qint64>(0, to - from)) * m_frameSamples;
        b.seekSamples = f == 0 ? 0 : int(m_latency + qint64(f) * samplesPerFrame - from * m_frameSamples);
    }
}
