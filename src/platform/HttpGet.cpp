/*
 * Fetches small HTTP bodies over one shared access manager and reports through a callback. A
 * started request is settled in the handler of the reply's finished signal: the deadline and the
 * progress check only call abort, which raises that signal with an error set. An address that is
 * refused starts no request and is reported by a timer instead.
 */
#include "platform/HttpGet.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <utility>

QNetworkAccessManager& platform::networkAccess()
{
    static QNetworkAccessManager* manager = nullptr;
    if (!manager) {
        manager = new QNetworkAccessManager();
        qAddPostRoutine([] { delete std::exchange(manager, nullptr); });
    }
    return *manager;
}

void platform::httpGet(const QString& address, const HttpLimits& limits, QObject* context,
                       std::function<void(bool, const QByteArray&)> done)
{
    QPointer<QObject> guard(context);
    // A null guard alone is ambiguous: hasContext tells a caller that passed no context, whose
    // done still runs, from one whose context has been destroyed.
    auto finish = [guard, hasContext = context != nullptr, done = std::move(done)](bool ok, const QByteArray& body) {
        if (hasContext && !guard)
            return;
        done(ok, body);
    };
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || !(url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))) {
        // Deferred to the event loop, so that done does not run before httpGet has returned.
        QTimer::singleShot(0, qApp, [finish] { finish(false, {}); });
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(limits.totalMs);
    if (limits.sameOriginRedirectsOnly)
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply* reply = networkAccess().get(request);

    // The time limit covers the whole request: a server that answers slowly,
    // a byte at a time, is given up as well as one that never answers.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline->start(limits.totalMs);

    const qint64 maxBytes = limits.maxBytes;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64) {
        if (received > maxBytes)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, finish, maxBytes] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
            finish(false, {});
            return;
        }
        const QByteArray body = reply->readAll();
        // The progress check only stops a long download early; the size is settled here. With the
        // default limit, 1048576 bytes pass and 1048577 fail.
        if (body.size() > maxBytes) {
            finish(false, {});
            return;
        }
        finish(true, body);
    });
}
