// app_upd: the updater of an Orvanta installation, staged beside the trainer.
// Started by the trainer (or by hand) without arguments; --unattended shows no
// window and reports on standard output (scripts and tests), ending with exit
// code 0 when the installation is up to date (updated, or no update offered)
// and 1 when the update was refused or failed.
#include "UpdateWindow.h"
#include "Updater.h"

#include <QApplication>
#include <QProcess>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    const bool unattended = app.arguments().contains(QStringLiteral("--unattended"));

    Updater updater(QCoreApplication::applicationDirPath());
    UpdateWindow window;
    QTextStream out(stdout);
    QObject::connect(&updater, &Updater::status, &app, [&](const QString& text) {
        out << text << Qt::endl;
        window.setStatus(text);
    });
    QObject::connect(&updater, &Updater::progress, &window, &UpdateWindow::setProgress);

    int exitCode = 0;
    auto startTrainer = [&] {
        out << QStringLiteral("正在启动 Orvanta。") << Qt::endl;
        updater.releaseLock();
        QProcess::startDetached(updater.trainerPath(), {}, QCoreApplication::applicationDirPath());
    };
    QObject::connect(&updater, &Updater::finished, &app,
                     [&](Updater::Outcome outcome, const QString& message, bool mayStartTrainer) {
        out << (message.isEmpty() ? QStringLiteral("升级完成。") : message) << Qt::endl;
        const bool failed = outcome == Updater::Outcome::Failed;
        exitCode = failed ? 1 : 0;
        if (!failed || unattended) {
            if (mayStartTrainer)
                startTrainer();
            app.exit(exitCode);
            return;
        }
        // The learner reads what went wrong; the old version starts again after.
        window.showFailure(message);
        QObject::connect(&window, &UpdateWindow::closed, &app, [&, mayStartTrainer] {
            if (mayStartTrainer)
                startTrainer();
            app.exit(exitCode);
        });
    });

    if (!unattended)
        window.show();
    updater.start();
    return app.exec();
}
