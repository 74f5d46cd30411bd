#pragma once
#include <QString>

// One copy of the trainer per user: a lock file named after the mutex
// "qmztreriziduru" in the user's runtime folder (XDG_RUNTIME_DIR; without one,
// the temporary folder with the user's id in the name), so users of one
// machine do not lock each other out. The lock is held until the process ends.
namespace SingleInstance {
QString lockFilePath(const QString& name = QStringLiteral("qmztreriziduru"));
// False when another copy holds the lock. A lock file that cannot be written
// at all does not stop the trainer: it runs without the guard.
bool acquire(const QString& name = QStringLiteral("qmztreriziduru"));
}
