#pragma once
#include <QString>
#include <functional>

namespace platform {
// Whether the machine is on a network, and a quick check that one address
// answers, with a time limit.
class NetworkService {
public:
    virtual ~NetworkService() = default;
    // done(true) on any answer of the server (even an HTTP error), done(false)
    // when none comes within timeoutMs or the address is not a web address.
    virtual void checkConnection(const QString& address, int timeoutMs, std::function<void(bool)> done) = 0;
    // False only when the system knows there is no network at all.
    virtual bool connected() = 0;
};

NetworkService& network();
void setNetwork(NetworkService* replacement);   // tests; nullptr restores the system's
}  // namespace platform
