#pragma once
// Stand-ins for the platform services that a test must not reach: the network
// (offline unless told otherwise, answering on the next pass of the event
// loop as the real check does) and the input methods (those named installed).
#include "platform/InputMethods.h"
#include "platform/NetworkState.h"

#include <QStringList>
#include <QTimer>
#include <functional>

class FakeNetwork final : public platform::NetworkService {
public:
    bool online = false;
    int checks = 0;
    void checkConnection(const QString&, int, std::function<void(bool)> done) override
    {
        ++checks;
        const bool answer = online;
        QTimer::singleShot(0, [done, answer] { done(answer); });
    }
    bool connected() override { return online; }
};

class FakeInputMethods final : public platform::InputMethodService {
public:
    QStringList names;       // installed
    QStringList activated;   // in order; "default" for the default one
    QStringList installed() override { return names; }
    bool activate(const QString& name) override
    {
        activated << name;
        return true;
    }
    void activateDefault() override { activated << QStringLiteral("default"); }
};
