#pragma once
#include "platform/HtmlView.h"

#include <QTest>
#include <QVariant>

// Runs a script in the view's page and waits (bounded) for its result. Return
// an explicit object from the script to check several things at once.
inline QVariant runScript(platform::HtmlView* view, const QString& script, int timeoutMs = 10000)
{
    auto result = std::make_shared<QVariant>();
    auto got = std::make_shared<bool>(false);
    view->runJavaScript(script, [result, got](const QVariant& r) {
        *result = r;
        *got = true;
    });
    (void)QTest::qWaitFor([&] { return *got; }, timeoutMs);
    return *result;
}
