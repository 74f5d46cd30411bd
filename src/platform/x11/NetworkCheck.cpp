#include "platform/x11/X11Services.h"

#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace platform::x11 {
namespace {
class QtNetworkCheck final : public NetworkService {
public:
    void checkConnection(const QString& address, int timeoutMs, std::function<void(bool)> done) override
    {
        const QUrl url(address);
        if (!url.isValid() || url.scheme().isEmpty()) {
            QTimer::singleShot(0, [done] { done(false); });
            return;
        }
        if (!m_manager)
            m_manager = new QNetworkAccessManager();
        QNetworkRequest request(url);
        request.setTransferTimeout(timeoutMs);
        QNetworkReply* reply = m_manager->head(request);
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done] {
            // Any answer of the server means the line is up, even an HTTP error.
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
            return true;  // nothing to ask: let the request itself find out
        return info->reachability() != QNetworkInformation::Reachability::Disconnected;
    }

private:
    QNetworkAccessManager* m_manager = nullptr;
};
}  // namespace

NetworkService& network()
{
    static QtNetworkCheck s;
    return s;
}
}  // namespace platform::x11
