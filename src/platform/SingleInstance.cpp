#include "platform/SingleInstance.h"

#include <QDir>
#include <QLockFile>

bool SingleInstance::acquire(const QString& name)
{
    // Never released explicitly: the lock goes with the process.
    static QLockFile* lock = nullptr;
    if (lock)
        return true;
    auto* candidate = new QLockFile(QDir::temp().filePath(name + QStringLiteral(".lock")));
    candidate->setStaleLockTime(0);
    if (!candidate->tryLock(0)) {
        delete candidate;
        return false;
    }
    lock = candidate;
    return true;
}
