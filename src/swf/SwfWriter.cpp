/*
 * Turns drawing primitives, fills, sound headers and screen images into the bytes of an SWF movie.
 * Everything goes through BitWriter, which gathers bits into bytes and pads to a byte boundary
 * before byte-sized values. The free functions return tag bodies or style bytes, tag() puts the
 * header before a body, and SwfBuilder strings the finished tags together in the order they are
 * added. finish() then writes the header around them and hands the result to compressed() unless a
 * plain movie is wanted. ScreenVideoEncoder stands apart: it remembers the last image between
 * calls, so its packets must reach the movie in the order they were encoded.
 */
#include "swf/SwfWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <lzma.h>
#include <zlib.h>

namespace swf {

// Writes the lowest bits of value, highest first, so ub(3, 5) adds 1, 0, 1. Between calls
// m_bitCount stays at 0 to 7, and m_bits holds just those waiting bits. With bits 0 nothing is
// written, which matrix() relies on.
void BitWriter::ub(int bits, quint32 value)
{
    for (int i = bits - 1; i >= 0; --i) {
        m_bits = (m_bits << 1) | ((value >> i) & 1);
        if (++m_bitCount == 8) {
            m_data.append(char(m_bits & 0xFF));
            m_bits = 0;
            m_bitCount = 0;
        }
    }
}

// Cuts the two's complement form to the field: sb(5, -3) writes 29, or 11101. Width 32 has its own
// mask because shifting a 32-bit value by 32 is undefined.
void BitWriter::sb(int bits, qint32 value) { ub(bits, quint32(value) & (bits >= 32 ? 0xFFFFFFFFu : ((1u << bits) - 1))); }

// The padding zeros go through ub(), which completes the byte and resets the count. On a byte
// boundary nothing is added.
void BitWriter::align()
{
    if (m_bitCount > 0)
        ub(8 - m_bitCount, 0);
}

// Aligns first, so a byte never lands among waiting bits. Bits before it must therefore already
// add up to whole bytes, or zeros are put between.
void BitWriter::u8(int v)
{
    align();
    m_data.append(char(v & 0xFF));
}
// Low byte first: 0x1234 becomes 34 12. u8() masks each part, so higher bits are dropped silently.
void BitWriter::u16(int v)
{
    u8(v);
    u8(v >> 8);
}
void BitWriter::u32(quint32 v)
{
    u16(int(v & 0xFFFF));
    u16(int(v >> 16));
}
void BitWriter::bytes(const QByteArray& b)
{
    align();
    m_data.append(b);
}
// The closing zero ends the string for a reader, so s must not contain a zero byte itself.
void BitWriter::string(const QByteArray& s)
{
    bytes(s);
    u8(0);
}

// Grows n until -(2^(n-1)) <= v < 2^(n-1) and keeps the largest n. 200 needs 9 bits because the
// sign takes one, while -128 fits in 8. Zero needs 1, and the search stops at 32.
int BitWriter::bitsFor(std::initializer_list<qint64> values)
{
    int bits = 1;
    for (qint64 v : values) {
        int n = 1;
        while (n < 32 && (v < -(qint64(1) << (n - 1)) || v >= (qint64(1) << (n - 1))))
            ++n;
        bits = std::max(bits, n);
    }
    return bits;
}

void BitWriter::rect(const QRect& t)
{
    align();
    // The far edges are left + width and top + height, since QRect's own right() and bottom() lie
    // one less. A rectangle of 2000 by 1000 twips at the origin needs 12 bits a value, so 5 + 4 *
    // 12 = 53 bits, padded to 7 bytes.
    const int x0 = t.left(), x1 = t.left() + t.width(), y0 = t.top(), y1 = t.top() + t.height();
    const int n = bitsFor({x0, x1, y0, y1});
    ub(5, quint32(n));
    sb(n, x0);
    sb(n, x1);
    sb(n, y0);
    sb(n, y1);
    align();
}

void BitWriter::matrix(const QTransform& m)
{
    align();
    // Scale and rotation are each announced by one bit and left out when they change nothing. An
    // identity matrix is thus two zero bits and a zero width, one byte in all.
    const bool scale = m.m11() != 1 || m.m22() != 1;
    ub(1, scale);
    if (scale) {
        // 16.16 fixed point: a scale of 1.5 becomes 98304, which needs 18 signed bits.
        const qint32 sx = qint32(std::lround(m.m11() * 65536)), sy = qint32(std::lround(m.m22() * 65536));
        const int n = bitsFor({sx, sy});
        ub(5, quint32(n));
        sb(n, sx);
        sb(n, sy);
    }
    const bool rotate = m.m12() != 0 || m.m21() != 0;
    ub(1, rotate);
    if (rotate) {
        // m12 goes first: it is the part of x that is added to y, which the format stores ahead of
        // the part of y added to x.
        const qint32 r0 = qint32(std::lround(m.m12() * 65536)), r1 = qint32(std::lround(m.m21() * 65536));
        const int n = bitsFor({r0, r1});
        ub(5, quint32(n));
        sb(n, r0);
        sb(n, r1);
    }
    const qint32 tx = qint32(std::lround(m.dx())), ty = qint32(std::lround(m.dy()));
    // The translation has no flag of its own, so its width is written in any case. Width 0 stands
    // for no movement, and the two sb() calls then add no bits.
    const int n = (tx == 0 && ty == 0) ? 0 : bitsFor({tx, ty});
    ub(5, quint32(n));
    sb(n, tx);
    sb(n, ty);
    align();
}

void BitWriter::rgb(const QColor& c)
{
    u8(c.red());
    u8(c.green());
    u8(c.blue());
}
void BitWriter::rgba(const QColor& c)
{
    rgb(c);
    u8(c.alpha());
}

// Works on a copy, so the writer keeps its waiting bits and can be written to afterwards.
QByteArray BitWriter::data() const
{
    QByteArray d = m_data;
    // Waiting bits move to the top of the last byte: 101 becomes 0xA0.
    if (m_bitCount > 0)
        d.append(char((m_bits << (8 - m_bitCount)) & 0xFF));
    return d;
}

// The code sits above a six-bit length. ShowFrame without a body is 1 << 6, written as 40 00. The
// length 0x3F is the mark for a 32-bit length that follows, so a body of exactly 63 bytes already
// takes the long form.
QByteArray tag(int code, const QByteArray& body, bool longForm)
{
    BitWriter w;
    if (body.size() < 0x3F && !longForm) {
        w.u16((code << 6) | int(body.size()));
    } else {
        w.u16((code << 6) | 0x3F);
        w.u32(quint32(body.size()));
    }
    w.bytes(body);
    return w.data();
}

namespace {

// Shape versions below 3 have no alpha byte. A fill made for another version than the shape it
// goes into shifts everything read after it.
void color(BitWriter& w, const QColor& c, int version)
{
    if (version >= 3)
        w.rgba(c);
    else
        w.rgb(c);
}

QTransform gradientMatrix(const QRect& t)
{
    // The gradient square (-16384..16384) onto the rectangle.
    return QTransform(t.width() / 32768.0, 0, 0, t.height() / 32768.0, t.center().x(), t.center().y());
}

// Two stops, a at ratio 0 and b at 255. For a radial fill ratio 0 is the centre, so a is the inner
// colour.
QByteArray gradientFill(int type, const QRect& t, const QColor& a, const QColor& b, int version)
{
    BitWriter w;
    w.u8(type);
    w.matrix(gradientMatrix(t));
    // Spread mode, interpolation mode and stop count share one byte, here 0x02. The three widths
    // must add up to 8, or the u8() after them would insert padding.
    w.ub(2, 0);
    w.ub(2, 0);
    w.ub(4, 2);
    w.u8(0);
    color(w, a, version);
    w.u8(255);
    color(w, b, version);
    return w.data();
}

}  // namespace

QByteArray solidFill(const QColor& c, int version)
{
    BitWriter w;
    w.u8(0);
    color(w, c, version);
    return w.data();
}

QByteArray linearFill(const QRect& t, const QColor& from, const QColor& to, int version)
{
    return gradientFill(0x10, t, from, to, version);
}

QByteArray radialFill(const QRect& t, const QColor& inner, const QColor& outer, int version)
{
    return gradientFill(0x12, t, inner, outer, version);
}

QByteArray bitmapFill(int bitmapId, const QPoint& topLeft, bool clipped)
{
    BitWriter w;
    w.u8(clipped ? 0x41 : 0x40);
    w.u16(bitmapId);
    // The scale of 20 makes one bitmap pixel cover 20 twips, which is one movie pixel.
    w.matrix(QTransform(20, 0, 0, 20, topLeft.x(), topLeft.y()));
    return w.data();
}

// Walks the outline right, down, left and up. As y grows downwards, the inside lies to the right
// of that path, the side fill 1 paints; fillOnLeft selects fill 0 instead.
QByteArray rectRecords(const QRect& t, bool fillOnLeft, bool outlined)
{
    BitWriter w;
    w.ub(4, 1);  // fill bits
    w.ub(4, outlined ? 1 : 0);
    // style change: move to top left, fill (and line) style 1
    w.ub(1, 0);
    w.ub(1, 0);                      // new styles
    w.ub(1, outlined ? 1 : 0);       // line style
    w.ub(1, fillOnLeft ? 0 : 1);     // fill 1
    w.ub(1, fillOnLeft ? 1 : 0);     // fill 0
    w.ub(1, 1);                      // move to
    const int n = BitWriter::bitsFor({t.left(), t.top()});
    w.ub(5, quint32(n));
    w.sb(n, t.left());
    w.sb(n, t.top());
    // The style indexes follow the move in the widths declared at the start, one bit each. The
    // line index may only be present if its flag was set above.
    w.ub(1, 1);
    if (outlined)
        w.ub(1, 1);
    // The width is stored less 2 in four bits, so it runs from 2 to 17 and a side may be at most
    // 65535 twips, about 3276 pixels.
    auto edge = [&](int dx, int dy) {
        const int bits = std::max(2, BitWriter::bitsFor({dx, dy}));
        w.ub(1, 1);  // edge
        w.ub(1, 1);  // straight
        w.ub(4, quint32(bits - 2));
        if (dx != 0 && dy != 0) {
            w.ub(1, 1);
            w.sb(bits, dx);
            w.sb(bits, dy);
        } else {
            w.ub(1, 0);
            // A horizontal or vertical edge carries one delta and a bit telling which. The top
            // side of a 100 pixel rectangle is dx 2000 in 12 bits, with 10 stored as the width.
            w.ub(1, dx == 0 ? 1 : 0);
            w.sb(bits, dx == 0 ? dy : dx);
        }
    };
    edge(t.width(), 0);
    edge(0, t.height());
    edge(-t.width(), 0);
    edge(0, -t.height());
    // A record that is no edge and has no change flags set ends the shape.
    w.ub(6, 0);  // end
    w.align();
    return w.data();
}

SwfBuilder::SwfBuilder(QSize pixels, double fps, int version) : m_size(pixels), m_fps(fps), m_version(version) {}

void SwfBuilder::background(const QColor& c)
{
    BitWriter w;
    w.rgb(c);
    add(SetBackgroundColor, w.data());
}

void SwfBuilder::add(int code, const QByteArray& body) { m_tags.append(tag(code, body)); }

// Closes the frame made of the tags added since the last call. The header's frame count comes from
// here, so a ShowFrame passed to add() directly would not be counted.
void SwfBuilder::showFrame()
{
    add(ShowFrame, {});
    ++m_frames;
}

// version must be 1 to 4, and fill and line must have been made for the same version. Pixels
// become twips: 10 by 5 at (1, 2) is written as 200 by 100 at (20, 40).
int SwfBuilder::shape(int version, const QRect& pixels, const QByteArray& fill, const QByteArray& line, bool fillOnLeft)
{
    const int id = nextId();
    const QRect t(pixels.x() * 20, pixels.y() * 20, pixels.width() * 20, pixels.height() * 20);
    BitWriter w;
    w.u16(id);
    w.rect(t);
    // Version 4 has a second rectangle, the bounds without line widths, and a flags byte.
    if (version == 4) {
        w.rect(t);
        w.u8(0);
    }
    // One fill style, then one line style or none. rectRecords() refers to both as number 1.
    w.u8(1);
    w.bytes(fill);
    w.u8(line.isEmpty() ? 0 : 1);
    w.bytes(line);
    w.bytes(rectRecords(t, fillOnLeft, !line.isEmpty()));
    const int code = version == 1 ? DefineShape : version == 2 ? DefineShape2 : version == 3 ? DefineShape3 : DefineShape4;
    add(code, w.data());
    return id;
}

namespace {
// Just the translation has a unit; scale and rotation are ratios and stay as they are.
QTransform toTwips(const QTransform& m) { return QTransform(m.m11(), m.m12(), m.m21(), m.m22(), m.dx() * 20, m.dy() * 20); }
}  // namespace

// The flag byte tells which fields follow, and they must come in this order. A plain placement has
// 0x06, an id and a matrix. Clip depth 0 means none, but ratio 0 is a real value, so there a
// negative number means none.
void SwfBuilder::place(int depth, int id, const QTransform& m, int clipDepth, int ratio)
{
    BitWriter w;
    w.u8(0x02 | 0x04 | (clipDepth ? 0x40 : 0) | (ratio >= 0 ? 0x10 : 0));
    w.u16(depth);
    w.u16(id);
    w.matrix(toTwips(m));
    if (ratio >= 0)
        w.u16(ratio);
    if (clipDepth)
        w.u16(clipDepth);
    add(PlaceObject2, w.data());
}

// Sends no id: the character already at that depth stays and gets the new matrix.
void SwfBuilder::move(int depth, const QTransform& m, int ratio)
{
    BitWriter w;
    w.u8(0x01 | 0x04 | (ratio >= 0 ? 0x10 : 0));
    w.u16(depth);
    w.matrix(toTwips(m));
    if (ratio >= 0)
        w.u16(ratio);
    add(PlaceObject2, w.data());
}

void SwfBuilder::remove(int depth)
{
    BitWriter w;
    w.u16(depth);
    add(RemoveObject2, w.data());
}

// Appends the zero that ends the action list, so the bytes passed in must come without it.
void SwfBuilder::actions(const QByteArray& a) { add(DoAction, a + QByteArray(1, '\0')); }

QByteArray SwfBuilder::finish(char signature) const
{
    BitWriter body;
    body.rect(QRect(0, 0, m_size.width() * 20, m_size.height() * 20));
    // Frame rate in 8.8 fixed point: 12.5 becomes 3200, or 0x0C80.
    body.u16(int(std::lround(m_fps * 256)));
    body.u16(m_frames);
    body.bytes(m_tags);
    body.bytes(tag(End, {}));
    BitWriter file;
    file.bytes("FWS");
    file.u8(m_version);
    const QByteArray b = body.data();
    // The length covers the whole uncompressed file, including the 8 bytes of signature, version
    // and length before the body.
    file.u32(quint32(b.size() + 8));
    file.bytes(b);
    return signature == 'F' ? file.data() : compressed(file.data(), signature);
}

// The first 8 bytes stay uncompressed and keep the length of the plain movie, so fws must hold at
// least those. Gives an empty array if the LZMA encoder cannot be set up.
QByteArray compressed(const QByteArray& fws, char signature)
{
    const QByteArray body = fws.mid(8);
    QByteArray out = fws.left(8);
    out[0] = signature;
    if (signature == 'Z' && uchar(out[3]) < 13)
        out[3] = char(13);  // LZMA came with version 13
    if (signature == 'C') {
        // size goes in as the room available and comes back as the bytes used, to which the buffer
        // is then cut.
        uLongf size = compressBound(uLong(body.size()));
        QByteArray z(qsizetype(size), '\0');
        compress2(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(body.constData()),
                  uLong(body.size()), 9);
        z.resize(qsizetype(size));
        return out + z;
    }
    // ZWS: compressed size, the five property bytes, the raw LZMA stream.
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 6);
    lzma_stream z = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&z, &options) != LZMA_OK)
        return {};
    QByteArray alone(body.size() + 1024 + body.size() / 2, '\0');
    z.next_in = reinterpret_cast<const uint8_t*>(body.constData());
    z.avail_in = size_t(body.size());
    z.next_out = reinterpret_cast<uint8_t*>(alone.data());
    z.avail_out = size_t(alone.size());
    // LZMA_FINISH says that all input is already there. The call repeats while there is more to do
    // and ends the loop with any other code, the normal end of the stream among them.
    while (lzma_code(&z, LZMA_FINISH) == LZMA_OK) {
    }
    alone.resize(qsizetype(size_t(alone.size()) - z.avail_out));
    lzma_end(&z);
    // The classic format: 5 property bytes, 8 size bytes, then the stream.
    const QByteArray props = alone.left(5);
    // 13 skips the properties and the 8 size bytes, which SWF does not have because its own header
    // tells the length. The size written next counts the stream without the five property bytes.
    const QByteArray stream = alone.mid(13);
    BitWriter w;
    w.u32(quint32(stream.size()));
    return out + w.data() + props + stream;
}

QByteArray fileAttributesBody()
{
    BitWriter w;
    w.u32(0);
    return w.data();
}

QByteArray defineVideoStreamBody(int id, int frameCount, QSize size, int codec, bool smoothing)
{
    BitWriter w;
    w.u16(id);
    w.u16(frameCount);
    w.u16(size.width());
    w.u16(size.height());
    w.ub(4, 0);   // reserved
    w.ub(3, 0);   // deblocking: as the video says
    w.ub(1, smoothing ? 1 : 0);
    w.u8(codec);
    return w.data();
}

// id must be that of the DefineVideoStream tag. The packet goes in as it is, so encode()'s result
// fits here directly.
QByteArray videoFrameBody(int id, int frameNumber, const QByteArray& packet)
{
    BitWriter w;
    w.u16(id);
    w.u16(frameNumber);
    w.bytes(packet);
    return w.data();
}

namespace {
// Two bits for the rate; whatever is not listed, 44100 included, gets 3.
int rateCode(int rate)
{
    switch (rate) {
    case 5512: return 0;
    case 11025: return 1;
    case 22050: return 2;
    default: return 3;
    }
}
}  // namespace

// For 44100 Hz stereo the two bit-packed bytes are 0x0F and 0x2F.
QByteArray mp3StreamHeadBody(int rate, bool stereo, int samplesPerFrame, int latencySeek)
{
    BitWriter w;
    w.ub(4, 0);
    w.ub(2, quint32(rateCode(rate)));   // playback: the same format
    w.ub(1, 1);
    w.ub(1, stereo ? 1 : 0);
    w.ub(4, 2);   // MP3
    w.ub(2, quint32(rateCode(rate)));
    w.ub(1, 1);
    w.ub(1, stereo ? 1 : 0);
    w.u16(samplesPerFrame);
    w.u16(latencySeek);
    return w.data();
}

QByteArray mp3StreamBlockBody(int sampleCount, int seekSamples, const QByteArray& mp3Frames)
{
    BitWriter w;
    w.u16(sampleCount);
    w.u16(seekSamples);
    w.bytes(mp3Frames);
    return w.data();
}

// Ends itself already, so it belongs in add() with DoAction, not in actions(), which would add a
// second end byte.
QByteArray stopActionBody()
{
    BitWriter w;
    w.u8(0x07);   // ActionStop
    w.u8(0x00);   // end of actions
    return w.data();
}

// blockSize must be a multiple of 16 from 16 to 256, as it is stored as b / 16 - 1 in four bits.
// Width and height have 12 bits each, at most 4095.
ScreenVideoEncoder::ScreenVideoEncoder(QSize size, int blockSize) : m_size(size), m_block(blockSize) {}

QByteArray ScreenVideoEncoder::encode(const QImage& source, bool keyFrame)
{
    // One fixed format of four bytes a pixel lets blocks be compared with memcmp and read as QRgb.
    const QImage image = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    const int w = m_size.width(), h = m_size.height(), b = m_block;
    if (m_previous.isNull())
        keyFrame = true;
    BitWriter out;
    // The frame-kind byte of the video file format (key or inter frame, codec
    // 3): the format description of SWF leaves it out, but recorded files
    // carry it and other players' readers expect it.
    out.u8(keyFrame ? 0x13 : 0x23);
    out.ub(4, quint32(b / 16 - 1));
    out.ub(12, quint32(w));
    out.ub(4, quint32(b / 16 - 1));
    out.ub(12, quint32(h));
    m_changed = 0;
    QByteArray raw;
    QByteArray packed;
    // Blocks from the bottom left, row by row upwards; the pixels of a block
    // bottom-up too, as BGR.
    for (int top = h; top > 0; top -= b) {
        // Short blocks fall at the top and at the right. With height 100 and blocks of 32, the
        // rows start at y 68, 36 and 4, and the last has 4 lines from y 0.
        const int rows = std::min(b, top);
        const int y0 = top - rows;
        for (int x0 = 0; x0 < w; x0 += b) {
            const int cols = std::min(b, w - x0);
            // For a key frame the comparison is skipped altogether, which also keeps it away from
            // the still null m_previous on the first call.
            bool changed = keyFrame;
            for (int y = y0; !changed && y < y0 + rows; ++y)
                changed = std::memcmp(image.constScanLine(y) + x0 * 4, m_previous.constScanLine(y) + x0 * 4,
                                      size_t(cols) * 4) != 0;
            if (!changed) {
                // Size 0 keeps the block's place in the sequence; without it the decoder would put
                // later blocks in the wrong position.
                out.u16(0);
                continue;
            }
            ++m_changed;
            raw.resize(qsizetype(rows) * cols * 3);
            char* p = raw.data();
            for (int y = y0 + rows - 1; y >= y0; --y) {
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + x0;
                for (int x = 0; x < cols; ++x) {
                    *p++ = char(qBlue(line[x]));
                    *p++ = char(qGreen(line[x]));
                    *p++ = char(qRed(line[x]));
                }
            }
            uLongf size = compressBound(uLong(raw.size()));
            packed.resize(qsizetype(size));
            compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.constData()),
                      uLong(raw.size()), 9);
            // The block's size is the one big-endian field of the format.
            out.ub(8, quint32(size >> 8) & 0xFF);
            out.ub(8, quint32(size) & 0xFF);
            out.bytes(packed.left(qsizetype(size)));
        }
    }
    if (!keyFrame && m_changed == 0)
        return {};
    // A deep copy, because image may share its pixels with the caller's source, which could be
    // drawn on before the next call.
    m_previous = image.copy();
    return out.data();
}

}  // namespace swf
