// Playing a long screen-recorded lesson with the SWF player: processor time
// while it plays, and the time of a 10-frame jump ("后退"/"快进") at 20 places
// along the movie. Last line: "ratio: X.XX" = worst jump over one frame interval.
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

namespace {

constexpr int Width = 800, Height = 600, Fps = 15, Minutes = 10;
constexpr int Frames = Minutes * 60 * Fps;
constexpr int KeyInterval = 10 * Fps;
constexpr int SoundRate = 22050;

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
    for (size_t i = 0; i < samples.size(); ++i)  // a voice-like warble
        samples[i] = int16_t(6000 * std::sin(2 * M_PI * (220 + 60 * std::sin(double(i) / 9000)) * double(i) / SoundRate));
    const EncodedSound sound = encodeSound(2, SoundRate, samples);

    SwfBuilder b(QSize(Width, Height), Fps, 10);
    b.background(Qt::white);
    BitWriter head;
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
    def.u8(3);
    b.add(DefineVideoStream, def.data());
    const int cursor = b.shape(3, QRect(0, 0, 12, 18), solidFill(Qt::black, 3),
                               [] {
                                   BitWriter w;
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
        const QTransform at = QTransform::fromTranslate(400 + 300 * std::sin(t * 0.7), 300 + 220 * std::sin(t * 1.1));
        if (f == 0) {
            b.place(1, videoId, {}, 0, 0);
            b.place(2, cursor, at);
        } else {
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

    const QString path = QStringLiteral("swf_play_lesson.swf");
    if (!QFileInfo::exists(path)) {
        std::printf("making the lesson (once)...\n");
        std::fflush(stdout);
        const QByteArray lesson = makeLesson();
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(lesson) != lesson.size())
            return 1;
    }
    std::printf("lesson: %d x %d, %d fps, %d frames (%d min), Screen Video with a key frame every %d frames, "
                "moving cursor, MP3 stream sound; %.1f MB\n",
                Width, Height, Fps, Frames, Minutes, KeyInterval, QFileInfo(path).size() / 1e6);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    std::printf("sound output: %s\n",
                device.isNull() ? "none (the movie plays silently at its rate)" : qPrintable(device.description()));

    SwfPlayer player;
    player.resize(Width, Height);
    player.show();
    if (!QTest::qWaitForWindowExposed(&player))
        return 1;
    QElapsedTimer loadTime;
    loadTime.start();
    player.setMovie(path);
    std::printf("load: %lld ms\n", loadTime.elapsed());
    if (player.totalFrames() != Frames)
        return 1;

    // Playing: 30 seconds from the middle of the lesson.
    int shown = 0;
    QObject::connect(&player, &SwfPlayer::frameChanged, [&](int) { ++shown; });
    player.gotoFrame(Frames / 2);
    QTest::qWait(200);
    shown = 0;
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    player.play();
    QTest::qWait(30000);
    player.stop();
    const double cpu = cpuSeconds() - cpu0;
    const double seconds = wall.nsecsElapsed() / 1e9;
    std::printf("playing: %.1f %% of one core (%.2f s of processor time in %.1f s; %d frames shown, %.0f due)\n",
                100 * cpu / seconds, cpu, seconds, shown, seconds * Fps);

    // Without a sound output the player decodes no sound: what decoding the
    // same 30 seconds of MP3 costs, to add to the figure above.
    {
        const auto movie = swf::SwfMovie::fromFile(path);
        swf::SoundDecoder decoder(movie->streamFormat);
        std::vector<int16_t> samples;
        const double before = cpuSeconds();
        for (int f = Frames / 2; f < Frames / 2 + 30 * Fps; ++f)
            decoder.decodeStreamBlock(movie->slice(movie->root.frames[size_t(f)].soundBlock), samples);
        const double used = cpuSeconds() - before;
        std::printf("sound decoding of the same 30 s: %.3f s of processor time (%.2f %% of one core; %zu samples)\n",
                    used, 100 * used / 30, samples.size());
    }

    // Jumps of 10 frames each way at 20 places, their offset within the key
    // frame interval varying; each timed from the call to the drawn frame.
    std::vector<double> times;
    for (int i = 0; i < 20; ++i) {
        const int n = 20 + i * (Frames - 40) / 20 + (i * 37) % KeyInterval;
        for (int step : {+10, -10}) {
            player.gotoFrame(n);
            player.repaint();
            QElapsedTimer t;
            t.start();
            player.gotoFrame(n + step);
            player.repaint();
            times.push_back(t.nsecsElapsed() / 1e6);
            if (player.frameNum() != std::clamp(n + step, 0, Frames - 1))
                return 1;
        }
    }
    std::sort(times.begin(), times.end());
    const double median = (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
    const double worst = times.back();
    const double interval = 1000.0 / Fps;
    std::printf("jumps (gotoFrame(n ± 10) and draw, 40 at 20 places): median %.1f ms, worst %.1f ms; "
                "frame interval %.1f ms\n",
                median, worst, interval);
    std::printf("ratio: %.2f\n", worst / interval);
    return 0;
}
