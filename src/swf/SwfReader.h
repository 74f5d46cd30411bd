/*
 * Reads the primitive values of a movie from a buffer it does not own, so the buffer must outlive
 * the reader and its sub-readers. Byte reads first drop the unread bits of the current byte, while
 * ub(), and sb(), fb() and flag() built on it, take bits from the highest down and leave the rest
 * for the next call. Rectangles, matrices and colours are put together from these, so the order of
 * calls is the layout of the data. Once set, the overrun mark stays.
 */
#pragma once
#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace swf {

// A colour transform: each channel c becomes c * mult / 256 + add, clamped.
struct ColorTransform {
    int multR = 256, multG = 256, multB = 256, multA = 256;
    int addR = 0, addG = 0, addB = 0, addA = 0;

    bool isIdentity() const
    {
        return multR == 256 && multG == 256 && multB == 256 && multA == 256 && addR == 0 && addG == 0 && addB == 0
            && addA == 0;
    }
    // Only the opacity changes: drawn with the painter's opacity.
    bool isAlphaOnly() const
    {
        return multR == 256 && multG == 256 && multB == 256 && addR == 0 && addG == 0 && addB == 0 && addA == 0;
    }
    QColor apply(const QColor& c) const
    {
        // Only the final sum is clamped: 200 with mult 128 and add 30 gives 130, with mult 512 it
        // gives 255.
        auto ch = [](int v, int m, int a) { return std::clamp(v * m / 256 + a, 0, 255); };
        return QColor(ch(c.red(), multR, addR), ch(c.green(), multG, addG), ch(c.blue(), multB, addB),
                      ch(c.alpha(), multA, addA));
    }
    // this applied after inner
    ColorTransform after(const ColorTransform& inner) const
    {
        // Multiplying out this(inner(c)) scales the inner add by the outer mult. With mult 128 and
        // add 20 inside, 128 and 10 outside, the result is mult 64 and add 20, so 200 becomes 70
        // either way. Nothing is clamped between the two steps.
        ColorTransform r;
        r.multR = inner.multR * multR / 256;
        r.multG = inner.multG * multG / 256;
        r.multB = inner.multB * multB / 256;
        r.multA = inner.multA * multA / 256;
        r.addR = inner.addR * multR / 256 + addR;
        r.addG = inner.addG * multG / 256 + addG;
        r.addB = inner.addB * multB / 256 + addB;
        r.addA = inner.addA * multA / 256 + addA;
        return r;
    }
};

// Every read of a movie goes through this reader. Reading past the end never
// touches memory outside the data: it yields zeros and marks the reader as
// overrun, which the caller checks once per record.
class SwfReader {
public:
    SwfReader() = default;
    SwfReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    explicit SwfReader(const QByteArray& bytes)
        : m_data(reinterpret_cast<const uint8_t*>(bytes.constData())), m_size(size_t(bytes.size()))
    {
    }

    bool overrun() const { return m_overrun; }
    size_t position() const { return m_pos; }
    size_t size() const { return m_size; }
    size_t remaining() const { return m_pos < m_size ? m_size - m_pos : 0; }
    bool atEnd() const { return m_pos >= m_size; }
    const uint8_t* current() const { return m_data + std::min(m_pos, m_size); }

    // A reader over the next n bytes; this one moves past them.
    SwfReader sub(size_t n)
    {
        align();
        // A length beyond the data is cut to what is left and marks this reader; the returned one
        // starts unmarked and cannot read past its own end.
        if (n > remaining()) {
            m_overrun = true;
            n = remaining();
        }
        SwfReader r(m_data + m_pos, n);
        m_pos += n;
        return r;
    }
    QByteArray bytes(size_t n)
    {
        align();
        if (n > remaining()) {
            m_overrun = true;
            n = remaining();
        }
        QByteArray r(reinterpret_cast<const char*>(m_data + m_pos), qsizetype(n));
        m_pos += n;
        return r;
    }
    QByteArray rest() { return bytes(remaining()); }
    void skip(size_t n)
    {
        align();
        if (n > remaining()) {
            m_overrun = true;
            m_pos = m_size;
        } else {
            m_pos += n;
        }
    }
    void seek(size_t pos)
    {
        // Bits left from the old position must not be served after the jump.
        m_bitCount = 0;
        if (pos > m_size) {
            m_overrun = true;
            pos = m_size;
        }
        m_pos = pos;
    }

    uint8_t u8()
    {
        // m_pos already points past the byte being split into bits, so dropping those bits is
        // enough to continue at the next whole byte.
        align();
        if (m_pos >= m_size) {
            m_overrun = true;
            return 0;
        }
        return m_data[m_pos++];
    }
    uint16_t u16()
    {
        // The low byte is read in its own statement, because within one expression the order of
        // the two u8() calls would be open.
        const uint16_t lo = u8();
        return uint16_t(lo | (u8() << 8));
    }
    int16_t s16() { return int16_t(u16()); }
    uint32_t u24()
    {
        const uint32_t lo = u16();
        return lo | (uint32_t(u8()) << 16);
    }
    uint32_t u32()
    {
        const uint32_t lo = u16();
        return lo | (uint32_t(u16()) << 16);
    }
    // Signed, with eight fraction bits: 0x0180 is 384, or 1.5.
    double fixed8() { return s16() / 256.0; }
    double fixed16() { return int32_t(u32()) / 65536.0; }
    float float32()
    {
        const uint32_t bits = u32();
        float f;
        std::memcpy(&f, &bits, 4);
        return f;
    }
    // Variable-length unsigned integer of up to five bytes.
    uint32_t encodedU32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 5; ++i) {
            const uint8_t b = u8();
            // Seven bits a byte, lowest group first: 0x96 0x01 gives 22 + 128 = 150. Of a fifth
            // byte only the low four bits fit, and the shift drops the others.
            v |= uint32_t(b & 0x7F) << (7 * i);
            if (!(b & 0x80))
                break;
        }
        return v;
    }

    uint32_t ub(int n)
    {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) {
            if (m_bitCount == 0) {
                if (m_pos >= m_size) {
                    m_overrun = true;
                    return 0;
                }
                m_bitBuffer = m_data[m_pos++];
                m_bitCount = 8;
            }
            --m_bitCount;
            v = (v << 1) | ((m_bitBuffer >> m_bitCount) & 1);
        }
        return v;
    }
    int32_t sb(int n)
    {
        if (n <= 0)
            return 0;
        const uint32_t v = ub(n);
        // A set top bit means negative, so the bits above it are filled with ones: 11110 in five
        // bits is 30 and becomes -2. At 32 bits the cast alone does this, and shifting by 32 would
        // be undefined.
        if (n < 32 && (v & (1u << (n - 1))))
            return int32_t(v | ~((1u << n) - 1));
        return int32_t(v);
    }
    double fb(int n) { return sb(n) / 65536.0; }
    bool flag() { return ub(1) != 0; }
    void align() { m_bitCount = 0; }

    // Zero-terminated string; older movies store the system's code page,
    // which for our lessons is GBK.
    QString string(int version)
    {
        align();
        const size_t start = m_pos;
        while (m_pos < m_size && m_data[m_pos] != 0)
            ++m_pos;
        const QByteArray raw(reinterpret_cast<const char*>(m_data + start), qsizetype(m_pos - start));
        // Steps over the terminator; text that runs into the end of the data is still returned but
        // marks the overrun.
        if (m_pos < m_size)
            ++m_pos;
        else
            m_overrun = true;
        return decodeText(raw, version);
    }
    static QString decodeText(const QByteArray& raw, int version);

    QRectF rect()  // in twips
    {
        align();
        const int n = int(ub(5));
        // Both x values come before both y values. Declarators are evaluated left to right, which
        // the arguments of a call are not.
        const int xmin = sb(n), xmax = sb(n), ymin = sb(n), ymax = sb(n);
        align();
        return QRectF(QPointF(xmin, ymin), QPointF(xmax, ymax));
    }
    QTransform matrix()
    {
        align();
        double sx = 1, sy = 1, r0 = 0, r1 = 0;
        // Scale and rotation are each optional behind a flag bit and keep the identity when left
        // out. The translation has no flag; a width of zero bits makes it 0.
        if (flag()) {
            const int n = int(ub(5));
            sx = fb(n);
            sy = fb(n);
        }
        if (flag()) {
            const int n = int(ub(5));
            r0 = fb(n);
            r1 = fb(n);
        }
        const int n = int(ub(5));
        const int tx = sb(n), ty = sb(n);
        align();
        // x' = sx*x + r1*y + tx ; y' = r0*x + sy*y + ty
        return QTransform(sx, r0, r1, sy, tx, ty);
    }
    ColorTransform colorTransform(bool withAlpha)
    {
        align();
        ColorTransform c;
        // The add flag comes first, yet the mult values are stored before the add values.
        const bool hasAdd = flag(), hasMult = flag();
        const int n = int(ub(4));
        if (hasMult) {
            c.multR = sb(n);
            c.multG = sb(n);
            c.multB = sb(n);
            if (withAlpha)
                c.multA = sb(n);
        }
        if (hasAdd) {
            c.addR = sb(n);
            c.addG = sb(n);
            c.addB = sb(n);
            if (withAlpha)
                c.addA = sb(n);
        }
        align();
        return c;
    }
    QColor rgb()
    {
        const int r = u8(), g = u8(), b = u8();
        return QColor(r, g, b);
    }
    QColor rgba()
    {
        const int r = u8(), g = u8(), b = u8(), a = u8();
        return QColor(r, g, b, a);
    }
    QColor argb()
    {
        const int a = u8(), r = u8(), g = u8(), b = u8();
        return QColor(r, g, b, a);
    }

private:
    const uint8_t* m_data = nullptr;
    size_t m_size = 0;
    size_t m_pos = 0;
    // The byte being split; its low m_bitCount bits are still unread.
    uint8_t m_bitBuffer = 0;
    int m_bitCount = 0;
    bool m_overrun = false;
};

}  // namespace swf
