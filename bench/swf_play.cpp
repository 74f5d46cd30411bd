// Playing a lesson with the SWF player: processor time while it plays (with
// its sound when there is a sound output), and the time of a 10-frame jump
// ("后退"/"快进") at 20 places along the movie. The lesson is the movie named
// on the command line, or a long screen-recorded one made by the test helper.
// Last line: "ratio: X.XX" = worst jump over one frame interval.
//   swf_play [MOVIE]
#include "SwfFixtures.h"
#include "platform/InstallDir.h"
#include "swf/SwfMedia.h"
#include "swf/SwfMovie.h"
#include "swf/SwfPlayer.h"

#include <QApplication>
#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>

namespace {

// Measures playing and jumping in a movie shown in a real player window. Without an argument,
// makeLesson() first builds one: Screen supplies the pictures, the test helpers encode them and a
// generated tone, and both are interleaved frame by frame. main() then prints what the movie
// holds, loads it into the player, plays a stretch while counting processor time, and finally
// times the jumps, each with its drawing. The constants here shape the generated movie, but
// KeyInterval also spreads the jump positions for a movie given by name.
constexpr int Width = 800, Height = 600, Fps = 15, Minutes = 10;
// 9000 frames. The frame count and frame numbers are written as 16-bit fields, so a longer lesson
// must stay below 65536 frames, about 72 minutes at 15 fps.
constexpr int Frames = Minutes * 60 * Fps;
constexpr int KeyInterval = 10 * Fps;
// Divides evenly by Fps: 1470 samples a frame. With a remainder, the whole-number division used
// for the sound blocks would let sound and picture drift apart. The rate codes in the stream
// header must be changed along with it.
constexpr int SoundRate = 22050;

// Counts all threads of this process, so a share worked out from it can pass 100 % of one core.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// A desktop with a window in which a line of text is typed every second;
// a new page every 30 lines.
class Screen {
public:
    Screen() : m_image(Width, Height, QImage::Format_ARGB32) { newPage(0); }
    // Needs frames in rising order, since each line of text is added to what the image already
    // holds. Frames within one second return the same picture: 15 to 29 all show the line drawn at
    // 15. The reference is to the one shared image, which a later call changes.
    const QImage& at(int frame)
    {
        const int second = frame / Fps;
        if (second != m_second) {
            m_second = second;
            if (second % 30 == 0)
                newPage(second / 30);
            QPainter p(&m_image);
            p.setPen(Qt::black);
            p.setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 12));
            // The 30 lines of a page run from y = 110 to 545, inside the white area that ends at
            // 570.
            p.drawText(70, 110 + (second % 30) * 15,
                       QStringLiteral("第 %1 秒：在地址栏中输入网址，然后按回车键打开网页。").arg(second));
        }
        return m_image;
    }

private:
    QImage m_image;
    int m_second = 0;
    void newPage(int page)
    {
        m_image.fill(QColor(58, 110, 165));
        QPainter p(&m_image);
        p.fillRect(50, 50, 700, 520, Qt::white);
        p.fillRect(50, 50, 700, 30, QColor(0, 84, 227));
        p.setPen(Qt::white);
        p.drawText(60, 70, QStringLiteral("Internet 应用 — 第 %1 页").arg(page + 1));
    }
};

QByteArray makeLesson()
{
    using namespace swftest;
    Screen screen;
    const EncodedVideo video = encodeVideo(3, QSize(Width, Height), Frames, KeyInterval,
                                           [&](int f) { return screen.at(f); });
    std::vector<int16_t> samples(size_t(Frames) * SoundRate / Fps);
    // The amplitude of 6000 stays well within 16 bits, so the cast cannot overflow.
    for (size_t i = 0; i < samples.size(); ++i)  // a voice-like warble
        samples[i] = int16_t(6000 * std::sin(2 * M_PI * (220 + 60 * std::sin(double(i) / 9000)) * double(i) / SoundRate));
    const EncodedSound sound = encodeSound(2, SoundRate, samples);

    SwfBuilder b(QSize(Width, Height), Fps, 10);
    b.background(Qt::white);
    BitWriter head;
    // The playback format, then the same format for the stream: rate code 2, 16 bits, mono. The
    // four bit fields below add up to 8 bits, so the 16-bit values after them start on a whole
    // byte.
    head.u8((2 << 2) | 2);
    head.ub(4, 2);  // MP3
    head.ub(2, 2);  // 22 kHz
    head.ub(1, 1);
    head.ub(1, 0);
    head.u16(SoundRate / Fps);
    head.u16(0);
    b.add(SoundStreamHead2, head.data());
    const int videoId = b.nextId();
    BitWriter def;
    def.u16(videoId);
    def.u16(Frames);
    def.u16(Width);
    def.u16(Height);
    def.u8(0);
    // Must agree with the codec number passed to encodeVideo() above.
    def.u8(3);
    b.add(DefineVideoStream, def.data());
    const int cursor = b.shape(3, QRect(0, 0, 12, 18), solidFill(Qt::black, 3),
                               [] {
                                   BitWriter w;
                                   // 20 twips, one pixel: a white outline that keeps the black
                                   // cursor visible on dark areas.
                                   w.u16(20);
                                   w.rgba(Qt::white);
                                   return w.data();
                               }());
    size_t packet = 0;
    qint64 written = 0;
    const qint64 perFrame = SoundRate / Fps;
    for (int f = 0; f < Frames; ++f) {
        BitWriter block;
        QByteArray data;
        int count = 0;
        // Adds whole packets until the sound reaches the end of this frame. With packets of 576
        // samples, frame 0 needs 1470 and takes three (1728), frame 1 needs 2940 in total and
        // takes three more (3456), and frame 2 needs 4410 and takes two. The surplus carries over
        // in written, so the sound stays less than one packet ahead.
        while (packet < sound.packets.size() && written < qint64(f + 1) * perFrame) {
            data.append(sound.packets[packet++]);
            written += sound.samplesPerPacket;
            count += sound.samplesPerPacket;
        }
        block.u16(count);
        block.u16(0);
        block.bytes(data);
        b.add(SoundStreamBlock, block.data());
        BitWriter frame;
        frame.u16(videoId);
        frame.u16(f);
        frame.bytes(video.frames[size_t(f)]);
        b.add(VideoFrame, frame.data());
        const double t = double(f) / Fps;
        // Keeps x between 100 and 700 and y between 80 and 520, so the cursor moves over the
        // picture without leaving it.
        const QTransform at = QTransform::fromTranslate(400 + 300 * std::sin(t * 0.7), 300 + 220 * std::sin(t * 1.1));
        if (f == 0) {
            b.place(1, videoId, {}, 0, 0);
            b.place(2, cursor, at);
        } else {
            // Both objects stay placed from frame 0 on; the video is given f so that it shows the
            // picture added just above.
            b.move(1, {}, f);
            b.move(2, at);
        }
        b.showFrame();
    }
    return b.finish();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InstallDir::set(QStringLiteral(ORVANTA_STAGE_DIR));

    QString path;
    if (argc > 1) {
        path = QString::fromLocal8Bit(argv[1]);
        if (!QFileInfo(path).isFile()) {
            std::fprintf(stderr, "no such movie: %s\n", argv[1]);
            return 2;
        }
    } else {
        // Kept in the working directory and reused by later runs, so a change to makeLesson() or
        // its constants shows up after this file has been deleted.
        path = QStringLiteral("swf_play_lesson.swf");
        if (!QFileInfo::exists(path)) {
            std::printf("making the lesson (once)...\n");
            std::fflush(stdout);
            const QByteArray lesson = makeLesson();
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(lesson) != lesson.size())
                return 1;
        }
    }

    // What the movie holds.
    QSize size;
    bool streamSound = false;
    {
        const auto movie = swf::SwfMovie::fromFile(path);
        if (!movie->error.isEmpty()) {
            std::fprintf(stderr, "the movie cannot be read: %s\n", qPrintable(movie->error));
            return 1;
        }
        size = movie->size();
        streamSound = movie->hasStreamSound;
        static const std::map<int, const char*> compressions{{0, "PCM"}, {1, "ADPCM"}, {2, "MP3"}, {3, "PCM"}};
        const auto compression = compressions.find(movie->streamFormat.compression);
        std::printf("lesson: %s; %d x %d, %.1f fps, %d frames (%.1f min), %d video frames, %d bitmaps, "
                    "stream sound: %s; %.1f MB\n",
                    qPrintable(QFileInfo(path).fileName()), size.width(), size.height(), movie->frameRate,
                    movie->frameCount(), movie->frameCount() / movie->frameRate / 60, movie->tagCounts.value(61),
                    movie->tagCounts.value(6) + movie->tagCounts.value(20) + movie->tagCounts.value(21)
                        + movie->tagCounts.value(35) + movie->tagCounts.value(36),
                    !streamSound ? "none"
                                 : qPrintable(QStringLiteral("%1 %2 Hz %3")
                                                  .arg(QString::fromLatin1(compression != compressions.end() ? compression->second : "other"))
                                                  .arg(movie->streamFormat.rate)
                                                  .arg(movie->streamFormat.stereo ? QStringLiteral("stereo") : QStringLiteral("mono"))),
                    QFileInfo(path).size() / 1e6);
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    std::printf("sound output: %s\n",
                device.isNull() ? "none (the movie plays silently at its rate)" : qPrintable(device.description()));

    SwfPlayer player;
    player.resize(size.isEmpty() ? QSize(800, 600) : size);
    player.show();
    if (!QTest::qWaitForWindowExposed(&player))
        return 1;
    // Started after the window is exposed, so the load time does not include showing it.
    QElapsedTimer loadTime;
    loadTime.start();
    player.setMovie(path);
    std::printf("load: %lld ms\n", loadTime.elapsed());
    const int frames = player.totalFrames();
    const double fps = player.frameRate();
    if (frames < 2)
        return 1;

    // Playing: 30 seconds from the middle of a long lesson, or as much of a
    // short one as there is from its start (until it stops itself).
    const int start = frames > 60 * fps ? frames / 2 : 0;
    // For the generated lesson, start is 4500 and 300 s remain, so 30000 ms are played. A movie of
    // 300 frames at 15 fps starts at 0 and gets its full 20000 ms.
    const int playMs = int(std::min(30.0, (frames - start) / fps) * 1000);
    int shown = 0;
    QObject::connect(&player, &SwfPlayer::frameChanged, [&](int) { ++shown; });
    player.gotoFrame(start);
    QTest::qWait(200);
    // Drops the frame changes caused by gotoFrame() and the pause after it, so that just the
    // played ones are counted.
    shown = 0;
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    player.play();
    // Runs the event loop while the movie plays and ends early if the player stops by itself; the
    // figures therefore use the measured wall time instead of playMs.
    QTest::qWaitFor([&] { return !player.isPlaying(); }, playMs);
    const int reached = player.frameNum();
    player.stop();
    const double cpu = cpuSeconds() - cpu0;
    const double seconds = wall.nsecsElapsed() / 1e9;
    std::printf("playing%s: %.1f %% of one core (%.2f s of processor time in %.1f s; %d frames shown, %.0f due; "
                "frame %d to %d)\n",
                streamSound && !device.isNull() ? " with sound" : "", 100 * cpu / seconds, cpu, seconds, shown,
                seconds * fps, start, reached);

    // Without a sound output the player decodes no sound: what decoding the
    // same stretch costs, to add to the figure above.
    if (streamSound && device.isNull()) {
        const auto movie = swf::SwfMovie::fromFile(path);
        swf::SoundDecoder decoder(movie->streamFormat);
        std::vector<int16_t> samples;
        // Covers the frames due in the playing time: 4500 to 4950 for the generated lesson, a span
        // of 30 s.
        const int end = std::min(frames, start + int(playMs / 1000.0 * fps));
        const double before = cpuSeconds();
        for (int f = start; f < end; ++f)
            decoder.decodeStreamBlock(movie->slice(movie->root.frames[size_t(f)].soundBlock), samples);
        const double used = cpuSeconds() - before;
        const double span = (end - start) / fps;
        std::printf("sound decoding of the same %.0f s: %.3f s of processor time (%.2f %% of one core; %zu samples)\n",
                    span, used, 100 * used / std::max(0.001, span), samples.size());
    }

    // Jumps of 10 frames each way at 20 places, their offset within a key
    // frame interval varying; each timed from the call to the drawn frame.
    // Each jump's wall time, and its processor time: on a busy machine the
    // difference is the time the process waited for a processor.
    std::vector<std::pair<double, double>> times;
    for (int i = 0; i < 20; ++i) {
        // With 9000 frames the places are 448 apart plus a shifting offset: i = 0 gives 20, i = 1
        // gives 20 + 448 + 37 = 505. The clamp matters for short movies, where the sum can fall
        // outside the movie.
        const int n = std::clamp(20 + i * (frames - 40) / 20 + (i * 37) % KeyInterval, 0, frames - 1);
        for (int step : {+10, -10}) {
            // Goes to n and draws it before the clock starts, so each jump sets out from a
            // finished picture. repaint() draws at once, whereas update() would leave the drawing
            // outside the timed part.
            player.gotoFrame(n);
            player.repaint();
            QElapsedTimer t;
            t.start();
            const double cpuBefore = cpuSeconds();
            player.gotoFrame(n + step);
            player.repaint();
            times.emplace_back(t.nsecsElapsed() / 1e6, (cpuSeconds() - cpuBefore) * 1e3);
            // Near either end the jump is expected to stop at the first or last frame. Landing
            // anywhere else ends the run before a ratio is printed.
            if (player.frameNum() != std::clamp(n + step, 0, frames - 1))
                return 1;
        }
    }
    // Pairs sort by wall time first, so back() is the slowest jump and its second value is that
    // jump's processor time. The largest processor time may belong to another jump, hence the
    // separate search below. The median is the mean of the 20th and 21st of the 40 times.
    std::sort(times.begin(), times.end());
    const double median = (times[times.size() / 2 - 1].first + times[times.size() / 2].first) / 2;
    const double worst = times.back().first;
    double worstCpu = 0;
    for (const auto& t : times)
        worstCpu = std::max(worstCpu, t.second);
    const double interval = 1000.0 / fps;
    std::printf("jumps (gotoFrame(n ± 10) and draw, 40 at 20 places): median %.1f ms, worst %.1f ms "
                "(%.1f ms of processor time; most used by one jump %.1f ms); frame interval %.1f ms\n",
                median, worst, times.back().second, worstCpu, interval);
    // At 15 fps the interval is 66.7 ms, so a worst jump of 100 ms prints 1.50; up to 1.00 the
    // jump fits within one frame.
    std::printf("ratio: %.2f\n", worst / interval);
    return 0;
}
