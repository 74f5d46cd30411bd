/*
 * Opens web addresses and starts programs through one shared service object, which setShell can
 * swap for another.
 */
#include "platform/ShellOpen.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace platform {
namespace {
class DesktopShell final : public ShellService {
public:
    bool openAddress(const QString& address) override
    {
        // Only web addresses go to the browser; nothing else is started from here.
        const QUrl url(address, QUrl::StrictMode);
        // QUrl lower-cases the scheme, so "HTTPS:" passes too; an address without a scheme is
        // refused.
        if (!url.isValid() || !(url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")))
            return false;
        return QDesktopServices::openUrl(url);
    }

    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }
};
}  // namespace

namespace {
ShellService* replacement = nullptr;
}

ShellService& shell()
{
    static DesktopShell system;
    return replacement ? *replacement : system;
}

// The pointer is not owned: the object must outlive its use here, until another call replaces it.
void setShell(ShellService* s) { replacement = s; }
}  // namespace platform
