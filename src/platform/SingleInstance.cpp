#include "platform/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <memory>

bool SingleInstance::acquire(const QString& name)
{
    // Held while the process lives. Released as the program ends, so the next
    // start finds no lock left behind to examine (a crashed copy's lock is
    // still recognised as stale by its process id).
    static std::unique_ptr<QLockFile> lock;
    if (lock)
        return true;
    auto candidate = std::make_unique<QLockFile>(QDir::temp().filePath(name + QStringLiteral(".lock")));
    candidate->setStaleLockTime(0);
    if (!candidate->tryLock(0))
        return false;
    lock = std::move(candidate);
    return true;
}
