#include "platform/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// Held while the process lives (a crashed copy's lock is recognised as stale
// by its process id).
std::unique_ptr<QLockFile> held;
}  // namespace

QString SingleInstance::lockFilePath(const QString& name)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return QDir(runtime).filePath(name + QStringLiteral(".lock"));
#ifdef Q_OS_UNIX
    const QString user = QString::number(::getuid());
#else
    const QString user = qEnvironmentVariable("USERNAME");
#endif
    return QDir::temp().filePath(name + QLatin1Char('-') + user + QStringLiteral(".lock"));
}

bool SingleInstance::acquire(const QString& name)
{
    if (held)
        return true;
    auto candidate = std::make_unique<QLockFile>(lockFilePath(name));
    candidate->setStaleLockTime(0);
    if (candidate->tryLock(0)) {
        held = std::move(candidate);
        return true;
    }
    // Only a lock held by a running copy tells a second copy. A lock file that
    // cannot be written at all (a folder missing or not writable) says nothing
    // of other copies: the trainer then runs unguarded rather than never.
    return candidate->error() != QLockFile::LockFailedError;
}
