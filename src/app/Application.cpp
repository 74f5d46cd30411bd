#include "app/Application.h"

#include "ui/Errors.h"
#include "ui/FlatStyle.h"

#include <QFont>
#include <unistd.h>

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

bool OrvantaApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        Errors::show(Errors::messageOf(e));
    } catch (...) {
        Errors::show(QStringLiteral("发生未知错误。"));
    }
    return false;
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
