#include "app/Application.h"

#include "app/FlatStyle.h"
#include "app/MessageBox.h"
#include "bank/BankError.h"
#include "platform/Platform.h"

#include <QBackingStore>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QWidget>
#include <algorithm>
#include <exception>
#include <future>
#include <optional>
#include <utility>
#include <vector>
#include <unistd.h>

namespace {
// Watches the main window for its first paint and then lets the waiting work go.
class FirstPaint : public QObject {
public:
    static FirstPaint& instance()
    {
        static FirstPaint* watcher = new FirstPaint(qApp);
        return *watcher;
    }

    void watch(QWidget* window)
    {
        settleMemory();
        m_window = window;
        m_painted = false;
        // The window's first exposure paints it; its native window does not
        // exist yet, so the exposure is looked for among all events until then.
        qApp->installEventFilter(this);
    }

    bool waiting() const { return m_window && m_window->isVisible() && !m_painted; }

    void add(QObject* context, std::function<void()> work, bool first)
    {
        const Work item{++m_lastId, QPointer<QObject>(context), std::move(work)};
        if (first)
            m_work.insert(m_work.begin(), item);
        else
            m_work.push_back(item);
        // Should the paint never come (a window kept off screen), this work
        // still runs; only this one, not what was added after it.
        QTimer::singleShot(kLongestWaitMs, this, [this, id = item.id] { releaseOne(id); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_window && !m_painted) {
            if (watched == m_window && event->type() == QEvent::Show)
                prepareMemory();
            else if (drawsOrFrees(watched, event))
                settleMemory();
        }
        if (event->type() == QEvent::Expose && !m_painted && m_window && m_window->windowHandle() == watched
            && m_window->windowHandle()->isExposed()) {
            m_painted = true;
            qApp->removeEventFilter(this);
            // Handling the exposure paints the window; this runs after that.
            QTimer::singleShot(0, this, &FirstPaint::release);
        }
        return false;
    }

private:
    using QObject::QObject;
    static constexpr int kLongestWaitMs = 2000;

    // The window's drawing memory is fresh memory, and the first touch of each
    // page is what its first paint spends most on (on some virtual machines
    // more than ten microseconds a page, three megabytes for the main window).
    // Once the window exists and while its first module is built, a worker
    // maps all its pages in one call and then writes to every page (a zero:
    // the memory is new and nothing is drawn in it yet), since where the
    // system keeps page tables of its own beside ours only a touch from
    // inside the process sets a page up there; the first paint then draws
    // into memory already in place. Mapping first costs the worker about half
    // the processor time of faulting page by page (the whole start 3 to 8 ms
    // less, measured side by side; the time to the first paint the same).
    // Nothing draws into the memory or frees it before settleMemory has
    // waited for the worker.
    void prepareMemory()
    {
        QBackingStore* store = m_window->backingStore();
        if (!store || m_memory.valid())
            return;
        store->resize(m_window->size());   // as its first paint will
        auto* image = dynamic_cast<QImage*>(store->paintDevice());
        if (!image || image->isNull())
            return;
        // constBits: the image is the store's own; bits() could detach it.
        auto* bytes = const_cast<uchar*>(image->constBits());
        const qsizetype size = image->sizeInBytes();
        m_memory = std::async(std::launch::async, [bytes, size] {
            constexpr qsizetype kPage = 4096;
            platform::populateForWriting(bytes, size);
            for (qsizetype at = 0; at < size; at += kPage)
                *static_cast<volatile uchar*>(bytes + at) = 0;
        });
    }

    // Whether the event may draw into the window's memory, replace or free it:
    // its exposure, the end of its native window, its hiding (also on its way
    // to being destroyed), a change of its size, or an update once it is
    // exposed (updates before that draw nothing; the window's first-show step
    // asks for one while its first module is built).
    bool drawsOrFrees(QObject* watched, QEvent* event) const
    {
        QWindow* handle = m_window->windowHandle();
        if (watched == handle)
            return event->type() == QEvent::Expose || event->type() == QEvent::PlatformSurface;
        if (watched != m_window)
            return false;
        return event->type() == QEvent::Hide || event->type() == QEvent::Resize
               || (event->type() == QEvent::UpdateRequest && (!handle || handle->isExposed()));
    }

    void settleMemory()
    {
        if (m_memory.valid())
            m_memory.get();
    }

    struct Work {
        quint64 id;
        QPointer<QObject> context;
        std::function<void()> fn;
    };

    void release()
    {
        const auto work = std::exchange(m_work, {});
        for (const Work& w : work)
            if (w.context)
                w.fn();
    }

    void releaseOne(quint64 id)
    {
        const auto it = std::find_if(m_work.begin(), m_work.end(), [id](const Work& w) { return w.id == id; });
        if (it == m_work.end())
            return;   // already run
        const Work w = *it;
        m_work.erase(it);
        if (w.context)
            w.fn();
    }

    QPointer<QWidget> m_window;
    bool m_painted = false;
    std::future<void> m_memory;
    quint64 m_lastId = 0;
    std::vector<Work> m_work;
};

// The messages held back while a HeldErrors lives, in order, each once.
std::optional<QStringList>& heldErrors()
{
    static std::optional<QStringList> held;
    return held;
}

QString messageOf(const std::exception& e)
{
    if (auto* bank = dynamic_cast<const BankError*>(&e))
        return bank->message();
    return QString::fromUtf8(e.what());
}
}  // namespace

OrvantaApplication::OrvantaApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // One face for the Chinese and the Latin text of every form and box; a
    // face chosen per script would be looked up and loaded for each of them.
    // 13 pixels, the size of most texts of the forms: every other size is a
    // face of its own to prepare.
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(13);
    // Bold text emboldens the regular face (as the forms' bold labels do)
    // rather than opening the face's bold cut, a second large file.
    font.setStyleName(QStringLiteral("Regular"));
    setFont(font);
    setStyle(new FlatStyle);
}

OrvantaApplication::~OrvantaApplication()
{
    // Work started ahead that uses the toolkit ends before the toolkit does.
    platform::finishFontsAhead();
}

bool OrvantaApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showError(messageOf(e));
    } catch (...) {
        showError(QStringLiteral("发生未知错误。"));
    }
    return false;
}

void OrvantaApplication::reported(const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        showError(messageOf(e));
    }
}

void OrvantaApplication::setMainWindow(QWidget* window)
{
    FirstPaint::instance().watch(window);
}

void OrvantaApplication::afterFirstPaint(QObject* context, std::function<void()> work, Turn turn)
{
    // Decided from the event loop: a window shown right after this call still counts.
    QTimer::singleShot(0, context, [context, work = std::move(work), turn]() mutable {
        if (FirstPaint::instance().waiting())
            FirstPaint::instance().add(context, std::move(work), turn == Turn::First);
        else
            work();
    });
}

void OrvantaApplication::showError(const QString& message)
{
    if (std::optional<QStringList>& held = heldErrors()) {
        if (!held->contains(message))
            held->append(message);
        return;
    }
    MessageBox::error(message, QApplication::activeWindow());
}

OrvantaApplication::HeldErrors::HeldErrors() : m_outermost(!heldErrors())
{
    if (m_outermost)
        heldErrors().emplace();
}

OrvantaApplication::HeldErrors::~HeldErrors()
{
    if (!m_outermost)
        return;
    const QStringList messages = *std::exchange(heldErrors(), std::nullopt);
    // It may run while an error of the forms' creation is on its way to the
    // start's own handler: nothing may escape it then.
    try {
        for (const QString& message : messages)
            showError(message);
    } catch (...) {
    }
}

void prepareWebEngineEnvironment()
{
    // The pages are plain study texts: software rendering draws them well and
    // spares the start-up the OpenGL stack (a third of the time to the first
    // window on machines without a GPU). Settings made outside win. The engine
    // itself is loaded with the first page (platform/HtmlView.h).
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    // The browser engine is loaded later, from its module: it needs the shared
    // context to be asked for before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Chromium refuses to run its sandbox as root; no GPU on these machines.
    if (::getuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
}
