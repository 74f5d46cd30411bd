#pragma once
#include "ui/HtmlView.h"

#include <QTest>
#include <QVariant>
#include <QVariantMap>

// Runs a script in the view's page and waits (bounded) for its result; a
// script that gives none in time fails the test at once. Return an explicit
// object from the script to check several things at once.
inline QVariant runScript(HtmlView* view, const QString& script, int timeoutMs = 10000)
{
    auto result = std::make_shared<QVariant>();
    auto got = std::make_shared<bool>(false);
    view->runJavaScript(script, [result, got](const QVariant& r) {
        *result = r;
        *got = true;
    });
    if (!QTest::qWaitFor([&] { return *got; }, timeoutMs))
        QTest::qFail("the page's script gave no answer in time", __FILE__, __LINE__);
    return *result;
}

// The page's state as one object: the inserted fragments (class "frag"), body
// children, template marks and the visible text.
inline QVariantMap pageState(HtmlView* view)
{
    return runScript(view, QStringLiteral(
        "({frags: document.querySelectorAll('.frag').length,"
        "  ids: Array.from(document.querySelectorAll('.frag')).map(function(e){return e.id;}).join(','),"
        "  children: document.body.children.length,"
        "  title: document.title,"
        "  styled: document.querySelectorAll('head style').length,"
        "  ready: document.readyState,"
        "  text: document.body.innerText})")).toMap();
}
