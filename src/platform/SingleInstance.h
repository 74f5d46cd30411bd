#pragma once
#include <QString>

// One copy of the trainer per user: a lock file named after the mutex
// "qmztreriziduru". The lock is held until the process ends.
namespace SingleInstance {
bool acquire(const QString& name = QStringLiteral("qmztreriziduru"));
}
