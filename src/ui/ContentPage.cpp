#include "ui/ContentPage.h"

#include "ui/Errors.h"
#include "ui/HtmlView.h"
#include "platform/InstallDir.h"
#include "ui/WebAddress.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <memory>
#include <stdexcept>

namespace {

int g_timeoutMs = 6000;
quint64 g_lastToken = 0;
const char* const kTokenProperty = "contentPageToken";

// Shared with the JavaScript callbacks, which may come after the wait is over.
struct WaitState {
    bool done = false;
    bool inFlight = false;
    QPointer<QEventLoop> loop;
};

}  // namespace

int ContentPage::timeoutMs() { return g_timeoutMs; }
void ContentPage::setTimeoutMs(int ms) { g_timeoutMs = ms; }

QString ContentPage::jsString(const QString& text)
{
    // JSON is valid JavaScript: quotes, newlines and "</script>" pass intact.
    QString json = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
    return json.mid(1, json.size() - 2);
}

HtmlView* ContentPage::createView(QWidget* parent, const QString& objectName)
{
    HtmlView* view = createHtmlView(parent);
    view->setObjectName(objectName);
    // Our own loads only; a link in a fragment opens in the desktop's browser.
    view->onLinkClicked = [view](const QUrl& url) {
        if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
            WebAddress::open(url.toString(), view->window());
        return false;
    };

    // The engine's menu offers Back and Reload, which would lose the fragment.
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(view, &QWidget::customContextMenuRequested, view, [view](const QPoint& pos) {
        QMenu menu(view);
        QAction* copy = menu.addAction(QStringLiteral("复制"));
        copy->setEnabled(view->hasSelection());
        QAction* all = menu.addAction(QStringLiteral("全选"));
        QAction* chosen = menu.exec(view->mapToGlobal(pos));
        if (chosen == copy)
            view->copySelection();
        else if (chosen == all)
            view->selectAll();
    });
    return view;
}

HtmlView* ContentPage::createViewOrReport(QWidget* parent, const QString& objectName)
{
    try {
        return createView(parent, objectName);
    } catch (const std::exception& e) {
        Errors::show(QString::fromUtf8(e.what()));
        return nullptr;
    }
}

void ContentPage::show(HtmlView* view, const QString& wy)
{
    const QString file = InstallDir::file(QStringLiteral("qm.html"));
    if (!QFileInfo::exists(file))
        throw std::runtime_error(QStringLiteral("找不到学习页面模板“qm.html”，请重新安装本软件。").toStdString());

    // A token in the address tells the new document from the one still shown.
    const quint64 token = ++g_lastToken;
    view->setProperty(kTokenProperty, token);
    QUrl url = QUrl::fromLocalFile(file);
    const QString tokenText = QString::number(token);
    url.setQuery(QStringLiteral("p=") + tokenText);

    const QString script = QStringLiteral("(function(){if(location.search!=='?p=") + tokenText
        + QStringLiteral("'||document.readyState==='loading'||!document.body)return false;var w=")
        + jsString(wy)
        + QStringLiteral(";if(w)document.body.insertAdjacentHTML('beforeend',w);return true;})()");

    auto state = std::make_shared<WaitState>();
    QEventLoop loop;
    state->loop = &loop;
    QPointer<QWidget> guard(view);
    // Checking and inserting in one script, one call at a time: the fragment goes in once.
    auto attempt = [state, guard, script, token] {
        if (state->done || state->inFlight || !guard)
            return;
        if (guard->property(kTokenProperty).toULongLong() != token) {
            // A newer load of the same view took over while this one waited.
            if (state->loop)
                state->loop->quit();
            return;
        }
        state->inFlight = true;
        static_cast<HtmlView*>(guard.data())->runJavaScript(script, [state](const QVariant& result) {
            state->inFlight = false;
            if (state->done || !result.toBool())
                return;
            state->done = true;
            if (state->loop)
                state->loop->quit();
        });
    };

    QObject context;  // ends the connections below with this call
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &context, attempt);
    view->addLoadListener(&context, [attempt](bool, bool) { attempt(); });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(view, &QObject::destroyed, &loop, &QEventLoop::quit);

    view->load(url);
    poll.start();
    limit.start(g_timeoutMs);
    if (!state->done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    state->loop = nullptr;

    if (state->done || !guard)
        return;
    // A newer load of the same view took over while this one waited.
    if (guard->property(kTokenProperty).toULongLong() != token)
        return;
    throw std::runtime_error(QStringLiteral("学习页面在 %1 秒内未能打开，请稍后重新选择。")
                                 .arg((g_timeoutMs + 999) / 1000)
                                 .toStdString());
}
