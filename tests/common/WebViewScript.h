#pragma once
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

// Runs a script in the view's page and waits (bounded) for its result. Return
// an explicit object from the script to check several things at once.
inline QVariant runScript(QWebEngineView* view, const QString& script, int timeoutMs = 10000)
{
    QVariant result;
    bool got = false;
    view->page()->runJavaScript(script, [&](const QVariant& r) {
        result = r;
        got = true;
    });
    (void)QTest::qWaitFor([&] { return got; }, timeoutMs);
    return result;
}
