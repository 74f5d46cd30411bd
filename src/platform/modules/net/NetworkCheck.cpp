// Reaching the vendor's site on Qt Network, built as a module of its own and
// loaded when the first check is made (after the first window is on screen).
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <functional>
#include <utility>

// Asks address for its headers; done(true) on any answer of the server, even
// an HTTP error, done(false) when none comes within timeoutMs.
extern "C" Q_DECL_EXPORT void orvanta_check_connection(const QUrl& url, int timeoutMs,
                                                        const std::function<void(bool)>& done)
{
    // One manager for the application object's life (a later application
    // object gets a new one). Its requests run on a thread of its own, which
    // must end before the toolkit does: left running into the program's exit,
    // it met the toolkit's objects half destroyed (a crash at the end, now and
    // then). Deleting the manager ends the thread and aborts what is still
    // asked.
    static QNetworkAccessManager* manager = nullptr;
    if (!manager) {
        manager = new QNetworkAccessManager();
        qAddPostRoutine([] { delete std::exchange(manager, nullptr); });
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager->head(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done] {
        const bool answered = reply->error() == QNetworkReply::NoError
            || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        reply->deleteLater();
        done(answered);
    });
}

// False only when the system knows there is no network at all.
extern "C" Q_DECL_EXPORT bool orvanta_network_connected()
{
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadDefaultBackend();
    auto* info = QNetworkInformation::instance();
    if (!info)
        return true;  // nothing to ask: let the request itself find out
    return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}
