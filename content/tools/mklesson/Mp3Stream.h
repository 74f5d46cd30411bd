#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// A whole sound track encoded with libmp3lame and laid out as SWF stream
// sound: the MP3 frames that each movie frame carries, and how many samples
// of the first one come before the movie frame's start (seek samples).
class Mp3Stream {
public:
    struct Block {
        QByteArray frames;   // whole MP3 frames
        int sampleCount = 0; // samples those frames decode to
        int seekSamples = 0;
    };

    // samples: 16-bit mono at `rate`; one block per movie frame of
    // samplesPerFrame samples. Empty blocks() when the encoder failed.
    Mp3Stream(const std::vector<int16_t>& samples, int rate, int kbps, int samplesPerFrame, int movieFrames);

    const std::vector<Block>& blocks() const { return m_blocks; }
    // Samples the decoder gives before the track's first one (encoder and
    // decoder delay), for the stream head's latency seek.
    int latency() const { return m_latency; }
    int samplesPerMp3Frame() const { return m_frameSamples; }
    QString error() const { return m_error; }

private:
    std::vector<Block> m_blocks;
    int m_latency = 0;
    int m_frameSamples = 0;
    QString m_error;
};
