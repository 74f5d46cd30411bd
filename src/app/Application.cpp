#include "app/Application.h"

#include "app/MessageBox.h"
#include "bank/BankError.h"

#include <QWidget>
#include <exception>
#include <unistd.h>

namespace {
QString messageOf(const std::exception& e)
{
    if (auto* bank = dynamic_cast<const BankError*>(&e))
        return bank->message();
    return QString::fromUtf8(e.what());
}
}  // namespace

OrvantaApplication::OrvantaApplication(int& argc, char** argv) : QApplication(argc, argv) {}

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

void OrvantaApplication::showError(const QString& message)
{
    MessageBox::error(message, QApplication::activeWindow());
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
