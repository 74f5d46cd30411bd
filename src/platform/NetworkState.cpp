#include "platform/NetworkState.h"

#include "platform/HttpGet.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <utility>

namespace platform {
namespace {
class QtNetworkState final : public NetworkService {
public:
    void checkConnection(const QString& address, int timeoutMs, std::function<void(bool)> done) override
    {
        const QUrl url(address, QUrl::StrictMode);
        if (!url.isValid() || !(url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))) {
            QTimer::singleShot(0, qApp, [done] { done(false); });
            return;
        }
        QNetworkRequest request(url);
        request.setTransferTimeout(timeoutMs);
        QNetworkReply* reply = manager()->head(request);
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done] {
            const bool answered = reply->error() == QNetworkReply::NoError
                || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
            reply->deleteLater();
            done(answered);
        });
    }

    bool connected() override
    {
        if (!QNetworkInformation::instance())
            QNetworkInformation::loadDefaultBackend();
        auto* info = QNetworkInformation::instance();
        if (!info)
            return true;  // nothing to ask: the request itself finds out
        return info->reachability() != QNetworkInformation::Reachability::Disconnected;
    }

private:
    static QNetworkAccessManager* manager() { return &networkAccess(); }
};

NetworkService* replacement = nullptr;
}  // namespace

NetworkService& network()
{
    static QtNetworkState system;
    return replacement ? *replacement : system;
}

void setNetwork(NetworkService* s) { replacement = s; }
}  // namespace platform
