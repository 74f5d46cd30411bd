/*
 * Reads the tab-separated list of files and links that make up an installation and rejects it as a
 * whole if a line or a relation between entries breaks the rules. Parsing first checks each line
 * alone, including its path, then passes the collected entries to breaksRules(), which resolves
 * link targets and protects the local data files. The caller's list is filled only when both
 * stages succeed. A separate function hashes a file on disk in the same form as the hashes in the
 * list.
 */
#include "FileList.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QStringList>

namespace {
// Upper-case digits are refused because toHex() in sha256OfFile() writes lower case, so the two
// hashes can be compared as plain bytes.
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
    // Splitting keeps empty parts, so a//b and a/ are refused along with a/../b.
    for (const QString& part : path.split(QLatin1Char('/')))
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

// Works on the text alone, without touching the disk. For the link lib/x/a and the target ../b,
// the folder parts lib, x shrink to lib and the result is lib/b. Empty means refused, or a target
// that is the root itself.
QString FileList::resolveLinkTarget(const QString& linkPath, const QString& target)
{
    if (target.isEmpty() || target.startsWith(QLatin1Char('/')) || target.contains(QLatin1Char('\\')))
        return {};
    for (QChar c : target)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return {};
    QStringList parts = linkPath.split(QLatin1Char('/'));
    // Drops the link's own name, since a target is relative to the folder that holds the link.
    parts.removeLast();
    for (const QString& part : target.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (parts.isEmpty())
                return {};
            parts.removeLast();
        } else {
            parts << part;
        }
    }
    return parts.join(QLatin1Char('/'));
}

bool FileList::isKeptLocally(const QString& path)
{
    static const QStringList kept{
        QStringLiteral("data/qmzt.db"), QStringLiteral("data/qmzt.db-wal"), QStringLiteral("data/qmzt.db-shm"),
        QStringLiteral("data/qmzt.db-journal"), QStringLiteral("orvanta.ini"), QStringLiteral("tmp.ini"),
        QStringLiteral("predate.ini")};
    for (const QString& k : kept)
        if (path == k || path.startsWith(k + QLatin1Char('/')) || k.startsWith(path + QLatin1Char('/')))
            return true;
    return false;
}

namespace {
// The folders on the way to a path: "a", "a/b" for "a/b/c".
QStringList ancestors(const QString& path)
{
    QStringList out;
    for (int i = path.indexOf(QLatin1Char('/')); i > 0; i = path.indexOf(QLatin1Char('/'), i + 1))
        out << path.left(i);
    return out;
}

// The rules that hold between the entries: every path once; a link points at
// a file of the list; nothing lies below a link or a file; nothing touches
// what stays the learner's.
QString breaksRules(const QList<FileListEntry>& entries)
{
    // Filled completely before the second loop, so links and files may come in any order in the
    // list.
    QHash<QString, FileListEntry::Kind> kinds;
    for (const FileListEntry& e : entries) {
        if (kinds.contains(e.path))
            return QStringLiteral("%1 出现了两次").arg(e.path);
        kinds.insert(e.path, e.kind);
    }
    for (const FileListEntry& e : entries) {
        if (FileList::isKeptLocally(e.path))
            return QStringLiteral("%1 属于本机，升级不能替换").arg(e.path);
        // The list has no entries for folders, so a parent path found in it must be a file or a
        // link.
        for (const QString& folder : ancestors(e.path))
            if (kinds.contains(folder))
                return QStringLiteral("%1 位于链接或文件 %2 之下").arg(e.path, folder);
        if (e.kind == FileListEntry::Kind::Link) {
            const QString target = FileList::resolveLinkTarget(e.path, e.target);
            if (target.isEmpty())
                return QStringLiteral("链接 %1 指向安装文件夹以外").arg(e.path);
            // A missing target defaults to Link, so this one comparison refuses both unknown
            // targets and links to links.
            if (kinds.value(target, FileListEntry::Kind::Link) != FileListEntry::Kind::File)
                return QStringLiteral("链接 %1 指向的 %2 不是清单中的文件").arg(e.path, e.target);
        }
    }
    return {};
}
}  // namespace

bool FileList::parse(const QByteArray& text, QList<FileListEntry>* entries, QString* reason)
{
    entries->clear();
    QList<FileListEntry> result;
    int lineNo = 0;
    for (const QByteArray& raw : text.split('\n')) {
        // Counts blank lines and comments too, so the number in the reason matches the line in the
        // file.
        ++lineNo;
        QByteArray line = raw;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> f = line.split('\t');
        FileListEntry e;
        bool ok = false;
        // Fields are F, hash, size, permissions, path; a link has L, target, path.
        if (f.value(0) == "F" && f.size() == 5) {
            e.kind = FileListEntry::Kind::File;
            e.sha256 = f[1];
            e.size = f[2].toLongLong(&ok);
            bool permOk = false;
            // Read as octal: 755 becomes 493. The limit of 0777 below keeps out the special mode
            // bits.
            e.permissions = f[3].toInt(&permOk, 8);
            e.path = QString::fromUtf8(f[4]);
            ok = ok && permOk && e.size >= 0 && isHex64(e.sha256) && e.permissions >= 0 && e.permissions <= 0777;
        } else if (f.value(0) == "L" && f.size() == 3) {
            e.kind = FileListEntry::Kind::Link;
            e.target = QString::fromUtf8(f[1]);
            e.path = QString::fromUtf8(f[2]);
            ok = true;
        }
        if (!ok || !isSafeRelativePath(e.path)) {
            *reason = QStringLiteral("第%1行").arg(lineNo);
            return false;
        }
        result << e;
    }
    *reason = breaksRules(result);
    if (!reason->isEmpty())
        return false;
    *entries = std::move(result);
    return true;
}

QByteArray FileList::sha256OfFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A read error gives the same empty result as a file that cannot be opened, which equals no
    // valid hash.
    if (!hash.addData(&f))
        return {};
    return hash.result().toHex();
}
