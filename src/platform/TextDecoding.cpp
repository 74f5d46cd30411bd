#include "platform/TextDecoding.h"

#include <QStringDecoder>

#if !defined(Q_OS_WIN)
#include <cerrno>
#include <iconv.h>
#endif

namespace {
QString decodeChinese(const QByteArray& bytes)
{
    QStringDecoder gb("GB18030");
    if (gb.isValid())
        return gb.decode(bytes);
#if !defined(Q_OS_WIN)
    // A toolkit built without its codec library: the C library's converter.
    iconv_t cd = iconv_open("UTF-8", "GB18030");
    if (cd != iconv_t(-1)) {
        QByteArray in = bytes;
        QByteArray out(in.size() * 2 + 4, '\0');
        char* src = in.data();
        size_t srcLeft = size_t(in.size());
        char* dst = out.data();
        size_t dstLeft = size_t(out.size());
        while (srcLeft > 0) {
            if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != size_t(-1))
                break;
            if (errno == E2BIG)
                break;  // cannot happen: UTF-8 of GB 18030 is at most 3 bytes for 2
            // An invalid byte: skip it, as the system's profile functions would not stop either.
            ++src;
            --srcLeft;
        }
        iconv_close(cd);
        out.truncate(out.size() - qsizetype(dstLeft));
        return QString::fromUtf8(out);
    }
#endif
    return QString::fromLatin1(bytes);
}
}  // namespace

QString platform::decodeProfileText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder utf16(QStringConverter::Utf16LE);
        return utf16.decode(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(QStringConverter::Utf16BE);
        return utf16.decode(bytes.mid(2));
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return decodeChinese(bytes);
}
