/*
 * Builds small SWF files in memory, so that a player's output can be checked against pictures
 * known in advance. The first half makes payloads: lossless and JPEG bitmap bodies, video and
 * audio packets from libavcodec, and action bytes. The second half wraps them into movies with
 * SwfBuilder, where a character is defined first, then placed at a depth, and showFrame closes
 * each frame. Coordinates inside raw tag bodies are in twips, 20 to a pixel, while the rectangles
 * given to shape and solidRect are in pixels. An encoder that is absent or will not open gives an
 * empty result, which the movie functions pass on and standardFixtures filters out.
 */
#include "SwfFixtures.h"

#include <QBuffer>
#include <cmath>
#include <lzma.h>
#include <zlib.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace swftest {

// Returns the tag body after the character id: format, width, height, for format 3 the palette
// size, then the zlib data. Callers put the id in front with idBody. Format 3 is palette, 4 is
// 15-bit, and other values take the 32-bit path.
QByteArray losslessBody(const QImage& source, int format, bool alpha)
{
    // Colours are stored multiplied by their alpha, so white at alpha 128 reaches the 32-bit path
    // as 128, 128, 128, 128.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width(), h = image.height();
    QByteArray raw;
    if (format == 3) {
        std::vector<QRgb> palette;
        QByteArray indices;
        // Rows are padded to a multiple of 4 bytes: a width of 5 gives (5 + 3) & ~3 = 8, so three
        // zero bytes follow each row.
        const int stride = (w + 3) & ~3;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb p = image.pixel(x, y);
                // A colour's index is the order in which it was first met. Index and count are
                // both written as one byte, so the image may hold at most 256 different colours.
                auto it = std::find(palette.begin(), palette.end(), p);
                if (it == palette.end()) {
                    palette.push_back(p);
                    it = palette.end() - 1;
                }
                indices.append(char(it - palette.begin()));
            }
            indices.append(QByteArray(stride - w, '\0'));
        }
        // The palette goes in front of the indices and is compressed together with them. Its
        // entries have three bytes, or four with alpha, and the tag type chosen by the caller has
        // to agree with that.
        for (QRgb p : palette) {
            raw.append(char(qRed(p)));
            raw.append(char(qGreen(p)));
            raw.append(char(qBlue(p)));
            if (alpha)
                raw.append(char(qAlpha(p)));
        }
        raw.append(indices);
        BitWriter head;
        head.u8(3);
        head.u16(w);
        head.u16(h);
        // The count is stored less one: a single-colour image writes 0, and 256 colours still fit
        // the byte as 255.
        head.u8(int(palette.size()) - 1);
        // compress takes the buffer's capacity in size and leaves the real length there. The
        // buffer starts at the worst case, and without the resize afterwards zero bytes would
        // trail the stream.
        uLongf size = compressBound(uLong(raw.size()));
        QByteArray z(qsizetype(size), '\0');
        compress(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(raw.constData()), uLong(raw.size()));
        z.resize(qsizetype(size));
        return head.data() + z;
    }
    if (format == 4) {
        // Two bytes a pixel, padded to 4: a width of 5 makes 10 bytes of pixels in a row of 12.
        const int stride = (w * 2 + 3) & ~3;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb p = image.pixel(x, y);
                // Keeps the top five bits of each channel, red highest, and writes the high byte
                // first. Pure green is 31 << 5 = 0x03E0, stored as 03 E0.
                const int v = ((qRed(p) >> 3) << 10) | ((qGreen(p) >> 3) << 5) | (qBlue(p) >> 3);
                raw.append(char(v >> 8));
                raw.append(char(v & 0xFF));
            }
            raw.append(QByteArray(stride - w * 2, '\0'));
        }
    } else {
        // Four bytes a pixel in the order alpha, red, green, blue. Rows are a multiple of 4 by
        // nature and need no padding.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb p = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
                // Without alpha the byte is still written, as 0xFF, so that the pixel keeps its
                // four bytes.
                raw.append(char(alpha ? qAlpha(p) : 0xFF));
                raw.append(char(qRed(p)));
                raw.append(char(qGreen(p)));
                raw.append(char(qBlue(p)));
            }
    }
    BitWriter head;
    head.u8(format);
    head.u16(w);
    head.u16(h);
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray z(qsizetype(size), '\0');
    compress(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(raw.constData()), uLong(raw.size()));
    z.resize(qsizetype(size));
    return head.data() + z;
}

// JPEG has no alpha channel, so the image is reduced to RGB32 before saving. The buffer writes
// straight into the returned array.
QByteArray jpegBytes(const QImage& image, int quality)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", quality);
    return out;
}

namespace {

// Maps the codec id of a SWF video stream to libavcodec's. Other ids give AV_CODEC_ID_NONE, which
// hasVideoEncoder reports as unavailable.
AVCodecID encoderId(int codec)
{
    switch (codec) {
    case 2: return AV_CODEC_ID_FLV1;
    case 3: return AV_CODEC_ID_FLASHSV;
    case 6: return AV_CODEC_ID_FLASHSV2;
    default: return AV_CODEC_ID_NONE;
    }
}

}  // namespace

// Only looks the encoder up. encodeVideo can still return nothing when the encoder is found but
// refuses to open.
bool hasVideoEncoder(int codec) { return encoderId(codec) != AV_CODEC_ID_NONE && avcodec_find_encoder(encoderId(codec)); }

// Encodes frames 0 to frameCount - 1, asking source for each in turn. Every picture must have the
// given size, because the scaler reads width x height pixels straight from its bits, and
// keyInterval must not be 0, as it is a divisor. In the result, keyFrames[i] belongs to frames[i].
EncodedVideo encodeVideo(int codec, QSize size, int frameCount, int keyInterval, const std::function<QImage(int)>& source)
{
    EncodedVideo out;
    const AVCodec* encoder = avcodec_find_encoder(encoderId(codec));
    if (!encoder)
        return out;
    AVCodecContext* c = avcodec_alloc_context3(encoder);
    c->width = size.width();
    c->height = size.height();
    // One tick is one frame, so the frame index below can serve as the timestamp: frame 15 is at
    // one second.
    c->time_base = AVRational{1, 15};
    c->framerate = AVRational{15, 1};
    c->gop_size = keyInterval;
    // Without B-frames the packets come out in display order, and packet i belongs to source
    // picture i. videoMovie numbers its tags by that.
    c->max_b_frames = 0;
    // libavcodec refuses to open an encoder it marks as experimental unless this is set.
    c->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
    const bool yuv = codec == 2;
    // The H.263 encoder works on planar YUV, the two screen codecs on packed BGR.
    c->pix_fmt = yuv ? AV_PIX_FMT_YUV420P : AV_PIX_FMT_BGR24;
    if (yuv) {
        // A high bit rate and a narrow range of low quantisers keep the lossy picture close to the
        // source, so that pixels can be compared with a small tolerance.
        c->bit_rate = 2000000;
        c->qmin = 2;
        c->qmax = 4;
    }
    if (codec == 3 || codec == 6) {
        c->flags |= 0;
    }
    if (avcodec_open2(c, encoder, nullptr) < 0) {
        avcodec_free_context(&c);
        return out;
    }
    AVFrame* frame = av_frame_alloc();
    frame->format = c->pix_fmt;
    frame->width = c->width;
    frame->height = c->height;
    av_frame_get_buffer(frame, 0);
    AVPacket* packet = av_packet_alloc();
    // Source and target have the same size, so the scaler only converts the pixel format. BGRA is
    // the byte order of a QImage ARGB32 pixel in memory on little-endian machines.
    SwsContext* sws = sws_getContext(c->width, c->height, AV_PIX_FMT_BGRA, c->width, c->height, c->pix_fmt, SWS_POINT,
                                     nullptr, nullptr, nullptr);
    // Takes every packet that is ready. The loop ends when the encoder wants more input or is
    // drained. The bytes are copied before the unref, which gives the packet's buffer back.
    auto collect = [&] {
        while (avcodec_receive_packet(c, packet) == 0) {
            out.frames.emplace_back(reinterpret_cast<const char*>(packet->data), packet->size);
            out.keyFrames.push_back(packet->flags & AV_PKT_FLAG_KEY);
            av_packet_unref(packet);
        }
    };
    for (int i = 0; i < frameCount; ++i) {
        const QImage image = source(i).convertToFormat(QImage::Format_ARGB32);
        // The encoder may still hold a reference to the previous picture's buffer; this gives the
        // frame a buffer of its own before it is overwritten.
        av_frame_make_writable(frame);
        const uint8_t* src[4] = {image.constBits(), nullptr, nullptr, nullptr};
        const int srcStride[4] = {int(image.bytesPerLine()), 0, 0, 0};
        sws_scale(sws, src, srcStride, 0, c->height, frame->data, frame->linesize);
        frame->pts = i;
        // Forces a key frame at each multiple of keyInterval and leaves the other types to the
        // encoder. With an interval of 10 and 30 frames, frames 0, 10 and 20 are forced.
        frame->pict_type = (i % keyInterval == 0) ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
        frame->key_frame = (i % keyInterval == 0);
        if (avcodec_send_frame(c, frame) < 0)
            break;
        collect();
    }
    // A null frame starts draining: packets the encoder has held back come out in the collect that
    // follows.
    avcodec_send_frame(c, nullptr);
    collect();
    sws_freeContext(sws);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&c);
    return out;
}

// Encodes mono 16-bit samples, as MP3 for compression 2 and as SWF ADPCM for any other value. Each
// packet stands for samplesPerPacket samples, a number the encoder sets.
EncodedSound encodeSound(int compression, int rate, const std::vector<int16_t>& samples)
{
    EncodedSound out;
    const AVCodec* encoder = compression == 2 ? avcodec_find_encoder_by_name("libmp3lame")
                                              : avcodec_find_encoder(AV_CODEC_ID_ADPCM_SWF);
    if (!encoder)
        return out;
    AVCodecContext* c = avcodec_alloc_context3(encoder);
    c->sample_rate = rate;
    av_channel_layout_default(&c->ch_layout, 1);
    // The MP3 encoder is given planar samples, the ADPCM one packed samples. With one channel both
    // lie in data[0] in the same way, so one copy loop serves both.
    c->sample_fmt = compression == 2 ? AV_SAMPLE_FMT_S16P : AV_SAMPLE_FMT_S16;
    c->bit_rate = 32000;
    if (avcodec_open2(c, encoder, nullptr) < 0) {
        avcodec_free_context(&c);
        return out;
    }
    // The frame size is known only once the encoder is open, so this and the frame's buffer have
    // to come after avcodec_open2.
    out.samplesPerPacket = c->frame_size;
    AVFrame* frame = av_frame_alloc();
    frame->format = c->sample_fmt;
    frame->nb_samples = c->frame_size;
    av_channel_layout_copy(&frame->ch_layout, &c->ch_layout);
    frame->sample_rate = rate;
    av_frame_get_buffer(frame, 0);
    AVPacket* packet = av_packet_alloc();
    auto collect = [&] {
        while (avcodec_receive_packet(c, packet) == 0) {
            out.packets.emplace_back(reinterpret_cast<const char*>(packet->data), packet->size);
            av_packet_unref(packet);
        }
    };
    // The last frame is filled up with silence. With a frame size of 4096, 14700 samples take four
    // frames, and the fourth ends in 16384 - 14700 = 1684 zeros.
    for (size_t at = 0; at < samples.size(); at += size_t(c->frame_size)) {
        av_frame_make_writable(frame);
        auto* dst = reinterpret_cast<int16_t*>(frame->data[0]);
        for (int i = 0; i < c->frame_size; ++i)
            dst[i] = at + size_t(i) < samples.size() ? samples[at + size_t(i)] : 0;
        frame->pts = qint64(at);
        if (avcodec_send_frame(c, frame) < 0)
            break;
        collect();
    }
    // Drains the encoder, since packets can lag behind the frames sent to it.
    avcodec_send_frame(c, nullptr);
    collect();
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&c);
    return out;
}

// A bare action, without the zero byte that ends an action list. spriteMovie appends that byte
// itself when it writes a raw DoAction tag.
QByteArray actionStop() { return QByteArray(1, '\x07'); }
QByteArray actionPlay() { return QByteArray(1, '\x06'); }
// Action codes from 0x80 up carry a 16-bit length after the code, here 2 for the frame number.
// Codes below that, such as stop and play, are one byte alone.
QByteArray actionGotoFrame(int frame)
{
    BitWriter w;
    w.u8(0x81);
    w.u16(2);
    w.u16(frame);
    return w.data();
}

}  // namespace swftest

// ---------------------------------------------------------------- fixtures

namespace swftest {

namespace {

// The stage in pixels. textMovie and maskMovie repeat 200 x 150 as literals, so they must change
// along with it.
const QSize FixtureSize(200, 150);

QTransform at(double x, double y) { return QTransform::fromTranslate(x, y); }

// Puts the character id in front of a body. The payload functions leave it out because the id is
// only known once the builder hands it out.
QByteArray idBody(int id, const QByteArray& rest)
{
    BitWriter w;
    w.u16(id);
    w.bytes(rest);
    return w.data();
}

QImage filled(QSize size, const QColor& c)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(c);
    return img;
}

// Splits a JPEG file into its tables (quantisation and Huffman segments,
// between SOI and EOI) and the image without them, as DefineBits keeps them.
std::pair<QByteArray, QByteArray> splitJpeg(const QByteArray& jpeg)
{
    // Both halves begin with a start-of-image marker, so that each is a JPEG stream by itself. The
    // explicit sizes keep the literals at exactly two bytes.
    QByteArray tables("\xFF\xD8", 2), image("\xFF\xD8", 2);
    int pos = 2;
    while (pos + 4 <= jpeg.size()) {
        const uchar marker = uchar(jpeg[pos + 1]);
        // The segment's big-endian length counts its own two bytes but not the two of the marker,
        // hence length + 2 below. A length of 67 means a segment of 69 bytes.
        const int length = (uchar(jpeg[pos + 2]) << 8) | uchar(jpeg[pos + 3]);
        if (marker == 0xDA) {  // start of scan: the rest is image data
            // Entropy-coded data has no segment lengths to step by, so everything from here on,
            // the end-of-image marker included, goes to the image in one piece.
            image.append(jpeg.mid(pos));
            break;
        }
        const QByteArray segment = jpeg.mid(pos, length + 2);
        if (marker == 0xDB || marker == 0xC4)
            tables.append(segment);
        else
            image.append(segment);
        pos += length + 2;
    }
    tables.append("\xFF\xD9", 2);
    return {tables, image};
}

}  // namespace

// White; a red rectangle (10,10 40x30, DefineShape); a linear gradient blue
// to yellow (60,10 60x30, DefineShape2); a radial gradient black centre to
// white (130,10 60x60, DefineShape3); a green square outlined 4 px black
// (10,60 40x40, DefineShape4); a half-transparent magenta square filled from
// its left side (60,60 40x40, DefineShape3).
QByteArray shapesMovie()
{
    SwfBuilder b(FixtureSize, 15);
    b.background(Qt::white);
    const int red = b.shape(1, QRect(10, 10, 40, 30), solidFill(Qt::red, 1));
    // The gradient helpers take their rectangle in twips, while shape takes the same one in
    // pixels. The version at the end of each fill repeats the shape's version, since the layout of
    // colours depends on it.
    const QRect g(60 * 20, 10 * 20, 60 * 20, 30 * 20);
    const int lin = b.shape(2, QRect(60, 10, 60, 30), linearFill(g, Qt::blue, Qt::yellow, 2));
    const QRect r(130 * 20, 10 * 20, 60 * 20, 60 * 20);
    const int rad = b.shape(3, QRect(130, 10, 60, 60), radialFill(r, Qt::black, Qt::white, 3));
    // The line style of DefineShape4: width in twips (80 for 4 px), a word of flags, then the
    // colour with alpha.
    BitWriter line;
    line.u16(4 * 20);
    line.u16(0);  // round caps and joins, no fill
    line.rgba(Qt::black);
    const int green = b.shape(4, QRect(10, 60, 40, 40), solidFill(Qt::green, 4), line.data());
    const int magenta = b.shape(3, QRect(60, 60, 40, 40), solidFill(QColor(255, 0, 255, 128), 3), {}, true);
    b.place(1, red);
    b.place(2, lin);
    b.place(3, rad);
    b.place(4, green);
    b.place(5, magenta);
    b.showFrame();
    return b.finish();
}

// Black; 20 x 20 bitmaps in a row of 5 at y 10 and a row of 4 at y 50, each
// filling a shape of its size: lossless 8-bit palette red, 15-bit green,
// 24-bit blue, lossless2 palette half-transparent white, lossless2 32-bit
// half-transparent white; JPEG2 yellow, JPEG2 holding a PNG cyan, JPEG3
// with alpha 0 in its left half (orange right half), DefineBits with shared
// tables magenta. Columns at x 10, 50, 90, 130, 170.
QByteArray bitmapsMovie()
{
    SwfBuilder b(FixtureSize, 15);
    b.background(Qt::black);
    const QSize s(20, 20);
    int depth = 1;
    // Draws a bitmap through a shape at the same place, with the fill's origin in twips. The depth
    // grows with each call, so no bitmap replaces an earlier one.
    auto show = [&](int bitmapId, int x, int y) {
        const int shape = b.shape(1, QRect(x, y, 20, 20), bitmapFill(bitmapId, QPoint(x * 20, y * 20)));
        b.place(depth++, shape);
    };
    // The alpha flag picks the tag as well as the pixel layout, and the two must agree. A width of
    // 20 needs no row padding in any of the formats: rows are 20, 40 or 80 bytes.
    auto lossless = [&](const QImage& img, int format, bool alpha, int x, int y) {
        const int id = b.nextId();
        b.add(alpha ? DefineBitsLossless2 : DefineBitsLossless, idBody(id, losslessBody(img, format, alpha)));
        show(id, x, y);
    };
    lossless(filled(s, Qt::red), 3, false, 10, 10);
    lossless(filled(s, Qt::green), 4, false, 50, 10);
    lossless(filled(s, Qt::blue), 5, false, 90, 10);
    lossless(filled(s, QColor(255, 255, 255, 128)), 3, true, 130, 10);
    lossless(filled(s, QColor(255, 255, 255, 128)), 5, true, 170, 10);

    int id = b.nextId();
    b.add(DefineBitsJpeg2, idBody(id, jpegBytes(filled(s, Qt::yellow))));
    show(id, 10, 50);

    QByteArray png;
    {
        // The block ends the buffer's life before png is put into the tag.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        filled(s, Qt::cyan).save(&buffer, "PNG");
    }
    id = b.nextId();
    b.add(DefineBitsJpeg2, idBody(id, png));
    show(id, 50, 50);

    {
        const QByteArray jpeg = jpegBytes(filled(s, QColor(255, 128, 0)));
        // One alpha byte per pixel, row by row, 400 in all. It is compressed separately from the
        // JPEG data, which has no alpha of its own.
        QByteArray alpha;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                alpha.append(char(x < 10 ? 0 : 255));
        uLongf size = compressBound(uLong(alpha.size()));
        QByteArray z(qsizetype(size), '\0');
        compress(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(alpha.constData()), uLong(alpha.size()));
        z.resize(qsizetype(size));
        BitWriter w;
        // The JPEG's length tells the reader where the compressed alpha begins, as the two follow
        // each other without a marker.
        w.u32(quint32(jpeg.size()));
        w.bytes(jpeg);
        w.bytes(z);
        id = b.nextId();
        b.add(DefineBitsJpeg3, idBody(id, w.data()));
        show(id, 90, 50);
    }
    {
        const auto [tables, image] = splitJpeg(jpegBytes(filled(s, Qt::magenta)));
        // DefineBits data lacks its quantisation and Huffman tables, so the shared tables are
        // written before it.
        b.add(JpegTables, tables);
        id = b.nextId();
        b.add(DefineBits, idBody(id, image));
        show(id, 130, 50);
    }
    b.showFrame();
    return b.finish();
}

// White; a font with one glyph, a square filling the em's lower-left 80 %
// above the baseline, drawn blue by DefineText at baseline (20, 60), 40 px
// high: the square covers 20..52 x 28..60. A red device-font text "学习"
// (DefineEditText) in 100..190 x 20..80, 40 px high.
QByteArray textMovie()
{
    SwfBuilder b(FixtureSize, 15);
    b.background(Qt::white);
    const int font = b.nextId();
    {
        BitWriter glyph;
        // The em is 1024 units and y grows downwards, so 819 units up from the baseline is 80 %.
        // At 40 px that is 819 / 1024 * 40, about 32 px, which gives the 20..52 x 28..60 above.
        glyph.bytes(rectRecords(QRect(0, -819, 819, 819), false, false));
        BitWriter w;
        w.u16(font);
        // With no flags set, offsets are 16 bits wide and character codes 8 bits. The two offsets
        // and the single code byte below depend on that.
        w.u8(0);  // flags
        w.u8(0);  // language
        w.u8(1);
        w.bytes("F");
        w.u16(1);  // glyphs
        w.u16(4);  // offset of glyph 0 from the table's start
        // Both offsets count from the start of the offset table, which is itself 4 bytes long: two
        // 16-bit entries. The codes follow directly after the glyph.
        w.u16(4 + int(glyph.data().size()));  // code table offset
        w.bytes(glyph.data());
        w.u8('A');
        b.add(DefineFont2, w.data());
    }
    const int text = b.nextId();
    {
        BitWriter w;
        w.u16(text);
        w.rect(QRect(0, 0, 200 * 20, 150 * 20));
        w.matrix(QTransform());
        w.u8(1);  // glyph bits
        w.u8(12); // advance bits
        // A text record with font, colour, y offset and x offset all present. The values below
        // must follow in the format's fixed order: font, colour, x, y, then height.
        w.u8(0x80 | 0x08 | 0x04 | 0x02 | 0x01);
        w.u16(font);
        w.rgb(Qt::blue);
        w.u16(20 * 20);
        w.u16(60 * 20);
        w.u16(40 * 20);
        w.u8(1);
        w.ub(1, 0);
        // The advance of 900 twips (45 px) fits 12 signed bits, which reach 2047. The widths
        // declared above must match those used here.
        w.sb(12, 900);
        // Index and advance take 13 bits; the zero byte that ends the records has to start on a
        // byte boundary.
        w.align();
        w.u8(0);
        b.add(DefineText, w.data());
    }
    const int edit = b.nextId();
    {
        BitWriter w;
        w.u16(edit);
        w.rect(QRect(100 * 20, 20 * 20, 90 * 20, 60 * 20));
        // The flags announce which optional fields follow, so font, height, colour and text have
        // to be written exactly as promised here. The second flag byte does not ask for the font's
        // outlines, which leaves the text to a device font.
        w.u8(0x80 | 0x08 | 0x04 | 0x01);  // text, read-only, colour, font
        w.u8(0);
        w.u16(font);
        w.u16(40 * 20);
        w.rgba(Qt::red);
        w.string("");
        w.string(QStringLiteral("学习").toUtf8());
        b.add(DefineEditText, w.data());
    }
    b.place(1, text);
    b.place(2, edit);
    b.showFrame();
    return b.finish();
}

// White; a sprite of two frames (red square, then green square, at 10,10
// 30 x 30) placed at frame 0 and left to run: root frame k shows red when k
// is even. A second sprite (blue, then black square at 100,10) stops on its
// second frame: black from root frame 1 on. Root has 6 frames.
QByteArray spriteMovie()
{
    SwfBuilder b(FixtureSize, 15);
    b.background(Qt::white);
    const int red = b.solidRect(QRect(10, 10, 30, 30), Qt::red);
    const int green = b.solidRect(QRect(10, 10, 30, 30), Qt::green);
    const int blue = b.solidRect(QRect(100, 10, 30, 30), Qt::blue);
    const int black = b.solidRect(QRect(100, 10, 30, 30), Qt::black);
    // Writes a sprite as a tag of its own: id, frame count, then a nested list of tags closed by
    // End. Its depth 1 belongs to the sprite's own display list and does not clash with the
    // root's.
    auto sprite = [&](int first, int second, bool stopAtSecond) {
        const int id = b.nextId();
        BitWriter w;
        w.u16(id);
        w.u16(2);
        BitWriter place1;
        place1.u8(0x02 | 0x04);
        place1.u16(1);
        place1.u16(first);
        place1.matrix(QTransform());
        w.bytes(tag(PlaceObject2, place1.data()));
        w.bytes(tag(ShowFrame, {}));
        BitWriter place2;
        // Flags move and has-character: the character at depth 1 is replaced and keeps the matrix
        // it was placed with.
        place2.u8(0x01 | 0x02);
        place2.u16(1);
        place2.u16(second);
        w.bytes(tag(PlaceObject2, place2.data()));
        // The action has to stand before the second ShowFrame to belong to the second frame. Raw
        // tag data needs the ending zero byte written by hand.
        if (stopAtSecond)
            w.bytes(tag(DoAction, actionStop() + QByteArray(1, '\0')));
        w.bytes(tag(ShowFrame, {}));
        w.bytes(tag(End, {}));
        b.add(DefineSprite, w.data());
        return id;
    };
    const int loop = sprite(red, green, false);
    const int once = sprite(blue, black, true);
    b.place(1, loop);
    b.place(2, once);
    for (int i = 0; i < 6; ++i)
        b.showFrame();
    return b.finish();
}

// White; a mask square 50,50 40 x 40 (depth 1, clipping to depth 2) over a
// blue rectangle covering the movie (depth 2): only the square is blue. A
// red square 150,10 20 x 20 at depth 3 is not masked.
QByteArray maskMovie()
{
    SwfBuilder b(FixtureSize, 15);
    b.background(Qt::white);
    const int mask = b.solidRect(QRect(50, 50, 40, 40), Qt::black);
    const int blue = b.solidRect(QRect(0, 0, 200, 150), Qt::blue);
    const int red = b.solidRect(QRect(150, 10, 20, 20), Qt::red);
    // The last argument is the clip depth: a character placed with one is not drawn itself but
    // limits the depths above its own, up to and including 2.
    b.place(1, mask, {}, 2);
    b.place(2, blue);
    b.place(3, red);
    b.showFrame();
    return b.finish();
}

// White, 10 frames; a red 20 x 20 square starts at 0,0 and moves 10 px
// right each frame (x = 10 k); removed at frame 5; a green one is placed at
// 100,100 at frame 7.
QByteArray movesMovie()
{
    SwfBuilder b(FixtureSize, 15);
    b.background(Qt::white);
    const int red = b.solidRect(QRect(0, 0, 20, 20), Qt::red);
    const int green = b.solidRect(QRect(0, 0, 20, 20), Qt::green);
    b.place(1, red);
    b.showFrame();
    // Frame 0 is finished above, so the loop starts at 1. The matrix replaces the earlier one and
    // is no step from it: the red square is defined at the origin, and at(10 * k, 0) is its
    // position in frame k. Frames 5 and 6 are empty.
    for (int k = 1; k < 10; ++k) {
        if (k < 5)
            b.move(1, at(10 * k, 0));
        if (k == 5)
            b.remove(1);
        if (k == 7)
            b.place(2, green, at(100, 100));
        b.showFrame();
    }
    return b.finish();
}

// White, 10 frames; frame k shows a square at 10 k, 10 of grey level 20 k;
// frame 4 stops the movie; frame 6 is labelled "six".
QByteArray actionsMovie()
{
    SwfBuilder b(FixtureSize, 15);
    b.background(Qt::white);
    for (int k = 0; k < 10; ++k) {
        // Each square is defined at its own position, so swapping the character at depth 1 moves
        // it without a new matrix. Frame 9 shows grey 180 at x 90.
        const int id = b.solidRect(QRect(10 * k, 10, 10, 10), QColor(20 * k, 20 * k, 20 * k));
        if (k == 0)
            b.place(1, id);
        else {
            BitWriter w;
            w.u8(0x01 | 0x02);
            w.u16(1);
            w.u16(id);
            b.add(PlaceObject2, w.data());
        }
        // Playback halts with frame 4 on show; the later frames are reached only by a seek, a
        // go-to or a renewed play.
        if (k == 4)
            b.actions(actionStop());
        if (k == 6)
            b.add(FrameLabel, QByteArray("six", 4));
        b.showFrame();
    }
    return b.finish();
}

// The source pictures of videoMovie, so a test can compare a decoded frame with the exact input.
// The square is clipped at the right edge: in frame 29 it starts at x 58 and shows 6 of its 8
// columns.
QImage videoSourceFrame(int frame)
{
    QImage img(64, 48, QImage::Format_ARGB32);
    img.fill(QColor(128, 128, 128));
    for (int y = 20; y < 28; ++y)
        for (int x = 2 * frame; x < 2 * frame + 8 && x < 64; ++x)
            img.setPixelColor(x, y, QColor(240, 40, 40));
    return img;
}

QByteArray videoMovie(int codec, bool leadingByte)
{
    const EncodedVideo video = encodeVideo(codec, QSize(64, 48), 30, 10, videoSourceFrame);
    if (video.frames.empty())
        return {};
    SwfBuilder b(QSize(64, 48), 15, 10);
    b.background(Qt::white);
    const int id = b.nextId();
    BitWriter head;
    head.u16(id);
    head.u16(int(video.frames.size()));
    head.u16(64);
    head.u16(48);
    head.u8(0);
    head.u8(codec);
    b.add(DefineVideoStream, head.data());
    // The frame's data is written ahead of the place or move that shows it. The ratio given there
    // picks the video frame to display, so it has to run along with the frame number.
    for (size_t i = 0; i < video.frames.size(); ++i) {
        BitWriter w;
        w.u16(id);
        w.u16(int(i));
        if (leadingByte)
            w.u8(video.keyFrames[i] ? 0x13 : 0x23);  // frame kind and codec, as in the video file format
        w.bytes(video.frames[i]);
        b.add(VideoFrame, w.data());
        if (i == 0)
            b.place(1, id, {}, 0, 0);
        else
            b.move(1, {}, int(i));
        b.showFrame();
    }
    return b.finish();
}

QByteArray soundMovie(int compression)
{
    const int rate = 11025, fps = 15, frames = 20;
    // 11025 / 15 is exactly 735 samples a frame, 14700 in all. Another rate or frame rate could
    // leave a remainder and let sound and picture drift apart.
    const int perFrame = rate / fps;
    std::vector<int16_t> samples(size_t(perFrame) * frames);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(8000 * std::sin(2 * M_PI * 440 * double(i) / rate));
    SwfBuilder b(FixtureSize, fps);
    b.background(Qt::white);
    BitWriter head;
    head.u8((1 << 2) | 2);  // playback: 11 kHz, 16 bit, mono
    // These four fields describe the stream's own format in 4 + 2 + 1 + 1 = 8 bits, so the next
    // 16-bit value starts on a byte boundary.
    head.ub(4, quint32(compression));
    head.ub(2, 1);
    head.ub(1, 1);
    head.ub(1, 0);
    head.u16(perFrame);
    // Only MP3 streams have this extra field, the number of samples to skip at the start.
    if (compression == 2)
        head.u16(0);
    b.add(SoundStreamHead2, head.data());
    const int shape = b.solidRect(QRect(10, 10, 20, 20), Qt::red);
    b.place(1, shape);
    EncodedSound encoded;
    if (compression != 0) {
        encoded = encodeSound(compression == 1 ? 1 : 2, rate, samples);
        if (encoded.packets.empty())
            return {};
    }
    size_t packet = 0;
    qint64 written = 0;
    for (int f = 0; f < frames; ++f) {
        BitWriter block;
        if (compression == 0) {
            for (int i = 0; i < perFrame; ++i)
                block.u16(samples[size_t(f * perFrame + i)]);
        } else {
            // Whole packets until the stream has caught up with the frame.
            QByteArray data;
            int count = 0;
            // Packets do not line up with movie frames. With packets of 576 samples, frame 0 needs
            // 735 and takes two (1152), frame 1 needs 1470 and takes one more (1728). Packets past
            // the last frame's 14700 samples are not written.
            while (packet < encoded.packets.size() && written < qint64(f + 1) * perFrame) {
                data.append(encoded.packets[packet++]);
                written += encoded.samplesPerPacket;
                count += encoded.samplesPerPacket;
            }
            // An MP3 block starts with its sample count and a seek offset. The block is therefore
            // never empty, even in a frame that takes no packet.
            if (compression == 2) {
                block.u16(count);
                block.u16(0);
            }
            block.bytes(data);
        }
        // A long ADPCM packet covers several movie frames; those that need no new one get no sound
        // tag at all.
        if (!block.data().isEmpty())
            b.add(SoundStreamBlock, block.data());
        b.showFrame();
    }
    return b.finish();
}

// The set depends on the encoders at hand: sounds and videos that could not be encoded are left
// out at the end, so look a movie up by name and not by position. The two compressed entries hold
// the shapes movie again and must look the same as it.
std::vector<std::pair<QString, QByteArray>> standardFixtures()
{
    std::vector<std::pair<QString, QByteArray>> all{
        {QStringLiteral("shapes"), shapesMovie()},   {QStringLiteral("bitmaps"), bitmapsMovie()},
        {QStringLiteral("text"), textMovie()},       {QStringLiteral("sprite"), spriteMovie()},
        {QStringLiteral("mask"), maskMovie()},       {QStringLiteral("moves"), movesMovie()},
        {QStringLiteral("actions"), actionsMovie()},
    };
    for (int codec : {2, 3, 6})
        all.push_back({QStringLiteral("video%1").arg(codec), videoMovie(codec)});
    for (int compression : {0, 1, 2})
        all.push_back({QStringLiteral("sound%1").arg(compression), soundMovie(compression)});
    all.push_back({QStringLiteral("shapes-zlib"), compressed(shapesMovie(), 'C')});
    all.push_back({QStringLiteral("shapes-lzma"), compressed(shapesMovie(), 'Z')});
    std::erase_if(all, [](const auto& f) { return f.second.isEmpty(); });
    return all;
}

}  // namespace swftest
