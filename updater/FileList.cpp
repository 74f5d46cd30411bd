#include "FileList.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>

namespace {
bool isHex64(const QByteArray& s)
{
    if (s.size() != 64)
        return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}
}  // namespace

bool FileList::isSafeRelativePath(const QString& path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\')))
        return false;
    for (QChar c : path)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    for (const QString& part : path.split(QLatin1Char('/')))
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

bool FileList::isSafeLinkTarget(const QString& linkPath, const QString& target)
{
    if (target.isEmpty() || target.startsWith(QLatin1Char('/')) || target.contains(QLatin1Char('\\')))
        return false;
    QStringList parts = linkPath.split(QLatin1Char('/'));
    parts.removeLast();
    for (const QString& part : target.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (parts.isEmpty())
                return false;
            parts.removeLast();
        } else {
            parts << part;
        }
    }
    return !parts.isEmpty();
}

bool FileList::isKeptLocally(const QString& path)
{
    static const QStringList kept{
        QStringLiteral("data/qmzt.db"), QStringLiteral("data/qmzt.db-wal"), QStringLiteral("data/qmzt.db-shm"),
        QStringLiteral("data/qmzt.db-journal"), QStringLiteral("orvanta.ini"), QStringLiteral("tmp.ini"),
        QStringLiteral("predate.ini")};
    return kept.contains(path);
}

bool FileList::parse(const QByteArray& text, QList<FileListEntry>* entries, QString* reason)
{
    entries->clear();
    QList<FileListEntry> result;
    int lineNo = 0;
    for (const QByteArray& raw : text.split('\n')) {
        ++lineNo;
        QByteArray line = raw;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> f = line.split('\t');
        FileListEntry e;
        bool ok = false;
        if (f.value(0) == "F" && f.size() == 5) {
            e.kind = FileListEntry::Kind::File;
            e.sha256 = f[1];
            e.size = f[2].toLongLong(&ok);
            bool permOk = false;
            e.permissions = f[3].toInt(&permOk, 8);
            e.path = QString::fromUtf8(f[4]);
            ok = ok && permOk && e.size >= 0 && isHex64(e.sha256) && e.permissions >= 0 && e.permissions <= 0777;
        } else if (f.value(0) == "L" && f.size() == 3) {
            e.kind = FileListEntry::Kind::Link;
            e.target = QString::fromUtf8(f[1]);
            e.path = QString::fromUtf8(f[2]);
            ok = isSafeLinkTarget(e.path, e.target);
        }
        if (!ok || !isSafeRelativePath(e.path)) {
            *reason = QStringLiteral("line %1").arg(lineNo);
            return false;
        }
        result << e;
    }
    *entries = std::move(result);
    return true;
}

QByteArray FileList::sha256OfFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f))
        return {};
    return hash.result().toHex();
}
