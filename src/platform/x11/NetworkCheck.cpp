#include "platform/x11/X11Services.h"

#include "platform/Modules.h"

#include <QTimer>
#include <QUrl>

namespace platform::x11 {
namespace {
// The network library is loaded with its module on the first check: a start
// that makes none does not load it.
using CheckConnection = void (*)(const QUrl&, int, const std::function<void(bool)>&);
using Connected = bool (*)();

class ModuleNetworkCheck final : public NetworkService {
public:
    void checkConnection(const QString& address, int timeoutMs, std::function<void(bool)> done) override
    {
        const QUrl url(address);
        static auto check = reinterpret_cast<CheckConnection>(
            moduleSymbol(QStringLiteral("orvanta_net"), "orvanta_check_connection", nullptr));
        if (!url.isValid() || url.scheme().isEmpty() || !check) {
            // Without an address or the module there is no line to the site.
            QTimer::singleShot(0, [done] { done(false); });
            return;
        }
        check(url, timeoutMs, done);
    }

    bool connected() override
    {
        static auto connected = reinterpret_cast<Connected>(
            moduleSymbol(QStringLiteral("orvanta_net"), "orvanta_network_connected", nullptr));
        return connected && connected();
    }
};
}  // namespace

NetworkService& network()
{
    static ModuleNetworkCheck s;
    return s;
}
}  // namespace platform::x11
