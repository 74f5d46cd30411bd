// Writes the test movies into a folder (seeds for the fuzzer, files to look at).
#include "SwfFixtures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: swf_make_fixtures FOLDER\n");
        return 2;
    }
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    for (const auto& [name, data] : swftest::standardFixtures()) {
        QFile f(QDir(QString::fromLocal8Bit(argv[1])).filePath(name + QStringLiteral(".swf")));
        if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
            return 1;
    }
    return 0;
}
