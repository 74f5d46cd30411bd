#include "platform/NetworkState.h"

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
    // One manager for the application object's life. Its requests run on a
    // thread of its own, which must end before the toolkit does (left running
    // into the program's exit, it met the toolkit half destroyed): deleting
    // the manager ends the thread and aborts what is still asked.
    static QNetworkAccessManager* manager()
    {
        static QNetworkAccessManager* current = nullptr;
        if (!current) {
            current = new QNetworkAccessManager();
            qAddPostRoutine([] { delete std::exchange(current, nullptr); });
        }
        return current;
    }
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
