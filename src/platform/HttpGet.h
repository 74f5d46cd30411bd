#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

class QNetworkAccessManager;
class QObject;

namespace platform {

// The program's one network access manager: created on first use, deleted
// with the application object (its request thread must end before the toolkit).
QNetworkAccessManager& networkAccess();

struct HttpLimits {
    int totalMs = 10000;              // the whole request, from asking to the last byte
    qint64 maxBytes = 1024 * 1024;    // a larger body is a failure
    bool sameOriginRedirectsOnly = false;   // a redirect to another host, port or scheme is a failure
};

// One HTTP GET of a small file, the whole body in memory. done(true, body) only
// for a complete answer with a success status within the limits; done(false, {})
// for anything else (no answer in time, an error status, a broken connection,
// an address that is not http or https). Never blocks: done runs later from the
// event loop, exactly once, unless context has gone by then.
void httpGet(const QString& address, const HttpLimits& limits, QObject* context,
             std::function<void(bool ok, const QByteArray& body)> done);

}  // namespace platform
