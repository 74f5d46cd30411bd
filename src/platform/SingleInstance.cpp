#include "platform/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <future>
#include <memory>

namespace {
struct Attempt {
    std::unique_ptr<QLockFile> lock;
    bool anotherCopy = false;
};

// Held while the process lives. Released as the program ends, so the next
// start finds no lock left behind to examine (a crashed copy's lock is still
// recognised as stale by its process id).
std::unique_ptr<QLockFile> held;
std::future<Attempt> pending;

Attempt tryLock(const QString& name)
{
    auto candidate = std::make_unique<QLockFile>(SingleInstance::lockFilePath(name));
    candidate->setStaleLockTime(0);
    if (candidate->tryLock(0))
        return {std::move(candidate), false};
    // Only a lock held by a running copy tells a second copy. A lock file that
    // cannot be written at all (a temporary folder that is missing or not
    // writable) says nothing of other copies: the trainer then runs unguarded
    // rather than never starting.
    return {nullptr, candidate->error() == QLockFile::LockFailedError};
}

bool take(Attempt attempt)
{
    held = std::move(attempt.lock);
    return !attempt.anotherCopy;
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
    return take(pending.valid() ? pending.get() : tryLock(name));
}

QString SingleInstance::lockFilePath(const QString& name)
{
    return QDir::temp().filePath(name + QStringLiteral(".lock"));
}
