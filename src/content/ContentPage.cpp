#include "content/ContentPage.h"

#include "platform/InstallDir.h"
#include "platform/Platform.h"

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
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <memory>
#include <stdexcept>

namespace {

int g_timeoutMs = 6000;
quint64 g_lastToken = 0;
const char* const kTokenProperty = "contentPageToken";

// Our own loads only; a link in a fragment opens in the desktop's browser.
class ContentWebPage : public QWebEnginePage {
public:
    explicit ContentWebPage(QObject* parent) : QWebEnginePage(parent) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (type == NavigationTypeLinkClicked) {
            if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
                platform::shell().openAddress(url.toString());
            return false;
        }
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
};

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

QWebEngineView* ContentPage::createView(QWidget* parent, const QString& objectName)
{
    auto* view = new QWebEngineView(parent);
    view->setObjectName(objectName);
    auto* page = new ContentWebPage(view);
    page->setBackgroundColor(Qt::white);
    view->setPage(page);
    // The engine's profile goes with the application; its pages must go first.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, page, [page] { delete page; });
    QWebEngineSettings* s = page->settings();
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);

    // The engine's menu offers Back and Reload, which would lose the fragment.
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(view, &QWidget::customContextMenuRequested, view, [view](const QPoint& pos) {
        QMenu menu(view);
        QAction* copy = menu.addAction(QStringLiteral("复制"));
        copy->setEnabled(view->hasSelection());
        QAction* all = menu.addAction(QStringLiteral("全选"));
        QAction* chosen = menu.exec(view->mapToGlobal(pos));
        if (chosen == copy)
            view->page()->triggerAction(QWebEnginePage::Copy);
        else if (chosen == all)
            view->page()->triggerAction(QWebEnginePage::SelectAll);
    });
    return view;
}

void ContentPage::show(QWebEngineView* view, const QString& wy)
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
    QPointer<QWebEngineView> guard(view);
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
        guard->page()->runJavaScript(script, [state](const QVariant& result) {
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
    QObject::connect(view, &QWebEngineView::loadProgress, &context, attempt);
    QObject::connect(view, &QWebEngineView::loadFinished, &context, attempt);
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
