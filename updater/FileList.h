#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// The file list of an update ("files.txt" beside "tmp.txt" in the manifest
// folder): every file of the new installation with its size, SHA-256 sum and
// permissions, and its symbolic links. One entry a line, fields separated by
// tabs, UTF-8; lines starting with "#" and empty lines are ignored:
//   F <sha256 in hex> <size in bytes> <permissions in octal> <relative path>
//   L <link target> <relative path>
// Paths use "/" and stay inside the installation. A link points only at a
// file of the list; no entry lies below a link, and none touches the files
// an update never replaces (isKeptLocally).
struct FileListEntry {
    enum class Kind { File, Link };
    Kind kind = Kind::File;
    QString path;
    QByteArray sha256;   // lower-case hex (files)
    qint64 size = 0;     // files
    int permissions = 0644;
    QString target;      // links
};

namespace FileList {
// False with a reason (in Chinese) when a line is malformed or the list breaks
// one of the rules above; entries then holds nothing.
bool parse(const QByteArray& text, QList<FileListEntry>* entries, QString* reason);

// A relative path that stays inside its folder: no empty, "." or ".." part,
// no leading "/", no "\\" and no control characters.
bool isSafeRelativePath(const QString& path);
// The path inside the installation that a link at linkPath with this
// (relative) target names; empty when it leads outside.
QString resolveLinkTarget(const QString& linkPath, const QString& target);

// Files of the installation an update never replaces: the learner's results
// in the bank, the local settings and the two update records (the installed-
// version record is written by the updater itself). Also true for a path
// inside one of them or one that contains one (a folder on their way).
bool isKeptLocally(const QString& path);

// SHA-256 of a file in lower-case hex; empty when it cannot be read.
QByteArray sha256OfFile(const QString& path);
}
