#pragma once
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <vector>

// An HTML view. The browser engine is a large library: it lives in a module
// of its own that is loaded on the first createHtmlView, so a start that
// shows no page never pays for it. The class is complete in this header (no
// meta-object of its own) so that the module needs nothing from the program.

class HtmlView : public QWidget {
public:
    using Listener = std::function<void(bool finished, bool ok)>;

    explicit HtmlView(QWidget* parent) : QWidget(parent) {}

    virtual void load(const QUrl& url) = 0;
    virtual QUrl url() const = 0;
    // Runs script in the page; done (if any) gets its result, possibly after
    // later loads, never after the view is gone.
    virtual void runJavaScript(const QString& script, std::function<void(const QVariant&)> done = {}) = 0;
    virtual bool hasSelection() const = 0;
    virtual void copySelection() = 0;
    virtual void selectAll() = 0;

    // Called for every link the user follows; false keeps the page where it is.
    // Without a handler links are followed in the view.
    std::function<bool(const QUrl&)> onLinkClicked;

    // Load progress (finished false) and the end of a load (finished true),
    // for as long as context lives.
    void addLoadListener(QObject* context, Listener listener)
    {
        m_listeners.push_back({QPointer<QObject>(context), std::move(listener)});
    }

protected:
    void notifyLoad(bool finished, bool ok)
    {
        // A listener may add or drop others: work on a copy.
        std::erase_if(m_listeners, [](const Entry& e) { return !e.context; });
        const std::vector<Entry> now = m_listeners;
        for (const Entry& e : now)
            if (e.context)
                e.listener(finished, ok);
    }

private:
    struct Entry {
        QPointer<QObject> context;
        Listener listener;
    };
    std::vector<Entry> m_listeners;
};

// A new view; throws std::runtime_error (with a message for the learner) when
// the browser engine's module cannot be loaded.
HtmlView* createHtmlView(QWidget* parent);


// The entry of the browser engine's module.
extern "C" using OrvantaCreateHtmlView = HtmlView* (*)(QWidget* parent);
