#pragma once
// Opaque pictures kept as their pixels ("*.pix"): a 32-byte header, then the
// rows of a QImage::Format_RGB32 image. The trainer maps such a file and
// draws straight from it: nothing to decode and no fresh memory to fill,
// which is what the first screen's large backgrounds cost most otherwise.
// Written by the picture tool, read by Pictures; header only, so the tool
// needs nothing of the trainer.
//
// Header (little-endian): "ORVPIX1\n", width, height, bytes per line, image
// format (4 = RGB32), eight bytes of zeros.
// A pixel file in use is replaced by a new file renamed over it (as installers
// do), never rewritten in place: the pictures shown still read the old one.
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>
#include <cstring>

namespace PixelFile {
inline constexpr char kMagic[8] = {'O', 'R', 'V', 'P', 'I', 'X', '1', '\n'};
inline constexpr qint64 kHeaderBytes = 32;
inline constexpr int kLargestSide = 8192;

inline bool write(const QImage& image, const QString& path)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    uchar header[kHeaderBytes] = {};
    std::memcpy(header, kMagic, sizeof kMagic);
    qToLittleEndian<quint32>(quint32(rgb.width()), header + 8);
    qToLittleEndian<quint32>(quint32(rgb.height()), header + 12);
    qToLittleEndian<quint32>(quint32(rgb.width() * 4), header + 16);
    qToLittleEndian<quint32>(quint32(QImage::Format_RGB32), header + 20);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bool ok = file.write(reinterpret_cast<const char*>(header), kHeaderBytes) == kHeaderBytes;
    for (int y = 0; ok && y < rgb.height(); ++y)
        ok = file.write(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 4) == rgb.width() * 4;
    return ok && file.flush();
}

// The picture at path, drawn from the mapped file; a null image when the file
// is missing, too short or not of this kind.
inline QImage map(const QString& path)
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
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide || bytesPerLine != width * 4
        || format != QImage::Format_RGB32 || file->size() != kHeaderBytes + qint64(bytesPerLine) * height) {
        delete file;
        return {};
    }
    // Read-only (a change copies the pixels); the mapping lives as long as the
    // image and the pixmaps sharing it.
    return QImage(static_cast<const uchar*>(data + kHeaderBytes), int(width), int(height), int(bytesPerLine), QImage::Format_RGB32,
                  [](void* f) { delete static_cast<QFile*>(f); }, file);
}
}  // namespace PixelFile
