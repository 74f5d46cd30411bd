#include "app/Startup.h"

#include "app/Application.h"
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "platform/SingleInstance.h"

#include <QTimer>

int runTrainer(OrvantaApplication& app, bool exitWhenShown)
{
    // A second copy ends at once, silently.
    if (!SingleInstance::acquire())
        return 0;
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        Forms::createAll();
        if (exitWhenShown)
            QObject::connect(Forms::main, &Tmain::firstShown, &app,
                             [] {
                QTimer::singleShot(0, qApp, [] {
                    Forms::main->repaint();  // painted with its first module
                    qApp->exit(0);
                });
            });
        Forms::main->show();
        return app.exec();
    } catch (const std::exception& e) {
        OrvantaApplication::showError(QString::fromUtf8(e.what()));
        return 1;
    }
}
