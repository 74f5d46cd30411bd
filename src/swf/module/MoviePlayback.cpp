// The lesson player proper, built as a module of its own: reads the movie,
// keeps time, plays the sound and draws frames for the player widget.
#include "swf/SwfMedia.h"
#include "swf/SwfMovie.h"
#include "swf/SwfPlayback.h"
#include "swf/SwfRenderer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QPainter>
#include <QTimer>
#include <deque>
#include <memory>

namespace {

using swf::SwfMovie;
using swf::Timeline;

// Event sounds (StartSound) play to their end on a sink of their own.
struct EventVoice {
    // Declared before the sink so that it is destroyed after it: the sink reads from this buffer
    // until it is gone.
    std::unique_ptr<QBuffer> buffer;
    std::unique_ptr<QAudioSink> sink;
};

// Runs on a timer that ticks about twice a frame. Each tick() tops up the stream sound, asks
// framesDue() how far the clock is ahead, and advances the timeline by that many frames. The clock
// is the sound output's own progress while stream sound runs, and the wall clock otherwise.
// repaint, frameChanged and error are callbacks that may be unset.
class MoviePlayback final : public swf::SwfPlayback {
public:
    MoviePlayback()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }
    // Stops the timer and the sound while all members still exist.
    ~MoviePlayback() override { stopPlay(); }

    // An empty path unloads the movie. Playback must stop first, since the clock, the decoder and
    // the waiting samples all belong to the old movie. Decoded event sounds go too, because their
    // ids mean something else in the next one.
    void setMovie(const QString& path) override
    {
        stopPlay();
        if (path.isEmpty()) {
            m_movie.reset();
            m_renderer.reset();
            m_state = Timeline::PlayState{0, false};
            m_eventSounds.clear();
            m_path.clear();
            frameShown();
            return;
        }
        m_movie = SwfMovie::fromFile(path);
        m_renderer = std::make_unique<swf::SwfRenderer>(m_movie);
        m_state = Timeline::PlayState{0, false};
        m_eventSounds.clear();
        m_path = path;
        // Cleared before the check below, as reportError() stays silent while it is set.
        m_errorReported = false;
        if (!m_movie->error.isEmpty())
            reportError(m_movie->error);
        frameShown();
    }

    int frameNum() const override { return m_state.frame; }
    int totalFrames() const override { return m_movie ? m_movie->frameCount() : 0; }
    double frameRate() const override { return m_movie && m_movie->frameRate > 0 ? m_movie->frameRate : 12; }
    bool isPlaying() const override { return m_state.playing; }

    // Carries on from the frame shown and does nothing if already playing.
    void play() override
    {
        // A movie that could not be read has nothing to play.
        if (!m_movie || m_state.playing || m_movie->root.frames.empty())
            return;
        m_state.playing = true;
        restartClock();
        // Half a frame's time, 41 ms at 12 frames a second, so a frame comes at most about that
        // much late. Never below 1 ms.
        m_timer.start(std::max(1, int(1000.0 / m_movie->frameRate / 2)));
    }

    // Keeps the frame and the suspended sink, so a later play() can reuse the output. stopPlay()
    // also lets go of the sink.
    void stop() override
    {
        m_state.playing = false;
        m_timer.stop();
        if (m_sink)
            m_sink->suspend();
        stopEventSounds();
    }

    void stopPlay() override
    {
        stop();
        if (m_sink) {
            m_sink->stop();
            m_sink.reset();
            // The device belongs to the sink just deleted and must not be written to any more.
            m_sinkDevice = nullptr;
        }
    }

    void gotoFrame(int frame) override
    {
        if (!m_movie)
            return;
        // Frames count from 0: in a movie of 10 frames, 25 becomes 9.
        frame = std::clamp(frame, 0, m_movie->frameCount() - 1);
        m_state.frame = frame;
        // Otherwise the stream sound would go on from the old place.
        if (m_state.playing)
            restartClock();
        frameShown();
    }

    void paint(QPainter& painter, const QRect& area) override
    {
        if (!m_renderer) {
            painter.fillRect(area, Qt::white);
            return;
        }
        m_renderer->render(painter, m_state.frame, area);
        if (!m_errorReported && !m_renderer->error().isEmpty()) {
            // Not from inside the paint: a handler may well show a box.
            m_errorReported = true;
            // Said of the movie drawn, not of one loaded meanwhile.
            QTimer::singleShot(0, &m_timer, [this, path = m_path, message = m_renderer->error()] {
                if (error && path == m_path)
                    error(QStringLiteral("视频文件“%1”有错误：%2").arg(path, message));
            });
        }
    }

private:
    std::shared_ptr<SwfMovie> m_movie;
    QString m_path;
    // One report for each setMovie(): an error on loading also silences those found while drawing.
    bool m_errorReported = false;
    std::unique_ptr<swf::SwfRenderer> m_renderer;
    Timeline::PlayState m_state{0, false};
    QTimer m_timer;

    // The clock: frames due since the clock started at the frame then shown.
    QElapsedTimer m_wallClock;
    // Movie time already played by sound when the wall clock took over, 0 after a restart.
    double m_clockOffsetSeconds = 0;
    QElapsedTimer m_soundStalled;
    // Advances made since the clock started, which framesDue() takes off the total.
    qint64 m_advancesDone = 0;

    // Stream sound.
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_sinkDevice = nullptr;
    std::unique_ptr<swf::SoundDecoder> m_decoder;
    // Decoded samples not yet written, with the channels interleaved. m_pendingAt is the index of
    // the next single sample, not of a left and right pair.
    std::vector<int16_t> m_pending;
    size_t m_pendingAt = 0;
    // The next frame whose sound block is to be decoded. It runs ahead of the frame shown by what
    // the sink has buffered.
    int m_nextBlockFrame = 0;
    qint64 m_audioStartUSecs = 0;
    bool m_audioClock = false;

    // Decoded event sounds by id, kept until another movie is set, so a repeated sound is decoded
    // once.
    std::map<int, std::vector<int16_t>> m_eventSounds;
    std::deque<EventVoice> m_voices;

    void reportError(const QString& message)
    {
        if (m_errorReported)
            return;
        m_errorReported = true;
        if (error)
            error(QStringLiteral("视频文件“%1”有错误：%2").arg(m_path, message));
    }

    void frameShown()
    {
        if (repaint)
            repaint();
        if (frameChanged)
            frameChanged(m_state.frame);
    }

    // Makes the current frame the zero point of the clock. The wall clock starts in any case,
    // because startStreamSound() may find no usable output and leave the timing to it. Needs a
    // movie.
    void restartClock()
    {
        m_advancesDone = 0;
        m_clockOffsetSeconds = 0;
        m_soundStalled.invalidate();
        m_wallClock.start();
        startStreamSound();
    }

    // Total frames since the clock started, less those already advanced. At 12 frames a second,
    // 1.3 seconds make 15.6, cut to 15; with 13 advances done, 2 are due.
    qint64 framesDue()
    {
        double seconds;
        if (m_audioClock && m_sink) {
            seconds = double(m_sink->processedUSecs() - m_audioStartUSecs) / 1e6;
            // A sound output that has stopped taking data (no device any
            // more, or a stream short of samples) must not hold the movie:
            // the wall clock takes over from where the sound was.
            if (m_sink->state() == QAudio::StoppedState || m_sink->state() == QAudio::IdleState) {
                if (!m_soundStalled.isValid())
                    m_soundStalled.start();
                // Half a second of grace lets a short gap in the sound pass. If the sink becomes
                // active again before that, the measurement starts afresh.
                if (m_soundStalled.elapsed() > 500) {
                    m_audioClock = false;
                    // The offset takes the time reached by the sound and the wall clock restarts
                    // from zero, so the movie neither jumps nor repeats frames at the change.
                    m_clockOffsetSeconds = seconds;
                    m_wallClock.start();
                }
            } else {
                m_soundStalled.invalidate();
            }
        } else {
            seconds = m_clockOffsetSeconds + double(m_wallClock.nsecsElapsed()) / 1e9;
        }
        return qint64(seconds * m_movie->frameRate) - m_advancesDone;
    }

    void tick()
    {
        if (!m_state.playing)
            return;
        feedSound();
        // Behind the clock (a busy machine), the frames between are passed
        // without drawing them; only the last is drawn.
        qint64 due = std::min<qint64>(framesDue(), m_movie->frameCount());
        if (due <= 0)
            return;
        bool jumped = false;
        const int shown = m_state.frame;
        // An action in a frame may stop the movie, which ends the catching up even if more frames
        // are due.
        while (due-- > 0 && m_state.playing) {
            const int before = m_state.frame;
            m_state = m_movie->root.advance(m_state);
            ++m_advancesDone;
            // Going from the last frame back to 0 counts as a jump. An unchanged frame does not,
            // or a movie of one frame would restart its sound at each advance.
            if (m_state.frame != before + 1 && m_state.frame != before)
                jumped = true;  // looped or went elsewhere by an action
            // Passed frames start their sounds too, though they are not drawn.
            startEventSounds(m_state.frame);
        }
        // The timeline has cleared just its playing flag; stop() ends the timer and the sound as
        // well. A jump is handled once after the loop, from the frame finally reached.
        if (!m_state.playing)
            stop();
        else if (jumped)
            restartClock();
        if (m_state.frame != shown)  // a movie of one frame is drawn once
            frameShown();
    }

    // ---------------------------------------------------------- sound

    void startStreamSound()
    {
        // Cleared first, so each early return below leaves the wall clock in charge.
        m_audioClock = false;
        if (!m_movie->hasStreamSound)
            return;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return;  // no sound output: the movie plays silently at its rate
        QAudioFormat format;
        format.setSampleRate(m_movie->streamFormat.rate);
        format.setChannelCount(m_movie->streamFormat.stereo ? 2 : 1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format))
            return;
        // An output of the same format is used again; stopping it discards what was queued for the
        // old position.
        if (!m_sink || m_sink->format() != format) {
            if (m_sink)
                m_sink->stop();
            m_sink = std::make_unique<QAudioSink>(device, format);
            // A quarter of a second, 44100 bytes for 44100 Hz stereo. tick() does the refilling,
            // so the buffer has to last from one tick to the next.
            m_sink->setBufferSize(format.bytesForDuration(250000));
        } else {
            m_sink->stop();
        }
        m_decoder = std::make_unique<swf::SoundDecoder>(m_movie->streamFormat);
        m_pending.clear();
        m_pendingAt = 0;
        // One block before the frame primes the decoder; its samples are dropped.
        const int from = m_state.frame;
        // An MP3 frame can need data from the frames before it. Starting at frame 5, block 4 is
        // decoded into primer and block 5 is the first one heard.
        if (from > 0) {
            std::vector<int16_t> primer;
            m_decoder->decodeStreamBlock(m_movie->slice(m_movie->root.frames[size_t(from - 1)].soundBlock), primer);
        }
        m_nextBlockFrame = from;
        m_sinkDevice = m_sink->start();
        if (!m_sinkDevice)
            return;
        // Playing time is measured from this reading, whatever the counter shows at the start.
        m_audioStartUSecs = m_sink->processedUSecs();
        // Must be set before feedSound(), which returns at once without it.
        m_audioClock = true;
        feedSound();
    }

    // Fills the sink's free space from m_pending and decodes the next frame's block whenever that
    // runs out.
    void feedSound()
    {
        if (!m_audioClock || !m_sink || !m_sinkDevice)
            return;
        const int channels = m_movie->streamFormat.stereo ? 2 : 1;
        qint64 free = m_sink->bytesFree();
        // Goes on while one sample for each channel fits, at two bytes apiece.
        while (free >= 2 * channels) {
            if (m_pendingAt >= m_pending.size()) {
                m_pending.clear();
                m_pendingAt = 0;
                // With no blocks left the sink runs dry, and framesDue() soon passes to the wall
                // clock.
                if (m_nextBlockFrame >= m_movie->root.frameCount())
                    return;
                const auto& block = m_movie->root.frames[size_t(m_nextBlockFrame++)].soundBlock;
                // A silent frame at 44100 Hz stereo and 12 frames a second gets 3675 * 2 = 7350
                // zeros. Without them, later sound would come too early.
                if (block.size > 0)
                    m_decoder->decodeStreamBlock(m_movie->slice(block), m_pending);
                else  // a frame without sound keeps its time
                    m_pending.assign(size_t(m_movie->streamFormat.rate / m_movie->frameRate) * size_t(channels), 0);
                // Back to the check, since a block may have decoded to no samples at all.
                continue;
            }
            const qint64 samples = std::min<qint64>(qint64(m_pending.size() - m_pendingAt), free / 2);
            const qint64 written = m_sinkDevice->write(reinterpret_cast<const char*>(m_pending.data() + m_pendingAt),
                                                       samples * 2);
            if (written <= 0)
                return;
            // The sink may take less than offered; the rest stays for the next round or tick.
            m_pendingAt += size_t(written / 2);
            free -= written;
        }
    }

    void startEventSounds(int frame)
    {
        if (frame < 0 || frame >= m_movie->root.frameCount())
            return;
        const swf::Frame& f = m_movie->root.frames[size_t(frame)];
        // Stops come before starts, so a frame with both ends the old sounds and keeps its new
        // ones.
        if (!f.stopSounds.empty())
            stopEventSounds();
        for (int id : f.startSounds) {
            auto it = m_movie->sounds.constFind(id);
            if (it == m_movie->sounds.constEnd() || !it->format.isSupported())
                continue;
            const QAudioDevice device = QMediaDevices::defaultAudioOutput();
            if (device.isNull())
                return;
            // Creates an empty entry on first use. Empty means not decoded yet, so a sound that
            // gave no samples is tried again next time.
            auto& samples = m_eventSounds[id];
            if (samples.empty()) {
                swf::SoundDecoder decoder(it->format);
                decoder.decodeEventSound(m_movie->slice(it->data), samples);
            }
            QAudioFormat format;
            format.setSampleRate(it->format.rate);
            format.setChannelCount(it->format.stereo ? 2 : 1);
            format.setSampleFormat(QAudioFormat::Int16);
            if (!device.isFormatSupported(format) || samples.empty())
                continue;
            // At most four sounds at once; the oldest is cut off to make room.
            while (m_voices.size() >= 4)
                m_voices.pop_front();
            EventVoice voice;
            voice.buffer = std::make_unique<QBuffer>();
            // setData() copies the samples, so the voice does not depend on m_eventSounds.
            voice.buffer->setData(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * 2));
            voice.buffer->open(QIODevice::ReadOnly);
            voice.sink = std::make_unique<QAudioSink>(device, format);
            // The sink pulls from the buffer by itself, without feedSound(). Moving the voice into
            // the queue moves the pointers and not the QBuffer, so the address given here stays
            // valid.
            voice.sink->start(voice.buffer.get());
            m_voices.push_back(std::move(voice));
        }
    }

    void stopEventSounds()
    {
        for (auto& v : m_voices)
            v.sink->stop();
        m_voices.clear();
    }
};

}  // namespace

// C linkage gives the function a plain name that can be looked up in the built module. The caller
// owns the object and may delete it through the base pointer, whose destructor is virtual.
extern "C" Q_DECL_EXPORT swf::SwfPlayback* orvanta_create_swf_playback()
{
    return new MoviePlayback;
}
