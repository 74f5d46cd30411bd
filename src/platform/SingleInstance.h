#pragma once
#include <QString>

// One copy of the trainer per user: a lock file named after the mutex
// "qmztreriziduru". The lock is held until the process ends.
namespace SingleInstance {
// Starts taking the lock on a worker: writing the lock file waits for the
// disk (the file is synced), which the start need not wait for.
void acquireAhead(const QString& name = QStringLiteral("qmztreriziduru"));
// False when another copy holds the lock; takes the outcome of acquireAhead
// (waiting for it when needed), otherwise tries here. A lock file that cannot
// be written at all does not stop the trainer: it runs without the guard.
bool acquire(const QString& name = QStringLiteral("qmztreriziduru"));
// The lock file of the trainer (the updater waits on it until the trainer has ended).
QString lockFilePath(const QString& name = QStringLiteral("qmztreriziduru"));
}
