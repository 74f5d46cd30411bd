#include "platform/x11/X11Services.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace platform::x11 {
namespace {
class DesktopShell final : public ShellService {
public:
    void openAddress(const QString& address) override
    {
        // Only web addresses go to the browser; nothing else is started from here.
        const QUrl url(address, QUrl::StrictMode);
        if (!url.isValid() || !(url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")))
            return;
        QDesktopServices::openUrl(url);
    }

    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }
};
}  // namespace

ShellService& shell()
{
    static DesktopShell s;
    return s;
}
}  // namespace platform::x11
