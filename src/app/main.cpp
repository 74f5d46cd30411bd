#include "app/Application.h"
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "platform/SingleInstance.h"

int main(int argc, char** argv)
{
    prepareWebEngineEnvironment();
    OrvantaApplication app(argc, argv);
    // A second copy ends at once, silently.
    if (!SingleInstance::acquire())
        return 0;
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setQuitOnLastWindowClosed(false);
    int rc = 0;
    try {
        Forms::createAll();
        Forms::main->show();
        rc = app.exec();
    } catch (const std::exception& e) {
        OrvantaApplication::showError(QString::fromUtf8(e.what()));
        rc = 1;
    }
    return rc;
}
