#pragma once
#include <QString>
#include <QStringList>

namespace platform {
// Opening web addresses in the desktop's browser and starting other programs.
class ShellService {
public:
    virtual ~ShellService() = default;
    // False when the address is not a web address or no browser took it.
    virtual bool openAddress(const QString& address) = 0;
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
};

ShellService& shell();
void setShell(ShellService* replacement);   // tests; nullptr restores the system's
}  // namespace platform
