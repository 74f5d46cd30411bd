#pragma once
// Pictures kept as their pixels ("*.pix"): a 32-byte header, then the rows of
// a QImage::Format_RGB32 (opaque) or Format_ARGB32_Premultiplied image. The
// trainer maps such a file and draws straight from it: nothing to decode and
// no fresh memory to fill, which is what the pictures of the first screen
// cost most otherwise.
//
// Two kinds: a picture of its own (the large backgrounds, "main.pix"), and
// the pixel copy of a picture file, named after it ("学习计划.png.pix"), which
// holds the decoded pixels of that file and a check value of its bytes. A
// copy stands in for its picture only while the check value still fits the
// picture file's bytes: a picture replaced or edited shows as it is now, and
// a copy whose picture is gone shows nothing.
// Written by the picture tool, read by Pictures; header only, so the tool
// needs nothing of the trainer.
//
// Header (little-endian): "ORVPIX1\n", width, height, bytes per line, image
// format (4 = RGB32, 6 = ARGB32_Premultiplied), and eight bytes: zero for a
// picture of its own, the check value of the picture file for a copy.
// A pixel file in use is replaced by a new file renamed over it (as installers
// do), never rewritten in place: the pictures shown still read the old one.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QtEndian>
#include <cstring>

namespace PixelFile {
inline constexpr char kMagic[8] = {'O', 'R', 'V', 'P', 'I', 'X', '1', '\n'};
inline constexpr qint64 kHeaderBytes = 32;
inline constexpr int kLargestSide = 8192;
inline constexpr qint64 kLargestSource = 64 * 1024 * 1024;

// The check value of a picture file's bytes (64-bit FNV-1a, never zero): it
// tells a copy of these very bytes from one of an earlier picture.
inline quint64 checkValue(const QByteArray& bytes)
{
    quint64 h = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    return h ? h : 1;
}

// The name of the pixel copy of the picture file at path.
inline QString copyPath(const QString& path) { return path + QStringLiteral(".pix"); }

// Writes image as a pixel file; source: the check value of the picture file it
// copies, 0 for a picture of its own.
inline bool write(const QImage& image, const QString& path, quint64 source = 0)
{
    const QImage pixels = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                         : QImage::Format_RGB32);
    uchar header[kHeaderBytes] = {};
    std::memcpy(header, kMagic, sizeof kMagic);
    qToLittleEndian<quint32>(quint32(pixels.width()), header + 8);
    qToLittleEndian<quint32>(quint32(pixels.height()), header + 12);
    qToLittleEndian<quint32>(quint32(pixels.width() * 4), header + 16);
    qToLittleEndian<quint32>(quint32(pixels.format()), header + 20);
    qToLittleEndian<quint64>(source, header + 24);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bool ok = file.write(reinterpret_cast<const char*>(header), kHeaderBytes) == kHeaderBytes;
    for (int y = 0; ok && y < pixels.height(); ++y)
        ok = file.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4) == pixels.width() * 4;
    return ok && file.flush();
}

// Writes the pixel copy of the picture file at path (as the toolkit decodes it).
inline bool writeCopyOf(const QString& path)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    QImage decoded;
    if (!decoded.loadFromData(bytes, QFileInfo(path).suffix().toLatin1().constData()))
        return false;
    return write(decoded, copyPath(path), checkValue(bytes));
}

namespace detail {
// The pixels of the pixel file at path, drawn from the mapped file; a null
// image when the file is missing, too short or not of this kind. source: the
// check value the header must hold (0: a picture of its own).
inline QImage map(const QString& path, quint64 source)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the pixel rows are stored in little-endian order");
    auto* file = new QFile(path);
    uchar* data = nullptr;
    if (file->open(QIODevice::ReadOnly) && file->size() >= kHeaderBytes)
        data = file->map(0, file->size());
    if (!data || std::memcmp(data, kMagic, sizeof kMagic) != 0) {
        delete file;
        return {};
    }
    const quint32 width = qFromLittleEndian<quint32>(data + 8);
    const quint32 height = qFromLittleEndian<quint32>(data + 12);
    const quint32 bytesPerLine = qFromLittleEndian<quint32>(data + 16);
    const quint32 format = qFromLittleEndian<quint32>(data + 20);
    const quint64 recorded = qFromLittleEndian<quint64>(data + 24);
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide || bytesPerLine != width * 4
        || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        || file->size() != kHeaderBytes + qint64(bytesPerLine) * height || recorded != source) {
        delete file;
        return {};
    }
    // Read-only (a change copies the pixels); the mapping lives as long as the
    // image and the pixmaps sharing it.
    return QImage(static_cast<const uchar*>(data + kHeaderBytes), int(width), int(height), int(bytesPerLine),
                  QImage::Format(format), [](void* f) { delete static_cast<QFile*>(f); }, file);
}
}  // namespace detail

// A picture of its own.
inline QImage map(const QString& path) { return detail::map(path, 0); }

// The pixels of the picture file at path from its pixel copy, if there is one
// that fits the file's bytes as they are now; a null image otherwise.
inline QImage mapCopyOf(const QString& path)
{
    if (!QFileInfo::exists(copyPath(path)))
        return {};   // most pictures have none: their file is not read twice
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly) || source.size() > kLargestSource)
        return {};
    return detail::map(copyPath(path), checkValue(source.readAll()));
}
}  // namespace PixelFile
