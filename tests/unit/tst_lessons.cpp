// The lesson recorder: a small lesson (a page, a task with a pointed-at
// control, a typed step and a menu, the summary) is recorded by the real
// mklesson, then read back with the player's own reader and decoders. The movie is a standard SWF; its
// video shows exactly the frames the recorder captured, in their order; its
// stream sound decodes to the length of the narration track, with speech
// where each narration was placed. Every lesson of the shipped bank has its
// recorded file in the installation, within the length and size limits.
#include "common/TestInstall.h"
#include "common/TestMain.h"

#include "swf/SwfMedia.h"
#include "swf/SwfMovie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cmath>

namespace {
struct Recorded {
    QString folder;
    QString movie;
    QMap<QString, qint64> info;                  // fps, frames, video, rate, track, latency
    QList<QPair<qint64, qint64>> spoken;         // start and length in the track
};

double rms(const std::vector<int16_t>& s, qint64 from, qint64 count)
{
    double power = 0;
    qint64 n = 0;
    for (qint64 i = std::max<qint64>(0, from); i < std::min<qint64>(qint64(s.size()), from + count); ++i, ++n)
        power += double(s[size_t(i)]) * s[size_t(i)];
    return n ? std::sqrt(power / double(n)) : 0;
}
}  // namespace

class TestLessons : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    Recorded m_lesson;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_lesson.folder = m_dir.filePath(QStringLiteral("frames"));
        m_lesson.movie = m_dir.filePath(QStringLiteral("statusbar.swf"));
        QProcess recorder;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        recorder.setProcessEnvironment(env);
        recorder.setProcessChannelMode(QProcess::MergedChannels);
        recorder.start(QStringLiteral(MKLESSON_PATH),
                       {QStringLiteral("--tasks"), QStringLiteral(ORVANTA_SOURCE_DIR "/content/tasks"),
                        QStringLiteral(ORVANTA_FIXTURE_DIR "/lessons/statusbar.txt"), m_lesson.movie,
                        QStringLiteral("--frames"), m_lesson.folder});
        QVERIFY(recorder.waitForFinished(120000));
        QVERIFY2(recorder.exitCode() == 0, recorder.readAll().constData());

        QFile info(QDir(m_lesson.folder).filePath(QStringLiteral("lesson.info")));
        QVERIFY(info.open(QIODevice::ReadOnly));
        QTextStream in(&info);
        while (!in.atEnd()) {
            const QStringList f = in.readLine().split(QLatin1Char(' '));
            if (f.value(0) == QLatin1String("say"))
                m_lesson.spoken << qMakePair(f.value(1).toLongLong(), f.value(2).toLongLong());
            else if (f.size() == 2)
                m_lesson.info[f.at(0)] = f.at(1).toLongLong();
        }
        // The page, the task, its four steps and the summary each have their narration.
        QCOMPARE(m_lesson.spoken.size(), 7);
    }

    void standardMovie()
    {
        QFile file(m_lesson.movie);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Header: signature, version 10, the file's length, the frame count.
        QCOMPARE(bytes.left(3), QByteArray("FWS"));
        QCOMPARE(int(uchar(bytes.at(3))), 10);
        const quint32 length = quint32(uchar(bytes[4])) | quint32(uchar(bytes[5])) << 8 | quint32(uchar(bytes[6])) << 16
                             | quint32(uchar(bytes[7])) << 24;
        QCOMPARE(qint64(length), qint64(bytes.size()));

        const auto movie = swf::SwfMovie::fromData(bytes);
        QVERIFY2(movie->error.isEmpty(), qPrintable(movie->error));
        QVERIFY2(movie->unhandled.isEmpty(), qPrintable(movie->unhandled.join(QStringLiteral(", "))));
        QCOMPARE(movie->headerFrameCount, int(m_lesson.info.value(QStringLiteral("frames"))));
        QCOMPARE(movie->root.frameCount(), movie->headerFrameCount);
        QCOMPARE(movie->frameRate, double(m_lesson.info.value(QStringLiteral("fps"))));
        QCOMPARE(movie->size(), QSize(800, 660));
        // Only tags of SWF 10 and earlier: the file attributes first, an End tag last.
        const QSet<int> allowed{0, 1, 9, 12, 19, 26, 45, 60, 61, 69};
        for (auto it = movie->tagCounts.cbegin(); it != movie->tagCounts.cend(); ++it)
            QVERIFY2(allowed.contains(it.key()), qPrintable(QStringLiteral("tag %1").arg(it.key())));
        const int rectBytes = (5 + 4 * (uchar(bytes.at(8)) >> 3) + 7) / 8;
        const int firstTag = 8 + rectBytes + 4;
        QCOMPARE((uchar(bytes.at(firstTag)) | uchar(bytes.at(firstTag + 1)) << 8) >> 6, 69);
        QCOMPARE(movie->data.right(2), QByteArray(2, '\0'));
        // It plays once: the last frame stops the movie.
        const swf::Frame& last = movie->root.frames.back();
        QCOMPARE(int(last.actions.size()), 1);
        QCOMPARE(last.actions.front().kind, swf::Action::Stop);
    }

    void videoShowsTheCapturedFrames()
    {
        const auto movie = swf::SwfMovie::fromFile(m_lesson.movie);
        QVERIFY2(movie->error.isEmpty(), qPrintable(movie->error));
        const swf::Character* video = nullptr;
        int videoId = 0;
        for (auto it = movie->characters.cbegin(); it != movie->characters.cend(); ++it)
            if (it->kind == swf::Character::VideoKind) {
                video = &it.value();
                videoId = it.key();
            }
        QVERIFY(video);
        QCOMPARE(video->video->codec, 3);
        const int count = int(m_lesson.info.value(QStringLiteral("video")));
        QCOMPARE(int(video->video->frames.size()), count);
        // Each part of the lesson (page, task, summary) starts with a key frame.
        const auto& keys = video->video->keyFrames;
        QVERIFY(keys.front());
        QCOMPARE(int(std::count(keys.begin(), keys.end(), true)), 3);

        // Frame by frame the video moves on by one captured frame or stays.
        int shown = -1;
        for (int f = 0; f < movie->root.frameCount(); ++f) {
            const swf::DisplayList list = movie->root.displayListAt(f);
            QCOMPARE(int(list.size()), 1);
            QCOMPARE(list.begin()->second.characterId, videoId);
            const int ratio = list.begin()->second.ratio;
            QVERIFY2(ratio == shown || ratio == shown + 1, qPrintable(QStringLiteral("frame %1 shows %2 after %3")
                                                                          .arg(f).arg(ratio).arg(shown)));
            shown = ratio;
        }
        QCOMPARE(shown, count - 1);

        swf::VideoDecoder decoder(*movie, *video->video);
        QVERIFY(decoder.isValid());
        QImage previous;
        for (int k = 0; k < count; ++k) {
            const QImage captured(QDir(m_lesson.folder).filePath(QStringLiteral("video-%1.png").arg(k, 5, 10, QLatin1Char('0'))));
            QVERIFY(!captured.isNull());
            const QImage decoded = decoder.frame(k).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(decoded == captured.convertToFormat(QImage::Format_RGB32),
                     qPrintable(QStringLiteral("video frame %1 differs from what was captured").arg(k)));
            QVERIFY2(decoded != previous, "a video frame repeats the one before it");
            previous = decoded;
        }
        QCOMPARE(decoder.errors(), 0);
        // A jump back decodes from the key frame before it to the same picture.
        swf::VideoDecoder jumping(*movie, *video->video);
        QCOMPARE(jumping.frame(count - 1), decoder.frame(count - 1));
        QCOMPARE(jumping.frame(count / 2).convertToFormat(QImage::Format_RGB32),
                 QImage(QDir(m_lesson.folder).filePath(QStringLiteral("video-%1.png").arg(count / 2, 5, 10, QLatin1Char('0'))))
                     .convertToFormat(QImage::Format_RGB32));
    }

    void soundIsTheNarration()
    {
        const auto movie = swf::SwfMovie::fromFile(m_lesson.movie);
        QVERIFY(movie->hasStreamSound);
        QCOMPARE(movie->streamFormat.compression, 2);
        QCOMPARE(movie->streamFormat.rate, int(m_lesson.info.value(QStringLiteral("rate"))));
        QCOMPARE(movie->streamFormat.stereo, false);
        const int perFrame = int(m_lesson.info.value(QStringLiteral("rate")) / m_lesson.info.value(QStringLiteral("fps")));
        QCOMPARE(movie->streamSamplesPerFrame, perFrame);

        swf::SoundDecoder decoder(movie->streamFormat);
        std::vector<int16_t> samples;
        int blocks = 0;
        for (const swf::Frame& f : movie->root.frames) {
            blocks += f.soundBlock.size > 0;
            decoder.decodeStreamBlock(movie->slice(f.soundBlock), samples);
        }
        QCOMPARE(blocks, movie->root.frameCount());
        // The whole track, narration and pauses, plus the coder's delay (at
        // most one MP3 frame stays in the decoder's parser).
        const qint64 track = m_lesson.info.value(QStringLiteral("track"));
        const qint64 latency = m_lesson.info.value(QStringLiteral("latency"));
        QCOMPARE(track, qint64(movie->root.frameCount()) * perFrame);
        QVERIFY2(qint64(samples.size()) >= track && qint64(samples.size()) <= track + latency + 2 * 576,
                 qPrintable(QStringLiteral("%1 samples decoded for a track of %2").arg(samples.size()).arg(track)));
        // Speech where each narration was placed, quiet in the pause after the last one.
        for (const auto& [start, length] : m_lesson.spoken)
            QVERIFY2(rms(samples, latency + start, length) > 600,
                     qPrintable(QStringLiteral("no speech at %1").arg(start)));
        const auto& [lastStart, lastLength] = m_lesson.spoken.back();
        QVERIFY(lastStart + lastLength + 2000 < track);
        QVERIFY2(rms(samples, latency + lastStart + lastLength + 500, track - lastStart - lastLength - 1000) < 150,
                 "sound after the last narration");
    }

    void shippedLessons()
    {
        TestInstall install;   // the shipped bank
        QVERIFY(install.isValid());
        // A topic for each of the twelve chapters, at least two lessons in each.
        const QStringList topics = install.column(QStringLiteral("select list from wlkt order by id"));
        QCOMPARE(topics.size(), 12);
        for (const QString& topic : topics)
            QVERIFY2(install.column(QStringLiteral("select spname from wlktsp where wlkt = ?"), {topic}).size() >= 2,
                     qPrintable(topic));
        const QStringList files = install.column(QStringLiteral("select spname from wlktsp order by id"));
        QVERIFY(files.size() >= 24);
        for (const QString& name : files) {
            const QString path = TestPaths::stage() + QStringLiteral("/Vide1/") + name;
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
            const auto movie = swf::SwfMovie::fromFile(path);
            QVERIFY2(movie->error.isEmpty() && movie->unhandled.isEmpty(), qPrintable(name));
            QVERIFY2(movie->version <= 10 && movie->hasStreamSound, qPrintable(name));
            const double minutes = movie->frameCount() / movie->frameRate / 60;
            QVERIFY2(minutes >= 1 && minutes <= 4, qPrintable(QStringLiteral("%1: %2 min").arg(name).arg(minutes)));
            QVERIFY2(QFileInfo(path).size() / 1e6 / minutes <= 2.0, qPrintable(name));
        }
    }
};

ORVANTA_TEST_MAIN(TestLessons)
#include "tst_lessons.moc"
