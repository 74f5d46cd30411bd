// The SWF lesson player: what it reads, how it draws each kind of character,
// exact jumps, its control operations, and that broken files only ever end
// in its error signal.
#include "SwfFixtures.h"
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "swf/SwfMedia.h"
#include "swf/SwfMovie.h"
#include "swf/SwfPlayer.h"
#include "swf/SwfRenderer.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace swftest;

namespace {

// A name with no branch here yields an empty array, so a new movie name used in pixels_data()
// needs its branch here first.
QByteArray fixture(const QString& name)
{
    if (name == QLatin1String("shapes")) return shapesMovie();
    if (name == QLatin1String("bitmaps")) return bitmapsMovie();
    if (name == QLatin1String("text")) return textMovie();
    if (name == QLatin1String("sprite")) return spriteMovie();
    if (name == QLatin1String("mask")) return maskMovie();
    if (name == QLatin1String("moves")) return movesMovie();
    if (name == QLatin1String("actions")) return actionsMovie();
    if (name == QLatin1String("shapes-zlib")) return compressed(shapesMovie(), 'C');
    if (name == QLatin1String("shapes-lzma")) return compressed(shapesMovie(), 'Z');
    return {};
}

// Compares channel by channel, with the tolerance itself still accepted: 249 against 255 passes at
// 6, 248 does not. Alpha is left out, so a transparent pixel with the right red, green and blue
// counts as equal.
bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

QString describe(const QColor& c) { return QStringLiteral("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

// Builds a new renderer for each call, so the frame is reached from a fresh start and not from a
// frame drawn earlier. A read error is not looked at here; a caller that cares has to parse the
// file itself and check, as pixels() does.
QImage render(const QByteArray& file, int frame)
{
    const auto movie = swf::SwfMovie::fromData(file);
    swf::SwfRenderer renderer(movie);
    return renderer.renderFrame(frame);
}

// QRect's bottom() and right() are the last row and column inside the rectangle, hence the <= in
// both loops. The area has to lie inside the image, since the coordinates go to pixelColor()
// unclipped.
int countNear(const QImage& image, const QRect& area, const QColor& colour, int tolerance)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += near(image.pixelColor(x, y), colour, tolerance);
    return n;
}

// A tag's header and body, patched into a movie by hand.
QByteArray movieWithTags(const QByteArray& tags, int version = 10)
{
    // The body is built first because the header in front of it has to state the total length. No
    // end tag is added: a caller that wants one passes tag(0, {}) itself.
    BitWriter body;
    // The rectangle is in twips, 20 to the pixel, so 4000 by 3000 gives a movie of 200 by 150
    // pixels.
    body.rect(QRect(0, 0, 4000, 3000));
    // The frame rate is 8.8 fixed point, so 15 * 256 reads as 15.0 frames a second.
    body.u16(15 * 256);
    body.u16(1);
    body.bytes(tags);
    BitWriter file;
    file.bytes("FWS");
    file.u8(version);
    // The length field counts the whole file, including the 8 bytes of signature, version and the
    // length itself.
    file.u32(quint32(body.data().size() + 8));
    file.bytes(body.data());
    return file.data();
}

}  // namespace

// Checks the player at three levels: SwfMovie parsed straight from bytes, SwfRenderer drawing
// single frames, and SwfPlayer as a widget that reads from disk. Most movies are built in memory
// by the fixtures; the player tests go through writeFile() because setMovie() takes a path.
class TestSwf : public QObject {
    Q_OBJECT
    std::unique_ptr<TestInstall> m_install;
    // Shared by all tests and removed with the object. Tests reuse names such as moves.swf, so a
    // later write replaces the earlier file.
    QTemporaryDir m_files;

    // Returns an empty path when the file cannot be opened or is written short. setMovie() treats
    // an empty path as letting the movie go, so a failed write shows up as a player with no
    // frames, not as an error signal.
    QString writeFile(const QString& name, const QByteArray& data)
    {
        const QString path = m_files.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
            return {};
        return path;
    }

private slots:
    void initTestCase()
    {
        // Without its module the player cannot be made (the Flash prompt's
        // case). Checked first: a module once loaded stays loaded.
        {
            // This installation lives just for the block, so the one without the module is gone
            // before m_install is made for the other tests.
            TestInstall install;
            QVERIFY(install.isValid());
            QVERIFY(QFile::remove(install.path() + QStringLiteral("liborvanta_swf.so")));
            bool thrown = false;
            try {
                SwfPlayer player;
            } catch (const std::runtime_error& e) {
                thrown = true;
                // The message has to name the video playback component, in Chinese as the user
                // would read it.
                QVERIFY(QString::fromStdString(e.what()).contains(QStringLiteral("视频播放组件")));
            }
            QVERIFY(thrown);
        }
        m_install = std::make_unique<TestInstall>();
        QVERIFY(m_install->isValid());
        QVERIFY(m_files.isValid());
    }

    void header()
    {
        const auto movie = swf::SwfMovie::fromData(movesMovie());
        QVERIFY2(movie->error.isEmpty(), qPrintable(movie->error));
        QCOMPARE(movie->version, 10);
        QCOMPARE(movie->size(), QSize(200, 150));
        QCOMPARE(movie->frameRate, 15.0);
        QCOMPARE(movie->frameCount(), 10);
        QCOMPARE(movie->background, QColor(Qt::white));
        QVERIFY(movie->unhandled.isEmpty());
    }

    // Each row names a fixture movie, a frame and one pixel whose colour tells whether the feature
    // was drawn. Points lie well inside their areas, and the tolerance grows where gradients or
    // JPEG coding blur the exact value.
    void pixels_data()
    {
        QTest::addColumn<QString>("movie");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("expected");
        QTest::addColumn<int>("tolerance");
        auto row = [](const char* name, const char* movie, int frame, QPoint at, QColor c, int tolerance = 6) {
            QTest::newRow(name) << QString::fromLatin1(movie) << frame << at << c << tolerance;
        };
        row("solid", "shapes", 0, {25, 25}, Qt::red);
        row("linear gradient start", "shapes", 0, {61, 25}, Qt::blue, 12);
        row("linear gradient end", "shapes", 0, {118, 25}, Qt::yellow, 12);
        // Halfway from blue (0,0,255) to yellow (255,255,0) each channel is about 128, so the
        // middle is grey.
        row("linear gradient middle", "shapes", 0, {90, 25}, QColor(128, 128, 128), 12);
        row("radial gradient centre", "shapes", 0, {160, 40}, Qt::black, 12);
        row("radial gradient beyond its radius", "shapes", 0, {132, 12}, Qt::white, 6);
        row("fill inside a line", "shapes", 0, {30, 80}, Qt::green);
        row("line", "shapes", 0, {10, 80}, Qt::black, 12);
        // Over the white background, a half transparent magenta leaves red and blue at 255 and
        // brings green down to about 127.
        row("fill from the left side, half transparent", "shapes", 0, {80, 80}, QColor(255, 127, 255), 6);
        row("background", "shapes", 0, {150, 120}, Qt::white, 0);
        row("zlib movie", "shapes-zlib", 0, {25, 25}, Qt::red);
        row("lzma movie", "shapes-lzma", 0, {30, 80}, Qt::green);
        row("lossless palette", "bitmaps", 0, {20, 20}, Qt::red);
        // Five bits a channel give steps of about 8, hence the wider tolerance.
        row("lossless 15-bit", "bitmaps", 0, {60, 20}, Qt::green, 8);
        row("lossless 24-bit", "bitmaps", 0, {100, 20}, Qt::blue);
        row("lossless2 palette with alpha", "bitmaps", 0, {140, 20}, QColor(128, 128, 128), 6);
        row("lossless2 32-bit with alpha", "bitmaps", 0, {180, 20}, QColor(128, 128, 128), 6);
        row("JPEG2", "bitmaps", 0, {20, 60}, Qt::yellow, 12);
        row("JPEG2 holding a PNG", "bitmaps", 0, {60, 60}, Qt::cyan);
        row("JPEG3 transparent half", "bitmaps", 0, {94, 60}, Qt::black, 12);
        row("JPEG3 opaque half", "bitmaps", 0, {105, 60}, QColor(255, 128, 0), 16);
        row("DefineBits with JPEGTables", "bitmaps", 0, {140, 60}, Qt::magenta, 16);
        row("glyph text", "text", 0, {36, 44}, Qt::blue);
        row("glyph text ends", "text", 0, {56, 44}, Qt::white);
        row("sprite frame 0", "sprite", 0, {25, 25}, Qt::red);
        row("sprite frame 1", "sprite", 1, {25, 25}, Qt::green);
        // The sprite has two frames and runs on with the main timeline: at frame 4 it is back on
        // its first frame (4 % 2 = 0), at frame 5 on its second.
        row("sprite loops", "sprite", 4, {25, 25}, Qt::red);
        row("sprite loops odd", "sprite", 5, {25, 25}, Qt::green);
        row("sprite before its stop", "sprite", 0, {115, 25}, Qt::blue);
        row("sprite stopped", "sprite", 5, {115, 25}, Qt::black);
        row("mask shows", "mask", 0, {70, 70}, Qt::blue);
        row("mask hides", "mask", 0, {20, 20}, Qt::white);
        // The same kind of point as the hidden one, outside the mask's shape, but on an object
        // above the mask's clip depth, so it has to stay visible.
        row("beyond the mask's depths", "mask", 0, {160, 20}, Qt::red);
        row("placed", "moves", 0, {10, 10}, Qt::red);
        row("moved", "moves", 3, {40, 10}, Qt::red);
        row("left behind", "moves", 3, {10, 10}, Qt::white);
        row("removed", "moves", 5, {50, 10}, Qt::white);
        row("placed later", "moves", 7, {110, 110}, Qt::green);
        // Together with the row before it this pins the placement to frame 7 exactly: still white
        // at 6, green at 7.
        row("not yet placed", "moves", 6, {110, 110}, Qt::white);
        row("still there", "moves", 9, {110, 110}, Qt::green);
    }

    void pixels()
    {
        QFETCH(QString, movie);
        QFETCH(int, frame);
        QFETCH(QPoint, at);
        QFETCH(QColor, expected);
        QFETCH(int, tolerance);
        const QByteArray file = fixture(movie);
        // The movie is parsed here as well as in render(), so that a read error or an unhandled
        // item fails with its own message instead of as a wrong colour.
        const auto parsed = swf::SwfMovie::fromData(file);
        QVERIFY2(parsed->error.isEmpty(), qPrintable(parsed->error));
        QVERIFY2(parsed->unhandled.isEmpty(), qPrintable(parsed->unhandled.join(QLatin1String(", "))));
        const QColor got = render(file, frame).pixelColor(at);
        QVERIFY2(near(got, expected, tolerance),
                 qPrintable(QStringLiteral("%1 instead of %2").arg(describe(got), describe(expected))));
    }

    void deviceText()
    {
        // The device font draws the two characters in red somewhere in its box.
        const QImage image = render(textMovie(), 0);
        // The glyph shapes depend on the fonts of the machine, so red pixels are counted over the
        // box instead of testing single points. The tolerance of 60 lets some of the smoothed edge
        // pixels count too.
        QVERIFY(countNear(image, QRect(100, 20, 90, 60), Qt::red, 60) > 100);
        // The area below the text must hold no red at all, which catches text drawn too low or
        // wrapped onto more lines.
        QCOMPARE(countNear(image, QRect(100, 90, 90, 50), Qt::red, 60), 0);
    }

    // The codec column is the codec number as SWF stores it, and is passed on to hasVideoEncoder()
    // and videoMovie(). The tolerance follows how much the codec loses: 40 for the lossy H.263, 2
    // for Screen Video.
    void video_data()
    {
        QTest::addColumn<int>("codec");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("Sorenson H.263") << 2 << 40;
        QTest::newRow("Screen Video") << 3 << 2;
        QTest::newRow("Screen Video 2") << 6 << 8;  // its colours have 15 bits
        // No VP6 encoder exists in libavcodec: VP6 and VP6 with alpha are
        // decoded by the same path but have no fixture.
    }

    // Draws all 30 frames in order with one renderer, checks some of them against the known source
    // picture, then has a second renderer visit the frames out of order and demands identical
    // images. The comparison between the two is exact, because the same data decoded from the
    // right key frame gives the same pixels even with a lossy codec.
    void video()
    {
        QFETCH(int, codec);
        QFETCH(int, tolerance);
        if (!hasVideoEncoder(codec))
            QSKIP("libavcodec has no encoder for this codec");
        const QByteArray file = videoMovie(codec);
        const auto movie = swf::SwfMovie::fromData(file);
        QVERIFY2(movie->error.isEmpty(), qPrintable(movie->error));
        QCOMPARE(movie->frameCount(), 30);

        // Sequential play is the reference.
        std::vector<QImage> sequential;
        {
            swf::SwfRenderer renderer(movie);
            for (int f = 0; f < 30; ++f)
                sequential.push_back(renderer.renderFrame(f));
        }
        // The square is where the source put it.
        for (int f : {0, 7, 19, 27}) {
            // The square moves 2 pixels a frame and the sample lies 4 pixels in from its left
            // edge: frame 7 is read at x = 18, frame 27 at x = 58.
            const QColor square = sequential[size_t(f)].pixelColor(2 * f + 4, 24);
            QVERIFY2(near(square, QColor(240, 40, 40), tolerance), qPrintable(describe(square)));
            // A point 30 pixels right of the square's left edge is background. The remainder keeps
            // it inside the 64 pixel wide picture: frame 19 gives 68, which wraps to 4.
            const QColor grey = sequential[size_t(f)].pixelColor((2 * f + 30) % 64, 10);
            QVERIFY2(near(grey, QColor(128, 128, 128), tolerance), qPrintable(describe(grey)));
        }
        // Every frame reached by a jump is the same as played, whatever came before.
        swf::SwfRenderer jumping(movie);
        std::vector<int> order;
        // Going backwards means no frame can simply be decoded on from the one drawn before it.
        for (int f = 29; f >= 0; --f)
            order.push_back(f);
        // Scattered jumps in both directions: 0, 21, 12, 3, 24 and so on.
        for (int f = 0; f < 30; f += 3)
            order.push_back((f * 17) % 30);
        // Mixes a step to the next frame with long jumps back and ahead: f = 5 adds 5, 6, 0, 15,
        // and f = 25 adds 25, 26, 15, 29, with the ends clamped to the movie.
        for (int f = 5; f < 30; f += 10)
            order.insert(order.end(), {f, f + 1, std::max(0, f - 10), std::min(29, f + 10)});
        for (int f : order)
            QVERIFY2(jumping.renderFrame(f) == sequential[size_t(f)], qPrintable(QStringLiteral("frame %1").arg(f)));
    }

    void screenVideoWithLeadingByte()
    {
        // Some recorders put one more byte before each Screen Video frame.
        if (!hasVideoEncoder(3))
            QSKIP("libavcodec has no Screen Video encoder");
        const QByteArray plain = videoMovie(3), padded = videoMovie(3, true);
        for (int f : {0, 7, 13, 29})
            QCOMPARE(render(padded, f), render(plain, f));
        // Its key frames are found as well: a jump decodes from the one before.
        auto keyFrames = [](const QByteArray& file) {
            // The movie is local to the lambda, so the key frame flags are returned by value.
            // Without a video character the result is an empty vector, which the check below
            // rejects.
            const auto movie = swf::SwfMovie::fromData(file);
            for (const swf::Character& c : movie->characters)
                if (c.kind == swf::Character::VideoKind)
                    return c.video->keyFrames;
            return std::vector<bool>();
        };
        const std::vector<bool> keys = keyFrames(padded);
        // The first frame has nothing before it to decode from, so it has to be marked as a key
        // frame.
        QVERIFY(!keys.empty() && keys.front());
        QCOMPARE(keys, keyFrames(plain));
    }

    void streamSound_data()
    {
        QTest::addColumn<int>("compression");
        QTest::newRow("raw PCM") << 0;
        QTest::newRow("ADPCM") << 1;
        QTest::newRow("MP3") << 2;
    }

    void streamSound()
    {
        QFETCH(int, compression);
        const QByteArray file = soundMovie(compression);
        if (file.isEmpty())
            QSKIP("libavcodec has no encoder for this sound format");
        const auto movie = swf::SwfMovie::fromData(file);
        QVERIFY2(movie->error.isEmpty(), qPrintable(movie->error));
        QVERIFY(movie->hasStreamSound);
        QCOMPARE(movie->streamFormat.compression, compression);
        QCOMPARE(movie->streamFormat.rate, 11025);
        swf::SoundDecoder decoder(movie->streamFormat);
        std::vector<int16_t> samples;
        // One decoder takes the blocks in frame order and appends to the same vector, since a
        // compressed stream can carry state from one block to the next.
        for (const swf::Frame& f : movie->root.frames)
            decoder.decodeStreamBlock(movie->slice(f.soundBlock), samples);
        // At 11025 Hz and 15 frames a second a frame holds 735 samples, so 20 frames give 14700.
        const size_t expected = 20 * 735;
        // Codecs add delay and padding, so the length may be up to 2000 short or 5000 over. The
        // 2000 is added on the left because subtracting from an unsigned size could wrap around.
        // This check also keeps the division below from meeting an empty vector.
        QVERIFY2(samples.size() + 2000 >= expected && samples.size() <= expected + 5000,
                 qPrintable(QString::number(samples.size())));
        // A 440 Hz tone of amplitude 8000: its power survives every codec.
        double power = 0;
        // Just the middle half is measured, which leaves out the silence and settling a codec may
        // put at either end. A sine of amplitude 8000 has an rms of 8000 / sqrt(2), about 5657,
        // well within the 4000 to 7000 allowed.
        for (size_t i = samples.size() / 4; i < samples.size() * 3 / 4; ++i)
            power += double(samples[i]) * samples[i];
        const double rms = std::sqrt(power / double(samples.size() / 2));
        QVERIFY2(rms > 4000 && rms < 7000, qPrintable(QString::number(rms)));
    }

    void frameActions()
    {
        // Drives the main timeline directly, with no renderer or player. The play state is a plain
        // value handed in and returned: enter() is applied to the starting frame first, then
        // advance() makes one step at a time.
        const auto movie = swf::SwfMovie::fromData(actionsMovie());
        swf::Timeline::PlayState s{0, true};
        s = movie->root.enter(s);
        // The limit of 20 steps makes a movie that fails to stop end in a failed check instead of
        // an endless loop.
        for (int i = 0; i < 20 && s.playing; ++i)
            s = movie->root.advance(s);
        QCOMPARE(s.frame, 4);
        QVERIFY(!s.playing);
        // The default of -1 tells a missing label apart from one on frame 0.
        QCOMPARE(movie->root.labels.value(QStringLiteral("six"), -1), 6);
    }

    // Each row has to lead to an error, either while reading or while drawing; malformed() accepts
    // both. Rows are made by cutting good fixtures, flipping bytes in them, or writing tags by
    // hand with false counts, sizes and references.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QByteArray shapes = shapesMovie();
        const QByteArray bitmaps = bitmapsMovie();
        // Empty when libavcodec has no Screen Video encoder; the video rows are then left out, as
        // a cut of an empty file would only repeat the "empty" row.
        const QByteArray video = videoMovie(3);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a movie") << QByteArray("GIF89a this is not a movie at all");
        // Five bytes end inside the 8 byte file header, in the length field; the nine of the next
        // row leave a single byte of the frame rectangle.
        QTest::newRow("cut in the signature") << shapes.left(5);
        QTest::newRow("cut in the frame rectangle") << shapes.left(9);
        QTest::newRow("cut in the frame count") << shapes.left(18);
        for (int percent : {10, 35, 60, 85, 99}) {
            QTest::addRow("shapes cut at %d%%", percent) << shapes.left(shapes.size() * percent / 100);
            QTest::addRow("bitmaps cut at %d%%", percent) << bitmaps.left(bitmaps.size() * percent / 100);
            if (!video.isEmpty())
                QTest::addRow("video cut at %d%%", percent) << video.left(video.size() * percent / 100);
        }
        QTest::newRow("zlib movie cut") << compressed(shapes, 'C').left(100);
        QTest::newRow("lzma movie cut") << compressed(shapes, 'Z').left(100);
        {
            QByteArray bad = compressed(shapes, 'C');
            // Starting at byte 12 spares the file header and the first bytes of the zlib stream,
            // so decompression begins normally and fails further in.
            for (int i = 12; i < bad.size(); i += 3)
                bad[i] = char(bad[i] ^ 0x5A);
            QTest::newRow("bad zlib stream") << bad;
        }
        {
            QByteArray bad = compressed(shapes, 'Z');
            // In an LZMA movie the compressed data starts at byte 17, after the header, a 4 byte
            // compressed length and 5 bytes of properties. Starting at 20 leaves all of these
            // intact.
            for (int i = 20; i < bad.size(); i += 3)
                bad[i] = char(bad[i] ^ 0x5A);
            QTest::newRow("bad lzma stream") << bad;
        }
        {
            QByteArray bad = compressed(shapes, 'Z');
            // Byte 12 is the first of the properties. It packs three small numbers and has to be
            // below 225, so 255 cannot be valid.
            bad[12] = char(0xFF);  // impossible properties
            QTest::newRow("bad lzma properties") << bad;
        }
        {
            QByteArray bad = compressed(shapes, 'C');
            // Bytes 4 to 7 hold the uncompressed length, low byte first, and now read 0x7FFFFFFF.
            // The reader must not trust this number for its memory use.
            bad[4] = bad[5] = bad[6] = char(0xFF);
            bad[7] = char(0x7F);  // claims 2 GB
            QTest::newRow("zlib claims a huge size") << bad;
        }
        {
            // A tag claiming more bytes than the file has.
            BitWriter w;
            // A tag header has the code in its upper bits and the length in the lower six; 0x3F
            // there means a 32-bit length follows. This one promises 100000 bytes and delivers 3.
            w.u16((2 << 6) | 0x3F);
            w.u32(100000);
            w.bytes("xyz");
            QTest::newRow("tag longer than the file") << movieWithTags(w.data());
        }
        {
            // A shape whose records run past its tag: the tag says 12 bytes.
            QByteArray body;
            {
                BitWriter w;
                w.u16(1);
                w.rect(QRect(0, 0, 400, 400));
                w.u8(1);
                w.bytes(solidFill(Qt::red, 1));
                w.u8(0);
                w.bytes(rectRecords(QRect(0, 0, 400, 400), false, false));
                // The cut comes before the body is wrapped by tag(), so the tag's own length
                // agrees with the 12 bytes. The reader has to stop at the tag's end instead of
                // reading on into the tag that follows.
                body = w.data().left(12);
            }
            QTest::newRow("shape tag too short") << movieWithTags(tag(2, body) + tag(1, {}));
        }
        {
            BitWriter w;
            w.u16(1);
            w.rect(QRect(0, 0, 400, 400));
            // A count of 0xFF means that the real count follows in 16 bits. DefineShape2 (tag 22)
            // is used because the older DefineShape has no such extended count.
            w.u8(0xFF);
            w.u16(0xFFFF);  // 65535 fill styles in a few bytes
            w.u8(0);
            w.u8(0x12);
            QTest::newRow("huge fill style count") << movieWithTags(tag(22, w.data()) + tag(1, {}));
        }
        {
            BitWriter w;
            w.u16(1);
            w.u8(0x08);  // wide offsets
            w.u8(0);
            w.u8(0);
            w.u16(0xFFFF);  // glyphs
            // An offset this close to 4 GB wraps when added to a position in 32 bits: 0xFFFFFFF0 +
            // 0x20 becomes 0x10, which would look valid.
            w.u32(0xFFFFFFF0);
            QTest::newRow("huge glyph count and offsets") << movieWithTags(tag(48, w.data()) + tag(1, {}));
        }
        {
            BitWriter w;
            w.u16(1);
            w.u8(5);
            // At 65535 by 65535 pixels of 4 bytes the picture would need about 17 GB, while its
            // data is 20 bytes that are not a zlib stream.
            w.u16(0xFFFF);
            w.u16(0xFFFF);
            w.bytes(QByteArray(20, 'x'));
            BitWriter place;
            // The flags say that a character number and a matrix follow; the two 16-bit values are
            // the depth and the character. Placing the bitmap matters, since its data may not be
            // looked at until it is drawn.
            place.u8(0x06);
            place.u16(1);
            place.u16(1);
            place.matrix(QTransform());
            QTest::newRow("huge bitmap, broken data")
                << movieWithTags(tag(36, w.data()) + tag(26, place.data()) + tag(1, {}) + tag(0, {}) + "junk");
        }
        {
            // A sprite defining a sprite.
            BitWriter inner;
            inner.u16(2);
            inner.u16(1);
            inner.bytes(tag(1, {}) + tag(0, {}));
            BitWriter outer;
            outer.u16(1);
            outer.u16(1);
            outer.bytes(tag(39, inner.data()) + tag(1, {}) + tag(0, {}));
            QTest::newRow("nested sprite definition") << movieWithTags(tag(39, outer.data()) + tag(1, {}));
        }
        {
            // A sprite that places itself, and two that place each other.
            auto sprite = [](int id, int child) {
                BitWriter place;
                place.u8(0x06);
                place.u16(1);
                place.u16(child);
                // Each level is drawn at half size and shifted, so the nesting has no natural end
                // and has to be stopped by the reader or the renderer.
                place.matrix(QTransform(0.5, 0, 0, 0.5, 20, 20));
                BitWriter w;
                w.u16(id);
                w.u16(1);
                w.bytes(tag(26, place.data()) + tag(1, {}) + tag(0, {}));
                return tag(39, w.data());
            };
            BitWriter place;
            place.u8(0x06);
            place.u16(1);
            place.u16(1);
            place.matrix(QTransform());
            QTest::newRow("recursive sprite") << movieWithTags(sprite(1, 1) + tag(26, place.data()) + tag(1, {}));
            // Sprite 1 names sprite 2 before it is defined, so this loop cannot be found by
            // looking at one definition alone.
            QTest::newRow("sprites placing each other")
                << movieWithTags(sprite(1, 2) + sprite(2, 1) + tag(26, place.data()) + tag(1, {}));
        }
        if (!video.isEmpty()) {
            // Every video frame's data garbled.
            QByteArray bad = video;
            // Starting at byte 60 spares the file header, so the movie still gets as far as its
            // tags.
            for (int i = 60; i < bad.size(); i += 7)
                bad[i] = char(bad[i] ^ 0xA5);
            QTest::newRow("garbled video") << bad;
        }
    }

    void malformed()
    {
        QFETCH(QByteArray, file);
        const auto movie = swf::SwfMovie::fromData(file);
        swf::SwfRenderer renderer(movie);
        // The frames include one past the end, and with a frame count of 0 also -1, so
        // renderFrame() has to cope with numbers out of range.
        for (int f : {0, movie->frameCount() / 2, movie->frameCount() - 1, movie->frameCount() + 5})
            renderer.renderFrame(f);
        // Found while reading, or (bitmaps, video) while drawing.
        QVERIFY(!movie->error.isEmpty() || !renderer.error().isEmpty());

        // Through the player: one error signal, and the player goes on working.
        const QString path = writeFile(QStringLiteral("bad.swf"), file);
        QVERIFY(!path.isEmpty());
        SwfPlayer player;
        player.resize(200, 150);
        QSignalSpy errors(&player, &SwfPlayer::errorOccurred);
        player.setMovie(path);
        player.gotoFrame(3);
        player.play();
        player.stop();
        player.grab();
        // A read error is signalled from within setMovie(), but one found while drawing arrives
        // later through the event loop, so the test waits for it.
        QTRY_COMPARE(errors.size(), 1);
        // Jumping and drawing again in the broken movie must not raise a second signal.
        player.gotoFrame(player.totalFrames() - 1);
        player.grab();
        player.setMovie(writeFile(QStringLiteral("good.swf"), movesMovie()));
        player.grab();
        // Lets a report still waiting in the event queue arrive, so the count below would show it.
        QCoreApplication::processEvents();
        QCOMPARE(errors.size(), 1);
        QCOMPARE(player.totalFrames(), 10);
    }

    // Inputs the fuzzer found faults with: read, drawn and heard without harm.
    void fuzzRegressions()
    {
        const QDir folder(QStringLiteral(ORVANTA_SOURCE_DIR "/tests/swf/regressions"));
        const QStringList files = folder.entryList(QDir::Files);
        // A wrong path would give an empty list, and the loop below would pass without testing
        // anything.
        QVERIFY(!files.isEmpty());
        for (const QString& name : files) {
            QFile f(folder.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const auto movie = swf::SwfMovie::fromData(f.readAll());
            swf::SwfRenderer renderer(movie);
            // The picture is neither cleared nor compared: these files pass when reading, drawing
            // and decoding come to an end without a crash.
            QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
            QPainter p(&image);
            for (int frame : {0, movie->frameCount() / 2, movie->frameCount() - 1})
                renderer.render(p, frame, QRectF(0, 0, 160, 120));
            if (movie->hasStreamSound) {
                swf::SoundDecoder sound(movie->streamFormat);
                std::vector<int16_t> samples;
                for (const swf::Frame& fr : movie->root.frames)
                    sound.decodeStreamBlock(movie->slice(fr.soundBlock), samples);
            }
        }
    }

    void missingFile()
    {
        SwfPlayer player;
        QSignalSpy errors(&player, &SwfPlayer::errorOccurred);
        player.setMovie(m_files.filePath(QStringLiteral("no such lesson.swf")));
        // Checked without running the event loop, so the signal has to come from within
        // setMovie().
        QCOMPARE(errors.size(), 1);
        QCOMPARE(player.frameNum(), 0);
        // A movie that could not be read counts as one frame, whereas letting the movie go gives
        // 0, as emptyPathLetsTheMovieGo() expects.
        QCOMPARE(player.totalFrames(), 1);
        player.play();
        QVERIFY(!player.isPlaying());
        player.gotoFrame(10);
        QCOMPARE(player.frameNum(), 0);
    }

    // An empty path lets the movie go: nothing to play, no error.
    void emptyPathLetsTheMovieGo()
    {
        SwfPlayer player;
        player.setMovie(writeFile(QStringLiteral("moves.swf"), movesMovie()));
        QCOMPARE(player.frameRate(), 15.0);
        player.play();
        // The spies are attached after play() has started, so they record just what letting the
        // movie go causes: one frameChanged with 0.
        QSignalSpy errors(&player, &SwfPlayer::errorOccurred);
        QSignalSpy frames(&player, &SwfPlayer::frameChanged);
        player.setMovie(QString());
        QVERIFY(!player.isPlaying());
        QCOMPARE(player.totalFrames(), 0);
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames.first().first().toInt(), 0);
        player.play();
        player.gotoFrame(5);
        QVERIFY(!player.isPlaying());
        QCOMPARE(player.frameNum(), 0);
        player.grab();
        QCoreApplication::processEvents();
        QVERIFY(errors.isEmpty());
    }

    // A fault found while drawing one movie is not said of the movie loaded
    // after it, before the report came round.
    void drawingErrorStaysWithItsMovie()
    {
        BitWriter bitmap;
        bitmap.u16(1);
        bitmap.u8(5);
        // The size is an ordinary 4 by 4, so reading finds nothing wrong and the fault comes up
        // when the pixels are unpacked for drawing.
        bitmap.u16(4);
        bitmap.u16(4);
        bitmap.bytes(QByteArray(20, 'x'));   // not zlib data
        BitWriter place;
        place.u8(0x06);
        place.u16(1);
        place.u16(1);
        place.matrix(QTransform());
        const QString bad = writeFile(QStringLiteral("bad bitmap.swf"),
                                      movieWithTags(tag(20, bitmap.data()) + tag(26, place.data()) + tag(1, {}) + tag(0, {})));
        SwfPlayer player;
        player.resize(200, 150);
        QSignalSpy errors(&player, &SwfPlayer::errorOccurred);
        player.setMovie(bad);
        QVERIFY(errors.isEmpty());   // read well; the bitmap fails when drawn
        player.grab();
        player.setMovie(writeFile(QStringLiteral("moves.swf"), movesMovie()));
        // The report from the first movie would be delivered here, after the second has been
        // loaded, and has to be dropped.
        QCoreApplication::processEvents();
        QVERIFY(errors.isEmpty());
        // Drawn and left alone, it is reported.
        player.setMovie(bad);
        player.grab();
        QTRY_COMPARE(errors.size(), 1);
        QVERIFY(errors.first().first().toString().contains(QStringLiteral("bad bitmap.swf")));
    }

    void gotoFrameClamps_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("expected");
        QTest::newRow("before the start") << -10 << 0;
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("inside") << 6 << 6;
        QTest::newRow("last") << 9 << 9;
        QTest::newRow("past the end") << 19 << 9;
    }

    void gotoFrameClamps()
    {
        QFETCH(int, target);
        QFETCH(int, expected);
        SwfPlayer player;
        player.setMovie(writeFile(QStringLiteral("moves.swf"), movesMovie()));
        QSignalSpy frames(&player, &SwfPlayer::frameChanged);
        // Moving to frame 4 first makes every target a real change, including 0, so the last
        // frameChanged belongs to the jump under test.
        player.gotoFrame(4);
        player.gotoFrame(target);
        QCOMPARE(player.frameNum(), expected);
        QCOMPARE(frames.last().first().toInt(), expected);
        QVERIFY(!player.isPlaying());
    }

    void playStopAndPlayOn()
    {
        // 60 frames of a moving square: long enough not to come round.
        SwfBuilder b(QSize(200, 150), 15);
        const int square = b.solidRect(QRect(0, 0, 10, 10), Qt::red);
        b.place(1, square);
        b.showFrame();
        // At 3 pixels a frame the square ends at x = 177, still inside the 200 pixel width. The 60
        // frames last 4 seconds at 15 frames a second.
        for (int k = 1; k < 60; ++k) {
            b.move(1, QTransform::fromTranslate(k * 3, 0));
            b.showFrame();
        }
        SwfPlayer player;
        player.resize(200, 150);
        player.show();
        player.setMovie(writeFile(QStringLiteral("long.swf"), b.finish()));
        QSignalSpy frames(&player, &SwfPlayer::frameChanged);
        player.play();
        QVERIFY(player.isPlaying());
        // At least 3, not exactly 3: a busy machine may skip frames between two looks at the
        // number.
        QTRY_VERIFY(player.frameNum() >= 3);
        player.stop();
        QVERIFY(!player.isPlaying());
        const int stoppedAt = player.frameNum();
        QCOMPARE(frames.last().first().toInt(), stoppedAt);

        // Playing on starts from where it stopped.
        frames.clear();
        player.play();
        QTRY_VERIFY(!frames.isEmpty());
        // The next frame, or a few on when the machine was too busy to draw them.
        const int next = frames.first().first().toInt();
        QVERIFY2(next > stoppedAt && next <= stoppedAt + 5, qPrintable(QStringLiteral("%1 after %2").arg(next).arg(stoppedAt)));
        player.stopPlay();
        QVERIFY(!player.isPlaying());
        QCOMPARE(player.frameNum(), frames.last().first().toInt());
    }

    void movieStopsItself()
    {
        SwfPlayer player;
        player.setMovie(writeFile(QStringLiteral("actions.swf"), actionsMovie()));
        player.play();
        QTRY_VERIFY(!player.isPlaying());
        QCOMPARE(player.frameNum(), 4);
        // Jumping past the stop and playing goes on to the end, round to
        // the start and on to the stop again.
        player.gotoFrame(8);
        QSignalSpy frames(&player, &SwfPlayer::frameChanged);
        player.play();
        QTRY_VERIFY(!player.isPlaying());
        QCOMPARE(player.frameNum(), 4);
        // From 8 the way to the stop is 9, then 0 to 4. A frame from 5 to 7 would mean that the
        // movie ran past its stop.
        for (const QList<QVariant>& f : frames)
            QVERIFY2(f.first().toInt() == 9 || f.first().toInt() <= 4, qPrintable(f.first().toString()));
    }

    void drawsScaledIntoTheWidget()
    {
        // Twice the movie's size, and wider: the movie is centred with its aspect kept.
        SwfPlayer player;
        player.resize(600, 300);
        player.setMovie(writeFile(QStringLiteral("mask.swf"), maskMovie()));
        const QImage image = player.grab().toImage();
        // The scale is the smaller of 600 / 200 and 300 / 150, so 2. The movie is then 400 wide
        // with 100 left on each side, and the mask fixture's point (70, 70) lands at (240, 140).
        const int left = (600 - 400) / 2;
        QVERIFY(near(image.pixelColor(left + 140, 140), Qt::blue, 6));
        QVERIFY(near(image.pixelColor(left + 40, 40), Qt::white, 6));
        QVERIFY(near(image.pixelColor(left + 320, 40), Qt::red, 6));
        QVERIFY(near(image.pixelColor(20, 150), Qt::white, 6));  // beside the movie: its background
    }

    void playsVideoWithItsFrames()
    {
        if (!hasVideoEncoder(3))
            QSKIP("libavcodec has no Screen Video encoder");
        SwfPlayer player;
        // The widget has the movie's own size, so widget pixels and movie pixels are the same.
        player.resize(64, 48);
        player.setMovie(writeFile(QStringLiteral("video.swf"), videoMovie(3)));
        player.play();
        // Waiting for frame 12 or later keeps f - 10 below from going negative.
        QTRY_VERIFY(player.frameNum() >= 12);
        player.stop();
        const int f = player.frameNum();
        const QImage image = player.grab().toImage();
        QVERIFY(near(image.pixelColor(2 * f + 4, 24), QColor(240, 40, 40), 2));
        // Jumps back after real playback, so the decoder has to start again from an earlier key
        // frame and still put the square at the place for that frame.
        player.gotoFrame(f - 10);
        QVERIFY(near(player.grab().toImage().pixelColor(2 * (f - 10) + 4, 24), QColor(240, 40, 40), 2));
    }
};

ORVANTA_TEST_MAIN(TestSwf)
#include "tst_swf.moc"
