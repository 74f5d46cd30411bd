#include "platform/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <future>
#include <memory>

namespace {
// Held while the process lives. Released as the program ends, so the next
// start finds no lock left behind to examine (a crashed copy's lock is still
// recognised as stale by its process id).
std::unique_ptr<QLockFile> held;
std::future<std::unique_ptr<QLockFile>> pending;

std::unique_ptr<QLockFile> tryLock(const QString& name)
{
    auto candidate = std::make_unique<QLockFile>(QDir::temp().filePath(name + QStringLiteral(".lock")));
    candidate->setStaleLockTime(0);
    if (!candidate->tryLock(0))
        return nullptr;
    return candidate;
}
}  // namespace

void SingleInstance::acquireAhead(const QString& name)
{
    if (held || pending.valid())
        return;
    pending = std::async(std::launch::async, tryLock, name);
}

bool SingleInstance::acquire(const QString& name)
{
    if (held)
        return true;
    if (pending.valid()) {
        held = pending.get();
        return held != nullptr;
    }
    held = tryLock(name);
    return held != nullptr;
}
