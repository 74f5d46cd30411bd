// Asks the network module whether a site answers and ends the program while
// the question is still open (the site takes the connection and never
// answers). Prints "asked" once the request has reached the site, then, after
// the application object is gone, "left:" and the name of every thread still
// running; exits with 2 when the request never arrived.
#include "common/TestInstall.h"
#include "platform/InstallDir.h"
#include "platform/NetworkState.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    InstallDir::set(TestPaths::stage());
    {
        QApplication app(argc, argv);
        QTcpServer site;
        if (!site.listen(QHostAddress::LocalHost))
            return 2;
        bool asked = false;
        QObject::connect(&site, &QTcpServer::newConnection, &app, [&] {
            asked = true;
            app.quit();
        });
        platform::network().checkConnection(QStringLiteral("http://127.0.0.1:%1/").arg(site.serverPort()), 60000,
                                            [](bool) {});
        QTimer::singleShot(10000, &app, &QApplication::quit);
        app.exec();
        if (!asked)
            return 2;
        std::printf("asked\n");
    }
    std::printf("left:");
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task) + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            std::printf(" [%s]", comm.readAll().trimmed().constData());
    }
    std::printf("\n");
    std::fflush(stdout);
    return 0;
}
