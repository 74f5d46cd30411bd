// The HTML view on Qt WebEngine, built as a module of its own and loaded on
// the first page the trainer shows.
#include "ui/HtmlView.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

class Page final : public QWebEnginePage {
public:
    Page(HtmlView* owner, QObject* parent) : QWebEnginePage(parent), m_owner(owner) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (type == NavigationTypeLinkClicked && m_owner->onLinkClicked)
            return m_owner->onLinkClicked(url);
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }
    // Pages never open windows of their own.
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

private:
    HtmlView* m_owner;
};

class WebEngineHtmlView final : public HtmlView {
public:
    explicit WebEngineHtmlView(QWidget* parent) : HtmlView(parent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_view = new QWebEngineView(this);
        layout->addWidget(m_view);
        setFocusProxy(m_view);

        auto* page = new Page(this, m_view);
        page->setBackgroundColor(Qt::white);
        m_view->setPage(page);
        // The engine's profile goes with the application; its pages must go first.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, page, [page] { delete page; });
        QWebEngineSettings* s = page->settings();
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        s->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);

        QObject::connect(m_view, &QWebEngineView::loadProgress, this, [this](int) { notifyLoad(false, true); });
        QObject::connect(m_view, &QWebEngineView::loadFinished, this, [this](bool ok) { notifyLoad(true, ok); });

        // The view's menu follows this widget's policy: custom menus are the
        // owner's, and without one the engine's own menu is not offered.
        m_view->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
            if (contextMenuPolicy() == Qt::CustomContextMenu)
                Q_EMIT customContextMenuRequested(m_view->mapTo(this, pos));
        });
    }

    void load(const QUrl& url) override { m_view->load(url); }
    QUrl url() const override { return m_view->url(); }

    void runJavaScript(const QString& script, std::function<void(const QVariant&)> done) override
    {
        if (!done) {
            m_view->page()->runJavaScript(script);
            return;
        }
        QPointer<QObject> alive(this);
        m_view->page()->runJavaScript(script, [alive, done = std::move(done)](const QVariant& result) {
            if (alive)
                done(result);
        });
    }

    bool hasSelection() const override { return m_view->hasSelection(); }
    void copySelection() override { m_view->page()->triggerAction(QWebEnginePage::Copy); }
    void selectAll() override { m_view->page()->triggerAction(QWebEnginePage::SelectAll); }

private:
    QWebEngineView* m_view = nullptr;
};

}  // namespace

extern "C" Q_DECL_EXPORT HtmlView* orvanta_create_html_view(QWidget* parent)
{
    return new WebEngineHtmlView(parent);
}
