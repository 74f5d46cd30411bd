#include "app/Startup.h"

#include "app/Application.h"
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "bank/Connection.h"
#include "platform/SingleInstance.h"

#include <QTimer>

int runTrainer(OrvantaApplication& app, std::function<void()> whenShown)
{
    // A second copy ends at once, silently.
    if (!SingleInstance::acquire())
        return 0;
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        Connection::prepareBankKey();   // derived while the forms are built
        Forms::createAll();
        if (whenShown)
            QObject::connect(Forms::main, &Tmain::firstShown, &app, [whenShown] {
                QTimer::singleShot(0, qApp, [whenShown] {
                    Forms::main->repaint();  // painted with its first module
                    whenShown();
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
