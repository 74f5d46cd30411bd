#pragma once
#include <QString>

class QProcess;

namespace platform {
// Starts program (no arguments, in its own folder) so that it dies with the
// trainer: a question program must never outlive the host that embeds it.
void startTiedToParent(QProcess& process, const QString& program);
}
